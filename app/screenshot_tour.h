// A look at every window without anyone at the keyboard: fills a sample
// couple, matches it and saves a picture of each window, tab and page.
// Started when GUNAMELA_SCREENSHOT_DIR names a folder.
#pragma once

#include <QString>

namespace gunamela::ui {
class frmMain;
}

namespace gunamela::session {
class Platform;
struct Session;
}  // namespace gunamela::session

namespace gunamela::app {


inline constexpr const char* kScreenshotDirVariable = "GUNAMELA_SCREENSHOT_DIR";

// Runs once the event loop is going; ends the program when done (exit code
// 0, or 3 when something could not be shown).
void StartScreenshotTour(session::Session& session, session::Platform& platform, ui::frmMain* input,
                         const QString& folder);

}  // namespace gunamela::app
