// Panels filled as a person would fill them, for the pipeline's tests.
#pragma once

#include "pipeline/birth_details.h"

namespace gunamela::pipeline::testing {

// 15 August 1985, 10:30:00, 28°39' N, 77°13' E, zone 5:30, New Delhi.
inline PanelTexts DelhiBoy() {
  PanelTexts p;
  p.Name = "Arjun";
  p.DayIndex = 14;
  p.MonthIndex = 7;
  p.YearIndex = 1985 - kFirstYear;
  p.HourIndex = 10;
  p.MinuteIndex = 30;
  p.LatitudeDegrees = "28";
  p.LatitudeMinutes = "39";
  p.LatitudeSide = astro::NorthSouth::North;
  p.LongitudeDegrees = "77";
  p.LongitudeMinutes = "13";
  p.LongitudeSide = astro::EastWest::East;
  p.ZoneHour = "5";
  p.ZoneMinute = "30";
  p.City = "New Delhi";
  p.State = "Delhi";
  p.Country = "India";
  return p;
}

// 3 March 1988, 07:05:09, 19°04' N, 72°52' E, zone 5:30, Mumbai.
inline PanelTexts MumbaiGirl() {
  PanelTexts p;
  p.Name = "Meera";
  p.DayIndex = 2;
  p.MonthIndex = 2;
  p.YearIndex = 1988 - kFirstYear;
  p.HourIndex = 7;
  p.MinuteIndex = 5;
  p.SecondIndex = 9;
  p.LatitudeDegrees = "19";
  p.LatitudeMinutes = "04";
  p.LatitudeSide = astro::NorthSouth::North;
  p.LongitudeDegrees = "72";
  p.LongitudeMinutes = "52";
  p.LongitudeSide = astro::EastWest::East;
  p.ZoneHour = "5";
  p.ZoneMinute = "30";
  p.City = "Mumbai";
  p.State = "Maharashtra";
  p.Country = "India";
  return p;
}

}  // namespace gunamela::pipeline::testing
