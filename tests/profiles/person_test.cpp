/*
 * Tests how a person's typed fields become the panel texts an input window would hold, which texts
 * are refused and with what message, and how the default computer turns a person into Moon sign,
 * nakshatra, pada and boundary times. The tests also cover the resolver hook that stands in for
 * the atlas, the consistency check on computed fields, and the gender names. Most cases start from
 * the DelhiBoy fixture and change a single field, so each failure points to that field alone.
 */
#include <gtest/gtest.h>

#include <array>

#include "astro/boundaries.h"
#include "profiles/default_computer.h"
#include "profiles/person.h"
#include "tests/profiles/fixtures.h"

namespace gunamela::profiles {
namespace {

TEST(ParsePersonFields, FillsThePanelAsTheInputWindowHoldsIt) {
  ProfileEntry e = testing::DelhiBoy();
  e.person.time = "24:05:59";
  e.person.latitude = "33:52s";
  e.person.longitude = "151:12e";
  e.person.zone = "+10:00";
  e.person.dst = true;
  const auto parsed = ParsePersonFields(e.person);
  ASSERT_TRUE(parsed) << parsed.error();
  const pipeline::PanelTexts& p = parsed->panel;
  EXPECT_EQ(p.Name, "Arjun");
  // The year, month and day become zero-based list indexes: the year counts from 1901, month 7 is
  // the eighth month and day 14 is the fifteenth.
  EXPECT_EQ(p.YearIndex, 1985 - 1901);
  EXPECT_EQ(p.MonthIndex, 7);
  EXPECT_EQ(p.DayIndex, 14);
  // An hour of 24 is accepted and kept as index 24.
  EXPECT_EQ(p.HourIndex, 24);
  EXPECT_EQ(p.MinuteIndex, 5);
  EXPECT_EQ(p.SecondIndex, 59);
  EXPECT_EQ(p.LatitudeDegrees, "33");
  EXPECT_EQ(p.LatitudeMinutes, "52");
  // The lower-case s and e suffixes are accepted as South and East.
  EXPECT_EQ(p.LatitudeSide, astro::NorthSouth::South);
  EXPECT_EQ(p.LongitudeDegrees, "151");
  EXPECT_EQ(p.LongitudeMinutes, "12");
  EXPECT_EQ(p.LongitudeSide, astro::EastWest::East);
  // The zone hour stays as written, with its leading zeros, and the plus sign sets the side.
  EXPECT_EQ(p.ZoneHour, "10");
  EXPECT_EQ(p.ZoneMinute, "00");
  EXPECT_EQ(p.ZoneSide, astro::ZoneDirection::East);
  EXPECT_TRUE(p.DaylightSaving);
  EXPECT_EQ(p.City, "New Delhi");
  EXPECT_FALSE(parsed->zone_from_atlas);
}

TEST(ParsePersonFields, ZoneFormsAndTheirDirection) {
  struct Case {
    const char* zone;
    const char* hour;
    astro::ZoneDirection direction;
  };
  // Without a sign, the zone's direction is left to follow the longitude. With a sign, the sign
  // decides, and the hour text keeps its digits as typed.
  for (const Case& c : {Case{"5:30", "5", astro::ZoneDirection::FollowLongitude},
                        Case{"+05:30", "05", astro::ZoneDirection::East},
                        Case{"-4:00", "4", astro::ZoneDirection::West}}) {
    ProfileEntry e = testing::DelhiBoy();
    e.person.zone = c.zone;
    const auto parsed = ParsePersonFields(e.person);
    ASSERT_TRUE(parsed) << c.zone << ": " << parsed.error();
    EXPECT_EQ(parsed->panel.ZoneHour, c.hour) << c.zone;
    EXPECT_EQ(parsed->panel.ZoneSide, c.direction) << c.zone;
  }
  ProfileEntry e = testing::DelhiBoy();
  e.person.zone = "auto";
  const auto parsed = ParsePersonFields(e.person);
  ASSERT_TRUE(parsed);
  // auto leaves the zone empty for an atlas to fill.
  EXPECT_TRUE(parsed->zone_from_atlas);
  EXPECT_TRUE(parsed->panel.ZoneHour.empty());
}

TEST(ParsePersonFields, RefusesMalformedFieldsNamingThem) {
  struct Case {
    const char* field;
    const char* value;
    const char* message;
  };
  const Case cases[] = {
      {"name", "   ", "the name is missing"},
      {"date", "", "the date is missing"},
      {"date", "1985-8-15", "the date must look like YYYY-MM-DD, not \"1985-8-15\""},
      {"date", "15/08/1985", "the date must look like YYYY-MM-DD, not \"15/08/1985\""},
      {"date", "1900-12-31", "the year must lie between 1901 and 2050, not 1900"},
      {"date", "1985-13-01", "the month must lie between 1 and 12"},
      {"date", "1985-01-32", "the day must lie between 1 and 31"},
      {"time", "", "the time is missing"},
      {"time", "10", "the time must look like HH:MM or HH:MM:SS, not \"10\""},
      {"time", "10:30:00:00", "the time must look like HH:MM or HH:MM:SS, not \"10:30:00:00\""},
      {"time", "10:3a", "the time must look like HH:MM or HH:MM:SS, not \"10:3a\""},
      {"time", "25:00", "the hour must lie between 0 and 24"},
      {"time", "10:60", "the minute must lie between 0 and 59"},
      {"time", "10:30:60", "the second must lie between 0 and 59"},
      {"latitude", "28:39E", "the latitude must look like DD:MMN or DD:MMS, not \"28:39E\""},
      {"latitude", "28N", "the latitude must look like DD:MMN or DD:MMS, not \"28N\""},
      {"longitude", "77:1x3E", "the longitude must look like DD:MME or DD:MMW, not \"77:1x3E\""},
      {"zone", "5", "the zone must look like HH:MM, +HH:MM, -HH:MM or auto, not \"5\""},
      {"zone", "+5:3o", "the zone must look like HH:MM, +HH:MM, -HH:MM or auto, not \"+5:3o\""},
      {"resolve", "soon", "resolve must be \"earlier\" or \"later\", not \"soon\""},
  };
  for (const Case& c : cases) {
    PersonFields p = testing::DelhiBoy().person;
    const std::string field = c.field;
    // Binds a reference to the field named by the case. Any name not listed here falls through to
    // resolve.
    std::string& target = field == "name"        ? p.name
                          : field == "date"      ? p.date
                          : field == "time"      ? p.time
                          : field == "latitude"  ? p.latitude
                          : field == "longitude" ? p.longitude
                          : field == "zone"      ? p.zone
                                                 : p.resolve;
    target = c.value;
    const auto parsed = ParsePersonFields(p);
    ASSERT_FALSE(parsed) << c.field << " = " << c.value;
    EXPECT_EQ(parsed.error(), c.message) << c.field << " = " << c.value;
  }
}

TEST(CheckEntryTexts, ControlCharactersAndBadTextAreRefusedByField) {
  struct Case {
    const char* what;
    void (*change)(ProfileEntry&);
    // Tab and line feed are refused in person fields, but line feed and tab are allowed in notes.
    // Carriage return and bell are refused everywhere.
    const char* message;  // nullptr: accepted
  };
  const Case cases[] = {
      {"line feed in a name", [](ProfileEntry& e) { e.person.name = "Ar\njun"; },
       "the name holds a control character (U+000A)"},
      {"carriage return in a name", [](ProfileEntry& e) { e.person.name = "Arjun\r"; },
       "the name holds a control character (U+000D)"},
      {"NUL in a city", [](ProfileEntry& e) { e.person.city = std::string("Del\0hi", 6); },
       "the city holds a control character (U+0000)"},
      {"escape in a state", [](ProfileEntry& e) { e.person.state = "\x1b[31mDelhi"; },
       "the state holds a control character (U+001B)"},
      {"C1 next line in a country", [](ProfileEntry& e) { e.person.country = "Ind\xC2\x85ia"; },
       "the country holds a control character (U+0085)"},
      {"DEL in a place", [](ProfileEntry& e) { e.person.place = "a\x7F"; },
       "the place holds a control character (U+007F)"},
      {"tab in a name", [](ProfileEntry& e) { e.person.name = "Ar\tjun"; },
       "the name holds a control character (U+0009)"},
      {"invalid UTF-8 in a name", [](ProfileEntry& e) { e.person.name = "Ar\xC3jun"; },
       "the name is not valid UTF-8 text"},
      {"overlong UTF-8 slash", [](ProfileEntry& e) { e.person.city = "\xC0\xAF"; },
       "the city is not valid UTF-8 text"},
      {"UTF-8 surrogate", [](ProfileEntry& e) { e.person.city = "\xED\xA0\x80"; },
       "the city is not valid UTF-8 text"},
      {"blank name", [](ProfileEntry& e) { e.person.name = "   "; }, "the name is empty"},
      {"long city", [](ProfileEntry& e) { e.person.city = std::string(1001, 'a'); },
       "the city is longer than 1000 bytes"},
      {"carriage return in notes", [](ProfileEntry& e) { e.notes = "one\r\ntwo"; },
       "the notes holds a control character (U+000D)"},
      {"bell in notes", [](ProfileEntry& e) { e.notes = "ring\a"; },
       "the notes holds a control character (U+0007)"},
      {"line feeds and tabs in notes", [](ProfileEntry& e) { e.notes = "one\ntwo\tthree\n"; },
       nullptr},
      {"quotes, commas, any script",
       [](ProfileEntry& e) {
         // Quotes, an apostrophe, Devanagari letters and a four-byte emoji are all accepted as
         // text.
         e.person.name = "\"Raj\", O'Neil \xE0\xA4\xB0\xE0\xA4\xBE\xE0\xA4\x9C \xF0\x9F\x8C\x99";
       },
       nullptr},
  };
  for (const Case& c : cases) {
    ProfileEntry e = testing::DelhiBoy();
    c.change(e);
    const auto fault = CheckEntryTexts(e);
    if (c.message) {
      EXPECT_EQ(fault, std::optional<std::string>(c.message)) << c.what;
    } else {
      EXPECT_EQ(fault, std::nullopt) << c.what;
    }
  }
}

TEST(DefaultComputer, TheWorkedBirthGivesCancerPushya) {
  const auto computed = DefaultComputer()(testing::DelhiBoy().person);
  ASSERT_TRUE(computed) << computed.error();
  // Sign 3 follows from 103.128 / 30 = 3.44. Nakshatra 7 follows from 103.128 / 13.333 = 7.73,
  // since each nakshatra spans 13°20′.
  EXPECT_EQ(computed->sign, 3);
  EXPECT_EQ(computed->nakshatra, 7);
  // 103.1283556 degrees: 6187.7 arc-minutes, the 31st quarter of 200.
  EXPECT_NEAR(computed->moon_longitude, 103.1283556, 1e-6);
  // Quarter index 30, counted from zero, gives 30 mod 4 = 2, so pada 3 when counted from one.
  EXPECT_EQ(computed->pada, 3);
  EXPECT_EQ(computed->moon_model, astro::Ephemeris::Series);
  EXPECT_EQ(computed->rules_version, kRulesVersion);
  EXPECT_FALSE(computed->lagna_sign);
  EXPECT_FALSE(computed->manglik);
  ASSERT_TRUE(computed->boundaries);
  const MoonBoundaryTimes& b = *computed->boundaries;
  // The birth lies inside both stays.
  EXPECT_LT(b.nakshatra_enters, "1985-08-15T10:30");
  EXPECT_GT(b.nakshatra_leaves, "1985-08-15T10:30");
  EXPECT_LE(b.sign_enters, b.nakshatra_enters);
  EXPECT_GE(b.sign_leaves, b.nakshatra_leaves);
  // The steady minutes measure how far the birth time could move before a boundary is crossed.
  EXPECT_GT(b.steady_minutes, 60.0);
}

TEST(DefaultComputer, RefusesWhatTheWindowWouldRefuseNamingTheField) {
  struct Case {
    void (*change)(PersonFields&);
    const char* message;
  };
  const Case cases[] = {
      {[](PersonFields& p) { p.date = "1985-04-31"; },
       "the date: Please Enter Your Correct Date Or Month !"},
      {[](PersonFields& p) { p.date = "2001-02-29"; },
       "the date: Please Enter Your Correct Date Or Month!"},
      {[](PersonFields& p) { p.latitude = "91:00N"; },
       "the latitude: Please Enter Degree in Latitude From 0 To 90"},
      {[](PersonFields& p) { p.longitude = "180:01W"; },
       "the longitude: Please Enter A Longitude Not Beyond 180 Degrees"},
      {[](PersonFields& p) { p.zone = "15:00"; },
       "the zone: Please Enter Your Hour Of Time Zone From 0 To 14"},
      {[](PersonFields& p) { p.latitude.clear(); }, "the latitude is missing"},
      {[](PersonFields& p) { p.zone.clear(); }, "the zone is missing"},
      {[](PersonFields& p) { p.country.clear(); }, "the country is missing"},
      {[](PersonFields& p) { p.zone = "auto"; },
       "the zone \"auto\" needs the atlas: give the zone as HH:MM"},
      {[](PersonFields& p) {
         p.place = "New Delhi, Delhi, India";
         p.longitude.clear();
       },
       "the longitude is missing (the place is looked up only where the atlas is at hand)"},
  };
  for (const Case& c : cases) {
    PersonFields p = testing::DelhiBoy().person;
    c.change(p);
    const auto computed = DefaultComputer()(p);
    ASSERT_FALSE(computed) << c.message;
    EXPECT_EQ(computed.error(), c.message);
  }
}

TEST(DefaultComputer, APlaceBesideCompleteDetailsNeedsNoAtlas) {
  PersonFields p = testing::DelhiBoy().person;
  p.place = "New Delhi, Delhi, India";
  const auto with_place = DefaultComputer()(p);
  ASSERT_TRUE(with_place) << with_place.error();
  // With every field already given, the place is not consulted and the result matches the
  // fixture's.
  EXPECT_EQ(*with_place, *DefaultComputer()(testing::DelhiBoy().person));
}

TEST(DefaultComputer, TheResolverFillsWhatTheAtlasWould) {
  PersonFields p = testing::DelhiBoy().person;
  p.zone = "auto";
  p.place = "New Delhi, Delhi, India";
  int calls = 0;
  const auto computer =
      DefaultComputer(astro::SeriesMoon(), [&](const PersonFields& person, ParsedPerson& parsed) {
        ++calls;
        EXPECT_EQ(person.place, "New Delhi, Delhi, India");
        // The resolver is called once and writes into the parsed panel whatever the atlas would
        // have supplied.
        parsed.panel.ZoneHour = "5";
        parsed.panel.ZoneMinute = "30";
        parsed.panel.ZoneSide = astro::ZoneDirection::East;
        return Status{};
      });
  const auto computed = computer(p);
  ASSERT_TRUE(computed) << computed.error();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(computed->moon_longitude,
            DefaultComputer()(testing::DelhiBoy().person)->moon_longitude);

  const auto refusing = DefaultComputer(
      astro::SeriesMoon(),
      [](const PersonFields&, ParsedPerson&) { return Status{Error{"no such place"}}; });
  // A resolver's error is passed on unchanged as the computer's error.
  EXPECT_EQ(refusing(p).error(), "no such place");
}

// A Sagittarius Moon a few minutes short of 16 degrees changes its vasya
// class soon after the birth, though its nakshatra and sign last for hours:
// the minutes the birth time may be off must say so.
TEST(DefaultComputer, TheSagittariusVasyaSplitLimitsTheSteadyMinutes) {
  const PersonFields p =
      testing::BirthNearMark(2000, 256.0, -5.0, Gender::Boy, "Near sixteen").person;
  const auto computed = DefaultComputer()(p);
  ASSERT_TRUE(computed) << computed.error();
  // Sign 8 spans 240 to 270 degrees, so 15 whole degrees within it means the Moon is just under
  // 256 degrees.
  EXPECT_EQ(computed->sign, 8);
  EXPECT_EQ(DegreesInSign(*computed), 15);
  ASSERT_TRUE(computed->boundaries);
  // The expected window of about four to six and a half minutes comes from the vasya split near 16
  // degrees, not from the longer-lasting nakshatra or sign.
  EXPECT_GT(computed->boundaries->steady_minutes, 4.0);
  EXPECT_LT(computed->boundaries->steady_minutes, 6.5);
}

TEST(CheckComputedFields, SignNakshatraAndPadaMustBeThoseOfTheLongitude) {
  ComputedFields c;
  c.moon_longitude = 103.1283556;
  c.sign = 3;
  c.nakshatra = 7;
  c.pada = 3;
  EXPECT_EQ(CheckComputedFields(c), std::nullopt);
  ComputedFields wrong = c;
  wrong.sign = 4;
  EXPECT_TRUE(CheckComputedFields(wrong));
  wrong = c;
  wrong.nakshatra = 8;
  EXPECT_TRUE(CheckComputedFields(wrong));
  wrong = c;
  wrong.pada = 4;
  EXPECT_TRUE(CheckComputedFields(wrong));
  wrong = c;
  // 360.0 lies outside the accepted longitude range, so it is refused whatever the other fields
  // say.
  wrong.moon_longitude = 360.0;
  EXPECT_TRUE(CheckComputedFields(wrong));
  // The last arc-second of Aries and the first of Taurus.
  ComputedFields edge;
  edge.moon_longitude = 29.99999999;
  edge.sign = 0;
  // At 29.99999999, the quarter index is 8.99, so 8, and 8 mod 4 gives pada 1. The nakshatra is 2,
  // since 29.99 / 13.333 = 2.25.
  edge.nakshatra = 2;
  edge.pada = 1;
  EXPECT_EQ(CheckComputedFields(edge), std::nullopt);
  // At exactly 30.0, the quarter index becomes 9, so pada 2, and the sign becomes 1, while the
  // nakshatra stays 2.
  edge.moon_longitude = 30.0;
  edge.sign = 1;
  edge.pada = 2;
  EXPECT_EQ(CheckComputedFields(edge), std::nullopt);
}

TEST(Gender, NamesBothWays) {
  EXPECT_EQ(GenderName(Gender::Boy), "boy");
  EXPECT_EQ(GenderName(Gender::Girl), "girl");
  // Name lookup ignores case, but it refuses plurals and the empty string.
  EXPECT_EQ(GenderNamed("Girl"), Gender::Girl);
  EXPECT_EQ(GenderNamed("BOY"), Gender::Boy);
  EXPECT_EQ(GenderNamed("boys"), std::nullopt);
  EXPECT_EQ(GenderNamed(""), std::nullopt);
  EXPECT_EQ(OtherGender(Gender::Boy), Gender::Girl);
}

}  // namespace
}  // namespace gunamela::profiles
