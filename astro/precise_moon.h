// The Moon from the Swiss Ephemeris (its own data files), as an alternative
// to the program's lunar series: sidereal with the Lahiri ayanamsa, in the
// same MoonChart shape. The series stays the default everywhere.
#pragma once

#include <optional>
#include <string_view>

#include "astro/boundaries.h"
#include "astro/ephemeris.h"
#include "astro/moon_model.h"

namespace gunamela::astro {

// The Moon at one moment from the Swiss Ephemeris: apparent geocentric
// longitude on the true ecliptic and equinox of date (nutation and aberration
// included), and the sidereal longitude with the Lahiri ayanamsa. Degrees.
struct PreciseMoonPosition {
  double tropical_longitude = 0;  // [0, 360)
  double sidereal_longitude = 0;  // [0, 360)
  double ayanamsa = 0;            // sidereal minus tropical, negative like the series'
};

// For a Julian day in universal time; none when the ephemeris files cannot
// be read (the library would otherwise fall back to a coarser theory).
std::optional<PreciseMoonPosition> PreciseMoonAt(double julian_day_ut);

// True when the ephemeris files are installed and readable.
bool PreciseMoonAvailable();

// The sidereal longitude alone for T in Julian centuries from J2000
// (universal time), degrees in [0, 360); a SiderealMoonFunction for the
// boundary searches. NaN when the ephemeris cannot be read.
double PreciseSiderealMoonLongitude(double t);

// One birth's chart from the Swiss Ephemeris: the same time arguments,
// indices and texts as ComputeMoonChart; none when the files cannot be read.
std::optional<MoonChart> ComputePreciseMoonChart(const ChartInput& input);

// The Swiss Ephemeris as a lunar model, for the programs that offer it.
MoonModel PreciseMoon();

}  // namespace gunamela::astro
