/*
 * Turns a command line into one subcommand's work and writes what it produces, failing with exit
 * status 2 and a message on standard error. CLI11 builds the parser from the option tables of
 * Commands(); each subcommand's values land in its own Args, and RunCli hands them to the matching
 * Run function in kRunners. Every Run function and its steps return Expected values, so a Failure
 * travels back unchanged to RunCli, which prints its message and detail. Person details, given as
 * options or JSON files, pass through FillPanel into panel texts (with the atlas supplying place
 * and zone), then through the session's calculation, and come out as aligned text or JSON.
 */
#include "cli/cli.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "gunamela/version.h"  // written by CMake

#include "astro/boundaries.h"
#include "astro/precise_moon.h"
#include "atlas/atlas.h"
#include "cli/options.h"
#include "horoscope/svg.h"
#include "matching/names.h"
#include "pipeline/match.h"
#include "pipeline/sample_couple.h"
#include "pipeline/sensitivity.h"
#include "pipeline/validation.h"
#include "profiles/exchange.h"
#include "profiles/rank.h"
#include "reference/fields.h"
#include "reference/info.h"
#include "report/reading_file.h"
#include "report/recorded_report.h"
#include "report/report.h"
#include "report/sinks.h"
#include "session/atlas_fill.h"
#include "session/commands.h"
#include "session/people.h"
#include "session/whole_chart.h"

namespace gunamela::cli {

namespace {

using nlohmann::json;
using pipeline::MatchResult;
using pipeline::PanelTexts;

// ---- Results ------------------------------------------------------------------

// Why a command failed: one line for the person, and sometimes a second with
// the reason behind it.
struct Failure {
  // The line RunCli prints first, after the "gunamela-cli: " prefix.
  std::string message;
  // Printed as a second prefixed line only when it is not empty; the profile import uses it to
  // carry its per-row errors.
  std::string detail;
};

// A value or the failure that stopped it; commands and their steps return
// these, so that a failure travels back as a value.
template <class T>
class Expected {
 public:
  // Both constructors are implicit so that a function can simply return a value or return
  // Fail(...) and get the right state.
  Expected(T value) : value_(std::move(value)) {}  // NOLINT(google-explicit-constructor)
  Expected(Failure failure) : failure_(std::move(failure)) {}  // NOLINT
  // The value's presence is the only state: a default Failure is stored alongside a value and is
  // never read then.
  bool ok() const { return value_.has_value(); }
  // Precondition for this and the other accessors: ok() is true, as they reach into the optional
  // without a check.
  T& operator*() { return *value_; }
  const T& operator*() const { return *value_; }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }
  // On a success this is an empty Failure, message and detail both empty.
  const Failure& failure() const { return failure_; }

 private:
  std::optional<T> value_;
  Failure failure_;
};

// Detail is empty by default, so most failures print a single line.
Failure Fail(std::string message, std::string detail = {}) {
  return Failure{std::move(message), std::move(detail)};
}

// What a command writes: its output, and notes for standard error that do
// not make it fail (which of several places was taken).
struct Output {
  // Written to the output stream, only after the command has succeeded.
  std::string out;
  // Written to standard error before the output; each note already ends in its own newline.
  std::string notes;
};

// ---- The parsed command line -------------------------------------------------

// The values given to one subcommand, by option name ("--date", "file").
class Args {
 public:
  // Creates the entry on first use; AddCommand binds CLI11 to the returned reference, which stays
  // valid because std::map never moves its nodes on later inserts.
  std::string& Slot(std::string_view name) { return values_[std::string(name)]; }
  // Same as Slot, for options that take no value.
  bool& FlagSlot(std::string_view name) { return flags_[std::string(name)]; }
  // A name never bound, or an option left at an empty default, reads as empty text, which the
  // commands treat as "not given".
  std::string Get(std::string_view name) const {
    const auto found = values_.find(std::string(name));
    return found == values_.end() ? std::string() : found->second;
  }
  // An unknown name reads as false rather than creating an entry, keeping this const.
  bool Flag(std::string_view name) const {
    const auto found = flags_.find(std::string(name));
    return found != flags_.end() && found->second;
  }

 private:
  std::map<std::string, std::string> values_;
  std::map<std::string, bool> flags_;
};

// ---- Person texts to a panel ---------------------------------------------------

bool AllDigits(std::string_view s) {
  // Empty text is not all digits, and signs, spaces and decimal points are refused, so "+5" and "
  // 5" fail.
  return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// At most four digits keeps std::stoi far from overflow: "2024" parses, "02024" is refused even
// though it is a number; the largest accepted value is 9999.
Expected<int> ParseNumber(std::string_view s, std::string_view what) {
  if (!AllDigits(s) || s.size() > 4) return Fail(std::string(what) + " is not a number");
  return std::stoi(std::string(s));
}

// "DD:MM" followed by one of two letters; the digits go to the panel as text.
template <class Side>
std::optional<Failure> ParseAngle(const std::string& text, char positive, char negative,
                                  Side positive_side, Side negative_side, std::string& degrees,
                                  std::string& minutes, std::optional<Side>& side,
                                  std::string_view what) {
  // Empty text is not a failure: the panel's fields stay as they were, leaving room for a place to
  // fill them.
  if (text.empty()) return std::nullopt;
  // The last character must be the side letter, in either case: "28:36n" reads as North.
  const char hemisphere = static_cast<char>(std::toupper(static_cast<unsigned char>(text.back())));
  const auto colon = text.find(':');
  // Degrees lie before the colon and minutes between the colon and the side letter: for "28:36N"
  // the colon is at 2, degrees are "28" and the minutes substr(3, 6 - 2 - 2) is "36"; "28:N"
  // leaves empty minutes and fails.
  if ((hemisphere != positive && hemisphere != negative) || colon == std::string::npos ||
      !AllDigits(text.substr(0, colon)) ||
      !AllDigits(text.substr(colon + 1, text.size() - colon - 2))) {
    return Fail(std::string(what) + " must look like DD:MM" + positive + " or DD:MM" + negative +
                ", not \"" + text + "\"");
  }
  // The numbers stay text here; their ranges are checked later by the panel's validation.
  degrees = text.substr(0, colon);
  minutes = text.substr(colon + 1, text.size() - colon - 2);
  side = hemisphere == positive ? positive_side : negative_side;
  return std::nullopt;
}

// "HH:MM" or "HH:MM:SS", each part digits only: "10:30:" and "10::30" are not times.
std::optional<Failure> ParseTime(const std::string& text, PanelTexts& panel) {
  // Splits on every colon and keeps empty pieces, so "10:30:" yields "10", "30", "" and "10::30"
  // yields "10", "", "30", both refused below.
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const auto colon = text.find(':', start);
    // For the last piece the length is npos, which substr reads as "the rest of the text".
    parts.push_back(text.substr(start, colon == std::string::npos ? colon : colon - start));
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  if (parts.size() < 2 || parts.size() > 3) {
    return Fail("time must look like HH:MM or HH:MM:SS, not \"" + text + "\"");
  }
  const std::array<std::string_view, 3> what = {"the hour", "the minute", "the second"};
  // Zeroed so that a two-part time such as "10:30" gives a second of 0.
  std::array<int, 3> values{};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // Checked before ParseNumber so an empty piece gets the shape message rather than "the hour is
    // not a number".
    if (parts[i].empty())
      return Fail("time must look like HH:MM or HH:MM:SS, not \"" + text + "\"");
    const auto value = ParseNumber(parts[i], what[i]);
    if (!value.ok()) return value.failure();
    values[i] = *value;
  }
  // Hour 24 is accepted here, unlike minutes and seconds which stop at 59.
  if (values[0] > 24) return Fail("the hour must lie between 0 and 24");
  if (values[1] > 59) return Fail("the minute must lie between 0 and 59");
  if (values[2] > 59) return Fail("the second must lie between 0 and 59");
  // The panel holds indices, which here equal the clock values: "07:05:09" gives 7, 5 and 9.
  panel.HourIndex = values[0];
  panel.MinuteIndex = values[1];
  panel.SecondIndex = values[2];
  return std::nullopt;
}

std::optional<Failure> ParseDate(const std::string& text, PanelTexts& panel) {
  // Exactly ten characters with dashes at positions 4 and 7; "1990-3-15" is refused before any
  // number is read.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
    return Fail("date must look like YYYY-MM-DD, not \"" + text + "\"");
  }
  const auto year = ParseNumber(text.substr(0, 4), "the year");
  if (!year.ok()) return year.failure();
  const auto month = ParseNumber(text.substr(5, 2), "the month");
  if (!month.ok()) return month.failure();
  const auto day = ParseNumber(text.substr(8, 2), "the day");
  if (!day.ok()) return day.failure();
  if (*year < pipeline::kFirstYear || *year > pipeline::kLastYear) {
    return Fail("the year must lie between 1901 and 2050, not " + std::to_string(*year));
  }
  if (*month < 1 || *month > 12) return Fail("the month must lie between 1 and 12");
  // Only the range 1 to 31 is checked here, whatever the month.
  if (*day < 1 || *day > 31) return Fail("the day must lie between 1 and 31");
  // The panel stores zero-based indices: kFirstYear becomes year index 0, March becomes 2, the
  // 15th becomes 14.
  panel.YearIndex = *year - pipeline::kFirstYear;
  panel.MonthIndex = *month - 1;
  panel.DayIndex = *day - 1;
  return std::nullopt;
}

// The panel's place, coordinates and sides from the atlas, where they are
// not given already; the largest of several places of that name is taken.
std::optional<Failure> ResolvePlace(const PersonTexts& p, PanelOrError& result) {
  // An empty result is a failure; with several results only the first one is used, and their count
  // goes to place_matches.
  const auto places = atlas::FindPlacesByFullName(p.place);
  if (places.empty()) return Fail("place not found in the atlas: \"" + p.place + "\"");
  const atlas::Place& place = places.front();
  // Fills the panel from the atlas entry under the OnlyEmpty mode, after FillPanel has already
  // parsed any given latitude and longitude.
  session::FillPlace(result.panel, place, session::PlaceFill::OnlyEmpty);
  result.panel.ZoneAbbreviation.clear();
  // Recorded for PlaceNote and ChartJsonWithZone; place_zone is also what ResolveZone reads, so
  // this must run before it.
  result.place_taken = place.FullName();
  result.place_matches = places.size();
  result.place_zone = place.zone;
  return std::nullopt;
}

// The zone fields from the place's time zone at the birth date and time.
std::optional<Failure> ResolveZone(const PersonTexts& p, PanelOrError& result) {
  PanelTexts& panel = result.panel;
  // The place's zone name comes from ResolvePlace, so "auto" is meaningless without a place.
  if (p.place.empty()) return Fail("zone \"auto\" needs a place");
  if (p.date.empty() || p.time.empty()) return Fail("zone \"auto\" needs the date and the time");
  const auto resolved =
      session::ResolveZoneAtBirth(result.place_zone, panel, p.date + " " + p.time, p.resolve);
  // A refusal marked unreadable gets the place named in front of its message; any other refusal is
  // passed on as it stands.
  if (const auto* refusal = std::get_if<session::ZoneRefusal>(&resolved)) {
    if (refusal->unreadable) {
      return Fail("cannot find the time zone of " + p.place + ": " + refusal->message);
    }
    return Fail(refusal->message);
  }
  const auto& zone = std::get<session::ResolvedZone>(resolved);
  // The zone fields are written only on success, so a refusal leaves the panel's zone untouched.
  session::FillZone(panel, zone.reading);
  // Kept for JSON output: ChartJsonWithZone prints the offset in hours and this zone name.
  result.zone_name = zone.at.zone;
  result.utc_offset_minutes = zone.reading.offset_minutes;
  return std::nullopt;
}

// "HH:MM" keeps the old rule (the longitude's side); "+HH:MM" and "-HH:MM"
// state the direction.
std::optional<Failure> ParseZone(const std::string& zone, PanelTexts& panel) {
  // A colon is the only shape check for an unsigned zone: "5:30" is taken here as hours "5" and
  // minutes "30", with any further checking left to later validation.
  const auto colon = zone.find(':');
  if (colon == std::string::npos) {
    return Fail("zone must look like HH:MM, +HH:MM, -HH:MM or auto, not \"" + zone + "\"");
  }
  std::string hours = zone.substr(0, colon);
  // A sign sets the direction and only then are both parts required to be digits: "+05:30" gives
  // East, "05" and "30"; "-03:00" gives West; "+5h:30" is refused.
  if (!hours.empty() && (hours[0] == '+' || hours[0] == '-')) {
    panel.ZoneSide = hours[0] == '+' ? astro::ZoneDirection::East : astro::ZoneDirection::West;
    hours.erase(0, 1);
    if (!AllDigits(hours) || !AllDigits(zone.substr(colon + 1))) {
      return Fail("zone must look like +HH:MM or -HH:MM, not \"" + zone + "\"");
    }
  }
  // Without a sign, ZoneSide is left as it was.
  panel.ZoneHour = hours;
  panel.ZoneMinute = zone.substr(colon + 1);
  return std::nullopt;
}

std::optional<Failure> FillPanel(const PersonTexts& p, PanelOrError& result) {
  PanelTexts& panel = result.panel;
  // The free-text fields are screened first, so a bad name fails before any date or place work is
  // done; date, time and angles are refused by their own strict parsers instead.
  for (const auto& [field, text] :
       {std::pair<std::string_view, const std::string*>{"name", &p.name},
        {"city", &p.city},
        {"state", &p.state},
        {"country", &p.country},
        {"place", &p.place}}) {
    if (pipeline::HasControlCharacter(*text)) {
      return Fail("\"" + std::string(field) +
                  "\" holds a control character (a line break, tab, "
                  "escape or NUL), which no name or place has");
    }
  }
  // Empty means no preference; any other word than earlier or later fails before the panel is
  // touched.
  if (!p.resolve.empty() && p.resolve != "earlier" && p.resolve != "later") {
    return Fail("resolve must be earlier or later, not \"" + p.resolve + "\"");
  }
  panel.Name = p.name;
  panel.City = p.city;
  panel.State = p.state;
  panel.Country = p.country;
  panel.DaylightSaving = p.dst;
  // An empty date or time leaves the panel's indices as they were; PersonFromJson refuses these
  // empties for files, while chart options reach validation with them.
  if (!p.date.empty()) {
    if (auto failure = ParseDate(p.date, panel)) return failure;
  }
  if (!p.time.empty()) {
    if (auto failure = ParseTime(p.time, panel)) return failure;
  }
  // Angles are parsed before the place so that given coordinates are already in the panel when
  // ResolvePlace fills from the atlas.
  if (auto failure = ParseAngle(p.latitude, 'N', 'S', astro::NorthSouth::North,
                                astro::NorthSouth::South, panel.LatitudeDegrees,
                                panel.LatitudeMinutes, panel.LatitudeSide, "the latitude")) {
    return failure;
  }
  if (auto failure = ParseAngle(p.longitude, 'E', 'W', astro::EastWest::East, astro::EastWest::West,
                                panel.LongitudeDegrees, panel.LongitudeMinutes, panel.LongitudeSide,
                                "the longitude")) {
    return failure;
  }
  if (!p.place.empty()) {
    if (auto failure = ResolvePlace(p, result)) return failure;
  }
  // The zone step comes last because "auto" needs the place's zone and the parsed date and time;
  // its result is the function's result.
  if (p.zone == "auto") return ResolveZone(p, result);
  // An empty zone is not a failure and leaves the zone fields untouched.
  if (!p.zone.empty()) return ParseZone(p.zone, panel);
  return std::nullopt;
}

// ---- Files ------------------------------------------------------------------------

// A couple file is a few hundred bytes; anything past this is not one.
constexpr std::uintmax_t kMaxCoupleFileSize = std::uintmax_t{1} << 20;

// Reads at most the cap plus one byte, so even when the size cannot be known in advance the file
// is never read whole into memory.
Expected<std::string> ReadCoupleFile(const std::string& path) {
  std::error_code error;
  // The size query's error is ignored: for something without a size, such as a pipe, the read
  // below still enforces the cap.
  const auto size = std::filesystem::file_size(path, error);
  if (!error && size > kMaxCoupleFileSize) {
    return Fail(path + " is larger than 1 MiB, too large to be a couple file");
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail("cannot read " + path);
  // One byte longer than the cap: a file of exactly 1048576 bytes fits, while a larger one fills
  // the extra byte and is refused below.
  std::string content(kMaxCoupleFileSize + 1, '\0');
  in.read(content.data(), static_cast<std::streamsize>(content.size()));
  // gcount is the number of bytes actually read; a 300-byte file gives 300 and the buffer is cut
  // to that.
  const auto got = static_cast<std::size_t>(in.gcount());
  if (got > kMaxCoupleFileSize) {
    return Fail(path + " is larger than 1 MiB, too large to be a couple file");
  }
  content.resize(got);
  return content;
}

// A couple or person file's JSON.
Expected<json> ReadJsonFile(const std::string& path) {
  // Shares the 1 MiB limit and its messages with couple files.
  const auto content = ReadCoupleFile(path);
  if (!content.ok()) return content.failure();
  try {
    return json::parse(*content);
  } catch (const json::parse_error& e) {  // the library reports where the text stops being JSON
    return Fail(path + " is not valid JSON: " + e.what());
  }
}

// The who text names the object in every message, as in "\"girl.time\" must be a string".
Expected<PersonTexts> PersonFromJson(const json& j, const std::string& who) {
  if (!j.is_object()) return Fail("\"" + who + "\" must be an object");
  PersonTexts p;
  for (const auto& [key, target] : {std::pair<const char*, std::string*>{"name", &p.name},
                                    {"date", &p.date},
                                    {"time", &p.time},
                                    {"latitude", &p.latitude},
                                    {"longitude", &p.longitude},
                                    {"zone", &p.zone},
                                    {"city", &p.city},
                                    {"state", &p.state},
                                    {"country", &p.country},
                                    {"place", &p.place},
                                    {"resolve", &p.resolve}}) {
    // A missing key and a JSON null both leave the field empty; a number or any other non-string
    // fails.
    if (!j.contains(key) || j[key].is_null()) continue;
    if (!j[key].is_string()) return Fail("\"" + who + "." + key + "\" must be a string");
    *target = j[key].get<std::string>();
  }
  // dst is optional; when given it must be a JSON boolean, so "true" as a string is refused.
  if (j.contains("dst") && !j["dst"].is_null()) {
    if (!j["dst"].is_boolean()) return Fail("\"" + who + ".dst\" must be true or false");
    p.dst = j["dst"].get<bool>();
  }
  // Without these a birth would silently read as 1 January 1901 at midnight.
  for (const auto& [key, value] :
       {std::pair<const char*, const std::string*>{"date", &p.date}, {"time", &p.time}}) {
    // date is checked before time, so a file missing both reports only the date.
    if (value->empty()) return Fail("\"" + who + "." + key + "\" is missing or empty");
  }
  return p;
}

// The control name, when there is one, follows in parentheses: a fault "the day is out of range"
// for a named control becomes "the day is out of range (control name)".
std::string FaultLine(const pipeline::ValidationFault& fault) {
  std::string line = fault.Message;
  const auto control = fault.ControlName();
  if (!control.empty()) line += " (" + control + ")";
  return line;
}

// Only the first failure's message survives PanelFromTexts; it is prefixed with who, as in "boy:
// date must look like YYYY-MM-DD, not ...".
Expected<PanelOrError> PanelOf(const PersonTexts& person, std::string_view who) {
  PanelOrError result = PanelFromTexts(person);
  if (!result.error.empty()) return Fail(std::string(who) + ": " + result.error);
  return result;
}

// The panels are kept beside the result so that place notes and zone-aware chart JSON can be
// written after the match.
struct CoupleMatch {
  MatchResult result;
  // Empty unless the session's calculation left a certainty; when present MatchOutput adds its
  // sensitivity to JSON.
  std::optional<pipeline::MatchCertainty> certainty;
  PanelOrError boy, girl;
};

// A note for standard error when a place name fits several places.
std::string PlaceNote(const PanelOrError& person, std::string_view who) {
  // No note when the place matched once or no place was given, both of which leave place_matches
  // below 2.
  if (person.place_matches < 2) return {};
  return "gunamela-cli: " + std::string(who) + ": " + std::to_string(person.place_matches) +
         " places of the atlas fit that name; took the largest, " + person.place_taken + "\n";
}

// A session offering both lunar models, with the one a command asked for.
Expected<session::Session> SessionFor(const std::string& ephemeris_name) {
  session::Session session;
  session.Models.precise = astro::PreciseMoon();
  // An unknown ephemeris name falls back to the Series model rather than failing.
  session.Ephemeris = astro::EphemerisNamed(ephemeris_name).value_or(astro::Ephemeris::Series);
  // Only the precise model is checked for data files; the fallback needs none.
  if (session.Ephemeris == astro::Ephemeris::Precise && !session.Models.precise->Available()) {
    return Fail("the precise ephemeris cannot read its data files (swe-standard-data)");
  }
  return session;
}

// Both persons' panels from a couple file, validated as the input window
// validates them, and the match with the chosen lunar model.
Expected<CoupleMatch> MatchFromCoupleFile(const std::string& path, const std::string& resolve,
                                          const std::string& ephemeris_name) {
  // The session is made first, so an unavailable precise ephemeris fails before the file is even
  // read.
  auto session = SessionFor(ephemeris_name);
  if (!session.ok()) return session.failure();
  auto read = ReadJsonFile(path);
  if (!read.ok()) return read.failure();
  const json& doc = *read;
  if (!doc.is_object() || !doc.contains("boy") || !doc.contains("girl")) {
    return Fail(path + " must hold an object with \"boy\" and \"girl\"");
  }
  // Optional slots let each panel be built inside the loop and moved out after both have
  // succeeded.
  std::array<std::optional<PanelOrError>, 2> people;
  for (std::size_t i = 0; i < 2; ++i) {
    const std::string who = i == 0 ? "boy" : "girl";
    auto texts = PersonFromJson(doc[who], who);
    if (!texts.ok()) return texts.failure();
    // A resolve in the person's own object wins; the command's --resolve fills it only when the
    // file gave none.
    if (texts->resolve.empty()) texts->resolve = resolve;
    auto panel = PanelOf(*texts, who);
    if (!panel.ok()) return panel.failure();
    people[i] = *std::move(panel);
  }
  // Positional: an empty result and certainty, then the boy's and girl's panels, filled in below.
  CoupleMatch couple{{}, {}, *std::move(people[0]), *std::move(people[1])};
  const auto outcome = session::Calculate(*session, couple.boy.panel, couple.girl.panel);
  // A validation fault carries the same message and control name the input window would show.
  if (const auto* fault = std::get_if<pipeline::ValidationFault>(&outcome)) {
    return Fail(FaultLine(*fault));
  }
  // Any outcome other than a full calculation, including one where the precise model failed, ends
  // here.
  if (const auto* calculated = std::get_if<session::Calculated>(&outcome);
      calculated == nullptr || calculated->precise_unavailable) {
    return Fail("the precise ephemeris could not compute the charts");
  }
  // Taken from the session after Calculated, whose calculation leaves its latest result there.
  couple.result = *std::move(session->LatestResult);
  couple.certainty = std::move(session->LatestCertainty);
  return couple;
}

Expected<MatchResult> MatchFromReadingPath(const std::string& path) {
  const session::OpenedReading opened = session::OpenReading(path);
  // Without names the file could not be read as a reading; the generic advice goes first with the
  // path, and the session's reason becomes the detail line.
  if (!opened.names) {
    return Fail(std::string(report::kCheckTheFile) + " (" + path + ")", opened.reason);
  }
  return pipeline::MatchFromReading(*opened.names);
}

std::optional<Failure> RefuseIncomplete(const MatchResult& result) {
  // Complete results pass straight through.
  if (result.IsComplete()) return std::nullopt;
  std::string names;
  for (const auto& [name, known] :
       {std::pair{result.BoySign, matching::SignIndexOf(result.BoySign).has_value()},
        std::pair{result.GirlSign, matching::SignIndexOf(result.GirlSign).has_value()},
        std::pair{result.BoyNakshatra, matching::NakshatraIndexOf(result.BoyNakshatra).has_value()},
        std::pair{result.GirlNakshatra,
                  matching::NakshatraIndexOf(result.GirlNakshatra).has_value()}}) {
    // Each unknown name is quoted and joined: an unknown boy sign "Arie" and girl nakshatra
    // "Ashvni" give "\"Arie\", \"Ashvni\"".
    if (!known) names += (names.empty() ? "\"" : ", \"") + name + "\"";
  }
  return Fail("not a sign or nakshatra name of the tables: " + names);
}

// ---- Output --------------------------------------------------------------------------

json ChartJson(const astro::MoonChart& c) {
  // Carries both the displayed texts and the raw numbers (Julian day, T, tropical and sidereal
  // longitudes with the ayanamsa) so a reader can check the chart's arithmetic.
  return json{{"rashi", c.chart.RashiName},
              {"moon_position", c.chart.MoonPositionText},
              {"nakshatra", c.chart.NakshatraName},
              {"sign_index", c.sign_index},
              {"nakshatra_index", c.nakshatra_index},
              {"julian_day", c.time.JulianDay},
              {"universal_time", c.time.UniversalTime},
              {"T", c.time.T},
              {"tropical_longitude", c.tropical_longitude},
              {"ayanamsa", c.ayanamsa},
              {"sidereal_longitude", c.sidereal_longitude}};
}

// A chart's JSON, with the place and zone the atlas found when it found them.
json ChartJsonWithZone(const astro::MoonChart& chart, const PanelOrError& person) {
  json j = ChartJson(chart);
  // Both zone keys appear only when "auto" resolved a zone; the offset is printed in hours, so 330
  // minutes becomes 5.5 and -210 becomes -3.5.
  if (person.utc_offset_minutes) {
    j["utc_offset"] = *person.utc_offset_minutes / 60.0;
    j["zone_name"] = person.zone_name;
  }
  if (!person.place_taken.empty()) {
    // Appears whenever ResolvePlace took a place, even with a single match.
    j["place"] = {{"taken", person.place_taken}, {"matches", person.place_matches}};
  }
  return j;
}

json MatchJson(const MatchResult& r) {
  json kutas = json::array();
  for (const auto& k : r.Kutas) {
    // A kuta without points is written as an empty string here, while the text table prints "-".
    kutas.push_back({{"kuta", std::string(matching::Name(k.Kuta))},
                     {"boy", k.BoyAttribute},
                     {"girl", k.GirlAttribute},
                     {"max_points", k.MaxPoints},
                     {"points", k.Points.value_or("")},
                     {"area", k.AreaOfLife}});
  }
  json j{{"boy_sign", r.BoySign},
         {"girl_sign", r.GirlSign},
         {"boy_nakshatra", r.BoyNakshatra},
         {"girl_nakshatra", r.GirlNakshatra},
         {"kutas", kutas},
         {"total", r.TotalText},
         {"total_points", r.TotalPoints},
         {"maximum", r.MaximumTotal},
         {"verdict", r.Verdict},
         {"summary", r.Summary}};
  // Charts appear only when the match was computed from birth data; a match from names alone has
  // no Moon.
  if (r.BoyMoon) j["boy_chart"] = ChartJson(*r.BoyMoon);
  if (r.GirlMoon) j["girl_chart"] = ChartJson(*r.GirlMoon);
  return j;
}

std::string ChartText(const astro::MoonChart& c) {
  std::ostringstream out;
  // setprecision counts significant digits and stays set: a Julian day near 2451545 has seven
  // integer digits, so precision 9 leaves two decimals.
  out << "Rashi:         " << c.chart.RashiName << "\n"
      << "Moon position: " << c.chart.MoonPositionText << "\n"
      << "Nakshatra:     " << c.chart.NakshatraName << "\n"
      << std::setprecision(10) << "Universal time: " << c.time.UniversalTime << " h, JD "
      << std::setprecision(9) << c.time.JulianDay << ", sidereal Moon " << std::setprecision(10)
      << c.sidereal_longitude << " deg\n";
  return out.str();
}

std::string MatchText(const MatchResult& r) {
  std::ostringstream out;
  // Each person's chart line appears only when that person has a computed Moon, and the blank line
  // follows only if at least one did.
  if (r.BoyMoon) {
    out << "Boy:  " << r.BoyChart.RashiName << ", " << r.BoyChart.NakshatraName << ", Moon at "
        << r.BoyChart.MoonPositionText << "\n";
  }
  if (r.GirlMoon) {
    out << "Girl: " << r.GirlChart.RashiName << ", " << r.GirlChart.NakshatraName << ", Moon at "
        << r.GirlChart.MoonPositionText << "\n";
  }
  if (r.BoyMoon || r.GirlMoon) out << "\n";
  // Columns are 8, 19, 19, 9 and 9 wide, left-aligned, with the area of life unpadded; longer text
  // is not cut and pushes the later columns right.
  auto row = [&](std::string_view a, std::string_view b, std::string_view c, std::string_view d,
                 std::string_view e, std::string_view f) {
    out << std::left << std::setw(8) << a << std::setw(19) << b << std::setw(19) << c
        << std::setw(9) << d << std::setw(9) << e << f << "\n";
  };
  row("Guna", "Boy", "Girl", "Maximum", "Points", "Area Of Life");
  for (const auto& k : r.Kutas) {
    row(matching::Name(k.Kuta), k.BoyAttribute, k.GirlAttribute, std::to_string(k.MaxPoints),
        k.Points.value_or("-"), k.AreaOfLife);
  }
  // The Maximum column holds the maximum total and the Points column the scored total text.
  row("Total", "", "", r.MaximumTotal, r.TotalText, "");
  out << "\n" << r.Summary << "\n" << r.Verdict << "\n";
  return out.str();
}

// When each Moon entered and leaves its nakshatra and sign, local clock time.
void AddBoundaries(json& j, const astro::MoonBoundaries& b) {
  // Times are written at local clock time, as the boundaries' local members hold them.
  j["nakshatra_enters"] = astro::IsoText(b.nakshatra.enters.local);
  j["nakshatra_leaves"] = astro::IsoText(b.nakshatra.leaves.local);
  j["sign_enters"] = astro::IsoText(b.sign.enters.local);
  j["sign_leaves"] = astro::IsoText(b.sign.leaves.local);
}

// What a match shows beyond the eight kutas.
struct Extras {
  // Adds the ten-porutham table to both text and JSON when the result carries one.
  bool porutham = false;    // --school tamil
  // Adds the dosha report to both text and JSON when the result carries one.
  bool exceptions = false;  // --full
};

json PoruthamJson(const matching::PoruthamMatch& match) {
  json rows = json::array();
  for (const auto& p : match.poruthams) {
    // present is written as null when the porutham's presence is not known, and as a boolean
    // otherwise.
    const auto present = p.Present();
    rows.push_back({{"name", std::string(p.Name())},
                    {"grade", std::string(matching::Code(p.grade))},
                    {"present", present ? json(*present) : json(nullptr)},
                    {"essential", p.essential},
                    {"reason", p.reason}});
  }
  return {{"poruthams", rows},
          {"count", match.count},
          {"essentials_missing", match.essentials_missing},
          {"verdict", std::string(matching::Name(match.verdict))},
          {"verdict_reason", match.verdict_reason},
          {"rules", match.rules}};
}

json ExceptionsJson(const matching::ExceptionsReport& report) {
  json list = json::array();
  for (const auto& d : report.doshas) {
    json cancelled = json::array();
    // Each cancelling rule is written by its identifier, not its display name.
    for (const auto rule : d.cancelled_by) cancelled.push_back(std::string(matching::Id(rule)));
    list.push_back({{"dosha", std::string(matching::Name(d.dosha))},
                    {"present", d.present},
                    {"cancelled_by", cancelled}});
  }
  return list;
}

std::string PoruthamText(const matching::PoruthamMatch& match) {
  std::ostringstream out;
  out << "\nPorutham (Tamil school; rules: ";
  // Rules are joined with ", ", the first one without a leading separator.
  for (std::size_t i = 0; i < match.rules.size(); ++i) out << (i ? ", " : "") << match.rules[i];
  out << ")\n";
  for (const auto& p : match.poruthams) {
    // Name and grade are padded to 15 and 10; the essential column is eleven characters either way
    // so that reasons line up.
    out << std::left << std::setw(15) << p.Name() << std::setw(10) << matching::Code(p.grade)
        << (p.essential ? "essential  " : "           ") << p.reason << "\n";
  }
  // The denominator is fixed at 10, the number of poruthams in the Tamil table.
  out << match.count << " of 10 present; " << matching::Name(match.verdict) << " ("
      << match.verdict_reason << ")\n";
  return out.str();
}

std::string ExceptionsText(const matching::ExceptionsReport& report) {
  std::string out = "\n";
  for (const auto& d : report.doshas) out += d.text + "\n";
  return out;
}

std::string MatchOutput(const MatchResult& result, bool as_json,
                        const CoupleMatch* couple = nullptr, Extras extras = {}) {
  // The text form uses only the result and the extras; sensitivity and zone-aware charts are
  // written in JSON alone.
  if (!as_json) {
    std::string text = MatchText(result);
    if (extras.porutham && result.Porutham) text += PoruthamText(*result.Porutham);
    if (extras.exceptions && result.Exceptions) text += ExceptionsText(*result.Exceptions);
    return text;
  }
  json j = MatchJson(result);
  if (extras.porutham && result.Porutham) j["porutham"] = PoruthamJson(*result.Porutham);
  if (extras.exceptions && result.Exceptions) j["exceptions"] = ExceptionsJson(*result.Exceptions);
  // Sensitivity is added only for couple files whose calculation left a certainty.
  if (couple && couple->certainty) {
    const pipeline::CoupleSensitivity& sensitivity = couple->certainty->couple;
    j["sensitivity"] = {{"minutes", sensitivity.minutes},
                        {"lowest_total", sensitivity.lowest_total},
                        {"highest_total", sensitivity.highest_total},
                        {"verdict_changes", sensitivity.verdict_changes}};
  }
  // Replaces the plain charts MatchJson wrote with ones that also carry zone and place, when both
  // Moons exist.
  if (couple && result.BoyMoon && result.GirlMoon) {
    j["boy_chart"] = ChartJsonWithZone(*result.BoyMoon, couple->boy);
    j["girl_chart"] = ChartJsonWithZone(*result.GirlMoon, couple->girl);
  }
  return j.dump(2) + "\n";
}

report::ReportKind ReportKindOf(const std::string& name) {
  using report::ReportKind;
  if (name == "guna") return ReportKind::Guna;
  if (name == "boy-rashi") return ReportKind::BoyRashi;
  if (name == "girl-rashi") return ReportKind::GirlRashi;
  if (name == "boy-nakshatra") return ReportKind::BoyNakshatra;
  // Any other name, including an empty one, gives the girl's nakshatra report.
  return ReportKind::GirlNakshatra;
}

std::string RenderReport(const report::RecordedReport& recorded, const std::string& format) {
  // The same recording is replayed into one sink per format; any format other than html and rtf,
  // including none, gives plain text.
  if (format == "html") {
    report::HtmlSink sink;
    recorded.ReplayInto(sink);
    return sink.Document();
  }
  if (format == "rtf") {
    report::RtfSink sink;
    recorded.ReplayInto(sink);
    return sink.Document();
  }
  report::PlainTextSink sink;
  recorded.ReplayInto(sink);
  return sink.Text();
}

std::string FieldsOutput(const std::vector<reference::LabelledValue>& fields, bool as_json) {
  if (as_json) {
    json j = json::object();
    // In JSON each label becomes a key, so a repeated label would keep only its last value.
    for (const auto& field : fields) j[std::string(field.label)] = std::string(field.value);
    return j.dump(2) + "\n";
  }
  std::string out;
  for (const auto& field : fields) {
    // Text form: one "label: value" line per field, in the order given.
    out.append(field.label).append(": ").append(field.value).append("\n");
  }
  return out;
}

json ReferenceJson(const std::optional<horoscope::ReferenceVerdict>& verdict) {
  // A reference with no verdict is written as JSON null.
  if (!verdict) return nullptr;
  json cancelled = json::array();
  for (const auto name : verdict->cancelled_by) cancelled.push_back(std::string(name));
  return {{"house", verdict->house},
          {"dosha_house", verdict->dosha_house},
          {"cancelled_by", cancelled}};
}

json ManglikJson(const session::PersonWholeChart& person) {
  const auto& m = person.manglik;
  // The three references are always present, as null where that reference gives no verdict;
  // changes_within_15_min comes from the person's sensitivity.
  return {{"manglik", m.manglik},
          {"strength", m.strength},
          {"rules", std::string(m.rules)},
          {"from_lagna", ReferenceJson(m.From(horoscope::Reference::Lagna))},
          {"from_moon", ReferenceJson(m.From(horoscope::Reference::Moon))},
          {"from_venus", ReferenceJson(m.From(horoscope::Reference::Venus))},
          {"changes_within_15_min", person.sensitivity.changes}};
}

// The whole chart's part of `chart --full --json`.
void AddWholeChart(json& j, const session::PersonWholeChart& person) {
  const auto& lagna = person.chart.lagna.position;
  // The Lagna's entry and exit times are written as ISO text beside its position.
  j["lagna"] = {{"longitude", lagna.longitude},
                {"sign", std::string(horoscope::SignName(lagna.sign))},
                {"nakshatra", std::string(horoscope::NakshatraName(lagna.nakshatra))},
                {"pada", lagna.pada},
                {"enters", astro::IsoText(person.lagna_enters)},
                {"leaves", astro::IsoText(person.lagna_leaves)}};
  json grahas = json::array();
  for (const auto& g : person.chart.grahas) {
    grahas.push_back({{"name", std::string(horoscope::Name(g.graha))},
                      {"longitude", g.position.longitude},
                      {"sign", std::string(horoscope::SignName(g.position.sign))},
                      {"nakshatra", std::string(horoscope::NakshatraName(g.position.nakshatra))},
                      {"pada", g.position.pada},
                      {"house", g.house},
                      {"retrograde", g.retrograde}});
  }
  j["grahas"] = grahas;
  j["manglik"] = ManglikJson(person);
  j["ephemeris_source"] = std::string(horoscope::Name(person.chart.source));
  // Written only when the whole chart's Moon disagrees with the chart already printed.
  if (!person.moon_differs.empty()) j["moon_differs"] = person.moon_differs;
}

std::string WholeChartText(const session::PersonWholeChart& person) {
  std::ostringstream out;
  const auto& lagna = person.chart.lagna.position;
  // The Lagna line ends with how long the Lagna stays, as LagnaStayText words it.
  out << "\nLagna:   " << horoscope::SignName(lagna.sign) << " " << lagna.degree_text << ", "
      << horoscope::NakshatraName(lagna.nakshatra) << " pada " << lagna.pada << "; "
      << session::LagnaStayText(person) << "\n";
  for (const auto& g : person.chart.grahas) {
    out << std::left << std::setw(9) << horoscope::Name(g.graha)
        << horoscope::SignName(g.position.sign) << " " << g.position.degree_text << ", "
        << horoscope::NakshatraName(g.position.nakshatra) << " pada " << g.position.pada
        << ", house " << g.house << (g.retrograde ? ", retrograde" : "") << "\n";
  }
  // The source name tells which Swiss Ephemeris data computed the positions.
  out << "Positions: Swiss Ephemeris (" << horoscope::Name(person.chart.source) << ")\n\n";
  for (const auto& line : session::ManglikLines(person)) out << line << "\n";
  if (!person.moon_differs.empty()) out << person.moon_differs << "\n";
  return out.str();
}

// ---- The subcommands ----------------------------------------------------------------

Expected<Output> RunChart(const Args& args) {
  // Options map one to one onto a person's texts; unset options stay empty and are handled by
  // FillPanel.
  PersonTexts person;
  person.date = args.Get("--date");
  person.time = args.Get("--time");
  person.longitude = args.Get("--longitude");
  person.latitude = args.Get("--latitude");
  person.zone = args.Get("--zone");
  person.place = args.Get("--place");
  person.resolve = args.Get("--resolve");
  person.dst = args.Flag("--dst");
  // Nothing in the Moon's chart depends on the latitude; it is optional here.
  if (person.latitude.empty() && person.place.empty()) person.latitude = "0:00N";
  // With a place the atlas supplies the longitude, so only one of the two is needed.
  if (person.longitude.empty() && person.place.empty()) {
    return Fail("chart needs --longitude or --place");
  }
  const auto panel = PanelOf(person, "chart");
  if (!panel.ok()) return panel.failure();
  // A single person is validated with the boy's rules and control names, so fault messages refer
  // to the boy's fields.
  if (auto fault = pipeline::ValidateChartFields(panel->panel, pipeline::Person::Boy)) {
    return Fail(FaultLine(*fault));
  }
  const auto session = SessionFor(args.Get("--ephemeris"));
  if (!session.ok()) return session.failure();
  // SessionFor has already refused a precise ephemeris without data, so the model found here can
  // compute.
  const astro::MoonModel& model = *session->Models.Find(session->Ephemeris);
  const auto details = pipeline::ReadBirthDetails(panel->panel);
  const auto computed = model.Chart(pipeline::ChartInputOf(details));
  // Only the precise model reports failure as an empty chart.
  if (!computed) return Fail("the precise ephemeris could not compute the chart");
  Output output;
  output.notes = PlaceNote(*panel, "chart");
  std::optional<session::PersonWholeChart> whole;
  if (args.Flag("--full")) {
    // Checks the options as given, not person.latitude, so the 0:00N default above does not count
    // as a latitude for the Lagna.
    if (args.Get("--latitude").empty() && args.Get("--place").empty()) {
      return Fail("chart --full needs --latitude or --place: the Lagna depends on it");
    }
    const auto rules = horoscope::ManglikRulesNamed(args.Get("--manglik-rules"));
    // Built from the same birth details and Moon chart as the short form, so the two agree on the
    // Moon.
    auto computed_whole = session::WholeChartOf(details, *computed, *rules);
    if (!computed_whole.chart)
      return Fail("cannot compute the whole chart: " + computed_whole.error);
    whole = *std::move(computed_whole.chart);
    // The SVG is written atomically before anything is printed; a failed write stops the command
    // with no output at all.
    if (const std::string svg = args.Get("--svg"); !svg.empty()) {
      const auto style = *horoscope::ChartStyleNamed(args.Get("--style"));
      const std::string drawing =
          horoscope::ChartSvg(horoscope::LayoutChart(style, horoscope::MarksOf(whole->chart)), {});
      const auto written = report::WriteFileAtomically(svg, drawing);
      if (!written.ok) return Fail("cannot write " + svg + ": " + written.error);
    }
  }
  if (args.Flag("--json")) {
    json j = ChartJsonWithZone(*computed, *panel);
    // Boundaries use the same sidereal setting as the model that computed the chart.
    AddBoundaries(j, astro::FindMoonBoundaries(*computed, model.sidereal));
    if (whole) AddWholeChart(j, *whole);
    output.out = j.dump(2) + "\n";
  } else {
    // The text form adds the universal time line, naming the zone abbreviation from the birth
    // details.
    output.out = ChartText(*computed) +
                 pipeline::UniversalTimeText(computed->time, details.ZoneAbbreviation) + "\n";
    if (whole) output.out += WholeChartText(*whole);
  }
  return output;
}

// "1" .. "4" (the parser allows nothing else), or none.
std::optional<int> PadaArgument(const Args& args, std::string_view name) {
  const std::string text = args.Get(name);
  if (text.empty()) return std::nullopt;
  // The first character's digit value: "3" gives 3.
  return text[0] - '0';
}

Expected<Output> RunMatch(const Args& args) {
  const bool as_json = args.Flag("--json");
  const std::string input = args.Get("--input");
  // Parsed even when no tradition is asked for, so a bad --rules fails every match.
  const auto rules = matching::ParseRules(args.Get("--rules"));
  if (!rules.Ok()) return Fail("--rules: " + rules.Error());
  // --school tamil turns on poruthams and --full the dosha exceptions; the two are independent.
  const Extras extras{args.Get("--school") == "tamil", args.Flag("--full")};
  const auto boy_pada = PadaArgument(args, "--boy-pada");
  const auto girl_pada = PadaArgument(args, "--girl-pada");
  Output output;
  MatchResult result;
  std::optional<CoupleMatch> couple;
  // A couple file computes everything from birth data; otherwise the four names given as options
  // are scored directly.
  if (!input.empty()) {
    auto matched = MatchFromCoupleFile(input, args.Get("--resolve"), args.Get("--ephemeris"));
    if (!matched.ok()) return matched.failure();
    couple = *std::move(matched);
    result = couple->result;
    output.notes = PlaceNote(couple->boy, "boy") + PlaceNote(couple->girl, "girl");
  } else {
    std::array<std::string, 4> names = {args.Get("--boy-sign"), args.Get("--girl-sign"),
                                        args.Get("--boy-nakshatra"), args.Get("--girl-nakshatra")};
    // A star with its pada gives the sign.
    for (const auto& [sign, star, pada] : {std::tuple{&names[0], &names[2], boy_pada},
                                           std::tuple{&names[1], &names[3], girl_pada}}) {
      if (sign->empty() && pada && !star->empty()) {
        const auto derived = matching::SignFromNakshatraPada(*star, *pada);
        if (!derived.Ok()) return Fail(derived.Error());
        *sign = std::string(matching::kSignNames[static_cast<std::size_t>(derived.Value())]);
      }
    }
    // Checked after derivation, so --boy-nakshatra Rohini with --boy-pada 2 stands in for a
    // missing --boy-sign.
    for (const auto& name : names) {
      if (name.empty()) {
        return Fail(
            "match needs --input, or all of --boy-sign, --girl-sign, --boy-nakshatra and "
            "--girl-nakshatra");
      }
    }
    result.BoySign = names[0];
    result.GirlSign = names[1];
    result.BoyNakshatra = names[2];
    result.GirlNakshatra = names[3];
    // Moon positions are optional display text and take no part in scoring.
    result.BoyChart.MoonPositionText = args.Get("--boy-moon");
    result.GirlChart.MoonPositionText = args.Get("--girl-moon");
    pipeline::ScoreNames(result);
  }
  // Reached by both paths, so a name the tables do not know fails before traditions, saving or
  // output.
  if (auto failure = RefuseIncomplete(result)) return *failure;
  if (extras.porutham || extras.exceptions) {
    // Pada values are passed as given, possibly none; an error string, when not empty, ends the
    // command.
    const std::string error = pipeline::AddTraditions(result, rules.Value(), boy_pada, girl_pada);
    if (!error.empty()) return Fail(error);
  }
  std::optional<session::CoupleWholeCharts> whole;
  // Whole charts need birth data, so they are computed only for couple files; with names alone
  // --full adds only the exceptions report.
  if (extras.exceptions && couple) {
    whole =
        session::WholeChartsOf(result, *horoscope::ManglikRulesNamed(args.Get("--manglik-rules")));
    if (!whole) return Fail("cannot compute the whole charts of the couple");
  }
  // The reading is saved before any output is produced, so it is written even if writing to
  // standard output later fails.
  if (const std::string asked = args.Get("--save"); !asked.empty()) {
    // The reading extension is added first and the name checked afterwards, so a name that still
    // does not end in "kun" is refused.
    const std::string save = session::WithReadingExtension(asked);
    if (!report::HasReadingFileName(save)) {
      return Fail("a reading file's name must end in \"kun\": " + save);
    }
    const auto written = session::SaveReading(save, result);
    if (!written.ok) return Fail("cannot save " + save + ": " + written.error);
  }
  output.out = MatchOutput(result, as_json, couple ? &*couple : nullptr, extras);
  if (whole) {
    if (as_json) {
      // The JSON already built is parsed back and extended, which keeps MatchOutput's layout
      // unchanged for the other commands.
      json j = json::parse(output.out);
      j["manglik"] = {{"boy", ManglikJson(whole->boy)},
                      {"girl", ManglikJson(whole->girl)},
                      {"couple",
                       {{"compatible", whole->manglik.compatible},
                        {"manglik_partner",
                         whole->manglik.manglik_partner
                             ? json(std::string(horoscope::Name(*whole->manglik.manglik_partner)))
                             : json(nullptr)},
                        {"line", whole->manglik.line}}}};
      output.out = j.dump(2) + "\n";
    } else {
      // Each person's Manglik lines are indented under their heading, followed by the couple's
      // verdict line.
      output.out += "\nBoy\n";
      for (const auto& line : session::ManglikLines(whole->boy)) output.out += "  " + line + "\n";
      output.out += "Girl\n";
      for (const auto& line : session::ManglikLines(whole->girl)) output.out += "  " + line + "\n";
      output.out += whole->manglik.line + "\n";
    }
  }
  return output;
}

Expected<Output> RunOpen(const Args& args) {
  // A reading gives neither extras nor couple data, so only the basic match and its charts are
  // written.
  const auto result = MatchFromReadingPath(args.Get("file"));
  if (!result.ok()) return result.failure();
  return Output{MatchOutput(*result, args.Flag("--json")), {}};
}

Expected<Output> RunReport(const Args& args) {
  const std::string input = args.Get("--input");
  const std::string reading = args.Get("--reading");
  // Exactly one source: giving both, or neither, is the same failure.
  if (input.empty() == reading.empty()) return Fail("report needs either --input or --reading");
  Output output;
  std::optional<MatchResult> result;
  if (input.empty()) {
    auto opened = MatchFromReadingPath(reading);
    if (!opened.ok()) return opened.failure();
    result = *std::move(opened);
    // Only complete readings are completed with a fresh default session; incomplete ones go on to
    // be refused below.
    if (result->IsComplete()) session::CompleteMatch(session::Session{}, *result);
  } else {
    // Couple files for reports always use the Series model and take the resolve choice from each
    // person's object alone.
    auto couple = MatchFromCoupleFile(input, "", "series");
    if (!couple.ok()) return couple.failure();
    output.notes = PlaceNote(couple->boy, "boy") + PlaceNote(couple->girl, "girl");
    result = std::move(couple->result);
  }
  if (auto failure = RefuseIncomplete(*result)) return *failure;
  const auto kind = ReportKindOf(args.Get("--kind"));
  // Any edition other than "screen" gives the saved edition.
  const auto edition = args.Get("--edition") == "screen" ? report::ReportEdition::Screen
                                                         : report::ReportEdition::Saved;
  if (edition == report::ReportEdition::Screen && kind != report::ReportKind::Guna) {
    return Fail("the screen edition exists only for the guna report");
  }
  const std::string document =
      RenderReport(report::RecordReport(kind, edition, *result), args.Get("--format"));
  // With --output the document goes to that file atomically and nothing is printed; otherwise it
  // is the command's output.
  if (const std::string path = args.Get("--output"); !path.empty()) {
    const auto written = report::WriteFileAtomically(path, document);
    if (!written.ok) return Fail("cannot write " + path + ": " + written.error);
  } else {
    output.out = document;
  }
  return output;
}

Expected<Output> RunInfo(const Args& args) {
  const std::string name = args.Get("name");
  const bool as_json = args.Flag("--json");
  // Any family other than "rashi" is looked up as a nakshatra.
  if (args.Get("family") == "rashi") {
    const auto record = reference::RashiInfoOf(name);
    if (!record) return Fail("no rashi is named \"" + name + "\" (Aries .. Pisces)");
    return Output{
        FieldsOutput(reference::LabelledFields(*record, reference::FieldLabels::CommandLine),
                     as_json),
        {}};
  }
  const auto record = reference::NakshatraInfoOf(name);
  if (!record) return Fail("no nakshatra is named \"" + name + "\" (Ashwini .. Revati)");
  return Output{
      FieldsOutput(reference::LabelledFields(*record, reference::FieldLabels::CommandLine),
                   as_json),
      {}};
}

Expected<Output> RunAtlas(const Args& args) {
  const std::string query = args.Get("query");
  // Searches by the query text and lists every match, unlike ResolvePlace which takes only the
  // first.
  const auto places = atlas::FindPlaces(query);
  if (places.empty()) return Fail("not found in the atlas: \"" + query + "\"");
  if (args.Flag("--json")) {
    json list = json::array();
    for (const auto& place : places) {
      list.push_back({{"name", place.name},
                      {"state", place.state},
                      {"country", place.country},
                      {"latitude", place.latitude},
                      {"longitude", place.longitude},
                      {"zone", place.zone},
                      {"population", place.population}});
    }
    return Output{list.dump(2) + "\n", {}};
  }
  std::ostringstream out;
  for (const auto& place : places) {
    // One line per place: full name, then coordinates, zone and population in parentheses.
    out << place.FullName() << "  (" << place.latitude << ", " << place.longitude << ", "
        << place.zone << ", population " << place.population << ")\n";
  }
  return Output{out.str(), {}};
}

Expected<Output> RunDemo(const Args& args) {
  // Matches the built-in sample couple through MatchFromPanels, with no session, file or options
  // other than --json.
  return Output{
      MatchOutput(pipeline::MatchFromPanels(pipeline::SampleBoy(), pipeline::SampleGirl()),
                  args.Flag("--json")),
      {}};
}

// ---- Profiles and ranking --------------------------------------------------------------

session::Session ProfileSession() {
  // The precise model is attached for profile computations; the ephemeris choice is left at the
  // session's default.
  session::Session session;
  session.Models.precise = astro::PreciseMoon();
  return session;
}

Expected<profiles::Library> OpenLibrary(const Args& args) {
  // The library's path comes from --library through LibraryPathOf; its errors and those of opening
  // pass through unchanged.
  auto path = session::LibraryPathOf(args.Get("--library"));
  if (!path) return Fail(path.error());
  auto library = profiles::Library::Open(*path);
  if (!library) return Fail(library.error());
  return std::move(library).value();
}

// A person file: one person of a couple file plus "gender".
Expected<profiles::ProfileEntry> EntryFromPersonFile(const std::string& path) {
  auto read = ReadJsonFile(path);
  if (!read.ok()) return read.failure();
  const json& doc = *read;
  // The person is read exactly as one half of a couple file, so date and time are required here
  // too.
  auto texts = PersonFromJson(doc, "person");
  if (!texts.ok()) return texts.failure();
  profiles::ProfileEntry entry;
  // A missing or non-string gender is read as empty text before it is named.
  const std::string gender =
      doc.value("gender", json()).is_string() ? doc["gender"].get<std::string>() : "";
  const auto named = profiles::GenderNamed(gender);
  if (!named) return Fail("\"person.gender\" must be \"boy\" or \"girl\"");
  entry.gender = *named;
  // Positional, so the order must follow the person type's fields, with dst between zone and city.
  entry.person = {texts->name,      texts->date,    texts->time,  texts->latitude,
                  texts->longitude, texts->zone,    texts->dst,   texts->city,
                  texts->state,     texts->country, texts->place, texts->resolve};
  // Notes are optional and a non-string value is ignored rather than refused.
  if (doc.contains("notes") && doc["notes"].is_string())
    entry.notes = doc["notes"].get<std::string>();
  return entry;
}

// The entry the options describe, over `base` (an edit changes only what is given).
Expected<profiles::ProfileEntry> EntryFromOptions(const Args& args, profiles::ProfileEntry base) {
  // A person file replaces the entry whole: the base and all other options are ignored.
  if (const std::string input = args.Get("--input"); !input.empty()) {
    return EntryFromPersonFile(input);
  }
  for (const auto& [option, field] :
       {std::pair<const char*, std::string*>{"--name", &base.person.name},
        {"--date", &base.person.date},
        {"--time", &base.person.time},
        {"--latitude", &base.person.latitude},
        {"--longitude", &base.person.longitude},
        {"--zone", &base.person.zone},
        {"--city", &base.person.city},
        {"--state", &base.person.state},
        {"--country", &base.person.country},
        {"--place", &base.person.place},
        {"--resolve", &base.person.resolve},
        {"--notes", &base.notes}}) {
    // Only non-empty options overwrite, so an edit can change a field but cannot clear one.
    if (const std::string value = args.Get(option); !value.empty()) *field = value;
  }
  // --dst can switch daylight saving on but never off.
  if (args.Flag("--dst")) base.person.dst = true;
  // A gender that is missing or not recognised keeps the base's gender; add checks for its
  // presence separately.
  if (const auto gender = profiles::GenderNamed(args.Get("--gender"))) base.gender = *gender;
  return base;
}

json ProfileJson(const profiles::Profile& p) {
  const auto& c = p.computed;
  json j{
      {"id", p.id},
      {"name", p.entry.person.name},
      {"gender", std::string(profiles::GenderName(p.entry.gender))},
      {"date", p.entry.person.date},
      {"time", p.entry.person.time},
      {"latitude", p.entry.person.latitude},
      {"longitude", p.entry.person.longitude},
      {"zone", p.entry.person.zone},
      {"dst", p.entry.person.dst},
      {"city", p.entry.person.city},
      {"state", p.entry.person.state},
      {"country", p.entry.person.country},
      {"notes", p.entry.notes},
      {"created", p.created},
      {"changed", p.changed},
      {"sign", std::string(matching::kSignNames[static_cast<std::size_t>(c.sign)])},
      {"nakshatra", std::string(matching::kNakshatraNames[static_cast<std::size_t>(c.nakshatra)])},
      {"pada", c.pada},
      {"moon_longitude", c.moon_longitude},
      {"moon_model", std::string(astro::Name(c.moon_model))},
      {"rules_version", c.rules_version}};
  // lagna and manglik are JSON null when the profile's computation has no value for them.
  j["lagna"] =
      c.lagna_sign
          ? json(std::string(matching::kSignNames[static_cast<std::size_t>(*c.lagna_sign)]))
          : json(nullptr);
  j["manglik"] = c.manglik ? json(*c.manglik) : json(nullptr);
  return j;
}

std::string ProfileLine(const profiles::Profile& p) {
  std::ostringstream out;
  // Columns of 6, 24 and 6 characters, the date followed by a space, then time and sign in 9 and
  // 13; longer names push later columns right.
  out << std::left << std::setw(6) << p.id << std::setw(24) << p.entry.person.name << std::setw(6)
      << profiles::GenderName(p.entry.gender) << p.entry.person.date << " " << std::setw(9)
      << p.entry.person.time << std::setw(13)
      << matching::kSignNames[static_cast<std::size_t>(p.computed.sign)]
      << matching::kNakshatraNames[static_cast<std::size_t>(p.computed.nakshatra)];
  // Only a known Manglik person is marked; non-Manglik and unknown both add nothing.
  if (p.computed.manglik) out << (*p.computed.manglik ? ", Manglik" : "");
  out << "\n";
  return out.str();
}

// A progress line on a terminal's standard error, rewritten in place.
profiles::Progress TerminalProgress(const char* verb) {
  // Without a terminal on standard error, an empty Progress is returned and nothing is printed.
  if (::isatty(2) == 0) return {};
  return [verb](std::size_t done, std::size_t total) {
    // Updates every 500 rows and at the last one, rewriting the same line with a carriage return;
    // the final update ends the line.
    if (done == total || done % 500 == 0) {
      std::fprintf(stderr, "\r%s %zu of %zu", verb, done, total);
      if (done == total) std::fputc('\n', stderr);
    }
    // Always returns true.
    return true;
  };
}

Expected<Output> RunProfiles(const Args& args) {
  const std::string action = args.Get("action");
  const std::string target = args.Get("target");
  // Only add and list work without a target; every other action needs a file or a profile
  // reference.
  const bool needs_target = action != "add" && action != "list";
  if (needs_target && target.empty()) {
    return Fail("profiles " + action + " needs " +
                (action == "import" || action == "export" ? "a file" : "a profile's id or name"));
  }
  auto library = OpenLibrary(args);
  if (!library.ok()) return library.failure();
  // One session and computer serve every action, so added, imported and edited profiles are
  // computed alike.
  const session::Session session = ProfileSession();
  const profiles::ProfileComputer computer = session::ProgramComputer(session);
  Output output;
  if (action == "add") {
    // A new profile starts from an empty entry, so only the options given fill it.
    auto entry = EntryFromOptions(args, {});
    if (!entry.ok()) return entry.failure();
    // A person file carries its own gender check, so the option is required only without one.
    if (args.Get("--input").empty() && args.Get("--gender").empty()) {
      return Fail("profiles add needs --gender boy or girl (or a person file with \"gender\")");
    }
    const auto id = library->Add(*entry, computer);
    if (!id) return Fail(id.error());
    output.out = "Added profile " + std::to_string(*id) + ": " + entry->person.name + "\n";
    return output;
  }
  if (action == "list") {
    profiles::ListOptions options;
    options.name_contains = args.Get("--search");
    const auto list = library->List(options);
    if (!list) return Fail(list.error());
    if (args.Flag("--json")) {
      json rows = json::array();
      for (const auto& p : *list) rows.push_back(ProfileJson(p));
      output.out = rows.dump(2) + "\n";
    } else {
      for (const auto& p : *list) output.out += ProfileLine(p);
    }
    return output;
  }
  // Import and export pick their format from the file name's extension.
  if (action == "import") {
    const auto format = profiles::FormatOfPath(target);
    if (!format) return Fail("import reads .csv or .jsonl files: " + target);
    const auto report =
        profiles::ImportFile(*library, target, *format, computer, TerminalProgress("Imported"));
    if (!report) return Fail(report.error());
    // Each rejected row becomes a note with the file and row's line number, and the import goes
    // on.
    for (const auto& error : report->errors) {
      output.notes += "gunamela-cli: " + target + ":" + std::to_string(error.line) + ": " +
                      error.message + "\n";
    }
    output.out = "Imported " + std::to_string(report->imported) + " of " +
                 std::to_string(report->rows) + " rows\n";
    // Fails only when nothing was imported and there were errors; the notes then become the
    // failure's detail, as the output is discarded on failure.
    if (report->imported == 0 && !report->errors.empty()) {
      return Fail("no row of " + target + " could be imported", output.notes);
    }
    return output;
  }
  if (action == "export") {
    const auto format = profiles::FormatOfPath(target);
    if (!format) return Fail("export writes .csv or .jsonl files: " + target);
    if (auto status = profiles::ExportFile(*library, target, *format); !status) {
      return Fail(status.error());
    }
    return output;
  }
  // The remaining actions all find one profile by id or name and load it first.
  const auto id = library->FindReference(target);
  if (!id) return Fail(id.error());
  const auto profile = library->Show(*id);
  if (!profile) return Fail(profile.error());
  if (action == "show") {
    output.out = args.Flag("--json") ? ProfileJson(*profile).dump(2) + "\n" : ProfileLine(*profile);
    return output;
  }
  if (action == "edit") {
    // The loaded profile is the base, so options change only the fields they give.
    auto entry = EntryFromOptions(args, profile->entry);
    if (!entry.ok()) return entry.failure();
    if (auto status = library->Edit(*id, *entry, computer); !status) return Fail(status.error());
    output.out = "Changed profile " + std::to_string(*id) + ": " + entry->person.name + "\n";
    return output;
  }
  // Every action not handled above reaches this point and removes the profile.
  if (auto status = library->Remove(*id); !status) return Fail(status.error());
  output.out = "Removed profile " + std::to_string(*id) + ": " + profile->entry.person.name + "\n";
  return output;
}

Expected<double> NumberOption(const Args& args, std::string_view name, double otherwise) {
  const std::string text = args.Get(name);
  if (text.empty()) return otherwise;
  double value = 0;
  // The whole text must be a number: "10x" is refused, while from_chars also accepts forms such as
  // "1e2"; negative values are refused.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0) {
    return Fail(std::string(name) + " must be a number of at least 0, not \"" + text + "\"");
  }
  return value;
}

Expected<Output> RunRank(const Args& args) {
  const session::Session session = ProfileSession();
  const profiles::ProfileComputer computer = session::ProgramComputer(session);
  profiles::RankOptions options;
  const auto minimum = NumberOption(args, "--min", 0);
  if (!minimum.ok()) return minimum.failure();
  const auto top = NumberOption(args, "--top", 0);
  if (!top.ok()) return top.failure();
  options.minimum_total = *minimum;
  // Truncated toward zero, so 2.7 gives 2; 0 is the default when --top is absent.
  options.top = static_cast<std::size_t>(*top);
  options.no_nadi_dosha = args.Flag("--no-nadi-dosha");
  options.manglik_compatible_only = args.Flag("--manglik-compatible");
  options.stable_only = args.Flag("--stable");
  const bool by_porutham = args.Get("--sort") == "porutham";
  const bool essentials = args.Flag("--essentials");
  // Sorting by porutham or asking for essentials needs the poruthams, so either one turns the
  // Tamil table on.
  const bool tamil = args.Get("--school") == "tamil" || by_porutham || essentials;
  // The poruthams are worked out after the kutas' ranking: the best rows by
  // porutham need every row first.
  const std::size_t asked_top = options.top;
  // Sets the ranking's own limit to 0 so it returns every row; asked_top is applied after the
  // porutham step instead.
  if (by_porutham || essentials) options.top = 0;
  const std::string candidates_file = args.Get("--candidates");

  std::optional<profiles::Library> library;
  // Opens the library on first need only, so ranking a person file against a candidates file never
  // touches the library.
  auto need_library = [&]() -> std::optional<Failure> {
    if (library) return std::nullopt;
    auto opened = OpenLibrary(args);
    if (!opened.ok()) return opened.failure();
    library = std::move(*opened);
    return std::nullopt;
  };
  std::optional<profiles::RankSubject> subject;
  if (const std::string reference = args.Get("--profile"); !reference.empty()) {
    if (auto failure = need_library()) return *failure;
    const auto id = library->FindReference(reference);
    if (!id) return Fail(id.error());
    const auto profile = library->Show(*id);
    if (!profile) return Fail(profile.error());
    subject = profiles::SubjectOf(*profile);
  } else if (const std::string input = args.Get("--input"); !input.empty()) {
    const auto entry = EntryFromPersonFile(input);
    if (!entry.ok()) return entry.failure();
    auto computed = profiles::SubjectOfEntry(*entry, computer);
    if (!computed) return Fail(computed.error());
    subject = std::move(computed).value();
  } else {
    return Fail("rank needs --profile or --input");
  }

  Output output;
  // A placeholder error; both branches below replace it.
  profiles::Result<profiles::Ranking> ranking = profiles::Error{""};
  if (!candidates_file.empty()) {
    const auto format = profiles::FormatOfPath(candidates_file);
    if (!format) return Fail("candidates come in .csv or .jsonl files: " + candidates_file);
    const auto text = profiles::ReadWholeFile(candidates_file);
    if (!text) return Fail(text.error());
    const auto rows = profiles::ParseProfiles(*text, *format);
    if (!rows) return Fail(rows.error());
    const auto prepared = profiles::PrepareCandidates(*rows, computer);
    // Candidates that cannot be read are reported as notes with their line, and ranking goes on
    // with the rest.
    for (const auto& error : prepared.errors) {
      output.notes += "gunamela-cli: " + candidates_file + ":" + std::to_string(error.line) + ": " +
                      error.message + "\n";
    }
    ranking = profiles::RankCandidates(*subject, prepared.candidates, options);
  } else {
    if (auto failure = need_library()) return *failure;
    ranking = profiles::RankLibrary(*library, *subject, options);
  }
  if (!ranking) return Fail(ranking.error());
  // Each row's ten poruthams, the boy's star first, when asked for.
  std::vector<std::optional<matching::PoruthamMatch>> poruthams(ranking->rows.size());
  if (tamil) {
    // The subject's own star must be valid, or the whole ranking fails; a candidate's invalid star
    // only leaves that row without poruthams.
    const auto own = matching::BirthStar::Make(subject->computed.nakshatra, subject->computed.pada,
                                               subject->computed.sign);
    if (!own.Ok()) return Fail(own.Error());
    for (std::size_t i = 0; i < ranking->rows.size(); ++i) {
      const auto& row = ranking->rows[i];
      const auto other = matching::BirthStar::Make(row.nakshatra, row.pada, row.sign);
      if (!other.Ok()) continue;
      // MatchPoruthams takes the boy's star first, so the pair is swapped when the subject is the
      // girl.
      const bool subject_is_boy = subject->gender == pipeline::Person::Boy;
      poruthams[i] = matching::MatchPoruthams(subject_is_boy ? own.Value() : other.Value(),
                                              subject_is_boy ? other.Value() : own.Value());
    }
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < ranking->rows.size(); ++i) {
      // With --essentials, rows without poruthams or missing any essential one are dropped.
      if (essentials && (!poruthams[i] || !poruthams[i]->essentials_missing.empty())) continue;
      order.push_back(i);
    }
    if (by_porutham) {
      // Stable, so rows with equal counts keep the kuta ranking's order; rows without poruthams
      // count as -1 and go last. Counts 7, none, 7, 9 become 9, 7, 7, none.
      std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int ca = poruthams[a] ? poruthams[a]->count : -1;
        const int cb = poruthams[b] ? poruthams[b]->count : -1;
        return ca > cb;
      });
    }
    // The asked limit applies after filtering and sorting, so --top 5 keeps the five best by
    // porutham.
    if (asked_top > 0 && order.size() > asked_top) order.resize(asked_top);
    std::vector<profiles::RankRow> rows;
    std::vector<std::optional<matching::PoruthamMatch>> kept;
    // Rows and poruthams are moved together so that index i still pairs each row with its own
    // porutham.
    for (const std::size_t i : order) {
      rows.push_back(std::move(ranking->rows[i]));
      kept.push_back(std::move(poruthams[i]));
    }
    ranking->rows = std::move(rows);
    poruthams = std::move(kept);
  }
  // Candidates of the subject's own gender are not ranked; their count is noted.
  if (ranking->skipped_same_gender > 0) {
    output.notes += "gunamela-cli: skipped " + std::to_string(ranking->skipped_same_gender) +
                    " candidates of the same gender as " + subject->name + "\n";
  }
  // One points text per kuta in kAllKutas order, the same order as the CSV header.
  auto points_of = [](const profiles::RankRow& row) {
    std::vector<std::string> points;
    points.reserve(matching::kAllKutas.size());
    for (const auto kind : matching::kAllKutas) points.emplace_back(row.PointsText(kind));
    return points;
  };
  // An unknown Manglik compatibility is written as JSON null, not false.
  auto optional_bool = [](const std::optional<bool>& value) {
    return value ? json(*value) : json(nullptr);
  };
  if (args.Flag("--json")) {
    json rows = json::array();
    for (std::size_t i = 0; i < ranking->rows.size(); ++i) {
      const auto& row = ranking->rows[i];
      json j{{"name", row.name},
             {"total", row.total},
             {"points", points_of(row)},
             {"verdict", std::string(row.verdict)},
             {"manglik_compatible", optional_bool(row.manglik_compatible)},
             {"nadi_dosha", row.nadi_dosha},
             {"bhakoot_dosha", row.bhakoot_dosha},
             {"may_change", row.may_change}};
      // Only rows that have poruthams get the porutham object.
      if (poruthams[i]) {
        j["porutham"] = {{"count", poruthams[i]->count},
                         {"essentials_missing", poruthams[i]->essentials_missing},
                         {"verdict", std::string(matching::Name(poruthams[i]->verdict))}};
      }
      rows.push_back(std::move(j));
    }
    output.out = rows.dump(2) + "\n";
  } else if (args.Flag("--csv")) {
    std::vector<profiles::ProfileEntry> none;
    // The header lists a column per kuta in kAllKutas order, matching points_of; rows end in CR LF
    // as CSV expects.
    std::string csv = "name,total";
    for (const auto kind : matching::kAllKutas) csv += "," + std::string(matching::Name(kind));
    csv += ",verdict,manglik_compatible,nadi_dosha,bhakoot_dosha,may_change\r\n";
    // A field is quoted only when it holds a comma, quote, CR or LF, with inner quotes doubled:
    // a"b becomes "a""b".
    auto quoted = [](const std::string& text) {
      if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
      std::string q = "\"";
      for (const char c : text) q += c == '"' ? std::string("\"\"") : std::string(1, c);
      return q + "\"";
    };
    // An unknown value is written as an empty field, so it differs from false.
    auto flag = [](const std::optional<bool>& value) {
      return value ? std::string(*value ? "true" : "false") : std::string();
    };
    for (const auto& row : ranking->rows) {
      csv += quoted(row.name) + "," + pipeline::TotalTextOf(row.total);
      for (const auto& p : points_of(row)) csv += "," + p;
      csv += "," + std::string(row.verdict) + "," + flag(row.manglik_compatible) + "," +
             flag(row.nadi_dosha) + "," + flag(row.bhakoot_dosha) + "," + flag(row.may_change) +
             "\r\n";
    }
    output.out = csv;
  } else {
    std::ostringstream out;
    out << std::left << std::setw(24) << "Name" << std::setw(7) << "Total" << std::setw(27)
        << "Verdict"
        << "Notes\n";
    for (std::size_t i = 0; i < ranking->rows.size(); ++i) {
      const auto& row = ranking->rows[i];
      std::string notes;
      // The porutham summary leads the notes when there is one.
      if (poruthams[i]) {
        notes += std::to_string(poruthams[i]->count) + " of 10 poruthams (" +
                 std::string(matching::Name(poruthams[i]->verdict)) + "); ";
      }
      if (row.nadi_dosha) notes += "Nadi dosha; ";
      if (row.bhakoot_dosha) notes += "Bhakoot dosha; ";
      // Only a known incompatibility is noted; an unknown one adds nothing.
      if (row.manglik_compatible && !*row.manglik_compatible) notes += "Manglik mismatch; ";
      if (row.may_change) notes += "may change with the birth time; ";
      // Removes the trailing "; " left by the last note.
      if (!notes.empty()) notes.resize(notes.size() - 2);
      out << std::setw(24) << row.name << std::setw(7) << pipeline::TotalTextOf(row.total)
          << std::setw(27) << row.verdict << notes << "\n";
    }
    // Rows shown against all candidates considered, so limits and filters are visible.
    out << ranking->rows.size() << " of " << ranking->candidates << " candidates\n";
    output.out = out.str();
  }
  return output;
}

using CommandFunction = Expected<Output> (*)(const Args&);

struct Runner {
  std::string_view name;
  CommandFunction run;
};

// RunCli goes through this table in order and runs the first subcommand CLI11 saw; each name must
// match one in the option tables.
constexpr std::array<Runner, 9> kRunners = {
    Runner{"chart", RunChart},       Runner{"match", RunMatch}, Runner{"open", RunOpen},
    Runner{"report", RunReport},     Runner{"info", RunInfo},   Runner{"atlas", RunAtlas},
    Runner{"profiles", RunProfiles}, Runner{"rank", RunRank},   Runner{"demo", RunDemo}};

// ---- The parser, from the option tables ----------------------------------------------

std::vector<std::string> Choices(std::string_view choices) {
  // Splits on "|" keeping empty pieces: "html|rtf|text" gives three choices, and "a|" gives "a"
  // and an empty one.
  std::vector<std::string> list;
  std::size_t start = 0;
  while (start <= choices.size()) {
    const auto bar = choices.find('|', start);
    list.emplace_back(choices.substr(start, bar == std::string_view::npos ? bar : bar - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return list;
}

void AddCommand(CLI::App& app, const CommandSpec& spec, Args& args) {
  CLI::App* command = app.add_subcommand(std::string(spec.name), std::string(spec.help));
  for (const OptionSpec& option : spec.options) {
    // Flags bind to their own bool slot and take no value, choices or requirements.
    if (option.kind == OptionKind::Flag) {
      command->add_flag(std::string(option.name), args.FlagSlot(option.name),
                        std::string(option.help));
      continue;
    }
    std::string& slot = args.Slot(option.name);
    // The default is written into the slot before parsing, so Get returns it when the option is
    // not given.
    slot = std::string(option.default_value);
    CLI::Option* added =
        command->add_option(std::string(option.name), slot, std::string(option.help));
    if (option.required) added->required();
    if (!option.choices.empty()) added->check(CLI::IsMember(Choices(option.choices)));
    // get_option finds only options already added, so an option's needs must name one earlier in
    // the table.
    if (!option.needs.empty()) added->needs(command->get_option(std::string(option.needs)));
  }
  // A second pass, so excludes may name an option that comes later in the table.
  for (const OptionSpec& option : spec.options) {
    if (option.excludes.empty()) continue;
    command->get_option(std::string(option.name))
        ->excludes(command->get_option(std::string(option.excludes)));
  }
}

// Writes and checks: a full disk or a closed pipe is a failed command.
bool WriteAll(std::ostream& stream, std::string_view text) {
  // errno is cleared so that a value read after a failed write belongs to this write.
  errno = 0;
  stream << text;
  // Flushing makes a full disk or closed pipe show up now, in the stream's state, rather than at
  // exit.
  stream.flush();
  return static_cast<bool>(stream);
}

}  // namespace

PanelOrError PanelFromTexts(const PersonTexts& person) {
  PanelOrError result;
  // Only the failure's message is kept; the panel filled up to that point is returned as well.
  if (auto failure = FillPanel(person, result)) result.error = failure->message;
  return result;
}

int RunCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App app{std::string(kProgramHelp)};
  app.name(std::string(kProgramName));
  // Exactly one subcommand per run.
  app.require_subcommand(1);
  app.set_version_flag("--version", std::string(kProgramName) + " " + GUNAMELA_VERSION);
  // One Args per subcommand, keyed by the spec's name; the map's values never move, so the
  // references AddCommand binds stay valid through parsing.
  std::map<std::string_view, Args> args;
  for (const CommandSpec& spec : Commands()) AddCommand(app, spec, args[spec.name]);

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // Help and version go to standard output with status 0, or 2 if that write fails.
    return WriteAll(out, app.help()) ? 0 : 2;
  } catch (const CLI::CallForVersion& version) {
    return WriteAll(out, std::string(version.what()) + "\n") ? 0 : 2;
  } catch (const CLI::ParseError& e) {
    // Every parse error, including a value outside an option's choices, exits with 2.
    err << "gunamela-cli: " << e.what() << "\n";
    return 2;
  }

  for (const Runner& runner : kRunners) {
    if (!app.got_subcommand(std::string(runner.name))) continue;
    const Expected<Output> output = runner.run(args[runner.name]);
    if (!output.ok()) {
      err << "gunamela-cli: " << output.failure().message << "\n";
      if (!output.failure().detail.empty())
        err << "gunamela-cli: " << output.failure().detail << "\n";
      return 2;
    }
    // Notes go to standard error before the output is written.
    if (!output->notes.empty()) err << output->notes;
    if (!WriteAll(out, output->out)) {
      // errno is taken before anything else is formatted, as later calls may change it.
      const int error = errno;
      err << "gunamela-cli: cannot write the output"
          << (error != 0 ? std::string(": ") + std::strerror(error) : std::string()) << "\n";
      return 2;
    }
    return 0;
  }
  // Reached only if the subcommand seen has no runner in the table.
  return 2;
}

}  // namespace gunamela::cli
