/*
 * Tests the match step: verdict bands, total and summary texts, plain sign names, a fully worked
 * couple from typed panels to the result grid, and matching from the names stored in a reading.
 * MatchFromPanels reads both panels, computes Moon charts and scores the eight kutas.
 * MatchFromReading scores only the stored names and leaves details and charts empty. The expected
 * points are checked against the tables by hand, so a change to any table shows up here.
 */
#include <gtest/gtest.h>

#include "pipeline/match.h"
#include "tests/pipeline/fixtures.h"

namespace gunamela::pipeline {
namespace {

// Each band starts at its lower bound: 17.5 is still Poor and 18 is Fair; 25 begins Very Good and
// 33 begins Excellent.
TEST(VerdictFor, BandsStartAtTheirLowerBound) {
  struct Case {
    double total;
    const char* verdict;
  };
  for (const Case& c :
       {Case{0, "This is a Poor Match"}, Case{17.5, "This is a Poor Match"},
        Case{18, "This is a Fair Match"}, Case{19.5, "This is a Fair Match"},
        Case{20, "This is a Good Match"}, Case{24.5, "This is a Good Match"},
        Case{25, "This is a Very Good Match"}, Case{32.5, "This is a Very Good Match"},
        Case{33, "This is a Excellent Match"}, Case{36, "This is a Excellent Match"}}) {
    EXPECT_EQ(VerdictFor(c.total), c.verdict) << c.total;
  }
}

// A whole total prints without a fraction, and a half keeps one digit.
TEST(TotalText, NoTrailingZeros) {
  EXPECT_EQ(TotalTextOf(23.5), "23.5");
  EXPECT_EQ(TotalTextOf(18), "18");
  EXPECT_EQ(TotalTextOf(0), "0");
  EXPECT_EQ(TotalTextOf(0.5), "0.5");
  EXPECT_EQ(SummaryOf("23.5"), "You Have Obtained 23.5 Points Out Of 36 Points");
}

// The expected results show matching is case-sensitive on the leading letters: "can (Kataka)"
// comes back unchanged, as do the short "Ca" and the empty text. A name without a bracket, such as
// "Pisces", also stays whole.
TEST(PlainSignName, ByTheFirstThreeLetters) {
  EXPECT_EQ(PlainSignName("Leo (Simha)"), "Leo");
  EXPECT_EQ(PlainSignName("Sagittarius (Dhanush)"), "Sagittarius");
  EXPECT_EQ(PlainSignName("Cancer (Kataka)"), "Cancer");
  EXPECT_EQ(PlainSignName("Scorpio (Vrishcika)"), "Scorpio");
  EXPECT_EQ(PlainSignName("Pisces"), "Pisces");
  EXPECT_EQ(PlainSignName("can (Kataka)"), "can (Kataka)");
  EXPECT_EQ(PlainSignName("Ca"), "Ca");
  EXPECT_EQ(PlainSignName(""), "");
}

// A whole match from two typed panels, checked against the tables by hand:
// boy Cancer / Pushya (Moon 13°7'42" Can), girl Leo / Magha.
TEST(MatchFromPanels, WorkedCouple) {
  const MatchResult r = MatchFromPanels(testing::DelhiBoy(), testing::MumbaiGirl());
  EXPECT_EQ(r.BoyChart.RashiName, "Cancer (Kataka)");
  EXPECT_EQ(r.BoyChart.MoonPositionText, "13\xC2\xB0 7' 42\" Can");
  EXPECT_EQ(r.BoyChart.NakshatraName, "Pushya");
  EXPECT_EQ(r.BoySign, "Cancer");
  EXPECT_EQ(r.BoyNakshatra, "Pushya");
  EXPECT_EQ(r.GirlSign, "Leo");
  EXPECT_EQ(r.GirlNakshatra, "Magha");
  EXPECT_EQ(r.GirlChart.MoonPositionText, "12\xC2\xB0 27' 25\" Leo");
  ASSERT_TRUE(r.IsComplete());

  // Cancer (Brahmin, Jala) with Leo (Kshatriya, Chatushpada); Pushya (Deva,
  // Pitha, tara group 7) with Magha (Rakshasa, Sleshma, group 0).
  const char* expected[8][3] = {
      {"Brahmin", "Kshatriya", "0"}, {"Jala", "Chatushpada", "1"},
      {"Pushya", "Magha", "1.5"},    {"Pushya", "Magha", "1.5"},
      {"Cancer", "Leo", "5"},        {"Deva", "Rakshasa", "3"},
      {"Cancer", "Leo", "7"},        {"Pitha/Madhya", "Sleshma/Anthya", "8"}};
  for (int k = 0; k < 8; ++k) {
    const auto& kuta = r.Kutas[static_cast<std::size_t>(k)];
    EXPECT_EQ(kuta.BoyAttribute, expected[k][0]) << k;
    EXPECT_EQ(kuta.GirlAttribute, expected[k][1]) << k;
    EXPECT_EQ(kuta.Points, expected[k][2]) << k;
    EXPECT_EQ(kuta.MaxPoints, k + 1);
  }
  EXPECT_EQ(r.TotalPoints, 27.0);
  EXPECT_EQ(r.TotalText, "27");
  EXPECT_EQ(r.Verdict, "This is a Very Good Match");
  EXPECT_EQ(r.Summary, "You Have Obtained 27 Points Out Of 36 Points");
  EXPECT_EQ(r.BoyDetails.Place, "New Delhi, Delhi, India");
  EXPECT_EQ(r.GirlDetails.Second, 9);
  ASSERT_TRUE(r.BoyRashiInfo && r.GirlRashiInfo && r.BoyNakshatraInfo && r.GirlNakshatraInfo);
  EXPECT_EQ(r.BoyRashiInfo->VedicName, "Kataka");
  EXPECT_EQ(r.GirlRashiInfo->VedicName, "Simha");
  EXPECT_EQ(r.BoyNakshatraInfo->Nakshatra, "Pushya");
  EXPECT_EQ(r.GirlNakshatraInfo->Nakshatra, "Magha");

  // GridTexts holds five texts per kuta: boy's attribute at 5k, girl's at 5k+1, maximum at 5k+2,
  // points at 5k+3 and one more text at 5k+4 ("Work" for the first). Eight kutas fill 0–39; 40
  // holds the maximum total, 41 the total, 42 the verdict and 43 the summary.
  const auto grid = GridTexts(r);
  EXPECT_EQ(grid[0], "Brahmin");
  EXPECT_EQ(grid[1], "Kshatriya");
  EXPECT_EQ(grid[3], "0");
  EXPECT_EQ(grid[4], "Work");
  for (int k = 0; k < 8; ++k)
    EXPECT_EQ(grid[static_cast<std::size_t>(5 * k + 2)], std::to_string(k + 1));
  EXPECT_EQ(grid[40], "36");
  EXPECT_EQ(grid[41], "27");
  EXPECT_EQ(grid[42], "This is a Very Good Match");
  EXPECT_EQ(grid[43], "You Have Obtained 27 Points Out Of 36 Points");
}

TEST(MatchFromPanels, IdenticalDetailsGiveIdenticalCharts) {
  // The same birth on both sides must give identical charts, and thus the same nakshatra and the
  // same gana.
  const MatchResult r = MatchFromPanels(testing::DelhiBoy(), testing::DelhiBoy());
  EXPECT_EQ(r.BoyChart.MoonPositionText, r.GirlChart.MoonPositionText);
  EXPECT_EQ(r.BoyChart.NakshatraName, r.GirlChart.NakshatraName);
  EXPECT_EQ(r.Kutas[2].Points, "0");  // same star: Tara 0
  EXPECT_EQ(r.Kutas[5].Points, "6");  // Gana 6
}

// A zone typed with minus signs must give the same Moon as the plain zone, since ReadBirthDetails
// keeps only the sizes.
TEST(MatchFromPanels, PickerSignedZoneEqualsPlainZone) {
  PanelTexts picked = testing::DelhiBoy();
  picked.ZoneHour = "-5";
  picked.ZoneMinute = "-30";
  EXPECT_EQ(MatchFromPanels(picked, testing::MumbaiGirl()).BoyChart.MoonPositionText,
            MatchFromPanels(testing::DelhiBoy(), testing::MumbaiGirl()).BoyChart.MoonPositionText);
}

// Opening a reading scores the stored names and nothing of any earlier match.
TEST(MatchFromReading, UsesOnlyWhatTheFileHolds) {
  // Four names, boy's and girl's sign and nakshatra, followed by two empty optional Moon degrees.
  // With no degrees stored, the Sagittarius vasya group falls back to Nara.
  StoredNames names{"Sagittarius", "Aries", "Moola", "Ashwini", std::nullopt, std::nullopt};
  MatchResult r = MatchFromReading(names);
  EXPECT_TRUE(r.IsComplete());
  EXPECT_EQ(r.BoyDetails.Name, "");
  EXPECT_EQ(r.BoyDetails.Place, "");
  EXPECT_EQ(r.BoyChart.MoonPositionText, "");
  EXPECT_FALSE(r.BoyMoon);
  EXPECT_EQ(r.Kutas[1].BoyAttribute, "Nara");  // no degrees stored: Nara

  // With 20 whole degrees stored, Sagittarius reads as Chatushpada instead, and that changes the
  // points against Aries.
  names.BoyMoonDegrees = 20;
  r = MatchFromReading(names);
  EXPECT_EQ(r.BoyChart.MoonPositionText, "20\xC2\xB0");
  EXPECT_EQ(r.Kutas[1].BoyAttribute, "Chatushpada");
  EXPECT_EQ(r.Kutas[1].Points, "2");  // Chatushpada with Aries
}

TEST(MatchFromReading, NamesOutsideTheTablesAreReportedUnset) {
  // Ophiuchus and Abhijit are not in the tables, so every kuta is unset. The grid's points text is
  // then empty and the total stays 0, while the boy's known sign still finds its information.
  const MatchResult r = MatchFromReading({"Aries", "Ophiuchus", "Ashwini", "Abhijit", {}, {}});
  EXPECT_FALSE(r.IsComplete());
  const auto unset = r.UnsetKutas();
  // Every kuta has a girl's name outside the tables.
  EXPECT_EQ(unset.size(), 8u);
  EXPECT_FALSE(r.GirlRashiInfo);
  EXPECT_TRUE(r.BoyRashiInfo);
  EXPECT_EQ(GridTexts(r)[3], "");
  EXPECT_EQ(r.TotalPoints, 0);
}

}  // namespace
}  // namespace gunamela::pipeline
