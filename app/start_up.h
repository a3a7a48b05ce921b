// The start of the program: one copy only, the update reminder, then the
// input window.
#pragma once

#include <string_view>

namespace gunamela::ui {
class frmMain;
}

namespace gunamela::session {
class Platform;
struct Session;
}  // namespace gunamela::session

namespace gunamela::app {


inline constexpr std::string_view kAlreadyRunning = "Application is already running";

// A second copy only says so and gets no window (and the settings are left
// alone): the result is then null and the program ends. Otherwise the
// reminder runs and the input window is shown.
ui::frmMain* StartUp(bool first_instance, session::Session& session, session::Platform& platform);

}  // namespace gunamela::app
