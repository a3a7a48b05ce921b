// Named pairs whose points the tables decide, including the pairs where the
// boy/girl order changes the result.
#include <gtest/gtest.h>

#include <functional>

#include "matching/kuta.h"
#include "matching/names.h"

namespace gunamela::matching {
namespace {

// One table row: a label streamed into failure messages, a deferred call to a scorer, and the
// expected points as text. Points are compared as strings, so the scorer's formatting must match
// exactly, "0.5" and not ".5" or "0.50".
struct Case {
  const char* what;
  // Built inside a lambda so each scorer runs when its own test runs rather than while the suite
  // is being set up.
  std::function<KutaResult()> score;
  const char* points;
};

class Scorers : public ::testing::TestWithParam<Case> {};

// ASSERT_TRUE stops the test when Points is empty, so the dereference on the next line only runs
// on a value that is present.
TEST_P(Scorers, GivesTheTablesPoints) {
  const auto result = GetParam().score();
  ASSERT_TRUE(result.Points.has_value()) << GetParam().what;
  EXPECT_EQ(*result.Points, GetParam().points) << GetParam().what;
}

// kSag15 and kSag16 sit one second apart. The Vasya test expects Nara for the first and
// Chatushpada for the second, so that test pins the split to lie between them.
const std::string kSag7 = "7\xC2\xB0 10' 0\" Sag";
const std::string kSag15 = "15\xC2\xB0 59' 59\" Sag";
const std::string kSag16 = "16\xC2\xB0 0' 0\" Sag";
const std::string kSag20 = "20\xC2\xB0 3' 1\" Sag";

// The first name is the boy's and the second the girl's. Several pairs appear both ways because
// order changes the result. For example, Varna gives Cancer-Leo 0 but Leo-Cancer 1, Rashi gives
// Taurus-Pisces 7 but Pisces-Taurus 0, and Yoni gives Hasta-Ashwini 1.5 but Ashwini-Hasta 1.
INSTANTIATE_TEST_SUITE_P(
    Tables, Scorers,
    ::testing::Values(
        Case{"Varna Cancer-Leo", [] { return ScoreVarnaKuta("Cancer", "Leo"); }, "0"},
        Case{"Varna Leo-Cancer", [] { return ScoreVarnaKuta("Leo", "Cancer"); }, "1"},
        Case{"Varna Sudra boy", [] { return ScoreVarnaKuta("Libra", "Cancer"); }, "1"},
        Case{"Varna same varna", [] { return ScoreVarnaKuta("Virgo", "Capricorn"); }, "1"},
        Case{"Vasya Aquarius-Pisces", [] { return ScoreVasyaKuta("Aquarius", "Pisces", "", ""); },
             "0.5"},
        Case{"Vasya Pisces-Aquarius", [] { return ScoreVasyaKuta("Pisces", "Aquarius", "", ""); },
             "0"},
        Case{"Vasya Sag 20 with Taurus",
             [] { return ScoreVasyaKuta("Sagittarius", "Taurus", kSag20, ""); }, "2"},
        Case{"Vasya Sag 20 with Virgo",
             [] { return ScoreVasyaKuta("Sagittarius", "Virgo", kSag20, ""); }, "0.5"},
        Case{"Vasya Leo-Capricorn", [] { return ScoreVasyaKuta("Leo", "Capricorn", "", ""); }, "2"},
        Case{"Vasya Leo-Leo", [] { return ScoreVasyaKuta("Leo", "Leo", "", ""); }, "2"},
        Case{"Vasya Cancer-Scorpio", [] { return ScoreVasyaKuta("Cancer", "Scorpio", "", ""); },
             "2"},
        Case{"Maitri Leo-Taurus", [] { return ScoreGrahaMaitriKuta("Leo", "Taurus"); }, "0"},
        Case{"Maitri Cancer-Gemini", [] { return ScoreGrahaMaitriKuta("Cancer", "Gemini"); }, "2"},
        Case{"Maitri Sagittarius-Capricorn",
             [] { return ScoreGrahaMaitriKuta("Sagittarius", "Capricorn"); }, "3"},
        Case{"Maitri same sign", [] { return ScoreGrahaMaitriKuta("Virgo", "Virgo"); }, "5"},
        Case{"Rashi same sign", [] { return ScoreRashiKuta("Virgo", "Virgo"); }, "7"},
        Case{"Rashi Taurus-Pisces", [] { return ScoreRashiKuta("Taurus", "Pisces"); }, "7"},
        Case{"Rashi Pisces-Taurus", [] { return ScoreRashiKuta("Pisces", "Taurus"); }, "0"},
        Case{"Rashi Taurus-Aquarius", [] { return ScoreRashiKuta("Taurus", "Aquarius"); }, "7"},
        Case{"Rashi Taurus-Scorpio", [] { return ScoreRashiKuta("Taurus", "Scorpio"); }, "0"},
        Case{"Rashi Capricorn-Aries", [] { return ScoreRashiKuta("Capricorn", "Aries"); }, "0"},
        Case{"Rashi Aries-Capricorn", [] { return ScoreRashiKuta("Aries", "Capricorn"); }, "7"},
        Case{"Rashi Taurus-Cancer", [] { return ScoreRashiKuta("Taurus", "Cancer"); }, "0"},
        Case{"Rashi Cancer-Taurus", [] { return ScoreRashiKuta("Cancer", "Taurus"); }, "7"},
        Case{"Tara Ashwini-Revati", [] { return ScoreTaraKuta("Ashwini", "Revati"); }, "3"},
        Case{"Tara Ashwini-Magha", [] { return ScoreTaraKuta("Ashwini", "Magha"); }, "0"},
        Case{"Tara Rohini-Mrigasira", [] { return ScoreTaraKuta("Rohini", "Mrigasira"); }, "3"},
        Case{"Tara Rohini-Rohini", [] { return ScoreTaraKuta("Rohini", "Rohini"); }, "0"},
        Case{"Gana Krittika-Ashwini", [] { return ScoreGanaKuta("Krittika", "Ashwini"); }, "0"},
        Case{"Gana Ashwini-Krittika", [] { return ScoreGanaKuta("Ashwini", "Krittika"); }, "3"},
        Case{"Gana Bharani-Ashwini", [] { return ScoreGanaKuta("Bharani", "Ashwini"); }, "5"},
        Case{"Gana Ashwini-Bharani", [] { return ScoreGanaKuta("Ashwini", "Bharani"); }, "4"},
        Case{"Gana same star", [] { return ScoreGanaKuta("Magha", "Magha"); }, "6"},
        Case{"Nadi Ashwini-Krittika", [] { return ScoreNadiKuta("Ashwini", "Krittika"); }, "6"},
        Case{"Nadi Ashwini-Bharani", [] { return ScoreNadiKuta("Ashwini", "Bharani"); }, "8"},
        Case{"Nadi Bharani-Bharani", [] { return ScoreNadiKuta("Bharani", "Bharani"); }, "0"},
        Case{"Nadi Ashwini-Ashwini", [] { return ScoreNadiKuta("Ashwini", "Ashwini"); }, "2"},
        Case{"Yoni Bharani-Revati", [] { return ScoreYoniKuta("Bharani", "Revati"); }, "4"},
        Case{"Yoni Revati-Bharani", [] { return ScoreYoniKuta("Revati", "Bharani"); }, "4"},
        Case{"Yoni Bharani-Poorva Bhadrapada",
             [] { return ScoreYoniKuta("Bharani", "Poorva Bhadrapada"); }, "0"},
        Case{"Yoni Poorva Bhadrapada-Bharani",
             [] { return ScoreYoniKuta("Poorva Bhadrapada", "Bharani"); }, "0"},
        Case{"Yoni Krittika-Jyeshtha", [] { return ScoreYoniKuta("Krittika", "Jyeshtha"); }, "3.5"},
        Case{"Yoni Jyeshtha-Krittika", [] { return ScoreYoniKuta("Jyeshtha", "Krittika"); }, "3.5"},
        Case{"Yoni Ashwini-Ashwini", [] { return ScoreYoniKuta("Ashwini", "Ashwini"); }, "2"},
        Case{"Yoni Krittika-Krittika", [] { return ScoreYoniKuta("Krittika", "Krittika"); }, "3"},
        Case{"Yoni Ashwini-Hasta", [] { return ScoreYoniKuta("Ashwini", "Hasta"); }, "1"},
        Case{"Yoni Hasta-Ashwini", [] { return ScoreYoniKuta("Hasta", "Ashwini"); }, "1.5"},
        Case{"Yoni Magha-Ashwini", [] { return ScoreYoniKuta("Magha", "Ashwini"); }, "0.5"},
        Case{"Yoni Ashwini-Magha", [] { return ScoreYoniKuta("Ashwini", "Magha"); }, "1.5"}));

// Checks the Sagittarius class on both sides. The third argument is the boy's position and feeds
// BoyAttribute. The fourth is the girl's and feeds GirlAttribute. An empty position is expected to
// fall back to Nara.
TEST(Vasya, SagittariusSplitsAtFifteenDegrees) {
  struct Row {
    std::string position;
    const char* cls;
  };
  // The rows step across the split: 7° and 15°59'59" give Nara, while 16°0'0" and 20°3'1" give
  // Chatushpada.
  for (const Row& row : {Row{kSag7, "Nara"}, Row{kSag15, "Nara"}, Row{kSag16, "Chatushpada"},
                         Row{kSag20, "Chatushpada"}, Row{"", "Nara"}}) {
    EXPECT_EQ(ScoreVasyaKuta("Sagittarius", "Aries", row.position, "").BoyAttribute, row.cls)
        << row.position;
    // The same rows with the roles swapped, to show the position rule does not depend on which
    // side is Sagittarius.
    EXPECT_EQ(ScoreVasyaKuta("Aries", "Sagittarius", "", row.position).GirlAttribute, row.cls)
        << row.position;
  }
  // Only a Sagittarius person's own position counts.
  EXPECT_EQ(ScoreVasyaKuta("Sagittarius", "Capricorn", "", kSag20).BoyAttribute, "Nara");
}

// An unknown name leaves Points empty, but the side that is known still gets its attribute. Here
// Leo as the girl still yields Kshatriya while the unknown boy gets an empty string.
TEST(UnknownNames, LeaveThePointsUnset) {
  const auto varna = ScoreVarnaKuta("Ophiuchus", "Leo");
  EXPECT_FALSE(varna.Points.has_value());
  EXPECT_EQ(varna.BoyAttribute, "");
  EXPECT_EQ(varna.GirlAttribute, "Kshatriya");
  EXPECT_FALSE(ScoreYoniKuta("Abhijit", "Revati").Points.has_value());
  EXPECT_FALSE(ScoreTaraKuta("", "Revati").Points.has_value());
  // Lookup is case-sensitive, so "revati" is unknown even though "Revati" is known. An empty name
  // at the previous line is unknown too.
  EXPECT_FALSE(ScoreGanaKuta("revati", "Revati").Points.has_value());
  EXPECT_FALSE(ScoreVasyaKuta("Leo", "", "", "").Points.has_value());
}

// The bulk path must agree with the named scorers on every pair.
TEST(ScorePair, AgreesWithTheNamedScorersEverywhere) {
  // Every boy and girl sign pair is crossed with every girl nakshatra and every second boy
  // nakshatra. Skipping alternate boy nakshatras halves the run while still reaching each sign
  // combination.
  for (int bs = 0; bs < kSignCount; ++bs) {
    for (int gs = 0; gs < kSignCount; ++gs) {
      for (int bn = 0; bn < kNakshatraCount; bn += 2) {
        for (int gn = 0; gn < kNakshatraCount; ++gn) {
          const auto b_sign = kSignNames[static_cast<std::size_t>(bs)];
          const auto g_sign = kSignNames[static_cast<std::size_t>(gs)];
          const auto b_nak = kNakshatraNames[static_cast<std::size_t>(bn)];
          const auto g_nak = kNakshatraNames[static_cast<std::size_t>(gn)];
          // The 20 and 3 passed here must match the "20°" and "3°" positions given to
          // ScoreVasyaKuta below. Otherwise the Vasya entries could differ on Sagittarius or
          // Capricorn for reasons unrelated to the bulk path.
          const auto pair = ResolvePair(b_sign, g_sign, b_nak, g_nak, 20, 3);
          ASSERT_TRUE(pair);
          const auto score = ScorePair(*pair);
          // The order here must match the index order of half_points: Varna, Vasya, Tara, Yoni,
          // GrahaMaitri, Gana, Rashi, Nadi.
          const std::array<KutaResult, kKutaCount> named = {
              ScoreVarnaKuta(b_sign, g_sign),
              ScoreVasyaKuta(b_sign, g_sign, "20\xC2\xB0", "3\xC2\xB0"),
              ScoreTaraKuta(b_nak, g_nak),
              ScoreYoniKuta(b_nak, g_nak),
              ScoreGrahaMaitriKuta(b_sign, g_sign),
              ScoreGanaKuta(b_nak, g_nak),
              ScoreRashiKuta(b_sign, g_sign),
              ScoreNadiKuta(b_nak, g_nak)};
          for (std::size_t k = 0; k < named.size(); ++k) {
            // half_points holds twice the points as an integer, so halves stay exact. For example,
            // "3.5" becomes 7 and "0.5" becomes 1.
            ASSERT_EQ(score.half_points[k], static_cast<int>(2 * std::stod(*named[k].Points)))
                << k << " " << b_sign << g_sign << b_nak << g_nak;
          }
        }
      }
    }
  }
  // One unknown nakshatra is enough for ResolvePair to return nothing.
  EXPECT_FALSE(ResolvePair("Aries", "Leo", "Ashwini", "Abhijit", 0, 0));
}

// Only the Yoni entry at index 3 is pre-filled. The test then checks that completion adds the
// fixed fields without overwriting Points or attributes already set.
TEST(Completion, MaximaAreasAndSignificance) {
  std::array<KutaResult, kKutaCount> results;
  results[3].Points = "3.5";
  results[3].BoyAttribute = "Pushya";
  CompleteKutaResults(results);
  for (int k = 0; k < kKutaCount; ++k) {
    // Maxima rise by one per index, from Varna 1 up to Nadi 8. For example, Yoni at index 3 has 4,
    // and the eight maxima total 36.
    EXPECT_EQ(results[static_cast<std::size_t>(k)].MaxPoints, k + 1);
    EXPECT_FALSE(results[static_cast<std::size_t>(k)].Significance.empty());
  }
  EXPECT_EQ(results[3].Points, "3.5");
  EXPECT_EQ(results[3].BoyAttribute, "Pushya");
  // Index 7 is Nadi, per the order used in the bulk test above.
  EXPECT_EQ(results[7].AreaOfLife, "Health");
}

// How each significance text is put together: list lines between blank
// lines, the Varna close, the Maitri line break.
TEST(Significance, Composition) {
  // Each Vasya list line is wrapped in a blank-line pair on both sides.
  const std::string vasya = SignificanceOf(KutaKind::Vasya);
  for (const char* line :
       {"\r\n\r\nQuadruped Sign - Aries, Taurus, first 15 degrees of Capricorn and the second 15 "
        "degrees of Sagittarius.\r\n\r\n",
        "\r\n\r\nHuman Sign - Gemini, Virgo, Libra and the first 15 degrees of Sagittarius and "
        "Aquarius.\r\n\r\n",
        "\r\n\r\nWater Sign - Cancer, Pisces and the second 15 degrees of Capricorn.\r\n\r\n",
        "\r\n\r\nWild Sign - This includes only the Leo zodiac sign.\r\n\r\n",
        "\r\n\r\nInsect Sign - This includes only the Scorpio zodiac sign.\r\n\r\n"}) {
    EXPECT_NE(vasya.find(line), std::string::npos) << line;
  }
  const std::string nadi = SignificanceOf(KutaKind::Nadi);
  EXPECT_NE(
      nadi.find("\r\n\r\nVatha - Asvinni, Ardra, Punurvasu, Uttara Phalguni, Hasta, Jyeshtha, "
                "Mula, Shatabisha and Purva Bhadra Pada.\r\n\r\nPittha - "),
      std::string::npos);
  EXPECT_NE(nadi.find("Dhanishta and Uttara Bhadra Pada.\r\n\r\nKapha - Krittika, Rohini, Aslesha, "
                      "Magha, Svati, Vishakha, Uttara Ashada, Sravana and Revati.\r\n\r\n"),
            std::string::npos);

  auto count = [](const std::string& s, std::string_view what) {
    int n = 0;
    // Restarting the search at at + 1 also counts overlapping matches. Two blank-line pairs run
    // together would therefore count as three, not two.
    for (auto at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
    return n;
  };
  // Six rather than ten means the five list lines share their separators: one before each line and
  // one after the last.
  EXPECT_EQ(count(vasya, "\r\n\r\n"), 6);
  // The same rule for Nadi's three lines (Vatha, Pittha, Kapha) gives four separators.
  EXPECT_EQ(count(nadi, "\r\n\r\n"), 4);

  const std::string varna = SignificanceOf(KutaKind::Varna);
  // Varna must end with a period inside a closing quote and must contain no CR at all.
  EXPECT_EQ(varna.substr(varna.size() - 2), ".\"");
  EXPECT_EQ(varna.find('\r'), std::string::npos);

  const std::string maitri = SignificanceOf(KutaKind::GrahaMaitri);
  // GrahaMaitri has exactly one line break.
  EXPECT_EQ(count(maitri, "\r\n"), 1);
  // Exactly 137 characters follow that break; the 2 subtracted skips the CR and LF themselves.
  EXPECT_EQ(maitri.size() - maitri.find("\r\n") - 2, 137u);

  // The remaining four texts must have no line breaks and no doubled spaces. Name(kind) labels any
  // failure.
  for (KutaKind kind : {KutaKind::Tara, KutaKind::Yoni, KutaKind::Gana, KutaKind::Rashi}) {
    const auto text = SignificanceOf(kind);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_EQ(text.find("  "), std::string::npos) << Name(kind);
  }
}

// Each written piece within the length its composition calls for.
TEST(Significance, LengthsOfTheWrittenParts) {
  // Each row gives inclusive bounds on the whole text's size. Vasya and Nadi are left out here;
  // their list lines are checked above.
  struct Row {
    KutaKind kind;
    std::size_t low, high;  // the whole text, lists included
  };
  for (const Row& row : {Row{KutaKind::Varna, 1000, 1300}, Row{KutaKind::Tara, 1050, 1350},
                         Row{KutaKind::Yoni, 1100, 1400}, Row{KutaKind::GrahaMaitri, 850, 1100},
                         Row{KutaKind::Gana, 1300, 1600}, Row{KutaKind::Rashi, 1100, 1400}}) {
    const auto size = SignificanceOf(row.kind).size();
    EXPECT_GE(size, row.low) << Name(row.kind);
    EXPECT_LE(size, row.high) << Name(row.kind);
  }
}

}  // namespace
}  // namespace gunamela::matching
