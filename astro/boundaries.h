// When the Moon of a birth entered its nakshatra and its sign and when it
// leaves them, as clock times of the birth place, and so how far the birth
// time may be wrong before the chart changes. Crossings are found by
// root-finding on the sidereal longitude of whichever lunar model is given.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "astro/ephemeris.h"

namespace gunamela::astro {

// The sidereal Moon in degrees [0, 360) for T in Julian centuries from J2000
// (universal time): SiderealMoonLongitude, or the precise ephemeris. The Moon
// never moves backwards in longitude, which the searches rely on.
using SiderealMoonFunction = double (*)(double t);

// Minutes in one Julian century: converts differences of T.
inline constexpr double kMinutesPerCentury = 36525.0 * 1440.0;

// A civil date and clock time, truncated to the minute (Gregorian calendar).
struct LocalMinute {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;
  int hour = 0;  // 0..23
  int minute = 0;

  bool operator==(const LocalMinute&) const = default;
};

// "1985-08-15T10:30".
std::string IsoText(const LocalMinute& m);

// The clock time at the birth place of moment T, with the zone correction
// that the chart's own time arguments used (daylight saving included).
LocalMinute LocalMinuteOf(double t, const TimeArguments& zone);

// A moment at which the Moon passes a boundary.
struct Crossing {
  double t = 0;       // Julian centuries from J2000, universal time
  LocalMinute local;  // clock time of the birth place
};

// The Moon's stay in one nakshatra or one sign, seen from the birth.
struct Stay {
  int index = 0;  // nakshatra 0..26 or sign 0..11
  Crossing enters;
  Crossing leaves;
  double minutes_since_entering = 0;
  double minutes_until_leaving = 0;

  // How many minutes the birth time may be off, either way, before the
  // Moon is elsewhere.
  double ToleranceMinutes() const;
};

struct MoonBoundaries {
  Stay nakshatra;
  Stay sign;

  // The smaller of the two tolerances: the error the chart as a whole allows.
  double ToleranceMinutes() const;
};

// Entry and exit of the Moon's nakshatra and sign around a computed chart,
// found with `moon`, which must be the model the chart was computed with.
MoonBoundaries FindMoonBoundaries(const MoonChart& chart,
                                  SiderealMoonFunction moon = SiderealMoonLongitude);

// The moment the Moon passes sidereal longitude `mark` (degrees), given a
// moment `before` when it has not yet reached it and a moment `after` when
// it has, less than half a turn apart in longitude. The result is good to
// well under a second of time.
double CrossingTime(SiderealMoonFunction moon, double mark, double before, double after);

// One passage of the Moon over a mark within a window.
struct Passage {
  double t = 0;     // Julian centuries from J2000, universal time
  double mark = 0;  // sidereal degrees
};

// Every passage of the Moon over one of `marks` (sidereal degrees in
// [0, 360)) after `t_from` and up to `t_to`, in time order. The window must
// be shorter than about ten days, so that the Moon makes less than half a turn.
std::vector<Passage> PassagesBetween(SiderealMoonFunction moon, double t_from, double t_to,
                                     std::span<const double> marks);

// The sidereal longitude where nakshatra `n` (0..27, 27 being a full turn)
// begins: n × 13° 20'.
double NakshatraStart(int n);

}  // namespace gunamela::astro
