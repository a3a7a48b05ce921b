// Gunamela: Vedic horoscope matching by the Ashta-Kuta guna milan.
#include <QApplication>

#include "app/program.h"
#include "app/qt_platform.h"
#include "app/screenshot_tour.h"
#include "app/session.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Gunamela"));
  QApplication::setApplicationVersion(QStringLiteral("1.80"));
  // The input and the result window take turns; the program ends when the
  // person closes one of them, not when the other one closes for the switch.
  QApplication::setQuitOnLastWindowClosed(false);

  gunamela::app::QtPlatform platform;
  gunamela::app::Session session;
  session.EndProgram = &gunamela::app::EndProgram;

  auto* input = gunamela::app::ShowInputWindow(session, platform);

  const QString tour_folder = qEnvironmentVariable(gunamela::app::kScreenshotDirVariable);
  if (!tour_folder.isEmpty()) {
    gunamela::app::StartScreenshotTour(session, platform, input, tour_folder);
  }
  return QApplication::exec();
}
