/*
 * Turns one input panel into BirthDetails, then into the chart's numeric input, and formats a
 * chart's universal-time line. List positions become numbers by going through the same text the
 * list shows, then through ConvertToInteger. Typed fields are trimmed of spaces and converted with
 * half-to-even rounding. A field that fails to convert reads as 0 and does not stop the read, so
 * refusing a bad panel is left to validation. ReadBirthDetails comes first and ChartInputOf takes
 * its result, while UniversalTimeText stands apart and formats the time arguments it is given.
 */
#include "pipeline/birth_details.h"

#include <cmath>
#include <limits>

namespace gunamela::pipeline {

std::string DayListText(int index) { return std::to_string(index + 1); }
std::string YearListText(int index) { return std::to_string(kFirstYear + index); }
std::string NumberListText(int index) { return std::to_string(index); }

// Only the space character counts, so tabs and newlines stay. A text of nothing but spaces gives
// an empty view, which ConvertToInteger then refuses.
std::string_view TrimSpaces(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

std::optional<int> ConvertToInteger(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // Whole part and fraction digits, kept as text so that no digit is lost
  // to binary rounding before the half-to-even decision.
  std::string whole;
  std::string fraction;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') whole += text[i++];
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') fraction += text[i++];
  }
  // Every character must be consumed and at least one digit must appear on either side of the
  // point. "5." gives 5 and ".5" gives 0 (exactly half, and 0 is even), while ".", "-" and "" give
  // none.
  if (i != text.size() || (whole.empty() && fraction.empty())) return std::nullopt;

  const auto first_digit = whole.find_first_not_of('0');
  whole = first_digit == std::string::npos ? "0" : whole.substr(first_digit);
  // Once leading zeros are gone, more than six digits is refused before stoll, so the conversion
  // cannot overflow; "0000012" still reads as 12.
  if (whole.size() > 6) return std::nullopt;
  long long value = std::stoll(whole);

  // Round the fraction: above one half up, below down, exactly one half to even.
  if (!fraction.empty()) {
    const char lead = fraction[0];
    const bool rest_zero = fraction.find_first_not_of('0', 1) == std::string::npos;
    // Rounding works on the magnitude before the sign is applied, so halves go to even on both
    // sides: "-2.5" gives -2 and "-3.5" gives -4. "2.51" gives 3, and "2.50" counts as exactly
    // half and gives 2.
    if (lead > '5' || (lead == '5' && !rest_zero) || (lead == '5' && rest_zero && value % 2 == 1)) {
      ++value;
    }
  }
  if (negative) value = -value;
  // The range check comes after the sign is applied, so "-32768" is accepted while "32768" is
  // refused.
  if (value < std::numeric_limits<std::int16_t>::min() ||
      value > std::numeric_limits<std::int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

namespace {

// Failed or empty fields become 0 here, so ReadBirthDetails never learns that a text was not a
// number.
int NumberOf(std::string_view text) { return ConvertToInteger(TrimSpaces(text)).value_or(0); }

}  // namespace

BirthDetails ReadBirthDetails(const PanelTexts& panel) {
  BirthDetails d;
  d.Name = std::string(TrimSpaces(panel.Name));
  d.DayText = DayListText(panel.DayIndex);
  // Day and year go through their list text and back, so Day is DayIndex + 1 and Year is 1901 +
  // YearIndex.
  d.Day = NumberOf(d.DayText);
  // at() throws std::out_of_range when MonthIndex lies outside 0..11.
  d.MonthText = std::string(kMonthNames.at(static_cast<std::size_t>(panel.MonthIndex)));
  d.Month = panel.MonthIndex + 1;
  d.YearText = YearListText(panel.YearIndex);
  d.Year = NumberOf(d.YearText);
  d.Hour = NumberOf(NumberListText(panel.HourIndex));
  d.Minute = NumberOf(NumberListText(panel.MinuteIndex));
  d.Second = NumberOf(NumberListText(panel.SecondIndex));
  d.LatitudeDegrees = NumberOf(panel.LatitudeDegrees);
  d.LatitudeMinutes = NumberOf(panel.LatitudeMinutes);
  d.LatitudeSide = panel.LatitudeSide.value_or(astro::NorthSouth::North);
  d.LongitudeDegrees = NumberOf(panel.LongitudeDegrees);
  d.LongitudeMinutes = NumberOf(panel.LongitudeMinutes);
  d.LongitudeSide = panel.LongitudeSide.value_or(astro::EastWest::West);
  // The panel may hold a signed text such as "-5"; only its size is kept, as 5, because ZoneSide
  // carries the direction.
  d.ZoneHours = std::abs(NumberOf(panel.ZoneHour));
  d.ZoneMinutes = std::abs(NumberOf(panel.ZoneMinute));
  d.ZoneSide = panel.ZoneSide;
  d.ZoneAbbreviation = panel.ZoneAbbreviation;
  d.DaylightSaving = panel.DaylightSaving;
  d.City = std::string(TrimSpaces(panel.City));
  d.State = std::string(TrimSpaces(panel.State));
  d.Country = std::string(TrimSpaces(panel.Country));
  // Empty parts are joined as they are, so a panel with no place gives ", , ".
  d.Place = d.City + ", " + d.State + ", " + d.Country;
  return d;
}

std::string UniversalTimeText(const astro::TimeArguments& time,
                              std::string_view zone_abbreviation) {
  // Whole minutes of universal time, folded into the day with a note.
  const long ut_minutes = std::lround(time.UniversalTime * 60.0);
  // Floor division into days. -30 minutes gives day_shift -1 and in_day 1410, written "UT 23:30
  // previous day"; 1455 minutes gives shift 1 and "UT 00:15 next day".
  const long day_shift = ut_minutes >= 0 ? ut_minutes / 1440 : -((-ut_minutes + 1439) / 1440);
  const long in_day = ut_minutes - day_shift * 1440;
  auto two = [](long n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  std::string text = "UT " + two(in_day / 60) + ":" + two(in_day % 60);
  if (day_shift > 0) text += " next day";
  if (day_shift < 0) text += " previous day";
  // Local minus universal time, in minutes. Local 10.5 h and UT 5.0 h give 330, written "+5:30";
  // the hours are not padded, and a zero offset reads "+0:00".
  const long offset = std::lround((time.LocalTime - time.UniversalTime) * 60.0);
  const long magnitude = offset < 0 ? -offset : offset;
  text += ", ";
  text += zone_abbreviation.empty() ? std::string_view("zone") : zone_abbreviation;
  text += offset < 0 ? " -" : " +";
  text += std::to_string(magnitude / 60) + ":" + two(magnitude % 60);
  return text;
}

// Only numbers and sides pass into the chart input. The texts, the name, the place and Second are
// not copied.
astro::ChartInput ChartInputOf(const BirthDetails& d) {
  astro::ChartInput in;
  in.Year = d.Year;
  in.Month = d.Month;
  in.Day = d.Day;
  in.ZoneHours = d.ZoneHours;
  in.ZoneMinutes = d.ZoneMinutes;
  in.Hour = d.Hour;
  in.Minute = d.Minute;
  in.LongitudeDegrees = d.LongitudeDegrees;
  in.LongitudeMinutes = d.LongitudeMinutes;
  in.LatitudeDegrees = d.LatitudeDegrees;
  in.LatitudeMinutes = d.LatitudeMinutes;
  in.DaylightSaving = d.DaylightSaving;
  in.LongitudeSide = d.LongitudeSide;
  in.LatitudeSide = d.LatitudeSide;
  in.ZoneSide = d.ZoneSide;
  return in;
}

}  // namespace gunamela::pipeline
