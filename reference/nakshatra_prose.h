// The written paragraphs of the twenty-seven nakshatra records, kept apart
// from the short fields so that a writer can edit one star in one place.
#pragma once

#include <array>
#include <string_view>

namespace gunamela::reference {

// Six paragraphs about people born under one nakshatra.
struct NakshatraProse {
  std::string_view general_and_physical_features;  // 253 to 753 characters
  std::string_view positive_human_traits;          // 250 to 960 characters
  std::string_view negative_human_traits;          // 290 to 862 characters
  std::string_view best_career_options;            // 83 to 387 characters
  std::string_view domestic_life;                  // 37 to 343 characters
  std::string_view health;                         // 44 to 291 characters
};

// Ashwini (0) to Swati (14), in nakshatra order.
extern const std::array<NakshatraProse, 15> kNakshatraProseFirst;
// Vishakha (15) to Revati (26), in nakshatra order.
extern const std::array<NakshatraProse, 12> kNakshatraProseSecond;

}  // namespace gunamela::reference
