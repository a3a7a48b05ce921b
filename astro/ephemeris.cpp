/*
 * Computes the Moon's sidereal position for one birth, along with its sign, its nakshatra and
 * their texts. ComputeMoonChart runs the whole path: ComputeTimeArguments turns the civil time
 * into T, MoonTropicalLongitude and LahiriAyanamsa are evaluated at that T, Sidereal combines
 * them, and the indices and texts follow from the result. SiderealMoonLongitude takes the same two
 * functions and Sidereal without the chart, so searches over time see the chart's own numbers. A
 * compile-time check keeps the sign abbreviations consistent with the full sign names.
 */
#include "astro/ephemeris.h"

#include <array>
#include <cmath>
#include <string_view>

#include "matching/names.h"

namespace gunamela::astro {

namespace {

constexpr std::array<std::string_view, 12> kRashiFullNames = {
    "Aries (Mesha)",         "Taurus (Vrishabha)", "Gemini (Mithuna)",  "Cancer (Kataka)",
    "Leo (Simha)",           "Virgo (Kanya)",      "Libra (Thula)",     "Scorpio (Vrishcika)",
    "Sagittarius (Dhanush)", "Capricorn (Makara)", "Aquarius (Kumbha)", "Pisces (Meena)"};

// Checks at compile time that the first three characters of each full name equal
// matching::SignAbbreviation of the same index. The static_assert below stops the build if any
// name differs, so RashiFullName and FormatSignPosition always name the same sign.
constexpr bool AbbreviationsStartTheFullNames() {
  for (std::size_t s = 0; s < kRashiFullNames.size(); ++s) {
    if (kRashiFullNames[s].substr(0, 3) != matching::SignAbbreviation(static_cast<int>(s))) {
      return false;
    }
  }
  return true;
}
static_assert(AbbreviationsStartTheFullNames());

// One periodic term: coefficient in degrees times sin(d D + m M + mp M' + f F),
// times E where `eccentric`.
struct Term {
  double coefficient;
  int d, m, mp, f;
  bool eccentric;
};

// clang-format off
constexpr std::array<Term, 6> kGroup1 = {{
    {+1.274027, 2,  0, -1,  0, false},
    {+6.288774, 0,  0,  1,  0, false},
    {+0.658314, 2,  0,  0,  0, false},
    {+0.213618, 0,  0,  2,  0, false},
    {-0.185116, 0,  1,  0,  0, true},
    {-0.114332, 0,  0,  0,  2, false},
}};
constexpr std::array<Term, 7> kGroup2 = {{
    {+0.058793, 2,  0, -2,  0, false},
    {+0.057066, 2, -1, -1,  0, true},
    {+0.053322, 2,  0,  1,  0, false},
    {+0.045758, 2, -1,  0,  0, true},
    {-0.040923, 0,  1, -1,  0, true},
    {-0.034720, 1,  0,  0,  0, false},
    {-0.030383, 0,  1,  1,  0, true},
}};
constexpr std::array<Term, 5> kGroup3 = {{
    {+0.015327, 2,  0,  0, -2, false},
    {-0.012528, 0,  0,  1,  2, false},
    {+0.010980, 0,  0,  1, -2, false},
    {+0.010675, 4,  0, -1,  0, false},
    {+0.010034, 0,  0,  3,  0, false},
}};
constexpr std::array<Term, 7> kGroup4 = {{
    {+0.008548, 4,  0, -2,  0, false},
    {-0.007888, 2,  1, -1,  0, true},
    {-0.006766, 2,  1,  0,  0, true},
    {-0.005163, 1,  0, -1,  0, false},
    {+0.004987, 1,  1,  0,  0, true},
    {+0.004036, 2, -1,  1,  0, true},
    {+0.003994, 2,  0,  2,  0, false},
}};
// clang-format on

struct Arguments {
  // The four angles are in radians and are multiplied by each term's integer multiples. The field
  // e is the factor that eccentric terms carry.
  double d, m, mp, f, e;
};

// The argument is built as the sum of the multiples in table order
// (D first, then M, M', F), each multiple a product with the radian value;
// terms with a zero multiple leave that element out.
[[gnu::always_inline]] inline double Argument(const Term& term, const Arguments& a) {
  double x = 0.0;
  // The first nonzero multiple starts the sum rather than being added to zero, and multiples of ±1
  // use the angle or its negation without a multiply. For example, {2, -1, -1, 0} gives (2·D + -M)
  // + -M'.
  bool first = true;
  auto add = [&](int k, double v) {
    if (k == 0) return;
    const double part = k == 1 ? v : k == -1 ? -v : k * v;
    x = first ? part : x + part;
    first = false;
  };
  add(term.d, a.d);
  add(term.m, a.m);
  add(term.mp, a.mp);
  add(term.f, a.f);
  return x;
}

// Unrolled over the constant table, so each term's multiples and signs are
// folded into straight-line code; the arithmetic is unchanged.
template <std::size_t N>
[[gnu::always_inline]] inline double GroupSum(const std::array<Term, N>& group,
                                              const Arguments& a) {
  double sum = 0.0;
#pragma GCC unroll 8
  for (const Term& term : group) {
    // The magnitude times the sine, with the sign applied by subtracting. For the -0.185116 term
    // the sum drops by 0.185116 times sin M times E.
    double value = std::abs(term.coefficient) * std::sin(Argument(term, a));
    if (term.eccentric) value *= a.e;
    sum = term.coefficient < 0 ? sum - value : sum + value;
  }
  return sum;
}

// While below 0 add 360, then while above 360 subtract 360, done exactly with
// a remainder: exactly 360 stays 360.
double Normalise(double x) {
  // A negative x such as -30 gives -30 from fmod and then 330. An input of -360 gives -0.0 from
  // fmod, and adding 0.0 turns it into +0.0.
  if (x < 0.0) {
    x = std::fmod(x, 360.0);
    if (x < 0.0) x += 360.0;
    return x + 0.0;
  }
  if (x > 360.0) {
    // 370 becomes 10, while a whole multiple such as 720 becomes 360. The result therefore lies in
    // [0, 360].
    const double r = std::fmod(x, 360.0);
    return r == 0.0 ? 360.0 : r;
  }
  return x;
}

}  // namespace

// sign_index must be 0..11, because it indexes the table without a check.
std::string_view RashiFullName(int sign_index) {
  return kRashiFullNames[static_cast<std::size_t>(sign_index)];
}

// Any value other than East or West, FollowLongitude included, falls out of the switch and gives
// "longitude".
std::string_view Name(ZoneDirection direction) {
  switch (direction) {
    case ZoneDirection::East:
      return "east";
    case ZoneDirection::West:
      return "west";
    case ZoneDirection::FollowLongitude:
      break;
  }
  return "longitude";
}

double JulianDayNumber(int month, int day, int year) {
  const double m = 12.0 * (year + 4800) + month - 3;
  double j = std::floor((365.0 * m + 7.0 + 2.0 * (m - 12.0 * std::floor(m / 12.0))) / 12.0) + day +
             std::floor(m / 48.0) - 32083.0;
  if (j > 2299171.0) j = j + std::floor(m / 4800.0) - std::floor(m / 1200.0) + 38.0;
  return j;
}

TimeArguments ComputeTimeArguments(const ChartInput& in) {
  TimeArguments t;
  t.LocalTime = in.Hour + in.Minute / 60.0;
  t.ZoneOffset = in.ZoneHours + in.ZoneMinutes / 60.0;
  t.Longitude = in.LongitudeDegrees + in.LongitudeMinutes / 60.0;
  // East is stored negative, which is the sign that zone_east tests when ZoneSide is
  // FollowLongitude.
  if (in.LongitudeSide == EastWest::East) t.Longitude = -t.Longitude;
  // By the old rule a place east of Greenwich (negative longitude here) keeps
  // clocks ahead of it, and longitude 0 behind.
  const bool zone_east = in.ZoneSide == ZoneDirection::FollowLongitude
                             ? t.Longitude < 0
                             : in.ZoneSide == ZoneDirection::East;
  // Daylight saving moves the offset one hour in the direction the clocks already run. A zone of
  // 5.5 east becomes 6.5, and a zone of 5 west becomes 4.
  if (in.DaylightSaving) t.ZoneOffset = zone_east ? t.ZoneOffset + 1.0 : t.ZoneOffset - 1.0;
  t.JulianDay = JulianDayNumber(in.Month, in.Day, in.Year);
  // Universal time is not folded into 0..24, so a sum past midnight carries over into T as a
  // fraction beyond one day.
  t.UniversalTime = zone_east ? t.LocalTime - t.ZoneOffset : t.LocalTime + t.ZoneOffset;
  // JulianDay counts from noon, hence the half day taken off. For 1 January 2000 at 12:00 UT,
  // JulianDay is 2451545 and UT is 12, which gives T = 0.
  t.T = ((t.JulianDay - 2451545.0) + t.UniversalTime / 24.0 - 0.5) / 36525.0;
  return t;
}

double MoonTropicalLongitude(double t) {
  const double mean_longitude = 218.3164591 + 481267.88134236 * t;
  Arguments a;
  a.d = (297.8502042 + 445267.1115168 * t) * kDegToRad;
  a.m = (357.5291092 + 35999.0502909 * t) * kDegToRad;
  a.mp = (134.9634114 + 477198.8676313 * t) * kDegToRad;
  a.f = (93.2720993 + 483202.0175273 * t) * kDegToRad;
  a.e = 1.0 - 0.002516 * t - 0.0000074 * t * t;
  // The parentheses fix the order in which the four group sums are added.
  const double sigma =
      ((GroupSum(kGroup1, a) + GroupSum(kGroup2, a)) + GroupSum(kGroup3, a)) + GroupSum(kGroup4, a);
  return Normalise(mean_longitude + sigma);
}

// The terms are in arc-seconds and are turned into degrees by the final division by 3600.
double LahiriAyanamsa(double t) {
  const double omega = 125.044555 - 1934.1361849 * t + 0.0020762 * t * t;
  const double l = 280.466449 + 36000.7698231 * t + 0.0003106 * t * t;
  return ((1.27 * std::sin(l * kDegToRad) + 17.23 * std::sin(omega * kDegToRad)) -
          (5025.64 + 1.11 * t) * t - 85886.27) /
         3600.0;
}

namespace {

double Sidereal(double tropical, double ayanamsa) {
  // The ayanamsa is negative, so the sum can fall below zero. For example, tropical 10 and
  // ayanamsa -23.8 give -13.8 and then 346.2.
  double s = tropical + ayanamsa;
  if (s < 0.0) s += 360.0;
  return s;
}

// Digits are written in reverse and then copied out from last to first. Because of the do-while, 0
// still yields "0". The callers here pass only values made non-negative by the abs in
// FormatSignPosition.
void AppendNumber(std::string& out, int n) {
  char digits[12];
  int len = 0;
  do {
    digits[len++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n > 0);
  while (len > 0) out += digits[--len];
}

}  // namespace

double SiderealMoonLongitude(double t) {
  return Sidereal(MoonTropicalLongitude(t), LahiriAyanamsa(t));
}

// For x = 103.1283: d = 103, s = 3 and ds = 13. Then mf = 7.698 and mi = 7, and se = floor(41.88)
// = 41, giving "13° 7' 41\"" followed by sign 3's abbreviation.
std::string FormatSignPosition(double x) {
  x = std::abs(x);
  const double d = std::floor(x);
  const int s = static_cast<int>(std::floor(d / 30.0));
  const int ds = static_cast<int>(d) - 30 * s;
  const double mf = 60.0 * (x - d);
  const double mi = std::floor(mf);
  const int se = static_cast<int>(std::floor(60.0 * (mf - mi)));
  std::string text;
  text.reserve(20);
  AppendNumber(text, ds);
  text += "\xC2\xB0 ";
  AppendNumber(text, static_cast<int>(mi));
  text += "' ";
  AppendNumber(text, se);
  text += "\" ";
  text += matching::SignAbbreviation(s);
  return text;
}

MoonChart ComputeMoonChart(const ChartInput& input) {
  MoonChart chart;
  chart.time = ComputeTimeArguments(input);
  chart.tropical_longitude = MoonTropicalLongitude(chart.time.T);
  chart.ayanamsa = LahiriAyanamsa(chart.time.T);
  chart.sidereal_longitude = Sidereal(chart.tropical_longitude, chart.ayanamsa);
  const double whole_degrees = std::floor(chart.sidereal_longitude);
  // The sign comes from whole degrees, 30 to a sign. The nakshatra comes from arc-minutes, 800 to
  // each, so 103.1283 degrees gives sign 3 and floor(6187.698 / 800) = 7.
  chart.sign_index = static_cast<int>(std::floor(whole_degrees / 30.0));
  chart.nakshatra_index = static_cast<int>(std::floor((chart.sidereal_longitude * 60.0) / 800.0));
  chart.chart.MoonPositionText = FormatSignPosition(chart.sidereal_longitude);
  // A sidereal longitude below 360 keeps the index at 26 or less; 359.99 degrees gives
  // floor(26.99).
  chart.chart.NakshatraName =
      std::string(matching::kNakshatraNames[static_cast<std::size_t>(chart.nakshatra_index)]);
  chart.chart.RashiName = std::string(RashiFullName(chart.sign_index));
  return chart;
}

}  // namespace gunamela::astro
