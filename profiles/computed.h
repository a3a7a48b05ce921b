// What the program derives from a person's birth details and keeps with the
// profile, so that listing and ranking need no astronomy; and the function
// object that derives it, handed in by the caller.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "astro/precise_moon.h"
#include "profiles/person.h"
#include "profiles/result.h"

namespace gunamela::profiles {

// When the Moon of the birth entered its nakshatra and sign and when it
// leaves them, as clock times of the birth place ("1985-08-14T21:40"), and
// the minutes the birth time may be off, either way, before anything that
// scores a match changes (the nakshatra, the sign, or a Sagittarius Moon's
// vasya class at 16 degrees).
struct MoonBoundaryTimes {
  std::string nakshatra_enters;
  std::string nakshatra_leaves;
  std::string sign_enters;
  std::string sign_leaves;
  double steady_minutes = 0;

  bool operator==(const MoonBoundaryTimes&) const = default;
};

struct ComputedFields {
  int sign = 0;               // 0 Aries .. 11 Pisces
  int nakshatra = 0;          // 0 Ashwini .. 26 Revati
  int pada = 1;               // 1..4
  double moon_longitude = 0;  // sidereal degrees in [0, 360)
  astro::Ephemeris moon_model = astro::Ephemeris::Series;
  std::optional<int> lagna_sign;                // 0..11, when known
  std::optional<bool> manglik;                  // when known
  std::optional<std::string> manglik_strength;  // as the horoscope names it
  std::optional<MoonBoundaryTimes> boundaries;
  // The version of the program's rules that produced these fields; a
  // profile with an older one is due to be computed again.
  int rules_version = 0;

  bool operator==(const ComputedFields&) const = default;
};

// Derives the computed fields of one person, or says why it cannot. It must
// be a pure function of its input: the library may call it for many rows.
using ProfileComputer = std::function<Result<ComputedFields>(const PersonFields&)>;

// The first way `computed` contradicts itself: indices out of range, or a
// sign, nakshatra or pada that is not the one of its Moon longitude (the
// program derives all three from the longitude). None when consistent.
std::optional<std::string> CheckComputedFields(const ComputedFields& computed);

// The Moon's whole degrees within its sign, from the longitude.
int DegreesInSign(const ComputedFields& computed);

}  // namespace gunamela::profiles
