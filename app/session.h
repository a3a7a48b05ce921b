// What the windows of one run share: the latest match, the names of an
// opened reading waiting to be scored, and which panel the time-zone picker
// fills. app/ owns the one Session and hands it to every window.
#pragma once

#include <functional>
#include <optional>

#include "astro/precise_moon.h"
#include "pipeline/birth_details.h"
#include "pipeline/match.h"

namespace gunamela::app {

struct Session {
  // The latest match; replaced by the next calculation.
  std::optional<pipeline::MatchResult> LatestResult;

  // Set by opening a reading: the next calculation scores StoredNames
  // without reading the panels, then clears the flag.
  bool ReadingOpened = false;
  pipeline::StoredNames StoredNames;

  // The panel the time-zone picker writes into.
  pipeline::Person TimeZoneTarget = pipeline::Person::Boy;

  // The lunar model of the Settings menu (kept between runs), and the one
  // the latest match's charts came from: the series when the precise Moon
  // could not be read.
  astro::Ephemeris Ephemeris = astro::Ephemeris::Series;
  astro::Ephemeris LatestEphemeris = astro::Ephemeris::Series;

  // Closes every window and ends the program. Windows call it when the
  // person closes the input window or the result window; switching between
  // the two does not.
  std::function<void()> EndProgram;
};

}  // namespace gunamela::app
