/*
 * Decides Manglik dosha from five signs under a rule set held as data tables, and builds on that
 * verdict a couple's match line and a check of how the verdict moves in a window around the birth.
 * AssessManglik walks the rule set's references in order and finds Mars's house from each. When
 * that house is a dosha house, it collects every exception whose predicate holds. An uncancelled
 * dosha adds to the strength and, from a deciding reference, makes the person Manglik.
 * MatchManglik compares two such results, and ManglikSensitivityOf replays the sign changes near
 * the birth through AssessManglik to find where the verdict flips.
 */
#include "horoscope/manglik.h"

#include <algorithm>

namespace gunamela::horoscope {

namespace {

// Sign indices 0..11 counted from Aries, as in ManglikSigns; only the signs the exception tables
// use get a constant.
constexpr int kAries = 0, kTaurus = 1, kGemini = 2, kCancer = 3, kVirgo = 5, kLibra = 6,
              kScorpio = 7, kSagittarius = 8, kCapricorn = 9, kPisces = 11;

// Mars in the given house from the reference, in one of the two signs.
template <int House, int SignA, int SignB>
constexpr bool MarsInHouseIn(const ManglikSigns& s, int house) {
  // Holds only when Mars stands in House and in SignA or SignB; e.g. MarsInHouseIn<2, kGemini,
  // kVirgo> holds for house 2 with mars 2 or 5, and never for house 4.
  return house == House && (s.mars == SignA || s.mars == SignB);
}

// This and the two predicates below ignore the house argument and only share the ExceptionRule
// signature, so within a dosha house they cancel from every reference alike; this one looks only
// at Mars's sign.
constexpr bool OwnOrExalted(const ManglikSigns& s, int /*house*/) {
  return s.mars == kAries || s.mars == kScorpio || s.mars == kCapricorn;
}

// Holds when Jupiter or Venus shares the Lagna's sign, whichever reference is being judged.
constexpr bool BeneficInLagna(const ManglikSigns& s, int /*house*/) {
  return s.jupiter == s.lagna || s.venus == s.lagna;
}

// Holds when Mars and Jupiter are in the same sign.
constexpr bool WithJupiter(const ManglikSigns& s, int /*house*/) { return s.mars == s.jupiter; }

// clang-format off
constexpr std::array<int, 6> kDefaultDoshaHouses = {1, 2, 4, 7, 8, 12};
// The Venus entry does not decide: its dosha raises the strength but never sets manglik.
constexpr std::array<ReferenceRule, 3> kDefaultReferences = {{
    {Reference::Lagna, true},
    {Reference::Moon,  true},
    {Reference::Venus, false},
}};
// Tried in this order, so cancelled_by lists the holding exceptions in this order.
constexpr std::array<ExceptionRule, 8> kDefaultExceptions = {{
    {"house-2-gemini-virgo",       &MarsInHouseIn<2,  kGemini,      kVirgo>},
    {"house-4-aries-scorpio",      &MarsInHouseIn<4,  kAries,       kScorpio>},
    {"house-7-cancer-capricorn",   &MarsInHouseIn<7,  kCancer,      kCapricorn>},
    {"house-8-sagittarius-pisces", &MarsInHouseIn<8,  kSagittarius, kPisces>},
    {"house-12-taurus-libra",      &MarsInHouseIn<12, kTaurus,      kLibra>},
    {"own-or-exalted",             &OwnOrExalted},
    {"benefic-in-lagna",           &BeneficInLagna},
    {"with-jupiter",               &WithJupiter},
}};

// The strict set pairs these houses with the Lagna alone and an empty exception span, so any of
// them from the Lagna makes the person Manglik.
constexpr std::array<int, 5> kStrictDoshaHouses = {1, 4, 7, 8, 12};
constexpr std::array<ReferenceRule, 1> kStrictReferences = {{
    {Reference::Lagna, true},
}};
// clang-format on

template <std::size_t N>
constexpr bool HousesAscendWithinTwelve(const std::array<int, N>& houses) {
  // Rejects a house outside 1..12 or one not greater than the one before it, which also rules out
  // duplicates; the static_asserts below turn a bad table into a build error.
  for (std::size_t i = 0; i < N; ++i) {
    if (houses[i] < 1 || houses[i] > 12) return false;
    if (i > 0 && houses[i] <= houses[i - 1]) return false;
  }
  return true;
}
static_assert(HousesAscendWithinTwelve(kDefaultDoshaHouses));
static_assert(HousesAscendWithinTwelve(kStrictDoshaHouses));

// Exception names must be distinct so that a name in cancelled_by points to exactly one rule.
constexpr bool ExceptionNamesDistinct() {
  for (std::size_t i = 0; i < kDefaultExceptions.size(); ++i) {
    for (std::size_t j = i + 1; j < kDefaultExceptions.size(); ++j) {
      if (kDefaultExceptions[i].name == kDefaultExceptions[j].name) return false;
    }
  }
  return true;
}
static_assert(ExceptionNamesDistinct());

// ManglikRulesNamed matches against these entries by index, so their order must stay default, then
// strict.
constexpr std::array<std::string_view, 2> kRuleSetNames = {"default", "strict"};

// The deciding references that give the dosha, as "the Lagna and the Moon".
std::string JoinedTitles(const std::vector<Reference>& references) {
  std::string text;
  for (std::size_t i = 0; i < references.size(); ++i) {
    // Two references give "the Lagna and the Moon", three give "the Lagna, the Moon and Venus",
    // and an empty list gives an empty string.
    if (i > 0) text += i + 1 == references.size() ? " and " : ", ";
    text += Title(references[i]);
  }
  return text;
}

std::vector<Reference> DecidingReferencesGiving(const ManglikResult& result) {
  std::vector<Reference> references;
  for (const auto& verdict : result.from) {
    // Skips references the rule set does not look from (empty optionals) and non-deciding ones
    // such as Venus in the default set, so only verdicts that made the person Manglik are named.
    if (verdict && verdict->decides && verdict->GivesDosha()) {
      references.push_back(verdict->reference);
    }
  }
  return references;
}

// The five signs, changed by one sign change of the input it belongs to.
struct Input {
  // One sign change of one input; ManglikSensitivityOf collects these from all five inputs and
  // replays them in time order.
  enum Kind { Lagna, Moon, Mars, Venus, Jupiter } kind;
  SignChange change;
};

// Returns the field that kind names, so a replayed change writes straight into the running signs;
// Jupiter and any value not listed land on jupiter.
int& SignOf(ManglikSigns& s, Input::Kind kind) {
  switch (kind) {
    case Input::Lagna:
      return s.lagna;
    case Input::Moon:
      return s.moon;
    case Input::Mars:
      return s.mars;
    case Input::Venus:
      return s.venus;
    case Input::Jupiter:
      break;
  }
  return s.jupiter;
}

}  // namespace

std::string_view Name(Reference reference) {
  switch (reference) {
    case Reference::Lagna:
      return "lagna";
    case Reference::Moon:
      return "moon";
    case Reference::Venus:
      break;
  }
  return "venus";
}

std::string_view Title(Reference reference) {
  switch (reference) {
    case Reference::Lagna:
      return "the Lagna";
    case Reference::Moon:
      return "the Moon";
    case Reference::Venus:
      break;
  }
  return "Venus";
}

std::string_view Name(Partner partner) { return partner == Partner::Boy ? "boy" : "girl"; }

ManglikSigns ManglikSignsOf(const Chart& chart) {
  ManglikSigns s;
  s.lagna = chart.lagna.position.sign;
  s.moon = chart[Graha::Moon].position.sign;
  s.mars = chart[Graha::Mars].position.sign;
  s.venus = chart[Graha::Venus].position.sign;
  s.jupiter = chart[Graha::Jupiter].position.sign;
  return s;
}

// Uses HouseFrom with the reference's sign as the start and Mars's sign as the target.
int MarsHouseFrom(const ManglikSigns& signs, Reference reference) {
  switch (reference) {
    case Reference::Lagna:
      return HouseFrom(signs.lagna, signs.mars);
    case Reference::Moon:
      return HouseFrom(signs.moon, signs.mars);
    case Reference::Venus:
      break;
  }
  return HouseFrom(signs.venus, signs.mars);
}

// A linear search, so the order of the rule set's houses does not matter here.
bool ManglikRules::IsDoshaHouse(int house) const {
  return std::find(dosha_houses.begin(), dosha_houses.end(), house) != dosha_houses.end();
}

// The spans point into the constant tables above, which outlive every returned ManglikRules.
ManglikRules DefaultManglikRules() {
  return {"default",
          "Houses 1, 2, 4, 7, 8, 12 from the Lagna, the Moon and Venus (Venus for information), "
          "with exceptions",
          kDefaultDoshaHouses, kDefaultReferences, kDefaultExceptions};
}

ManglikRules StrictManglikRules() {
  return {"strict",
          "Strict: houses 1, 4, 7, 8, 12 from the Lagna only, no exceptions",
          kStrictDoshaHouses,
          kStrictReferences,
          {}};
}

// Any other name gives no rule set.
std::optional<ManglikRules> ManglikRulesNamed(std::string_view name) {
  if (name == kRuleSetNames[0]) return DefaultManglikRules();
  if (name == kRuleSetNames[1]) return StrictManglikRules();
  return std::nullopt;
}

std::span<const std::string_view> ManglikRuleSetNames() { return kRuleSetNames; }

ManglikResult AssessManglik(const ManglikSigns& signs, const ManglikRules& rules) {
  ManglikResult result;
  result.rules = rules.name;
  for (const ReferenceRule& rule : rules.references) {
    ReferenceVerdict v;
    v.reference = rule.reference;
    v.decides = rule.decides;
    v.house = MarsHouseFrom(signs, rule.reference);
    // Exceptions are tested only for a dosha house, so cancelled_by stays empty otherwise.
    v.dosha_house = rules.IsDoshaHouse(v.house);
    if (v.dosha_house) {
      for (const ExceptionRule& exception : rules.exceptions) {
        if (exception.holds(signs, v.house)) v.cancelled_by.push_back(exception.name);
      }
    }
    // Strength counts every reference with an uncancelled dosha, manglik only the deciding ones;
    // under the default set, a dosha from Venus alone gives strength 1 and manglik false.
    if (v.GivesDosha()) {
      ++result.strength;
      if (v.decides) result.manglik = true;
    }
    // Stored at the reference's enum index so From(reference) finds it; references the rule set
    // leaves out stay empty.
    result.from[static_cast<std::size_t>(rule.reference)] = std::move(v);
  }
  return result;
}

ManglikMatch MatchManglik(const ManglikResult& boy, const ManglikResult& girl) {
  ManglikMatch match;
  // Compatible means equal verdicts; strength and references play no part.
  match.compatible = boy.manglik == girl.manglik;
  if (match.compatible) {
    match.line = boy.manglik ? "Manglik dosha: both partners are Manglik"
                             : "Manglik dosha: neither partner is Manglik";
    return match;
  }
  // Exactly one partner is Manglik here, so the boy's flag alone picks which.
  const Partner partner = boy.manglik ? Partner::Boy : Partner::Girl;
  match.manglik_partner = partner;
  // Gives lines such as "Manglik dosha: one partner is Manglik (the girl, from the Lagna and the
  // Moon)".
  match.references = DecidingReferencesGiving(boy.manglik ? boy : girl);
  match.line = "Manglik dosha: one partner is Manglik (the ";
  match.line += Name(partner);
  match.line += ", from ";
  match.line += JoinedTitles(match.references);
  match.line += ")";
  return match;
}

ManglikSensitivity ManglikSensitivityOf(const Chart& chart, const ManglikRules& rules,
                                        double window_minutes) {
  ManglikSensitivity sensitivity;
  sensitivity.window_minutes = window_minutes;
  const double birth = chart.moment.julian_day_ut;
  // Minutes to days at 1440 a day, so the default 15 minutes spans about 0.0104 days on each side
  // of the birth's Julian day.
  const double from = birth - window_minutes / 1440.0;
  const double to = birth + window_minutes / 1440.0;

  std::vector<Input> inputs;
  for (const SignChange& c : LagnaSignChanges(chart.frame, from, to)) {
    inputs.push_back({Input::Lagna, c});
  }
  // The Lagna's changes come from the chart's frame, each graha's from its position at the birth,
  // all within from..to.
  const std::array<std::pair<Input::Kind, Graha>, 4> grahas = {{{Input::Moon, Graha::Moon},
                                                                {Input::Mars, Graha::Mars},
                                                                {Input::Venus, Graha::Venus},
                                                                {Input::Jupiter, Graha::Jupiter}}};
  for (const auto& [kind, graha] : grahas) {
    for (const SignChange& c : GrahaSignChanges(chart[graha], birth, from, to)) {
      inputs.push_back({kind, c});
    }
  }
  // Replay depends on time order: each change is applied on top of those nearer the birth.
  std::sort(inputs.begin(), inputs.end(), [](const Input& a, const Input& b) {
    return a.change.julian_day_ut < b.change.julian_day_ut;
  });

  const ManglikSigns at_birth = ManglikSignsOf(chart);
  const bool birth_verdict = AssessManglik(at_birth, rules).manglik;

  // Forward from the birth, taking each change's new sign...
  ManglikSigns signs = at_birth;
  bool verdict = birth_verdict;
  for (const Input& input : inputs) {
    // Changes after the birth are applied going forward with sign_after; each flip is recorded at
    // that change's moment with the new verdict.
    if (input.change.julian_day_ut <= birth) continue;
    SignOf(signs, input.kind) = input.change.sign_after;
    const bool now = AssessManglik(signs, rules).manglik;
    if (now != verdict) sensitivity.changes_at.push_back({input.change.julian_day_ut, now});
    verdict = now;
  }
  // ...and backward, taking each change's old sign.
  signs = at_birth;
  verdict = birth_verdict;
  std::vector<VerdictChange> earlier;
  for (auto it = inputs.rbegin(); it != inputs.rend(); ++it) {
    // Changes at or before the birth are undone going back in time with sign_before, so a change
    // exactly at the birth belongs to this pass.
    if (it->change.julian_day_ut > birth) continue;
    SignOf(signs, it->kind) = it->change.sign_before;
    const bool then = AssessManglik(signs, rules).manglik;
    // Records the verdict in force just after this change, the one before undoing it, which is
    // what manglik_after means.
    if (then != verdict) earlier.push_back({it->change.julian_day_ut, verdict});
    verdict = then;
  }
  // earlier was gathered latest first, so it is reversed and put ahead of the forward changes to
  // keep changes_at in time order.
  sensitivity.changes_at.insert(sensitivity.changes_at.begin(), earlier.rbegin(), earlier.rend());
  sensitivity.changes = !sensitivity.changes_at.empty();
  return sensitivity;
}

}  // namespace gunamela::horoscope
