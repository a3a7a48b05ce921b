/*
 * Builds the shared Help menu and two items placed straight on the menu bar, giving each an object
 * name so other code can find it by name. Each web item is connected to `open_page` with its page
 * key from session::pages, and About is connected to `about`. Every connection runs in `context`,
 * so it ends when `context` is destroyed. The returned HelpMenu holds each action for the caller
 * to keep.
 */
#include "ui/help_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "session/web_pages.h"

namespace gunamela::ui {

QAction* AddMenuAction(QMenu* menu, const QString& name, const QString& text) {
  QAction* a = menu->addAction(text);
  a->setObjectName(name);
  return a;
}

QAction* AddMenuSeparator(QMenu* menu, const QString& name) {
  QAction* a = menu->addSeparator();
  a->setObjectName(name);
  return a;
}

HelpMenu AddHelpMenu(QMenuBar* bar, const HelpMenuNames& names, QObject* context,
                     std::function<void(std::string_view page_key)> open_page,
                     const std::function<void()>& about) {
  HelpMenu h;
  h.menu = bar->addMenu(QStringLiteral("&Help"));
  h.menu->setObjectName(QStringLiteral("mnuHelp"));
  h.online = AddMenuAction(h.menu, QStringLiteral("mnuOnline"), QStringLiteral("&Online Help"));
  h.visit = AddMenuAction(h.menu, QStringLiteral("mnuVisit"), QStringLiteral("&Visit Us Online"));
  h.separator1 = AddMenuSeparator(h.menu, names.separator1);
  h.update = AddMenuAction(h.menu, QStringLiteral("mnuUpdate"),
                           QStringLiteral("Check for Software &Update"));
  h.separator2 = AddMenuSeparator(h.menu, names.separator2);
  h.about = AddMenuAction(h.menu, QStringLiteral("mnuAbout"), QStringLiteral("&About Software"));

  // Donate and Make Money go straight onto the menu bar as actions, not into Help.
  h.donate = bar->addAction(names.donate_caption);
  h.donate->setObjectName(QStringLiteral("mnuDonate"));
  h.make_money = bar->addAction(QStringLiteral("Make Money &Online"));
  h.make_money->setObjectName(QStringLiteral("mnuMakeMoney"));

  // Each connection keeps its own copy of open_page and of the key view. A click calls open_page
  // with that key.
  const auto page = [&](QAction* action, std::string_view key) {
    QObject::connect(action, &QAction::triggered, context, [open_page, key] { open_page(key); });
  };
  page(h.online, session::pages::kHelp);
  page(h.visit, session::pages::kHome);
  page(h.update, session::pages::kDownload);
  page(h.donate, session::pages::kDonate);
  page(h.make_money, session::pages::kFullyBranded);
  // About does not open a page. It runs the `about` callback in `context`.
  QObject::connect(h.about, &QAction::triggered, context, [about] { about(); });
  return h;
}

}  // namespace gunamela::ui
