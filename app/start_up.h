// The start of the program: one copy only, the update reminder, then the
// input window.
#pragma once

#include <string_view>

namespace gunamela::ui {
class frmMain;
class WindowNavigator;
}  // namespace gunamela::ui

namespace gunamela::session {
class Platform;
}  // namespace gunamela::session

namespace gunamela::app {

inline constexpr std::string_view kAlreadyRunning = "Application is already running";

// A second copy only says so and gets no window (and the settings are left
// alone): the result is then null and the program ends. Otherwise the
// reminder runs and the navigator shows the input window.
ui::frmMain* StartUp(bool first_instance, session::Platform& platform,
                     ui::WindowNavigator& navigator);

}  // namespace gunamela::app
