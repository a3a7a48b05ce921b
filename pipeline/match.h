// The calculate command's logic: from two panels (or four stored names) to
// one complete MatchResult.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "astro/ephemeris.h"
#include "astro/moon_model.h"
#include "matching/exceptions.h"
#include "matching/kuta.h"
#include "matching/porutham.h"
#include "pipeline/birth_details.h"
#include "reference/info.h"

namespace gunamela::pipeline {

inline constexpr int kGridLabelCount = 44;

// What the report says of Manglik dosha, as ready lines: the application
// layer computes the whole charts and puts their verdicts here.
struct ManglikReport {
  std::string rules;  // the rule set's name
  std::vector<std::string> boy;
  std::vector<std::string> girl;
  std::string couple;
  // The two birth charts drawn as SVG, in the style the person chose.
  std::string boy_chart_svg;
  std::string girl_chart_svg;
  std::string chart_style;  // "North Indian" or "South Indian"
};

// The whole outcome of one match.
struct MatchResult {
  BirthDetails BoyDetails;
  BirthDetails GirlDetails;
  astro::PersonChart BoyChart;
  astro::PersonChart GirlChart;
  std::string BoySign;  // "Aries" .. "Pisces"
  std::string GirlSign;
  std::string BoyNakshatra;
  std::string GirlNakshatra;
  std::array<matching::KutaResult, matching::kKutaCount> Kutas;
  std::string MaximumTotal = "36";
  double TotalPoints = 0;
  std::string TotalText;
  std::string Verdict;
  std::string Summary;
  std::optional<reference::RashiInfo> BoyRashiInfo;
  std::optional<reference::RashiInfo> GirlRashiInfo;
  std::optional<reference::NakshatraInfo> BoyNakshatraInfo;
  std::optional<reference::NakshatraInfo> GirlNakshatraInfo;

  // The numbers behind each chart, present when the charts were computed
  // (not when the match was scored from a saved reading).
  std::optional<astro::MoonChart> BoyMoon;
  std::optional<astro::MoonChart> GirlMoon;

  // The other school and the classical exceptions, when AddTraditions ran:
  // they are shown beside the eight kutas and change none of their points.
  std::optional<matching::PoruthamMatch> Porutham;
  std::optional<matching::ExceptionsReport> Exceptions;

  // Each person's Manglik verdict and the couple's, when the whole charts
  // were computed.
  std::optional<ManglikReport> Manglik;

  // The kutas whose points stayed unset because a name was outside the
  // tables. Such a match is incomplete: callers refuse it.
  std::vector<matching::KutaKind> UnsetKutas() const;
  bool IsComplete() const { return UnsetKutas().empty(); }
};

// The plain sign name of a chart's sign text: "Cancer (Kataka)" gives
// "Cancer"; a text that starts with none of the twelve abbreviations is
// returned unchanged.
std::string PlainSignName(std::string_view sign_text);

// "This is a Poor Match" .. "This is a Excellent Match" by total points.
std::string_view VerdictFor(double total_points);

// 23.5 -> "23.5", 18 -> "18": the total in decimal without trailing zeros.
std::string TotalTextOf(double total_points);

// "You Have Obtained 23.5 Points Out Of 36 Points".
std::string SummaryOf(std::string_view total_text);

// Scores four names (the boy's first) with the two Moon position texts that
// decide a Sagittarius Moon's vasya class; fills kutas, total, verdict,
// summary and the four reference records. Details and charts are left as
// the caller set them. Unset points count as 0 in the total.
void ScoreNames(MatchResult& result);

// The one step from two computed Moon charts to a scored match: the charts
// kept, the plain sign and star names derived, then scored. Birth details
// are left empty for the caller to set.
MatchResult MatchFromCharts(const astro::MoonChart& boy, const astro::MoonChart& girl);

// A match from two validated panels with a lunar model: details read, both
// charts computed (boy first), then MatchFromCharts. None when the model
// cannot compute a chart (the precise Moon without its data files).
std::optional<MatchResult> MatchFromPanels(const PanelTexts& boy, const PanelTexts& girl,
                                           const astro::MoonModel& model);

// The same with the program's own series, which never fails.
MatchResult MatchFromPanels(const PanelTexts& boy, const PanelTexts& girl);

// What a saved reading holds.
struct StoredNames {
  std::string BoySign;
  std::string GirlSign;
  std::string BoyNakshatra;
  std::string GirlNakshatra;
  std::optional<int> BoyMoonDegrees;  // whole degrees within the sign, when stored
  std::optional<int> GirlMoonDegrees;
};

// The pada (1..4) of a Moon at a sidereal longitude in degrees.
int PadaOf(double sidereal_longitude);

// The ten poruthams and the Nadi and Bhakoot exceptions of a scored match,
// under `rules`. The padas come from the charts when they were computed, or
// are given (a match from names); an unknown pada leaves undecided what it
// decides. Nothing when a name is outside the tables or a given pada does
// not fit its star and sign (the error says which).
std::string AddTraditions(MatchResult& result, const matching::PoruthamRules& rules,
                          std::optional<int> boy_pada = std::nullopt,
                          std::optional<int> girl_pada = std::nullopt);

// A match scored again from a saved reading. Nothing of any earlier match
// is used: the birth details are empty, and each Moon position text is the
// stored whole degrees ("20°") or empty when the file holds none.
MatchResult MatchFromReading(const StoredNames& names);

// The 44 texts of the result grid: for kuta k at 5k..5k+4 the boy's and the
// girl's attribute, the maximum, the points (empty when unset) and the area
// of life; then "36", the total, the verdict and the summary.
std::array<std::string, kGridLabelCount> GridTexts(const MatchResult& result);

}  // namespace gunamela::pipeline
