// The couple's sensitivity to birth-time error, and the texts the result
// window shows. The oracle for the totals is the ordinary pipeline: both
// charts computed afresh for every whole minute of error within the window
// and the couple scored by name, which is exact because the score can change
// only at a crossing and no two crossings fall within one minute.
#include "pipeline/sensitivity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "astro/precise_moon.h"
#include "tests/pipeline/fixtures.h"

namespace gunamela::pipeline {
namespace {

using matching::KutaKind;

// A birth at Delhi's longitude in zone 5:30. The latitude is left at its default, as these charts
// only need the Moon.
astro::ChartInput Delhi(int year, int month, int day, int hour, int minute) {
  astro::ChartInput in;
  in.Year = year;
  in.Month = month;
  in.Day = day;
  in.Hour = hour;
  in.Minute = minute;
  in.ZoneHours = 5;
  in.ZoneMinutes = 30;
  in.LongitudeDegrees = 77;
  in.LongitudeMinutes = 13;
  in.LongitudeSide = astro::EastWest::East;
  return in;
}

// Minute is not normalised. 06:00 shifted by −15 is hour 6, minute −15, i.e. clock time 5.75 h,
// and the chart code reads it that way.
astro::ChartInput Shifted(astro::ChartInput in, int minutes) {
  in.Minute += minutes;  // the clock time is hour + minute / 60, any minute count
  return in;
}

// The parts of a score that the oracle compares: the total, the verdict and each kuta's points
// text.
struct Scored {
  double total;
  std::string verdict;
  std::array<std::string, matching::kKutaCount> points;
};

// Scores two charts by name only, the way a stored reading is scored. An unset kuta's points
// become "", so it still compares as a distinct value.
Scored ScoreByNames(const astro::MoonChart& boy, const astro::MoonChart& girl) {
  MatchResult r;
  r.BoyChart = boy.chart;
  r.GirlChart = girl.chart;
  r.BoySign = PlainSignName(boy.chart.RashiName);
  r.GirlSign = PlainSignName(girl.chart.RashiName);
  r.BoyNakshatra = boy.chart.NakshatraName;
  r.GirlNakshatra = girl.chart.NakshatraName;
  ScoreNames(r);
  Scored s{r.TotalPoints, r.Verdict, {}};
  for (std::size_t k = 0; k < s.points.size(); ++k) s.points[k] = r.Kutas[k].Points.value_or("");
  return s;
}

// What the pipeline says over every whole minute of both errors.
struct Oracle {
  double lowest, highest;
  bool verdict_changes;
  std::vector<KutaKind> changing;
};

// One chart per distinct scoring input (sign, nakshatra and the whole
// degrees the vasya kuta reads), so that wide windows stay cheap.
std::vector<astro::MoonChart> DistinctChartsAround(const astro::ChartInput& birth, int minutes) {
  std::vector<astro::MoonChart> charts;
  std::set<std::string> seen;
  for (int m = -minutes; m <= minutes; ++m) {
    auto chart = astro::ComputeMoonChart(Shifted(birth, m));
    // Charts that agree on sign, nakshatra and leading whole degrees score alike. Only the first
    // chart of each key is kept, so a ±420-minute window computes 841 charts but keeps a handful.
    const std::string key = chart.chart.RashiName + "|" + chart.chart.NakshatraName + "|" +
                            std::to_string(matching::LeadingDegrees(chart.chart.MoonPositionText));
    if (seen.insert(key).second) charts.push_back(std::move(chart));
  }
  return charts;
}

// Scores every pair of distinct boy and girl charts. A kuta counts as changing when any pair gives
// it points that differ from the entered pair's. The verdict changes when any pair's verdict
// differs.
Oracle BruteForce(const astro::ChartInput& boy, const astro::ChartInput& girl, int minutes) {
  const auto boys = DistinctChartsAround(boy, minutes);
  const auto girls = DistinctChartsAround(girl, minutes);
  const Scored entered = ScoreByNames(astro::ComputeMoonChart(boy), astro::ComputeMoonChart(girl));
  // Starting both bounds at the entered total makes a quiet window report lowest == highest ==
  // total.
  Oracle o{entered.total, entered.total, false, {}};
  std::set<std::string> verdicts{entered.verdict};
  std::array<bool, matching::kKutaCount> changing{};
  for (const auto& b : boys) {
    for (const auto& g : girls) {
      const Scored s = ScoreByNames(b, g);
      o.lowest = std::min(o.lowest, s.total);
      o.highest = std::max(o.highest, s.total);
      verdicts.insert(s.verdict);
      for (std::size_t k = 0; k < changing.size(); ++k) {
        changing[k] = changing[k] || s.points[k] != entered.points[k];
      }
    }
  }
  o.verdict_changes = verdicts.size() > 1;
  for (std::size_t k = 0; k < changing.size(); ++k) {
    // Filling by index through kAllKutas keeps kuta order, which the string comparison in Kutas
    // relies on.
    if (changing[k]) o.changing.push_back(matching::kAllKutas[k]);
  }
  return o;
}

// Joins the names with trailing spaces, so two lists compare equal only with the same kutas in the
// same order.
std::string Kutas(const std::vector<KutaKind>& kutas) {
  std::string text;
  for (const auto k : kutas) text += std::string(matching::Name(k)) + " ";
  return text;
}

// Couples whose result does or does not move within ±15 minutes. The
// totals named here were read from the pipeline by hand once; the brute
// force above checks every row again.
struct Couple {
  // Expected total at the entered times, bounds over ±15 minutes, whether the verdict moves, and
  // the kutas that change. A total of 0 marks a row checked only against the brute force.
  const char* name;
  astro::ChartInput boy, girl;
  double total, lowest, highest;
  bool verdict_changes;
  std::vector<KutaKind> changing;
};

const std::vector<Couple>& Couples() {
  // Built on the first call and shared by every test after it.
  static const std::vector<Couple> couples = {
      {"the boy's Moon leaves Punarvasu: Nadi flips",
       Delhi(1990, 2, 8, 6, 0),
       Delhi(1988, 3, 3, 7, 5),
       24.5,
       24.5,
       27.0,
       true,
       {KutaKind::Yoni, KutaKind::Nadi}},
      {"the boy's Moon leaves Ashlesha and Cancer together",
       Delhi(2001, 3, 8, 6, 20),
       Delhi(1988, 3, 3, 7, 5),
       24.0,
       24.0,
       25.0,
       true,
       {KutaKind::Varna, KutaKind::Vasya, KutaKind::Tara, KutaKind::Yoni}},
      {"the boy's Moon passes 16 degrees of Sagittarius",
       Delhi(1995, 1, 1, 15, 10),
       Delhi(1992, 9, 10, 12, 0),
       19.0,
       17.5,
       19.0,
       true,
       {KutaKind::Vasya}},
      {"both Moons near a boundary",
       Delhi(1990, 2, 8, 6, 0),
       Delhi(1995, 1, 1, 15, 10),
       0,
       0,
       0,
       false,
       {}},
      {"both Moons in the middle of their nakshatras",
       Delhi(1985, 8, 15, 10, 30),
       Delhi(1988, 3, 3, 7, 5),
       27.0,
       27.0,
       27.0,
       false,
       {}},
  };
  return couples;
}

TEST(CoupleSensitivity, AgreesWithTheMinuteByMinutePipeline) {
  for (const auto& c : Couples()) {
    SCOPED_TRACE(c.name);
    // Each row is checked against the brute force over the same 15-minute window.
    const auto s = ComputeCoupleSensitivity(astro::ComputeMoonChart(c.boy),
                                            astro::ComputeMoonChart(c.girl), 15);
    const Oracle o = BruteForce(c.boy, c.girl, 15);
    EXPECT_EQ(s.minutes, 15);
    EXPECT_EQ(s.lowest_total, o.lowest);
    EXPECT_EQ(s.highest_total, o.highest);
    // The total counts as changing exactly when the bounds differ.
    EXPECT_EQ(s.total_changes, o.lowest != o.highest);
    EXPECT_EQ(s.verdict_changes, o.verdict_changes);
    EXPECT_EQ(Kutas(s.changing_kutas), Kutas(o.changing));
  }
}

TEST(CoupleSensitivity, NamedCouples) {
  for (const auto& c : Couples()) {
    // Skips the "both Moons near a boundary" row, whose zeros are not expected values.
    if (c.total == 0) continue;  // checked against the pipeline only
    SCOPED_TRACE(c.name);
    const auto boy = astro::ComputeMoonChart(c.boy);
    const auto girl = astro::ComputeMoonChart(c.girl);
    // Called with no window; its results are checked against the table's ±15-minute bounds.
    const auto s = ComputeCoupleSensitivity(boy, girl);
    EXPECT_EQ(s.total, c.total);
    EXPECT_EQ(s.total, ScoreByNames(boy, girl).total);
    EXPECT_EQ(s.lowest_total, c.lowest);
    EXPECT_EQ(s.highest_total, c.highest);
    EXPECT_EQ(s.verdict_changes, c.verdict_changes);
    EXPECT_EQ(Kutas(s.changing_kutas), Kutas(c.changing));
    // For these couples Flagged holds exactly when some kuta changes.
    EXPECT_EQ(s.Flagged(), !c.changing.empty());
  }
}

TEST(CoupleSensitivity, NadiFlipNamesTheCrossingAndBothTotals) {
  const auto boy_input = Delhi(1990, 2, 8, 6, 0);
  const auto boy = astro::ComputeMoonChart(boy_input);
  const auto girl = astro::ComputeMoonChart(Delhi(1988, 3, 3, 7, 5));
  const auto s = ComputeCoupleSensitivity(boy, girl);
  // One crossing within the window, in the boy's chart. Nakshatra indices are zero-based:
  // Punarvasu 6, Pushya 7. After it Yoni and Nadi score differently and the total becomes 27.
  ASSERT_EQ(s.shifts.size(), 1u);
  const TimeShift& shift = s.shifts[0];
  EXPECT_EQ(shift.person, Person::Boy);
  EXPECT_EQ(shift.entered.nakshatra, 6);  // Punarvasu
  EXPECT_EQ(shift.shifted.nakshatra, 7);  // Pushya
  EXPECT_EQ(Kutas(shift.changed_kutas), Kutas({KutaKind::Yoni, KutaKind::Nadi}));
  EXPECT_EQ(shift.total, 27.0);
  // The crossing is where the boundary search puts the end of Punarvasu.
  const auto b = astro::FindMoonBoundaries(boy);
  EXPECT_NEAR(shift.minutes, b.nakshatra.minutes_until_leaving, 1e-6);
  // Direct evaluation either side of the crossing minute.
  const int whole = static_cast<int>(shift.minutes);
  EXPECT_EQ(astro::ComputeMoonChart(Shifted(boy_input, whole)).chart.NakshatraName, "Punarvasu");
  EXPECT_EQ(astro::ComputeMoonChart(Shifted(boy_input, whole + 1)).chart.NakshatraName, "Pushya");
}

TEST(CoupleSensitivity, AZeroMinuteWindowNeverMoves) {
  for (const auto& c : Couples()) {
    // With a window of 0 no shift is seen, so nothing is flagged and the bounds meet.
    const auto s = ComputeCoupleSensitivity(astro::ComputeMoonChart(c.boy),
                                            astro::ComputeMoonChart(c.girl), 0);
    EXPECT_FALSE(s.Flagged()) << c.name;
    EXPECT_EQ(s.lowest_total, s.highest_total) << c.name;
  }
}

TEST(CoupleSensitivity, AWiderWindowCatchesMore) {
  // The worked couple is quiet for 15 minutes, not for seven hours: the
  // boy's Moon leaves Pushya 6 h 13 min after his birth.
  const auto boy = astro::ComputeMoonChart(Delhi(1985, 8, 15, 10, 30));
  const auto girl = astro::ComputeMoonChart(Delhi(1988, 3, 3, 7, 5));
  // A 420-minute window reaches the crossing 6 h 13 min away, and the brute force over the same
  // window must agree.
  const auto s = ComputeCoupleSensitivity(boy, girl, 7 * 60);
  EXPECT_TRUE(s.Flagged());
  const Oracle o = BruteForce(Delhi(1985, 8, 15, 10, 30), Delhi(1988, 3, 3, 7, 5), 7 * 60);
  EXPECT_EQ(s.lowest_total, o.lowest);
  EXPECT_EQ(s.highest_total, o.highest);
  EXPECT_EQ(s.verdict_changes, o.verdict_changes);
}

TEST(MoonState, MarksAreWhereTheStateChanges) {
  // The loop checks that MoonStateAt is constant over each stretch between marks and changes at
  // every mark. 1e-9 degrees is used to probe just inside either side.
  const auto marks = StateMarks();
  ASSERT_EQ(marks.size(), 37u);
  for (std::size_t i = 0; i < marks.size(); ++i) {
    // The last stretch runs up to 360°.
    const double next = i + 1 < marks.size() ? marks[i + 1] : 360.0;
    // The state is the same throughout the stretch up to the next mark...
    EXPECT_EQ(MoonStateAt(marks[i] + 1e-9), MoonStateAt(next - 1e-9)) << "from " << marks[i];
    // ...and differs across each mark.
    const double previous = marks[i] == 0.0 ? 360.0 - 1e-9 : marks[i] - 1e-9;
    EXPECT_NE(MoonStateAt(previous), MoonStateAt(marks[i] + 1e-9)) << "at " << marks[i];
  }
}

// Minutes are cut, not rounded: 59.9 → "59 min", 582.7 → 582 = 9 h 42 min, 61.5 → "1 h 1 min". A
// zero part is left out ("1 h"), hours are not folded into days (1500 → "25 h"), and anything
// under one minute reads "less than a minute".
TEST(DurationText, CutsToWholeMinutes) {
  const std::pair<double, const char*> rows[] = {{0.0, "less than a minute"},
                                                 {0.99, "less than a minute"},
                                                 {1.0, "1 min"},
                                                 {59.9, "59 min"},
                                                 {60.0, "1 h"},
                                                 {61.5, "1 h 1 min"},
                                                 {582.7, "9 h 42 min"},
                                                 {1500.0, "25 h"}};
  for (const auto& [minutes, expected] : rows) {
    EXPECT_EQ(DurationText(minutes), expected) << minutes << " minutes";
  }
}

// The margin is the nearer end of the stay: 16:43 − 10:30 = 6 h 13 min, against 17 h 29 min back
// to 14 Aug 17:01.
TEST(MoonStayLine, WorkedExample) {
  const auto chart = astro::ComputeMoonChart(Delhi(1985, 8, 15, 10, 30));
  EXPECT_EQ(MoonStayLine(chart, astro::FindMoonBoundaries(chart)),
            "Moon in Pushya and in Cancer from 14 Aug 17:01 to 15 Aug 16:43; your birth time "
            "may be off by 6 h 13 min before this changes");
}

TEST(MoonStayLine, TheSpanIsWhereBothNakshatraAndSignStay) {
  // Vishakha began before the Moon entered Scorpio, and ends in the next
  // year, which is then named.
  const auto chart = astro::ComputeMoonChart(Delhi(1907, 12, 31, 23, 50));
  // The span starts at the Scorpio entry (18:25), not at the earlier start of Vishakha. It ends 15
  // min after the 23:50 birth, in a new year, so that year is written.
  EXPECT_EQ(MoonStayLine(chart, astro::FindMoonBoundaries(chart)),
            "Moon in Vishakha and in Scorpio from 31 Dec 18:25 to 1 Jan 1908 00:05; your birth "
            "time may be off by 15 min before this changes");
}

// Builds a scored result straight from two chart inputs, with the names the certainty note uses to
// refer to each person.
MatchResult MatchOf(const astro::ChartInput& boy, const astro::ChartInput& girl,
                    const char* boy_name, const char* girl_name) {
  MatchResult r;
  r.BoyDetails.Name = boy_name;
  r.GirlDetails.Name = girl_name;
  r.BoyMoon = astro::ComputeMoonChart(boy);
  r.GirlMoon = astro::ComputeMoonChart(girl);
  r.BoyChart = r.BoyMoon->chart;
  r.GirlChart = r.GirlMoon->chart;
  r.BoySign = PlainSignName(r.BoyChart.RashiName);
  r.GirlSign = PlainSignName(r.GirlChart.RashiName);
  r.BoyNakshatra = r.BoyChart.NakshatraName;
  r.GirlNakshatra = r.GirlChart.NakshatraName;
  ScoreNames(r);
  return r;
}

TEST(CertaintyNote, SaysWhatChangesAndFromWhatError) {
  const MatchResult r = MatchOf(Delhi(1990, 2, 8, 6, 0), Delhi(1988, 3, 3, 7, 5), "Arjun", "");
  MatchCertainty c;
  c.boy = astro::FindMoonBoundaries(*r.BoyMoon);
  c.girl = astro::FindMoonBoundaries(*r.GirlMoon);
  c.couple = ComputeCoupleSensitivity(*r.BoyMoon, *r.GirlMoon);
  // Arjun is named in the note, where the boy in a later test is called "the boy". "More than 10
  // min later" is the boy's nakshatra crossing from the earlier test.
  EXPECT_EQ(CertaintyNote(r, c),
            "Within 15 min of both birth times the total can lie anywhere from 24.5 to 27 "
            "points, and the verdict can change (Good Match to Very Good Match).\n"
            "If Arjun was born more than 10 min later, his Moon was in Pushya: Yoni and Nadi "
            "change and the total is 27 points (Very Good Match).\n");
}

TEST(CertaintyNote, QuietCoupleHasNothingToSay) {
  const MatchResult r = MatchFromPanels(testing::DelhiBoy(), testing::MumbaiGirl());
  MatchCertainty c;
  // Only the couple's sensitivity is set; with no shift inside the window the note is empty.
  c.couple = ComputeCoupleSensitivity(*r.BoyMoon, *r.GirlMoon);
  EXPECT_EQ(CertaintyNote(r, c), "");
}

TEST(CertaintyNote, ACrossingThatKeepsTheTotalIsStillTold) {
  // The boy's Moon entered Magha and Leo four minutes before his birth; in
  // Ashlesha and Cancer three kutas score differently with this girl, but
  // they add up the same.
  const MatchResult r = MatchOf(Delhi(1990, 1, 13, 21, 0), Delhi(1988, 2, 3, 7, 5), "", "Meera");
  MatchCertainty c;
  c.couple = ComputeCoupleSensitivity(*r.BoyMoon, *r.GirlMoon);
  // A crossing is reported even though the total stays 25, because three kutas change.
  EXPECT_EQ(CertaintyNote(r, c),
            "Within 15 min of both birth times the total stays 25 points.\n"
            "If the boy was born more than 3 min earlier, his Moon was in Ashlesha and in "
            "Cancer: Vasya, Tara and Yoni change and the total is 25 points (Very Good Match).\n");
}

TEST(CertaintyNote, TellsWhereTheTwoModelsDisagree) {
  // 1 May 1993, 17:20 at Delhi: the series has the Moon a second of arc
  // short of the end of Magha, the precise ephemeris 30" into Poorva Phalguni.
  const MatchResult r = MatchOf(Delhi(1993, 5, 1, 17, 20), Delhi(1985, 8, 15, 10, 30), "", "");
  const astro::MoonModel precise = astro::PreciseMoon();
  ASSERT_TRUE(precise.Available());
  // With a second model given, the boy's longitude under that model is filled and compared. Only
  // the boy's nakshatra differs, so only he is named.
  const auto c = AssessCertainty(r, astro::SeriesMoon(), &precise);
  ASSERT_TRUE(c.has_value());
  ASSERT_TRUE(c->boy_other_longitude.has_value());
  const std::string note = CertaintyNote(r, *c);
  EXPECT_NE(note.find("The precise ephemeris puts the boy's Moon in Poorva Phalguni, not Magha "
                      "(the two disagree on the nakshatra in about " +
                      std::string(kNakshatraDisagreementRate) + ")."),
            std::string::npos)
      << note;
  EXPECT_EQ(note.find("the girl's Moon in"), std::string::npos) << note;
}

TEST(AssessCertainty, NeedsCharts) {
  // A result made from stored names has no Moon charts, so no certainty can be assessed.
  EXPECT_FALSE(AssessCertainty(MatchFromReading({"Leo", "Aries", "Magha", "Ashwini", {}, {}}),
                               astro::SeriesMoon(), nullptr)
                   .has_value());
  const auto r = MatchFromPanels(testing::DelhiBoy(), testing::MumbaiGirl());
  const auto c = AssessCertainty(r, astro::SeriesMoon(), nullptr);
  ASSERT_TRUE(c.has_value());
  // The boundaries and the couple score come from the result's own Moons and total.
  EXPECT_EQ(c->boy.nakshatra.index, r.BoyMoon->nakshatra_index);
  EXPECT_EQ(c->girl.sign.index, r.GirlMoon->sign_index);
  EXPECT_EQ(c->couple.total, r.TotalPoints);
}

TEST(CertaintyTexts, AllThreeForTheWindow) {
  const auto r = MatchFromPanels(testing::DelhiBoy(), testing::MumbaiGirl());
  const auto c = AssessCertainty(r, astro::SeriesMoon(), nullptr);
  ASSERT_TRUE(c.has_value());
  const auto texts = CertaintyTextsOf(r, *c);
  EXPECT_EQ(texts.boy_line,
            "Moon in Pushya and in Cancer from 14 Aug 17:01 to 15 Aug 16:43; your birth time "
            "may be off by 6 h 13 min before this changes");
  // Only the start of the girl's line is checked; her Moon is in Magha and Leo.
  EXPECT_EQ(texts.girl_line.substr(0, 22), "Moon in Magha and in L") << texts.girl_line;
  EXPECT_EQ(texts.note, "");
}

TEST(MatchFromPanels, PreciseChartsAreScored) {
  const astro::MoonModel model = astro::PreciseMoon();
  ASSERT_TRUE(model.Available());
  // Passing a model gives an optional result. The series model must agree with the default
  // overload on the total text.
  const auto series =
      MatchFromPanels(testing::DelhiBoy(), testing::MumbaiGirl(), astro::SeriesMoon());
  ASSERT_TRUE(series.has_value());
  EXPECT_EQ(series->TotalText,
            MatchFromPanels(testing::DelhiBoy(), testing::MumbaiGirl()).TotalText);

  const auto precise = MatchFromPanels(testing::DelhiBoy(), testing::MumbaiGirl(), model);
  ASSERT_TRUE(precise.has_value());
  // The precise result's boy Moon must equal a precise chart computed afresh from his details.
  const auto boy = astro::ComputePreciseMoonChart(ChartInputOf(precise->BoyDetails));
  ASSERT_TRUE(boy.has_value());
  EXPECT_EQ(precise->BoyMoon->sidereal_longitude, boy->sidereal_longitude);
  EXPECT_EQ(precise->BoyChart.MoonPositionText, boy->chart.MoonPositionText);
  EXPECT_EQ(precise->BoySign, "Cancer");
  EXPECT_EQ(precise->BoyNakshatra, "Pushya");
  const astro::MoonModel series_model = astro::SeriesMoon();
  // The roles are swapped: the precise model is primary and the series model is the one compared
  // against.
  const auto c = AssessCertainty(*precise, model, &series_model);
  ASSERT_TRUE(c.has_value());
  EXPECT_EQ(c->couple.total, precise->TotalPoints);
}

}  // namespace
}  // namespace gunamela::pipeline
