// Each person's whole birth chart (the Lagna and the nine grahas) and Manglik
// dosha, as the front ends show them: computed from the birth details beside
// the Moon the kutas were scored with, which stays the program's own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "astro/boundaries.h"
#include "horoscope/chart.h"
#include "horoscope/layout.h"
#include "horoscope/manglik.h"
#include "pipeline/match.h"

namespace gunamela::session {

struct PersonWholeChart {
  horoscope::Chart chart;
  horoscope::ManglikResult manglik;
  horoscope::ManglikSensitivity sensitivity;  // within ±15 minutes of the birth
  astro::LocalMinute lagna_enters;            // clock time at the birth place
  astro::LocalMinute lagna_leaves;
  // Set when the chart's Moon stands in another sign or star than the Moon
  // the kutas were scored with: one line for the certainty note.
  std::string moon_differs;
};

// One person's whole chart from the Moon chart the match computed (its time
// arguments carry the universal time and the zone) and the birth details;
// the error when the ephemeris refuses the moment or the place.
struct WholeChartOrError {
  std::optional<PersonWholeChart> chart;
  std::string error;
};
WholeChartOrError WholeChartOf(const pipeline::BirthDetails& details,
                               const astro::MoonChart& scored_moon,
                               const horoscope::ManglikRules& rules);

struct CoupleWholeCharts {
  PersonWholeChart boy;
  PersonWholeChart girl;
  horoscope::ManglikMatch manglik;
};

// Both charts of a match computed from birth details; none for a match
// scored from names or a saved reading, or when a chart cannot be made.
std::optional<CoupleWholeCharts> WholeChartsOf(const pipeline::MatchResult& result,
                                               const horoscope::ManglikRules& rules);

// The lines of one person's Manglik verdict, as the birth-details tab and
// the report give them: the verdict with its strength, then one line per
// reference ("From the Lagna: Mars in house 7, a dosha house; cancelled by
// house-7-cancer-capricorn"), then the birth-time line.
std::vector<std::string> ManglikLines(const PersonWholeChart& person);

// The couple's line under the guna verdict.
std::string CoupleManglikLine(const CoupleWholeCharts& charts);

// "1985-08-15T10:30" style texts of the Lagna's stay.
std::string LagnaStayText(const PersonWholeChart& person);

// One person's chart drawn as SVG in `style`.
std::string ChartDrawing(const PersonWholeChart& person, horoscope::ChartStyle style);

// "North Indian" or "South Indian".
std::string_view StyleTitle(horoscope::ChartStyle style);

// The Manglik texts and the two drawings a report carries, attached to the match.
pipeline::ManglikReport ManglikReportOf(const CoupleWholeCharts& charts,
                                        horoscope::ChartStyle style);

}  // namespace gunamela::session
