// Any texts in any field of both panels: a validation fault, or a computed
// match with every value set and every chart text well formed.
#include <cstdlib>

#include "fuzz/fuzz_input.h"
#include "matching/names.h"
#include "pipeline/match.h"
#include "pipeline/validation.h"

using namespace gunamela;

namespace {

// Reads ten texts, each up to a NUL byte, then six list indices of two bytes each taken modulo the
// list size, so every index stays within its list; the boy's panel uses up its bytes before the
// girl's is read.
pipeline::PanelTexts PanelFrom(fuzz::Input& in) {
  pipeline::PanelTexts p;
  p.Name = in.Text();
  p.LatitudeDegrees = in.Text();
  p.LatitudeMinutes = in.Text();
  p.LongitudeDegrees = in.Text();
  p.LongitudeMinutes = in.Text();
  p.ZoneHour = in.Text();
  p.ZoneMinute = in.Text();
  p.City = in.Text();
  p.State = in.Text();
  p.Country = in.Text();
  p.DayIndex = in.Below(pipeline::kDayListSize);
  p.MonthIndex = in.Below(12);
  p.YearIndex = in.Below(pipeline::kYearListSize);
  p.HourIndex = in.Below(pipeline::kHourListSize);
  p.MinuteIndex = in.Below(pipeline::kMinuteListSize);
  p.SecondIndex = in.Below(pipeline::kMinuteListSize);
  // A single byte sets every choice; where both bits of a pair are set, the later assignment wins,
  // so 3 gives South and 12 gives West. Bit 32 decides whether a zone side is set at all, and bit
  // 64 then picks East.
  const unsigned options = in.Byte();
  if (options & 1) p.LatitudeSide = astro::NorthSouth::North;
  if (options & 2) p.LatitudeSide = astro::NorthSouth::South;
  if (options & 4) p.LongitudeSide = astro::EastWest::East;
  if (options & 8) p.LongitudeSide = astro::EastWest::West;
  p.DaylightSaving = options & 16;
  if (options & 32) {
    p.ZoneSide = (options & 64) != 0 ? astro::ZoneDirection::East : astro::ZoneDirection::West;
  }
  return p;
}

// Aborts unless the Moon chart exists, its sidereal longitude lies in [0, 360), the nakshatra name
// is in the table and the position text starts with a digit.
void CheckChart(const astro::PersonChart& chart, const std::optional<astro::MoonChart>& moon) {
  if (!moon || !matching::NakshatraIndexOf(chart.NakshatraName)) std::abort();
  if (moon->sidereal_longitude < 0 || moon->sidereal_longitude >= 360) std::abort();
  if (chart.MoonPositionText.empty() || chart.MoonPositionText[0] < '0' ||
      chart.MoonPositionText[0] > '9') {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const auto boy = PanelFrom(in);
  const auto girl = PanelFrom(in);
  // Only panels that pass validation are matched, and any refusal must carry a message.
  const auto fault = pipeline::ValidateInputs(boy, girl);
  if (fault) {
    if (fault->Message.empty()) std::abort();
    return 0;
  }
  const auto result = pipeline::MatchFromPanels(boy, girl);
  if (!result.IsComplete()) std::abort();
  CheckChart(result.BoyChart, result.BoyMoon);
  CheckChart(result.GirlChart, result.GirlMoon);
  if (result.TotalPoints < 0 || result.TotalPoints > 36 || result.Verdict.empty()) std::abort();
  // Every text of the result grid must be non-empty.
  for (const auto& text : pipeline::GridTexts(result)) {
    if (text.empty()) std::abort();
  }
  return 0;
}
