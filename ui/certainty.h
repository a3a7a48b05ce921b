// How sure a match is, as the windows say it: the lunar model a match is
// computed with (and kept between runs), and the lines the birth-details
// page shows under each person and under both. No Qt here.
#pragma once

#include <string>
#include <string_view>

#include "app/session.h"
#include "astro/precise_moon.h"
#include "pipeline/birth_details.h"
#include "pipeline/match.h"

namespace gunamela::app {
class Platform;
}

namespace gunamela::ui {

// ---- The lunar model ------------------------------------------------------

// Where the choice is kept: the key and the value pass through ShiftText on
// their way into the store, as the program's other setting does.
inline constexpr std::string_view kMoonSettingSection = "Settings";
inline constexpr std::string_view kMoonSettingKey = "Ephemeris";

// The stored choice; the series when nothing (or nothing known) is stored.
astro::Ephemeris StoredEphemeris(app::Platform& platform);
void StoreEphemeris(app::Platform& platform, astro::Ephemeris ephemeris);

inline constexpr std::string_view kPreciseMoonUnavailable =
    "The precise Moon (Swiss Ephemeris) could not be read on this computer, so this match "
    "uses the program's own lunar series.";

// A match from two validated panels with the lunar model the session asks
// for, or the series when the precise one cannot be read; the model used is
// kept in session.LatestEphemeris.
pipeline::MatchResult MatchWithChosenMoon(app::Session& session, const pipeline::PanelTexts& boy,
                                          const pipeline::PanelTexts& girl);

// ---- The birth-details page -------------------------------------------------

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
// `charts_from` is the model the match's charts were computed with.
CertaintyLines CertaintyLinesOf(const pipeline::MatchResult& result, astro::Ephemeris charts_from);

}  // namespace gunamela::ui
