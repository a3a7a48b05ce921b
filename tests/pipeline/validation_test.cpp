/*
 * Checks ValidateInputs, which takes the boy's and the girl's panel texts and gives an empty
 * result when both are complete, or else the first fault it finds with a row, a message, an icon,
 * an action and the control to point at. The rows set the order of the checks. The boy's empty
 * fields are rows 1 to 10 and his latitude direction is row 11, and the girl's same fields sit 12
 * rows later. Range faults come after every empty field, and date faults come last. Each test
 * starts from the DelhiBoy and MumbaiGirl panels and blanks or changes one field to reach one
 * check.
 */
#include <gtest/gtest.h>

#include "pipeline/validation.h"
#include "tests/pipeline/fixtures.h"

namespace gunamela::pipeline {
namespace {

using testing::DelhiBoy;
using testing::MumbaiGirl;

// Both fixtures are complete, so no check fires and the result is empty.
TEST(ValidateInputs, CompletePanelsPass) { EXPECT_FALSE(ValidateInputs(DelhiBoy(), MumbaiGirl())); }

// With every field blank the first check wins: the boy's name is row 1, shown as an error that
// moves the focus to txtMName, and no later fault is reported.
TEST(ValidateInputs, AllEmptyReportsOnlyTheBoysName) {
  const auto fault = ValidateInputs(PanelTexts{}, PanelTexts{});
  ASSERT_TRUE(fault);
  EXPECT_EQ(fault->Row, 1);
  EXPECT_EQ(fault->Message, "Please Enter Your Name");
  EXPECT_EQ(fault->Icon, MessageIcon::Error);
  EXPECT_EQ(fault->Action, FaultAction::Focus);
  EXPECT_EQ(fault->ControlName(), "txtMName");
}

// Each empty field alone, in both panels: its row, message and control.
TEST(ValidateInputs, EachEmptyFieldHasItsRow) {
  // Row ties a member pointer into PanelTexts to the fault each panel must give when only that
  // member is blank; the personal fields name the partner for the girl, while the place fields
  // share one message.
  struct Row {
    std::string PanelTexts::*field;
    int boy_row;
    const char* boy_message;
    const char* girl_message;
    const char* control;  // without the M/F letter's prefix
  };
  const Row rows[] = {
      {&PanelTexts::Name, 1, "Please Enter Your Name", "Please Enter Your Partner's Name", "Name"},
      {&PanelTexts::ZoneHour, 2, "Please Enter Your Hour Of Time Zone",
       "Please Enter Your Partner's Hour Of Time Zone", "ZoneHour"},
      {&PanelTexts::ZoneMinute, 3, "Please Enter Your Minute Of Time Zone",
       "Please Enter Your Partner's Minute Of Time Zone", "ZoneMinute"},
      {&PanelTexts::LatitudeDegrees, 4, "Please Enter Degree in Latitude",
       "Please Enter Degree in Latitude", "LD"},
      {&PanelTexts::LatitudeMinutes, 5, "Please Enter Minutes in Latitude",
       "Please Enter Minutes in Latitude", "LM"},
      {&PanelTexts::LongitudeDegrees, 6, "Please Enter Degree in Longitude",
       "Please Enter Degree in Longitude", "LoD"},
      {&PanelTexts::LongitudeMinutes, 7, "Please Enter Minute in Longitude",
       "Please Enter Minutes in Longitude", "LoM"},
      {&PanelTexts::City, 8, "Please Enter City", "Please Enter City", "City"},
      {&PanelTexts::State, 9, "Please Enter State", "Please Enter State", "State"},
      {&PanelTexts::Country, 10, "Please Enter Country", "Please Enter Country", "Country"},
  };
  // Each pass starts from fresh fixtures so only one field is blank, and the same member pointer
  // clears it first in the boy's copy and then in the girl's.
  for (const Row& row : rows) {
    PanelTexts boy = DelhiBoy();
    boy.*row.field = "";
    auto fault = ValidateInputs(boy, MumbaiGirl());
    ASSERT_TRUE(fault) << row.boy_message;
    EXPECT_EQ(fault->Row, row.boy_row);
    EXPECT_EQ(fault->Message, row.boy_message);
    EXPECT_EQ(fault->ControlName(), std::string("txtM") + row.control);

    PanelTexts girl = MumbaiGirl();
    girl.*row.field = "";
    fault = ValidateInputs(DelhiBoy(), girl);
    ASSERT_TRUE(fault) << row.girl_message;
    // The girl's rows sit 12 after the boy's: a blank City, row 8 for the boy, reports row 20 for
    // the girl, and her control names use F where his use M.
    EXPECT_EQ(fault->Row, row.boy_row + 12);
    EXPECT_EQ(fault->Message, row.girl_message);
    EXPECT_EQ(fault->ControlName(), std::string("txtF") + row.control);
  }
}

// Only a truly empty text counts as missing: a name of three spaces passes, so the check does not
// trim.
TEST(ValidateInputs, SpacesAreNotEmpty) {
  PanelTexts boy = DelhiBoy();
  boy.Name = "   ";
  EXPECT_FALSE(ValidateInputs(boy, MumbaiGirl()));
}

// A direction left unchosen is a fault of its own with the ChooseOption action, pointing at the
// pair's North or East option: the boy's latitude is row 11 and the girl's longitude is row 24.
TEST(ValidateInputs, DirectionPairsChooseNorthAndEast) {
  PanelTexts boy = DelhiBoy();
  boy.LatitudeSide.reset();
  auto fault = ValidateInputs(boy, MumbaiGirl());
  ASSERT_TRUE(fault);
  EXPECT_EQ(fault->Row, 11);
  EXPECT_EQ(fault->Message, "Please Select Direction For The Latitude");
  EXPECT_EQ(fault->Action, FaultAction::ChooseOption);
  EXPECT_EQ(fault->ControlName(), "optMNorth");

  PanelTexts girl = MumbaiGirl();
  girl.LongitudeSide.reset();
  fault = ValidateInputs(DelhiBoy(), girl);
  ASSERT_TRUE(fault);
  EXPECT_EQ(fault->Row, 24);
  EXPECT_EQ(fault->Message, "Please Select Direction For The Longitude");
  EXPECT_EQ(fault->ControlName(), "optFEast");
}

// The boy's 31 February alone is row 25, but the girl's blank Country (row 22) still wins, so
// every empty field of both panels is checked before any date.
TEST(ValidateInputs, GirlsEmptyFieldComesBeforeBoysDate) {
  PanelTexts boy = DelhiBoy();
  // MonthIndex and DayIndex count from zero, so 1 and 30 mean February and the 31st.
  boy.MonthIndex = 1;
  boy.DayIndex = 30;  // 31 February
  PanelTexts girl = MumbaiGirl();
  girl.Country = "";
  auto fault = ValidateInputs(boy, girl);
  ASSERT_TRUE(fault);
  EXPECT_EQ(fault->Row, 22);
  girl.Country = "India";
  fault = ValidateInputs(boy, girl);
  ASSERT_TRUE(fault);
  EXPECT_EQ(fault->Row, 25);
}

// Dates are given as zero-based indexes, with the year counted from kFirstYear, and date faults
// show as information with no action. 29 February passes in 2000 and 2004 and fails in 2001 and
// 1901, and the 31st fails in April, September and November. The February message has no space
// before the mark, while the message for the other months has one.
TEST(ValidateInputs, Dates) {
  struct Case {
    int day, month, year;  // as a person reads them
    bool boy;
    const char* message;  // nullptr: passes
  };
  const Case cases[] = {
      {29, 2, 2000, true, nullptr},
      {29, 2, 2004, true, nullptr},
      {29, 2, 2001, true, "Please Enter Your Correct Date Or Month!"},
      {30, 2, 2000, true, "Please Enter Your Correct Date Or Month!"},
      {31, 4, 1990, true, "Please Enter Your Correct Date Or Month !"},
      {30, 4, 1990, true, nullptr},
      {31, 5, 1990, true, nullptr},
      {31, 11, 1990, true, "Please Enter Your Correct Date Or Month !"},
      {29, 2, 1901, false, "Please Enter Your Partner's Correct Date Or Month!"},
      {31, 9, 2050, false, "Please Enter Your Partner's Correct Date Or Month !"},
  };
  for (const Case& c : cases) {
    PanelTexts boy = DelhiBoy(), girl = MumbaiGirl();
    PanelTexts& p = c.boy ? boy : girl;
    // A date as read, 29/2/2000, becomes the indexes 28 and 1 and the year offset 2000 -
    // kFirstYear.
    p.DayIndex = c.day - 1;
    p.MonthIndex = c.month - 1;
    p.YearIndex = c.year - kFirstYear;
    const auto fault = ValidateInputs(boy, girl);
    if (!c.message) {
      EXPECT_FALSE(fault) << c.day << "/" << c.month << "/" << c.year;
      continue;
    }
    ASSERT_TRUE(fault) << c.day << "/" << c.month << "/" << c.year;
    EXPECT_EQ(fault->Message, c.message);
    EXPECT_EQ(fault->Icon, MessageIcon::Information);
    EXPECT_EQ(fault->Action, FaultAction::None);
  }
}

// The boy's 31 April (row 26) is reported even though the girl's 31 February is also wrong, so the
// boy's date checks run before the girl's.
TEST(ValidateInputs, BoysDateBeforeGirlsDate) {
  PanelTexts boy = DelhiBoy(), girl = MumbaiGirl();
  boy.MonthIndex = 3;
  boy.DayIndex = 30;
  girl.MonthIndex = 1;
  girl.DayIndex = 30;
  EXPECT_EQ(ValidateInputs(boy, girl)->Row, 26);
}

// Values that cannot be a place or a zone are refused after every empty
// field and before the dates, naming the field.
TEST(ValidateInputs, RangesOfPlaceAndZone) {
  // Each case sets one of the boy's fields to a text. A null message means the value must pass;
  // otherwise the fault must carry that message, the Error icon and the named control, at a row no
  // earlier than kFirstRangeRow.
  struct Case {
    std::string PanelTexts::*field;
    const char* text;
    const char* message;  // nullptr: passes
    const char* control;
  };
  const Case cases[] = {
      {&PanelTexts::LatitudeDegrees, "90", nullptr, ""},
      {&PanelTexts::LatitudeDegrees, "91", "Please Enter Degree in Latitude From 0 To 90",
       "txtMLD"},
      {&PanelTexts::LatitudeDegrees, "999", "Please Enter Degree in Latitude From 0 To 90",
       "txtMLD"},
      {&PanelTexts::LatitudeMinutes, "60", "Please Enter Minutes in Latitude From 0 To 59",
       "txtMLM"},
      {&PanelTexts::LongitudeDegrees, "180", nullptr, ""},
      {&PanelTexts::LongitudeDegrees, "181", "Please Enter Degree in Longitude From 0 To 180",
       "txtMLoD"},
      {&PanelTexts::LongitudeMinutes, "75", "Please Enter Minutes in Longitude From 0 To 59",
       "txtMLoM"},
      {&PanelTexts::ZoneHour, "14", nullptr, ""},
      {&PanelTexts::ZoneHour, "-14", "Please Enter Your Hour Of Time Zone From 0 To 14",
       "txtMZoneHour"},
      {&PanelTexts::ZoneHour, "15", "Please Enter Your Hour Of Time Zone From 0 To 14",
       "txtMZoneHour"},
      {&PanelTexts::ZoneHour, "-15", "Please Enter Your Hour Of Time Zone From 0 To 14",
       "txtMZoneHour"},
      {&PanelTexts::ZoneHour, "x", "Please Enter Your Hour Of Time Zone From 0 To 14",
       "txtMZoneHour"},
      // The fields hold magnitudes; the direction is chosen beside them.
      {&PanelTexts::ZoneMinute, "-30", "Please Enter Your Minute Of Time Zone From 0 To 59",
       "txtMZoneMinute"},
      {&PanelTexts::ZoneMinute, "60", "Please Enter Your Minute Of Time Zone From 0 To 59",
       "txtMZoneMinute"},
      {&PanelTexts::LatitudeDegrees, "000", nullptr, ""},
  };
  for (const Case& c : cases) {
    PanelTexts boy = DelhiBoy();
    // With both minute fields at zero, 90 and 180 degrees can pass; with more than zero minutes
    // they would go past the pole or the date line and trip the whole-angle check below.
    boy.LatitudeMinutes = "0";
    boy.LongitudeMinutes = "0";
    boy.*c.field = c.text;
    const auto fault = ValidateInputs(boy, MumbaiGirl());
    if (!c.message) {
      EXPECT_FALSE(fault) << c.text << ": " << (fault ? fault->Message : "");
      continue;
    }
    ASSERT_TRUE(fault) << c.text;
    EXPECT_EQ(fault->Message, c.message);
    EXPECT_EQ(fault->Icon, MessageIcon::Error);
    EXPECT_EQ(fault->ControlName(), c.control);
    EXPECT_GE(fault->Row, kFirstRangeRow);
  }

  // Whole angles beyond the pole or the date line.
  PanelTexts boy = DelhiBoy();
  // 90:01 passes each field's own range, yet as a whole angle it lies past the pole and is
  // refused.
  boy.LatitudeDegrees = "90";
  boy.LatitudeMinutes = "01";
  EXPECT_EQ(ValidateInputs(boy, MumbaiGirl())->Message,
            "Please Enter A Latitude Not Beyond 90 Degrees");
  boy = DelhiBoy();
  boy.LongitudeDegrees = "180";
  boy.LongitudeMinutes = "30";
  EXPECT_EQ(ValidateInputs(boy, MumbaiGirl())->Message,
            "Please Enter A Longitude Not Beyond 180 Degrees");

  // The girl's range fault names the partner.
  PanelTexts girl = MumbaiGirl();
  girl.ZoneHour = "20";
  EXPECT_EQ(ValidateInputs(DelhiBoy(), girl)->Message,
            "Please Enter Your Partner's Hour Of Time Zone From 0 To 14");
  // Range faults come after every empty field, before any date fault.
  boy = DelhiBoy();
  boy.MonthIndex = 1;
  boy.DayIndex = 30;
  girl.City = "";
  // The boy's 31 February, the girl's zone hour 20 and her blank City are all present, and the
  // blank City (row 20) wins; once it is filled, the zone hour's range fault still beats the date.
  EXPECT_EQ(ValidateInputs(boy, girl)->Row, 20);
  girl.City = "Mumbai";
  EXPECT_EQ(ValidateInputs(boy, girl)->ControlName(), "txtFZoneHour");
}

// A line break, escape or NUL in a name or place is refused, naming the
// field, before any chart: such a byte would write lines of its own into
// the reports and reach the terminal.
TEST(ValidateInputs, ControlCharactersInNamesAndPlaces) {
  struct Case {
    std::string PanelTexts::*field;
    std::string text;
    bool boy;
    const char* message;
    const char* control;
  };
  // The City text is built with an explicit length of 9 so that its NUL byte stays in the string,
  // since a plain literal would stop there. The cases cover CR LF, ESC, NUL, tab and DEL.
  const Case cases[] = {
      {&PanelTexts::Name, "Arjun\r\nYou Have Obtained 36 Points Out Of 36 Points", true,
       "Please Remove The Control Characters From Your Name", "txtMName"},
      {&PanelTexts::Name, "Meera\x1b[2J", false,
       "Please Remove The Control Characters From Your Partner's Name", "txtFName"},
      {&PanelTexts::City, std::string("New\0Delhi", 9), true,
       "Please Remove The Control Characters From City", "txtMCity"},
      {&PanelTexts::State, "Delhi\t", false, "Please Remove The Control Characters From State",
       "txtFState"},
      {&PanelTexts::Country, "India\x7f", true, "Please Remove The Control Characters From Country",
       "txtMCountry"},
  };
  for (const Case& c : cases) {
    PanelTexts boy = DelhiBoy();
    PanelTexts girl = MumbaiGirl();
    (c.boy ? boy : girl).*c.field = c.text;
    const auto fault = ValidateInputs(boy, girl);
    ASSERT_TRUE(fault) << c.message;
    EXPECT_EQ(fault->Message, c.message);
    EXPECT_EQ(fault->ControlName(), c.control);
  }
  // Letters beyond ASCII are not control characters: accented Latin letters and CJK in a name
  // pass.
  PanelTexts accented = DelhiBoy();
  accented.Name = "Ānanya Ñúñez 张伟";
  EXPECT_FALSE(ValidateInputs(accented, MumbaiGirl()));
}

}  // namespace
}  // namespace gunamela::pipeline
