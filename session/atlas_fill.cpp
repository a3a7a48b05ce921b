/*
 * Turns atlas places and zone readings into the birth panel's text fields and into the question
 * asked when a local birth time was skipped or repeated by a clock change. ZoneMemory holds the
 * followed zone, the place name, the last answer and the stored reading. ZoneStepFor uses that
 * memory to write the zone fields again, or to ask, whenever the date or time changes. Remember
 * stores an answer so the same clock change is not asked about twice, and Forget drops the memory
 * when the panel is edited. ResolveZoneAtBirth does the lookup for callers that answer with
 * "earlier" or "later" instead of a dialog.
 */
#include "session/atlas_fill.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>

namespace gunamela::session {

namespace {

// Pads clock fields to two digits: 7 gives "07" and 12 stays "12".
std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// A typed state or country fits the atlas's when it is part of it.
bool Fits(std::string_view typed, std::string_view atlas_name) {
  // Matching ignores case and checks that one contains the other after spaces are trimmed: "york"
  // fits "New York", and an empty typed value never fits.
  const std::string t(pipeline::TrimSpaces(typed));
  return !t.empty() && Lower(atlas_name).find(Lower(t)) != std::string::npos;
}

// Some zones have no lettered abbreviation, only their offset ("-03").
bool IsLettered(std::string_view abbreviation) {
  // Only the first character is checked: "EST" is lettered, "-03" is not.
  return !abbreviation.empty() && std::isalpha(static_cast<unsigned char>(abbreviation.front()));
}

// "EST -5:00", or "UTC-3:00" for a zone without a lettered abbreviation.
std::string ReadingText(std::string_view abbreviation, int offset_minutes) {
  if (!IsLettered(abbreviation)) return "UTC" + atlas::OffsetText(offset_minutes);
  return std::string(abbreviation) + " " + atlas::OffsetText(offset_minutes);
}

std::string ReadingText(const atlas::ZoneReading& reading) {
  return ReadingText(reading.abbreviation, reading.offset_minutes);
}

std::string ClockText(const BirthMoment& m) { return Two(m.hour) + ":" + Two(m.minute); }

std::string DateText(const BirthMoment& m) {
  // kMonthNames is read by a 0-based index with at(), so the month must be 1 to 12 here.
  return std::to_string(m.day) + " " +
         std::string(pipeline::kMonthNames.at(static_cast<std::size_t>(m.month - 1))) + " " +
         std::to_string(m.year);
}

// The universal time of the local clock time on a reading: "07:30", "23:30
// the day before".
std::string UniversalClockText(const BirthMoment& m, const atlas::ZoneReading& reading) {
  // Subtracting the offset turns local time into universal time; with offset +330, local 01:00
  // gives 60 - 330 = -270, which wraps to 19:30 the day before.
  int minutes = m.hour * 60 + m.minute - reading.offset_minutes;
  std::string day;
  if (minutes < 0) {
    minutes += 24 * 60;
    day = " the day before";
  } else if (minutes >= 24 * 60) {
    minutes -= 24 * 60;
    day = " the next day";
  }
  return Two(minutes / 60) + ":" + Two(minutes % 60) + day;
}

bool SameChange(const ZoneMemory::Answer& answer, const BirthMoment& m,
                const atlas::ZoneAtBirth& at) {
  // Hour and minute are not compared, so an answer given for one time inside a clock change is
  // reused for any other time inside the same change on that date.
  return answer.year == m.year && answer.month == m.month && answer.day == m.day &&
         answer.kind == at.kind && answer.first_offset == at.before.offset_minutes &&
         answer.second_offset == at.after.offset_minutes;
}

}  // namespace

atlas::ZoneResult ZoneForBirth(std::string_view zone, const BirthMoment& m) {
  return atlas::ZoneAt(zone, m.year, m.month, m.day, m.hour, m.minute);
}

BirthMoment BirthMomentOf(const pipeline::PanelTexts& panel) {
  BirthMoment m;
  // Panel choices are 0-based indices: the year counts from kFirstYear, month and day add one, and
  // hour and minute are taken as they are.
  m.year = pipeline::kFirstYear + panel.YearIndex;
  m.month = panel.MonthIndex + 1;
  m.day = panel.DayIndex + 1;
  m.hour = panel.HourIndex;
  m.minute = panel.MinuteIndex;
  return m;
}

bool IsCalendarDate(const BirthMoment& m) {
  // The month is range-checked before the chrono date is built; ok() then rejects days past the
  // month's end, such as 30 February.
  if (m.month < 1 || m.month > 12 || m.day < 1) return false;
  const std::chrono::year_month_day date{std::chrono::year{m.year},
                                         std::chrono::month{static_cast<unsigned>(m.month)},
                                         std::chrono::day{static_cast<unsigned>(m.day)}};
  return date.ok();
}

std::string NotFoundText(std::string_view query) {
  return "No place named \"" + std::string(query) + "\" is in the atlas.";
}

std::string PopulationText(unsigned population) {
  if (population == 0) return {};
  std::string digits = std::to_string(population);
  // Commas go in from the right every three digits: 1234567 gives 1,234,567. A zero population
  // gives an empty string.
  for (auto at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
    digits.insert(static_cast<std::size_t>(at), ",");
  }
  return digits;
}

std::string PlaceSummary(const atlas::Place& place) {
  const atlas::AngleFields lat = atlas::AngleFieldsOf(place.latitude);
  const atlas::AngleFields lon = atlas::AngleFieldsOf(place.longitude);
  return std::to_string(lat.degrees) + "°" + Two(lat.minutes) + "' " + (lat.positive ? "N" : "S") +
         ", " + std::to_string(lon.degrees) + "°" + Two(lon.minutes) + "' " +
         (lon.positive ? "E" : "W") + ", " + place.zone;
}

int PreferredRow(const std::vector<atlas::Place>& places, std::string_view state,
                 std::string_view country) {
  // Row 0 wins unless a later row fits more of the typed state and country. A tie keeps the
  // earlier row, and an empty list gives -1.
  int best = places.empty() ? -1 : 0;
  int best_score = 0;
  for (std::size_t i = 0; i < places.size(); ++i) {
    const int score =
        (Fits(state, places[i].state) ? 1 : 0) + (Fits(country, places[i].country) ? 1 : 0);
    if (score > best_score) {
      best_score = score;
      best = static_cast<int>(i);
    }
  }
  return best;
}

void FillPlace(pipeline::PanelTexts& panel, const atlas::Place& place, PlaceFill fill) {
  const bool all = fill == PlaceFill::All;
  // With PlaceFill::All every field is replaced; otherwise only empty fields are filled, so typed
  // values stay.
  auto put = [all](std::string& field, const std::string& value) {
    if (all || field.empty()) field = value;
  };
  put(panel.City, place.name);
  put(panel.State, place.state);
  put(panel.Country, place.country);
  // Degrees, minutes and side go in together, and only when both text fields are empty, so a
  // half-typed angle is never mixed with the atlas's.
  if (all || (panel.LatitudeDegrees.empty() && panel.LatitudeMinutes.empty())) {
    const atlas::AngleFields lat = atlas::AngleFieldsOf(place.latitude);
    panel.LatitudeDegrees = std::to_string(lat.degrees);
    panel.LatitudeMinutes = std::to_string(lat.minutes);
    panel.LatitudeSide = lat.positive ? astro::NorthSouth::North : astro::NorthSouth::South;
  }
  if (all || (panel.LongitudeDegrees.empty() && panel.LongitudeMinutes.empty())) {
    const atlas::AngleFields lon = atlas::AngleFieldsOf(place.longitude);
    panel.LongitudeDegrees = std::to_string(lon.degrees);
    panel.LongitudeMinutes = std::to_string(lon.minutes);
    panel.LongitudeSide = lon.positive ? astro::EastWest::East : astro::EastWest::West;
  }
}

void FillZone(pipeline::PanelTexts& panel, const atlas::ZoneReading& reading) {
  const atlas::ZoneFields fields = atlas::FieldsFor(reading);
  panel.ZoneHour = std::to_string(fields.hours);
  panel.ZoneMinute = std::to_string(fields.minutes);
  panel.DaylightSaving = fields.daylight_saving;
  panel.ZoneSide = fields.east ? astro::ZoneDirection::East : astro::ZoneDirection::West;
  // A zone with only a numeric abbreviation leaves the abbreviation field empty.
  panel.ZoneAbbreviation = IsLettered(reading.abbreviation) ? reading.abbreviation : std::string();
}

std::optional<ZoneChoice> ZoneChoiceFor(const atlas::ZoneAtBirth& at, std::string_view place_name,
                                        const BirthMoment& m) {
  // A unique local time needs no question, so no choice is returned.
  if (at.kind == atlas::LocalTimeKind::Unique) return std::nullopt;
  ZoneChoice choice;
  choice.first = at.before;
  choice.second = at.after;
  const std::string first = ReadingText(at.before);
  const std::string second = ReadingText(at.after);
  const std::string when = ClockText(m) + " on " + DateText(m);
  if (at.kind == atlas::LocalTimeKind::Skipped) {
    choice.text = "The clocks in " + std::string(place_name) +
                  " went forward over this time: " + when +
                  " never happened there.\n\nWhich clock was the birth time read on?\n" + first +
                  ": universal time " + UniversalClockText(m, at.before) + "\n" + second +
                  ": universal time " + UniversalClockText(m, at.after);
    choice.first_button = first;
    choice.second_button = second;
  } else {
    choice.text = "The clocks in " + std::string(place_name) +
                  " went back over this time: " + when + " happened twice there, first on " +
                  first + " (universal time " + UniversalClockText(m, at.before) + "), then on " +
                  second + " (universal time " + UniversalClockText(m, at.after) +
                  ").\n\nWhich of the two was the birth?";
    // For a repeated time the buttons name the occurrence, as in "The first, " followed by the
    // reading.
    choice.first_button = "The first, " + first;
    choice.second_button = "The second, " + second;
  }
  return choice;
}

std::string ZoneNoteText(std::string_view zone, std::string_view abbreviation, int offset_minutes) {
  // Without a zone name, the note is the reading alone.
  std::string text = zone.empty() ? std::string() : std::string(zone) + ": ";
  return text + ReadingText(abbreviation, offset_minutes);
}

int OffsetOfFields(int hours, int minutes, bool daylight_saving, bool east) {
  // The signs of the fields are ignored and the side comes from east, while daylight saving adds
  // an hour: 5 h 30 m east gives 330, and 5 h west with daylight saving gives -300 + 60 = -240.
  const int standard = std::abs(hours) * 60 + std::abs(minutes);
  return (east ? standard : -standard) + (daylight_saving ? 60 : 0);
}

// Any panel edit drops the zone, the place and the last answer; the stored reading is dropped only
// when the zone fields themselves were typed.
void Forget(ZoneMemory& memory, PanelEdit edit) {
  memory.zone.clear();
  memory.place.clear();
  memory.answer.reset();
  if (edit == PanelEdit::ZoneTyped) memory.reading.reset();
}

ZoneStep ZoneStepFor(const ZoneMemory& memory, const BirthMoment& m) {
  ZoneStep step;
  // With no followed zone or an impossible date, the step stays default-constructed and nothing is
  // looked up.
  if (!memory.Follows() || !IsCalendarDate(m)) return step;
  atlas::ZoneResult found = ZoneForBirth(memory.zone, m);
  if (!found.zone) {
    // A failed lookup reports Fail with the atlas's error, if there is one, and the zone fields
    // are left alone.
    step.kind = ZoneStep::Kind::Fail;
    step.error = "The time zone " + memory.zone + " could not be read for " + DateText(m) +
                 (found.error.empty() ? std::string() : ": " + found.error) +
                 ". The zone fields are as they were.";
    return step;
  }
  const atlas::ZoneAtBirth& at = *found.zone;
  step.at = at;
  if (at.kind == atlas::LocalTimeKind::Unique) {
    step.kind = ZoneStep::Kind::Write;
    step.reading = at.before;
  } else if (memory.answer && SameChange(*memory.answer, m, at)) {
    step.kind = ZoneStep::Kind::Write;
    step.reading = memory.answer->took_first ? at.before : at.after;
  } else {
    step.kind = ZoneStep::Kind::Ask;
    step.choice = ZoneChoiceFor(at, memory.place, m);
  }
  return step;
}

atlas::ZoneReading Remember(ZoneMemory& memory, const BirthMoment& m, const atlas::ZoneAtBirth& at,
                            bool took_first) {
  // The answer keeps the date, the kind and both offsets of the change so that SameChange can
  // match it later.
  memory.answer = ZoneMemory::Answer{
      m.year,    m.month, m.day, at.kind, at.before.offset_minutes, at.after.offset_minutes,
      took_first};
  const atlas::ZoneReading& chosen = took_first ? at.before : at.after;
  Remember(memory, chosen);
  return chosen;
}

void Remember(ZoneMemory& memory, const atlas::ZoneReading& reading) {
  const atlas::ZoneFields fields = atlas::FieldsFor(reading);
  // The stored reading keeps the side, the abbreviation only when it is lettered (otherwise
  // empty), and the offset in minutes.
  memory.reading = ZoneMemory::Reading{
      fields.east, IsLettered(reading.abbreviation) ? reading.abbreviation : std::string(),
      reading.offset_minutes};
}

namespace {

// "UT 07:30 with EST -5:00": a local time read with one zone reading.
std::string ReadingAt(const atlas::ZoneReading& reading, const pipeline::PanelTexts& panel) {
  const int local = panel.HourIndex * 60 + panel.MinuteIndex;
  const int ut = local - reading.offset_minutes;
  // Adding 1440 before the second modulo keeps a negative time inside the day: 02:00 with offset
  // +330 gives -210, which becomes 20:30.
  const int in_day = ((ut % 1440) + 1440) % 1440;
  return "UT " + Two(in_day / 60) + ":" + Two(in_day % 60) + " with " + reading.abbreviation + " " +
         atlas::OffsetText(reading.offset_minutes);
}

}  // namespace

std::variant<ResolvedZone, ZoneRefusal> ResolveZoneAtBirth(std::string_view zone,
                                                           const pipeline::PanelTexts& panel,
                                                           std::string_view when,
                                                           std::string_view resolve) {
  const auto found =
      atlas::ZoneAt(zone, pipeline::kFirstYear + panel.YearIndex, panel.MonthIndex + 1,
                    panel.DayIndex + 1, panel.HourIndex, panel.MinuteIndex);
  // A failed lookup refuses with the flag set and the atlas's error; an unanswered ambiguous time
  // refuses with the flag clear.
  if (!found.zone) return ZoneRefusal{true, found.error};
  const atlas::ZoneAtBirth& at = *found.zone;
  // A unique time or "earlier" takes the reading before the change, "later" takes the one after
  // it, and any other resolve refuses with both readings described.
  if (at.kind == atlas::LocalTimeKind::Unique || resolve == "earlier") {
    return ResolvedZone{at, at.before};
  }
  if (resolve == "later") return ResolvedZone{at, at.after};
  const bool skipped = at.kind == atlas::LocalTimeKind::Skipped;
  return ZoneRefusal{false, std::string(when) + " in " + at.zone +
                                (skipped ? " did not happen (clocks went forward)"
                                         : " happened twice (clocks went back)") +
                                ": it reads as " + ReadingAt(at.before, panel) + " (earlier) or " +
                                ReadingAt(at.after, panel) +
                                " (later); choose with --resolve earlier|later"};
}

}  // namespace gunamela::session
