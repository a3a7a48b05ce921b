// Input at and beyond the limits of every field: each panel either gets a
// clear fault or a complete match, whatever it holds.
#include <gtest/gtest.h>

#include "pipeline/match.h"
#include "pipeline/validation.h"
#include "report/reading_file.h"
#include "tests/pipeline/fixtures.h"

namespace gunamela::pipeline {
namespace {

using testing::DelhiBoy;
using testing::MumbaiGirl;

// Requires validation to pass and the match to be complete, with every grid text non-empty, both
// Moons present and the boy's sidereal longitude in [0, 360). An ASSERT failure returns only from
// this helper, so the caller's loop goes on to the next case.
void ExpectCompleteMatch(const PanelTexts& boy, const PanelTexts& girl, const char* what) {
  const auto fault = ValidateInputs(boy, girl);
  // fault is dereferenced only in the failure message, which gtest evaluates only when fault is
  // set.
  ASSERT_FALSE(fault) << what << ": " << fault->Message;
  const auto result = MatchFromPanels(boy, girl);
  EXPECT_TRUE(result.IsComplete()) << what;
  for (const auto& text : GridTexts(result)) EXPECT_FALSE(text.empty()) << what;
  ASSERT_TRUE(result.BoyMoon && result.GirlMoon) << what;
  EXPECT_GE(result.BoyMoon->sidereal_longitude, 0.0);
  EXPECT_LT(result.BoyMoon->sidereal_longitude, 360.0);
}

// Each case edits one copy of the Delhi boy. The pair is then checked in both orders, so the
// edited panel is tried as boy and as girl. The lambdas capture nothing, which lets them convert
// to plain function pointers.
TEST(Limits, EveryFieldAtItsLimit) {
  struct Case {
    const char* what;
    void (*change)(PanelTexts&);
  };
  const Case cases[] = {
      {"first day of the lists",
       [](PanelTexts& p) { p.DayIndex = 0, p.MonthIndex = 0, p.YearIndex = 0; }},
      {"last day of the lists",
       [](PanelTexts& p) { p.DayIndex = 30, p.MonthIndex = 11, p.YearIndex = kYearListSize - 1; }},
      {"hour 24 on the last day",
       [](PanelTexts& p) {
         // The comma operator chains the assignments into one expression statement.
         p.DayIndex = 30, p.MonthIndex = 11, p.YearIndex = kYearListSize - 1, p.HourIndex = 24,
         p.MinuteIndex = 59, p.SecondIndex = 59;
       }},
      {"180 degrees of longitude",
       [](PanelTexts& p) { p.LongitudeDegrees = "180", p.LongitudeMinutes = "00"; }},
      {"90 degrees of latitude",
       [](PanelTexts& p) { p.LatitudeDegrees = "90", p.LatitudeMinutes = "0"; }},
      {"zone 14:59 east", [](PanelTexts& p) { p.ZoneHour = "14", p.ZoneMinute = "59"; }},
      {"zone 14:59 west with DST",
       [](PanelTexts& p) {
         // The largest zone together with a west longitude and daylight saving must still give a
         // complete match.
         p.ZoneHour = "14", p.ZoneMinute = "59", p.LongitudeSide = astro::EastWest::West,
         p.DaylightSaving = true;
       }},
      {"zone 0:00 at Greenwich with DST",
       [](PanelTexts& p) {
         p.ZoneHour = "0", p.ZoneMinute = "0", p.LongitudeDegrees = "0", p.LongitudeMinutes = "0",
         p.DaylightSaving = true;
       }},
      {"leading zeros", [](PanelTexts& p) { p.LatitudeDegrees = "000", p.ZoneHour = "005"; }},
      {"the picker's zone",
       [](PanelTexts& p) {
         // A zone with an explicit East direction, as a picker would set it, instead of following
         // the longitude.
         p.ZoneHour = "12", p.ZoneMinute = "30", p.ZoneSide = astro::ZoneDirection::East;
       }},
      {"spaces around numbers",
       [](PanelTexts& p) { p.LatitudeDegrees = " 28 ", p.ZoneMinute = "30 "; }},
      {"non-ASCII name and place",
       [](PanelTexts& p) {
         // UTF-8 text from several scripts must pass validation and matching unchanged.
         p.Name = "Ānanya Ñúñez 张伟";
         p.City = "São Paulo";
         p.State = "Île-de-France";
         p.Country = "भारत";
       }},
      {"10,000-character name and place",
       [](PanelTexts& p) {
         // Ten thousand characters per field, to show that no length limit turns into a fault.
         p.Name = std::string(10000, 'a');
         p.City = std::string(10000, 'c');
         p.Country = std::string(10000, 'x');
       }},
      {"a name of spaces", [](PanelTexts& p) { p.Name = "   "; }},
  };
  // Each case starts from a fresh fixture, so no edit leaks into the next case.
  for (const Case& c : cases) {
    PanelTexts boy = DelhiBoy();
    c.change(boy);
    ExpectCompleteMatch(boy, MumbaiGirl(), c.what);
    ExpectCompleteMatch(MumbaiGirl(), boy, c.what);
  }
}

// Each edit must be refused by validation with a non-empty message. No match is computed for these
// cases.
TEST(Limits, BeyondTheLimitsIsAClearFault) {
  struct Case {
    const char* what;
    void (*change)(PanelTexts&);
  };
  // "180.5" is refused where "180" above is accepted. "31 November" is MonthIndex 10 with DayIndex
  // 30, given the zero-based lists.
  const Case cases[] = {
      {"whitespace degrees", [](PanelTexts& p) { p.LatitudeDegrees = "   "; }},
      {"whitespace zone", [](PanelTexts& p) { p.ZoneHour = " "; }},
      {"a sign alone", [](PanelTexts& p) { p.ZoneMinute = "-"; }},
      {"letters", [](PanelTexts& p) { p.LongitudeMinutes = "ab"; }},
      {"a huge number", [](PanelTexts& p) { p.LongitudeDegrees = "99999999999999999999"; }},
      {"zone 15:00", [](PanelTexts& p) { p.ZoneHour = "15"; }},
      {"a fraction beyond 180", [](PanelTexts& p) { p.LongitudeDegrees = "180.5"; }},
      {"31 November", [](PanelTexts& p) { p.MonthIndex = 10, p.DayIndex = 30; }},
  };
  for (const Case& c : cases) {
    PanelTexts boy = DelhiBoy();
    c.change(boy);
    const auto fault = ValidateInputs(boy, MumbaiGirl());
    ASSERT_TRUE(fault) << c.what;
    EXPECT_FALSE(fault->Message.empty()) << c.what;
  }
}

// The degree sign of a non-ASCII position never reaches a reading file, and
// long or foreign names are not part of it.
TEST(Limits, ReadingFileOfAnExtremeMatch) {
  // A 10,000-character name and a non-ASCII city go into a reading file, and parsing it back must
  // still succeed.
  PanelTexts boy = DelhiBoy();
  boy.Name = std::string(10000, 'n');
  boy.City = "São Paulo";
  const auto result = MatchFromPanels(boy, MumbaiGirl());
  const auto names = report::ParseReadingFile(report::ReadingFileBytes(result));
  ASSERT_TRUE(names);
  // The stored sign and whole Moon degrees survive the round trip; 13 is the boy's 13° 7' 42" in
  // Cancer, cut to whole degrees.
  EXPECT_EQ(names->BoySign, result.BoySign);
  EXPECT_EQ(names->BoyMoonDegrees, 13);
}

}  // namespace
}  // namespace gunamela::pipeline
