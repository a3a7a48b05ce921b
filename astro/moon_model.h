// A lunar model as a value: how a birth's Moon chart is computed, and the
// sidereal Moon that the boundary searches follow. The program chooses one
// when it starts and hands it to whatever computes charts; nothing in the
// engine picks a model by itself.
#pragma once

#include <optional>
#include <string_view>

#include "astro/boundaries.h"
#include "astro/ephemeris.h"

namespace gunamela::astro {

// Which lunar model a chart is computed with.
enum class Ephemeris { Series, Precise };

// "series" or "precise": the names the command line and the settings use.
std::string_view Name(Ephemeris ephemeris);
std::optional<Ephemeris> EphemerisNamed(std::string_view name);

struct MoonModel {
  Ephemeris kind = Ephemeris::Series;
  // One birth's chart; none when the model's data cannot be read.
  std::optional<MoonChart> (*chart)(const ChartInput& input) = nullptr;
  // The sidereal Moon alone, for the boundary and sensitivity searches.
  SiderealMoonFunction sidereal = nullptr;
  // Whether the model can compute at all on this computer.
  bool (*available)() = nullptr;

  std::optional<MoonChart> Chart(const ChartInput& input) const { return chart(input); }
  bool Available() const { return available(); }
};

// The program's own series: always available, never fails.
MoonModel SeriesMoon();

}  // namespace gunamela::astro
