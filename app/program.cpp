#include "app/program.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "session/session.h"
#include "ui/frm_main.h"

namespace gunamela::app {

ui::frmMain* ShowInputWindow(session::Session& session, session::Platform& platform) {
  auto* input = new ui::frmMain(session, platform);
  input->show();
  return input;
}

void EndProgram() {
  static bool ending = false;
  if (ending) return;
  ending = true;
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
