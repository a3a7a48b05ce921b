// The named rule sets a person may choose in place of the defaults of the
// ten poruthams and the dosha exceptions. A rule set is a value handed to
// the engine; nothing is remembered between calls.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "matching/result.h"

namespace gunamela::matching {

// Each variant replaces one default rule; all are off by default.
enum class RuleVariant : std::uint8_t {
  DinaRemainder,     // Dina also passes a count whose remainder by 9 is even, and 7 listed pairs
  RajjuAroha,        // the same rajju passes when one star ascends and the other descends
  VedhaTriad,        // Chitra is vedha to Mrigasira and to Dhanistha
  FriendshipOneWay,  // N5 and B2 need only the boy's lord to count the girl's a friend
};
inline constexpr int kRuleVariantCount = 4;
inline constexpr std::array<RuleVariant, kRuleVariantCount> kAllRuleVariants = {
    RuleVariant::DinaRemainder, RuleVariant::RajjuAroha, RuleVariant::VedhaTriad,
    RuleVariant::FriendshipOneWay};

// "dina-remainder", "rajju-aroha", "vedha-triad", "friendship-one-way".
std::string_view Name(RuleVariant variant);
std::optional<RuleVariant> RuleVariantNamed(std::string_view name);

// The name under which no variant is in force.
inline constexpr std::string_view kDefaultRulesName = "default";

class PoruthamRules {
 public:
  constexpr PoruthamRules() = default;

  constexpr bool Has(RuleVariant variant) const { return (bits_ & Bit(variant)) != 0; }
  constexpr PoruthamRules With(RuleVariant variant) const {
    PoruthamRules rules = *this;
    rules.bits_ = static_cast<std::uint8_t>(bits_ | Bit(variant));
    return rules;
  }
  constexpr bool IsDefault() const { return bits_ == 0; }
  constexpr bool operator==(const PoruthamRules&) const = default;

  // The variants in force in their fixed order, or just "default".
  std::vector<std::string> Names() const;
  // The same joined by commas: text that ParseRules reads back.
  std::string Text() const;

 private:
  static constexpr std::uint8_t Bit(RuleVariant variant) {
    return static_cast<std::uint8_t>(1U << static_cast<unsigned>(variant));
  }
  std::uint8_t bits_ = 0;
};

// Reads a comma list of variant names ("rajju-aroha,vedha-triad"). Spaces
// around a name are ignored; "default" and an empty list name no variant;
// an unknown or empty name is refused, naming it.
Result<PoruthamRules> ParseRules(std::string_view list);

}  // namespace gunamela::matching
