/*
 * Maps the Ephemeris values to and from their names and builds the built-in series model, whose
 * three function members point at this module's series functions.
 */
#include "astro/moon_model.h"

namespace gunamela::astro {

std::string_view Name(Ephemeris ephemeris) {
  return ephemeris == Ephemeris::Precise ? "precise" : "series";
}

// Only an exact match is accepted; any other text gives no value.
std::optional<Ephemeris> EphemerisNamed(std::string_view name) {
  if (name == "series") return Ephemeris::Series;
  if (name == "precise") return Ephemeris::Precise;
  return std::nullopt;
}

MoonModel SeriesMoon() {
  MoonModel model;
  model.kind = Ephemeris::Series;
  model.chart = [](const ChartInput& input) -> std::optional<MoonChart> {
    return ComputeMoonChart(input);
  };
  model.sidereal = &SiderealMoonLongitude;
  model.available = [] { return true; };
  return model;
}

}  // namespace gunamela::astro
