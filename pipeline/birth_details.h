// One person's panel of the input window as plain data, and the birth
// details read from it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "astro/ephemeris.h"

namespace gunamela::pipeline {

enum class Person { Boy, Girl };

// The lists of a panel, in list order. Every list starts on its first entry.
inline constexpr int kFirstYear = 1901;
inline constexpr int kLastYear = 2050;
inline constexpr std::array<std::string_view, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
inline constexpr int kDayListSize = 31;                           // "1" .. "31"
inline constexpr int kYearListSize = kLastYear - kFirstYear + 1;  // "1901" .. "2050"
inline constexpr int kHourListSize = 25;                          // "0" .. "24"
inline constexpr int kMinuteListSize = 60;                        // "0" .. "59"

// The text of entry `index` of the day, year, hour, minute or second list.
std::string DayListText(int index);
std::string YearListText(int index);
std::string NumberListText(int index);  // hour, minute and second lists: "0", "1", ...

// What one panel holds: its texts as typed (or written by the time-zone
// picker) and the positions chosen in its lists.
struct PanelTexts {
  std::string Name;
  int DayIndex = 0;
  int MonthIndex = 0;
  int YearIndex = 0;
  int HourIndex = 0;
  int MinuteIndex = 0;
  int SecondIndex = 0;
  std::string LatitudeDegrees;
  std::string LatitudeMinutes;
  std::optional<astro::NorthSouth> LatitudeSide;  // none until one is chosen
  std::string LongitudeDegrees;
  std::string LongitudeMinutes;
  std::optional<astro::EastWest> LongitudeSide;  // none until one is chosen
  // Magnitudes; the direction is beside them, as the panel shows it.
  std::string ZoneHour;
  std::string ZoneMinute;
  astro::ZoneDirection ZoneSide = astro::ZoneDirection::FollowLongitude;
  std::string ZoneAbbreviation;  // "IST", when the atlas filled the zone
  bool DaylightSaving = false;
  std::string City;
  std::string State;
  std::string Country;
};

// One person's birth data as read from a panel.
struct BirthDetails {
  std::string Name;
  std::string DayText;
  int Day = 0;
  std::string MonthText;
  int Month = 0;
  std::string YearText;
  int Year = 0;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
  int LatitudeDegrees = 0;
  int LatitudeMinutes = 0;
  astro::NorthSouth LatitudeSide = astro::NorthSouth::North;
  int LongitudeDegrees = 0;
  int LongitudeMinutes = 0;
  astro::EastWest LongitudeSide = astro::EastWest::West;
  int ZoneHours = 0;    // never negative
  int ZoneMinutes = 0;  // never negative
  astro::ZoneDirection ZoneSide = astro::ZoneDirection::FollowLongitude;
  std::string ZoneAbbreviation;  // "IST", when known
  bool DaylightSaving = false;
  std::string City;
  std::string State;
  std::string Country;
  std::string Place;  // City, ", ", State, ", ", Country
};

// Leading and trailing spaces removed (spaces only, as the panels trim).
std::string_view TrimSpaces(std::string_view text);

// A field text as a whole number: an optional sign and a decimal number,
// a fraction rounded to the nearest integer with halves to the even
// neighbour ("2.5" gives 2, "3.5" gives 4). None when the text is not a
// number or lies outside the 16-bit range the fields hold.
std::optional<int> ConvertToInteger(std::string_view text);

// Reads one panel: texts trimmed, numbers converted, zone values made
// non-negative. A number that cannot be converted, or a side not chosen,
// reads as 0 or North/West; validation refuses such panels before a chart
// is computed.
BirthDetails ReadBirthDetails(const PanelTexts& panel);

// "UT 05:00, IST +5:30": the universal time a chart used and the zone's
// offset from it, east positive; "zone" stands for an unnamed zone, and a
// universal time on another day than the local date says so.
std::string UniversalTimeText(const astro::TimeArguments& time, std::string_view zone_abbreviation);

// The chart's numeric input from a person's birth details.
astro::ChartInput ChartInputOf(const BirthDetails& details);

}  // namespace gunamela::pipeline
