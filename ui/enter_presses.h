// Enter and Return press the button that has the focus, in every window.
// Qt's push buttons answer them only in dialogs, and there through the
// dialog's default button; a person moving through a window with Tab
// expects the focused button to go.
#pragma once

class QWidget;

namespace gunamela::ui {

// Watches the key presses that reach `window` (buttons made later
// included); the watcher goes with the window.
void EnterPressesFocusedButtons(QWidget& window);

}  // namespace gunamela::ui
