// The start of the program: one copy only, the update reminder, then the
// input window.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QStringList>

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
// reminder runs and the navigator shows the input window; a `reading` given
// is then opened as the open command opens a chosen file, so that its
// result (or the refusal of a damaged file) is what the person sees first.
// The input window returned has been replaced when the result shows.
ui::frmMain* StartUp(bool first_instance, session::Platform& platform,
                     ui::WindowNavigator& navigator,
                     const std::optional<std::string>& reading = std::nullopt);

// The reading named on the command line (`gunamela reading.kun`, as the
// desktop's launcher passes a file): the first argument after the
// program's name that is not an option; none without one.
std::optional<std::string> ReadingArgument(const QStringList& arguments);

}  // namespace gunamela::app
