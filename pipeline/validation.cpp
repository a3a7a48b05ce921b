/*
 * Checks the two entry panels before a match is computed and reports the first problem as a
 * ValidationFault. The fault carries a row number, a message, an icon, a follow-up action and the
 * field to focus. ValidateInputs runs presence, control-character, range and day-of-month checks
 * in that order, each over the boy and then the girl, and the first failure stops everything.
 * ValidateChartFields repeats the range and date checks for one panel, and ControlNameOf maps a
 * fault's person and field to a control name.
 */
#include "pipeline/validation.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace gunamela::pipeline {

namespace {

// One presence check: a text field that must not be empty. Rows 1-10 (boy)
// and 13-22 (girl) in this order.
struct PresenceCheck {
  PanelField field;
  // A pointer to member, read as panel.*text, so one table serves both panels.
  std::string PanelTexts::*text;
  std::string_view boy_message;
  std::string_view girl_message;
};

// clang-format off
const std::array<PresenceCheck, 10> kPresenceChecks = {{
    {PanelField::Name,             &PanelTexts::Name,             "Please Enter Your Name",                "Please Enter Your Partner's Name"},
    {PanelField::ZoneHour,         &PanelTexts::ZoneHour,         "Please Enter Your Hour Of Time Zone",   "Please Enter Your Partner's Hour Of Time Zone"},
    {PanelField::ZoneMinute,       &PanelTexts::ZoneMinute,       "Please Enter Your Minute Of Time Zone", "Please Enter Your Partner's Minute Of Time Zone"},
    {PanelField::LatitudeDegrees,  &PanelTexts::LatitudeDegrees,  "Please Enter Degree in Latitude",       "Please Enter Degree in Latitude"},
    {PanelField::LatitudeMinutes,  &PanelTexts::LatitudeMinutes,  "Please Enter Minutes in Latitude",      "Please Enter Minutes in Latitude"},
    {PanelField::LongitudeDegrees, &PanelTexts::LongitudeDegrees, "Please Enter Degree in Longitude",      "Please Enter Degree in Longitude"},
    {PanelField::LongitudeMinutes, &PanelTexts::LongitudeMinutes, "Please Enter Minute in Longitude",      "Please Enter Minutes in Longitude"},
    {PanelField::City,             &PanelTexts::City,             "Please Enter City",                     "Please Enter City"},
    {PanelField::State,            &PanelTexts::State,            "Please Enter State",                    "Please Enter State"},
    {PanelField::Country,          &PanelTexts::Country,          "Please Enter Country",                  "Please Enter Country"},
}};
// clang-format on

ValidationFault Fault(int row, std::string_view message, MessageIcon icon, FaultAction action,
                      Person who, PanelField field) {
  ValidationFault fault;
  fault.Row = row;
  fault.Message = std::string(message);
  fault.Icon = icon;
  fault.Action = action;
  fault.Who = who;
  fault.Field = field;
  return fault;
}

// Rows 1-12 of the boy or 13-24 of the girl.
std::optional<ValidationFault> CheckPresence(const PanelTexts& panel, Person who) {
  // The ten texts take rows first_row to first_row + 9 in table order, the latitude side first_row
  // + 10 and the longitude side first_row + 11. The girl's rows start 12 later.
  const int first_row = who == Person::Boy ? 1 : 13;
  int row = first_row;
  for (const auto& check : kPresenceChecks) {
    // Only an empty string fails here; a field holding spaces passes this check.
    if ((panel.*check.text).empty()) {
      return Fault(row, who == Person::Boy ? check.boy_message : check.girl_message,
                   MessageIcon::Error, FaultAction::Focus, who, check.field);
    }
    ++row;
  }
  // The direction choices are tested only after all ten texts are present.
  if (!panel.LatitudeSide) {
    return Fault(first_row + 10, "Please Select Direction For The Latitude", MessageIcon::Error,
                 FaultAction::ChooseOption, who, PanelField::North);
  }
  if (!panel.LongitudeSide) {
    return Fault(first_row + 11, "Please Select Direction For The Longitude", MessageIcon::Error,
                 FaultAction::ChooseOption, who, PanelField::East);
  }
  return std::nullopt;
}

// Values that cannot be a place on Earth or a civil time zone. The zone
// fields hold magnitudes: their direction is a choice of its own.
std::optional<ValidationFault> CheckRanges(const PanelTexts& panel, Person who) {
  const bool boy = who == Person::Boy;
  // The eight checks take eight consecutive rows from kFirstRangeRow, with the girl's offset by
  // 10. The row advances after each passed check, so each failing check has its own row.
  int row = kFirstRangeRow + (boy ? 0 : 10);
  auto fault = [&](std::string_view message, PanelField field) {
    return Fault(row, message, MessageIcon::Error, FaultAction::Focus, who, field);
  };
  // Spaces are trimmed first. Text that does not convert fails with the same message as an
  // out-of-range value.
  auto number = [](const std::string& text) { return ConvertToInteger(TrimSpaces(text)); };

  const auto zone_hour = number(panel.ZoneHour);
  // Zone hour and minute are magnitudes, limited to 0..14 and 0..59, so a zone of 5:30 passes.
  if (!zone_hour || *zone_hour < 0 || *zone_hour > 14) {
    return fault(boy ? "Please Enter Your Hour Of Time Zone From 0 To 14"
                     : "Please Enter Your Partner's Hour Of Time Zone From 0 To 14",
                 PanelField::ZoneHour);
  }
  ++row;
  const auto zone_minute = number(panel.ZoneMinute);
  if (!zone_minute || *zone_minute < 0 || *zone_minute > 59) {
    return fault(boy ? "Please Enter Your Minute Of Time Zone From 0 To 59"
                     : "Please Enter Your Partner's Minute Of Time Zone From 0 To 59",
                 PanelField::ZoneMinute);
  }
  ++row;
  const auto lat_deg = number(panel.LatitudeDegrees);
  if (!lat_deg || *lat_deg < 0 || *lat_deg > 90) {
    return fault("Please Enter Degree in Latitude From 0 To 90", PanelField::LatitudeDegrees);
  }
  ++row;
  const auto lat_min = number(panel.LatitudeMinutes);
  if (!lat_min || *lat_min < 0 || *lat_min > 59) {
    return fault("Please Enter Minutes in Latitude From 0 To 59", PanelField::LatitudeMinutes);
  }
  ++row;
  // Degrees and minutes can each pass on their own, yet 90°30' lies past the pole. The combination
  // is checked once both are known, with focus on the minutes field; 180° of longitude gets the
  // same check below.
  if (*lat_deg == 90 && *lat_min > 0) {
    return fault("Please Enter A Latitude Not Beyond 90 Degrees", PanelField::LatitudeMinutes);
  }
  ++row;
  const auto lon_deg = number(panel.LongitudeDegrees);
  if (!lon_deg || *lon_deg < 0 || *lon_deg > 180) {
    return fault("Please Enter Degree in Longitude From 0 To 180", PanelField::LongitudeDegrees);
  }
  ++row;
  const auto lon_min = number(panel.LongitudeMinutes);
  if (!lon_min || *lon_min < 0 || *lon_min > 59) {
    return fault("Please Enter Minutes in Longitude From 0 To 59", PanelField::LongitudeMinutes);
  }
  ++row;
  if (*lon_deg == 180 && *lon_min > 0) {
    return fault("Please Enter A Longitude Not Beyond 180 Degrees", PanelField::LongitudeMinutes);
  }
  return std::nullopt;
}

// A line break, tab, escape or NUL in a name or place would reach the
// reports and the terminal as it stands (a country could write a line of its
// own into a report), and no real name holds one.
std::optional<ValidationFault> CheckTexts(const PanelTexts& panel, Person who) {
  const bool boy = who == Person::Boy;
  // Holds pointers into panel, valid only for this call.
  struct TextField {
    PanelField field;
    const std::string* text;
    std::string_view boy_message;
    std::string_view girl_message;
  };
  const std::array<TextField, 4> fields = {{
      {PanelField::Name, &panel.Name, "Please Remove The Control Characters From Your Name",
       "Please Remove The Control Characters From Your Partner's Name"},
      {PanelField::City, &panel.City, "Please Remove The Control Characters From City",
       "Please Remove The Control Characters From City"},
      {PanelField::State, &panel.State, "Please Remove The Control Characters From State",
       "Please Remove The Control Characters From State"},
      {PanelField::Country, &panel.Country, "Please Remove The Control Characters From Country",
       "Please Remove The Control Characters From Country"},
  }};
  // Four rows start at kFirstTextRow, with the girl's offset by 4.
  int row = kFirstTextRow + (boy ? 0 : 4);
  for (const TextField& f : fields) {
    if (HasControlCharacter(*f.text)) {
      return Fault(row, boy ? f.boy_message : f.girl_message, MessageIcon::Error,
                   FaultAction::Focus, who, f.field);
    }
    ++row;
  }
  return std::nullopt;
}

bool IsLeapYear(const PanelTexts& panel) { return (kFirstYear + panel.YearIndex) % 4 == 0; }

}  // namespace

bool HasControlCharacter(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes 0x00 to 0x1F and 0x7F are rejected; bytes of 0x80 and above pass, so non-ASCII letters
    // are accepted.
    if (byte < 0x20 || byte == 0x7F) return true;
  }
  return false;
}

std::string ControlNameOf(Person who, PanelField field) {
  // Boy controls carry M and girl controls F, so the girl's city maps to txtFCity.
  const std::string m = who == Person::Boy ? "M" : "F";
  switch (field) {
    case PanelField::Name:
      return "txt" + m + "Name";
    case PanelField::ZoneHour:
      return "txt" + m + "ZoneHour";
    case PanelField::ZoneMinute:
      return "txt" + m + "ZoneMinute";
    case PanelField::LatitudeDegrees:
      return "txt" + m + "LD";
    case PanelField::LatitudeMinutes:
      return "txt" + m + "LM";
    case PanelField::LongitudeDegrees:
      return "txt" + m + "LoD";
    case PanelField::LongitudeMinutes:
      return "txt" + m + "LoM";
    case PanelField::City:
      return "txt" + m + "City";
    case PanelField::State:
      return "txt" + m + "State";
    case PanelField::Country:
      return "txt" + m + "Country";
    case PanelField::North:
      return "opt" + m + "North";
    case PanelField::East:
      return "opt" + m + "East";
    // The date has no single control to focus, so it maps to an empty name.
    case PanelField::Date:
      return {};
  }
  return {};
}

std::string ValidationFault::ControlName() const { return ControlNameOf(Who, Field); }

bool IsFebruaryFault(const PanelTexts& panel) {
  // MonthIndex and DayIndex are zero-based, so 1 is February and DayIndex 28 is the 29th. In a
  // leap year, index 29 (the 30th) and above fail; otherwise index 28 and above fail.
  if (panel.MonthIndex != 1) return false;
  return IsLeapYear(panel) ? panel.DayIndex >= 29 : panel.DayIndex >= 28;
}

bool IsThirtyDayMonthFault(const PanelTexts& panel) {
  const int m = panel.MonthIndex;
  // Indices 3, 5, 8 and 10 are April, June, September and November, and DayIndex 30 is the 31st.
  return (m == 3 || m == 5 || m == 8 || m == 10) && panel.DayIndex == 30;
}

std::optional<ValidationFault> ValidateChartFields(const PanelTexts& panel, Person who) {
  // Range faults come first, so a panel with a bad coordinate reports that before its date.
  if (auto fault = CheckRanges(panel, who)) return fault;
  const bool boy = who == Person::Boy;
  if (IsFebruaryFault(panel)) {
    // Date faults use rows 25 and 26 for the boy and 27 and 28 for the girl, show an information
    // icon and focus nothing.
    return Fault(boy ? 25 : 27,
                 boy ? "Please Enter Your Correct Date Or Month!"
                     : "Please Enter Your Partner's Correct Date Or Month!",
                 MessageIcon::Information, FaultAction::None, who, PanelField::Date);
  }
  if (IsThirtyDayMonthFault(panel)) {
    return Fault(boy ? 26 : 28,
                 boy ? "Please Enter Your Correct Date Or Month !"
                     : "Please Enter Your Partner's Correct Date Or Month !",
                 MessageIcon::Information, FaultAction::None, who, PanelField::Date);
  }
  return std::nullopt;
}

std::optional<ValidationFault> ValidateInputs(const PanelTexts& boy, const PanelTexts& girl) {
  // Each stage covers both people before the next begins, so a missing name for the girl is
  // reported before a control character in the boy's city.
  if (auto fault = CheckPresence(boy, Person::Boy)) return fault;
  if (auto fault = CheckPresence(girl, Person::Girl)) return fault;
  if (auto fault = CheckTexts(boy, Person::Boy)) return fault;
  if (auto fault = CheckTexts(girl, Person::Girl)) return fault;
  if (auto fault = CheckRanges(boy, Person::Boy)) return fault;
  if (auto fault = CheckRanges(girl, Person::Girl)) return fault;

  // The boy's date checks run before the girl's.
  for (const auto& [panel, who] : {std::pair{&boy, Person::Boy}, std::pair{&girl, Person::Girl}}) {
    if (IsFebruaryFault(*panel) || IsThirtyDayMonthFault(*panel)) {
      return ValidateChartFields(*panel, who);
    }
  }
  return std::nullopt;
}

}  // namespace gunamela::pipeline
