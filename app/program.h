// The program's start and end on Qt.
#pragma once

namespace gunamela::ui {
class frmMain;
}

namespace gunamela::session {
class Platform;
struct Session;
}  // namespace gunamela::session

namespace gunamela::app {


// Shows a fresh input window; the first window of a run.
ui::frmMain* ShowInputWindow(session::Session& session, session::Platform& platform);

// Closes every open window (each runs its own close handling), then leaves
// the event loop. Calls made while it runs do nothing more.
void EndProgram();

}  // namespace gunamela::app
