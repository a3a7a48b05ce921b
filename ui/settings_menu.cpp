#include "ui/settings_menu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "session/commands.h"
#include "session/platform.h"
#include "session/session.h"

namespace gunamela::ui {

SettingsMenu AddSettingsMenu(QMainWindow& window, QMenu* before, const QString& title,
                             session::Session& session, session::Platform& platform) {
  SettingsMenu m;
  m.menu = new QMenu(title, &window);
  m.menu->setObjectName(QStringLiteral("mnuSettings"));
  if (before != nullptr) {
    window.menuBar()->insertMenu(before->menuAction(), m.menu);
  } else {
    window.menuBar()->addMenu(m.menu);
  }
  m.precise_moon = m.menu->addAction(QStringLiteral("&Precise Moon (Swiss Ephemeris)"));
  m.precise_moon->setObjectName(QStringLiteral("mnuPreciseMoon"));
  m.precise_moon->setCheckable(true);
  m.precise_moon->setToolTip(
      QStringLiteral("Compute the Moon with the Swiss Ephemeris instead of the program's own "
                     "lunar series, from the next match on"));
  m.menu->setToolTipsVisible(true);

  QAction* item = m.precise_moon;
  auto show_choice = [item, &session] {
    item->setChecked(session.Ephemeris == astro::Ephemeris::Precise);
  };
  show_choice();
  QObject::connect(m.menu, &QMenu::aboutToShow, item, show_choice);
  QObject::connect(item, &QAction::triggered, item, [&session, &platform](bool checked) {
    session.Ephemeris = checked ? astro::Ephemeris::Precise : astro::Ephemeris::Series;
    StoreEphemeris(platform, session.Ephemeris);
  });
  return m;
}

}  // namespace gunamela::ui
