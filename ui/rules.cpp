/*
 * Functions behind the windows' decisions that keep no state: the place lookup checks and search
 * strings, the detail label texts, the reading-only text, the paging step and the mapping from tab
 * to report.
 */
#include "ui/rules.h"

#include <array>
#include <utility>

namespace gunamela::ui {

using pipeline::PanelField;
using pipeline::Person;

std::optional<LookupFault> CheckPlaceForLookup(std::string_view city, std::string_view state,
                                               std::string_view country) {
  // The fields are checked in the order city, state, country, so only the first gap is reported; a
  // field holding only whitespace counts as filled.
  if (city.empty()) return LookupFault{"Please Enter City", PanelField::City};
  if (state.empty()) return LookupFault{"Please Enter State", PanelField::State};
  if (country.empty()) return LookupFault{"Please Enter Country", PanelField::Country};
  return std::nullopt;
}

std::string PlaceSearchText(std::string_view city, std::string_view state,
                            std::string_view country) {
  std::string text;
  // For example, "Pune", "Maharashtra" and "India" give "Pune Maharashtra India Latitude
  // Longitude".
  text.append(city).append(" ").append(state).append(" ").append(country);
  text += " Latitude Longitude";
  return text;
}

std::string MapSearchAddress(std::string_view search_text) {
  static constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string address = "https://www.openstreetmap.org/search?query=";
  for (const char c : search_text) {
    // Read as unsigned so that high bytes index kHex by their value: a UTF-8 byte 0xC3 becomes
    // "%C3", and a space becomes "%20".
    const auto byte = static_cast<unsigned char>(c);
    const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                            (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' ||
                            byte == '_' || byte == '~';
    if (unreserved) {
      address += c;
    } else {
      address += '%';
      address += kHex[byte >> 4];
      address += kHex[byte & 0x0F];
    }
  }
  return address;
}

DetailTexts DetailLabelTexts(const pipeline::BirthDetails& d, Person who) {
  const bool boy = who == Person::Boy;
  const std::string owner = boy ? "Your " : "Your Partner's ";
  DetailTexts texts;
  texts.Name = owner + "Name: " + d.Name;
  texts.DateOfBirth = owner + "Date Of Birth: " + d.MonthText + " " + d.DayText + ", " + d.YearText;
  // The numbers are written without padding, so 7, 5 and 0 give "7:5:0".
  texts.TimeOfBirth = owner + "Time Of Birth: " + std::to_string(d.Hour) + ":" +
                      std::to_string(d.Minute) + ":" + std::to_string(d.Second);
  texts.PlaceOfBirth = owner + "Place Of Birth: " + d.Place;
  return texts;
}

bool IsFromReading(const pipeline::MatchResult& result) {
  // A saved reading holds no chart, so neither BoyMoon nor GirlMoon is set.
  return !result.BoyMoon && !result.GirlMoon;
}

std::string ReadingOnlyText(const pipeline::MatchResult& result, Person who) {
  const bool boy = who == Person::Boy;
  return "Moon sign (rashi): " + (boy ? result.BoySign : result.GirlSign) +
         "\nBirth star (nakshatra): " + (boy ? result.BoyNakshatra : result.GirlNakshatra) +
         "\n\nThis match was opened from a saved reading. A reading holds each person's sign "
         "and star only: no name, date, time or place of birth.";
}

int PageAfter(int page, Paging direction) {
  // No bounds are applied: Back from page 1 gives 0, so the caller keeps the page in range.
  return direction == Paging::Back ? page - 1 : page + 1;
}

std::optional<report::ReportKind> ReportKindOfTab(int tab) {
  // Tabs 1 to 5 map to the ReportKind of the same number; any other tab has no report.
  if (tab < 1 || tab > 5) return std::nullopt;
  return static_cast<report::ReportKind>(tab);
}

}  // namespace gunamela::ui
