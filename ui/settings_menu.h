// The Settings menu of the input and the result window: whether matches use
// the precise Moon of the Swiss Ephemeris or the program's own series.
#pragma once

#include <QString>

class QAction;
class QMainWindow;
class QMenu;

namespace gunamela::session {
class Platform;
struct Session;
}  // namespace gunamela::session

namespace gunamela::ui {

struct SettingsMenu {
  QMenu* menu = nullptr;            // mnuSettings
  QAction* precise_moon = nullptr;  // mnuPreciseMoon, checkable
};

// Puts the menu on the window's menu bar just before `before` (or last when
// it is null). The item shows the session's choice; choosing it changes the
// session and the settings store, and the next match uses it.
SettingsMenu AddSettingsMenu(QMainWindow& window, QMenu* before, const QString& title,
                             session::Session& session, session::Platform& platform);

}  // namespace gunamela::ui
