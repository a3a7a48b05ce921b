// Manglik dosha: the houses counted from each reference, every exception
// firing and not firing, the two rule sets, the couple, and the verdict's
// sensitivity to the birth time checked against charts computed afresh.
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <random>
#include <string>
#include <vector>

#include "horoscope/manglik.h"

namespace gunamela::horoscope {
namespace {

constexpr int kAries = 0, kTaurus = 1, kGemini = 2, kCancer = 3, kLeo = 4, kVirgo = 5, kLibra = 6,
              kScorpio = 7, kSagittarius = 8, kCapricorn = 9, kPisces = 11;

using Names = std::vector<std::string_view>;

std::string Describe(const ManglikSigns& s) {
  return "lagna " + std::to_string(s.lagna) + ", moon " + std::to_string(s.moon) + ", mars " +
         std::to_string(s.mars) + ", venus " + std::to_string(s.venus) + ", jupiter " +
         std::to_string(s.jupiter);
}

TEST(Manglik, CountsMarsFromEachReferenceAcrossTheWrap) {
  const ManglikSigns s{kPisces, kLibra, kTaurus, kSagittarius, kLeo};
  EXPECT_EQ(MarsHouseFrom(s, Reference::Lagna), 3);  // Pisces, Aries, Taurus
  EXPECT_EQ(MarsHouseFrom(s, Reference::Moon), 8);   // Libra .. Taurus
  EXPECT_EQ(MarsHouseFrom(s, Reference::Venus), 6);  // Sagittarius .. Taurus
  const ManglikSigns same{kTaurus, kGemini, kTaurus, kAries, kLeo};
  EXPECT_EQ(MarsHouseFrom(same, Reference::Lagna), 1);
  EXPECT_EQ(MarsHouseFrom(same, Reference::Moon), 12);
  EXPECT_EQ(MarsHouseFrom(same, Reference::Venus), 2);
}

TEST(Manglik, EachExceptionFiresOnlyWhereItHolds) {
  // Mars counted from the Lagna; Moon and Venus are kept out of the way.
  // The Jupiter and Venus signs are chosen so that no other exception fires
  // by accident.
  struct Case {
    const char* what;
    int lagna, mars, venus, jupiter;
    int house;
    Names cancelled_by;
  };
  const Case cases[] = {
      {"2nd in Gemini", kTaurus, kGemini, kLeo, kLeo, 2, {"house-2-gemini-virgo"}},
      {"2nd in Virgo", kLeo, kVirgo, kAries, kAries, 2, {"house-2-gemini-virgo"}},
      {"2nd in Taurus", kAries, kTaurus, kLeo, kLeo, 2, {}},
      {"7th in Gemini: not a 2nd-house case", kSagittarius, kGemini, kLeo, kLeo, 7, {}},
      {"4th in Aries",
       kCapricorn,
       kAries,
       kLeo,
       kLeo,
       4,
       {"house-4-aries-scorpio", "own-or-exalted"}},
      {"4th in Libra", kCancer, kLibra, kLeo, kLeo, 4, {}},
      {"7th in Cancer", kCapricorn, kCancer, kLeo, kLeo, 7, {"house-7-cancer-capricorn"}},
      {"7th in Capricorn",
       kCancer,
       kCapricorn,
       kLeo,
       kLeo,
       7,
       {"house-7-cancer-capricorn", "own-or-exalted"}},
      {"7th in Libra", kAries, kLibra, kLeo, kLeo, 7, {}},
      {"8th in Sagittarius", kTaurus, kSagittarius, kLeo, kLeo, 8, {"house-8-sagittarius-pisces"}},
      {"8th in Pisces", kLeo, kPisces, kAries, kAries, 8, {"house-8-sagittarius-pisces"}},
      {"8th in Taurus", kLibra, kTaurus, kLeo, kLeo, 8, {}},
      {"12th in Taurus", kGemini, kTaurus, kLeo, kLeo, 12, {"house-12-taurus-libra"}},
      {"12th in Libra", kScorpio, kLibra, kLeo, kLeo, 12, {"house-12-taurus-libra"}},
      {"12th in Pisces", kAries, kPisces, kLeo, kLeo, 12, {}},
      {"1st in own Aries", kAries, kAries, kLeo, kLeo, 1, {"own-or-exalted"}},
      {"7th in own Scorpio", kTaurus, kScorpio, kLeo, kLeo, 7, {"own-or-exalted"}},
      {"1st in Taurus", kTaurus, kTaurus, kLeo, kLeo, 1, {}},
      {"Venus in the Lagna", kLeo, kLeo, kLeo, kAries, 1, {"benefic-in-lagna"}},
      {"Jupiter in the Lagna", kGemini, kPisces, kLeo, kGemini, 10, {}},  // not a dosha house
      {"Jupiter in the Lagna, Mars 12th",
       kGemini,
       kTaurus,
       kLeo,
       kGemini,
       12,
       {"house-12-taurus-libra", "benefic-in-lagna"}},
      {"Jupiter in the Lagna, Mars 1st",
       kVirgo,
       kVirgo,
       kLeo,
       kVirgo,
       1,
       {"benefic-in-lagna", "with-jupiter"}},
      {"Jupiter with Mars", kAries, kLibra, kLeo, kLibra, 7, {"with-jupiter"}},
      {"Jupiter next to Mars", kAries, kLibra, kLeo, kScorpio, 7, {}},
      {"no dosha house, own sign", kSagittarius, kAries, kLeo, kLeo, 5, {}},
  };
  const ManglikRules rules = DefaultManglikRules();
  for (const Case& c : cases) {
    const ManglikSigns s{c.lagna, kGemini, c.mars, c.venus, c.jupiter};
    const ManglikResult r = AssessManglik(s, rules);
    const auto& from_lagna = r.From(Reference::Lagna);
    ASSERT_TRUE(from_lagna.has_value());
    EXPECT_EQ(from_lagna->house, c.house) << c.what;
    EXPECT_EQ(from_lagna->dosha_house, rules.IsDoshaHouse(c.house)) << c.what;
    EXPECT_EQ(from_lagna->cancelled_by, c.cancelled_by) << c.what << " (" << Describe(s) << ")";
    EXPECT_EQ(from_lagna->GivesDosha(), from_lagna->dosha_house && c.cancelled_by.empty())
        << c.what;
  }
}

TEST(Manglik, HouseBoundExceptionsFollowTheReferenceGeneralOnesApplyToAll) {
  // Mars in Gemini is 2nd from a Taurus Moon (cancelled there) but 7th from a
  // Sagittarius Lagna (not cancelled).
  const ManglikSigns s{kSagittarius, kTaurus, kGemini, kLeo, kLeo};
  const ManglikResult r = AssessManglik(s, DefaultManglikRules());
  EXPECT_EQ(r.From(Reference::Moon)->house, 2);
  EXPECT_EQ(r.From(Reference::Moon)->cancelled_by, Names{"house-2-gemini-virgo"});
  EXPECT_EQ(r.From(Reference::Lagna)->house, 7);
  EXPECT_TRUE(r.From(Reference::Lagna)->cancelled_by.empty());
  EXPECT_TRUE(r.manglik);

  // Jupiter in the Lagna's sign cancels the dosha from the Moon and Venus too.
  const ManglikSigns benefic{kLeo, kCancer, kCancer, kAries, kLeo};
  const ManglikResult b = AssessManglik(benefic, DefaultManglikRules());
  for (const Reference ref : {Reference::Lagna, Reference::Moon, Reference::Venus}) {
    ASSERT_TRUE(b.From(ref)->dosha_house) << Name(ref);
    EXPECT_EQ(b.From(ref)->cancelled_by, Names{"benefic-in-lagna"}) << Name(ref);
  }
  EXPECT_FALSE(b.manglik);
  EXPECT_EQ(b.strength, 0);
}

TEST(Manglik, VerdictStrengthAndRuleSets) {
  struct Case {
    const char* what;
    const char* rules;
    ManglikSigns signs;
    bool manglik;
    int strength;
    bool looks_from_moon_and_venus;
  };
  const Case cases[] = {
      // Mars in Cancer: 4th from an Aries Lagna, 1st from a Cancer Moon, 12th from a Leo Venus.
      {"all three", "default", {kAries, kCancer, kCancer, kLeo, kGemini}, true, 3, true},
      {"all three, strict", "strict", {kAries, kCancer, kCancer, kLeo, kGemini}, true, 1, false},
      // Mars in Leo: 5th from the Lagna and the Moon, 2nd from a Cancer Venus.
      {"Venus only: information",
       "default",
       {kAries, kAries, kLeo, kCancer, kGemini},
       false,
       1,
       true},
      {"Moon only", "default", {kAries, kLeo, kLeo, kGemini, kGemini}, true, 1, true},
      // Mars in Taurus, 2nd from an Aries Lagna and Moon, 12th from a Gemini
      // Venus (cancelled there).
      {"2nd house", "default", {kAries, kAries, kTaurus, kGemini, kGemini}, true, 2, true},
      {"2nd house, strict", "strict", {kAries, kAries, kTaurus, kGemini, kGemini}, false, 0, false},
      // Mars in Aries, 1st from the Lagna: own sign.
      {"own sign", "default", {kAries, kAries, kAries, kLeo, kGemini}, false, 0, true},
      {"own sign, strict", "strict", {kAries, kAries, kAries, kLeo, kGemini}, true, 1, false},
      {"nowhere", "default", {kAries, kAries, kLeo, kAries, kGemini}, false, 0, true},
  };
  for (const Case& c : cases) {
    const auto rules = ManglikRulesNamed(c.rules);
    ASSERT_TRUE(rules.has_value()) << c.rules;
    const ManglikResult r = AssessManglik(c.signs, *rules);
    EXPECT_EQ(r.rules, c.rules);
    EXPECT_EQ(r.manglik, c.manglik) << c.what;
    EXPECT_EQ(r.strength, c.strength) << c.what;
    EXPECT_TRUE(r.From(Reference::Lagna).has_value()) << c.what;
    EXPECT_EQ(r.From(Reference::Moon).has_value(), c.looks_from_moon_and_venus) << c.what;
    EXPECT_EQ(r.From(Reference::Venus).has_value(), c.looks_from_moon_and_venus) << c.what;
  }
}

TEST(Manglik, RuleSetsAreFoundByName) {
  EXPECT_EQ(ManglikRulesNamed("default")->name, "default");
  EXPECT_EQ(ManglikRulesNamed("strict")->description,
            "Strict: houses 1, 4, 7, 8, 12 from the Lagna only, no exceptions");
  EXPECT_TRUE(ManglikRulesNamed("strict")->exceptions.empty());
  EXPECT_FALSE(ManglikRulesNamed("Strict").has_value());
  EXPECT_FALSE(ManglikRulesNamed("").has_value());
  for (const std::string_view name : ManglikRuleSetNames()) {
    EXPECT_TRUE(ManglikRulesNamed(name).has_value()) << name;
  }
  const ManglikRules strict = StrictManglikRules();
  for (int house = 1; house <= 12; ++house) {
    const bool expected = house == 1 || house == 4 || house == 7 || house == 8 || house == 12;
    EXPECT_EQ(strict.IsDoshaHouse(house), expected) << house;
    EXPECT_EQ(DefaultManglikRules().IsDoshaHouse(house), expected || house == 2) << house;
  }
}

TEST(Manglik, CoupleIsMismatchedOnlyWhenExactlyOneIsManglik) {
  const ManglikRules rules = DefaultManglikRules();
  // From the Lagna and the Moon; from the Moon only; from neither.
  const ManglikResult both_refs = AssessManglik({kAries, kCancer, kCancer, kLeo, kGemini}, rules);
  const ManglikResult moon_only = AssessManglik({kAries, kLeo, kLeo, kGemini, kGemini}, rules);
  const ManglikResult none = AssessManglik({kAries, kAries, kLeo, kAries, kGemini}, rules);
  ASSERT_TRUE(both_refs.manglik && moon_only.manglik && !none.manglik);

  struct Case {
    const char* what;
    const ManglikResult& boy;
    const ManglikResult& girl;
    bool compatible;
    std::optional<Partner> partner;
    std::vector<Reference> references;
    const char* line;
  };
  const Case cases[] = {
      {"both",
       both_refs,
       moon_only,
       true,
       std::nullopt,
       {},
       "Manglik dosha: both partners are Manglik"},
      {"neither", none, none, true, std::nullopt, {}, "Manglik dosha: neither partner is Manglik"},
      {"the boy",
       both_refs,
       none,
       false,
       Partner::Boy,
       {Reference::Lagna, Reference::Moon},
       "Manglik dosha: one partner is Manglik (the boy, from the Lagna and the Moon)"},
      {"the girl",
       none,
       moon_only,
       false,
       Partner::Girl,
       {Reference::Moon},
       "Manglik dosha: one partner is Manglik (the girl, from the Moon)"},
  };
  for (const Case& c : cases) {
    const ManglikMatch m = MatchManglik(c.boy, c.girl);
    EXPECT_EQ(m.compatible, c.compatible) << c.what;
    EXPECT_EQ(m.manglik_partner, c.partner) << c.what;
    EXPECT_EQ(m.references, c.references) << c.what;
    EXPECT_EQ(m.line, c.line) << c.what;
  }
}

// ---- Sensitivity to the birth time ------------------------------------------

constexpr double kSecond = 1.0 / 86400.0;
constexpr double kMinute = 1.0 / 1440.0;

struct Place {
  double latitude, longitude;
};
constexpr Place kDelhi{28.6139, 77.2090};

Chart ChartAt(double jd, const Place& place) {
  auto chart = ComputeChart({jd, place.latitude, place.longitude});
  EXPECT_TRUE(chart.ok()) << chart.error();
  return chart.ok() ? *chart : Chart{};
}

bool VerdictAt(double jd, const Place& place, const ManglikRules& rules) {
  return AssessManglik(ManglikSignsOf(ChartAt(jd, place)), rules).manglik;
}

// The first Lagna change after `from` across which the verdict flips.
double NextFlippingLagnaChange(double from, const Place& place, const ManglikRules& rules) {
  for (double t = from; t < from + 30.0;) {
    const Chart chart = ChartAt(t, place);
    const double leaves = chart.lagna.stay.leaves;
    if (VerdictAt(leaves - kSecond, place, rules) != VerdictAt(leaves + kSecond, place, rules)) {
      return leaves;
    }
    t = leaves + kMinute;
  }
  ADD_FAILURE() << "no flipping Lagna change within 30 days";
  return from;
}

TEST(ManglikSensitivity, FlagsABirthMinutesBeforeALagnaChange) {
  const ManglikRules rules = DefaultManglikRules();
  const double change = NextFlippingLagnaChange(2451545.0, kDelhi, rules);
  for (const double offset_minutes : {-5.0, -14.0, +3.0, +14.5}) {
    const double birth = change + offset_minutes * kMinute;
    const Chart chart = ChartAt(birth, kDelhi);
    const ManglikSensitivity s = ManglikSensitivityOf(chart, rules);
    EXPECT_EQ(s.window_minutes, 15.0);
    ASSERT_TRUE(s.changes) << "birth " << offset_minutes << " min from the change";
    bool found = false;
    for (const VerdictChange& v : s.changes_at) {
      if (std::abs(v.julian_day_ut - change) < kSecond) {
        found = true;
        EXPECT_EQ(v.manglik_after, VerdictAt(change + kSecond, kDelhi, rules));
      }
    }
    EXPECT_TRUE(found) << "birth " << offset_minutes << " min from the change";
    if (offset_minutes < 0) {
      EXPECT_NEAR(chart.lagna.stay.minutes_until_leaving, -offset_minutes, 1e-3);
    } else {
      EXPECT_NEAR(chart.lagna.stay.minutes_since_entering, offset_minutes, 1e-3);
    }
  }
  // Twenty minutes away the window no longer reaches the change.
  const Chart far = ChartAt(change - 20.0 * kMinute, kDelhi);
  const ManglikSensitivity s = ManglikSensitivityOf(far, rules);
  for (const VerdictChange& v : s.changes_at) {
    EXPECT_GT(std::abs(v.julian_day_ut - change), kMinute);
  }
}

TEST(ManglikSensitivity, AgreesWithChartsComputedThroughoutTheWindow) {
  // Births near Lagna changes (Delhi and Tromsø) and near Moon sign changes;
  // oracle: the chart computed afresh every 15 seconds across the window,
  // and two seconds either side of every reported change.
  std::mt19937 rng(20240621);
  std::uniform_real_distribution<double> day(2415020.5, 2469807.5), offset(-18.0, 18.0);
  const Place places[] = {kDelhi, {69.6492, 18.9553}, {-33.8688, 151.2093}};
  int flagged = 0, births = 0;
  for (const auto& rules : {DefaultManglikRules(), StrictManglikRules()}) {
    for (int i = 0; i < 36; ++i) {
      const Place& place = places[i % 3];
      const Chart first = ChartAt(day(rng), place);
      double near = first.lagna.stay.leaves;
      if (i % 2 == 1) {  // near the Moon's next sign change
        const GrahaPosition& moon = first[Graha::Moon];
        const double to_boundary = 30.0 - std::fmod(moon.position.longitude, 30.0);
        near = first.moment.julian_day_ut + to_boundary / moon.speed;
      }
      const double birth = near + offset(rng) * kMinute;
      const Chart chart = ChartAt(birth, place);
      const bool at_birth = AssessManglik(ManglikSignsOf(chart), rules).manglik;
      const ManglikSensitivity s = ManglikSensitivityOf(chart, rules);
      ++births;
      if (s.changes) ++flagged;

      bool sampled_change = false;
      for (double t = birth - 15.0 * kMinute; t <= birth + 15.0 * kMinute; t += 15.0 * kSecond) {
        const bool v = VerdictAt(t, place, rules);
        if (v != at_birth) {
          sampled_change = true;
          // The reported changes must place t on the same side.
          bool predicted = at_birth;
          if (t > birth) {
            for (const auto& c : s.changes_at) {
              if (c.julian_day_ut > birth && c.julian_day_ut <= t) predicted = c.manglik_after;
            }
          } else {
            for (auto it = s.changes_at.rbegin(); it != s.changes_at.rend(); ++it) {
              if (it->julian_day_ut <= birth && it->julian_day_ut > t)
                predicted = !it->manglik_after;
            }
          }
          EXPECT_EQ(predicted, v) << rules.name << " birth JD " << std::setprecision(12) << birth
                                  << ", sampled at " << t;
        }
      }
      EXPECT_EQ(s.changes, sampled_change)
          << rules.name << " birth JD " << std::setprecision(12) << birth;
      for (const VerdictChange& c : s.changes_at) {
        EXPECT_NE(VerdictAt(c.julian_day_ut - 2 * kSecond, place, rules),
                  VerdictAt(c.julian_day_ut + 2 * kSecond, place, rules))
            << rules.name << " birth JD " << std::setprecision(12) << birth << ", change at "
            << c.julian_day_ut;
        EXPECT_EQ(VerdictAt(c.julian_day_ut + 2 * kSecond, place, rules), c.manglik_after);
      }
    }
  }
  // Both outcomes were really exercised.
  EXPECT_GT(flagged, 5);
  EXPECT_LT(flagged, births - 5);
}

TEST(ManglikSensitivity, GrahaSignChangesFollowTheEphemeris) {
  // The Moon, Mars, Venus and Jupiter crossing a sign boundary within an
  // hour of the birth: each predicted moment is checked either side with
  // charts computed afresh (5 seconds for the Moon, half a minute for the
  // slower grahas). Retrograde crossings run backwards.
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> day(2415020.5, 2469807.5);
  int checked = 0, backwards = 0;
  for (int i = 0; i < 100; ++i) {
    const double start = day(rng);
    for (const Graha g : {Graha::Moon, Graha::Mars, Graha::Venus, Graha::Jupiter}) {
      // Steps toward the graha's next boundary in its direction of motion.
      double near = start;
      for (int step = 0; step < 8; ++step) {
        const GrahaPosition p = ChartAt(near, kDelhi)[g];
        if (std::abs(p.speed) < 0.05) break;
        const double into = std::fmod(p.position.longitude, 30.0);
        const double ahead = p.speed > 0 ? 30.0 - into : -into;
        near += std::min(ahead / p.speed, 20.0);  // days; the speed changes on the way
      }
      const Chart chart = ChartAt(near - 10.0 * kMinute, kDelhi);
      const double birth = chart.moment.julian_day_ut;
      const double slack = g == Graha::Moon ? 5 * kSecond : 30 * kSecond;
      for (const SignChange& c :
           GrahaSignChanges(chart[g], birth, birth - 60.0 * kMinute, birth + 60.0 * kMinute)) {
        EXPECT_EQ(ChartAt(c.julian_day_ut - slack, kDelhi)[g].position.sign, c.sign_before)
            << Name(g) << " JD " << std::setprecision(12) << c.julian_day_ut;
        EXPECT_EQ(ChartAt(c.julian_day_ut + slack, kDelhi)[g].position.sign, c.sign_after)
            << Name(g) << " JD " << std::setprecision(12) << c.julian_day_ut;
        ++checked;
        if (chart[g].retrograde) ++backwards;
      }
    }
  }
  EXPECT_GE(checked, 150);
  EXPECT_GE(backwards, 3);
}

}  // namespace
}  // namespace gunamela::horoscope
