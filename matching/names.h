// The twelve signs and twenty-seven nakshatras by which the scorers, the
// charts and the reference records find each other. Names are matched
// exactly and case-sensitively.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace gunamela::matching {

inline constexpr int kSignCount = 12;
inline constexpr int kNakshatraCount = 27;

inline constexpr std::array<std::string_view, kSignCount> kSignNames = {
    "Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

inline constexpr std::string_view kSignAbbreviations = "AriTauGemCanLeoVirLibScoSagCapAquPis";

inline constexpr std::array<std::string_view, kNakshatraCount> kNakshatraNames = {
    "Ashwini",        "Bharani",        "Krittika",          "Rohini",
    "Mrigasira",      "Ardra",          "Punarvasu",         "Pushya",
    "Ashlesha",       "Magha",          "Poorva Phalguni",   "Uttara Phalguni",
    "Hasta",          "Chitra",         "Swati",             "Vishakha",
    "Anuradha",       "Jyeshtha",       "Moola",             "Purva Ashadha",
    "Uttara Ashadha", "Shravana",       "Dhanistha",         "Shatabhisha",
    "Poorva Bhadrapada", "Uttara Bhadrapada", "Revati"};

// The three letters that stand for sign `sign_index` in position texts.
constexpr std::string_view SignAbbreviation(int sign_index) {
  return kSignAbbreviations.substr(static_cast<std::size_t>(3 * sign_index), 3);
}

static_assert(kSignAbbreviations.size() == 3 * kSignNames.size());
static_assert([] {
  for (int s = 0; s < kSignCount; ++s) {
    if (kSignNames[static_cast<std::size_t>(s)].substr(0, 3) != SignAbbreviation(s)) return false;
  }
  return true;
}());

// Sign index 0 (Aries) to 11 (Pisces) of a plain sign name; none when the
// name is not one of the twelve.
std::optional<int> SignIndexOf(std::string_view name);

// Nakshatra index 0 (Ashwini) to 26 (Revati); none for a name outside the table.
std::optional<int> NakshatraIndexOf(std::string_view name);

// The nakshatra's place in the cycle of nine: its index modulo 9.
std::optional<int> TaraGroupOf(std::string_view name);

}  // namespace gunamela::matching
