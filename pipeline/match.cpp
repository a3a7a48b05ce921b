/*
 * Turns two computed Moon charts, two input panels or a saved reading into a scored MatchResult,
 * and derives the report texts from it. All three entries end in ScoreNames. ScoreNames needs the
 * four sign and star names and the two Moon position texts set beforehand. It then scores the
 * kutas, attaches the reference records and sums the points. AddTraditions is a later, optional
 * step on a scored result. It reads the kept Moon charts when they are present, so its padas
 * depend on which entry built the result. GridTexts and UnsetKutas only read a finished result.
 */
#include "pipeline/match.h"

#include <charconv>
#include <cmath>

#include "matching/names.h"

namespace gunamela::pipeline {

using matching::KutaKind;

// Kutas are visited in slot order, so the list follows the order of the kuta kinds, not the order
// in which the scorers ran.
std::vector<KutaKind> MatchResult::UnsetKutas() const {
  std::vector<KutaKind> unset;
  for (const auto& kuta : Kutas) {
    if (!kuta.Points) unset.push_back(kuta.Kuta);
  }
  return unset;
}

// Only the first three characters are compared, so "Cancer (Kataka)" and "Cancer" match alike; a
// shorter text is compared whole.
std::string PlainSignName(std::string_view sign_text) {
  const std::string_view head = sign_text.substr(0, 3);
  for (int s = 0; s < matching::kSignCount; ++s) {
    if (head == matching::SignAbbreviation(s)) {
      return std::string(matching::kSignNames[static_cast<std::size_t>(s)]);
    }
  }
  return std::string(sign_text);
}

// Each bound is exclusive: 17.5 is Poor, 18 and 19.5 are Fair, 24.5 is Good, 32.5 is Very Good,
// and 33 or more is Excellent.
std::string_view VerdictFor(double total_points) {
  if (total_points < 18) return "This is a Poor Match";
  if (total_points < 20) return "This is a Fair Match";
  if (total_points < 25) return "This is a Good Match";
  if (total_points < 33) return "This is a Very Good Match";
  return "This is a Excellent Match";
}

std::string TotalTextOf(double total_points) {
  // Shortest text that reads back as the same double: 23.5, 18, 0.5.
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, total_points);
  // A failed conversion yields an empty text, which then appears in the summary as it is.
  if (ec != std::errc()) return {};
  return std::string(buffer, end);
}

std::string SummaryOf(std::string_view total_text) {
  std::string summary = "You Have Obtained ";
  summary += total_text;
  summary += " Points Out Of 36 Points";
  return summary;
}

namespace {

// from_chars leaves value untouched when the text does not start with a number, so such points
// count as 0. A text with trailing characters is read up to the end of its numeric start.
double PointsValue(const std::string& text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

void ScoreNames(MatchResult& r) {
  using namespace matching;
  // Scorers run in the pipeline's order; each result goes to its kuta's slot.
  std::array<KutaResult, kKutaCount> scored;
  // The slot is taken from the result's own kind, so reordering the calls below changes no slot. A
  // slot that no scorer fills keeps its default result.
  auto put = [&](KutaResult result) {
    const auto slot = static_cast<std::size_t>(result.Kuta);
    scored[slot] = std::move(result);
  };
  put(ScoreVarnaKuta(r.BoySign, r.GirlSign));
  put(ScoreVasyaKuta(r.BoySign, r.GirlSign, r.BoyChart.MoonPositionText,
                     r.GirlChart.MoonPositionText));
  put(ScoreGrahaMaitriKuta(r.BoySign, r.GirlSign));
  put(ScoreRashiKuta(r.BoySign, r.GirlSign));
  put(ScoreTaraKuta(r.BoyNakshatra, r.GirlNakshatra));
  put(ScoreGanaKuta(r.BoyNakshatra, r.GirlNakshatra));
  put(ScoreNadiKuta(r.BoyNakshatra, r.GirlNakshatra));
  put(ScoreYoniKuta(r.BoyNakshatra, r.GirlNakshatra));

  r.BoyRashiInfo = reference::RashiInfoOf(r.BoySign);
  r.GirlRashiInfo = reference::RashiInfoOf(r.GirlSign);
  r.BoyNakshatraInfo = reference::NakshatraInfoOf(r.BoyNakshatra);
  r.GirlNakshatraInfo = reference::NakshatraInfoOf(r.GirlNakshatra);

  // CompleteKutaResults works on the full local array before that array replaces r.Kutas, so the
  // totals below see its output.
  CompleteKutaResults(scored);
  r.Kutas = std::move(scored);

  // The total parses each points text again, and unset kutas add nothing. The verdict uses this
  // number while the summary uses its text.
  double total = 0;
  for (const auto& kuta : r.Kutas) {
    if (kuta.Points) total += PointsValue(*kuta.Points);
  }
  r.TotalPoints = total;
  r.TotalText = TotalTextOf(total);
  r.Summary = SummaryOf(r.TotalText);
  r.Verdict = std::string(VerdictFor(total));
}

MatchResult MatchFromCharts(const astro::MoonChart& boy, const astro::MoonChart& girl) {
  MatchResult r;
  r.BoyMoon = boy;
  r.GirlMoon = girl;
  r.BoyChart = boy.chart;
  r.GirlChart = girl.chart;
  // RashiName is the chart's display text; PlainSignName reduces it so that the scorers and the
  // reference lookups get a name from kSignNames.
  r.BoySign = PlainSignName(r.BoyChart.RashiName);
  r.GirlSign = PlainSignName(r.GirlChart.RashiName);
  r.BoyNakshatra = r.BoyChart.NakshatraName;
  r.GirlNakshatra = r.GirlChart.NakshatraName;
  ScoreNames(r);
  return r;
}

std::optional<MatchResult> MatchFromPanels(const PanelTexts& boy, const PanelTexts& girl,
                                           const astro::MoonModel& model) {
  // The girl's panel is read only after the boy's chart succeeds; if either chart fails, nothing
  // is returned.
  BirthDetails boy_details = ReadBirthDetails(boy);
  const auto boy_moon = model.Chart(ChartInputOf(boy_details));
  if (!boy_moon) return std::nullopt;
  BirthDetails girl_details = ReadBirthDetails(girl);
  const auto girl_moon = model.Chart(ChartInputOf(girl_details));
  if (!girl_moon) return std::nullopt;
  MatchResult r = MatchFromCharts(*boy_moon, *girl_moon);
  // The details are moved in after MatchFromCharts because that step leaves them empty.
  r.BoyDetails = std::move(boy_details);
  r.GirlDetails = std::move(girl_details);
  return r;
}

MatchResult MatchFromPanels(const PanelTexts& boy, const PanelTexts& girl) {
  // The optional is dereferenced without a check, so this overload needs a model whose Chart
  // always gives a value.
  return *MatchFromPanels(boy, girl, astro::SeriesMoon());
}

int PadaOf(double sidereal_longitude) {
  // A pada is a quarter of a nakshatra: 3 degrees 20 minutes, 200 arc-minutes.
  const auto quarter = static_cast<long>(std::floor(sidereal_longitude * 60.0 / 200.0));
  return static_cast<int>(quarter % 4) + 1;
}

std::string AddTraditions(MatchResult& result, const matching::PoruthamRules& rules,
                          std::optional<int> boy_pada, std::optional<int> girl_pada) {
  // A computed Moon overrides any pada the caller gave. A result from a saved reading has no Moon,
  // so only the given padas count there.
  if (result.BoyMoon) boy_pada = PadaOf(result.BoyMoon->sidereal_longitude);
  if (result.GirlMoon) girl_pada = PadaOf(result.GirlMoon->sidereal_longitude);
  const auto boy = matching::BirthStarFromNames(result.BoyNakshatra, boy_pada, result.BoySign);
  // The boy is checked first, so only one error is reported. On either error, Porutham and
  // Exceptions keep what they held before.
  if (!boy.Ok()) return "the boy: " + boy.Error();
  const auto girl = matching::BirthStarFromNames(result.GirlNakshatra, girl_pada, result.GirlSign);
  if (!girl.Ok()) return "the girl: " + girl.Error();
  result.Porutham = matching::MatchPoruthams(boy.Value(), girl.Value(), rules);
  result.Exceptions = matching::EvaluateExceptions(boy.Value(), girl.Value(), rules);
  // An empty text means success.
  return {};
}

MatchResult MatchFromReading(const StoredNames& names) {
  MatchResult r;
  r.BoySign = names.BoySign;
  r.GirlSign = names.GirlSign;
  r.BoyNakshatra = names.BoyNakshatra;
  r.GirlNakshatra = names.GirlNakshatra;
  // An absent degree gives an empty position text, and that empty text is what the vasya scorer
  // then receives.
  auto position = [](const std::optional<int>& degrees) {
    return degrees ? std::to_string(*degrees) + "\xC2\xB0" : std::string();
  };
  r.BoyChart.MoonPositionText = position(names.BoyMoonDegrees);
  r.GirlChart.MoonPositionText = position(names.GirlMoonDegrees);
  // The stored sign names are plain; the chart texts carry them as stored.
  r.BoyChart.RashiName = names.BoySign;
  r.GirlChart.RashiName = names.GirlSign;
  r.BoyChart.NakshatraName = names.BoyNakshatra;
  r.GirlChart.NakshatraName = names.GirlNakshatra;
  ScoreNames(r);
  return r;
}

std::array<std::string, kGridLabelCount> GridTexts(const MatchResult& result) {
  std::array<std::string, kGridLabelCount> texts;
  // Kuta k fills 5k..5k+4, so kuta 2 fills 10 to 14. Eight kutas use 0 to 39, which is why the
  // match-wide texts begin at 40.
  for (std::size_t k = 0; k < result.Kutas.size(); ++k) {
    const auto& kuta = result.Kutas[k];
    texts[5 * k] = kuta.BoyAttribute;
    texts[5 * k + 1] = kuta.GirlAttribute;
    texts[5 * k + 2] = std::to_string(kuta.MaxPoints);
    texts[5 * k + 3] = kuta.Points.value_or("");
    texts[5 * k + 4] = kuta.AreaOfLife;
  }
  texts[40] = result.MaximumTotal;
  texts[41] = result.TotalText;
  texts[42] = result.Verdict;
  texts[43] = result.Summary;
  return texts;
}

}  // namespace gunamela::pipeline
