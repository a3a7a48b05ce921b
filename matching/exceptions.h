// The classical exceptions that cancel a Nadi or a Bhakoot dosha of the
// Ashta-Kuta match. They are reported beside the eight kutas and never change
// a point, the total or the verdict.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "matching/porutham.h"
#include "matching/rule_set.h"

namespace gunamela::matching {

// Nadi dosha: both stars share a nadi (the Nadi kuta gives 0 or 2).
// Bhakoot dosha: the Rashi kuta gives 0.
enum class Dosha : std::uint8_t { Nadi, Bhakoot };
inline constexpr std::array<Dosha, 2> kAllDoshas = {Dosha::Nadi, Dosha::Bhakoot};
// "Nadi", "Bhakoot".
std::string_view Name(Dosha dosha);

// The exceptions applied, by the identifiers under which the tradition lists
// them (N3, N6..N8 and B3 are not applied).
enum class ExceptionRule : std::uint8_t {
  N1,  // same sign, different stars
  N2,  // same star, different signs
  N4,  // different signs with the same lord
  N5,  // the sign lords are friends
  B1,  // the same sign lord
  B2,  // the sign lords are friends
};
inline constexpr std::array<ExceptionRule, 6> kAllExceptionRules = {
    ExceptionRule::N1, ExceptionRule::N2, ExceptionRule::N4,
    ExceptionRule::N5, ExceptionRule::B1, ExceptionRule::B2};
// "N1", "N2", "N4", "N5", "B1", "B2".
std::string_view Id(ExceptionRule rule);
// What the rule asks, as read under the rule set ("same sign with different
// stars"; N5 and B2 say whether friendship must be mutual).
std::string Description(ExceptionRule rule, const PoruthamRules& rules);

struct DoshaResult {
  Dosha dosha = Dosha::Nadi;
  bool present = false;
  std::vector<ExceptionRule> cancelled_by;  // empty when absent or when it stands
  std::string text;  // "Nadi dosha: cancelled, same sign with different stars (N1)"

  bool Cancelled() const { return present && !cancelled_by.empty(); }
};

struct ExceptionsReport {
  std::array<DoshaResult, 2> doshas;  // Nadi, then Bhakoot
  std::vector<std::string> applied;   // the identifiers in force: "N1", "N2", ...
  std::vector<std::string> rules;     // the rule set in force, PoruthamRules::Names
};

// Each dosha of the couple, the boy first, and the exceptions that cancel
// it. Presence comes from the program's own Nadi and Rashi kuta tables.
ExceptionsReport EvaluateExceptions(const BirthStar& boy, const BirthStar& girl,
                                    const PoruthamRules& rules = {});

// The Nadi exceptions whose conditions the couple meets, whether or not the
// dosha is present. Padas play no part.
std::vector<ExceptionRule> NadiExceptionsThatHold(const BirthStar& boy, const BirthStar& girl,
                                                  const PoruthamRules& rules);
// The Bhakoot exceptions whose conditions two signs (0..11) meet, whether or
// not the dosha is present.
std::vector<ExceptionRule> BhakootExceptionsThatHold(int boy_sign, int girl_sign,
                                                     const PoruthamRules& rules);

}  // namespace gunamela::matching
