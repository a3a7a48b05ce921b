// A typed panel as a profile's fields and back, and one panel's checks.
#include <gtest/gtest.h>

#include "pipeline/sample_couple.h"
#include "profiles/person.h"
#include "session/panel_fields.h"

namespace gunamela::session {
namespace {

using pipeline::PanelTexts;

// Zero-based positions in the panel's lists: DayIndex 14 is the 15th and MonthIndex 7 is August,
// so the fields read "1985-08-15"; the year is counted from kFirstYear.
PanelTexts Delhi() {
  PanelTexts p;
  p.Name = "Rahul Sharma";
  p.DayIndex = 14;
  p.MonthIndex = 7;
  p.YearIndex = 1985 - pipeline::kFirstYear;
  // The hour and minute lists start at 0, so index 10 is hour 10 and the time reads "10:30:05".
  p.HourIndex = 10;
  p.MinuteIndex = 30;
  p.SecondIndex = 5;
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

// One round trip: the panel typed, the fields PersonFieldsOf must write, and the panel
// ParsePersonFields must give back from them.
struct Case {
  const char* label;
  PanelTexts panel;
  profiles::PersonFields fields;  // the texts expected (name and place as the panel's)
  PanelTexts back;                // the panel read back from them
};

std::vector<Case> Cases() {
  std::vector<Case> cases;
  {
    // The Delhi panel comes back unchanged; with the zone direction following the longitude, the
    // zone field carries no sign.
    Case c{"Delhi, zone by longitude", Delhi(), {}, Delhi()};
    c.fields.date = "1985-08-15";
    c.fields.time = "10:30:05";
    c.fields.latitude = "28:39N";
    c.fields.longitude = "77:13E";
    c.fields.zone = "5:30";
    cases.push_back(c);
  }
  {
    // Index 0 in the day, month and year lists gives "1901-01-01"; latitude and longitude minutes
    // stay Delhi's 39 and 13.
    PanelTexts p = Delhi();
    p.DayIndex = 0;
    p.MonthIndex = 0;
    p.YearIndex = 0;
    p.HourIndex = 24;  // the hour list offers 24
    p.MinuteIndex = 0;
    p.SecondIndex = 59;
    p.LatitudeDegrees = "33";
    p.LatitudeSide = astro::NorthSouth::South;
    p.LongitudeDegrees = "151";
    p.LongitudeSide = astro::EastWest::West;
    p.ZoneHour = "10";
    p.ZoneMinute = "00";
    // A west zone is written with a minus sign, "-10:00", and the minute "00" is kept as typed.
    p.ZoneSide = astro::ZoneDirection::West;
    p.DaylightSaving = true;
    Case c{"south, west, behind GMT, DST, first day of the lists", p, {}, p};
    c.fields.date = "1901-01-01";
    c.fields.time = "24:00:59";
    c.fields.latitude = "33:39S";
    c.fields.longitude = "151:13W";
    c.fields.zone = "-10:00";
    c.fields.dst = true;
    cases.push_back(c);
  }
  {
    // Leading zeros the couple form has no room for go; a typed sign
    // before the zone hour goes too, the list keeping the direction.
    PanelTexts p = Delhi();
    // The last year in the list with December and index 30 gives "2050-12-31".
    p.YearIndex = pipeline::kLastYear - pipeline::kFirstYear;
    p.MonthIndex = 11;
    p.DayIndex = 30;
    p.LatitudeDegrees = "0028";
    p.LatitudeMinutes = "039";
    p.LongitudeMinutes = "007";
    p.ZoneHour = "-05";
    p.ZoneMinute = "030";
    p.ZoneSide = astro::ZoneDirection::East;
    // Worked through: "0028" keeps three digits as "028" and "039" keeps two as "39"; "007"
    // becomes "07"; the typed "-05" loses its sign and the East list gives "+05:30".
    PanelTexts back = p;
    back.LatitudeDegrees = "028";
    back.LatitudeMinutes = "39";
    back.LongitudeMinutes = "07";
    back.ZoneHour = "05";
    back.ZoneMinute = "30";
    Case c{"surplus zeros and a signed zone hour", p, {}, back};
    c.fields.date = "2050-12-31";
    c.fields.time = "10:30:05";
    c.fields.latitude = "028:39N";
    c.fields.longitude = "77:07E";
    c.fields.zone = "+05:30";
    cases.push_back(c);
  }
  // Name and place pass through unchanged, so each case expects its panel's own texts.
  for (Case& c : cases) {
    c.fields.name = c.panel.Name;
    c.fields.city = c.panel.City;
    c.fields.state = c.panel.State;
    c.fields.country = c.panel.Country;
  }
  return cases;
}

// Every case must convert to exactly the expected fields, parse back to the expected panel, and
// then convert to the same fields again.
TEST(PanelFields, RoundTrip) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.label);
    const profiles::PersonFields fields = PersonFieldsOf(c.panel);
    EXPECT_EQ(fields, c.fields);
    const auto parsed = profiles::ParsePersonFields(fields);
    ASSERT_TRUE(parsed) << parsed.error();
    // The zone came from typed fields, not the atlas.
    EXPECT_FALSE(parsed->zone_from_atlas);
    const PanelTexts& back = parsed->panel;
    // Members are compared one at a time, so a failure names the field that differs.
    EXPECT_EQ(back.Name, c.back.Name);
    EXPECT_EQ(back.DayIndex, c.back.DayIndex);
    EXPECT_EQ(back.MonthIndex, c.back.MonthIndex);
    EXPECT_EQ(back.YearIndex, c.back.YearIndex);
    EXPECT_EQ(back.HourIndex, c.back.HourIndex);
    EXPECT_EQ(back.MinuteIndex, c.back.MinuteIndex);
    EXPECT_EQ(back.SecondIndex, c.back.SecondIndex);
    EXPECT_EQ(back.LatitudeDegrees, c.back.LatitudeDegrees);
    EXPECT_EQ(back.LatitudeMinutes, c.back.LatitudeMinutes);
    EXPECT_EQ(back.LatitudeSide, c.back.LatitudeSide);
    EXPECT_EQ(back.LongitudeDegrees, c.back.LongitudeDegrees);
    EXPECT_EQ(back.LongitudeMinutes, c.back.LongitudeMinutes);
    EXPECT_EQ(back.LongitudeSide, c.back.LongitudeSide);
    EXPECT_EQ(back.ZoneHour, c.back.ZoneHour);
    EXPECT_EQ(back.ZoneMinute, c.back.ZoneMinute);
    EXPECT_EQ(back.ZoneSide, c.back.ZoneSide);
    EXPECT_EQ(back.DaylightSaving, c.back.DaylightSaving);
    EXPECT_EQ(back.City, c.back.City);
    EXPECT_EQ(back.State, c.back.State);
    EXPECT_EQ(back.Country, c.back.Country);
    // A second trip changes nothing more.
    EXPECT_EQ(PersonFieldsOf(back), fields);
  }
}

// With no north or south chosen, the latitude field has no letter, and parsing refuses it.
TEST(PanelFields, UnchosenDirectionIsRefusedByTheLibrary) {
  PanelTexts p = Delhi();
  p.LatitudeSide.reset();
  const auto fields = PersonFieldsOf(p);
  EXPECT_EQ(fields.latitude, "28:39");
  EXPECT_FALSE(profiles::ParsePersonFields(fields));
}

// One panel gets the message the input window shows for that person's
// panel, whatever the other panel holds.
TEST(PanelFields, OnePanelsChecks) {
  // The complete Delhi panel passes as either person: ValidatePanel returns an empty result.
  PanelTexts p = Delhi();
  EXPECT_FALSE(ValidatePanel(p, pipeline::Person::Boy));
  EXPECT_FALSE(ValidatePanel(p, pipeline::Person::Girl));

  p.Name.clear();
  // The same panel with no name gets a different message and control depending on the person it is
  // checked as.
  auto boy = ValidatePanel(p, pipeline::Person::Boy);
  auto girl = ValidatePanel(p, pipeline::Person::Girl);
  ASSERT_TRUE(boy && girl);
  EXPECT_EQ(boy->Message, "Please Enter Your Name");
  EXPECT_EQ(boy->ControlName(), "txtMName");
  EXPECT_EQ(girl->Message, "Please Enter Your Partner's Name");
  EXPECT_EQ(girl->ControlName(), "txtFName");

  p = Delhi();
  p.MonthIndex = 1;
  // MonthIndex 1 is February and DayIndex 29 the 30th.
  p.DayIndex = 29;  // 30 February
  boy = ValidatePanel(p, pipeline::Person::Boy);
  girl = ValidatePanel(p, pipeline::Person::Girl);
  ASSERT_TRUE(boy && girl);
  EXPECT_EQ(boy->Message, "Please Enter Your Correct Date Or Month!");
  EXPECT_EQ(girl->Message, "Please Enter Your Partner's Correct Date Or Month!");
  // The row ValidatePanel reports for the boy matches the row the full ValidateInputs reports when
  // the same panel is the boy beside a valid sample girl.
  EXPECT_EQ(boy->Row, pipeline::ValidateInputs(p, pipeline::SampleGirl())->Row);
}

}  // namespace
}  // namespace gunamela::session
