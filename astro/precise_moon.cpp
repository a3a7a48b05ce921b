#include "astro/precise_moon.h"

#include <swephexp.h>

#include <cmath>
#include <limits>
#include <mutex>

#include "matching/names.h"

#ifndef GUNAMELA_SWE_EPHE_DIR
#define GUNAMELA_SWE_EPHE_DIR "/usr/share/libswe/ephe"
#endif

namespace gunamela::astro {

namespace {

// The library keeps its settings and open files in globals, which some
// builds (Debian's among them) make thread-local. Every call goes through
// this one lock, for builds where they are shared, and the settings are made
// once in each thread, for builds where they are not: a thread that skipped
// them would get another ayanamsa without a word.
std::mutex& SwissLock() {
  static std::mutex lock;
  return lock;
}

// The library's state of one thread: set up on first use, and closed when
// the thread ends so that its open files and buffers go with it.
struct ThreadSetUp {
  ThreadSetUp() {
    swe_set_ephe_path(GUNAMELA_SWE_EPHE_DIR);
    swe_set_sid_mode(SE_SIDM_LAHIRI, 0, 0);
  }
  ~ThreadSetUp() {
    const std::lock_guard<std::mutex> hold(SwissLock());
    swe_close();
  }
  ThreadSetUp(const ThreadSetUp&) = delete;
  ThreadSetUp& operator=(const ThreadSetUp&) = delete;
};

void SetUpOnce() { thread_local const ThreadSetUp set_up; }

// One longitude, or none unless the result came from the ephemeris files:
// without them the library quietly answers from its analytical theory.
std::optional<double> Longitude(double julian_day_ut, int flags) {
  double values[6] = {};
  char error[AS_MAXCH] = {};
  const int returned = swe_calc_ut(julian_day_ut, SE_MOON, SEFLG_SWIEPH | flags, values, error);
  if (returned < 0 || (returned & SEFLG_SWIEPH) == 0) return std::nullopt;
  double longitude = values[0];
  if (longitude >= 360.0) longitude -= 360.0;
  if (longitude < 0.0) longitude += 360.0;
  return longitude;
}

constexpr double kJ2000 = 2451545.0;

}  // namespace

std::optional<PreciseMoonPosition> PreciseMoonAt(double julian_day_ut) {
  std::optional<double> tropical, sidereal;
  {
    const std::lock_guard<std::mutex> hold(SwissLock());
    SetUpOnce();
    tropical = Longitude(julian_day_ut, 0);
    sidereal = Longitude(julian_day_ut, SEFLG_SIDEREAL);
  }
  if (!tropical || !sidereal) return std::nullopt;
  PreciseMoonPosition p;
  p.tropical_longitude = *tropical;
  p.sidereal_longitude = *sidereal;
  // The ayanamsa as the difference the library applied, nutation included.
  double a = std::fmod(*sidereal - *tropical, 360.0);
  if (a > 180.0) a -= 360.0;
  if (a <= -180.0) a += 360.0;
  p.ayanamsa = a;
  return p;
}

bool PreciseMoonAvailable() { return PreciseMoonAt(kJ2000).has_value(); }

double PreciseSiderealMoonLongitude(double t) {
  std::optional<double> sidereal;
  {
    const std::lock_guard<std::mutex> hold(SwissLock());
    SetUpOnce();
    sidereal = Longitude(kJ2000 + 36525.0 * t, SEFLG_SIDEREAL);
  }
  return sidereal.value_or(std::numeric_limits<double>::quiet_NaN());
}

std::optional<MoonChart> ComputePreciseMoonChart(const ChartInput& input) {
  MoonChart chart;
  chart.time = ComputeTimeArguments(input);
  // The chart's Julian day is the count at noon of the civil date.
  const double julian_day_ut = chart.time.JulianDay - 0.5 + chart.time.UniversalTime / 24.0;
  const auto moon = PreciseMoonAt(julian_day_ut);
  if (!moon) return std::nullopt;
  chart.tropical_longitude = moon->tropical_longitude;
  chart.ayanamsa = moon->ayanamsa;
  chart.sidereal_longitude = moon->sidereal_longitude;
  const double whole_degrees = std::floor(chart.sidereal_longitude);
  chart.sign_index = static_cast<int>(std::floor(whole_degrees / 30.0));
  chart.nakshatra_index = static_cast<int>(std::floor((chart.sidereal_longitude * 60.0) / 800.0));
  chart.chart.MoonPositionText = FormatSignPosition(chart.sidereal_longitude);
  chart.chart.NakshatraName =
      std::string(matching::kNakshatraNames[static_cast<std::size_t>(chart.nakshatra_index)]);
  chart.chart.RashiName = std::string(RashiFullName(chart.sign_index));
  return chart;
}

MoonModel PreciseMoon() {
  MoonModel model;
  model.kind = Ephemeris::Precise;
  model.chart = &ComputePreciseMoonChart;
  model.sidereal = &PreciseSiderealMoonLongitude;
  model.available = &PreciseMoonAvailable;
  return model;
}

}  // namespace gunamela::astro
