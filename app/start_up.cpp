/*
 * Starts the program. A second copy only shows the already-running message; the first runs the
 * update reminder, shows the input window, and opens any reading named on the command line.
 */
#include "app/start_up.h"

#include <QStringList>

#include "app/update_reminder.h"
#include "session/platform.h"
#include "ui/frm_main.h"
#include "ui/navigation.h"

namespace gunamela::app {

ui::frmMain* StartUp(bool first_instance, session::Platform& platform,
                     ui::WindowNavigator& navigator, const std::optional<std::string>& reading) {
  if (!first_instance) {
    platform.ShowMessage(kAlreadyRunning, session::MessageIcon::Information);
    return nullptr;
  }
  UpdateReminder(platform);
  ui::frmMain* input = navigator.ShowInputWindow();
  if (reading) input->OpenReadingFile(*reading);
  return input;
}

std::optional<std::string> ReadingArgument(const QStringList& arguments) {
  bool options_end = false;
  // Index 0 is the program. Options are skipped until "--"; after it even "-x.kun" counts as a
  // reading.
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (!options_end && argument == QStringLiteral("--")) {
      options_end = true;
      continue;
    }
    if (!options_end && argument.startsWith(QLatin1Char('-'))) continue;
    return argument.toStdString();
  }
  return std::nullopt;
}

}  // namespace gunamela::app
