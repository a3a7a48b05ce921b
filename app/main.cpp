// Gunamela: Vedic horoscope matching by the Ashta-Kuta guna milan. The
// composition root: the Qt platform, the session with the lunar models the
// program offers, the navigator that makes the windows, and the start.
#include <QApplication>
#include <QTimer>

#include "app/program.h"
#include "app/qt_platform.h"
#include "app/single_instance.h"
#include "app/start_up.h"
#include "astro/precise_moon.h"
#include "gunamela/version.h"
#include "report/atomic_file.h"
#include "session/commands.h"
#include "session/session.h"
#include "ui/navigation.h"

int main(int argc, char** argv) {
  // A write past the file-size limit fails with its reason rather than
  // ending the program.
  gunamela::report::IgnoreFileSizeSignal();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Gunamela"));
  QApplication::setApplicationVersion(QStringLiteral(GUNAMELA_VERSION));
  // Lets the desktop match the windows with the installed launcher and icon.
  QApplication::setDesktopFileName(QStringLiteral("gunamela"));
  // The input and the result window take turns; the program ends when the
  // person closes one of them, not when the other one goes for the switch.
  QApplication::setQuitOnLastWindowClosed(false);

  gunamela::app::QtPlatform platform;
  gunamela::session::Session session;
  session.EndProgram = &gunamela::app::EndProgram;
  // The program offers the precise Moon beside its own series.
  session.Models.precise = gunamela::astro::PreciseMoon();
  gunamela::ui::WindowNavigator navigator(session, platform);

  // Held until the program ends.
  const gunamela::app::SingleInstance instance(gunamela::app::ExecutableName());
  if (!instance.IsFirst()) {
    gunamela::app::StartUp(false, platform, navigator);
    return 0;
  }
  // The choices of an earlier run (the lunar model, the rule sets, the chart
  // style), before a reading named on the command line is scored with them.
  gunamela::session::LoadSettings(session, platform);
  gunamela::app::StartUp(true, platform, navigator,
                         gunamela::app::ReadingArgument(QApplication::arguments()));
  // The result window is built while the person types (once the input
  // window is on the screen), so that the first match shows as quickly as
  // the next ones.
  constexpr int kAfterTheFirstWindowMs = 200;
  QTimer::singleShot(kAfterTheFirstWindowMs, &application,
                     [&navigator] { navigator.PrepareResultWindow(); });
  return QApplication::exec();
}
