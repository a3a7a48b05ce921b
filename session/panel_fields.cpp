/*
 * Converts between an input panel and a profile's text fields, and checks one panel alone.
 * PersonFieldsOf turns the panel's list indexes and typed texts into couple-file texts.
 * PanelOfPerson goes the other way: it parses the fields, then fills the place and an automatic
 * zone from the atlas through ResolveFromAtlas. ValidatePanel reuses the two-panel check by
 * pairing the panel with the sample couple's other person.
 */
#include "session/panel_fields.h"

#include <string>
#include <string_view>

#include "pipeline/sample_couple.h"
#include "session/people.h"

namespace gunamela::session {

namespace {

// 7 gives "07"; values of two or more digits pass unchanged.
std::string TwoDigits(int value) {
  std::string text = std::to_string(value);
  return text.size() < 2 ? "0" + text : text;
}

// Digits as typed, with leading zeros dropped while the text is longer than
// `width`; anything else is kept for the library to refuse.
std::string Fitted(std::string_view text, std::size_t width) {
  while (text.size() > width && text.front() == '0') text.remove_prefix(1);
  // Trimming stops at the width, so "0005" at width 2 keeps "05", and a shorter text such as "5"
  // is not padded.
  return std::string(text);
}

}  // namespace

profiles::PersonFields PersonFieldsOf(const pipeline::PanelTexts& panel) {
  profiles::PersonFields person;
  person.name = panel.Name;
  // The date lists are zero-based: the year counts from kFirstYear, and month and day add one, so
  // MonthIndex 0 and DayIndex 4 give "-01-05". The hour, minute and second indexes are used as
  // their values.
  person.date = std::to_string(pipeline::kFirstYear + panel.YearIndex) + "-" +
                TwoDigits(panel.MonthIndex + 1) + "-" + TwoDigits(panel.DayIndex + 1);
  person.time = TwoDigits(panel.HourIndex) + ":" + TwoDigits(panel.MinuteIndex) + ":" +
                TwoDigits(panel.SecondIndex);
  person.latitude = Fitted(panel.LatitudeDegrees, 3) + ":" + Fitted(panel.LatitudeMinutes, 2);
  // An unchosen side adds no letter.
  if (panel.LatitudeSide) {
    person.latitude += *panel.LatitudeSide == astro::NorthSouth::North ? "N" : "S";
  }
  person.longitude = Fitted(panel.LongitudeDegrees, 3) + ":" + Fitted(panel.LongitudeMinutes, 2);
  if (panel.LongitudeSide) {
    person.longitude += *panel.LongitudeSide == astro::EastWest::East ? "E" : "W";
  }
  // Every leading sign is stripped, so "-05" becomes "05" and the sign comes only from ZoneSide.
  std::string_view hour = panel.ZoneHour;
  while (!hour.empty() && (hour.front() == '-' || hour.front() == '+')) hour.remove_prefix(1);
  std::string zone = Fitted(hour, 2) + ":" + Fitted(panel.ZoneMinute, 2);
  switch (panel.ZoneSide) {
    // A zone read by longitude keeps the bare "HH:MM" form.
    case astro::ZoneDirection::FollowLongitude:
      break;
    case astro::ZoneDirection::East:
      zone = "+" + zone;
      break;
    case astro::ZoneDirection::West:
      zone = "-" + zone;
      break;
  }
  person.zone = zone;
  person.dst = panel.DaylightSaving;
  person.city = panel.City;
  person.state = panel.State;
  person.country = panel.Country;
  return person;
}

std::optional<pipeline::ValidationFault> ValidatePanel(const pipeline::PanelTexts& panel,
                                                       pipeline::Person who) {
  // The window checks the boy's panel before the girl's; the sample couple,
  // which passes every check, stands in for the other panel.
  return who == pipeline::Person::Boy ? pipeline::ValidateInputs(panel, pipeline::SampleGirl())
                                      : pipeline::ValidateInputs(pipeline::SampleBoy(), panel);
}

profiles::Result<pipeline::PanelTexts> PanelOfPerson(const profiles::PersonFields& person) {
  auto parsed = profiles::ParsePersonFields(person);
  if (!parsed) return profiles::Error{parsed.error()};
  // The atlas lookup runs only after parsing succeeds, and any error it gives replaces the panel.
  if (auto resolved = ResolveFromAtlas(person, *parsed); !resolved) {
    return profiles::Error{resolved.error()};
  }
  return parsed->panel;
}

}  // namespace gunamela::session
