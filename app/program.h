// The end of the program on Qt.
#pragma once

namespace gunamela::app {

// Closes every open window (each runs its own close handling), then leaves
// the event loop. Calls made while it runs do nothing more.
void EndProgram();

}  // namespace gunamela::app
