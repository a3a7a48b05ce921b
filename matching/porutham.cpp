/*
 * Grades the ten poruthams of a couple and then judges the match as a whole. MatchPoruthams works
 * out the inclusive star and sign counts from the girl to the boy once, in a Couple. It hands that
 * Couple to one grading function per porutham, each returning a grade and a reason. It copies
 * those into a PoruthamMatch in kAllPoruthams order, and Judge then counts the passes, lists the
 * missing essentials and settles the verdict. BirthStar::Make and the name-based entry points
 * check that star, pada and sign agree before any grading, so the graders can index their tables
 * without further range checks.
 */
#include "matching/porutham.h"

#include <algorithm>

#include "matching/names.h"
#include "matching/porutham_tables.h"

namespace gunamela::matching {

namespace {

namespace pt = porutham_tables;

// Indexed by the Porutham enum value in Name(Porutham), so the order here must follow the enum.
constexpr std::array<std::string_view, kPoruthamCount> kPoruthamNames = {
    "Dina", "Gana",          "Mahendra", "Stree Deergha", "Yoni",
    "Rasi", "Rasi Adhipati", "Vasya",    "Rajju",         "Vedha"};

constexpr std::array<Porutham, 5> kEssentials = {Porutham::Dina, Porutham::Gana, Porutham::Yoni,
                                                 Porutham::Rasi, Porutham::Rajju};
// Eight or more passes with every essential present is Excellent, six or seven Acceptable.
constexpr int kExcellentFrom = 8;
constexpr int kAcceptableFrom = 6;

constexpr std::size_t U(int i) { return static_cast<std::size_t>(i); }

std::string_view StarName(int star) { return kNakshatraNames[U(star)]; }
std::string_view SignName(int sign) { return kSignNames[U(sign)]; }
std::string_view PlanetName(pt::Planet planet) { return pt::kPlanetNames[pt::At(planet)]; }
// The star must be 0..26; every caller passes BirthStar::Star, which Make has bounded.
const pt::StarRow& RowOf(int star) { return pt::kStars[U(star)]; }

// Gives 1 "1st", 2 "2nd", 11 "11th", 12 "12th", 21 "21st". The tens test keeps 11 to 13 on "th".
std::string Ordinal(int n) {
  const int tens = n % 100;
  std::string_view suffix = "th";
  if (tens < 11 || tens > 13) {
    if (n % 10 == 1) suffix = "st";
    if (n % 10 == 2) suffix = "nd";
    if (n % 10 == 3) suffix = "rd";
  }
  return std::to_string(n) + std::string(suffix);
}

struct Graded {
  Grade grade;
  std::string reason;
};

// Appends the grade's name to the reason, so "count 15 from her star" becomes "count 15 from her
// star: Uthamam".
Graded Grading(Grade grade, std::string_view why) {
  return {grade, std::string(why) + ": " + std::string(Name(grade))};
}

// What every porutham looks at, worked out once.
struct Couple {
  const BirthStar& boy;
  const BirthStar& girl;
  const PoruthamRules& rules;
  // With her star Ashwini (0) and his Krittika (2), InclusiveCount(0, 2, 27) is 3; the same star
  // gives 1.
  int star_count;  // from her star to his, 1..27
  int sign_count;  // from her sign to his, 1..12
};

std::string StarCountText(const Couple& k) {
  return "count " + std::to_string(k.star_count) + " from her star";
}

// ---- The ten -----------------------------------------------------------

// The 12th, 14th and 16th counts turn on the boy's pada, which may be unknown.
Graded DinaByPada(const Couple& k, const pt::DinaPadaRule& rule) {
  // may_pass asks whether he could be in any pada but the failing one; may_fail asks whether he
  // could be in the failing one. With the pada unknown, both follow from the padas of his star
  // that fall in his sign.
  const std::string count = StarCountText(k);
  const std::string failing = std::to_string(rule.failing_pada);
  bool may_pass = false;
  for (int p = 1; p <= 4; ++p) {
    may_pass = may_pass || (p != rule.failing_pada && k.boy.MayBeInPada(p));
  }
  const bool may_fail = k.boy.MayBeInPada(rule.failing_pada);
  const auto pada = k.boy.Pada();
  // The failing pada is ruled out. For example, count 12 fails on pada 1, and Krittika in Taurus
  // cannot be in pada 1, which lies in Aries, so the grade is Mathimam.
  if (!may_fail) {
    const std::string which =
        pada ? "his pada " + std::to_string(*pada)
             : "his pada not " + failing + " in " + std::string(SignName(k.boy.Sign()));
    return Grading(Grade::Mathimam, count + ", " + which);
  }
  // Only the failing pada is possible. Krittika in Aries, for example, can only be pada 1, so
  // count 12 is Athamam.
  if (!may_pass) {
    const std::string which = pada ? "his pada " : "his pada must be ";
    return Grading(Grade::Athamam, count + ", " + which + failing);
  }
  // Both outcomes remain, which happens only when his pada is unknown. The reason is built
  // directly, without the grade suffix Grading adds.
  return {Grade::Undecided,
          count + ": Mathimam unless his pada is " + failing + ", and his pada is unknown"};
}

Graded Dina(const Couple& k) {
  const int boy = k.boy.Star(), girl = k.girl.Star();
  // Ashtama is checked first and fails Dina whatever the stars are.
  if (k.sign_count == pt::kAshtama) {
    return Grading(Grade::Athamam, "his sign 8th from hers (ashtama)");
  }
  // For the same star, the grade depends on which star it is: Uthamam and Mathimam sets, otherwise
  // Athamam.
  if (boy == girl) {
    const Grade grade = pt::kDinaSameStarUthamam.Has(boy)    ? Grade::Uthamam
                        : pt::kDinaSameStarMathimam.Has(boy) ? Grade::Mathimam
                                                             : Grade::Athamam;
    return Grading(grade, "same star " + std::string(StarName(boy)));
  }
  // Different stars in one sign are decided by star index order, not by the count.
  if (k.boy.Sign() == k.girl.Sign()) {
    return boy < girl ? Grading(Grade::Uthamam, "same sign, his star before hers")
                      : Grading(Grade::Athamam, "same sign, his star after hers");
  }
  const int c = k.star_count;
  const std::string count = StarCountText(k);
  if (pt::kDinaGoodCounts.Has(c)) return Grading(Grade::Uthamam, count);
  // Reached only for counts outside kDinaGoodCounts; the tables are checked at build time so that
  // 12, 14 and 16 are never in it.
  for (const auto& rule : pt::kDinaPadaRules) {
    if (c == rule.count) return DinaByPada(k, rule);
  }
  if (k.rules.Has(RuleVariant::DinaRemainder)) {
    // Remainders 0, 2, 4, 6 and 8 pass. Count 17 leaves 8, 22 leaves 4 and 27 leaves 0, so all
    // three pass here and nowhere else.
    if (pt::kDinaGoodRemainders.Has(c % 9)) {
      return Grading(Grade::Uthamam,
                     count + ", remainder " + std::to_string(c % 9) + " (dina-remainder)");
    }
    // Unlike the other pair tables, this match is ordered: the girl's star must be a and the boy's
    // b.
    const bool exempt =
        std::any_of(pt::kDinaRemainderExemptPairs.begin(), pt::kDinaRemainderExemptPairs.end(),
                    [&](const pt::StarPair& pair) { return pair.a == girl && pair.b == boy; });
    if (exempt) return Grading(Grade::Uthamam, count + ", an exempt pair (dina-remainder)");
  }
  // Count 7 still fails, but its reason is tagged Vadham.
  if (c == pt::kDinaVadham) return Grading(Grade::Athamam, count + " (Vadham)");
  return Grading(Grade::Athamam, count);
}

Graded Gana(const Couple& k) {
  const auto boy = RowOf(k.boy.Star()).gana, girl = RowOf(k.girl.Star()).gana;
  const std::string boy_name(pt::kGanaNames[pt::At(boy)]);
  const std::string girl_name(pt::kGanaNames[pt::At(girl)]);
  if (boy == girl) return Grading(Grade::Uthamam, "both " + boy_name);
  // The genders differ here, so neither being Rakshasa means Deva with Manushya, which is
  // Mathimam; any pairing with Rakshasa fails.
  const bool deva_manushya = boy != pt::Rakshasa && girl != pt::Rakshasa;
  return Grading(deva_manushya ? Grade::Mathimam : Grade::Athamam,
                 "his " + boy_name + ", her " + girl_name);
}

Graded Mahendra(const Couple& k) {
  return Grading(pt::kMahendraCounts.Has(k.star_count) ? Grade::Uthamam : Grade::Athamam,
                 StarCountText(k));
}

Graded StreeDeergha(const Couple& k) {
  // Count 14 to 27 is Uthamam, 8 to 13 Mathimam, and 1 to 7 Athamam.
  const Grade grade = k.star_count > pt::kStreeDeerghaUthamamAbove    ? Grade::Uthamam
                      : k.star_count >= pt::kStreeDeerghaMathimamFrom ? Grade::Mathimam
                                                                      : Grade::Athamam;
  return Grading(grade, StarCountText(k));
}

Graded Yoni(const Couple& k) {
  const auto boy = RowOf(k.boy.Star()).animal, girl = RowOf(k.girl.Star()).animal;
  const std::string boy_name(pt::kAnimalNames[pt::At(boy)]);
  const std::string girl_name(pt::kAnimalNames[pt::At(girl)]);
  if (boy == girl) return Grading(Grade::Uthamam, "both " + boy_name);
  // Enemy pairs are matched in either order; unrelated different animals are Mathimam.
  const bool enemies =
      std::any_of(pt::kYoniEnemies.begin(), pt::kYoniEnemies.end(), [&](const pt::AnimalPair& p) {
        return (p.a == boy && p.b == girl) || (p.a == girl && p.b == boy);
      });
  if (enemies) {
    return Grading(Grade::Athamam, "his " + boy_name + ", her " + girl_name + ", enemies");
  }
  return Grading(Grade::Mathimam, "his " + boy_name + ", her " + girl_name);
}

Graded Rasi(const Couple& k) {
  const std::string place = "his sign " + Ordinal(k.sign_count) + " from hers";
  // sign_count runs 1..12, so sign_count - 1 always indexes the twelve entries.
  switch (pt::kRasiByCount[U(k.sign_count - 1)]) {
    // Count 1 means the same sign, so the stars decide; the same star fails here.
    case pt::RasiGrade::ByStars:
      if (k.boy.Star() < k.girl.Star()) {
        return Grading(Grade::Uthamam, "same sign, his star before hers");
      }
      return Grading(Grade::Athamam, k.boy.Star() == k.girl.Star()
                                         ? "same sign and star"
                                         : "same sign, his star after hers");
    case pt::RasiGrade::Uthamam: {
      const auto boy = static_cast<pt::SignCode>(k.boy.Sign());
      const auto girl = static_cast<pt::SignCode>(k.girl.Sign());
      // Count 7 is Uthamam except for Cancer with Capricorn or Leo with Aquarius, in either order.
      const bool excepted = std::any_of(
          pt::kRasiSeventhFails.begin(), pt::kRasiSeventhFails.end(), [&](const pt::SignPair& p) {
            return (p.a == boy && p.b == girl) || (p.a == girl && p.b == boy);
          });
      if (excepted) {
        return Grading(Grade::Athamam, place + ", but " + std::string(SignName(k.boy.Sign())) +
                                           " with " + std::string(SignName(k.girl.Sign())) +
                                           " fails");
      }
      return Grading(Grade::Uthamam, place);
    }
    case pt::RasiGrade::Mathimam:
      return Grading(Grade::Mathimam, place);
    case pt::RasiGrade::Athamam:
      break;
  }
  // The Athamam table entry breaks out of the switch to reach this return.
  return Grading(Grade::Athamam, place);
}

std::string_view RelationText(pt::Relation relation) {
  switch (relation) {
    case pt::Relation::Friend:
      return "a friend";
    case pt::Relation::Neutral:
      return "neutral";
    case pt::Relation::Enemy:
      break;
  }
  return "an enemy";
}

Graded RasiAdhipati(const Couple& k) {
  const auto boy = pt::LordOf(k.boy.Sign()), girl = pt::LordOf(k.girl.Sign());
  // Two signs with one lord pass outright, for example Aries and Scorpio, which are both ruled by
  // Mars.
  if (boy == girl) {
    return Grading(Grade::Uthamam, "both signs ruled by " + std::string(PlanetName(boy)));
  }
  // Each lord's view is read from its own friendship row, so the two views can differ.
  const auto his_view = pt::RelationOf(boy, girl), her_view = pt::RelationOf(girl, boy);
  const std::string his(PlanetName(boy)), hers(PlanetName(girl));
  const std::string why = "his " + his + " counts her " + hers + " " +
                          std::string(RelationText(his_view)) + ", her " + hers + " counts his " +
                          his + " " + std::string(RelationText(her_view));
  using R = pt::Relation;
  // Any enmity fails, mutual friendship passes, and everything else is Mathimam. Boy Leo (Sun)
  // with girl Cancer (Moon) is Uthamam, since each counts the other a friend; boy Aries (Mars)
  // with girl Gemini (Mercury) is Athamam, since Mars counts Mercury an enemy.
  if (his_view == R::Enemy || her_view == R::Enemy) return Grading(Grade::Athamam, why);
  if (his_view == R::Friend && her_view == R::Friend) return Grading(Grade::Uthamam, why);
  return Grading(Grade::Mathimam, why);
}

Graded Vasya(const Couple& k) {
  const auto boy = static_cast<pt::SignCode>(k.boy.Sign());
  const auto girl = static_cast<pt::SignCode>(k.girl.Sign());
  const std::string boy_name(SignName(k.boy.Sign())), girl_name(SignName(k.girl.Sign()));
  // his_to_her looks for his sign in the girl's row; her_to_his looks for her sign in the boy's
  // row.
  const bool his_to_her = pt::kVasya[pt::At(girl)].boy.Has(boy);
  const bool her_to_his = pt::kVasya[pt::At(boy)].boy.Has(girl);
  if (his_to_her && her_to_his) {
    return Grading(Grade::Uthamam, boy_name + " and " + girl_name + ", each vasya to the other");
  }
  if (his_to_her) {
    return Grading(Grade::Mathimam, "his " + boy_name + " is vasya to her " + girl_name);
  }
  // Reached when only her sign is vasya to his as well as when neither is. Boy Aries with girl Leo
  // fails, even though Leo is in the Aries row.
  return Grading(Grade::Athamam, "his " + boy_name + " is not vasya to her " + girl_name);
}

Graded Rajju(const Couple& k) {
  const auto& boy = RowOf(k.boy.Star());
  const auto& girl = RowOf(k.girl.Star());
  const std::string boy_name(pt::kRajjuNames[pt::At(boy.rajju)]);
  if (boy.rajju != girl.rajju) {
    return Grading(Grade::Uthamam, "his " + boy_name + " rajju, her " +
                                       std::string(pt::kRajjuNames[pt::At(girl.rajju)]) + " rajju");
  }
  const std::string same = "both " + boy_name + " rajju";
  // Under rajju-aroha, a shared rajju passes when one star is ascending and the other descending.
  // Ashwini (Pada, aroha) with Jyeshtha (Pada, avaroha) is an example.
  if (k.rules.Has(RuleVariant::RajjuAroha) && boy.rajju != pt::Siro &&
      boy.direction != girl.direction) {
    return Grading(Grade::Uthamam,
                   same + ", his " + std::string(pt::kDirectionNames[pt::At(boy.direction)]) +
                       ", hers " + std::string(pt::kDirectionNames[pt::At(girl.direction)]) +
                       " (rajju-aroha)");
  }
  return Grading(Grade::Athamam, same);
}

Graded Vedha(const Couple& k) {
  const int boy = k.boy.Star(), girl = k.girl.Star();
  const std::string pair = std::string(StarName(boy)) + " and " + std::string(StarName(girl));
  // Chitra's kNoVedha is -1, which never equals a valid star, so without the triad reading Chitra
  // has no vedha.
  if (RowOf(boy).vedha == girl) return Grading(Grade::Athamam, pair + " are vedha");
  if (k.rules.Has(RuleVariant::VedhaTriad)) {
    const bool triad = std::any_of(
        pt::kVedhaTriadPairs.begin(), pt::kVedhaTriadPairs.end(), [&](const pt::StarPair& p) {
          return (p.a == boy && p.b == girl) || (p.a == girl && p.b == boy);
        });
    if (triad) return Grading(Grade::Athamam, pair + " are vedha (vedha-triad)");
  }
  return Grading(Grade::Uthamam, pair + " are not vedha");
}

// ---- Counting and the verdict ------------------------------------------

Verdict VerdictFor(int count, bool essentials_present) {
  // A missing essential outweighs any count; nine passes with Rajju failing is still Not
  // recommended.
  if (!essentials_present) return Verdict::NotRecommended;
  if (count >= kExcellentFrom) return Verdict::Excellent;
  if (count >= kAcceptableFrom) return Verdict::Acceptable;
  return Verdict::NotRecommended;
}

// An empty list gives an empty string.
std::string JoinNames(const std::vector<std::string>& names) {
  std::string text;
  for (const auto& name : names) {
    if (!text.empty()) text += ", ";
    text += name;
  }
  return text;
}

void Judge(PoruthamMatch& match) {
  std::vector<std::size_t> undecided;
  bool essentials_present = true;
  for (std::size_t i = 0; i < match.poruthams.size(); ++i) {
    const auto& result = match.poruthams[i];
    if (result.grade == Grade::Undecided) {
      undecided.push_back(i);
      continue;
    }
    // Undecided results were skipped above, so Present() holds a value here.
    if (*result.Present()) {
      ++match.count;
    } else if (result.essential) {
      essentials_present = false;
      match.essentials_missing.emplace_back(result.Name());
    }
  }

  // An undecided porutham may pass or fail: the verdict stands only if every
  // way they could fall gives the same one.
  std::optional<Verdict> verdict;
  bool agree = true;
  // Tries every pass/fail combination of the undecided poruthams. With none, it runs once, so
  // verdict is always set before the dereference below. Among the graders here, only DinaByPada
  // yields Undecided. Example: seven passes with Dina undecided gives Not recommended if Dina
  // fails (an essential) and Excellent if it passes, so the verdict is Undecided.
  for (unsigned outcome = 0; outcome < (1U << undecided.size()); ++outcome) {
    int count = match.count;
    bool essentials = essentials_present;
    for (std::size_t j = 0; j < undecided.size(); ++j) {
      const bool passes = ((outcome >> j) & 1U) != 0;
      count += passes ? 1 : 0;
      if (!passes && match.poruthams[undecided[j]].essential) essentials = false;
    }
    const Verdict this_way = VerdictFor(count, essentials);
    if (verdict && *verdict != this_way) agree = false;
    verdict = this_way;
  }
  match.verdict = agree ? *verdict : Verdict::Undecided;

  // The tally counts decided passes only.
  const std::string tally = std::to_string(match.count) + " of 10";
  std::string reason;
  if (!match.essentials_missing.empty()) {
    reason = "missing essentials: " + JoinNames(match.essentials_missing) + "; " + tally;
  } else if (undecided.empty()) {
    // Every essential is known to be present only when none is missing and none is undecided.
    reason = "all five essentials present, " + tally;
  } else {
    reason = "no essential missing, " + tally;
  }
  for (auto i : undecided) {
    reason += "; " + std::string(match.poruthams[i].Name()) + " undecided, his pada unknown";
  }
  match.verdict_reason = reason;
}

}  // namespace

std::string_view Name(Porutham porutham) {
  return kPoruthamNames[static_cast<std::size_t>(porutham)];
}

bool IsEssential(Porutham porutham) {
  return std::find(kEssentials.begin(), kEssentials.end(), porutham) != kEssentials.end();
}

// Indexed by the Grade enum value, so the order follows Uthamam, Mathimam, Athamam, Undecided.
std::string_view Code(Grade grade) {
  constexpr std::array<std::string_view, 4> kCodes = {"U", "M", "A", "undecided"};
  return kCodes[static_cast<std::size_t>(grade)];
}

std::string_view Name(Grade grade) {
  constexpr std::array<std::string_view, 4> kNames = {"Uthamam", "Mathimam", "Athamam",
                                                      "undecided"};
  return kNames[static_cast<std::size_t>(grade)];
}

std::optional<bool> Presence(Grade grade) {
  if (grade == Grade::Undecided) return std::nullopt;
  return grade != Grade::Athamam;
}

std::string_view Name(Verdict verdict) {
  constexpr std::array<std::string_view, 4> kNames = {"Excellent", "Acceptable", "Not recommended",
                                                      "Undecided"};
  return kNames[static_cast<std::size_t>(verdict)];
}

// Krittika (2) pada 1 gives (8 + 0) / 9 = 0, Aries; pada 2 gives 9 / 9 = 1, Taurus.
std::optional<int> SignOfStarPada(int star, int pada) {
  if (star < 0 || star >= kNakshatraCount || pada < 1 || pada > 4) return std::nullopt;
  return pt::SignOfPada(star, pada);
}

Result<int> SignFromNakshatraPada(std::string_view nakshatra, int pada) {
  const auto star = NakshatraIndexOf(nakshatra);
  if (!star) return Result<int>::Fail("unknown nakshatra \"" + std::string(nakshatra) + "\"");
  if (pada < 1 || pada > 4) {
    return Result<int>::Fail("pada " + std::to_string(pada) + " is outside 1 to 4");
  }
  // Both the star and the pada were range-checked above, so the optional holds a value.
  return *SignOfStarPada(*star, pada);
}

Result<BirthStar> BirthStar::Make(int star, std::optional<int> pada, std::optional<int> sign) {
  using R = Result<BirthStar>;
  if (star < 0 || star >= kNakshatraCount) {
    return R::Fail("star " + std::to_string(star) + " is outside 0 to 26");
  }
  if (pada && (*pada < 1 || *pada > 4)) {
    return R::Fail("pada " + std::to_string(*pada) + " is outside 1 to 4");
  }
  if (sign && (*sign < 0 || *sign >= kSignCount)) {
    return R::Fail("sign " + std::to_string(*sign) + " is outside 0 to 11");
  }
  const std::string name(StarName(star));
  // A star's first and last padas give the only signs it can touch, so a sign matching neither
  // cannot hold it.
  const int first = pt::SignOfPada(star, 1), last = pt::SignOfPada(star, 4);
  if (pada) {
    const int holds = pt::SignOfPada(star, *pada);
    // Mrigasira pada 3 is (16 + 2) / 9 = 2, Gemini, so asking for Taurus with that pada is
    // refused.
    if (sign && *sign != holds) {
      return R::Fail(name + " pada " + std::to_string(*pada) + " is in " +
                     std::string(SignName(holds)) + ", not " + std::string(SignName(*sign)));
    }
    // With a pada, the sign is always taken from it, whether or not one was given.
    return BirthStar(star, pada, holds);
  }
  if (sign) {
    if (*sign != first && *sign != last) {
      return R::Fail(name + " is not in " + std::string(SignName(*sign)));
    }
    return BirthStar(star, std::nullopt, *sign);
  }
  // Krittika with neither pada nor sign is refused, because it spans Aries and Taurus.
  if (first != last) {
    return R::Fail(name + " spans " + std::string(SignName(first)) + " and " +
                   std::string(SignName(last)) + ": give the sign or the pada");
  }
  return BirthStar(star, std::nullopt, first);
}

bool BirthStar::MayBeInPada(int pada) const {
  if (pada < 1 || pada > 4) return false;
  if (pada_) return *pada_ == pada;
  // Krittika in Taurus with the pada unknown answers true for padas 2 to 4 and false for 1.
  return pt::SignOfPada(star_, pada) == sign_;
}

Result<BirthStar> BirthStarFromNames(std::string_view nakshatra, std::optional<int> pada,
                                     std::string_view sign) {
  const auto star = NakshatraIndexOf(nakshatra);
  if (!star) {
    return Result<BirthStar>::Fail("unknown nakshatra \"" + std::string(nakshatra) + "\"");
  }
  std::optional<int> sign_index;
  // An empty sign name means no sign, while a non-empty name that is not matched exactly is
  // refused.
  if (!sign.empty()) {
    sign_index = SignIndexOf(sign);
    if (!sign_index) return Result<BirthStar>::Fail("unknown sign \"" + std::string(sign) + "\"");
  }
  return BirthStar::Make(*star, pada, sign_index);
}

PoruthamMatch MatchPoruthams(const BirthStar& boy, const BirthStar& girl,
                             const PoruthamRules& rules) {
  // Both counts run from the girl to the boy and start at 1 for the same star or sign.
  const Couple k{boy, girl, rules, InclusiveCount(girl.Star(), boy.Star(), kNakshatraCount),
                 InclusiveCount(girl.Sign(), boy.Sign(), kSignCount)};
  // This order must match kAllPoruthams, because results are paired with their kinds by index
  // below.
  const std::array<Graded, kPoruthamCount> graded = {
      Dina(k), Gana(k),         Mahendra(k), StreeDeergha(k), Yoni(k),
      Rasi(k), RasiAdhipati(k), Vasya(k),    Rajju(k),        Vedha(k)};

  PoruthamMatch match;
  for (std::size_t i = 0; i < graded.size(); ++i) {
    auto& result = match.poruthams[i];
    result.kind = kAllPoruthams[i];
    result.grade = graded[i].grade;
    result.essential = IsEssential(result.kind);
    result.reason = graded[i].reason;
  }
  // Judge needs every result filled in first.
  Judge(match);
  match.rules = rules.Names();
  return match;
}

}  // namespace gunamela::matching
