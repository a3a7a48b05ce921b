// The precise Moon from the Swiss Ephemeris: published positions, the
// Lahiri ayanamsa's defining value, the same chart shape as the series, and
// boundary searches that work on it as on the series.
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <thread>
#include <vector>

#include "astro/boundaries.h"
#include "astro/ephemeris.h"
#include "astro/precise_moon.h"

namespace gunamela::astro {
namespace {

// Signed difference a - b in arc-seconds, across the 360° wrap.
double ArcSeconds(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d > 180.0) d -= 360.0;
  if (d <= -180.0) d += 360.0;
  return d * 3600.0;
}

ChartInput Delhi1985() {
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
  return in;
}

class PreciseMoon : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(PreciseMoonAvailable())
        << "the Swiss Ephemeris files (swe-standard-data) cannot be read";
  }
};

TEST_F(PreciseMoon, AgreesWithMeeusWorkedExample) {
  // Source: J. Meeus, Astronomical Algorithms (2nd ed., 1998), Example 47.a:
  // 1992 April 12, 0h dynamical time (JDE 2448724.5), the Moon's apparent
  // geocentric longitude 133.167265° (133°10'02"), nutation included.
  // Universal time is dynamical time less ΔT, 58.5 s for 1992.3 (Meeus,
  // Table 10.A); half a second of ΔT moves the Moon 0.3".
  // Meeus's figure comes from his abridged series, which he bounds at 10";
  // the Swiss Ephemeris agrees with it to 2". Tolerance: 3".
  const double jde = 2448724.5;
  const double julian_day_ut = jde - 58.5 / 86400.0;
  const double expected = 133.167265;
  const auto moon = PreciseMoonAt(julian_day_ut);
  ASSERT_TRUE(moon.has_value());
  EXPECT_LT(std::abs(ArcSeconds(moon->tropical_longitude, expected)), 3.0)
      << "JD(UT) " << std::setprecision(12) << julian_day_ut << ": expected " << expected
      << "°, got " << moon->tropical_longitude << "° ("
      << ArcSeconds(moon->tropical_longitude, expected) << "\")";
}

TEST_F(PreciseMoon, LahiriAyanamsaHasItsDefiningValue) {
  // Source: the Lahiri ayanamsa as adopted by the Indian Calendar Reform
  // Committee and used in the Indian Astronomical Ephemeris: 23°15'00.658"
  // on 1956 March 21, 0h (true value, nutation included). The ayanamsa
  // moves 0.0004" in the half minute between dynamical and universal time,
  // so the date serves as universal time. Tolerance: 0.5".
  const double julian_day = 2435553.5;
  const double expected = -(23.0 + 15.0 / 60.0 + 0.658 / 3600.0);
  const auto moon = PreciseMoonAt(julian_day);
  ASSERT_TRUE(moon.has_value());
  EXPECT_LT(std::abs(moon->ayanamsa - expected) * 3600.0, 0.5)
      << "JD " << std::setprecision(12) << julian_day << ": expected " << expected << "°, got "
      << moon->ayanamsa << "°";
  EXPECT_LT(
      std::abs(ArcSeconds(moon->tropical_longitude + moon->ayanamsa, moon->sidereal_longitude)),
      1e-6);
}

TEST_F(PreciseMoon, ChartHasTheSeriesShape) {
  const ChartInput in = Delhi1985();
  const MoonChart series = ComputeMoonChart(in);
  const auto precise = ComputePreciseMoonChart(in);
  ASSERT_TRUE(precise.has_value());

  // The same moment, by the same civil-time rules.
  EXPECT_EQ(precise->time.T, series.time.T);
  EXPECT_EQ(precise->time.UniversalTime, series.time.UniversalTime);

  // Texts and indices follow from the precise sidereal longitude exactly as
  // the series' do from its own.
  const double lambda = precise->sidereal_longitude;
  EXPECT_EQ(precise->chart.MoonPositionText, FormatSignPosition(lambda));
  EXPECT_EQ(precise->sign_index, static_cast<int>(std::floor(std::floor(lambda) / 30.0)));
  EXPECT_EQ(precise->nakshatra_index, static_cast<int>(std::floor(lambda * 60.0 / 800.0)));
  EXPECT_EQ(precise->chart.RashiName, "Cancer (Kataka)");
  EXPECT_EQ(precise->chart.NakshatraName, "Pushya");

  // The series trails the ephemeris by some tens of arc-seconds here.
  EXPECT_LT(std::abs(ArcSeconds(lambda, series.sidereal_longitude)), 60.0)
      << "precise " << std::setprecision(10) << lambda << "°, series " << series.sidereal_longitude
      << "°";
}

TEST_F(PreciseMoon, StaysWithinThreeArcMinutesOfTheSeries) {
  // The series is a 25-term truncation run on universal time: over
  // 1901-2050 it keeps within 3' of the ephemeris (170" at worst in 200,000
  // random moments). A slip of the time argument, such as half a day from
  // the noon-based day count, would show as degrees.
  double worst = 0;
  double worst_t = 0;
  for (int i = 0; i <= 2000; ++i) {
    const double t = -0.99 + 1.49 * i / 2000.0;  // 1901 .. 2050
    const double d =
        std::abs(ArcSeconds(PreciseSiderealMoonLongitude(t), SiderealMoonLongitude(t)));
    if (d > worst) {
      worst = d;
      worst_t = t;
    }
  }
  EXPECT_LT(worst, 180.0) << "worst at T = " << worst_t;
}

TEST_F(PreciseMoon, BoundarySearchWorksOnTheEphemeris) {
  const auto chart = ComputePreciseMoonChart(Delhi1985());
  ASSERT_TRUE(chart.has_value());
  const MoonBoundaries b = FindMoonBoundaries(*chart, PreciseSiderealMoonLongitude);
  const double second = 1.0 / 86400.0 / 36525.0;
  auto nakshatra_at = [](double t) {
    return static_cast<int>(std::floor(PreciseSiderealMoonLongitude(t) * 60.0 / 800.0));
  };
  const int n = chart->nakshatra_index;
  EXPECT_EQ(nakshatra_at(b.nakshatra.enters.t - second), n - 1);
  EXPECT_EQ(nakshatra_at(b.nakshatra.enters.t + second), n);
  EXPECT_EQ(nakshatra_at(b.nakshatra.leaves.t - second), n);
  EXPECT_EQ(nakshatra_at(b.nakshatra.leaves.t + second), n + 1);
  // The series' crossings lie within a couple of minutes of these.
  const MoonBoundaries s = FindMoonBoundaries(ComputeMoonChart(Delhi1985()));
  EXPECT_LT(std::abs(b.nakshatra.leaves.t - s.nakshatra.leaves.t) * kMinutesPerCentury, 3.0);
  EXPECT_LT(std::abs(b.sign.enters.t - s.sign.enters.t) * kMinutesPerCentury, 3.0);
}

TEST_F(PreciseMoon, ConcurrentCallsGiveTheSerialAnswers) {
  constexpr int kMoments = 400;
  auto moment = [](int i) { return -0.9 + 1.4 * i / kMoments; };
  std::vector<double> serial(kMoments);
  for (int i = 0; i < kMoments; ++i)
    serial[static_cast<std::size_t>(i)] = PreciseSiderealMoonLongitude(moment(i));
  std::vector<std::vector<double>> results(4, std::vector<double>(kMoments));
  std::vector<std::thread> threads;
  for (std::size_t k = 0; k < results.size(); ++k) {
    threads.emplace_back([&, k] {
      for (int i = 0; i < kMoments; ++i) {
        results[k][static_cast<std::size_t>(i)] = PreciseSiderealMoonLongitude(moment(i));
      }
    });
  }
  for (auto& thread : threads) thread.join();
  for (const auto& result : results) EXPECT_EQ(result, serial);
}

TEST(Ephemeris, NamesReadBack) {
  for (const Ephemeris e : {Ephemeris::Series, Ephemeris::Precise}) {
    EXPECT_EQ(EphemerisNamed(Name(e)), e);
  }
  EXPECT_EQ(Name(Ephemeris::Series), "series");
  EXPECT_FALSE(EphemerisNamed("Precise").has_value());
  EXPECT_FALSE(EphemerisNamed("").has_value());
}

TEST(MoonModel, EachModelIsItsOwnChartAndMoon) {
  const MoonModel series = SeriesMoon();
  const auto chosen = series.Chart(Delhi1985());
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->sidereal_longitude, ComputeMoonChart(Delhi1985()).sidereal_longitude);
  EXPECT_EQ(series.sidereal, &SiderealMoonLongitude);
  EXPECT_TRUE(series.Available());
  const MoonModel precise = astro::PreciseMoon();
  EXPECT_EQ(precise.kind, Ephemeris::Precise);
  ASSERT_TRUE(precise.Available());
  const auto precise_chart = precise.Chart(Delhi1985());
  ASSERT_TRUE(precise_chart.has_value());
  EXPECT_EQ(precise_chart->sidereal_longitude,
            ComputePreciseMoonChart(Delhi1985())->sidereal_longitude);
  EXPECT_EQ(precise.sidereal, &PreciseSiderealMoonLongitude);
}

}  // namespace
}  // namespace gunamela::astro
