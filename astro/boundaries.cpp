#include "astro/boundaries.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace gunamela::astro {

namespace {

constexpr double kDaysPerCentury = 36525.0;

// The Moon's sidereal motion stays between about 11.8 and 15.4 degrees a
// day; a bracket built from a slower pace always holds the crossing.
constexpr double kSlowestDegreesPerDay = 10.5;

// Stop when the bracket is a millisecond wide, or the Moon is within a
// hundred-millionth of a degree of the mark (well under a millisecond).
constexpr double kTimeTolerance = 1e-3 / 86400.0 / kDaysPerCentury;
constexpr double kAngleTolerance = 1e-8;

// Signed angle from `mark` to `x`, in (-180, 180].
double AngleFrom(double x, double mark) {
  double d = std::fmod(x - mark, 360.0);
  if (d <= -180.0) d += 360.0;
  if (d > 180.0) d -= 360.0;
  return d;
}

// How far the Moon still has to go from `from` to reach `to`, in [0, 360).
double ForwardArc(double from, double to) {
  double d = std::fmod(to - from, 360.0);
  if (d < 0.0) d += 360.0;
  return d;
}

// Days since 1 January 2000 to a Gregorian date, counting in 400-year eras
// that begin on 1 March so that the leap day ends each year.
void CivilDateOf(long long days, int& year, int& month, int& day) {
  const long long z = days - 60;  // days since 1 March 2000
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;                                       // 0..146096
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // 0..399
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);                // 0..365
  const long long mp = (5 * doy + 2) / 153;                                     // 0 = March
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(2000 + era * 400 + yoe + (month <= 2 ? 1 : 0));
}

double CenturiesFromDays(double days) { return days / kDaysPerCentury; }

// The crossing of `mark`, which the Moon passed at most 360 degrees of
// travel before `t` where it stood at `lambda`.
double CrossingBefore(SiderealMoonFunction moon, double mark, double t, double lambda) {
  // A longitude a rounding error short of its span's first mark counts as on it.
  double behind = ForwardArc(mark, lambda);
  if (behind > 180.0) behind = 0.0;
  double before = t - CenturiesFromDays(behind / kSlowestDegreesPerDay + 0.01);
  // The limits above always hold for the Moon; stepping back further only
  // guards against a model that does not keep them.
  for (int i = 0; i < 8 && AngleFrom(moon(before), mark) >= 0.0; ++i) {
    before -= CenturiesFromDays(0.5);
  }
  return CrossingTime(moon, mark, before, t);
}

// The crossing of `mark`, which the Moon will reach after `t`.
double CrossingAfter(SiderealMoonFunction moon, double mark, double t, double lambda) {
  double ahead = ForwardArc(lambda, mark);
  if (ahead > 180.0) ahead = 0.0;
  double after = t + CenturiesFromDays(ahead / kSlowestDegreesPerDay + 0.01);
  for (int i = 0; i < 8 && AngleFrom(moon(after), mark) < 0.0; ++i) {
    after += CenturiesFromDays(0.5);
  }
  return CrossingTime(moon, mark, t, after);
}

Stay StayBetween(SiderealMoonFunction moon, const MoonChart& chart, int index, double start,
                 double end) {
  const double t = chart.time.T;
  const double lambda = chart.sidereal_longitude;
  Stay stay;
  stay.index = index;
  stay.enters.t = CrossingBefore(moon, start, t, lambda);
  stay.leaves.t = CrossingAfter(moon, std::fmod(end, 360.0), t, lambda);
  stay.enters.local = LocalMinuteOf(stay.enters.t, chart.time);
  stay.leaves.local = LocalMinuteOf(stay.leaves.t, chart.time);
  stay.minutes_since_entering = (t - stay.enters.t) * kMinutesPerCentury;
  stay.minutes_until_leaving = (stay.leaves.t - t) * kMinutesPerCentury;
  return stay;
}

}  // namespace

std::string IsoText(const LocalMinute& m) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d", m.year, m.month, m.day, m.hour,
                m.minute);
  return text;
}

LocalMinute LocalMinuteOf(double t, const TimeArguments& zone) {
  // Minutes from 1 January 2000, 00:00 on the birth place's clock. The
  // correction runs opposite to the one that made universal time from the
  // clock time. A microsecond's allowance keeps a moment that lands on a
  // whole minute from being cut to the minute before by rounding.
  const double correction = zone.Longitude < 0 ? zone.ZoneOffset : -zone.ZoneOffset;
  const double minutes = t * kMinutesPerCentury + 720.0 + correction * 60.0;
  const auto whole = static_cast<long long>(std::floor(minutes + 1e-6));
  const long long days = (whole >= 0 ? whole : whole - 1439) / 1440;
  const long long minute_of_day = whole - days * 1440;
  LocalMinute m;
  CivilDateOf(days, m.year, m.month, m.day);
  m.hour = static_cast<int>(minute_of_day / 60);
  m.minute = static_cast<int>(minute_of_day % 60);
  return m;
}

double Stay::ToleranceMinutes() const {
  return std::min(minutes_since_entering, minutes_until_leaving);
}

double MoonBoundaries::ToleranceMinutes() const {
  return std::min(nakshatra.ToleranceMinutes(), sign.ToleranceMinutes());
}

double NakshatraStart(int n) { return n * 800.0 / 60.0; }

double CrossingTime(SiderealMoonFunction moon, double mark, double before, double after) {
  double lo = before, hi = after;
  double g_lo = AngleFrom(moon(lo), mark);
  double g_hi = AngleFrom(moon(hi), mark);
  if (g_hi == 0.0) return hi;
  if (g_lo >= 0.0) return lo;  // already past: the caller's bracket was late
  // False position, halving the weight of an end that stays put twice in a
  // row (the Illinois variant), so one side cannot stall the search.
  int kept = 0;  // -1: the last step moved `lo`, +1: it moved `hi`
  for (int i = 0; i < 100 && hi - lo > kTimeTolerance; ++i) {
    double t = (lo * g_hi - hi * g_lo) / (g_hi - g_lo);
    if (!(t > lo && t < hi)) t = 0.5 * (lo + hi);
    const double g = AngleFrom(moon(t), mark);
    if (std::abs(g) < kAngleTolerance) return t;
    if (g < 0.0) {
      lo = t;
      g_lo = g;
      if (kept == -1) g_hi *= 0.5;
      kept = -1;
    } else {
      hi = t;
      g_hi = g;
      if (kept == 1) g_lo *= 0.5;
      kept = 1;
    }
  }
  return hi;
}

MoonBoundaries FindMoonBoundaries(const MoonChart& chart, SiderealMoonFunction moon) {
  const int n = chart.nakshatra_index;
  const int s = chart.sign_index;
  MoonBoundaries b;
  b.nakshatra = StayBetween(moon, chart, n, NakshatraStart(n), NakshatraStart(n + 1));
  b.sign = StayBetween(moon, chart, s, 30.0 * s, 30.0 * (s + 1));
  return b;
}

std::vector<Passage> PassagesBetween(SiderealMoonFunction moon, double t_from, double t_to,
                                     std::span<const double> marks) {
  std::vector<Passage> passages;
  if (!(t_to > t_from)) return passages;
  const double lambda_from = moon(t_from);
  const double arc = ForwardArc(lambda_from, moon(t_to));
  for (const double mark : marks) {
    const double d = ForwardArc(lambda_from, mark);
    // The arc stands in for the moment until the moments are found.
    if (d > 0.0 && d <= arc) passages.push_back({d, mark});
  }
  std::sort(passages.begin(), passages.end(),
            [](const Passage& a, const Passage& b) { return a.t < b.t; });
  passages.erase(std::unique(passages.begin(), passages.end(),
                             [](const Passage& a, const Passage& b) { return a.t == b.t; }),
                 passages.end());
  double before = t_from;
  for (auto& passage : passages) {
    passage.t = CrossingTime(moon, passage.mark, before, t_to);
    before = passage.t;
  }
  return passages;
}

}  // namespace gunamela::astro
