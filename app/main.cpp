// Gunamela: Vedic horoscope matching by the Ashta-Kuta guna milan.
#include <QApplication>

#include "app/program.h"
#include "app/qt_platform.h"
#include "app/screenshot_tour.h"
#include "session/session.h"
#include "app/single_instance.h"
#include "app/start_up.h"
#include "session/commands.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Gunamela"));
  QApplication::setApplicationVersion(QStringLiteral("1.80"));
  // Lets the desktop match the windows with the installed launcher and icon.
  QApplication::setDesktopFileName(QStringLiteral("gunamela"));
  // The input and the result window take turns; the program ends when the
  // person closes one of them, not when the other one closes for the switch.
  QApplication::setQuitOnLastWindowClosed(false);

  gunamela::app::QtPlatform platform;
  gunamela::session::Session session;
  session.EndProgram = &gunamela::app::EndProgram;

  // Held until the program ends.
  const gunamela::app::SingleInstance instance(gunamela::app::ExecutableName());
  auto* input = gunamela::app::StartUp(instance.IsFirst(), session, platform);
  if (input == nullptr) return 0;
  // The lunar model chosen in an earlier run; the Settings menu shows it
  // whenever it opens.
  session.Ephemeris = gunamela::ui::StoredEphemeris(platform);

  const QString tour_folder = qEnvironmentVariable(gunamela::app::kScreenshotDirVariable);
  if (!tour_folder.isEmpty()) {
    gunamela::app::StartScreenshotTour(session, platform, input, tour_folder);
  }
  return QApplication::exec();
}
