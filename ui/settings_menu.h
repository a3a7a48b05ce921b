// The Settings menu of the input and the result window: whether matches use
// the precise Moon of the Swiss Ephemeris or the program's own series, which
// Manglik rule set decides the dosha, and which porutham variants are in
// force.
#pragma once

#include <QString>
#include <array>

#include "matching/rule_set.h"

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
  // mnuManglikRules: one of mnuManglikDefault and mnuManglikStrict is checked.
  QMenu* manglik_rules = nullptr;
  QAction* manglik_default = nullptr;
  QAction* manglik_strict = nullptr;
  // mnuPoruthamRules: one checkable item per variant, in kAllRuleVariants
  // order (mnuDinaRemainder, mnuRajjuAroha, mnuVedhaTriad, mnuFriendshipOneWay).
  QMenu* porutham_rules = nullptr;
  std::array<QAction*, matching::kRuleVariantCount> porutham_variants{};
};

// Puts the menu on the window's menu bar just before `before` (or last when
// it is null). The items show the session's choices; choosing one changes
// the session and the settings store, and the next match uses it.
SettingsMenu AddSettingsMenu(QMainWindow& window, QMenu* before, const QString& title,
                             session::Session& session, session::Platform& platform);

}  // namespace gunamela::ui
