// The Nadi and Bhakoot exceptions: the worked couples of the tradition, where
// a dosha is named (from this program's own kuta tables), and the one-way
// friendship reading changing exactly the cancellations it should.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "matching/exceptions.h"
#include "matching/kuta.h"
#include "matching/names.h"
#include "matching/porutham.h"
#include "matching/porutham_tables.h"

namespace gunamela::matching {
namespace {

namespace pt = porutham_tables;
using Ids = std::vector<std::string>;

BirthStar Make(std::string_view nakshatra, std::optional<int> pada, std::string_view sign) {
  const auto made = BirthStarFromNames(nakshatra, pada, sign);
  EXPECT_TRUE(made.Ok()) << nakshatra << " " << sign << ": " << made.Error();
  return made.Value();
}

Ids IdsOf(const std::vector<ExceptionRule>& rules) {
  Ids ids;
  for (auto rule : rules) ids.emplace_back(Id(rule));
  return ids;
}

const PoruthamRules kOneWay = PoruthamRules().With(RuleVariant::FriendshipOneWay);

struct Person {
  const char* star;
  int pada;
  const char* sign;
};

struct DoshaCase {
  Person boy;
  Person girl;
  bool nadi;
  Ids nadi_cancelled;          // by default
  Ids nadi_cancelled_one_way;  // under friendship-one-way
  bool bhakoot;                // as this program's Rashi kuta names it
  Ids bhakoot_cancelled;
  // For the couples the tradition counts a Bhakoot (2/12, 5/9 or 6/8): the
  // exceptions whose conditions hold, by default.
  std::optional<Ids> classical_bhakoot;
};

const DoshaCase kCases[] = {
    // Both Adi; Mars counts Mercury an enemy: only N6, not applied, would save it.
    {{"Ashwini", 1, "Aries"}, {"Ardra", 1, "Gemini"}, true, {}, {}, false, {}, std::nullopt},
    // Both Antya in one sign.
    {{"Krittika", 2, "Taurus"},
     {"Rohini", 1, "Taurus"},
     true,
     {"N1"},
     {"N1"},
     false,
     {},
     std::nullopt},
    // Same star in two signs; the 2/12 Bhakoot stands (Mars and Venus neutral).
    {{"Krittika", 1, "Aries"}, {"Krittika", 2, "Taurus"}, true, {"N2"}, {"N2"}, false, {}, Ids{}},
    // Same star and sign, padas 1 and 3: N3 is not applied, so it stands.
    {{"Rohini", 1, "Taurus"}, {"Rohini", 3, "Taurus"}, true, {}, {}, false, {}, std::nullopt},
    // Both Adi; Mars and Jupiter are friends both ways.
    {{"Jyeshtha", 1, "Scorpio"},
     {"Moola", 1, "Sagittarius"},
     true,
     {"N5"},
     {"N5"},
     false,
     {},
     Ids{"B2"}},
    // Both Madhya; Mars counts the Moon a friend, the Moon counts Mars neutral.
    {{"Bharani", 1, "Aries"}, {"Pushya", 1, "Cancer"}, true, {}, {"N5"}, false, {}, std::nullopt},
    // 6/8 with Mars ruling both.
    {{"Ashwini", 1, "Aries"}, {"Anuradha", 1, "Scorpio"}, false, {}, {}, false, {}, Ids{"B1"}},
    // 2/12 with Saturn ruling both.
    {{"Shravana", 1, "Capricorn"},
     {"Shatabhisha", 1, "Aquarius"},
     false,
     {},
     {},
     false,
     {},
     Ids{"B1"}},
    // 5/9, the Sun and Jupiter friends both ways.
    {{"Magha", 1, "Leo"}, {"Moola", 1, "Sagittarius"}, false, {}, {}, false, {}, Ids{"B2"}},
    // 6/8; Jupiter counts the Moon a friend but the Moon counts Jupiter
    // neutral: stands both by default and when the boy's lord decides.
    {{"Pushya", 1, "Cancer"}, {"Moola", 1, "Sagittarius"}, false, {}, {}, true, {}, Ids{}},
    // Both Antya; Venus and Jupiter: only N6 and B3, neither applied.
    {{"Swati", 1, "Libra"}, {"Revati", 1, "Pisces"}, true, {}, {}, false, {}, Ids{}},
};

void PrintTo(const DoshaCase& c, std::ostream* os) {
  *os << "boy " << c.boy.star << " " << c.boy.pada << ", girl " << c.girl.star << " "
      << c.girl.pada;
}

class WorkedDoshas : public ::testing::TestWithParam<DoshaCase> {};

TEST_P(WorkedDoshas, CancelledAsListed) {
  const auto& c = GetParam();
  const auto boy = Make(c.boy.star, c.boy.pada, c.boy.sign);
  const auto girl = Make(c.girl.star, c.girl.pada, c.girl.sign);

  const auto report = EvaluateExceptions(boy, girl);
  const auto& nadi = report.doshas[0];
  const auto& bhakoot = report.doshas[1];
  EXPECT_EQ(nadi.dosha, Dosha::Nadi);
  EXPECT_EQ(nadi.present, c.nadi);
  EXPECT_EQ(IdsOf(nadi.cancelled_by), c.nadi_cancelled) << nadi.text;
  EXPECT_EQ(bhakoot.dosha, Dosha::Bhakoot);
  EXPECT_EQ(bhakoot.present, c.bhakoot);
  EXPECT_EQ(IdsOf(bhakoot.cancelled_by), c.bhakoot_cancelled) << bhakoot.text;

  const auto one_way = EvaluateExceptions(boy, girl, kOneWay);
  EXPECT_EQ(IdsOf(one_way.doshas[0].cancelled_by), c.nadi_cancelled_one_way);
  EXPECT_EQ(IdsOf(one_way.doshas[1].cancelled_by), c.bhakoot_cancelled);
  EXPECT_EQ(one_way.rules, Ids{"friendship-one-way"});

  if (c.classical_bhakoot) {
    EXPECT_EQ(IdsOf(BhakootExceptionsThatHold(boy.Sign(), girl.Sign(), PoruthamRules())),
              *c.classical_bhakoot);
  }
}

INSTANTIATE_TEST_SUITE_P(Classical, WorkedDoshas, ::testing::ValuesIn(kCases));

TEST(DoshaText, NamesEachRuleThatFired) {
  const auto same_sign =
      EvaluateExceptions(Make("Krittika", 2, "Taurus"), Make("Rohini", 1, "Taurus"));
  EXPECT_EQ(same_sign.doshas[0].text, "Nadi dosha: cancelled, same sign with different stars (N1)");
  EXPECT_EQ(same_sign.doshas[1].text, "Bhakoot dosha: absent");
  EXPECT_EQ(same_sign.applied, (Ids{"N1", "N2", "N4", "N5", "B1", "B2"}));
  EXPECT_EQ(same_sign.rules, Ids{"default"});

  // Dhanistha spans Capricorn and Aquarius, both Saturn's.
  const auto saturn =
      EvaluateExceptions(Make("Dhanistha", 1, "Capricorn"), Make("Dhanistha", 3, "Aquarius"));
  EXPECT_EQ(saturn.doshas[0].text,
            "Nadi dosha: cancelled, same star in different signs (N2); different signs with the "
            "same lord (N4)");
  // Mrigasira spans Taurus and Gemini, Venus and Mercury friends both ways.
  const auto friends =
      EvaluateExceptions(Make("Mrigasira", 2, "Taurus"), Make("Mrigasira", 3, "Gemini"));
  EXPECT_EQ(IdsOf(friends.doshas[0].cancelled_by), (Ids{"N2", "N5"}));
  EXPECT_EQ(friends.doshas[0].text,
            "Nadi dosha: cancelled, same star in different signs (N2); sign lords are friends both "
            "ways (N5)");

  const auto stands =
      EvaluateExceptions(Make("Pushya", 1, "Cancer"), Make("Moola", 1, "Sagittarius"));
  EXPECT_EQ(stands.doshas[1].text, "Bhakoot dosha: present, no exception applies");
  EXPECT_FALSE(stands.doshas[1].Cancelled());
  const auto one_way =
      EvaluateExceptions(Make("Bharani", 1, "Aries"), Make("Pushya", 1, "Cancer"), kOneWay);
  EXPECT_EQ(one_way.doshas[0].text,
            "Nadi dosha: cancelled, his sign lord counts hers a friend (N5)");
  EXPECT_TRUE(one_way.doshas[0].Cancelled());
}

// Every placement of every star: 27 stars, nine of them in either of two signs.
std::vector<BirthStar> AllPlacements() {
  std::vector<BirthStar> all;
  for (int n = 0; n < kNakshatraCount; ++n) {
    for (int p : {1, 4}) {
      const int sign = *SignOfStarPada(n, p);
      if (!all.empty() && all.back().Star() == n && all.back().Sign() == sign) continue;
      all.push_back(BirthStar::Make(n, std::nullopt, sign).Value());
    }
  }
  return all;
}

TEST(DoshaPresence, NadiWhereTheStarsShareANadi) {
  const auto all = AllPlacements();
  ASSERT_EQ(all.size(), 36U);
  for (const auto& boy : all) {
    for (const auto& girl : all) {
      const bool same_nadi = pt::kStars[static_cast<std::size_t>(boy.Star())].nadi ==
                             pt::kStars[static_cast<std::size_t>(girl.Star())].nadi;
      const auto points = ScoreNadiKuta(kNakshatraNames[static_cast<std::size_t>(boy.Star())],
                                        kNakshatraNames[static_cast<std::size_t>(girl.Star())])
                              .Points.value();
      const auto report = EvaluateExceptions(boy, girl);
      EXPECT_EQ(report.doshas[0].present, same_nadi) << boy.Star() << " " << girl.Star();
      EXPECT_EQ(report.doshas[0].present, points == "0" || points == "2") << points;
    }
  }
}

// This program's Rashi kuta gives 0 to nineteen ordered sign pairs, none of
// them sharing a lord and none with lords friendly both ways: by default no
// Bhakoot it names is ever cancelled. Under the one-way reading the boy's
// lord saves three of them.
TEST(DoshaPresence, BhakootAsTheRashiKutaNamesIt) {
  std::set<std::pair<int, int>> present, cancelled, cancelled_one_way;
  for (int b = 0; b < kSignCount; ++b) {
    for (int g = 0; g < kSignCount; ++g) {
      // Bhakoot looks at the signs alone: take the star of each sign's last pada.
      const auto boy = BirthStar::Make((9 * b + 8) / 4, std::nullopt, b);
      const auto girl = BirthStar::Make((9 * g + 8) / 4, std::nullopt, g);
      ASSERT_TRUE(boy.Ok() && girl.Ok()) << boy.Error() << girl.Error();
      const auto report = EvaluateExceptions(boy.Value(), girl.Value());
      if (report.doshas[1].present) present.insert({b, g});
      if (report.doshas[1].Cancelled()) cancelled.insert({b, g});
      if (EvaluateExceptions(boy.Value(), girl.Value(), kOneWay).doshas[1].Cancelled()) {
        cancelled_one_way.insert({b, g});
      }
    }
  }
  EXPECT_EQ(present.size(), 19U);
  EXPECT_TRUE(cancelled.empty());
  // Cancer (Moon) with Virgo (Mercury), Capricorn (Saturn) with Gemini
  // (Mercury), Pisces (Jupiter) with Cancer (Moon).
  EXPECT_EQ(cancelled_one_way, (std::set<std::pair<int, int>>{{3, 5}, {9, 2}, {11, 3}}));
}

// The 36 sign pairs the classical Bhakoot marks, grouped by what their lords
// can do for them.
TEST(ClassicalBhakoot, PairsByLordship) {
  const auto sign = [](std::string_view abbreviation) {
    for (int s = 0; s < kSignCount; ++s) {
      if (SignAbbreviation(s) == abbreviation) return s;
    }
    ADD_FAILURE() << abbreviation;
    return 0;
  };
  const auto holds = [&](std::string_view a, std::string_view b, const PoruthamRules& rules) {
    return IdsOf(BhakootExceptionsThatHold(sign(a), sign(b), rules));
  };
  using Pairs = std::vector<std::pair<std::string_view, std::string_view>>;
  const Pairs same_lord = {{"Ari", "Sco"}, {"Tau", "Lib"}, {"Cap", "Aqu"}};
  const Pairs mutual = {{"Ari", "Leo"}, {"Ari", "Sag"}, {"Ari", "Pis"}, {"Tau", "Gem"},
                        {"Tau", "Vir"}, {"Tau", "Cap"}, {"Gem", "Lib"}, {"Can", "Leo"},
                        {"Leo", "Sag"}, {"Leo", "Pis"}, {"Vir", "Lib"}, {"Lib", "Aqu"},
                        {"Sco", "Sag"}, {"Sco", "Pis"}};
  const Pairs one_way = {{"Gem", "Can"}, {"Gem", "Cap"}, {"Gem", "Aqu"},
                         {"Can", "Sco"}, {"Can", "Sag"}, {"Can", "Pis"},
                         {"Leo", "Vir"}, {"Vir", "Cap"}, {"Vir", "Aqu"}};
  const Pairs never = {{"Ari", "Tau"}, {"Ari", "Vir"}, {"Tau", "Sag"}, {"Gem", "Sco"},
                       {"Can", "Aqu"}, {"Leo", "Cap"}, {"Lib", "Sco"}, {"Lib", "Pis"},
                       {"Sag", "Cap"}, {"Aqu", "Pis"}};
  std::set<std::pair<int, int>> listed;
  for (const auto* group : {&same_lord, &mutual, &one_way, &never}) {
    for (const auto& [a, b] : *group) {
      listed.insert({std::min(sign(a), sign(b)), std::max(sign(a), sign(b))});
    }
  }
  // The four lists cover exactly the pairs 2/12, 5/9 and 6/8 apart.
  std::set<std::pair<int, int>> classical;
  for (int a = 0; a < kSignCount; ++a) {
    for (int b = a + 1; b < kSignCount; ++b) {
      const int d = InclusiveCount(a, b, kSignCount);
      if (d == 2 || d == 12 || d == 5 || d == 9 || d == 6 || d == 8) classical.insert({a, b});
    }
  }
  EXPECT_EQ(listed, classical);

  for (const auto& [a, b] : same_lord) {
    EXPECT_EQ(holds(a, b, PoruthamRules()), Ids{"B1"}) << a << "-" << b;
  }
  for (const auto& [a, b] : mutual) {
    EXPECT_EQ(holds(a, b, PoruthamRules()), Ids{"B2"}) << a << "-" << b;
    EXPECT_EQ(holds(b, a, PoruthamRules()), Ids{"B2"}) << b << "-" << a;
  }
  for (const auto& [a, b] : one_way) {
    EXPECT_EQ(holds(a, b, PoruthamRules()), Ids{}) << a << "-" << b;
    EXPECT_EQ(holds(b, a, PoruthamRules()), Ids{}) << b << "-" << a;
    // Exactly one of the two orders has a boy's lord that counts the other a friend.
    EXPECT_EQ(holds(a, b, kOneWay).size() + holds(b, a, kOneWay).size(), 1U) << a << "-" << b;
  }
  for (const auto& [a, b] : never) {
    EXPECT_EQ(holds(a, b, kOneWay), Ids{}) << a << "-" << b;
    EXPECT_EQ(holds(b, a, kOneWay), Ids{}) << b << "-" << a;
  }
}

// The one-way reading adds N5 exactly where the dosha is present and the
// boy's lord counts the girl's a friend without the friendship being
// returned, and changes nothing else.
TEST(Variants, FriendshipOneWayAddsOnlyTheOneWayFriendships) {
  const auto all = AllPlacements();
  int added = 0;
  for (const auto& boy : all) {
    for (const auto& girl : all) {
      const auto before = EvaluateExceptions(boy, girl);
      const auto after = EvaluateExceptions(boy, girl, kOneWay);
      const auto his = pt::LordOf(boy.Sign()), hers = pt::LordOf(girl.Sign());
      const bool one_way_only = pt::RelationOf(his, hers) == pt::Relation::Friend &&
                                pt::RelationOf(hers, his) != pt::Relation::Friend;

      const auto& n0 = before.doshas[0];
      const auto& n1 = after.doshas[0];
      ASSERT_EQ(n0.present, n1.present);
      auto expected = n0.cancelled_by;
      if (n0.present && one_way_only) {
        expected.push_back(ExceptionRule::N5);
        ++added;
      }
      ASSERT_EQ(IdsOf(n1.cancelled_by), IdsOf(expected)) << boy.Star() << " " << girl.Star();

      const auto& b0 = before.doshas[1];
      const auto& b1 = after.doshas[1];
      ASSERT_EQ(b0.present, b1.present);
      auto expected_b = b0.cancelled_by;
      if (b0.present && one_way_only) expected_b.push_back(ExceptionRule::B2);
      ASSERT_EQ(IdsOf(b1.cancelled_by), IdsOf(expected_b));
    }
  }
  EXPECT_GT(added, 0);
}

}  // namespace
}  // namespace gunamela::matching
