/*
 * Tests how typed panel texts become birth details, and how a universal time is shown.
 * ConvertToInteger's parsing and rounding is pinned down case by case. The ReadBirthDetails tests
 * start from the DelhiBoy fixture or a default PanelTexts, change a few fields, and check what
 * arrives in BirthDetails: trimmed texts, list indices turned into texts and numbers, zone values
 * without sign, the zone direction and the joined place. UniversalTimeText is fed times directly.
 */
#include <gtest/gtest.h>

#include "pipeline/birth_details.h"
#include "tests/pipeline/fixtures.h"

namespace gunamela::pipeline {
namespace {

// Halves round to even: 2.5→2, 3.5→4, 0.5→0 and -2.5→-2, while 2.51 rounds up to 3. A leading
// sign, leading zeros, a bare ".5" and a trailing "7." are accepted. 32767 is the largest accepted
// value and 32768 gives nullopt. So do empty text, a sign alone, an exponent, trailing letters, an
// inner space and a 13-digit number.
TEST(ConvertToInteger, RoundsHalvesToEven) {
  struct Case {
    const char* text;
    std::optional<int> expected;
  };
  for (const Case& c : {Case{"0", 0},
                        Case{"007", 7},
                        Case{"999", 999},
                        Case{"-5", -5},
                        Case{"+3", 3},
                        Case{"2.5", 2},
                        Case{"3.5", 4},
                        Case{"-2.5", -2},
                        Case{"2.51", 3},
                        Case{"2.49", 2},
                        Case{"0.5", 0},
                        Case{"1.5", 2},
                        Case{".5", 0},
                        Case{"7.", 7},
                        Case{"32767", 32767},
                        Case{"32768", std::nullopt},
                        Case{"", std::nullopt},
                        Case{"-", std::nullopt},
                        Case{"1e3", std::nullopt},
                        Case{"12a", std::nullopt},
                        Case{"1 2", std::nullopt},
                        Case{"9999999999999", std::nullopt}}) {
    // Streaming the text names the failing case, since the loop alone would not show which row
    // broke.
    EXPECT_EQ(ConvertToInteger(c.text), c.expected) << '"' << c.text << '"';
  }
}

// List indices are zero-based: DayIndex 14 reads "15" and MonthIndex 7 reads "August"/8.
// SecondIndex 59 passes straight through as Second 59. Place is the trimmed city, state and
// country joined by ", ".
TEST(ReadBirthDetails, TrimsConvertsAndJoinsThePlace) {
  PanelTexts p = testing::DelhiBoy();
  p.Name = "  Arjun Rao ";
  p.City = " New Delhi";
  p.Country = "India  ";
  p.ZoneHour = "-5";
  p.ZoneMinute = "-30";
  p.LatitudeDegrees = " 28 ";
  p.SecondIndex = 59;
  const BirthDetails d = ReadBirthDetails(p);
  EXPECT_EQ(d.Name, "Arjun Rao");
  EXPECT_EQ(d.DayText, "15");
  EXPECT_EQ(d.Day, 15);
  EXPECT_EQ(d.MonthText, "August");
  EXPECT_EQ(d.Month, 8);
  EXPECT_EQ(d.YearText, "1985");
  EXPECT_EQ(d.Year, 1985);
  EXPECT_EQ(d.Hour, 10);
  EXPECT_EQ(d.Minute, 30);
  EXPECT_EQ(d.Second, 59);
  EXPECT_EQ(d.LatitudeDegrees, 28);
  // The typed "-5" and "-30" arrive as 5 and 30: only the size of the zone is kept, and its
  // direction comes from ZoneSide.
  EXPECT_EQ(d.ZoneHours, 5);
  EXPECT_EQ(d.ZoneMinutes, 30);
  EXPECT_EQ(d.LongitudeSide, astro::EastWest::East);
  EXPECT_EQ(d.LatitudeSide, astro::NorthSouth::North);
  EXPECT_EQ(d.Place, "New Delhi, Delhi, India");
}

TEST(ReadBirthDetails, NameOfSpacesReadsEmpty) {
  PanelTexts p = testing::DelhiBoy();
  p.Name = "   ";
  EXPECT_EQ(ReadBirthDetails(p).Name, "");
}

// The zone's direction is what the panel states, and nothing else: a minus
// sign in the hour field no longer turns it (validation refuses one).
TEST(ReadBirthDetails, ZoneDirection) {
  PanelTexts p = testing::DelhiBoy();
  // The fixture never sets ZoneSide, so this is its default.
  EXPECT_EQ(ReadBirthDetails(p).ZoneSide, astro::ZoneDirection::FollowLongitude);
  p.ZoneHour = " -1";
  EXPECT_EQ(ReadBirthDetails(p).ZoneSide, astro::ZoneDirection::FollowLongitude);
  p.ZoneHour = "1";
  p.ZoneSide = astro::ZoneDirection::West;
  EXPECT_EQ(ReadBirthDetails(p).ZoneSide, astro::ZoneDirection::West);
  // ChartInputOf must carry the stated direction on to the chart input unchanged.
  EXPECT_EQ(ChartInputOf(ReadBirthDetails(p)).ZoneSide, astro::ZoneDirection::West);
}

// The zone is local minus universal time: 10.5−5.0 = 5.5 → "+5:30"; 22−27 = −5 → "-5:00", and UT
// 27 folds to 03:00 "next day"; 1−(−4.75) = 5.75 → "+5:45", and −4.75 folds to 19:15 "previous
// day". An empty zone name is shown as "zone".
TEST(UniversalTimeText, FoldsTheDayAndNamesTheZone) {
  astro::TimeArguments t;
  t.LocalTime = 10.5;
  t.UniversalTime = 5.0;
  EXPECT_EQ(UniversalTimeText(t, "IST"), "UT 05:00, IST +5:30");
  t.LocalTime = 22.0;
  t.UniversalTime = 27.0;
  EXPECT_EQ(UniversalTimeText(t, ""), "UT 03:00 next day, zone -5:00");
  t.LocalTime = 1.0;
  t.UniversalTime = -4.75;
  EXPECT_EQ(UniversalTimeText(t, "NPT"), "UT 19:15 previous day, NPT +5:45");
}

// The last entry of each list: day index 30 → "31", month 11 → "December", the last year index →
// "2050". Hour index 24 reads as hour 24, not folded to 0.
TEST(ReadBirthDetails, ListTexts) {
  PanelTexts p;
  p.DayIndex = 30;
  p.MonthIndex = 11;
  p.YearIndex = kYearListSize - 1;
  p.HourIndex = 24;
  const auto d = ReadBirthDetails(p);
  EXPECT_EQ(d.DayText, "31");
  EXPECT_EQ(d.MonthText, "December");
  EXPECT_EQ(d.YearText, "2050");
  EXPECT_EQ(d.Hour, 24);
}

}  // namespace
}  // namespace gunamela::pipeline
