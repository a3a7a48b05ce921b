// The class tables, checked against the class lists as the tradition lists
// them (by name), and the regularities the points tables must show.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "matching/kuta.h"
#include "matching/names.h"

namespace gunamela::matching {
namespace {

// Lookups are exact: case and a leading space both fail, and each of the Purva/Poorva stars is
// found under one spelling only ("Purva Ashadha" but "Poorva Phalguni"). The Tara groups checked
// here fit the star's index modulo nine, e.g. Revati at 26 gives 8.
TEST(Names, IndicesAndExactSpelling) {
  EXPECT_EQ(SignIndexOf("Aries"), 0);
  EXPECT_EQ(SignIndexOf("Pisces"), 11);
  EXPECT_EQ(SignIndexOf("Leo"), 4);
  EXPECT_EQ(SignIndexOf("leo"), std::nullopt);
  EXPECT_EQ(SignIndexOf(" Leo"), std::nullopt);
  EXPECT_EQ(SignAbbreviation(7), "Sco");
  EXPECT_EQ(SignAbbreviation(8), "Sag");
  EXPECT_EQ(NakshatraIndexOf("Revati"), 26);
  EXPECT_EQ(TaraGroupOf("Revati"), 8);
  EXPECT_EQ(TaraGroupOf("Magha"), 0);
  EXPECT_EQ(TaraGroupOf("Moola"), 0);
  EXPECT_EQ(NakshatraIndexOf("Purva Ashadha"), 19);
  EXPECT_EQ(NakshatraIndexOf("Poorva Ashadha"), std::nullopt);
  EXPECT_EQ(NakshatraIndexOf("Poorva Phalguni"), 10);
  EXPECT_EQ(NakshatraIndexOf("Purva Phalguni"), std::nullopt);
  EXPECT_EQ(NakshatraIndexOf("Mrigasira"), 4);
  EXPECT_EQ(NakshatraIndexOf("Dhanistha"), 22);
}

// kAllKutas is in order of rising maximum, so the kind at position k is worth k + 1 points and the
// areas are listed in that same order.
TEST(KutaKinds, OrderMaximaAndAreas) {
  const std::vector<std::string_view> areas = {
      "Work",          "Control",     "Destiny", "Mental Awareness",
      "Compatibility", "Temperament", "Love",    "Health"};
  int total = 0;
  for (int k = 0; k < kKutaCount; ++k) {
    EXPECT_EQ(MaxPointsOf(kAllKutas[static_cast<std::size_t>(k)]), k + 1);
    EXPECT_EQ(AreaOfLifeOf(kAllKutas[static_cast<std::size_t>(k)]),
              areas[static_cast<std::size_t>(k)]);
    total += k + 1;
  }
  // 1 + 2 + … + 8 = 36, the highest total a couple can reach.
  EXPECT_EQ(total, 36);
  // The display name is not the enum's name: GrahaMaitri shows as "Maitri Kuta".
  EXPECT_EQ(DisplayName(KutaKind::GrahaMaitri), "Maitri Kuta");
}

// Each class list, by name, and the scorer's attribute for every member.
TEST(Classes, EveryNameHasTheClassOfItsList) {
  // Each sign belongs to exactly one varna list, which the count of twelve distinct signs checks
  // below.
  const std::map<std::string, std::vector<std::string>> varna = {
      {"Brahmin", {"Cancer", "Pisces", "Scorpio"}},
      {"Kshatriya", {"Leo", "Aries", "Sagittarius"}},
      {"Vysya", {"Virgo", "Taurus", "Capricorn"}},
      {"Sudra", {"Libra", "Gemini", "Aquarius"}}};
  // These lists hold eleven signs; Sagittarius is split by degree, so it has no single class and
  // no count is checked here.
  const std::map<std::string, std::vector<std::string>> vasya = {
      {"Nara", {"Virgo", "Gemini", "Libra", "Aquarius"}},
      {"Chatushpada", {"Taurus", "Aries", "Leo", "Capricorn"}},
      {"Jala", {"Scorpio", "Cancer", "Pisces"}}};
  const std::map<std::string, std::vector<std::string>> gana = {
      {"Deva",
       {"Ashwini", "Mrigasira", "Punarvasu", "Pushya", "Hasta", "Swati", "Anuradha", "Shravana",
        "Revati"}},
      {"Manusha",
       {"Bharani", "Rohini", "Ardra", "Poorva Phalguni", "Uttara Phalguni", "Purva Ashadha",
        "Uttara Ashadha", "Poorva Bhadrapada", "Uttara Bhadrapada"}},
      {"Rakshasa",
       {"Krittika", "Ashlesha", "Magha", "Chitra", "Vishakha", "Jyeshtha", "Moola", "Dhanistha",
        "Shatabhisha"}}};
  const std::map<std::string, std::vector<std::string>> nadi = {
      {"Vatha/Adi",
       {"Ashwini", "Ardra", "Punarvasu", "Uttara Phalguni", "Hasta", "Jyeshtha", "Moola",
        "Shatabhisha", "Poorva Bhadrapada"}},
      {"Pitha/Madhya",
       {"Bharani", "Mrigasira", "Pushya", "Poorva Phalguni", "Chitra", "Anuradha", "Purva Ashadha",
        "Dhanistha", "Uttara Bhadrapada"}},
      {"Sleshma/Anthya",
       {"Krittika", "Rohini", "Ashlesha", "Magha", "Swati", "Vishakha", "Uttara Ashadha",
        "Shravana", "Revati"}}};

  std::set<std::string> signs_seen, stars_seen_gana, stars_seen_nadi;
  for (const auto& [cls, members] : varna) {
    for (const auto& sign : members) {
      // Only the boy's attribute is read, so the girl is held at "Aries" and the sign under test
      // is always the boy's.
      EXPECT_EQ(ScoreVarnaKuta(sign, "Aries").BoyAttribute, cls) << sign;
      signs_seen.insert(sign);
    }
  }
  EXPECT_EQ(signs_seen.size(), 12u);
  for (const auto& [cls, members] : vasya) {
    // Both degree arguments are empty; no sign in these lists is the split one, so they should not
    // affect the class.
    for (const auto& sign : members)
      EXPECT_EQ(ScoreVasyaKuta(sign, "Aries", "", "").BoyAttribute, cls) << sign;
  }
  for (const auto& [cls, members] : gana) {
    for (const auto& star : members) {
      EXPECT_EQ(ScoreGanaKuta(star, "Ashwini").BoyAttribute, cls) << star;
      stars_seen_gana.insert(star);
    }
  }
  for (const auto& [cls, members] : nadi) {
    for (const auto& star : members) {
      // Here the girl's attribute is read, so the star under test is the girl's and the boy is
      // held at Ashwini; the keys are the full "X/Y" names.
      EXPECT_EQ(ScoreNadiKuta("Ashwini", star).GirlAttribute, cls) << star;
      stars_seen_nadi.insert(star);
    }
  }
  // The lists hold 27 entries each, so 27 distinct stars means none is missing and none appears
  // twice.
  EXPECT_EQ(stars_seen_gana.size(), 27u);
  EXPECT_EQ(stars_seen_nadi.size(), 27u);
}

// value() throws if a result has no points, which fails the test instead of reading a wrong
// number; stod turns "1.5" into 1.5.
double Points(const KutaResult& r) { return std::stod(r.Points.value()); }

// The Yoni table holds 4 exactly for the thirteen pairs of stars that share
// an animal, in both orders.
TEST(YoniTable, FoursAreTheThirteenAnimalPairs) {
  const std::vector<std::pair<std::string, std::string>> pairs = {
      {"Ashwini", "Shatabhisha"},
      {"Bharani", "Revati"},
      {"Krittika", "Pushya"},
      {"Rohini", "Mrigasira"},
      {"Ardra", "Moola"},
      {"Punarvasu", "Ashlesha"},
      {"Magha", "Poorva Phalguni"},
      {"Uttara Phalguni", "Uttara Bhadrapada"},
      {"Hasta", "Swati"},
      {"Chitra", "Vishakha"},
      {"Anuradha", "Jyeshtha"},
      {"Purva Ashadha", "Shravana"},
      {"Dhanistha", "Poorva Bhadrapada"}};
  // Both orders go in, so the thirteen pairs give 26 cells, the count checked at the end.
  std::set<std::pair<int, int>> fours;
  for (const auto& [a, b] : pairs) {
    fours.insert({*NakshatraIndexOf(a), *NakshatraIndexOf(b)});
    fours.insert({*NakshatraIndexOf(b), *NakshatraIndexOf(a)});
  }
  int count = 0;
  for (int b = 0; b < kNakshatraCount; ++b) {
    for (int g = 0; g < kNakshatraCount; ++g) {
      const auto result = ScoreYoniKuta(kNakshatraNames[static_cast<std::size_t>(b)],
                                        kNakshatraNames[static_cast<std::size_t>(g)]);
      // Points are compared as strings, so "4" must be spelt exactly so.
      const bool is_four = *result.Points == "4";
      EXPECT_EQ(is_four, fours.count({b, g}) == 1) << b << "," << g;
      count += is_four;
      // A star with itself shares its own animal yet scores only 2 or 3, which is why the diagonal
      // is kept out of the expected fours.
      if (b == g) {
        EXPECT_TRUE(*result.Points == "2" || *result.Points == "3") << b;
      }
    }
  }
  EXPECT_EQ(count, 26);
}

TEST(MaitriTable, SymmetricWithTwinRows) {
  const std::vector<std::pair<std::string, std::string>> twins = {{"Aries", "Scorpio"},
                                                                  {"Taurus", "Libra"},
                                                                  {"Gemini", "Virgo"},
                                                                  {"Sagittarius", "Pisces"},
                                                                  {"Capricorn", "Aquarius"}};
  for (const auto boy : kSignNames) {
    for (const auto girl : kSignNames) {
      // The table must be symmetric: swapping boy and girl never changes the score.
      EXPECT_EQ(ScoreGrahaMaitriKuta(boy, girl).Points, ScoreGrahaMaitriKuta(girl, boy).Points);
    }
    // Each twin pair must score alike against every sign, so their rows are identical.
    for (const auto& [a, b] : twins) {
      EXPECT_EQ(ScoreGrahaMaitriKuta(a, boy).Points, ScoreGrahaMaitriKuta(b, boy).Points)
          << a << b << boy;
    }
  }
}

TEST(RashiTable, NineteenZerosAndSevenElsewhere) {
  // 3 + 4 + 4 + 2 + 3 + 3 = 19 zeros, keyed by the boy's sign with the girls' signs as the set.
  const std::map<std::string, std::set<std::string>> zeros = {
      {"Taurus", {"Cancer", "Leo", "Scorpio"}},
      {"Cancer", {"Virgo", "Libra", "Scorpio", "Sagittarius"}},
      {"Virgo", {"Scorpio", "Sagittarius", "Capricorn", "Aquarius"}},
      {"Scorpio", {"Capricorn", "Aquarius"}},
      {"Capricorn", {"Aries", "Gemini", "Pisces"}},
      {"Pisces", {"Taurus", "Gemini", "Cancer"}}};
  int zero_count = 0;
  for (const auto boy : kSignNames) {
    for (const auto girl : kSignNames) {
      const auto points = *ScoreRashiKuta(boy, girl).Points;
      // A boy sign missing from the map has no zero cells, so every pair of his must score exactly
      // "7".
      const auto row = zeros.find(std::string(boy));
      const bool expect_zero = row != zeros.end() && row->second.count(std::string(girl)) == 1;
      EXPECT_EQ(points, expect_zero ? "0" : "7") << boy << "-" << girl;
      zero_count += points == "0";
    }
  }
  EXPECT_EQ(zero_count, 19);
}

TEST(TaraTable, DistanceInTheCycleOfNine) {
  for (int b = 0; b < kNakshatraCount; ++b) {
    for (int g = 0; g < kNakshatraCount; ++g) {
      // d is the forward distance from the boy's star to the girl's in the cycle of nine. For
      // example, b = 0 and g = 10 give 10 % 9 = 1, so d = 1 and 3 points; b = 10 and g = 0 give (0
      // − 1 + 9) % 9 = 8, also 3 points.
      const int d = ((g % 9 - b % 9) + 9) % 9;
      // Only 0, 1.5 and 3 occur, all exact in binary, so the EXPECT_EQ on doubles below is sound.
      const double expected = d == 0 ? 0 : (d == 1 || d == 8) ? 3 : 1.5;
      EXPECT_EQ(Points(ScoreTaraKuta(kNakshatraNames[static_cast<std::size_t>(b)],
                                     kNakshatraNames[static_cast<std::size_t>(g)])),
                expected);
    }
  }
}

}  // namespace
}  // namespace gunamela::matching
