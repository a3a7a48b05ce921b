/*
 * Closes each visible top-level window, then quits the event loop, and does this once per run.
 */
#include "app/program.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace gunamela::app {

void EndProgram() {
  static bool ending = false;
  if (ending) return;
  ending = true;
  // Guarded pointers: if closing one window deletes another, its entry turns null and the loop
  // skips it.
  QList<QPointer<QWidget>> windows;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) windows.append(window);
  }
  for (const QPointer<QWidget>& window : windows) {
    if (window) window->close();
  }
  QCoreApplication::quit();
}

}  // namespace gunamela::app
