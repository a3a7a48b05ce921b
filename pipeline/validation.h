// The checks a match must pass before any chart is computed: every field
// filled, both direction pairs chosen, values that can be a real place and
// zone, and real dates. The first fault is reported.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pipeline/birth_details.h"

namespace gunamela::pipeline {

enum class MessageIcon { Error, Information };

// The panel controls a fault points at.
enum class PanelField {
  Name,
  ZoneHour,
  ZoneMinute,
  LatitudeDegrees,
  LatitudeMinutes,
  LongitudeDegrees,
  LongitudeMinutes,
  City,
  State,
  Country,
  North,  // the North/South pair
  East,   // the East/West pair
  Date,
};

// What the window does after showing the message.
enum class FaultAction {
  None,          // date faults
  Focus,         // put the focus on the field
  ChooseOption,  // choose the North or East option of the pair
};

struct ValidationFault {
  // 1 to 28 for the presence and date checks in their order; the range
  // checks between them are numbered from kFirstRangeRow (boy) and
  // kFirstRangeRow + 10 (girl).
  int Row = 0;
  std::string Message;
  MessageIcon Icon = MessageIcon::Error;
  FaultAction Action = FaultAction::None;
  Person Who = Person::Boy;
  PanelField Field = PanelField::Name;

  // The object name of the control concerned: "txtMName", "optFNorth", ...
  // Empty for date faults.
  std::string ControlName() const;
};

inline constexpr int kFirstRangeRow = 101;
// The checks for control characters in the name and place texts.
inline constexpr int kFirstTextRow = 201;

// A C0 control character or DEL: nothing a name or place may hold.
bool HasControlCharacter(std::string_view text);

// The object name of a panel's control, "txtMLoD" for the boy's longitude
// degrees and so on.
std::string ControlNameOf(Person who, PanelField field);

// The first fault of the two panels, or none when the match may go on.
// Panels are taken as they stand; the caller applies the fault's action.
std::optional<ValidationFault> ValidateInputs(const PanelTexts& boy, const PanelTexts& girl);

// The checks of one panel that a chart alone needs: values that can be a
// place and zone, and a real date (the presence checks are left out).
std::optional<ValidationFault> ValidateChartFields(const PanelTexts& panel, Person who);

// True when the panel's date does not exist (31 April, 29 February 2001);
// leap years are every fourth year, which is exact for 1901 to 2050.
bool IsFebruaryFault(const PanelTexts& panel);
bool IsThirtyDayMonthFault(const PanelTexts& panel);

}  // namespace gunamela::pipeline
