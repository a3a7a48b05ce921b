// The commands that both front ends run, written once: calculate a match,
// open and save a reading, and the lunar model kept in the settings. A
// front end reads its input into plain values, calls one of these, and
// shows what comes back.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "astro/moon_model.h"
#include "pipeline/birth_details.h"
#include "pipeline/match.h"
#include "pipeline/sensitivity.h"
#include "pipeline/validation.h"
#include "report/reading_file.h"
#include "session/session.h"
#include "session/whole_chart.h"

namespace gunamela::session {

class Platform;

// ---- Calculate ------------------------------------------------------------

// The match could not be scored: a saved reading named something outside
// the tables. Shown as "Please Check The File."; nothing changes.
struct IncompleteMatch {};

// The match is in the session. `precise_unavailable`: the precise Moon was
// chosen but could not be read, so the series computed the charts (say so).
struct Calculated {
  bool precise_unavailable = false;
};

using CalculationOutcome = std::variant<pipeline::ValidationFault, IncompleteMatch, Calculated>;

inline constexpr std::string_view kPreciseMoonUnavailable =
    "The precise Moon (Swiss Ephemeris) could not be read on this computer, so this match "
    "uses the program's own lunar series.";

// An opened reading is scored without looking at the panels (and the flag
// is cleared); otherwise the panels are validated and, when they pass, both
// charts are computed with the chosen model (the series when the precise
// one cannot be read), scored and assessed for birth-time sensitivity over
// ±`minutes`. A complete match replaces the session's latest one.
CalculationOutcome Calculate(Session& session, const pipeline::PanelTexts& boy,
                             const pipeline::PanelTexts& girl,
                             int minutes = pipeline::kDefaultSensitivityMinutes);

// Adds to a scored match what the result window and the saved report show
// beside the kutas: the ten poruthams and the dosha exceptions under the
// session's rules, and, for a match from birth details, both whole charts
// with Manglik dosha (returned, and their lines attached to the match).
std::optional<CoupleWholeCharts> CompleteMatch(const Session& session,
                                               pipeline::MatchResult& result);

// ---- The lunar model kept between runs -----------------------------------

// Where the choice is kept: the key and the value pass through ShiftText on
// their way into the store, as the program's other setting does.
inline constexpr std::string_view kMoonSettingSection = "Settings";
inline constexpr std::string_view kMoonSettingKey = "Ephemeris";

// The stored choice; the series when nothing (or nothing known) is stored.
astro::Ephemeris StoredEphemeris(Platform& platform);
void StoreEphemeris(Platform& platform, astro::Ephemeris ephemeris);

// The other choices kept between runs, the same way: the drawing style of
// the birth charts, the Manglik rule set and the porutham variants. A stored
// value that is not known reads as the default.
inline constexpr std::string_view kChartStyleKey = "ChartStyle";
inline constexpr std::string_view kManglikRulesKey = "ManglikRules";
inline constexpr std::string_view kPoruthamRulesKey = "PoruthamRules";
horoscope::ChartStyle StoredChartStyle(Platform& platform);
void StoreChartStyle(Platform& platform, horoscope::ChartStyle style);
horoscope::ManglikRules StoredManglikRules(Platform& platform);
void StoreManglikRules(Platform& platform, const horoscope::ManglikRules& rules);
matching::PoruthamRules StoredPoruthamRules(Platform& platform);
void StorePoruthamRules(Platform& platform, const matching::PoruthamRules& rules);

// Reads every stored choice into the session: the lunar model, the rule
// sets and the chart style.
void LoadSettings(Session& session, Platform& platform);

// ---- Readings ---------------------------------------------------------------

// An opened reading's names, or the reason it was refused (shown under
// "Please Check The File.").
struct OpenedReading {
  std::optional<pipeline::StoredNames> names;
  std::string reason;
};

// The open command: the name must end in "kun", and only a regular file is
// read.
OpenedReading OpenReading(const std::string& path);

// Opens a reading and has the next Calculate score it.
OpenedReading OpenReadingInto(Session& session, const std::string& path);

// A name without an extension gets ".kun", as the save dialog gives it.
std::string WithReadingExtension(std::string path);

// Saves the match's reading atomically.
report::WriteResult SaveReading(const std::string& path, const pipeline::MatchResult& result);

// ---- What the result window says of certainty ------------------------------

// Under each person: the universal time the chart used with the zone
// ("UT 05:00, IST +5:30") and how long the Moon stayed where it was; under
// both, what an error in the birth times would change (often nothing). All
// empty for a match scored from a saved reading.
struct CertaintyLines {
  std::string BoyTime;
  std::string GirlTime;
  std::string BoyMoon;
  std::string GirlMoon;
  std::string Note;  // lines end in "\n"
};
// `charts` adds a line to the note for each person whose whole chart puts
// the Moon in another sign or star than the one scored.
CertaintyLines CertaintyLinesOf(const pipeline::MatchResult& result,
                                const std::optional<pipeline::MatchCertainty>& certainty,
                                const std::optional<CoupleWholeCharts>& charts = std::nullopt);

}  // namespace gunamela::session
