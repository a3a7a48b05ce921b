#include "horoscope/chart.h"

#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "matching/names.h"

namespace gunamela::horoscope {

namespace {

constexpr double kRad = std::numbers::pi / 180.0;
constexpr double kJ2000 = 2451545.0;
constexpr double kDaysPerCentury = 36525.0;
constexpr double kMinutesPerDay = 1440.0;

// How far the right ascension of the meridian turns in a day of universal
// time: the Earth's rotation against the equinox.
constexpr double kArmcDegreesPerDay = 360.98564736629;

// How fast the Lahiri ayanamsa grows, degrees a day (50.3" a year): the
// sidereal speed of a graha is its tropical speed less this.
constexpr double kAyanamsaDegreesPerDay = 1.3969713 / 36525.0;

// The Lagna cannot keep its sign for a whole sidereal day, so a day either
// side of the birth always holds its entry and its exit.
constexpr double kLagnaSearchDays = 1.0;

struct GrahaRow {
  Graha graha;
  std::string_view name;
  std::string_view abbreviation;
  int swe_body;  // -1: derived from the row before
};

// clang-format off
constexpr std::array<GrahaRow, kGrahaCount> kGrahaRows = {{
    {Graha::Sun,     "Sun",     "Su", SE_SUN},
    {Graha::Moon,    "Moon",    "Mo", SE_MOON},
    {Graha::Mars,    "Mars",    "Ma", SE_MARS},
    {Graha::Mercury, "Mercury", "Me", SE_MERCURY},
    {Graha::Jupiter, "Jupiter", "Ju", SE_JUPITER},
    {Graha::Venus,   "Venus",   "Ve", SE_VENUS},
    {Graha::Saturn,  "Saturn",  "Sa", SE_SATURN},
    {Graha::Rahu,    "Rahu",    "Ra", SE_MEAN_NODE},
    {Graha::Ketu,    "Ketu",    "Ke", -1},
}};
// clang-format on

constexpr bool RowsInGrahaOrder() {
  for (std::size_t i = 0; i < kGrahaRows.size(); ++i) {
    if (kGrahaRows[i].graha != kGrahas[i] || static_cast<std::size_t>(kGrahas[i]) != i) {
      return false;
    }
  }
  return true;
}
static_assert(RowsInGrahaOrder());

double Normalised(double degrees) {
  double d = std::fmod(degrees, 360.0);
  if (d < 0.0) d += 360.0;
  if (d >= 360.0) d -= 360.0;
  return d;
}

int SignOf(double longitude) {
  // Whole degrees first, as the program's Moon chart does, so that a
  // longitude a hair below a boundary stays in the sign it shows.
  return static_cast<int>(std::floor(std::floor(longitude) / 30.0));
}

void AppendNumber(std::string& text, int n) { text += std::to_string(n); }

// "13° 7' 42\"": whole degrees within the sign, then arc-minutes and
// arc-seconds, each truncated.
std::string DegreeText(double longitude) {
  const double d = std::floor(longitude);
  const int ds = static_cast<int>(d) - 30 * SignOf(longitude);
  const double mf = 60.0 * (longitude - d);
  const double mi = std::floor(mf);
  const int se = static_cast<int>(std::floor(60.0 * (mf - mi)));
  std::string text;
  text.reserve(16);
  AppendNumber(text, ds);
  text += "\xC2\xB0 ";
  AppendNumber(text, static_cast<int>(mi));
  text += "' ";
  AppendNumber(text, se);
  text += "\"";
  return text;
}

// Right ascension (degrees) of the ecliptic point at tropical longitude
// `lambda`, and its declination, for obliquity `eps` (radians).
void EquatorialOf(double lambda, double eps, double& alpha, double& delta) {
  const double l = lambda * kRad;
  alpha = std::atan2(std::sin(l) * std::cos(eps), std::cos(l)) / kRad;
  delta = std::asin(std::sin(eps) * std::sin(l)) / kRad;
}

double ArmcAt(const LagnaFrame& frame, double julian_day_ut) {
  return frame.armc + kArmcDegreesPerDay * (julian_day_ut - frame.julian_day_ut);
}

int LagnaSignAt(const LagnaFrame& frame, double julian_day_ut) {
  return SignOf(SiderealLagnaAt(frame, julian_day_ut));
}

// The values of the right ascension of the meridian at which the Lagna can
// change sign. The Lagna is always on the eastern horizon, where every point
// is rising, so it meets a sign boundary only when that boundary rises.
// Inside the polar circles it also jumps half a turn when the ecliptic's
// crossing of the horizon passes the north or south point.
std::vector<double> EventArmcs(const LagnaFrame& frame) {
  std::vector<double> armcs;
  armcs.reserve(16);
  const double eps = frame.obliquity * kRad;
  const double tan_phi = std::tan(frame.latitude * kRad);
  for (int k = 0; k < 12; ++k) {
    double alpha = 0, delta = 0;
    EquatorialOf(30.0 * k - frame.ayanamsa, eps, alpha, delta);
    const double cos_h = -tan_phi * std::tan(delta * kRad);
    if (std::abs(cos_h) > 1.0) continue;  // never rises, or never sets
    armcs.push_back(alpha - std::acos(cos_h) / kRad);
  }
  // The meridian's two points on the horizon as declination and hour angle.
  const double phi = frame.latitude;
  const std::array<std::array<double, 2>, 2> meridian_points =
      phi >= 0.0 ? std::array<std::array<double, 2>, 2>{{{90.0 - phi, 180.0}, {phi - 90.0, 0.0}}}
                 : std::array<std::array<double, 2>, 2>{{{90.0 + phi, 0.0}, {-90.0 - phi, 180.0}}};
  for (const auto& [declination, hour_angle] : meridian_points) {
    const double s = std::sin(declination * kRad) / std::sin(eps);
    if (std::abs(s) > 1.0) continue;  // outside the polar circles
    const double l1 = std::asin(s) / kRad;
    for (const double lambda : {l1, 180.0 - l1}) {
      double alpha = 0, delta = 0;
      EquatorialOf(lambda, eps, alpha, delta);
      armcs.push_back(alpha + hour_angle);
    }
  }
  return armcs;
}

}  // namespace

std::string_view Name(Graha graha) { return kGrahaRows[static_cast<std::size_t>(graha)].name; }

std::string_view Abbreviation(Graha graha) {
  return kGrahaRows[static_cast<std::size_t>(graha)].abbreviation;
}

double JulianDayUt(const astro::TimeArguments& time) {
  return time.JulianDay - 0.5 + time.UniversalTime / 24.0;
}

BirthMoment BirthMomentOf(const astro::ChartInput& input) {
  const astro::TimeArguments time = astro::ComputeTimeArguments(input);
  BirthMoment m;
  m.julian_day_ut = JulianDayUt(time);
  const double latitude = input.LatitudeDegrees + input.LatitudeMinutes / 60.0;
  m.latitude = input.LatitudeSide == astro::NorthSouth::South ? -latitude : latitude;
  m.longitude = -time.Longitude;  // the time arguments count east as negative
  return m;
}

double CenturiesSinceJ2000(double julian_day_ut) {
  return (julian_day_ut - kJ2000) / kDaysPerCentury;
}

SignPosition SignPositionOf(double sidereal_longitude) {
  SignPosition p;
  p.longitude = Normalised(sidereal_longitude);
  p.sign = std::clamp(SignOf(p.longitude), 0, 11);
  p.degree_text = DegreeText(p.longitude);
  // Arc-minutes: a nakshatra spans 800 of them and a pada 200.
  const double minutes = p.longitude * 60.0;
  p.nakshatra = std::clamp(static_cast<int>(std::floor(minutes / 800.0)), 0, 26);
  const double into = minutes - 800.0 * p.nakshatra;
  p.pada = std::clamp(static_cast<int>(std::floor(into / 200.0)) + 1, 1, 4);
  return p;
}

std::string_view SignName(int sign) {
  return matching::kSignNames[static_cast<std::size_t>(std::clamp(sign, 0, 11))];
}

std::string_view NakshatraName(int nakshatra) {
  return matching::kNakshatraNames[static_cast<std::size_t>(std::clamp(nakshatra, 0, 26))];
}

int HouseFrom(int from_sign, int sign) { return ((sign - from_sign) % 12 + 12) % 12 + 1; }

double LagnaStay::ToleranceMinutes() const {
  return std::min(minutes_since_entering, minutes_until_leaving);
}

double TropicalAscendant(double armc, double obliquity, double latitude) {
  const double theta = armc * kRad;
  const double eps = obliquity * kRad;
  const double phi = latitude * kRad;
  // One of the two points where the ecliptic meets the horizon...
  double lambda = std::atan2(std::cos(theta),
                             -(std::sin(theta) * std::cos(eps) + std::tan(phi) * std::sin(eps)));
  // ...and the other one when this one has a western hour angle.
  const double alpha = std::atan2(std::sin(lambda) * std::cos(eps), std::cos(lambda));
  if (std::sin(theta - alpha) > 0.0) lambda += std::numbers::pi;
  return Normalised(lambda / kRad);
}

double SiderealLagnaAt(const LagnaFrame& frame, double julian_day_ut) {
  const double tropical =
      TropicalAscendant(ArmcAt(frame, julian_day_ut), frame.obliquity, frame.latitude);
  return Normalised(tropical + frame.ayanamsa);
}

std::vector<SignChange> LagnaSignChanges(const LagnaFrame& frame, double from, double to) {
  std::vector<double> times;
  if (!(to > from)) return {};
  const double turn_days = 360.0 / kArmcDegreesPerDay;
  const double armc_from = ArmcAt(frame, from);
  for (const double armc : EventArmcs(frame)) {
    double t =
        from + std::fmod(std::fmod(armc - armc_from, 360.0) + 360.0, 360.0) / kArmcDegreesPerDay;
    if (t <= from) t += turn_days;
    for (; t < to; t += turn_days) times.push_back(t);
  }
  std::sort(times.begin(), times.end());
  // The sign is constant between two events; an event where it does not
  // change (a boundary grazing the horizon) is dropped.
  std::vector<SignChange> changes;
  double previous_time = from;
  int previous_sign = -1;
  for (std::size_t i = 0; i <= times.size(); ++i) {
    const double end = i < times.size() ? times[i] : to;
    const int sign = LagnaSignAt(frame, 0.5 * (previous_time + end));
    if (previous_sign >= 0 && sign != previous_sign) {
      changes.push_back({previous_time, previous_sign, sign});
    }
    previous_sign = sign;
    previous_time = end;
  }
  return changes;
}

std::vector<SignChange> GrahaSignChanges(const GrahaPosition& graha, double birth, double from,
                                         double to) {
  std::vector<SignChange> changes;
  const double v = graha.speed;
  if (v == 0.0 || !(to > from)) return changes;
  const double lambda = graha.position.longitude;
  // The longitude without reduction, so that boundaries are multiples of 30.
  const double at_from = lambda + v * (from - birth);
  const double at_to = lambda + v * (to - birth);
  const double lo = std::min(at_from, at_to), hi = std::max(at_from, at_to);
  const auto sign_of_boundary = [](long long k) { return static_cast<int>(((k % 12) + 12) % 12); };
  for (auto k = static_cast<long long>(std::floor(lo / 30.0)) + 1;
       static_cast<double>(k) * 30.0 <= hi; ++k) {
    const double boundary = static_cast<double>(k) * 30.0;
    if (boundary <= lo) continue;
    SignChange c;
    c.julian_day_ut = birth + (boundary - lambda) / v;
    if (v > 0.0) {
      c.sign_before = sign_of_boundary(k - 1);
      c.sign_after = sign_of_boundary(k);
    } else {
      c.sign_before = sign_of_boundary(k);
      c.sign_after = sign_of_boundary(k - 1);
    }
    changes.push_back(c);
  }
  std::sort(changes.begin(), changes.end(), [](const SignChange& a, const SignChange& b) {
    return a.julian_day_ut < b.julian_day_ut;
  });
  return changes;
}

Result<Chart> ComputeChart(const BirthMoment& moment, const EphemerisSettings& settings) {
  if (!std::isfinite(moment.julian_day_ut) || !std::isfinite(moment.latitude) ||
      !std::isfinite(moment.longitude)) {
    return Result<Chart>::Failure("the birth moment or place is not a number");
  }
  if (std::abs(moment.latitude) >= 90.0) {
    return Result<Chart>::Failure("the latitude must be less than 90 degrees north or south");
  }
  if (std::abs(moment.longitude) > 180.0) {
    return Result<Chart>::Failure("the longitude must lie between 180 degrees west and east");
  }

  Chart chart;
  chart.moment = moment;
  const double jd = moment.julian_day_ut;
  std::array<std::array<double, 6>, kGrahaCount> values{};
  double true_obliquity = 0, sidereal_hours = 0, ayanamsa = 0;
  bool from_files = true;
  {
    const SwissSession session(settings);
    char error[AS_MAXCH] = {};
    for (std::size_t i = 0; i < kGrahaRows.size(); ++i) {
      const int body = kGrahaRows[i].swe_body;
      if (body < 0) continue;
      // Tropical and apparent; the ayanamsa is taken off below once for all,
      // as the library's sidereal flag would for each at a higher cost.
      const int returned =
          swe_calc_ut(jd, body, SEFLG_SWIEPH | SEFLG_SPEED, values[i].data(), error);
      if (returned < 0) return Result<Chart>::Failure(std::string("Swiss Ephemeris: ") + error);
      // The mean node is a formula, computed alike with and without the files.
      if (body != SE_MEAN_NODE && SourceOfFlags(returned) == EphemerisSource::Moshier) {
        from_files = false;
      }
    }
    double nutation[6] = {};
    if (swe_calc_ut(jd, SE_ECL_NUT, 0, nutation, error) < 0) {
      return Result<Chart>::Failure(std::string("Swiss Ephemeris: ") + error);
    }
    true_obliquity = nutation[0];
    sidereal_hours = swe_sidtime0(jd, nutation[0], nutation[2]);
    // With the nutation, as the apparent tropical positions carry it.
    if (swe_get_ayanamsa_ex_ut(jd, SEFLG_SWIEPH, &ayanamsa, error) < 0) {
      return Result<Chart>::Failure(std::string("Swiss Ephemeris: ") + error);
    }
  }
  chart.source = from_files ? EphemerisSource::SwissFiles : EphemerisSource::Moshier;
  chart.ayanamsa = -ayanamsa;

  chart.frame.julian_day_ut = jd;
  chart.frame.armc = Normalised(sidereal_hours * 15.0 + moment.longitude);
  chart.frame.obliquity = true_obliquity;
  chart.frame.latitude = moment.latitude;
  chart.frame.ayanamsa = chart.ayanamsa;

  chart.lagna.position = SignPositionOf(SiderealLagnaAt(chart.frame, jd));
  const int lagna_sign = chart.lagna.position.sign;
  LagnaStay& stay = chart.lagna.stay;
  const auto before = LagnaSignChanges(chart.frame, jd - kLagnaSearchDays, jd);
  const auto after = LagnaSignChanges(chart.frame, jd, jd + kLagnaSearchDays);
  constexpr double kNever = std::numeric_limits<double>::quiet_NaN();
  stay.enters = before.empty() ? kNever : before.back().julian_day_ut;
  stay.leaves = after.empty() ? kNever : after.front().julian_day_ut;
  stay.minutes_since_entering = (jd - stay.enters) * kMinutesPerDay;
  stay.minutes_until_leaving = (stay.leaves - jd) * kMinutesPerDay;

  for (std::size_t i = 0; i < kGrahaRows.size(); ++i) {
    GrahaPosition& g = chart.grahas[i];
    g.graha = kGrahaRows[i].graha;
    double longitude = values[i][0];
    double speed = values[i][3];
    if (g.graha == Graha::Ketu) {
      const auto rahu = static_cast<std::size_t>(Graha::Rahu);
      longitude = values[rahu][0] + 180.0;
      speed = values[rahu][3];
    }
    g.position = SignPositionOf(longitude + chart.ayanamsa);
    g.speed = speed - kAyanamsaDegreesPerDay;
    g.retrograde = speed < 0.0;
    g.house = HouseFrom(lagna_sign, g.position.sign);
  }
  return chart;
}

}  // namespace gunamela::horoscope
