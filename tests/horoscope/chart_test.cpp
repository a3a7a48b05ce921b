// The birth chart: published positions, independent computations where no
// published figure is at hand, the derived sign/nakshatra/pada/house values,
// the refusal of impossible places, the fallback to the analytical theory
// when the data files are missing, and calls from several threads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <string>
#include <thread>
#include <vector>

#include "horoscope/chart.h"
#include "tests/horoscope/textbook.h"

namespace gunamela::horoscope {
namespace {

using textbook::ArcSeconds;

// The apparent tropical longitude of date of a graha in a chart.
double Tropical(const Chart& chart, Graha graha) {
  return textbook::Normalised(chart[graha].position.longitude - chart.ayanamsa);
}

Chart ChartAt(double julian_day_ut, double latitude = 28.6139, double longitude = 77.2090) {
  auto chart = ComputeChart({julian_day_ut, latitude, longitude});
  EXPECT_TRUE(chart.ok()) << chart.error();
  return chart.ok() ? *chart : Chart{};
}

class ChartWithFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto probe = ComputeChart({2451545.0, 0.0, 0.0});
    ASSERT_TRUE(probe.ok()) << probe.error();
    ASSERT_EQ(probe->source, EphemerisSource::SwissFiles)
        << "the Swiss Ephemeris files (swe-standard-data) cannot be read from "
        << DefaultEphemerisDirectory();
  }
};

struct Published {
  const char* what;
  Graha graha;
  double julian_day_tt;
  double delta_t_seconds;  // dynamical minus universal time
  double longitude;        // apparent, equinox of date, degrees
};

TEST_F(ChartWithFiles, AgreesWithPublishedPositions) {
  // Source: J. Meeus, Astronomical Algorithms, 2nd ed. (1998).
  // - Example 25.b, the Sun on 1992 October 13.0 TD from the full VSOP87:
  //   apparent α = 13h13m30.749s, δ = −7°47'01.74", true obliquity
  //   23°26'24.83"; converted to longitude below.
  // - Example 47.a, the Moon on 1992 April 12.0 TD: apparent λ = 133.167265°.
  // - Example 33.a, Venus on 1992 December 20.0 TD: apparent λ = 313.08102°.
  // ΔT from Meeus Table 10.A (about 58.5-59 s in 1992); a second of ΔT
  // moves the Moon 0.5" and the others far less. The two series examples
  // are good to about 2"; tolerance 3".
  const double alpha = (13.0 + 13.0 / 60.0 + 30.749 / 3600.0) * 15.0;
  const double delta = -(7.0 + 47.0 / 60.0 + 1.74 / 3600.0);
  const double eps = 23.0 + 26.0 / 60.0 + 24.83 / 3600.0;
  const double r = textbook::kRad;
  const double sun = textbook::Normalised(
      std::atan2(std::sin(alpha * r) * std::cos(eps * r) + std::tan(delta * r) * std::sin(eps * r),
                 std::cos(alpha * r)) /
      r);
  const Published cases[] = {
      {"Sun, Meeus 25.b", Graha::Sun, 2448908.5, 59.0, sun},
      {"Moon, Meeus 47.a", Graha::Moon, 2448724.5, 58.5, 133.167265},
      {"Venus, Meeus 33.a", Graha::Venus, 2448976.5, 59.0, 313.08102},
  };
  for (const auto& c : cases) {
    const double julian_day_ut = c.julian_day_tt - c.delta_t_seconds / 86400.0;
    const Chart chart = ChartAt(julian_day_ut);
    const double got = Tropical(chart, c.graha);
    EXPECT_LT(std::abs(ArcSeconds(got, c.longitude)), 3.0)
        << c.what << ": JD(UT) " << std::setprecision(12) << julian_day_ut << " expected "
        << c.longitude << "°, got " << got << "° (" << ArcSeconds(got, c.longitude) << "\")";
  }
}

TEST_F(ChartWithFiles, LahiriAyanamsaHasItsDefiningValue) {
  // Source: the Lahiri ayanamsa as adopted by the Indian Calendar Reform
  // Committee (Indian Astronomical Ephemeris): 23°15'00.658" on 1956 March
  // 21, 0h, true value (nutation included). Tolerance 0.5".
  const Chart chart = ChartAt(2435553.5);
  const double expected = -(23.0 + 15.0 / 60.0 + 0.658 / 3600.0);
  EXPECT_LT(std::abs(chart.ayanamsa - expected) * 3600.0, 0.5)
      << "expected " << std::setprecision(10) << expected << "°, got " << chart.ayanamsa << "°";
}

TEST_F(ChartWithFiles, RahuIsTheMeanNodeAndKetuItsOpposite) {
  // Independent computation: the mean node of Meeus 47.7 plus the nutation
  // in longitude (chapter 22, four terms, good to 0.5"). The node moves
  // 0.002" a second, so the difference of dynamical and universal time does
  // not matter. Tolerance 2".
  for (const double jd : {2415020.5, 2433282.5, 2446292.708333, 2451545.0, 2469807.5}) {
    const Chart chart = ChartAt(jd);
    const double t = textbook::Centuries(jd);
    const double expected = textbook::MeanNode(t) + textbook::NutationAt(t).longitude;
    const double rahu = Tropical(chart, Graha::Rahu);
    EXPECT_LT(std::abs(ArcSeconds(rahu, expected)), 2.0)
        << "JD " << std::setprecision(12) << jd << ": expected " << expected << "°, got " << rahu;
    EXPECT_LT(std::abs(ArcSeconds(chart[Graha::Ketu].position.longitude,
                                  chart[Graha::Rahu].position.longitude + 180.0)),
              1e-6);
    EXPECT_TRUE(chart[Graha::Rahu].retrograde);
    EXPECT_TRUE(chart[Graha::Ketu].retrograde);
    EXPECT_EQ(chart[Graha::Ketu].speed, chart[Graha::Rahu].speed);
  }
}

TEST_F(ChartWithFiles, PlanetsAgreeWithKeplerianElements) {
  // Independent computation: geocentric longitudes from Standish's
  // Keplerian elements (JPL, Table 1, 1800-2050), with light time,
  // aberration, precession and nutation. No published figure for these
  // planets is at hand that could be quoted with certainty, so this checks
  // that each graha is the body it claims to be, in the right frame and time
  // scale, to the accuracy of the elements: their heliocentric errors reach
  // 15" (Mercury), 40" (Mars), 400" (Jupiter) and 600" (Saturn), and the
  // Earth's 20" is magnified when a planet is near. Retrograde flags must
  // agree wherever the planet moves faster than 0.02° a day.
  struct Case {
    Graha graha;
    const textbook::Elements* elements;
    double tolerance_degrees;
  };
  const Case cases[] = {
      {Graha::Sun, nullptr, 0.02},
      {Graha::Mercury, &textbook::kMercury, 0.05},
      {Graha::Venus, &textbook::kVenus, 0.05},
      {Graha::Mars, &textbook::kMars, 0.1},
      {Graha::Jupiter, &textbook::kJupiter, 0.2},
      {Graha::Saturn, &textbook::kSaturn, 0.25},
  };
  int retrograde_seen = 0;
  // Every 97.3 days from 1900 to 2050: all phases of every planet.
  for (double jd = 2415020.5; jd < 2469807.5; jd += 97.3) {
    const Chart chart = ChartAt(jd);
    for (const auto& c : cases) {
      const double expected = textbook::GeocentricLongitude(c.elements, jd);
      const double got = Tropical(chart, c.graha);
      ASSERT_LT(std::abs(ArcSeconds(got, expected)) / 3600.0, c.tolerance_degrees)
          << Name(c.graha) << " at JD " << std::setprecision(12) << jd << ": expected " << expected
          << "°, got " << got << "°";
      const double speed = ArcSeconds(textbook::GeocentricLongitude(c.elements, jd + 0.5),
                                      textbook::GeocentricLongitude(c.elements, jd - 0.5)) /
                           3600.0;
      if (std::abs(speed) > 0.02) {
        EXPECT_EQ(chart[c.graha].retrograde, speed < 0)
            << Name(c.graha) << " at JD " << std::setprecision(12) << jd << ": speed " << speed
            << "°/day by the elements, " << chart[c.graha].speed << " by the chart";
        if (speed < 0) ++retrograde_seen;
      }
    }
  }
  EXPECT_GT(retrograde_seen, 100);  // the flags were really put to the test
}

TEST(SignPosition, DerivesSignDegreesNakshatraAndPada) {
  struct Case {
    double longitude;
    int sign;
    const char* degree_text;
    int nakshatra;
    int pada;
  };
  const Case cases[] = {
      {0.0, 0, "0\xC2\xB0 0' 0\"", 0, 1},
      {3.0 + 1.0 / 3.0 - 1e-9, 0, "3\xC2\xB0 19' 59\"", 0, 1},    // last instant of pada 1
      {3.0 + 1.0 / 3.0 + 1e-9, 0, "3\xC2\xB0 20' 0\"", 0, 2},     // first of pada 2
      {13.0 + 1.0 / 3.0 - 1e-9, 0, "13\xC2\xB0 19' 59\"", 0, 4},  // end of Ashwini
      {13.0 + 1.0 / 3.0 + 1e-9, 0, "13\xC2\xB0 20' 0\"", 1, 1},   // Bharani begins
      {29.99999999, 0, "29\xC2\xB0 59' 59\"", 2, 1},              // truncated, not rounded
      {30.0, 1, "0\xC2\xB0 0' 0\"", 2, 2},
      {103.1283556, 3, "13\xC2\xB0 7' 42\"", 7, 3},  // the program's Delhi Moon: Pushya
      {199.4623772, 6, "19\xC2\xB0 27' 44\"", 14, 4},
      {359.9999999, 11, "29\xC2\xB0 59' 59\"", 26, 4},
      {360.0, 0, "0\xC2\xB0 0' 0\"", 0, 1},     // a full turn is Aries again
      {-10.0, 11, "20\xC2\xB0 0' 0\"", 26, 2},  // below zero wraps to Pisces
  };
  for (const auto& c : cases) {
    const SignPosition p = SignPositionOf(c.longitude);
    EXPECT_EQ(p.sign, c.sign) << std::setprecision(12) << c.longitude;
    EXPECT_EQ(p.degree_text, c.degree_text) << std::setprecision(12) << c.longitude;
    EXPECT_EQ(p.nakshatra, c.nakshatra) << std::setprecision(12) << c.longitude;
    EXPECT_EQ(p.pada, c.pada) << std::setprecision(12) << c.longitude;
  }
}

TEST(HouseFrom, CountsWholeSignsAcrossTheWrap) {
  struct Case {
    int from, sign, house;
  };
  const Case cases[] = {
      {0, 0, 1},  {0, 11, 12}, {11, 0, 2}, {11, 11, 1}, {10, 1, 4},
      {9, 8, 12}, {3, 9, 7},   {6, 5, 12}, {8, 3, 8},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HouseFrom(c.from, c.sign), c.house) << "from " << c.from << " to " << c.sign;
  }
}

TEST_F(ChartWithFiles, HousesAreCountedFromTheLagna) {
  for (double jd = 2446292.5; jd < 2446293.5; jd += 0.09) {
    const Chart chart = ChartAt(jd);
    for (const GrahaPosition& g : chart.grahas) {
      EXPECT_EQ(g.house, HouseFrom(chart.lagna.position.sign, g.position.sign));
    }
  }
}

TEST_F(ChartWithFiles, BirthDetailsGiveTheMomentAndPlace) {
  // The program's worked example: 15 August 1985, 10:30 at 77°13' East,
  // zone 5:30, is 05:00 UT; latitude 28°37' North. The Moon is in Pushya.
  astro::ChartInput in;
  in.Year = 1985;
  in.Month = 8;
  in.Day = 15;
  in.Hour = 10;
  in.Minute = 30;
  in.ZoneHours = 5;
  in.ZoneMinutes = 30;
  in.LongitudeDegrees = 77;
  in.LongitudeMinutes = 13;
  in.LongitudeSide = astro::EastWest::East;
  in.LatitudeDegrees = 28;
  in.LatitudeMinutes = 37;
  const BirthMoment m = BirthMomentOf(in);
  EXPECT_NEAR(m.julian_day_ut, 2446292.5 + 5.0 / 24.0, 1e-9);
  EXPECT_NEAR(m.latitude, 28.0 + 37.0 / 60.0, 1e-12);
  EXPECT_NEAR(m.longitude, 77.0 + 13.0 / 60.0, 1e-12);
  in.LatitudeSide = astro::NorthSouth::South;
  in.LongitudeSide = astro::EastWest::West;
  const BirthMoment west = BirthMomentOf(in);
  EXPECT_LT(west.latitude, 0.0);
  EXPECT_LT(west.longitude, 0.0);

  const Chart chart = ChartAt(m.julian_day_ut, m.latitude, m.longitude);
  EXPECT_EQ(NakshatraName(chart[Graha::Moon].position.nakshatra), "Pushya");
  EXPECT_EQ(SignName(chart[Graha::Moon].position.sign), "Cancer");
}

TEST_F(ChartWithFiles, ImpossiblePlacesAreRefusedAndPolarOnesAccepted) {
  const double jd = 2451545.0;
  for (const double latitude : {90.0, -90.0, 90.5, std::nan("")}) {
    const auto chart = ComputeChart({jd, latitude, 0.0});
    EXPECT_FALSE(chart.ok()) << latitude;
    EXPECT_FALSE(chart.error().empty());
  }
  EXPECT_FALSE(ComputeChart({jd, 10.0, 180.5}).ok());
  EXPECT_FALSE(ComputeChart({std::nan(""), 10.0, 10.0}).ok());
  const auto far_future = ComputeChart({1e8, 10.0, 10.0});  // beyond every theory's years
  EXPECT_FALSE(far_future.ok());
  EXPECT_NE(far_future.error().find("Swiss Ephemeris"), std::string::npos) << far_future.error();
  // Tromsø, inside the Arctic circle, where quadrant house systems fail,
  // and places nearer the poles still.
  for (const double latitude : {69.65, 78.22, 89.99, -77.85, -89.99}) {
    const auto chart = ComputeChart({jd, latitude, 18.96});
    ASSERT_TRUE(chart.ok()) << latitude << ": " << chart.error();
    EXPECT_GE(chart->lagna.position.longitude, 0.0);
    EXPECT_LT(chart->lagna.position.longitude, 360.0);
  }
}

TEST_F(ChartWithFiles, MissingFilesFallBackToTheAnalyticalTheoryAndSaySo) {
  const std::filesystem::path empty =
      std::filesystem::temp_directory_path() /
      ("gunamela-no-ephemeris-" +
       std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::create_directories(empty);
  EphemerisSettings without;
  without.directory = empty.string();
  const BirthMoment moment{2446292.708333, 28.6139, 77.2090};

  const auto from_files = ComputeChart(moment);
  const auto from_theory = ComputeChart(moment, without);
  const auto from_files_again = ComputeChart(moment);
  std::filesystem::remove_all(empty);

  ASSERT_TRUE(from_files.ok() && from_theory.ok() && from_files_again.ok());
  EXPECT_EQ(from_files->source, EphemerisSource::SwissFiles);
  EXPECT_EQ(from_theory->source, EphemerisSource::Moshier);
  EXPECT_EQ(Name(from_theory->source), "moshier");
  EXPECT_EQ(from_files_again->source, EphemerisSource::SwissFiles);
  // Moshier's theory stays within a few arc-seconds of the files here.
  for (const Graha g : kGrahas) {
    EXPECT_LT(std::abs(ArcSeconds((*from_theory)[g].position.longitude,
                                  (*from_files)[g].position.longitude)),
              5.0)
        << Name(g);
  }
  EXPECT_EQ(from_files_again->lagna.position.longitude, from_files->lagna.position.longitude);
}

TEST_F(ChartWithFiles, ThreadsGetTheSameChartsAsOneThread) {
  std::vector<BirthMoment> moments;
  moments.reserve(40);
  for (int i = 0; i < 40; ++i) {
    moments.push_back({2440000.5 + 331.7 * i, -60.0 + 3.0 * i, -170.0 + 8.5 * i});
  }
  std::vector<Chart> serial;
  serial.reserve(moments.size());
  for (const auto& m : moments) serial.push_back(*ComputeChart(m));

  constexpr int kThreads = 4;
  std::vector<std::vector<Chart>> parallel(kThreads);
  std::vector<std::thread> threads;
  threads.reserve(kThreads);
  for (int k = 0; k < kThreads; ++k) {
    threads.emplace_back([&, k] {
      for (int round = 0; round < 3; ++round) {
        parallel[static_cast<std::size_t>(k)].clear();
        for (const auto& m : moments)
          parallel[static_cast<std::size_t>(k)].push_back(*ComputeChart(m));
      }
    });
  }
  for (auto& t : threads) t.join();
  for (const auto& charts : parallel) {
    ASSERT_EQ(charts.size(), serial.size());
    for (std::size_t i = 0; i < charts.size(); ++i) {
      EXPECT_EQ(charts[i].lagna.position.longitude, serial[i].lagna.position.longitude);
      EXPECT_EQ(charts[i].source, EphemerisSource::SwissFiles);
      for (const Graha g : kGrahas) {
        EXPECT_EQ(charts[i][g].position.longitude, serial[i][g].position.longitude) << Name(g);
      }
    }
  }
}

}  // namespace
}  // namespace gunamela::horoscope
