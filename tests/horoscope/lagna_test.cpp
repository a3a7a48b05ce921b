// The Lagna: against an ascendant found independently (textbook sidereal
// time, obliquity and nutation, and a search along the ecliptic for its
// eastern crossing of the horizon), and its sign changes against the chart
// itself computed afresh at each moment, at ordinary and at polar latitudes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <vector>

#include "horoscope/chart.h"
#include "tests/horoscope/textbook.h"

namespace gunamela::horoscope {
namespace {

constexpr double kSecond = 1.0 / 86400.0;
constexpr double kMinute = 1.0 / 1440.0;

struct Place {
  const char* name;
  double latitude, longitude;
};
constexpr Place kPlaces[] = {
    {"Delhi", 28.6139, 77.2090},     {"New York", 40.7128, -74.0060},
    {"Sydney", -33.8688, 151.2093},  {"Quito", -0.1807, -78.4678},
    {"Tromso", 69.6492, 18.9553},    {"Longyearbyen", 78.2232, 15.6267},
    {"McMurdo", -77.8500, 166.6667},
};
constexpr Place kPolar[] = {
    {"Tromso", 69.6492, 18.9553},
    {"Longyearbyen", 78.2232, 15.6267},
    {"McMurdo", -77.8500, 166.6667},
};

Chart ChartAt(double jd, const Place& place) {
  auto chart = ComputeChart({jd, place.latitude, place.longitude});
  EXPECT_TRUE(chart.ok()) << chart.error();
  return chart.ok() ? *chart : Chart{};
}

int LagnaSign(double jd, const Place& place) { return ChartAt(jd, place).lagna.position.sign; }

TEST(Lagna, IsTheEclipticPointRisingInTheEast) {
  // Independent computation, as no published ascendant is at hand: the
  // point found by searching the ecliptic (see textbook.h). Its sidereal
  // time and nutation differ from the ephemeris's by well under a second of
  // time. The chart's tropical Lagna is its sidereal Lagna less the
  // ayanamsa. Tolerance: one arc-minute.
  int compared = 0;
  for (const Place& place : kPlaces) {
    for (const double start : {2446420.5, 2460482.5}) {  // 1985 Dec 21, 2024 Jun 21
      for (double jd = start; jd < start + 2.0; jd += 37.0 * kMinute) {
        const Chart chart = ChartAt(jd, place);
        const double tropical =
            textbook::Normalised(chart.lagna.position.longitude - chart.ayanamsa);
        const double expected = textbook::Ascendant(jd, place.latitude, place.longitude);
        ASSERT_GE(expected, 0.0) << place.name << " JD " << std::setprecision(12) << jd;
        EXPECT_LT(std::abs(textbook::ArcSeconds(tropical, expected)), 60.0)
            << place.name << " JD " << std::setprecision(12) << jd << ": expected " << expected
            << "°, got " << tropical << "°";
        ++compared;
      }
    }
  }
  EXPECT_GT(compared, 500);
}

TEST(Lagna, StayIsBoundedByTheMomentsItsSignChanges) {
  // Oracle: the chart computed afresh a second either side of each reported
  // moment, and every two minutes between them.
  for (const Place& place : kPlaces) {
    for (double jd = 2451545.0; jd < 2451546.0; jd += 0.173) {
      const Chart chart = ChartAt(jd, place);
      const int sign = chart.lagna.position.sign;
      const LagnaStay& stay = chart.lagna.stay;
      ASSERT_TRUE(std::isfinite(stay.enters) && std::isfinite(stay.leaves)) << place.name;
      ASSERT_LT(stay.enters, jd);
      ASSERT_GT(stay.leaves, jd);
      EXPECT_NEAR(stay.minutes_since_entering, (jd - stay.enters) * 1440.0, 1e-6);
      EXPECT_NEAR(stay.minutes_until_leaving, (stay.leaves - jd) * 1440.0, 1e-6);
      EXPECT_NE(LagnaSign(stay.enters - kSecond, place), sign)
          << place.name << " JD " << std::setprecision(12) << jd;
      EXPECT_EQ(LagnaSign(stay.enters + kSecond, place), sign)
          << place.name << " JD " << std::setprecision(12) << jd;
      EXPECT_EQ(LagnaSign(stay.leaves - kSecond, place), sign)
          << place.name << " JD " << std::setprecision(12) << jd;
      EXPECT_NE(LagnaSign(stay.leaves + kSecond, place), sign)
          << place.name << " JD " << std::setprecision(12) << jd;
      for (double t = stay.enters + kMinute; t < stay.leaves - kSecond; t += 2.0 * kMinute) {
        ASSERT_EQ(LagnaSign(t, place), sign)
            << place.name << " birth JD " << std::setprecision(12) << jd << ", at " << t;
      }
    }
  }
}

TEST(Lagna, SignChangesOverADayMatchTheChartAtEveryMoment) {
  // Inside the polar circles the Lagna jumps half a turn when the ecliptic
  // meets the horizon at the north or south point, and some signs never
  // rise; the changes must still account for the chart's Lagna sign at
  // every moment of the day (sampled every 20 seconds).
  for (const Place& place : kPolar) {
    for (const double birth : {2451545.0, 2460482.5}) {
      const Chart chart = ChartAt(birth, place);
      const auto changes = LagnaSignChanges(chart.frame, birth, birth + 1.0);
      ASSERT_GE(changes.size(), 2u) << place.name;
      int jumps = 0;
      for (std::size_t i = 0; i < changes.size(); ++i) {
        if (i > 0) {
          EXPECT_EQ(changes[i].sign_before, changes[i - 1].sign_after) << place.name;
          EXPECT_GT(changes[i].julian_day_ut, changes[i - 1].julian_day_ut);
        }
        const int step = (changes[i].sign_after - changes[i].sign_before + 12) % 12;
        if (step != 1) ++jumps;
      }
      EXPECT_GT(jumps, 0) << place.name << ": no jump found inside the polar circle";
      std::size_t next = 0;
      int sign = chart.lagna.position.sign;
      for (double t = birth + 10.0 * kSecond; t < birth + 1.0; t += 20.0 * kSecond) {
        while (next < changes.size() && changes[next].julian_day_ut <= t) {
          EXPECT_EQ(changes[next].sign_before, sign);
          sign = changes[next].sign_after;
          ++next;
        }
        const bool near_change =
            (next < changes.size() && changes[next].julian_day_ut - t < kSecond) ||
            (next > 0 && t - changes[next - 1].julian_day_ut < kSecond);
        if (near_change) continue;
        ASSERT_EQ(LagnaSign(t, place), sign)
            << place.name << " from JD " << std::setprecision(12) << birth << ", at " << t;
      }
    }
  }
}

TEST(Lagna, TakesLongerToRiseFarFromTheEquator) {
  // At Tromsø some signs rise in minutes and others take many hours; at the
  // equator every sign takes between about one and a half and two and a
  // half hours.
  auto stays = [](const Place& place) {
    std::vector<double> minutes;
    const Chart chart = ChartAt(2451545.0, place);
    for (const auto& c : LagnaSignChanges(chart.frame, 2451545.0, 2451547.0)) {
      minutes.push_back(c.julian_day_ut);
    }
    std::vector<double> lengths;
    for (std::size_t i = 1; i < minutes.size(); ++i) {
      lengths.push_back((minutes[i] - minutes[i - 1]) * 1440.0);
    }
    return lengths;
  };
  const auto equator = stays({"Quito", -0.1807, -78.4678});
  ASSERT_FALSE(equator.empty());
  for (const double m : equator) {
    EXPECT_GT(m, 85.0);
    EXPECT_LT(m, 150.0);
  }
  const auto tromso = stays(kPolar[0]);
  ASSERT_FALSE(tromso.empty());
  EXPECT_LT(*std::min_element(tromso.begin(), tromso.end()), 30.0);
  EXPECT_GT(*std::max_element(tromso.begin(), tromso.end()), 240.0);
}

}  // namespace
}  // namespace gunamela::horoscope
