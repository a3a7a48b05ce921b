// The menus both main windows share: Help with its web pages and the about
// box, and the two web-page items on the menu bar itself.
#pragma once

#include <QString>
#include <functional>
#include <string_view>

class QAction;
class QMenu;
class QMenuBar;
class QObject;

namespace gunamela::ui {

// A menu item or separator carrying its object name.
QAction* AddMenuAction(QMenu* menu, const QString& name, const QString& text);
QAction* AddMenuSeparator(QMenu* menu, const QString& name);

struct HelpMenu {
  QMenu* menu = nullptr;  // "&Help", mnuHelp
  QAction* online = nullptr;
  QAction* visit = nullptr;
  QAction* separator1 = nullptr;
  QAction* update = nullptr;
  QAction* separator2 = nullptr;
  QAction* about = nullptr;
  QAction* donate = nullptr;      // on the menu bar
  QAction* make_money = nullptr;  // on the menu bar
};

// What differs between the two windows: the separators' names and the
// Donate item's caption.
struct HelpMenuNames {
  QString separator1;
  QString separator2;
  QString donate_caption;
};

// Adds the Help menu and the Donate and Make Money items to `bar`, their
// pages opened through `open_page` and the about box through `about`, both
// called in `context`.
HelpMenu AddHelpMenu(QMenuBar* bar, const HelpMenuNames& names, QObject* context,
                     std::function<void(std::string_view page_key)> open_page,
                     const std::function<void()>& about);

}  // namespace gunamela::ui
