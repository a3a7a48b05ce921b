/*
 * Turns a person's texts into stored computed fields. DefaultComputer parses the texts, calls the
 * resolver when a place or an "auto" zone needs the atlas, then hands the panel to
 * ComputeFromPanel. ComputeFromPanel charts the Moon, derives the pada, finds the boundary times
 * and narrows the steady minutes by the Sagittarius vasya mark. Its result passes
 * CheckComputedFields before it is returned, so fields that contradict themselves come back as an
 * error.
 */
#include "profiles/default_computer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "astro/boundaries.h"
#include "pipeline/validation.h"

namespace gunamela::profiles {

namespace {

// Sign indices start at 0 for Aries, so the vasya mark lies at 256 sidereal degrees; kThreeDays is
// in Julian centuries, the unit of the chart's time T.
constexpr int kSagittarius = 8;
// A Sagittarius Moon's vasya class changes where its whole degrees within
// the sign pass 15, at 16 degrees of the sign.
constexpr double kSagittariusVasyaMark = 30.0 * kSagittarius + 16.0;
// The Moon crosses a sign in under three days.
constexpr double kThreeDays = 3.0 / 36525.0;

// Minutes from the birth to the nearest passage over the vasya mark, when
// the Moon is in Sagittarius.
std::optional<double> MinutesToVasyaMark(const astro::MoonChart& chart,
                                         astro::SiderealMoonFunction moon) {
  // Other signs have no vasya mark, so only the boundary tolerance limits them.
  if (chart.sign_index != kSagittarius) return std::nullopt;
  const double t = chart.time.T;
  const std::array<double, 1> marks = {kSagittariusVasyaMark};
  std::optional<double> nearest;
  // The window reaches three days either side of the birth, so any passage during the Moon's stay
  // in the sign is seen; the nearest in time, before or after, is kept, and none found leaves the
  // result empty.
  for (const auto& passage : astro::PassagesBetween(moon, t - kThreeDays, t + kThreeDays, marks)) {
    // Centuries to minutes.
    const double minutes = std::abs(passage.t - t) * astro::kMinutesPerCentury;
    if (!nearest || minutes < *nearest) nearest = minutes;
  }
  return nearest;
}

}  // namespace

Result<ComputedFields> ComputeFromPanel(const pipeline::PanelTexts& panel,
                                        const astro::MoonModel& model) {
  // An incomplete panel stops here with the fault's message, before its details are read.
  if (auto fault = CheckPanelComplete(panel)) return Error{*fault};
  const pipeline::BirthDetails details = pipeline::ReadBirthDetails(panel);
  const auto chart = model.Chart(pipeline::ChartInputOf(details));
  // An empty chart is taken to mean the precise ephemeris could not load its files.
  if (!chart) return Error{"the precise ephemeris cannot read its data files"};

  ComputedFields fields;
  fields.sign = chart->sign_index;
  fields.nakshatra = chart->nakshatra_index;
  const double lon = chart->sidereal_longitude;
  // Same arithmetic as CheckComputedFields, so the final check agrees with it; sign and nakshatra
  // come from the chart itself.
  fields.pada = static_cast<int>(std::floor(lon * 60.0 / 200.0)) - 4 * fields.nakshatra + 1;
  fields.moon_longitude = lon;
  fields.moon_model = model.kind;

  const auto moon = model.sidereal;
  const auto b = astro::FindMoonBoundaries(*chart, moon);
  MoonBoundaryTimes times;
  times.nakshatra_enters = astro::IsoText(b.nakshatra.enters.local);
  times.nakshatra_leaves = astro::IsoText(b.nakshatra.leaves.local);
  times.sign_enters = astro::IsoText(b.sign.enters.local);
  times.sign_leaves = astro::IsoText(b.sign.leaves.local);
  // Starts from the tolerance of the nakshatra and sign boundaries; a Sagittarius Moon can only
  // lower it.
  times.steady_minutes = b.ToleranceMinutes();
  if (const auto vasya = MinutesToVasyaMark(*chart, moon)) {
    times.steady_minutes = std::min(times.steady_minutes, *vasya);
  }
  fields.boundaries = std::move(times);
  // Stamps the current rules so the library can tell when these fields are due to be computed
  // again.
  fields.rules_version = kRulesVersion;
  // A last self-check; a contradiction here is returned as an error, never as fields.
  if (auto fault = CheckComputedFields(fields)) return Error{*fault};
  return fields;
}

// The model and the resolver are captured by value, so the returned computer keeps its own copies.
ProfileComputer DefaultComputer(astro::MoonModel model, PlaceResolver resolver) {
  return [model,
          resolver = std::move(resolver)](const PersonFields& person) -> Result<ComputedFields> {
    auto parsed = ParsePersonFields(person);
    if (!parsed) return Error{parsed.error()};
    // The atlas is needed for a place text or a zone of "auto".
    const bool wants_atlas = !person.place.empty() || parsed->zone_from_atlas;
    if (wants_atlas && resolver) {
      // The resolver fills the parsed person in place; its error becomes the result.
      if (auto status = resolver(person, *parsed); !status) return Error{status.error()};
    } else if (parsed->zone_from_atlas) {
      return Error{"the zone \"auto\" needs the atlas: give the zone as HH:MM"};
    } else if (!person.place.empty()) {
      // A place beside complete details changes nothing; only fields left
      // for the atlas to fill need it.
      if (auto fault = CheckPanelComplete(parsed->panel)) {
        return Error{*fault + " (the place is looked up only where the atlas is at hand)"};
      }
    }
    // Resolved or not, the panel goes through the same presence and range checks there.
    return ComputeFromPanel(parsed->panel, model);
  };
}

}  // namespace gunamela::profiles
