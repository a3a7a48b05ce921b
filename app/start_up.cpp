#include "app/start_up.h"

#include "app/update_reminder.h"
#include "session/platform.h"
#include "ui/navigation.h"

namespace gunamela::app {

ui::frmMain* StartUp(bool first_instance, session::Platform& platform,
                     ui::WindowNavigator& navigator) {
  if (!first_instance) {
    platform.ShowMessage(kAlreadyRunning, session::MessageIcon::Information);
    return nullptr;
  }
  UpdateReminder(platform);
  return navigator.ShowInputWindow();
}

}  // namespace gunamela::app
