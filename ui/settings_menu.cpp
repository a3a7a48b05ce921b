/*
 * Adds a Settings menu to a window's menu bar. It holds a checkable item for the Moon ephemeris, a
 * Manglik Rules submenu with two exclusive choices, and a Porutham Rules submenu with one
 * independent item per rule variant. Each item shows the session's current setting every time its
 * menu opens, and when triggered it writes the choice into the session and stores it through the
 * platform. The lambdas keep references to the session and the platform, so both must outlive the
 * menu.
 */
#include "ui/settings_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "horoscope/manglik.h"
#include "session/commands.h"
#include "session/platform.h"
#include "session/session.h"
#include "ui/look.h"

namespace gunamela::ui {

namespace {

// A choice of rules changes how a match is judged, not the match on show.
constexpr const char* kNextMatch = "Applies from the next Match Kundali on.";

// The porutham variants as the menu offers them, in kAllRuleVariants order.
struct VariantItem {
  matching::RuleVariant variant;
  const char* object_name;
  const char* explanation;
};
constexpr std::array<VariantItem, matching::kRuleVariantCount> kVariantItems = {{
    {matching::RuleVariant::DinaRemainder, "mnuDinaRemainder",
     "Dina also passes a count whose remainder by 9 is even, and seven listed pairs"},
    {matching::RuleVariant::RajjuAroha, "mnuRajjuAroha",
     "The same rajju passes when one star ascends and the other descends"},
    {matching::RuleVariant::VedhaTriad, "mnuVedhaTriad",
     "Chitra is vedha to both Mrigasira and Dhanistha"},
    {matching::RuleVariant::FriendshipOneWay, "mnuFriendshipOneWay",
     "The Nadi and Bhakoot friendship exceptions need only the boy's sign lord to count the "
     "girl's a friend"},
}};
// Checked at compile time because the loops below use index i for both a menu item and its
// variant, so the two lists must agree entry by entry.
constexpr bool VariantItemsFollowTheVariants() {
  for (std::size_t i = 0; i < kVariantItems.size(); ++i) {
    if (kVariantItems[i].variant != matching::kAllRuleVariants[i]) return false;
  }
  return true;
}
static_assert(VariantItemsFollowTheVariants());

QAction* CheckableItem(QMenu* menu, const char* name, const QString& text,
                       const QString& explanation) {
  QAction* item = menu->addAction(text);
  item->setObjectName(QLatin1String(name));
  item->setCheckable(true);
  // The tooltip puts the note on a new line; the status tip joins it with a space, since the
  // status bar shows one line.
  const QString tip = explanation + QLatin1Char('\n') + QLatin1String(kNextMatch);
  item->setToolTip(tip);
  item->setStatusTip(explanation + QLatin1Char(' ') + QLatin1String(kNextMatch));
  return item;
}

void AddManglikRules(SettingsMenu& m, session::Session& session, session::Platform& platform) {
  m.manglik_rules = m.menu->addMenu(QStringLiteral("&Manglik Rules"));
  m.manglik_rules->setObjectName(QStringLiteral("mnuManglikRules"));
  m.manglik_rules->setToolTipsVisible(true);
  m.manglik_rules->menuAction()->setToolTip(
      QStringLiteral("Which houses give Manglik dosha and which exceptions cancel it. ") +
      QLatin1String(kNextMatch));
  const horoscope::ManglikRules default_rules = horoscope::DefaultManglikRules();
  const horoscope::ManglikRules strict_rules = horoscope::StrictManglikRules();
  m.manglik_default = CheckableItem(m.manglik_rules, "mnuManglikDefault",
                                    QStringLiteral("&Default"), ToQt(default_rules.description));
  m.manglik_strict = CheckableItem(m.manglik_rules, "mnuManglikStrict", QStringLiteral("&Strict"),
                                   ToQt(strict_rules.description));
  // The group is exclusive, so checking one rule set unchecks the other.
  auto* group = new QActionGroup(m.manglik_rules);
  group->setExclusive(true);
  group->addAction(m.manglik_default);
  group->addAction(m.manglik_strict);

  QAction* strict = m.manglik_strict;
  QAction* deflt = m.manglik_default;
  auto show_choice = [strict, deflt, &session] {
    // Only a rule set with the strict rules' name shows Strict; any other rule set in the session
    // shows Default.
    const bool is_strict = session.ManglikRules.name == horoscope::StrictManglikRules().name;
    strict->setChecked(is_strict);
    deflt->setChecked(!is_strict);
  };
  show_choice();
  // Refreshed each time the submenu opens, so a change made elsewhere in the session is shown;
  // using the strict action as context ends the connection when that action is destroyed.
  QObject::connect(m.manglik_rules, &QMenu::aboutToShow, strict, show_choice);
  for (const auto& choice : {std::pair{deflt, default_rules}, {strict, strict_rules}}) {
    // Each item keeps its own copy of its rule set, taken when the menu is built.
    const horoscope::ManglikRules rules = choice.second;
    QObject::connect(choice.first, &QAction::triggered, choice.first, [rules, &session, &platform] {
      session.ManglikRules = rules;
      session::StoreManglikRules(platform, rules);
    });
  }
}

void AddPoruthamRules(SettingsMenu& m, session::Session& session, session::Platform& platform) {
  m.porutham_rules = m.menu->addMenu(QStringLiteral("P&orutham Rules"));
  m.porutham_rules->setObjectName(QStringLiteral("mnuPoruthamRules"));
  m.porutham_rules->setToolTipsVisible(true);
  m.porutham_rules->menuAction()->setToolTip(
      QStringLiteral("Variants of the ten poruthams and of the Nadi and Bhakoot exceptions; "
                     "none checked is the default rule set. ") +
      QLatin1String(kNextMatch));
  for (std::size_t i = 0; i < kVariantItems.size(); ++i) {
    const VariantItem& v = kVariantItems[i];
    m.porutham_variants[i] = CheckableItem(
        m.porutham_rules, v.object_name,
        ToQt(matching::Name(v.variant)) + QStringLiteral(": ") + QLatin1String(v.explanation),
        QLatin1String(v.explanation));
  }
  // The lambdas capture a copy of the item pointers, so they do not depend on m, which is returned
  // by value.
  const auto items = m.porutham_variants;
  auto show_choice = [items, &session] {
    for (std::size_t i = 0; i < items.size(); ++i) {
      items[i]->setChecked(session.PoruthamRules.Has(kVariantItems[i].variant));
    }
  };
  show_choice();
  QObject::connect(m.porutham_rules, &QMenu::aboutToShow, m.porutham_rules, show_choice);
  // The rule set is whatever the items show once one of them changes.
  for (QAction* item : items) {
    QObject::connect(item, &QAction::triggered, item, [items, &session, &platform] {
      // Starts from PoruthamRules with no variant and adds each checked item, so all items
      // unchecked give the default rule set; with only the first and third items checked, the
      // rules are DinaRemainder plus VedhaTriad.
      matching::PoruthamRules rules;
      for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i]->isChecked()) rules = rules.With(kVariantItems[i].variant);
      }
      session.PoruthamRules = rules;
      session::StorePoruthamRules(platform, rules);
    });
  }
}

}  // namespace

SettingsMenu AddSettingsMenu(QMainWindow& window, QMenu* before, const QString& title,
                             session::Session& session, session::Platform& platform) {
  SettingsMenu m;
  // The window owns the menu; SettingsMenu only holds pointers to it and to its items.
  m.menu = new QMenu(title, &window);
  m.menu->setObjectName(QStringLiteral("mnuSettings"));
  // With no `before` menu, Settings goes at the end of the menu bar.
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
  // Without this, the menu shows no tooltips for its items.
  m.menu->setToolTipsVisible(true);

  QAction* item = m.precise_moon;
  auto show_choice = [item, &session] {
    item->setChecked(session.Ephemeris == astro::Ephemeris::Precise);
  };
  show_choice();
  QObject::connect(m.menu, &QMenu::aboutToShow, item, show_choice);
  // The action's checked state after the click chooses Precise or Series, and the choice is stored
  // at once.
  QObject::connect(item, &QAction::triggered, item, [&session, &platform](bool checked) {
    session.Ephemeris = checked ? astro::Ephemeris::Precise : astro::Ephemeris::Series;
    StoreEphemeris(platform, session.Ephemeris);
  });

  m.menu->addSeparator();
  // The submenus follow the separator, in this order, below the Precise Moon item.
  AddManglikRules(m, session, platform);
  AddPoruthamRules(m, session, platform);
  return m;
}

}  // namespace gunamela::ui
