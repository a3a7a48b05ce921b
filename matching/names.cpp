/*
 * Maps sign and nakshatra names to table indices by exact comparison, using the first match and
 * giving none for an unknown name. TaraGroupOf reduces a nakshatra index to its tara group modulo
 * 9.
 */
#include "matching/names.h"

namespace gunamela::matching {

namespace {

template <std::size_t N>
std::optional<int> IndexIn(const std::array<std::string_view, N>& table, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i) {
    if (table[i] == name) return static_cast<int>(i);
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> SignIndexOf(std::string_view name) { return IndexIn(kSignNames, name); }

std::optional<int> NakshatraIndexOf(std::string_view name) {
  return IndexIn(kNakshatraNames, name);
}

std::optional<int> TaraGroupOf(std::string_view name) {
  if (auto index = NakshatraIndexOf(name)) return *index % 9;
  return std::nullopt;
}

}  // namespace gunamela::matching
