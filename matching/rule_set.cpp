/*
 * Converts between rule variants and their names, and parses a comma list of names into a
 * PoruthamRules set. Name indexes kVariantNames by the enum's value, so the array's order must
 * follow RuleVariant. RuleVariantNamed, Names and ParseRules all go through Name, and Text joins
 * Names, so whatever Text writes ParseRules reads back.
 */
#include "matching/rule_set.h"

namespace gunamela::matching {

namespace {

// Entry i is the name of the variant whose underlying value is i.
constexpr std::array<std::string_view, kRuleVariantCount> kVariantNames = {
    "dina-remainder", "rajju-aroha", "vedha-triad", "friendship-one-way"};

// Strips only the space character; tabs and newlines stay part of the name.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::string KnownNames() {
  std::string known;
  for (auto name : kVariantNames) {
    if (!known.empty()) known += ", ";
    known += name;
  }
  return known;
}

}  // namespace

std::string_view Name(RuleVariant variant) {
  return kVariantNames[static_cast<std::size_t>(variant)];
}

std::optional<RuleVariant> RuleVariantNamed(std::string_view name) {
  for (auto variant : kAllRuleVariants) {
    if (Name(variant) == name) return variant;
  }
  return std::nullopt;
}

// An empty set yields {"default"}, so its Text is "default", which ParseRules maps back to no
// variant.
std::vector<std::string> PoruthamRules::Names() const {
  std::vector<std::string> names;
  for (auto variant : kAllRuleVariants) {
    if (Has(variant)) names.emplace_back(Name(variant));
  }
  if (names.empty()) names.emplace_back(kDefaultRulesName);
  return names;
}

std::string PoruthamRules::Text() const {
  std::string text;
  for (const auto& name : Names()) {
    if (!text.empty()) text += ',';
    text += name;
  }
  return text;
}

// Each comma ends a name, so "a,,b" or a trailing comma yields an empty name and fails, while "
// rajju-aroha ,vedha-triad" gives two trimmed names. Repeating a name sets the same bit again.
Result<PoruthamRules> ParseRules(std::string_view list) {
  PoruthamRules rules;
  if (Trim(list).empty()) return rules;
  const std::string whole(list);
  while (true) {
    const auto comma = list.find(',');
    const auto name = Trim(list.substr(0, comma));
    if (name.empty()) {
      return Result<PoruthamRules>::Fail("empty rule set name in \"" + whole + "\"");
    }
    if (name != kDefaultRulesName) {
      const auto variant = RuleVariantNamed(name);
      if (!variant) {
        return Result<PoruthamRules>::Fail("unknown rule set \"" + std::string(name) +
                                           "\" (known: " + KnownNames() + ")");
      }
      rules = rules.With(*variant);
    }
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return rules;
}

}  // namespace gunamela::matching
