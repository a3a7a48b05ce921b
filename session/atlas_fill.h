// What the offline atlas writes into an input panel, kept apart from the
// windows so that it reads and tests on its own: the place fields of a chosen
// city, the zone fields for the birth date and time, the warning for a local
// time that the clocks skipped or repeated, and when the zone fields follow a
// change of the birth date. No Qt here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "atlas/atlas.h"
#include "pipeline/birth_details.h"

namespace gunamela::session {

// How many places the type-ahead of a City field offers, and how many the
// atlas window lists.
inline constexpr std::size_t kTypeAheadPlaces = 20;
inline constexpr std::size_t kAtlasWindowPlaces = 200;
// The type-ahead starts with this many typed characters.
inline constexpr int kTypeAheadMinimumLength = 2;

// A panel's birth date and time as its lists hold them.
struct BirthMoment {
  int year = pipeline::kFirstYear;
  int month = 1;  // 1..12
  int day = 1;
  int hour = 0;  // 0..24
  int minute = 0;

  bool operator==(const BirthMoment&) const = default;
};
BirthMoment BirthMomentOf(const pipeline::PanelTexts& panel);

// Whether the lists name a day of the calendar (not 31 April).
bool IsCalendarDate(const BirthMoment& moment);

// The zone at a birth moment.
atlas::ZoneResult ZoneForBirth(std::string_view zone, const BirthMoment& moment);

// "No place named "Qqzx" is in the atlas."
std::string NotFoundText(std::string_view query);

// "4,631,392"; empty for an unknown population (0).
std::string PopulationText(unsigned population);

// "22°34' N, 88°22' E, Asia/Kolkata": what the atlas window says of a place.
std::string PlaceSummary(const atlas::Place& place);

// The row of `places` that best fits the State and Country the person typed
// (a typed name may be part of the atlas's: "West Bengal" fits "State of West
// Bengal"); the first, the largest, when none fits better. -1 for no places.
int PreferredRow(const std::vector<atlas::Place>& places, std::string_view state,
                 std::string_view country);

// Whether a place overwrites what a panel holds (a place chosen in the
// window) or fills only what is empty (a place named beside typed
// coordinates on the command line).
enum class PlaceFill { All, OnlyEmpty };

// Writes a place's city, state, country, latitude and longitude with their
// sides into a panel; nothing else changes.
void FillPlace(pipeline::PanelTexts& panel, const atlas::Place& place,
               PlaceFill fill = PlaceFill::All);

// Writes a zone reading into a panel: the hours and minutes as magnitudes, the
// DST box, the zone's direction and its abbreviation (one that is not a
// word, such as "+03", is left out: the offset says it).
void FillZone(pipeline::PanelTexts& panel, const atlas::ZoneReading& reading);

// A local time the clocks skipped or repeated: the warning, and the two
// readings with their buttons, first the one in force before the change.
struct ZoneChoice {
  std::string text;
  std::string first_button;
  std::string second_button;
  atlas::ZoneReading first;
  atlas::ZoneReading second;
};
// None for a time that happened once.
std::optional<ZoneChoice> ZoneChoiceFor(const atlas::ZoneAtBirth& at, std::string_view place_name,
                                        const BirthMoment& moment);

// "Asia/Kolkata: IST +5:30", or "IST +5:30" without a zone name: the note
// beside a panel's zone fields when the atlas filled them.
std::string ZoneNoteText(std::string_view zone, std::string_view abbreviation, int offset_minutes);

// The offset east of Greenwich that a panel's zone fields stand for, with the
// direction known: the DST box moves the clocks one hour ahead either way.
int OffsetOfFields(int hours, int minutes, bool daylight_saving, bool east);

// What a panel remembers of the zone the atlas put into its fields.
struct ZoneMemory {
  // The reading the zone fields hold, while they hold what was written.
  struct Reading {
    bool east = true;
    std::string abbreviation;
    int offset_minutes = 0;
  };
  std::optional<Reading> reading;
  // The IANA zone the fields follow when the birth date or time changes, and
  // the city it came from (for the warning); empty when they do not follow.
  std::string zone;
  std::string place;
  // The answer given for a skipped or repeated time, so that moving through
  // the lists does not ask twice about the same clock change.
  struct Answer {
    int year = 0, month = 0, day = 0;
    atlas::LocalTimeKind kind = atlas::LocalTimeKind::Unique;
    int first_offset = 0, second_offset = 0;
    bool took_first = true;
  };
  std::optional<Answer> answer;

  bool Follows() const { return !zone.empty(); }
};

// What the person did by hand to a panel.
enum class PanelEdit {
  PlaceTyped,  // City, State or Country: the fields stop following the date
  ZoneTyped,   // the zone hours, minutes or DST box, or the time-zone picker:
               // the zone is the person's own, read by the old rule
};
void Forget(ZoneMemory& memory, PanelEdit edit);

// What a panel's zone fields do for a birth moment while they follow a zone
// (or for a place just chosen, whose zone the memory then holds). A time
// answered before for the same clock change is not asked again.
struct ZoneStep {
  enum class Kind {
    Keep,   // leave the fields (the lists name no calendar day)
    Write,  // write `reading`
    Ask,    // ask `choice`, then write the chosen reading
    Fail,   // the zone could not be read: say `error`, the fields stay
  };
  Kind kind = Kind::Keep;
  atlas::ZoneReading reading;
  std::optional<ZoneChoice> choice;
  std::optional<atlas::ZoneAtBirth> at;  // for Write and Ask
  std::string error;
};
ZoneStep ZoneStepFor(const ZoneMemory& memory, const BirthMoment& moment);

// The reading a skipped or repeated time was answered with, remembered.
atlas::ZoneReading Remember(ZoneMemory& memory, const BirthMoment& moment,
                            const atlas::ZoneAtBirth& at, bool took_first);

// Sets the memory to a reading written into the fields.
void Remember(ZoneMemory& memory, const atlas::ZoneReading& reading);

// ---- Places and zones named in files -----------------------------------

// The zone in force at a panel's birth date and time in an IANA zone, for a
// person given in a file or on the command line: a time that the clocks
// skipped or repeated takes the reading `resolve` names ("earlier" or
// "later") and is refused without one. `when` ("2021-03-14 02:30") names the
// birth in the refusal.
struct ResolvedZone {
  atlas::ZoneAtBirth at;
  atlas::ZoneReading reading;
};
struct ZoneRefusal {
  bool unreadable = false;  // the zone itself could not be read (else: the time needs a choice)
  std::string message;
};
std::variant<ResolvedZone, ZoneRefusal> ResolveZoneAtBirth(std::string_view zone,
                                                           const pipeline::PanelTexts& panel,
                                                           std::string_view when,
                                                           std::string_view resolve);

}  // namespace gunamela::session
