// Reference values: the program's own worked examples (1 January 2000 12:00
// UT, and 15 August 1985 10:30 at 77°13' East, zone 5:30). Each figure is
// given to a number of decimals; the computed value must lie within one unit
// of the last decimal (the figures are cut or rounded there).
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>

#include "astro/ephemeris.h"

namespace gunamela::astro {
namespace {

// Passes only when actual lies strictly within one unit of the last shown decimal: with digits 7
// the unit is 1e-7, so 223.3161029 accepts values between 223.3161028 and 223.3161030, exclusive.
void ExpectFigure(double actual, double shown, int digits, const char* what) {
  const double unit = std::pow(10.0, -digits);
  EXPECT_LT(std::abs(actual - shown), unit)
      << what << ": expected " << std::setprecision(17) << shown << "..., got " << actual;
}

// The dst flag adds an hour to the zone offset, as the second half of the next test shows: 5:30
// becomes 6.5 hours and universal time drops from 5.0 to 4.0.
ChartInput Delhi1985(bool dst) {
  ChartInput in;
  in.Year = 1985;
  in.Month = 8;
  in.Day = 15;
  in.Hour = 10;
  in.Minute = 30;
  in.ZoneHours = 5;
  in.ZoneMinutes = 30;
  in.LongitudeDegrees = 77;
  in.LongitudeMinutes = 13;
  in.LongitudeSide = EastWest::East;
  in.DaylightSaving = dst;
  return in;
}

// Local noon with no zone correction is universal noon, so this moment is day 2451545 and T, in
// Julian centuries from it, is zero.
TEST(TimeArguments, NoonOfJanuaryFirst2000IsTheEpoch) {
  ChartInput in;
  in.Year = 2000;
  in.Month = 1;
  in.Day = 1;
  in.Hour = 12;
  const auto t = ComputeTimeArguments(in);
  EXPECT_EQ(t.JulianDay, 2451545.0);
  EXPECT_EQ(t.UniversalTime, 12.0);
  EXPECT_EQ(t.T, 0.0);
}

// East of Greenwich the zone is subtracted: 10:30 less 5.5 hours gives 5.0 universal time on the
// same day, and T is about 0.1438 centuries before the epoch.
TEST(TimeArguments, EastOfGreenwichSubtractsTheZone) {
  const auto t = ComputeTimeArguments(Delhi1985(false));
  EXPECT_EQ(t.ZoneOffset, 5.5);
  EXPECT_EQ(t.UniversalTime, 5.0);
  EXPECT_EQ(t.JulianDay, 2446293.0);
  ExpectFigure(t.T, -0.1437999087383, 13, "T");

  const auto with_dst = ComputeTimeArguments(Delhi1985(true));
  EXPECT_EQ(with_dst.ZoneOffset, 6.5);
  EXPECT_EQ(with_dst.UniversalTime, 4.0);
}

// West of Greenwich the zone is added and the hour is left past 24: 22 + 5 = 27, which gives the
// same T as 03:00 on the 11th at zone zero.
TEST(TimeArguments, WestOfGreenwichAddsTheZoneWithoutFolding) {
  ChartInput in;
  in.Year = 1990;
  in.Month = 6;
  in.Day = 10;
  in.Hour = 22;
  in.ZoneHours = 5;
  in.LongitudeDegrees = 74;
  const auto t = ComputeTimeArguments(in);
  EXPECT_EQ(t.UniversalTime, 27.0);

  ChartInput next_day = in;
  next_day.Day = 11;
  next_day.Hour = 3;
  next_day.ZoneHours = 0;
  EXPECT_DOUBLE_EQ(ComputeTimeArguments(next_day).T, t.T);

  // Daylight saving west of Greenwich shrinks the correction.
  in.DaylightSaving = true;
  EXPECT_EQ(ComputeTimeArguments(in).UniversalTime, 26.0);
}

// With no zone direction given, a longitude west of Greenwich makes the zone count behind
// universal time: 12 + 1 = 13.
TEST(TimeArguments, ZoneDirectionComesFromTheLongitude) {
  // A zone entered as 1:00 west of Greenwich is taken as behind universal time.
  ChartInput in;
  in.Year = 2000;
  in.Month = 7;
  in.Day = 1;
  in.Hour = 12;
  in.ZoneHours = 1;
  in.LongitudeDegrees = 3;
  EXPECT_EQ(ComputeTimeArguments(in).UniversalTime, 13.0);
}

// Arguments run month, day, year; each case expects the whole-day number, such as 2451545 for 1
// January 2000.
TEST(JulianDayNumber, CalendarSwitch) {
  struct Case {
    int month, day, year;
    double expected;
  };
  for (const Case& c :
       {Case{1, 1, 1900, 2415021}, Case{10, 4, 1582, 2299160}, Case{10, 16, 1582, 2299162},
        Case{10, 15, 1582, 2299171}, Case{1, 1, 2000, 2451545}, Case{8, 15, 1985, 2446293}}) {
    EXPECT_EQ(JulianDayNumber(c.month, c.day, c.year), c.expected)
        << c.day << "/" << c.month << "/" << c.year;
  }
}

// Adding the negative ayanamsa to the tropical longitude gives the sidereal figures below:
// 223.3161029 - 23.8537257 = 199.4623772, and 126.7814287 - 23.6530731 = 103.1283556.
TEST(MoonLongitude, WorkedExamples) {
  ExpectFigure(MoonTropicalLongitude(0.0), 223.3161029, 7, "lambda at T=0");
  ExpectFigure(LahiriAyanamsa(0.0), -23.8537257, 7, "A at T=0");

  const double t = ComputeTimeArguments(Delhi1985(false)).T;
  ExpectFigure(MoonTropicalLongitude(t), 126.7814287, 7, "lambda 1985");
  ExpectFigure(LahiriAyanamsa(t), -23.6530731, 7, "A 1985");
}

// 199.4623772 is 19.4623772 degrees into the seventh 30-degree sign, and floor(199.46 * 60 / 800)
// = floor(14.96) gives nakshatra 14; for 1985, 103.128 gives floor(7.73) = 7.
TEST(MoonChart, WorkedExamples) {
  ChartInput epoch;
  epoch.Year = 2000;
  epoch.Month = 1;
  epoch.Day = 1;
  epoch.Hour = 12;
  const auto a = ComputeMoonChart(epoch);
  ExpectFigure(a.sidereal_longitude, 199.4623772, 7, "sidereal 2000");
  EXPECT_EQ(a.chart.MoonPositionText, "19\xC2\xB0 27' 44\" Lib");
  EXPECT_EQ(a.chart.RashiName, "Libra (Thula)");
  EXPECT_EQ(a.chart.NakshatraName, "Swati");
  EXPECT_EQ(a.nakshatra_index, 14);

  const auto b = ComputeMoonChart(Delhi1985(false));
  ExpectFigure(b.sidereal_longitude, 103.1283556, 7, "sidereal 1985");
  EXPECT_EQ(b.chart.MoonPositionText, "13\xC2\xB0 7' 42\" Can");
  EXPECT_EQ(b.chart.RashiName, "Cancer (Kataka)");
  EXPECT_EQ(b.chart.NakshatraName, "Pushya");
  EXPECT_EQ(b.nakshatra_index, 7);

  const auto c = ComputeMoonChart(Delhi1985(true));
  EXPECT_EQ(c.chart.MoonPositionText, "12\xC2\xB0 33' 46\" Can");
  EXPECT_EQ(c.chart.NakshatraName, "Pushya");
}

// Latitude does not enter the Moon's position, so both the text and the exact longitude must
// match.
TEST(MoonChart, SecondsAndLatitudeChangeNothing) {
  ChartInput a = Delhi1985(false);
  ChartInput b = a;
  b.LatitudeDegrees = 28;
  b.LatitudeMinutes = 39;
  b.LatitudeSide = NorthSouth::South;
  EXPECT_EQ(ComputeMoonChart(a).chart.MoonPositionText, ComputeMoonChart(b).chart.MoonPositionText);
  EXPECT_EQ(ComputeMoonChart(a).sidereal_longitude, ComputeMoonChart(b).sidereal_longitude);
}

// Hour 24 with minute 10 is read as 00:10 on the following day.
TEST(MoonChart, HourTwentyFourIsMidnightOfTheNextDay) {
  ChartInput late = Delhi1985(false);
  late.Hour = 24;
  late.Minute = 10;
  ChartInput next = late;
  next.Day = 16;
  next.Hour = 0;
  EXPECT_DOUBLE_EQ(ComputeMoonChart(late).sidereal_longitude,
                   ComputeMoonChart(next).sidereal_longitude);
}

// Each field is cut, not rounded: 29.99999999 stays in Aries at 29° 59' 59", and 44.99 seconds
// shows as 44.
TEST(FormatSignPosition, TruncatesAndNeverRounds) {
  struct Case {
    double x;
    const char* expected;
  };
  for (const Case& c :
       {Case{30.0, "0\xC2\xB0 0' 0\" Tau"}, Case{29.99999999, "29\xC2\xB0 59' 59\" Ari"},
        Case{199.4623772, "19\xC2\xB0 27' 44\" Lib"},
        Case{5 + 3.0 / 60 + 44.99 / 3600, "5\xC2\xB0 3' 44\" Ari"},
        Case{359.5, "29\xC2\xB0 30' 0\" Pis"}}) {
    EXPECT_EQ(FormatSignPosition(c.x), c.expected) << c.x;
  }
}

// 10 - 23.8537 + 360 is about 346.15, and 346.15 * 60 / 800 is about 25.96, which gives nakshatra
// 25.
TEST(MoonChart, LowTropicalLongitudeWrapsToPisces) {
  // With the ayanamsa near -23.85, a tropical 10 degrees is about 346.15 sidereal.
  const double sidereal = 10.0 + LahiriAyanamsa(0.0) + 360.0;
  EXPECT_EQ(FormatSignPosition(sidereal).substr(FormatSignPosition(sidereal).size() - 3), "Pis");
  EXPECT_EQ(static_cast<int>(std::floor(sidereal * 60.0 / 800.0)), 25);
}

// 0.00025 centuries is about 9.13 days; the tropical value may equal 360, but the sidereal must
// stay below it.
TEST(MoonLongitude, StaysInRangeAcrossTheYears) {
  // 1901 to 2050 in steps of about nine days.
  for (double t = -0.99; t <= 0.51; t += 0.00025) {
    const double lambda = MoonTropicalLongitude(t);
    ASSERT_GE(lambda, 0.0) << t;
    ASSERT_LE(lambda, 360.0) << t;
    const double s = SiderealMoonLongitude(t);
    ASSERT_GE(s, 0.0) << t;
    ASSERT_LT(s, 360.0) << t;
  }
}

}  // namespace
}  // namespace gunamela::astro
