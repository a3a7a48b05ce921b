/*
 * Validates and parses the text forms of one person's birth details into the panel texts a chart
 * is computed from. CheckEntryTexts screens every stored text for valid UTF-8, control characters
 * and length before storage. ParsePersonFields then checks each field's form: the date and time
 * become panel indices, and the angles and zone are kept as digit texts with their side.
 * CheckPanelComplete runs last, after any atlas lookup may have filled empty fields, and reports
 * the program's own validation faults under couple-file field names. Each step stops at its first
 * fault and returns it as a message.
 */
#include "profiles/person.h"

#include <array>
#include <cstdio>

#include "pipeline/validation.h"

namespace gunamela::profiles {

namespace {

// True only for a non-empty run of ASCII digits, so an empty part of a date, time, angle or zone
// fails its check.
bool AllDigits(std::string_view s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// A run of one to `most` digits as a number; none otherwise.
std::optional<int> SmallNumber(std::string_view s, std::size_t most) {
  // The digit loop cannot overflow because every call here passes a `most` of at most 4; "0007"
  // with `most` 4 gives 7.
  if (!AllDigits(s) || s.size() > most) return std::nullopt;
  int n = 0;
  for (char c : s) n = n * 10 + (c - '0');
  return n;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string CodePointText(char32_t c) {
  char buffer[16];
  // Pads to at least four hex digits, so code point 7 prints as "U+0007".
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
  return buffer;
}

// Decodes one UTF-8 sequence at `i`; none for an invalid one (overlong forms,
// surrogates and code points past U+10FFFF included).
std::optional<char32_t> DecodeAt(std::string_view s, std::size_t& i) {
  // Callers must keep `i` below the text's size, because the lead byte is read without a bounds
  // check.
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  int length = 0;
  char32_t c = 0;
  char32_t least = 0;
  // The lead byte's high bits give the sequence length and its payload bits. `least` is the
  // smallest code point that length may encode, which is how overlong forms are rejected.
  if ((lead & 0xE0) == 0xC0) {
    length = 2, c = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, c = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, c = lead & 0x07, least = 0x10000;
  } else {
    return std::nullopt;
  }
  // Checked before any continuation byte is read, so a sequence cut off at the end of the text
  // fails instead of reading past the view.
  if (i + static_cast<std::size_t>(length) > s.size()) return std::nullopt;
  for (int k = 1; k < length; ++k) {
    const unsigned char next = byte(i + static_cast<std::size_t>(k));
    if ((next & 0xC0) != 0x80) return std::nullopt;
    // Each continuation byte adds six bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
    c = (c << 6) | (next & 0x3F);
  }
  // C0 80 decodes to 0, which is below 0x80, so it fails as overlong.
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  // `i` advances only on success; on failure it still points at the bad lead byte.
  i += static_cast<std::size_t>(length);
  return c;
}

// Tab and line feed fall in the C0 range too, so callers that accept them must list them as
// allowed.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// "DD:MM" followed by one of two letters, in either case.
template <class Side>
Status ParseAngle(const std::string& text, char positive, char negative, Side positive_side,
                  Side negative_side, std::string& degrees, std::string& minutes,
                  std::optional<Side>& side, std::string_view what) {
  // An empty angle is not an error here. Its panel fields stay empty for an atlas lookup to fill
  // or for CheckPanelComplete to report.
  if (text.empty()) return {};
  const auto colon = text.find(':');
  const char letter = text.back();
  // Folds a lowercase letter to uppercase by ASCII arithmetic, so "12:58n" is read as north.
  const char hemisphere = letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 32) : letter;
  // The minutes are the text between the colon and the final letter: for "12:58N", colon 2 and
  // size 6 give substr(3, 2) = "58". Degrees take one to three digits and minutes one or two;
  // their ranges are not checked here.
  if ((hemisphere != positive && hemisphere != negative) || colon == std::string::npos ||
      !SmallNumber(std::string_view(text).substr(0, colon), 3) ||
      !SmallNumber(std::string_view(text).substr(colon + 1, text.size() - colon - 2), 2)) {
    return Error{"the " + std::string(what) + " must look like DD:MM" + positive + " or DD:MM" +
                 negative + ", not " + Quoted(text)};
  }
  degrees = text.substr(0, colon);
  minutes = text.substr(colon + 1, text.size() - colon - 2);
  side = hemisphere == positive ? positive_side : negative_side;
  return {};
}

Status ParseDate(const std::string& date, pipeline::PanelTexts& panel) {
  if (date.empty()) return Error{"the date is missing"};
  const std::string_view d = date;
  // Needs exactly ten characters with dashes at positions 4 and 7. Each part is parsed only if the
  // part before it succeeded, so every malformed form falls to the single message below.
  const auto year =
      d.size() == 10 && d[4] == '-' && d[7] == '-' ? SmallNumber(d.substr(0, 4), 4) : std::nullopt;
  const auto month = year ? SmallNumber(d.substr(5, 2), 2) : std::nullopt;
  const auto day = month ? SmallNumber(d.substr(8, 2), 2) : std::nullopt;
  if (!day) return Error{"the date must look like YYYY-MM-DD, not " + Quoted(date)};
  if (*year < pipeline::kFirstYear || *year > pipeline::kLastYear) {
    return Error{"the year must lie between 1901 and 2050, not " + std::to_string(*year)};
  }
  if (*month < 1 || *month > 12) return Error{"the month must lie between 1 and 12"};
  if (*day < 1 || *day > 31) return Error{"the day must lie between 1 and 31"};
  // Stored as zero-based indices: "2024-03-05" gives MonthIndex 2 and DayIndex 4, and YearIndex
  // counts from kFirstYear.
  panel.YearIndex = *year - pipeline::kFirstYear;
  panel.MonthIndex = *month - 1;
  panel.DayIndex = *day - 1;
  return {};
}

Status ParseTime(const std::string& time, pipeline::PanelTexts& panel) {
  if (time.empty()) return Error{"the time is missing"};
  std::array<std::optional<int>, 3> parts{};
  std::size_t count = 0;
  bool well_formed = true;
  // Splits on colons into at most three parts. A fourth part clears well_formed, so "10:30:15:00"
  // fails, and an empty part as in "10::30" fails SmallNumber.
  for (std::size_t start = 0;;) {
    const auto colon = time.find(':', start);
    const auto end = colon == std::string::npos ? time.size() : colon;
    if (count == parts.size()) {
      well_formed = false;
      break;
    }
    parts[count] = SmallNumber(std::string_view(time).substr(start, end - start), 2);
    well_formed = well_formed && parts[count];
    ++count;
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  // Fewer than two parts, as in "10", is also rejected.
  if (!well_formed || count < 2) {
    return Error{"the time must look like HH:MM or HH:MM:SS, not " + Quoted(time)};
  }
  // Hour 24 passes this check, while minutes and seconds must lie in 0..59.
  if (*parts[0] > 24) return Error{"the hour must lie between 0 and 24"};
  if (*parts[1] > 59) return Error{"the minute must lie between 0 and 59"};
  if (count == 3 && *parts[2] > 59) return Error{"the second must lie between 0 and 59"};
  panel.HourIndex = *parts[0];
  panel.MinuteIndex = *parts[1];
  // "10:30" stores second 0.
  panel.SecondIndex = count == 3 ? *parts[2] : 0;
  return {};
}

Status ParseZone(const std::string& zone, ParsedPerson& parsed) {
  // An empty zone leaves the panel's zone fields empty.
  if (zone.empty()) return {};
  // Only the exact lowercase "auto" is recognized. It sets the flag and leaves the zone fields
  // empty for the atlas.
  if (zone == "auto") {
    parsed.zone_from_atlas = true;
    return {};
  }
  std::string_view z = zone;
  auto direction = astro::ZoneDirection::FollowLongitude;
  // A sign picks east or west; without one the direction follows the longitude.
  if (z.front() == '+' || z.front() == '-') {
    direction = z.front() == '+' ? astro::ZoneDirection::East : astro::ZoneDirection::West;
    z.remove_prefix(1);
  }
  const auto colon = z.find(':');
  // Both parts need one or two digits, so "+5:30" is accepted and "05" fails for lack of a colon.
  if (colon == std::string_view::npos || !SmallNumber(z.substr(0, colon), 2) ||
      !SmallNumber(z.substr(colon + 1), 2)) {
    return Error{"the zone must look like HH:MM, +HH:MM, -HH:MM or auto, not " + Quoted(zone)};
  }
  parsed.panel.ZoneHour = std::string(z.substr(0, colon));
  parsed.panel.ZoneMinute = std::string(z.substr(colon + 1));
  parsed.panel.ZoneSide = direction;
  return {};
}

// Maps each panel field to the couple-file field that fills it, so a fault on latitude minutes is
// reported under "latitude".
std::string_view FieldNameOf(pipeline::PanelField field) {
  using pipeline::PanelField;
  switch (field) {
    case PanelField::Name:
      return "name";
    case PanelField::ZoneHour:
    case PanelField::ZoneMinute:
      return "zone";
    case PanelField::LatitudeDegrees:
    case PanelField::LatitudeMinutes:
    case PanelField::North:
      return "latitude";
    case PanelField::LongitudeDegrees:
    case PanelField::LongitudeMinutes:
    case PanelField::East:
      return "longitude";
    case PanelField::City:
      return "city";
    case PanelField::State:
      return "state";
    case PanelField::Country:
      return "country";
    case PanelField::Date:
      return "date";
  }
  return "field";
}

}  // namespace

std::string_view GenderName(Gender gender) { return gender == Gender::Boy ? "boy" : "girl"; }

std::optional<Gender> GenderNamed(std::string_view text) {
  // Folds ASCII uppercase to lowercase before comparing with the lowercase words, so "Boy" and
  // "GIRL" match; other bytes are compared unchanged.
  auto equal = [&](std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c) != word[i]) return false;
    }
    return true;
  };
  if (equal("boy")) return Gender::Boy;
  if (equal("girl")) return Gender::Girl;
  return std::nullopt;
}

Gender OtherGender(Gender gender) { return gender == Gender::Boy ? Gender::Girl : Gender::Boy; }

bool IsValidUtf8(std::string_view text) {
  // Decodes one sequence at a time from the start; an empty text counts as valid.
  for (std::size_t i = 0; i < text.size();) {
    if (!DecodeAt(text, i)) return false;
  }
  return true;
}

std::optional<char32_t> FirstControlCharacter(std::string_view text, std::string_view allowed) {
  for (std::size_t i = 0; i < text.size();) {
    const auto c = DecodeAt(text, i);
    // Invalid UTF-8 yields none, the same result as finding no control character. That is why
    // CheckEntryTexts tests validity first.
    if (!c) return std::nullopt;
    // C1 controls are always reported. C0 controls and DEL are reported only when absent from
    // `allowed`.
    if (IsControl(*c) && (*c > 0x7F || allowed.find(static_cast<char>(*c)) == allowed.npos)) {
      return c;
    }
  }
  return std::nullopt;
}

std::optional<std::string> CheckEntryTexts(const ProfileEntry& entry) {
  const PersonFields& p = entry.person;
  struct Field {
    std::string_view name;
    const std::string* text;
  };
  // This order decides which fault is reported when several fields have one.
  const std::array<Field, 11> fields = {{{"name", &p.name},
                                         {"date", &p.date},
                                         {"time", &p.time},
                                         {"latitude", &p.latitude},
                                         {"longitude", &p.longitude},
                                         {"zone", &p.zone},
                                         {"city", &p.city},
                                         {"state", &p.state},
                                         {"country", &p.country},
                                         {"place", &p.place},
                                         {"resolve", &p.resolve}}};
  // Checks run as validity, then control characters, then length, so an over-long text holding a
  // control character reports the control character. Lengths count bytes, not code points.
  auto check = [](std::string_view name, const std::string& text, std::size_t longest,
                  std::string_view allowed) -> std::optional<std::string> {
    const std::string field = "the " + std::string(name);
    if (!IsValidUtf8(text)) return field + " is not valid UTF-8 text";
    if (const auto c = FirstControlCharacter(text, allowed)) {
      return field + " holds a control character (" + CodePointText(*c) + ")";
    }
    if (text.size() > longest) {
      return field + " is longer than " + std::to_string(longest) + " bytes";
    }
    return std::nullopt;
  };
  for (const Field& f : fields) {
    // Ordinary fields may hold no control characters at all and at most kLongestField bytes.
    if (auto fault = check(f.name, *f.text, kLongestField, {})) return fault;
  }
  if (auto fault = check("notes", entry.notes, kLongestNotes, "\n\t")) return fault;
  // Runs after all the text checks, so a name of spaces alone is reported only when no text fault
  // came first.
  if (pipeline::TrimSpaces(p.name).empty()) return "the name is empty";
  return std::nullopt;
}

Result<ParsedPerson> ParsePersonFields(const PersonFields& person) {
  ParsedPerson parsed;
  pipeline::PanelTexts& panel = parsed.panel;
  // A name of only spaces is refused, but a name with content is stored untrimmed.
  if (pipeline::TrimSpaces(person.name).empty()) return Error{"the name is missing"};
  panel.Name = person.name;
  // Date and time are required, while the angles and zone may be empty. The first field that fails
  // ends the parse.
  if (auto s = ParseDate(person.date, panel); !s) return Error{s.error()};
  if (auto s = ParseTime(person.time, panel); !s) return Error{s.error()};
  if (auto s =
          ParseAngle(person.latitude, 'N', 'S', astro::NorthSouth::North, astro::NorthSouth::South,
                     panel.LatitudeDegrees, panel.LatitudeMinutes, panel.LatitudeSide, "latitude");
      !s) {
    return Error{s.error()};
  }
  if (auto s = ParseAngle(person.longitude, 'E', 'W', astro::EastWest::East, astro::EastWest::West,
                          panel.LongitudeDegrees, panel.LongitudeMinutes, panel.LongitudeSide,
                          "longitude");
      !s) {
    return Error{s.error()};
  }
  if (auto s = ParseZone(person.zone, parsed); !s) return Error{s.error()};
  // `resolve` is only checked for form here; neither it nor `place` is copied into the panel.
  if (!person.resolve.empty() && person.resolve != "earlier" && person.resolve != "later") {
    return Error{"resolve must be \"earlier\" or \"later\", not " + Quoted(person.resolve)};
  }
  panel.DaylightSaving = person.dst;
  panel.City = person.city;
  panel.State = person.state;
  panel.Country = person.country;
  return parsed;
}

std::optional<std::string> CheckPanelComplete(const pipeline::PanelTexts& panel) {
  // Presence is checked first, so a missing field gets a couple-file message before the deeper
  // validation runs.
  if (panel.LatitudeDegrees.empty() || !panel.LatitudeSide) {
    return "the latitude is missing";
  }
  if (panel.LongitudeDegrees.empty() || !panel.LongitudeSide) {
    return "the longitude is missing";
  }
  if (panel.ZoneHour.empty() || panel.ZoneMinute.empty()) return "the zone is missing";
  if (panel.City.empty()) return "the city is missing";
  if (panel.State.empty()) return "the state is missing";
  if (panel.Country.empty()) return "the country is missing";
  // The program's own checks, with the window's messages.
  if (auto fault = pipeline::ValidateChartFields(panel, pipeline::Person::Boy)) {
    // The program's message gets a prefix with the couple-file field, as in "the zone: " followed
    // by it.
    return "the " + std::string(FieldNameOf(fault->Field)) + ": " + fault->Message;
  }
  return std::nullopt;
}

}  // namespace gunamela::profiles
