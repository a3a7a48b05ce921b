/*
 * Checks that a profile's stored sign, nakshatra and pada agree with its Moon longitude by
 * deriving them again with the chart step's floor arithmetic, and checks the ranges of the Lagna
 * sign and the steady minutes.
 */
#include "profiles/computed.h"

#include <cmath>

namespace gunamela::profiles {

std::optional<std::string> CheckComputedFields(const ComputedFields& c) {
  const double lon = c.moon_longitude;
  // Written as a negated range test so that a NaN longitude, for which every comparison is false,
  // also fails.
  if (!(lon >= 0.0 && lon < 360.0)) return "the Moon's longitude lies outside 0 to 360 degrees";
  // The derivations of the chart step: whole degrees, then the sign; the
  // nakshatra and its quarter from arc-minutes.
  const int sign = static_cast<int>(std::floor(std::floor(lon) / 30.0));
  // A pada spans 200 arc-minutes and a nakshatra 800, so at 100 degrees, 6000 minutes give quarter
  // 30 and nakshatra 7, and the pada is 30 - 28 + 1 = 3.
  const int quarter = static_cast<int>(std::floor(lon * 60.0 / 200.0));
  const int nakshatra = static_cast<int>(std::floor(lon * 60.0 / 800.0));
  if (c.sign != sign) return "the sign is not the one of the Moon's longitude";
  if (c.nakshatra != nakshatra) return "the nakshatra is not the one of the Moon's longitude";
  if (c.pada != quarter - 4 * nakshatra + 1)
    return "the pada is not the one of the Moon's longitude";
  if (c.lagna_sign && (*c.lagna_sign < 0 || *c.lagna_sign > 11)) {
    return "the Lagna sign lies outside 0 to 11";
  }
  // The negated test also refuses NaN.
  if (c.boundaries && !(c.boundaries->steady_minutes >= 0.0)) {
    return "the minutes the birth time may be off are negative";
  }
  return std::nullopt;
}

int DegreesInSign(const ComputedFields& computed) {
  // At 95.7 degrees in sign 3 this gives 95 - 90 = 5.
  return static_cast<int>(std::floor(computed.moon_longitude)) - 30 * computed.sign;
}

}  // namespace gunamela::profiles
