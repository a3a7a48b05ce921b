// The whole sidereal birth chart from the Swiss Ephemeris: the Lagna and the
// nine grahas with their signs, nakshatras, padas and whole-sign houses, the
// Lagna's stay in its sign, and the sign changes of any of them near the
// birth. Longitudes are sidereal (Lahiri), geocentric, apparent, in degrees;
// moments are Julian days in universal time.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "astro/ephemeris.h"
#include "horoscope/result.h"
#include "horoscope/swiss.h"

namespace gunamela::horoscope {

// The nine grahas, in the order charts list them.
enum class Graha { Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn, Rahu, Ketu };
inline constexpr int kGrahaCount = 9;
inline constexpr std::array<Graha, kGrahaCount> kGrahas = {
    Graha::Sun,   Graha::Moon,   Graha::Mars, Graha::Mercury, Graha::Jupiter,
    Graha::Venus, Graha::Saturn, Graha::Rahu, Graha::Ketu};

// "Sun" .. "Ketu".
std::string_view Name(Graha graha);
// "Su" .. "Ke", the labels of the drawings.
std::string_view Abbreviation(Graha graha);

// When and where: the moment in universal time and the place in signed
// degrees, north and east positive.
struct BirthMoment {
  double julian_day_ut = 0;  // Julian day, universal time
  double latitude = 0;       // degrees, |latitude| < 90
  double longitude = 0;      // degrees, -180..180
};

// The Julian day (universal time) of a chart's time arguments: the day
// count at noon of the civil date, less half a day, plus universal time.
double JulianDayUt(const astro::TimeArguments& time);

// The birth moment of the program's entered details; the latitude's
// South and the longitude's East choices give the signs.
BirthMoment BirthMomentOf(const astro::ChartInput& input);

// Julian centuries from J2000 of a Julian day in universal time: the T of
// astro::LocalMinuteOf, to show a moment as the birth place's clock time.
double CenturiesSinceJ2000(double julian_day_ut);

// Where a sidereal longitude falls.
struct SignPosition {
  double longitude = 0;     // sidereal degrees in [0, 360)
  int sign = 0;             // 0 Aries .. 11 Pisces
  std::string degree_text;  // within the sign, truncated: "13° 7' 42\""
  int nakshatra = 0;        // 0 Ashwini .. 26 Revati
  int pada = 1;             // quarter of the nakshatra (3° 20' each), 1..4
};

// The sign, degree text, nakshatra and pada of a longitude (degrees, any
// value; it is reduced into [0, 360) first).
SignPosition SignPositionOf(double sidereal_longitude);

// "Aries" .. "Pisces" and "Ashwini" .. "Revati", spelled as everywhere in
// the program; the full rashi names are astro::RashiFullName's.
std::string_view SignName(int sign);
std::string_view NakshatraName(int nakshatra);

// The house of `sign` counted whole-sign from `from_sign`: 1 when they are
// the same, 12 for the sign just before. Both 0..11.
int HouseFrom(int from_sign, int sign);

// One graha in the chart.
struct GrahaPosition {
  Graha graha = Graha::Sun;
  SignPosition position;
  double speed = 0;         // sidereal degrees per day; negative when retrograde
  bool retrograde = false;  // as the ephemeris speed says (always so for the mean nodes)
  int house = 1;            // whole-sign house from the Lagna, 1..12
};

// What the Lagna is computed from at the birth; the Lagna of nearby moments
// (within a day) follows from it, the sidereal time advancing uniformly.
struct LagnaFrame {
  double julian_day_ut = 0;  // the birth
  double armc = 0;           // degrees, right ascension of the meridian, true equinox of date
  double obliquity = 0;      // degrees, true obliquity of the ecliptic
  double latitude = 0;       // degrees, north positive
  double ayanamsa = 0;       // degrees, sidereal minus tropical (negative)
};

// The Lagna's stay in its sign, seen from the birth.
struct LagnaStay {
  double enters = 0;  // Julian day (UT) the Lagna entered its sign
  double leaves = 0;  // Julian day (UT) it leaves it
  double minutes_since_entering = 0;
  double minutes_until_leaving = 0;

  // How many minutes the birth time may be off, either way, before the
  // Lagna is in another sign.
  double ToleranceMinutes() const;
};

struct Lagna {
  SignPosition position;
  LagnaStay stay;
};

// One person's chart.
struct Chart {
  BirthMoment moment;
  EphemerisSource source = EphemerisSource::SwissFiles;  // where the grahas came from
  double ayanamsa = 0;  // Lahiri, degrees, sidereal minus tropical, nutation included (negative)
  Lagna lagna;
  std::array<GrahaPosition, kGrahaCount> grahas;  // in kGrahas order
  LagnaFrame frame;

  const GrahaPosition& operator[](Graha graha) const {
    return grahas[static_cast<std::size_t>(graha)];
  }
};

// The chart of a birth; fails for a latitude of 90° or more in magnitude, a
// longitude beyond ±180°, or a moment outside the ephemeris's years.
Result<Chart> ComputeChart(const BirthMoment& moment, const EphemerisSettings& settings = {});

// The tropical ascendant (degrees [0, 360)): the point of the ecliptic on the
// eastern horizon, for the right ascension of the meridian, the obliquity
// and the latitude, all in degrees. Inside the polar circles the ecliptic's
// eastern crossing of the horizon jumps half a turn when it passes the
// north or south point; this is always the eastern one.
double TropicalAscendant(double armc, double obliquity, double latitude);

// The sidereal Lagna (degrees [0, 360)) at a moment within a day of the birth.
double SiderealLagnaAt(const LagnaFrame& frame, double julian_day_ut);

// A change of sign at one moment.
struct SignChange {
  double julian_day_ut = 0;
  int sign_before = 0;
  int sign_after = 0;
};

// Every change of the Lagna's sign after `from` and before `to` (Julian days
// UT within a day of the birth), in time order. Exact for the frame: the
// changes are the risings of the sign boundaries and, inside the polar
// circles, the jumps of the ascendant, found in closed form.
std::vector<SignChange> LagnaSignChanges(const LagnaFrame& frame, double from, double to);

// Every change of a graha's sign after `from` and up to `to`, in time order,
// taking its motion as uniform at the birth's speed: meant for windows of an
// hour or so either side of `birth` (Julian day UT), where the Moon strays
// from uniform motion by well under an arc-second.
std::vector<SignChange> GrahaSignChanges(const GrahaPosition& graha, double birth, double from,
                                         double to);

}  // namespace gunamela::horoscope
