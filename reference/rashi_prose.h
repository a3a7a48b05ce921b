// The written paragraphs of the twelve sign records, kept apart from the
// short fields so that a writer can edit one sign in one place.
#pragma once

#include <array>
#include <string_view>

namespace gunamela::reference {

// Five paragraphs about people whose Moon is in one sign, in the second person.
struct RashiProse {
  std::string_view looks;                   // 117 to 244 characters
  std::string_view nature;                  // 515 to 883 characters
  std::string_view career_and_finance;      // 126 to 282 characters
  std::string_view love_and_domestic_life;  // 140 to 324 characters
  std::string_view health;                  // 81 to 166 characters
};

// Indexed by sign, Aries first and Pisces last.
extern const std::array<RashiProse, 12> kRashiProse;

}  // namespace gunamela::reference
