#include "app/start_up.h"

#include "app/platform.h"
#include "app/program.h"
#include "app/update_reminder.h"

namespace gunamela::app {

ui::frmMain* StartUp(bool first_instance, Session& session, Platform& platform) {
  if (!first_instance) {
    platform.ShowMessage(kAlreadyRunning, MessageIcon::Information);
    return nullptr;
  }
  UpdateReminder(platform);
  return ShowInputWindow(session, platform);
}

}  // namespace gunamela::app
