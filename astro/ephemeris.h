// The Moon's sidereal position for one birth moment: civil time to universal
// time and Julian centuries, a truncated ELP-2000/82 lunar longitude, the
// Lahiri ayanamsa, and the sign, position text and birth star that follow.
#pragma once

#include <optional>
#include <string>

namespace gunamela::astro {

// Degrees to radians, as the decimal literal the series was fitted with.
inline constexpr double kDegToRad = 0.0174532925199433;

// Which side of the equator, and of Greenwich, a place lies on.
enum class NorthSouth { North, South };
enum class EastWest { East, West };

// Which way a zone's clocks differ from Greenwich: ahead (East), behind
// (West), or the old rule, which takes the longitude's side (a place on the
// Greenwich meridian counts as west).
enum class ZoneDirection { FollowLongitude, East, West };

// "east", "west", "longitude": the names the command line and files use.
std::string_view Name(ZoneDirection direction);

// The numbers of one birth moment and place as entered. Zone hours and
// minutes are magnitudes with the direction beside them. Only the whole
// chart depends on the latitude; the Moon does not.
struct ChartInput {
  int Year = 0;
  int Month = 0;  // 1..12
  int Day = 0;
  int Hour = 0;  // 0..24
  int Minute = 0;
  int ZoneHours = 0;
  int ZoneMinutes = 0;
  int LongitudeDegrees = 0;
  int LongitudeMinutes = 0;
  int LatitudeDegrees = 0;
  int LatitudeMinutes = 0;
  bool DaylightSaving = false;
  EastWest LongitudeSide = EastWest::West;
  NorthSouth LatitudeSide = NorthSouth::North;
  ZoneDirection ZoneSide = ZoneDirection::FollowLongitude;
};

// The time arguments of one chart, in the order they are derived.
struct TimeArguments {
  double LocalTime = 0;      // hours, clock time
  double ZoneOffset = 0;     // hours, magnitude after daylight saving
  double Longitude = 0;      // degrees, east negative
  double JulianDay = 0;      // day count at noon of the civil date
  double UniversalTime = 0;  // hours, not folded into 0..24
  double T = 0;              // Julian centuries of 36525 days from JD 2451545.0
};

// Julian Day Number of a civil date (Gregorian from 15 Oct 1582, Julian
// before), an integer-valued double.
double JulianDayNumber(int month, int day, int year);

// Local civil time to universal time and T.
TimeArguments ComputeTimeArguments(const ChartInput& input);

// Tropical geocentric ecliptic longitude of the Moon, degrees in [0, 360],
// for T in Julian centuries from J2000 (universal time).
double MoonTropicalLongitude(double t);

// Lahiri ayanamsa in degrees (negative), for T in Julian centuries.
double LahiriAyanamsa(double t);

// "13° 7' 42\" Can": whole degrees within the sign, arc-minutes and
// arc-seconds truncated, and the sign's abbreviation, for a sidereal
// longitude x in degrees, 0 <= x < 360 (its absolute value is used).
std::string FormatSignPosition(double x);

// One person's chart as the three texts that leave the module.
struct PersonChart {
  std::string RashiName;         // "Cancer (Kataka)"
  std::string MoonPositionText;  // "13° 7' 42\" Can"
  std::string NakshatraName;     // "Pushya"
};

// Everything one chart computation derives, numbers and texts.
struct MoonChart {
  TimeArguments time;
  double tropical_longitude = 0;  // degrees
  double ayanamsa = 0;            // degrees, negative
  double sidereal_longitude = 0;  // degrees in [0, 360)
  int sign_index = 0;             // 0 Aries .. 11 Pisces
  int nakshatra_index = 0;        // 0 Ashwini .. 26 Revati
  PersonChart chart;
};

// The sidereal Moon of one birth; a pure function of its input.
MoonChart ComputeMoonChart(const ChartInput& input);

// The sidereal longitude alone (degrees in [0, 360)) for a T; the search
// for boundary crossings and bulk checks use it.
double SiderealMoonLongitude(double t);

// The full name of a sign, "Aries (Mesha)" .. "Pisces (Meena)".
std::string_view RashiFullName(int sign_index);

}  // namespace gunamela::astro
