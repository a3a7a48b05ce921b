// How often the program's lunar series and the Swiss Ephemeris put the Moon
// in different nakshatras or signs: 200,000 moments drawn uniformly from
// 1901-01-01 00:00 to 2051-01-01 00:00 universal time, with a fixed seed so
// that every run prints the same figures.
//
//   agreement [count] [seed]
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "astro/ephemeris.h"
#include "astro/precise_moon.h"

namespace {

using namespace gunamela;

constexpr double kFirstJulianDay = 2415385.5;  // 1901-01-01 00:00 UT
constexpr double kLastJulianDay = 2470172.5;   // 2051-01-01 00:00 UT

int NakshatraOf(double longitude) { return static_cast<int>(std::floor(longitude * 60.0 / 800.0)); }
int SignOf(double longitude) { return static_cast<int>(std::floor(std::floor(longitude) / 30.0)); }

// Signed difference a - b in (-180, 180], in arc-seconds.
double ArcSecondsBetween(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d > 180.0) d -= 360.0;
  if (d <= -180.0) d += 360.0;
  return d * 3600.0;
}

void PrintRate(const char* what, long long count, long long total) {
  if (count == 0) {
    std::printf("%-10s differs in none of %lld moments\n", what, total);
    return;
  }
  std::printf("%-10s differs in %lld of %lld moments: 1 in %.0f (%.4f %%)\n", what, count, total,
              static_cast<double>(total) / static_cast<double>(count),
              100.0 * static_cast<double>(count) / static_cast<double>(total));
}

}  // namespace

int main(int argc, char** argv) {
  const long long count = argc > 1 ? std::atoll(argv[1]) : 200000;
  const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20240607;
  if (!astro::PreciseMoonAvailable()) {
    std::fprintf(stderr, "agreement: the Swiss Ephemeris files cannot be read\n");
    return 2;
  }
  // The generator's raw output is turned into [0, 1) by hand, so the moments
  // do not depend on the standard library's distribution code.
  std::mt19937_64 rng(seed);
  long long nakshatra_differs = 0, sign_differs = 0, done = 0;
  double sum = 0, sum_abs = 0, largest = 0;
  for (long long i = 0; i < count; ++i) {
    const double u = static_cast<double>(rng() >> 11) * 0x1.0p-53;
    const double julian_day = kFirstJulianDay + u * (kLastJulianDay - kFirstJulianDay);
    const double t = (julian_day - 2451545.0) / 36525.0;
    const double series = astro::SiderealMoonLongitude(t);
    const auto precise = astro::PreciseMoonAt(julian_day);
    if (!precise) {
      std::fprintf(stderr, "agreement: no precise Moon for JD %.6f\n", julian_day);
      return 2;
    }
    const double p = precise->sidereal_longitude;
    if (NakshatraOf(series) != NakshatraOf(p)) ++nakshatra_differs;
    if (SignOf(series) != SignOf(p)) ++sign_differs;
    const double d = ArcSecondsBetween(series, p);
    sum += d;
    sum_abs += std::abs(d);
    largest = std::max(largest, std::abs(d));
    ++done;
  }
  std::printf("%lld moments, 1901-2050 UT, seed %" PRIu64 "\n", done, seed);
  PrintRate("nakshatra", nakshatra_differs, done);
  PrintRate("sign", sign_differs, done);
  std::printf(
      "series minus precise, sidereal longitude: mean %+.1f\", mean |d| %.1f\", largest %.1f\"\n",
      sum / static_cast<double>(done), sum_abs / static_cast<double>(done), largest);
  return 0;
}
