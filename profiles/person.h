// One person of the profile library as entered: the birth details in the
// couple file's text forms, the gender as the input window names it, and free
// notes. The texts are kept exactly as given so that they round-trip.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pipeline/birth_details.h"
#include "profiles/result.h"

namespace gunamela::profiles {

// Boy or girl, the input window's two panels.
using Gender = pipeline::Person;

// "boy" or "girl".
std::string_view GenderName(Gender gender);
// "boy" or "girl", ASCII letters in any case; none otherwise.
std::optional<Gender> GenderNamed(std::string_view text);
Gender OtherGender(Gender gender);

// A person's birth details as a couple file holds them: date "YYYY-MM-DD",
// time "HH:MM[:SS]", latitude "DD:MM{N|S}", longitude "DDD:MM{E|W}", zone
// "HH:MM" (direction following the longitude), "+HH:MM", "-HH:MM" or "auto";
// `place` ("City, State, Country") and `resolve` ("earlier"/"later") are for
// an atlas lookup and may be empty.
struct PersonFields {
  std::string name;
  std::string date;
  std::string time;
  std::string latitude;
  std::string longitude;
  std::string zone;
  bool dst = false;
  std::string city;
  std::string state;
  std::string country;
  std::string place;
  std::string resolve;

  bool operator==(const PersonFields&) const = default;
};

// What a person enters for one profile.
struct ProfileEntry {
  Gender gender = Gender::Boy;
  PersonFields person;
  std::string notes;  // free text; may hold line feeds and tabs

  bool operator==(const ProfileEntry&) const = default;
};

// The longest texts a profile keeps, in bytes; longer ones are most often a
// CSV quote left open, which swallows the rest of the file into one field.
inline constexpr std::size_t kLongestField = 1000;
inline constexpr std::size_t kLongestNotes = 65536;

// The first reason the entry's texts cannot be stored: invalid UTF-8, a
// control character (notes may hold line feeds and tabs, nothing else), an
// empty name or an over-long text. The message names the field.
std::optional<std::string> CheckEntryTexts(const ProfileEntry& entry);

// The first control character of a UTF-8 text (C0, DEL or C1) that is not
// in `allowed`, as a code point; none when there is none. The text must be
// valid UTF-8.
std::optional<char32_t> FirstControlCharacter(std::string_view text, std::string_view allowed = {});
bool IsValidUtf8(std::string_view text);

// The panel the person's fields fill, before any atlas lookup. Each field is
// checked for its form; a field left empty leaves its panel fields empty
// (the checks of CheckPanelComplete name it later). A zone of "auto" leaves
// the zone empty for an atlas lookup to fill.
struct ParsedPerson {
  pipeline::PanelTexts panel;
  bool zone_from_atlas = false;  // the zone was "auto"
};
Result<ParsedPerson> ParsePersonFields(const PersonFields& person);

// The presence, range and date checks a chart needs, with messages naming
// the couple-file field ("the latitude is missing"), then the program's own
// range and date checks.
std::optional<std::string> CheckPanelComplete(const pipeline::PanelTexts& panel);

}  // namespace gunamela::profiles
