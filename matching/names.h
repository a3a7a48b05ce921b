// The twelve signs and twenty-seven nakshatras by which the scorers, the
// charts and the reference records find each other. Names are matched
// exactly and case-sensitively.
#pragma once

#include <array>
#include <cstdint>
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
    "Ashwini",
    "Bharani",
    "Krittika",
    "Rohini",
    "Mrigasira",
    "Ardra",
    "Punarvasu",
    "Pushya",
    "Ashlesha",
    "Magha",
    "Poorva Phalguni",
    "Uttara Phalguni",
    "Hasta",
    "Chitra",
    "Swati",
    "Vishakha",
    "Anuradha",
    "Jyeshtha",
    "Moola",
    "Purva Ashadha",
    "Uttara Ashadha",
    "Shravana",
    "Dhanistha",
    "Shatabhisha",
    "Poorva Bhadrapada",
    "Uttara Bhadrapada",
    "Revati"};

// The three letters that stand for sign `sign_index` in position texts.
constexpr std::string_view SignAbbreviation(int sign_index) {
  return kSignAbbreviations.substr(static_cast<std::size_t>(3 * sign_index), 3);
}

static_assert(kSignAbbreviations.size() == 3 * kSignNames.size());
constexpr bool AbbreviationsStartTheNames() {
  for (int s = 0; s < kSignCount; ++s) {
    if (kSignNames[static_cast<std::size_t>(s)].substr(0, 3) != SignAbbreviation(s)) return false;
  }
  return true;
}
static_assert(AbbreviationsStartTheNames());

namespace detail {

// Names are found through a small perfect hash of their length, first, last
// and middle letters; the full name is then compared exactly. The tables are
// built at compile time and the build fails if two names ever share a slot.
constexpr std::size_t kSlots = 64;

constexpr std::size_t Slot(std::string_view name) {
  const std::size_t n = name.size();
  const auto at = [&](std::size_t i) {
    return static_cast<std::size_t>(static_cast<unsigned char>(name[i]));
  };
  return (n + 9 * at(0) + 4 * at(n - 1) + 10 * at(n / 2)) % kSlots;
}

template <std::size_t N>
struct NameIndex {
  std::array<std::int8_t, kSlots> slot_to_index{};
  bool perfect = true;
};

template <std::size_t N>
constexpr NameIndex<N> BuildIndex(const std::array<std::string_view, N>& names) {
  NameIndex<N> index;
  index.slot_to_index.fill(-1);
  for (std::size_t i = 0; i < N; ++i) {
    auto& slot = index.slot_to_index[Slot(names[i])];
    if (slot != -1) index.perfect = false;
    slot = static_cast<std::int8_t>(i);
  }
  return index;
}

constexpr auto kSignIndex = BuildIndex(kSignNames);
constexpr auto kNakshatraIndex = BuildIndex(kNakshatraNames);
static_assert(kSignIndex.perfect && kNakshatraIndex.perfect);

template <std::size_t N>
inline std::optional<int> Find(const NameIndex<N>& index,
                               const std::array<std::string_view, N>& names,
                               std::string_view name) {
  if (name.empty()) return std::nullopt;
  const int i = index.slot_to_index[Slot(name)];
  if (i < 0 || names[static_cast<std::size_t>(i)] != name) return std::nullopt;
  return i;
}

}  // namespace detail

// Sign index 0 (Aries) to 11 (Pisces) of a plain sign name; none when the
// name is not one of the twelve.
inline std::optional<int> SignIndexOf(std::string_view name) {
  return detail::Find(detail::kSignIndex, kSignNames, name);
}

// Nakshatra index 0 (Ashwini) to 26 (Revati); none for a name outside the table.
inline std::optional<int> NakshatraIndexOf(std::string_view name) {
  return detail::Find(detail::kNakshatraIndex, kNakshatraNames, name);
}

// The nakshatra's place in the cycle of nine: its index modulo 9.
inline std::optional<int> TaraGroupOf(std::string_view name) {
  if (auto index = NakshatraIndexOf(name)) return *index % 9;
  return std::nullopt;
}

}  // namespace gunamela::matching
