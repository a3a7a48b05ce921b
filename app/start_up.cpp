#include "app/start_up.h"

#include "session/platform.h"
#include "app/program.h"
#include "app/update_reminder.h"

namespace gunamela::app {

ui::frmMain* StartUp(bool first_instance, session::Session& session, session::Platform& platform) {
  if (!first_instance) {
    platform.ShowMessage(kAlreadyRunning, MessageIcon::Information);
    return nullptr;
  }
  UpdateReminder(platform);
  return ShowInputWindow(session, platform);
}

}  // namespace gunamela::app
