// The atlas and the zone at a birth, against the tz database's history.
#include <gtest/gtest.h>

#include "astro/ephemeris.h"
#include "atlas/atlas.h"

namespace gunamela::atlas {
namespace {

Place Only(std::string_view full_name) {
  const auto places = FindPlacesByFullName(full_name);
  EXPECT_FALSE(places.empty()) << full_name;
  return places.empty() ? Place{} : places.front();
}

TEST(Atlas, SearchOrdersByPopulation) {
  const auto places = FindPlaces("Springfield");
  ASSERT_GE(places.size(), 3u);
  for (std::size_t i = 1; i < places.size(); ++i) {
    EXPECT_GE(places[i - 1].population, places[i].population) << i;
  }
  EXPECT_EQ(places[0].name, "Springfield");
  EXPECT_EQ(places[0].state, "Missouri");
}

TEST(Atlas, UnknownCityIsNotFound) {
  EXPECT_TRUE(FindPlaces("Qqzxwv").empty());
  EXPECT_TRUE(FindPlaces("").empty());
  EXPECT_TRUE(FindPlacesByFullName("Madrid, Atlantis").empty());
  EXPECT_TRUE(FindPlacesByFullName(",,,").empty());
}

TEST(Atlas, FullNamesNarrowTheSearch) {
  const Place madrid = Only("Madrid, Madrid, Spain");
  EXPECT_EQ(madrid.zone, "Europe/Madrid");
  EXPECT_NEAR(madrid.latitude, 40.4165, 0.01);
  EXPECT_NEAR(madrid.longitude, -3.7026, 0.01);
  EXPECT_EQ(Only("madrid, colombia").zone, "America/Bogota");
  EXPECT_EQ(Only("Kolkata, West Bengal, India").zone, "Asia/Kolkata");
}

struct ZoneCase {
  const char* place;
  int year, month, day, hour, minute;
  LocalTimeKind kind;
  int before_offset, after_offset;  // minutes east of Greenwich
  bool dst;                         // of the reading before
};

class ZoneAtBirthTest : public ::testing::TestWithParam<ZoneCase> {};

// Offsets from the tz database's history of each zone.
TEST_P(ZoneAtBirthTest, OffsetInForce) {
  const ZoneCase& c = GetParam();
  const Place place = Only(c.place);
  const auto result = ZoneAt(place.zone, c.year, c.month, c.day, c.hour, c.minute);
  ASSERT_TRUE(result.zone) << result.error;
  EXPECT_EQ(result.zone->kind, c.kind) << c.place;
  EXPECT_EQ(result.zone->before.offset_minutes, c.before_offset) << c.place;
  EXPECT_EQ(result.zone->after.offset_minutes, c.after_offset) << c.place;
  EXPECT_EQ(result.zone->before.DaylightSaving(), c.dst) << c.place;
  // The saving is an amount, so the panel's DST box ticks for an hour ahead.
  EXPECT_EQ(result.zone->before.save_minutes, c.dst ? 60 : 0) << c.place;
  EXPECT_EQ(FieldsFor(result.zone->before).daylight_saving, c.dst) << c.place;
}

INSTANTIATE_TEST_SUITE_P(
    History, ZoneAtBirthTest,
    ::testing::Values(
        // India's war time, +6:30, then back to +5:30.
        ZoneCase{"Kolkata, India", 1942, 10, 1, 12, 0, LocalTimeKind::Unique, 390, 390, true},
        ZoneCase{"Kolkata, India", 1946, 10, 1, 12, 0, LocalTimeKind::Unique, 330, 330, false},
        // New York's clocks went forward at 02:00 on 14 March 2021 and back at
        // 02:00 on 7 November 2021.
        ZoneCase{"New York, United States", 2021, 3, 14, 2, 30, LocalTimeKind::Skipped, -300, -240,
                 false},
        ZoneCase{"New York, United States", 2021, 11, 7, 1, 30, LocalTimeKind::Repeated, -240, -300,
                 true},
        ZoneCase{"Madrid, Spain", 2000, 1, 15, 12, 0, LocalTimeKind::Unique, 60, 60, false},
        ZoneCase{"Madrid, Spain", 2000, 7, 15, 12, 0, LocalTimeKind::Unique, 120, 120, true},
        ZoneCase{"Kathmandu, Nepal", 1990, 6, 1, 12, 0, LocalTimeKind::Unique, 345, 345, false},
        ZoneCase{"St. John's, Canada", 1995, 1, 10, 12, 0, LocalTimeKind::Unique, -210, -210,
                 false},
        // Beyond the years the zone files list, the same rules carry on.
        ZoneCase{"New York, United States", 2045, 7, 1, 12, 0, LocalTimeKind::Unique, -240, -240,
                 true},
        ZoneCase{"New York, United States", 2050, 3, 13, 2, 30, LocalTimeKind::Skipped, -300, -240,
                 false},
        ZoneCase{"Madrid, Spain", 2050, 12, 31, 23, 59, LocalTimeKind::Unique, 60, 60, false},
        // Later years follow the rule each zone file ends with, not an
        // earlier year's changes: Moscow has kept +3 all year since 2014,
        // Mexico City no daylight time since 2022.
        ZoneCase{"Moscow, Russia", 2040, 1, 15, 12, 0, LocalTimeKind::Unique, 180, 180, false},
        ZoneCase{"Mexico City, Mexico", 2040, 4, 1, 2, 30, LocalTimeKind::Unique, -360, -360,
                 false}));

// Britain's double summer time was two hours ahead of its standard time.
TEST(ZoneAt, SavingsOtherThanAnHour) {
  const auto london = ZoneAt("Europe/London", 1943, 6, 15, 12, 0);
  ASSERT_TRUE(london.zone) << london.error;
  EXPECT_EQ(london.zone->before.offset_minutes, 120);
  EXPECT_EQ(london.zone->before.save_minutes, 120);
  const auto fields = FieldsFor(london.zone->before);
  EXPECT_EQ(fields.hours, 2);
  EXPECT_FALSE(fields.daylight_saving);
}

TEST(ZoneAt, RefusesWhatIsNotADateOrZone) {
  EXPECT_FALSE(ZoneAt("Europe/Madrid", 2001, 2, 29, 12, 0).zone);
  EXPECT_FALSE(ZoneAt("Mars/Olympus_Mons", 2001, 2, 1, 12, 0).zone);
  const auto midnight = ZoneAt("Europe/Madrid", 2000, 3, 25, 24, 30);  // 00:30 on the 26th
  ASSERT_TRUE(midnight.zone);
  EXPECT_EQ(midnight.zone->before.offset_minutes, 60);
}

// What the panel's zone fields hold, and the chart's universal time from them.
TEST(FieldsFor, StandardOffsetAndDirection) {
  struct Case {
    int offset, save;
    int hours, minutes;
    bool dst, east;
  };
  for (const Case& c : {Case{120, 60, 1, 0, true, true},       // Madrid in summer
                        Case{60, 0, 1, 0, false, true},        // Madrid in winter
                        Case{390, 60, 5, 30, true, true},      // Kolkata 1942
                        Case{-240, 60, 5, 0, true, false},     // New York in summer
                        Case{-210, 0, 3, 30, false, false},    // St. John's
                        Case{345, 0, 5, 45, false, true},      // Kathmandu
                        Case{60, 60, 0, 0, true, true},        // London in summer
                        Case{120, 120, 2, 0, false, true}}) {  // double summer time
    ZoneReading reading;
    reading.offset_minutes = c.offset;
    reading.save_minutes = c.save;
    const auto f = FieldsFor(reading);
    EXPECT_EQ(f.hours, c.hours) << c.offset;
    EXPECT_EQ(f.minutes, c.minutes) << c.offset;
    EXPECT_EQ(f.daylight_saving, c.dst) << c.offset;
    EXPECT_EQ(f.east, c.east) << c.offset;

    // Whatever the fields, the chart's universal time is local minus the offset.
    astro::ChartInput in;
    in.Year = 2000;
    in.Month = 7;
    in.Day = 1;
    in.Hour = 12;
    in.ZoneHours = f.hours;
    in.ZoneMinutes = f.minutes;
    in.DaylightSaving = f.daylight_saving;
    in.ZoneSide = f.east ? astro::ZoneDirection::East : astro::ZoneDirection::West;
    in.LongitudeDegrees = 3;  // west of Greenwich, as Madrid is
    EXPECT_DOUBLE_EQ(astro::ComputeTimeArguments(in).UniversalTime, 12.0 - c.offset / 60.0)
        << c.offset;
  }
}

// Madrid lies west of Greenwich but keeps clocks ahead of it: with the
// zone's direction known, universal time is an hour behind local in winter.
TEST(ZoneDirection, WestOfGreenwichAheadOfIt) {
  astro::ChartInput in;
  in.Year = 2000;
  in.Month = 1;
  in.Day = 15;
  in.Hour = 12;
  in.ZoneHours = 1;
  in.LongitudeDegrees = 3;
  in.LongitudeMinutes = 42;
  EXPECT_EQ(astro::ComputeTimeArguments(in).UniversalTime,
            13.0);  // the old rule, unknown direction
  in.ZoneSide = astro::ZoneDirection::East;
  EXPECT_EQ(astro::ComputeTimeArguments(in).UniversalTime, 11.0);
  in.Month = 7;
  in.DaylightSaving = true;
  EXPECT_EQ(astro::ComputeTimeArguments(in).UniversalTime, 10.0);
}

TEST(AngleFields, RoundToTheMinute) {
  const auto madrid = AngleFieldsOf(-3.7026);
  EXPECT_EQ(madrid.degrees, 3);
  EXPECT_EQ(madrid.minutes, 42);
  EXPECT_FALSE(madrid.positive);
  const auto carry = AngleFieldsOf(12.9999);
  EXPECT_EQ(carry.degrees, 13);
  EXPECT_EQ(carry.minutes, 0);
  EXPECT_EQ(OffsetText(330), "+5:30");
  EXPECT_EQ(OffsetText(-210), "-3:30");
  EXPECT_EQ(OffsetText(0), "+0:00");
}

}  // namespace
}  // namespace gunamela::atlas
