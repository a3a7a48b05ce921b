// The nakshatra and sign boundary search. The oracle is the chart itself:
// a reported crossing minute must be the last clock minute with the old
// nakshatra or sign, and the next minute must have the new one, both found
// by computing the chart from that civil time directly. The crossing moment
// itself is checked one second either side.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "astro/boundaries.h"
#include "astro/ephemeris.h"

namespace gunamela::astro {
namespace {

constexpr double kOneSecond = 1.0 / 86400.0 / 36525.0;  // in Julian centuries

struct Place {
  int zone_hours, zone_minutes, longitude_degrees;
  bool east, dst;
};
constexpr Place kDelhi{5, 30, 77, true, false};
constexpr Place kNewYorkSummer{5, 0, 74, false, true};
constexpr Place kLondon{0, 0, 0, false, false};

ChartInput At(const Place& place, int year, int month, int day, int hour, int minute) {
  ChartInput in;
  in.Year = year;
  in.Month = month;
  in.Day = day;
  in.Hour = hour;
  in.Minute = minute;
  in.ZoneHours = place.zone_hours;
  in.ZoneMinutes = place.zone_minutes;
  in.LongitudeDegrees = place.longitude_degrees;
  in.LongitudeMinutes = place.east ? 13 : 0;
  in.LongitudeSide = place.east ? EastWest::East : EastWest::West;
  in.DaylightSaving = place.dst;
  return in;
}

// The chart of the same place at a reported clock minute, plus `later`
// minutes (the minute may run past 59: the clock time is hour + minute/60).
MoonChart ChartAtMinute(const ChartInput& birth, const LocalMinute& m, int later) {
  ChartInput in = birth;
  in.Year = m.year;
  in.Month = m.month;
  in.Day = m.day;
  in.Hour = m.hour;
  in.Minute = m.minute + later;
  return ComputeMoonChart(in);
}

std::string Describe(const ChartInput& in) {
  char text[96];
  std::snprintf(text, sizeof text, "birth %04d-%02d-%02d %02d:%02d, zone %d:%02d %s%s", in.Year,
                in.Month, in.Day, in.Hour, in.Minute, in.ZoneHours, in.ZoneMinutes,
                in.LongitudeSide == EastWest::East ? "E" : "W", in.DaylightSaving ? " DST" : "");
  return text;
}

// The two checks on one crossing: the clock minutes either side, and the
// moment a second either side.
template <typename IndexOf>
void ExpectCrossing(const ChartInput& birth, const Crossing& crossing, int before, int after,
                    IndexOf index_of, const char* what) {
  SCOPED_TRACE(Describe(birth) + ", " + what + " at " + IsoText(crossing.local));
  EXPECT_EQ(index_of(ChartAtMinute(birth, crossing.local, 0)), before)
      << "the reported minute should still be in the old span";
  EXPECT_EQ(index_of(ChartAtMinute(birth, crossing.local, 1)), after)
      << "the minute after should be in the new span";
  auto index_at = [&](double t) {
    MoonChart c;
    c.sidereal_longitude = SiderealMoonLongitude(t);
    c.sign_index = static_cast<int>(std::floor(std::floor(c.sidereal_longitude) / 30.0));
    c.nakshatra_index = static_cast<int>(std::floor(c.sidereal_longitude * 60.0 / 800.0));
    return index_of(c);
  };
  EXPECT_EQ(index_at(crossing.t - kOneSecond), before) << "one second before the crossing";
  EXPECT_EQ(index_at(crossing.t + kOneSecond), after) << "one second after the crossing";
}

int NakshatraOf(const MoonChart& c) { return c.nakshatra_index; }
int SignOf(const MoonChart& c) { return c.sign_index; }

// Expected figures: this program's search, kept so that a change shows; each
// row is also held to the direct evaluation above. Tolerance: the reported
// minutes exactly; the stays to a tenth of a minute.
struct Case {
  const char* name;
  ChartInput birth;
  const char* nakshatra_enters;
  const char* nakshatra_leaves;
  const char* sign_enters;
  const char* sign_leaves;
  double nakshatra_tolerance;  // minutes
  double sign_tolerance;
};

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"mid-nakshatra worked example", At(kDelhi, 1985, 8, 15, 10, 30), "1985-08-14T17:01",
       "1985-08-15T16:43", "1985-08-14T10:59", "1985-08-16T15:53", 373.97, 1410.17},
      {"a few minutes before leaving Ardra", At(kDelhi, 2001, 3, 5, 13, 20), "2001-03-04T14:51",
       "2001-03-05T13:23", "2001-03-04T03:22", "2001-03-06T05:57", 3.68, 997.98},
      {"Ashlesha and Cancer end together", At(kDelhi, 2001, 3, 8, 6, 20), "2001-03-07T09:04",
       "2001-03-08T06:26", "2001-03-06T05:57", "2001-03-08T06:26", 6.40, 6.40},
      {"Revati into Ashwini across 360 degrees", At(kDelhi, 2001, 2, 27, 13, 50),
       "2001-02-26T12:22", "2001-02-27T13:58", "2001-02-25T03:49", "2001-02-27T13:58", 8.67, 8.67},
      {"just after entering Ashwini", At(kDelhi, 2001, 1, 4, 1, 15), "2001-01-04T01:11",
       "2001-01-05T01:29", "2001-01-04T01:11", "2001-01-06T06:46", 3.74, 3.74},
      {"west of Greenwich with daylight saving", At(kNewYorkSummer, 1990, 7, 4, 21, 15),
       "1990-07-03T20:42", "1990-07-04T23:34", "1990-07-03T13:57", "1990-07-06T02:14", 139.66,
       1739.59},
      {"leaves in the next year", At(kDelhi, 1907, 12, 31, 23, 50), "1907-12-31T01:11",
       "1908-01-01T00:05", "1907-12-31T18:25", "1908-01-02T20:00", 15.02, 324.26},
      {"hour 24 of the last day of February", At(kDelhi, 1999, 2, 28, 24, 10), "1999-02-28T04:05",
       "1999-03-01T04:17", "1999-02-26T22:20", "1999-03-01T04:17", 247.68, 247.68},
  };
  return cases;
}

TEST(MoonBoundaries, CrossingsAreTheLastMinuteOfEachSpan) {
  for (const auto& c : Cases()) {
    SCOPED_TRACE(c.name);
    const MoonChart chart = ComputeMoonChart(c.birth);
    const MoonBoundaries b = FindMoonBoundaries(chart);
    const int n = chart.nakshatra_index;
    const int s = chart.sign_index;
    EXPECT_EQ(b.nakshatra.index, n);
    EXPECT_EQ(b.sign.index, s);
    ExpectCrossing(c.birth, b.nakshatra.enters, (n + 26) % 27, n, NakshatraOf, "nakshatra enters");
    ExpectCrossing(c.birth, b.nakshatra.leaves, n, (n + 1) % 27, NakshatraOf, "nakshatra leaves");
    ExpectCrossing(c.birth, b.sign.enters, (s + 11) % 12, s, SignOf, "sign enters");
    ExpectCrossing(c.birth, b.sign.leaves, s, (s + 1) % 12, SignOf, "sign leaves");
  }
}

TEST(MoonBoundaries, ReportedMinutesAndTolerances) {
  for (const auto& c : Cases()) {
    SCOPED_TRACE(std::string(c.name) + ", " + Describe(c.birth));
    const MoonBoundaries b = FindMoonBoundaries(ComputeMoonChart(c.birth));
    EXPECT_EQ(IsoText(b.nakshatra.enters.local), c.nakshatra_enters);
    EXPECT_EQ(IsoText(b.nakshatra.leaves.local), c.nakshatra_leaves);
    EXPECT_EQ(IsoText(b.sign.enters.local), c.sign_enters);
    EXPECT_EQ(IsoText(b.sign.leaves.local), c.sign_leaves);
    EXPECT_NEAR(b.nakshatra.ToleranceMinutes(), c.nakshatra_tolerance, 0.1);
    EXPECT_NEAR(b.sign.ToleranceMinutes(), c.sign_tolerance, 0.1);
    EXPECT_DOUBLE_EQ(b.ToleranceMinutes(),
                     std::min(b.nakshatra.ToleranceMinutes(), b.sign.ToleranceMinutes()));
  }
}

TEST(MoonBoundaries, StaysAddUpToTheTimeBetweenTheCrossings) {
  for (const auto& c : Cases()) {
    SCOPED_TRACE(c.name);
    const MoonBoundaries b = FindMoonBoundaries(ComputeMoonChart(c.birth));
    for (const Stay* stay : {&b.nakshatra, &b.sign}) {
      EXPECT_GE(stay->minutes_since_entering, 0.0);
      EXPECT_GT(stay->minutes_until_leaving, 0.0);
      EXPECT_NEAR(stay->minutes_since_entering + stay->minutes_until_leaving,
                  (stay->leaves.t - stay->enters.t) * kMinutesPerCentury, 1e-6);
    }
    // A nakshatra lasts about a day, a sign about two and a half.
    const double nakshatra_hours = (b.nakshatra.leaves.t - b.nakshatra.enters.t) * 36525 * 24;
    const double sign_hours = (b.sign.leaves.t - b.sign.enters.t) * 36525 * 24;
    EXPECT_GT(nakshatra_hours, 20.0);
    EXPECT_LT(nakshatra_hours, 28.0);
    EXPECT_GT(sign_hours, 46.0);
    EXPECT_LT(sign_hours, 62.0);
  }
}

TEST(LocalMinute, ABirthMomentReadsBackAsItsOwnClockTime) {
  struct Row {
    ChartInput birth;
    const char* expected;
  };
  const Row rows[] = {
      {At(kDelhi, 1985, 8, 15, 10, 30), "1985-08-15T10:30"},
      {At(kDelhi, 1901, 1, 1, 0, 5), "1901-01-01T00:05"},  // universal time still in 1900
      {At(kDelhi, 2050, 12, 31, 23, 59), "2050-12-31T23:59"},
      {At(kNewYorkSummer, 1990, 7, 4, 21, 15), "1990-07-04T21:15"},  // universal time next day
      {At(kLondon, 2000, 2, 29, 12, 0), "2000-02-29T12:00"},
      {At(kLondon, 1900 + 100, 3, 1, 0, 0), "2000-03-01T00:00"},
      {At(kDelhi, 1999, 2, 28, 24, 10), "1999-03-01T00:10"},  // hour 24 is the next day
      {At(kDelhi, 1960, 12, 31, 24, 0), "1961-01-01T00:00"},
  };
  for (const auto& row : rows) {
    const MoonChart chart = ComputeMoonChart(row.birth);
    EXPECT_EQ(IsoText(LocalMinuteOf(chart.time.T, chart.time)), row.expected)
        << Describe(row.birth);
  }
}

TEST(PassagesBetween, FindsEveryMarkInOrderAcrossTheWrap) {
  // Three days around the Revati-Ashwini boundary: the Moon passes the end
  // of Pisces (0°), and every nakshatra and sign start on the way.
  const MoonChart chart = ComputeMoonChart(At(kDelhi, 2001, 2, 27, 13, 50));
  std::vector<double> marks;
  marks.reserve(27 + 11);
  for (int n = 0; n < 27; ++n) marks.push_back(NakshatraStart(n));
  for (int s = 1; s < 12; ++s) marks.push_back(30.0 * s);
  const double from = chart.time.T - 1.5 / 36525.0;
  const double to = chart.time.T + 1.5 / 36525.0;
  const auto passages = PassagesBetween(SiderealMoonLongitude, from, to, marks);

  // From 341.2° to 19.1° in the three days: Revati's start, 0° (Ashwini and
  // Aries, reported once) and Bharani's start lie on the way.
  ASSERT_EQ(passages.size(), 3u);
  const double expected[] = {NakshatraStart(26), 0.0, NakshatraStart(1)};
  for (std::size_t i = 0; i < passages.size(); ++i) {
    EXPECT_NEAR(passages[i].mark, expected[i], 1e-9);
    if (i > 0) {
      EXPECT_LT(passages[i - 1].t, passages[i].t);
    }
    EXPECT_GT(passages[i].t, from);
    EXPECT_LE(passages[i].t, to);
    const auto before = SiderealMoonLongitude(passages[i].t - kOneSecond);
    const auto after = SiderealMoonLongitude(passages[i].t + kOneSecond);
    auto ahead_of_mark = [&](double x) {
      double d = std::fmod(x - passages[i].mark, 360.0);
      if (d > 180) d -= 360;
      if (d <= -180) d += 360;
      return d;
    };
    EXPECT_LT(ahead_of_mark(before), 0.0) << "mark " << passages[i].mark;
    EXPECT_GT(ahead_of_mark(after), 0.0) << "mark " << passages[i].mark;
  }
}

TEST(PassagesBetween, AQuietWindowHasNone) {
  const MoonChart chart = ComputeMoonChart(At(kDelhi, 1985, 8, 15, 10, 30));
  std::vector<double> marks;
  marks.reserve(27);
  for (int n = 0; n < 27; ++n) marks.push_back(NakshatraStart(n));
  const double fifteen_minutes = 15.0 / kMinutesPerCentury;
  EXPECT_TRUE(PassagesBetween(SiderealMoonLongitude, chart.time.T - fifteen_minutes,
                              chart.time.T + fifteen_minutes, marks)
                  .empty());
}

}  // namespace
}  // namespace gunamela::astro
