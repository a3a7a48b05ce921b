// Manglik (Kuja) dosha of one person and of a couple. The rules are data: a
// rule set names the houses counted from which references give the dosha and
// the exceptions that cancel it, and every result names the rules that fired.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "horoscope/chart.h"

namespace gunamela::horoscope {

// The points Mars is counted from.
enum class Reference { Lagna, Moon, Venus };
inline constexpr int kReferenceCount = 3;

// "lagna", "moon", "venus".
std::string_view Name(Reference reference);
// "the Lagna", "the Moon", "Venus": for sentences.
std::string_view Title(Reference reference);

// The signs (0 Aries .. 11 Pisces) the dosha depends on.
struct ManglikSigns {
  int lagna = 0;
  int moon = 0;
  int mars = 0;
  int venus = 0;
  int jupiter = 0;
};

ManglikSigns ManglikSignsOf(const Chart& chart);

// Mars's whole-sign house counted from a reference, 1..12.
int MarsHouseFrom(const ManglikSigns& signs, Reference reference);

// An exception: a name as it appears in results, and whether it holds for a
// reference from which Mars stands in `house` (1..12).
struct ExceptionRule {
  std::string_view name;
  bool (*holds)(const ManglikSigns& signs, int house);
};

// A reference a rule set looks from, and whether its dosha makes the person
// Manglik or is shown for information only.
struct ReferenceRule {
  Reference reference;
  bool decides;
};

// One tradition's reading of the dosha. The tables it points into must
// outlive it; the named sets below point into constant tables.
struct ManglikRules {
  std::string_view name;
  std::string_view description;
  std::span<const int> dosha_houses;          // houses 1..12 from a reference
  std::span<const ReferenceRule> references;  // in the order results list them
  std::span<const ExceptionRule> exceptions;  // in the order results name them

  bool IsDoshaHouse(int house) const;
};

// Houses 1, 2, 4, 7, 8 and 12 from the Lagna, the Moon and Venus (Venus for
// information), with the eight classical exceptions.
ManglikRules DefaultManglikRules();
// Houses 1, 4, 7, 8 and 12 from the Lagna only, no exceptions.
ManglikRules StrictManglikRules();
// "default" or "strict"; none for another name.
std::optional<ManglikRules> ManglikRulesNamed(std::string_view name);
// The names ManglikRulesNamed knows, for help texts.
std::span<const std::string_view> ManglikRuleSetNames();

// The dosha as seen from one reference.
struct ReferenceVerdict {
  Reference reference = Reference::Lagna;
  bool decides = false;  // counts toward the person being Manglik
  int house = 1;         // Mars's house from the reference, 1..12
  bool dosha_house = false;
  // The exceptions that hold for this reference when Mars is in a dosha
  // house from it; empty otherwise.
  std::vector<std::string_view> cancelled_by;

  bool GivesDosha() const { return dosha_house && cancelled_by.empty(); }
};

struct ManglikResult {
  std::string_view rules;  // the rule set's name
  bool manglik = false;    // a deciding reference gives the dosha
  int strength = 0;        // how many of the rule set's references give it
  // By Reference; none for a reference the rule set does not look from.
  std::array<std::optional<ReferenceVerdict>, kReferenceCount> from;

  const std::optional<ReferenceVerdict>& From(Reference reference) const {
    return from[static_cast<std::size_t>(reference)];
  }
};

ManglikResult AssessManglik(const ManglikSigns& signs, const ManglikRules& rules);

// The couple. The boy is always the first person.
enum class Partner { Boy, Girl };
// "boy" or "girl".
std::string_view Name(Partner partner);

struct ManglikMatch {
  bool compatible = true;                  // both Manglik, or neither
  std::optional<Partner> manglik_partner;  // the one who is, when only one is
  std::vector<Reference> references;       // the deciding references that give it to them
  std::string line;                        // one line for the report
};

ManglikMatch MatchManglik(const ManglikResult& boy, const ManglikResult& girl);

// How the verdict behaves when the birth time is a little off.
struct VerdictChange {
  double julian_day_ut = 0;
  bool manglik_after = false;  // the verdict from this moment on
};

struct ManglikSensitivity {
  double window_minutes = 0;
  bool changes = false;  // the verdict differs from the birth's somewhere in the window
  std::vector<VerdictChange> changes_at;  // in time order
};

// The verdict over the birth moment ± `window_minutes`: evaluated between
// every sign change of the Lagna, the Moon, Mars, Venus and Jupiter inside
// the window, so nothing is sampled and nothing is missed. The grahas move
// uniformly at the birth's speed over so short a window.
ManglikSensitivity ManglikSensitivityOf(const Chart& chart, const ManglikRules& rules,
                                        double window_minutes = 15.0);

}  // namespace gunamela::horoscope
