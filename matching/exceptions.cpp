/*
 * Decides whether a couple has a Nadi or a Bhakoot dosha and which classical exceptions cancel it.
 * EvaluateExceptions reads presence from the Nadi and Rashi kuta scorers. It gathers the
 * exceptions whose conditions hold through NadiExceptionsThatHold and BhakootExceptionsThatHold.
 * Judge then joins presence and exceptions into each dosha's result and one-line text. Sign lords
 * and their friendships come from the porutham tables, and the rule set decides whether friendship
 * must run both ways.
 */
#include "matching/exceptions.h"

#include <utility>

#include "matching/kuta.h"
#include "matching/names.h"
#include "matching/porutham_tables.h"

namespace gunamela::matching {

namespace {

namespace pt = porutham_tables;

// Turns a star or sign index into an index for the name tables.
constexpr std::size_t U(int i) { return static_cast<std::size_t>(i); }

// Indexed by the ExceptionRule value, so its order must follow the enum's: N1, N2, N4, N5, B1, B2.
constexpr std::array<std::string_view, 6> kIds = {"N1", "N2", "N4", "N5", "B1", "B2"};

// The sign lords cancel a dosha when they are friends: both ways by default,
// or the boy's lord counting the girl's a friend in the one-way reading.
bool LordsAreFriends(int boy_sign, int girl_sign, const PoruthamRules& rules) {
  const auto boy = pt::LordOf(boy_sign), girl = pt::LordOf(girl_sign);
  const bool his = pt::RelationOf(boy, girl) == pt::Relation::Friend;
  const bool hers = pt::RelationOf(girl, boy) == pt::Relation::Friend;
  // Under the one-way variant only the boy's view counts; otherwise each lord must count the other
  // a friend.
  return rules.Has(RuleVariant::FriendshipOneWay) ? his : his && hers;
}

// Of the 36 sign pairs that the classical Bhakoot (2/12, 5/9, 6/8) marks,
// 3 share a lord, 14 have lords friendly both ways, 9 one way only, and 10
// are never saved by their lords: a check on the friendship table.
struct BhakootGroups {
  int same_lord = 0, mutual = 0, one_way = 0, never = 0;
};
// Counts each unordered pair once (a < b); the branches are tried in order, so a pair sharing a
// lord never lands in a friendship group.
constexpr BhakootGroups ClassicalBhakootGroups() {
  BhakootGroups groups;
  for (int a = 0; a < kSignCount; ++a) {
    for (int b = a + 1; b < kSignCount; ++b) {
      // Only distances 2, 12, 5, 9, 6 and 8 mark the dosha here; the resulting 36 pairs split 3 +
      // 14 + 9 + 10.
      const int d = InclusiveCount(a, b, kSignCount);
      const bool dosha = d == 2 || d == 12 || d == 5 || d == 9 || d == 6 || d == 8;
      if (!dosha) continue;
      const auto la = pt::LordOf(a), lb = pt::LordOf(b);
      const bool ab = pt::RelationOf(la, lb) == pt::Relation::Friend;
      const bool ba = pt::RelationOf(lb, la) == pt::Relation::Friend;
      if (la == lb) {
        ++groups.same_lord;
      } else if (ab && ba) {
        ++groups.mutual;
      } else if (ab || ba) {
        ++groups.one_way;
      } else {
        ++groups.never;
      }
    }
  }
  return groups;
}
constexpr auto kClassicalGroups = ClassicalBhakootGroups();
// A change to the lord or relation tables that moves any group fails the build.
static_assert(kClassicalGroups.same_lord == 3 && kClassicalGroups.mutual == 14 &&
              kClassicalGroups.one_way == 9 && kClassicalGroups.never == 10);

DoshaResult Judge(Dosha dosha, bool present, std::vector<ExceptionRule> holding,
                  const PoruthamRules& rules) {
  DoshaResult result;
  result.dosha = dosha;
  result.present = present;
  result.text = std::string(Name(dosha)) + " dosha: ";
  // An absent dosha drops the holding exceptions, so cancelled_by is empty and the text ends in
  // "absent".
  if (!present) {
    result.text += "absent";
    return result;
  }
  result.cancelled_by = std::move(holding);
  if (result.cancelled_by.empty()) {
    result.text += "present, no exception applies";
    return result;
  }
  // A Nadi dosha with N1 and N5 holding under the default rules reads "Nadi dosha: cancelled, same
  // sign with different stars (N1); sign lords are friends both ways (N5)".
  result.text += "cancelled, ";
  for (std::size_t i = 0; i < result.cancelled_by.size(); ++i) {
    if (i > 0) result.text += "; ";
    const auto rule = result.cancelled_by[i];
    result.text += Description(rule, rules) + " (" + std::string(Id(rule)) + ")";
  }
  return result;
}

}  // namespace

std::string_view Name(Dosha dosha) { return dosha == Dosha::Nadi ? "Nadi" : "Bhakoot"; }

std::string_view Id(ExceptionRule rule) { return kIds[static_cast<std::size_t>(rule)]; }

std::string Description(ExceptionRule rule, const PoruthamRules& rules) {
  const bool one_way = rules.Has(RuleVariant::FriendshipOneWay);
  switch (rule) {
    case ExceptionRule::N1:
      return "same sign with different stars";
    case ExceptionRule::N2:
      return "same star in different signs";
    case ExceptionRule::N4:
      return "different signs with the same lord";
    case ExceptionRule::B1:
      return "same sign lord";
    case ExceptionRule::N5:
    case ExceptionRule::B2:
      break;
  }
  // N5 and B2 share this text, which follows the rule set's friendship reading.
  return one_way ? "his sign lord counts hers a friend" : "sign lords are friends both ways";
}

std::vector<ExceptionRule> NadiExceptionsThatHold(const BirthStar& boy, const BirthStar& girl,
                                                  const PoruthamRules& rules) {
  std::vector<ExceptionRule> holding;
  const bool same_star = boy.Star() == girl.Star();
  const bool same_sign = boy.Sign() == girl.Sign();
  // N1 and N2 exclude each other, and N4 needs different signs because one sign always has one
  // lord.
  if (same_sign && !same_star) holding.push_back(ExceptionRule::N1);
  if (same_star && !same_sign) holding.push_back(ExceptionRule::N2);
  if (!same_sign && pt::LordOf(boy.Sign()) == pt::LordOf(girl.Sign())) {
    holding.push_back(ExceptionRule::N4);
  }
  // Tested for any pair of signs, whichever of the rules above held.
  if (LordsAreFriends(boy.Sign(), girl.Sign(), rules)) holding.push_back(ExceptionRule::N5);
  return holding;
}

std::vector<ExceptionRule> BhakootExceptionsThatHold(int boy_sign, int girl_sign,
                                                     const PoruthamRules& rules) {
  std::vector<ExceptionRule> holding;
  if (pt::LordOf(boy_sign) == pt::LordOf(girl_sign)) holding.push_back(ExceptionRule::B1);
  if (LordsAreFriends(boy_sign, girl_sign, rules)) holding.push_back(ExceptionRule::B2);
  return holding;
}

ExceptionsReport EvaluateExceptions(const BirthStar& boy, const BirthStar& girl,
                                    const PoruthamRules& rules) {
  // Presence is read from the kuta scorers, so that a dosha is named exactly
  // where the Ashta-Kuta result shows it.
  const auto nadi =
      ScoreNadiKuta(kNakshatraNames[U(boy.Star())], kNakshatraNames[U(girl.Star())]).Points;
  // The scorers take names, so the indices are mapped back through the name tables; a score
  // without Points counts as no dosha.
  const auto rashi = ScoreRashiKuta(kSignNames[U(boy.Sign())], kSignNames[U(girl.Sign())]).Points;
  // A Nadi dosha is a Nadi score of 0 or 2; a Bhakoot dosha is a Rashi score of 0.
  const bool nadi_dosha = nadi && (*nadi == "0" || *nadi == "2");
  const bool bhakoot_dosha = rashi && *rashi == "0";

  ExceptionsReport report;
  report.doshas[0] =
      Judge(Dosha::Nadi, nadi_dosha, NadiExceptionsThatHold(boy, girl, rules), rules);
  report.doshas[1] = Judge(Dosha::Bhakoot, bhakoot_dosha,
                           BhakootExceptionsThatHold(boy.Sign(), girl.Sign(), rules), rules);
  // Lists all six identifiers, whichever of them held.
  for (auto rule : kAllExceptionRules) report.applied.emplace_back(Id(rule));
  report.rules = rules.Names();
  return report;
}

}  // namespace gunamela::matching
