/*
 * Computes each person's whole chart from the birth details, judges the Manglik dosha under the
 * given rules, tests whether that verdict survives a 15-minute birth-time error, and turns the
 * Lagna's entry and exit moments into clock minutes at the birth place. WholeChartsOf builds both
 * charts only when the match carries both scored Moons, then combines the two verdicts into the
 * couple's. The remaining functions read a finished PersonWholeChart or CoupleWholeCharts and
 * produce text lines and SVG drawings, which ManglikReportOf gathers for the report. No state is
 * shared: each function reads only its arguments.
 */
#include "session/whole_chart.h"

#include "horoscope/svg.h"
#include "pipeline/birth_details.h"

namespace gunamela::session {

namespace {

// Upper-cases the first character only when it is an ASCII lowercase letter, by subtracting 32
// (the gap between 'a' and 'A'). Empty text and any other first byte pass through unchanged, so
// "from the Lagna" becomes "From the Lagna".
std::string Capitalised(std::string_view text) {
  std::string out(text);
  if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 32);
  return out;
}

// Empty when the chart's Moon agrees with the scored Moon in both sign and nakshatra. Otherwise
// the star comes first and the sign second, each given as "chart's, not scored's". When both
// differ they are joined by ", and in ", giving "...Moon in <star>, not <star>, and in <sign>, not
// <sign>; ...".
std::string MoonDiffers(const horoscope::Chart& chart, const astro::MoonChart& scored) {
  const auto& moon = chart[horoscope::Graha::Moon].position;
  const bool sign = moon.sign != scored.sign_index;
  const bool star = moon.nakshatra != scored.nakshatra_index;
  if (!sign && !star) return {};
  std::string where;
  if (star) {
    where += std::string(horoscope::NakshatraName(moon.nakshatra)) + ", not " +
             std::string(horoscope::NakshatraName(scored.nakshatra_index));
  }
  if (sign) {
    if (!where.empty()) where += ", and in ";
    where += std::string(horoscope::SignName(moon.sign)) + ", not " +
             std::string(horoscope::SignName(scored.sign_index));
  }
  // The text says that the kutas are unchanged, because the scored Moon, not this chart's Moon,
  // stays the one the match uses.
  return "The whole chart (Swiss Ephemeris) puts the Moon in " + where +
         "; the kutas keep the Moon they were scored with.";
}

}  // namespace

WholeChartOrError WholeChartOf(const pipeline::BirthDetails& details,
                               const astro::MoonChart& scored_moon,
                               const horoscope::ManglikRules& rules) {
  const horoscope::BirthMoment moment = horoscope::BirthMomentOf(pipeline::ChartInputOf(details));
  auto computed = horoscope::ComputeChart(moment);
  // On failure, chart is left empty and the error text comes from the ephemeris.
  if (!computed.ok()) return {std::nullopt, computed.error()};
  PersonWholeChart person;
  person.chart = computed.value();
  person.manglik = horoscope::AssessManglik(horoscope::ManglikSignsOf(person.chart), rules);
  // The 15.0 is the minutes window that the last line of ManglikLines states. Changing it here
  // without changing that text would make the report wrong.
  person.sensitivity = horoscope::ManglikSensitivityOf(person.chart, rules, 15.0);
  const auto& stay = person.chart.lagna.stay;
  // Each boundary moment is converted to centuries since J2000, then to a local minute using the
  // scored Moon's time arguments. Those arguments carry the universal time and the zone, so the
  // stay reads as the birth place's clock.
  person.lagna_enters =
      astro::LocalMinuteOf(horoscope::CenturiesSinceJ2000(stay.enters), scored_moon.time);
  person.lagna_leaves =
      astro::LocalMinuteOf(horoscope::CenturiesSinceJ2000(stay.leaves), scored_moon.time);
  person.moon_differs = MoonDiffers(person.chart, scored_moon);
  return {std::move(person), {}};
}

std::optional<CoupleWholeCharts> WholeChartsOf(const pipeline::MatchResult& result,
                                               const horoscope::ManglikRules& rules) {
  // A match scored from names or from a saved reading has no Moon charts, so nothing is computed.
  if (!result.BoyMoon || !result.GirlMoon) return std::nullopt;
  auto boy = WholeChartOf(result.BoyDetails, *result.BoyMoon, rules);
  auto girl = WholeChartOf(result.GirlDetails, *result.GirlMoon, rules);
  // If either chart fails, the couple gets no charts at all, and the error text is dropped here.
  if (!boy.chart || !girl.chart) return std::nullopt;
  CoupleWholeCharts charts{*std::move(boy.chart), *std::move(girl.chart), {}};
  // The couple's verdict is derived from the two individual verdicts after both have been moved
  // into place.
  charts.manglik = horoscope::MatchManglik(charts.boy.manglik, charts.girl.manglik);
  return charts;
}

std::vector<std::string> ManglikLines(const PersonWholeChart& person) {
  const horoscope::ManglikResult& m = person.manglik;
  std::vector<std::string> lines;
  // Only the reference slots that hold a verdict are counted, and the strength is shown out of
  // that count. For example, strength 2 with three filled slots reads "(strength 2 of 3, ...)".
  int references = 0;
  for (const auto& verdict : m.from) references += verdict ? 1 : 0;
  lines.push_back(std::string("Manglik: ") + (m.manglik ? "yes" : "no") + " (strength " +
                  std::to_string(m.strength) + " of " + std::to_string(references) +
                  ", rules: " + std::string(m.rules) + ")");
  for (const auto& verdict : m.from) {
    if (!verdict) continue;
    std::string line = Capitalised("from " + std::string(horoscope::Title(verdict->reference)));
    // References that do not decide the verdict are still listed, but are marked as information
    // only.
    if (!verdict->decides) line += " (for information)";
    line += ": Mars in house " + std::to_string(verdict->house);
    // There are three outcomes: not a dosha house; a dosha house with nothing cancelling it; or
    // cancelled, with every cancelling exception listed and separated by commas.
    if (!verdict->dosha_house) {
      line += ", not a dosha house";
    } else if (verdict->cancelled_by.empty()) {
      line += ", a dosha house: dosha";
    } else {
      line += ", a dosha house, cancelled by ";
      for (std::size_t i = 0; i < verdict->cancelled_by.size(); ++i) {
        if (i > 0) line += ", ";
        line += verdict->cancelled_by[i];
      }
    }
    lines.push_back(line);
  }
  lines.emplace_back(person.sensitivity.changes
                         ? "The verdict changes if the birth time is off by up to 15 minutes."
                         : "The verdict holds if the birth time is off by up to 15 minutes.");
  return lines;
}

std::string CoupleManglikLine(const CoupleWholeCharts& charts) { return charts.manglik.line; }

std::string LagnaStayText(const PersonWholeChart& person) {
  return "Lagna in " + std::string(horoscope::SignName(person.chart.lagna.position.sign)) +
         " from " + astro::IsoText(person.lagna_enters) + " to " +
         astro::IsoText(person.lagna_leaves);
}

// The chart's marks are laid out in the requested style, then drawn as SVG.
std::string ChartDrawing(const PersonWholeChart& person, horoscope::ChartStyle style) {
  return horoscope::ChartSvg(horoscope::LayoutChart(style, horoscope::MarksOf(person.chart)));
}

std::string_view StyleTitle(horoscope::ChartStyle style) {
  // Any style other than SouthIndian is titled North Indian.
  return style == horoscope::ChartStyle::SouthIndian ? "South Indian" : "North Indian";
}

pipeline::ManglikReport ManglikReportOf(const CoupleWholeCharts& charts,
                                        horoscope::ChartStyle style) {
  pipeline::ManglikReport report;
  report.boy_chart_svg = ChartDrawing(charts.boy, style);
  report.girl_chart_svg = ChartDrawing(charts.girl, style);
  report.chart_style = std::string(StyleTitle(style));
  // The rules name comes from the boy's verdict. When WholeChartsOf built the couple, both
  // verdicts were assessed with the same rules.
  report.rules = std::string(charts.boy.manglik.rules);
  report.boy = ManglikLines(charts.boy);
  report.girl = ManglikLines(charts.girl);
  report.couple = CoupleManglikLine(charts);
  return report;
}

}  // namespace gunamela::session
