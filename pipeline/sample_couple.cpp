/*
 * Builds the two fixed sample panels the header declares, filling each PanelTexts the way the
 * entry panel would: list positions as indices and coordinates as typed texts. Both people share a
 * north-east position, a zone of 5 h 30 min and one country.
 */
#include "pipeline/sample_couple.h"

namespace gunamela::pipeline {

namespace {

PanelTexts SamplePerson(const char* name, int year, int month, int day, int hour, int minute,
                        const char* lat_degrees, const char* lat_minutes, const char* lon_degrees,
                        const char* lon_minutes, const char* city, const char* state) {
  PanelTexts p;
  p.Name = name;
  // Year, month and day become zero-based list positions. The year counts from kFirstYear, and
  // month 8 with day 15 become indices 7 and 14; hour and minute are used as they stand.
  p.YearIndex = year - kFirstYear;
  p.MonthIndex = month - 1;
  p.DayIndex = day - 1;
  p.HourIndex = hour;
  p.MinuteIndex = minute;
  p.LatitudeDegrees = lat_degrees;
  p.LatitudeMinutes = lat_minutes;
  p.LatitudeSide = astro::NorthSouth::North;
  p.LongitudeDegrees = lon_degrees;
  p.LongitudeMinutes = lon_minutes;
  p.LongitudeSide = astro::EastWest::East;
  p.ZoneHour = "5";
  p.ZoneMinute = "30";
  p.City = city;
  p.State = state;
  p.Country = "India";
  return p;
}

}  // namespace

PanelTexts SampleBoy() {
  return SamplePerson("Arjun", 1985, 8, 15, 10, 30, "28", "39", "77", "13", "New Delhi", "Delhi");
}

PanelTexts SampleGirl() {
  return SamplePerson("Meera", 1988, 3, 3, 7, 5, "19", "04", "72", "52", "Mumbai", "Maharashtra");
}

}  // namespace gunamela::pipeline
