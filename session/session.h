// What the windows (or one command line run) share: the latest match with
// what is known of its certainty, the names of an opened reading waiting to
// be scored, which panel the time-zone picker fills, and the lunar models
// the program offers. app/ and the command line each own one Session.
#pragma once

#include <functional>
#include <optional>

#include "astro/moon_model.h"
#include "horoscope/layout.h"
#include "horoscope/manglik.h"
#include "matching/rule_set.h"
#include "pipeline/birth_details.h"
#include "pipeline/match.h"
#include "pipeline/sensitivity.h"
#include "session/whole_chart.h"

namespace gunamela::session {

// The lunar models a program offers: the series always, the precise Moon
// when the program was built with it.
struct MoonModels {
  astro::MoonModel series = astro::SeriesMoon();
  std::optional<astro::MoonModel> precise;

  // The model of `kind`, when offered.
  const astro::MoonModel* Find(astro::Ephemeris kind) const;
};

struct Session {
  // The latest match, and how sure it is (none for a saved reading); both
  // replaced by the next calculation.
  std::optional<pipeline::MatchResult> LatestResult;
  std::optional<pipeline::MatchCertainty> LatestCertainty;
  // Both whole charts of the latest match from birth details.
  std::optional<CoupleWholeCharts> LatestCharts;

  // Set by opening a reading: the next calculation scores StoredNames
  // without reading the panels, then clears the flag.
  bool ReadingOpened = false;
  pipeline::StoredNames StoredNames;

  // The panel the time-zone picker writes into.
  pipeline::Person TimeZoneTarget = pipeline::Person::Boy;

  // The models on offer, the one the Settings menu chose (kept between
  // runs), and the one the latest match's charts came from: the series when
  // the precise Moon could not be read.
  MoonModels Models;
  astro::Ephemeris Ephemeris = astro::Ephemeris::Series;
  astro::Ephemeris LatestEphemeris = astro::Ephemeris::Series;

  // The rule sets in force (kept between runs in the settings): the Manglik
  // houses and exceptions, and the porutham and dosha-exception variants.
  horoscope::ManglikRules ManglikRules = horoscope::DefaultManglikRules();
  matching::PoruthamRules PoruthamRules;
  // How the result window draws the birth charts.
  horoscope::ChartStyle ChartStyle = horoscope::ChartStyle::NorthIndian;

  // Closes every window and ends the program. Windows call it when the
  // person closes the input window or the result window; switching between
  // the two does not.
  std::function<void()> EndProgram;
};

}  // namespace gunamela::session
