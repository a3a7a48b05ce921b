// The offline atlas: about 24,000 cities with their coordinates and IANA time
// zones, and the zone offset in force at a local birth date and time from the
// system's tz database. No network is used.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gunamela::atlas {

// A city of the atlas. Angles in degrees, north and east positive.
struct Place {
  std::string name;
  std::string state;
  std::string country;
  std::string zone;  // IANA name, "Asia/Kolkata"
  double latitude = 0;
  double longitude = 0;
  unsigned population = 0;

  // "Madrid, Madrid, Spain"
  std::string FullName() const;
};

// Cities with a word of the name that starts with the query, largest
// population first. Case is ignored, and so are the accents of Latin
// letters ("sao" finds São Paulo, "rozas" Las Rozas de Madrid); letters of
// other scripts are compared as they are. When no city's own name matches,
// its names in other languages are searched, from the catalogues that come
// with libgeonames ("Москва" finds Moscow). The first search reads the atlas
// (about a tenth of a second); the first one that needs the other languages
// reads their catalogues (one or two tenths more); later ones take well
// under a millisecond.
std::vector<Place> FindPlaces(std::string_view query, std::size_t limit = 200);

// The cities named by "City", "City, Country" or "City, State, Country":
// the whole name (or, as FindPlaces looks for them, a name in another
// language), the state and country contained in the atlas's as FindPlaces
// compares names. Largest population first.
std::vector<Place> FindPlacesByFullName(std::string_view full_name);

// One reading of a local clock time in a zone.
struct ZoneReading {
  int offset_minutes = 0;  // UTC offset in force, east positive
  int save_minutes = 0;    // the daylight-saving part of it
  std::string abbreviation;

  bool DaylightSaving() const { return save_minutes != 0; }
  int StandardOffsetMinutes() const { return offset_minutes - save_minutes; }
};

enum class LocalTimeKind {
  Unique,
  Skipped,   // the clocks went forward over this time: it never happened
  Repeated,  // the clocks went back over this time: it happened twice
};

// The zone at a birth. For a skipped or repeated time `before` is the reading
// with the offset in force before the clock change and `after` the reading
// with the offset after it; for a unique time both are the same.
struct ZoneAtBirth {
  std::string zone;
  LocalTimeKind kind = LocalTimeKind::Unique;
  ZoneReading before;
  ZoneReading after;
};

struct ZoneResult {
  std::optional<ZoneAtBirth> zone;
  std::string error;  // why there is none
};

// The zone's offset at a local civil date and time; hour 24 is midnight at
// the end of the day. Read from the system's compiled zone file: its listed
// clock changes, then the rule it ends with for every later year. None for
// a name that is not a zone of /usr/share/zoneinfo.
ZoneResult ZoneAt(std::string_view zone, int year, int month, int day, int hour, int minute);

// What the input panel's zone fields hold for one reading: a standard offset
// and the DST box when the clocks were one hour ahead, otherwise the whole
// offset with the box clear, and the zone's direction from Greenwich.
struct ZoneFields {
  int hours = 0;    // magnitude
  int minutes = 0;  // magnitude
  bool daylight_saving = false;
  bool east = true;  // clocks ahead of Greenwich (or at it)
};
ZoneFields FieldsFor(const ZoneReading& reading);

// Degrees and whole arc-minutes (rounded) of a signed angle, and whether it
// is north or east (not negative).
struct AngleFields {
  int degrees = 0;
  int minutes = 0;
  bool positive = true;
};
AngleFields AngleFieldsOf(double signed_degrees);

// "+5:30", "-3:30", "+0:00": an offset in minutes as hours and minutes.
std::string OffsetText(int offset_minutes);

}  // namespace gunamela::atlas
