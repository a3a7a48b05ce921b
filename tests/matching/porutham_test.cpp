// The ten poruthams: the star table row by row, the worked couples of the
// Tamil school, the Dina rules that go first, the unknown pada, the verdict,
// and each named rule set changing exactly what it is meant to change.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "matching/names.h"
#include "matching/porutham.h"
#include "matching/porutham_tables.h"
#include "matching/rule_set.h"

namespace gunamela::matching {
namespace {

namespace pt = porutham_tables;

// Checks the ten-porutham matcher against a star table written out row by row, against ten worked
// couples graded under both readings of Rajju, and against the rules Dina applies before its
// count. It also covers the unknown pada, birth-star and rule-set input, and whether each rule
// variant moves only the grades it names. Couples are built by two Make helpers that record a
// non-fatal failure naming the bad input and then return the value. MatchPoruthams always takes
// the boy first and the girl second, while every count runs from her star or sign to his.
// Exhaustive loops compare each unknown-pada result with every known-pada result it could stand
// for. CheckVariant runs all 108×108 star-and-pada couples with and without one variant and needs
// a predicate that accounts for every grade that moves.
BirthStar Make(std::string_view nakshatra, std::optional<int> pada, std::string_view sign) {
  const auto made = BirthStarFromNames(nakshatra, pada, sign);
  EXPECT_TRUE(made.Ok()) << nakshatra << " " << sign << ": " << made.Error();
  return made.Value();
}

// Index overload for loops that walk the tables by number: star 0–26, pada 1–4 or none, sign 0–11
// or none. When the sign is omitted it is derived from the pada, as the input tests below show.
BirthStar Make(int star, std::optional<int> pada, std::optional<int> sign) {
  const auto made = BirthStar::Make(star, pada, sign);
  EXPECT_TRUE(made.Ok()) << star << ": " << made.Error();
  return made.Value();
}

// Joins the ten grade codes, each followed by a space. The result is used only as failure context
// when a couple's pass count is wrong.
std::string Grades(const PoruthamMatch& match) {
  std::string out;
  for (const auto& p : match.poruthams) out += std::string(Code(p.grade)) + " ";
  return out;
}

// ---- The star table, row by row as the tradition lists it ---------------

struct StarRowText {
  // Must match the program's name at the row's position, since NakshatraIndexOf(star) is checked
  // against the row index.
  const char* star;
  const char* signs;  // by pada 1/2/3/4, or one sign for all four
  const char* gana;   // D, M, R
  // Two words split on a space: the animal name as the program spells it, then M or F for the sex.
  const char* yoni;   // animal and sex
  // One word for the three Siro rows, which the check maps to the "summit" direction. Otherwise
  // two words.
  const char* rajju;  // group and Aro/Ava, or Siro
  const char* nadi;
  int vedha;  // -1: none by default
};

// The listing's own spellings in the comments.
const StarRowText kStarRows[] = {
    {"Ashwini", "Ari", "D", "Horse M", "Pada Aro", "Adi", 17},
    {"Bharani", "Ari", "M", "Elephant M", "Kati Aro", "Madhya", 16},
    {"Krittika", "Ari/Tau/Tau/Tau", "R", "Sheep F", "Udara Aro", "Antya", 15},
    {"Rohini", "Tau", "M", "Serpent M", "Kanta Aro", "Antya", 14},
    {"Mrigasira", "Tau/Tau/Gem/Gem", "D", "Serpent F", "Siro", "Madhya", 22},  // Mrigashira
    {"Ardra", "Gem", "M", "Dog F", "Kanta Ava", "Adi", 21},
    {"Punarvasu", "Gem/Gem/Gem/Can", "D", "Cat F", "Udara Ava", "Adi", 20},
    {"Pushya", "Can", "D", "Sheep M", "Kati Ava", "Madhya", 19},
    {"Ashlesha", "Can", "R", "Cat M", "Pada Ava", "Antya", 18},
    {"Magha", "Leo", "R", "Rat M", "Pada Aro", "Antya", 26},
    {"Poorva Phalguni", "Leo", "M", "Rat F", "Kati Aro", "Madhya", 25},  // P.Phalguni
    {"Uttara Phalguni", "Leo/Vir/Vir/Vir", "M", "Cow M", "Udara Aro", "Adi", 24},
    {"Hasta", "Vir", "D", "Buffalo F", "Kanta Aro", "Adi", 23},
    {"Chitra", "Vir/Vir/Lib/Lib", "R", "Tiger F", "Siro", "Madhya", -1},
    {"Swati", "Lib", "D", "Buffalo M", "Kanta Ava", "Antya", 3},
    {"Vishakha", "Lib/Lib/Lib/Sco", "R", "Tiger M", "Udara Ava", "Antya", 2},
    {"Anuradha", "Sco", "D", "Deer F", "Kati Ava", "Madhya", 1},
    {"Jyeshtha", "Sco", "R", "Deer M", "Pada Ava", "Adi", 0},
    {"Moola", "Sag", "R", "Dog M", "Pada Aro", "Adi", 8},  // Mula
    {"Purva Ashadha", "Sag", "M", "Monkey M", "Kati Aro", "Madhya", 7},
    {"Uttara Ashadha", "Sag/Cap/Cap/Cap", "M", "Mongoose M", "Udara Aro", "Antya", 6},
    {"Shravana", "Cap", "D", "Monkey F", "Kanta Aro", "Antya", 5},
    {"Dhanistha", "Cap/Cap/Aqu/Aqu", "R", "Lion F", "Siro", "Madhya", 4},  // Dhanishta
    {"Shatabhisha", "Aqu", "R", "Horse F", "Kanta Ava", "Adi", 12},
    {"Poorva Bhadrapada", "Aqu/Aqu/Aqu/Pis", "M", "Lion M", "Udara Ava", "Adi", 11},
    {"Uttara Bhadrapada", "Pis", "M", "Cow F", "Kati Ava", "Madhya", 10},
    {"Revati", "Pis", "D", "Elephant F", "Pada Ava", "Antya", 9},
};

// Splits with getline on one character. Doubled separators give an empty part, and a trailing
// separator adds none. "Ari/Tau/Tau/Tau" gives four parts and "Tau" gives one.
std::vector<std::string> Split(const std::string& text, char by) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, by);) parts.push_back(part);
  return parts;
}

// Compares each program row with the listing: name index, the sign of every pada, gana, animal and
// sex, rajju group and direction, nadi and vedha partner. SCOPED_TRACE puts the star's name on
// every failure in the row.
TEST(StarTable, EveryRowAsListed) {
  ASSERT_EQ(std::size(kStarRows), pt::kStars.size());
  const std::map<std::string, std::string_view> gana = {
      {"D", "Deva"}, {"M", "Manushya"}, {"R", "Rakshasa"}};
  for (int n = 0; n < kNakshatraCount; ++n) {
    const auto& text = kStarRows[n];
    const auto& row = pt::kStars[static_cast<std::size_t>(n)];
    SCOPED_TRACE(text.star);
    EXPECT_EQ(NakshatraIndexOf(text.star), n);

    auto signs = Split(text.signs, '/');
    // A single sign stands for all four padas, so it is copied four times. Any other count except
    // one or four fails the assert that follows.
    if (signs.size() == 1) signs.assign(4, signs[0]);
    ASSERT_EQ(signs.size(), 4U);
    for (int p = 1; p <= 4; ++p) {
      const auto sign = SignOfStarPada(n, p);
      ASSERT_TRUE(sign.has_value());
      EXPECT_EQ(SignAbbreviation(*sign), signs[static_cast<std::size_t>(p - 1)]) << "pada " << p;
    }

    EXPECT_EQ(pt::kGanaNames[pt::At(row.gana)], gana.at(text.gana));
    const auto yoni = Split(text.yoni, ' ');
    EXPECT_EQ(pt::kAnimalNames[pt::At(row.animal)], yoni[0]);
    EXPECT_EQ(row.sex == pt::Male ? "M" : "F", yoni[1]);
    const auto rajju = Split(text.rajju, ' ');
    EXPECT_EQ(pt::kRajjuNames[pt::At(row.rajju)], rajju[0]);
    // Aro and Ava map to the program's "aroha" and "avaroha". The one-word Siro rows map to
    // "summit".
    const std::string direction = rajju.size() == 1   ? "summit"
                                  : rajju[1] == "Aro" ? "aroha"
                                                      : "avaroha";
    EXPECT_EQ(pt::kDirectionNames[pt::At(row.direction)], direction);
    const std::array<std::string_view, 3> nadis = {"Adi", "Madhya", "Antya"};
    EXPECT_EQ(nadis[pt::At(row.nadi)], text.nadi);
    // vedha is the partner's index and pairs are mutual. Ashwini's 17 is Jyeshtha, and Jyeshtha's
    // 0 is Ashwini. Chitra alone has -1.
    EXPECT_EQ(row.vedha, text.vedha);
  }
}

// The count includes both ends and wraps. From a star to itself is 1, to the next star is 2, and
// in twelve signs Pisces (11) to Aries (0) is 2.
TEST(Counting, InclusiveFromHerStar) {
  EXPECT_EQ(InclusiveCount(0, 1, 27), 2);    // Ashwini to Bharani
  EXPECT_EQ(InclusiveCount(0, 9, 27), 10);   // Ashwini to Magha
  EXPECT_EQ(InclusiveCount(0, 26, 27), 27);  // Ashwini to Revati
  EXPECT_EQ(InclusiveCount(5, 5, 27), 1);
  EXPECT_EQ(InclusiveCount(11, 0, 12), 2);  // Pisces to Aries
  // For different stars the count back is 29 minus the count forward.
  for (int a = 0; a < 27; ++a) {
    for (int b = 0; b < 27; ++b) {
      if (a != b) {
        EXPECT_EQ(InclusiveCount(b, a, 27), 29 - InclusiveCount(a, b, 27));
      }
    }
  }
}

// ---- Worked couples ------------------------------------------------------

struct Person {
  const char* star;
  int pada;
  const char* sign;
};

// Lists the girl first, though MatchPoruthams takes the boy first. star_count and sign_count are
// inclusive counts from her star and sign to his.
struct Couple {
  Person girl;
  Person boy;
  int star_count;
  int sign_count;
  // Dina, Gana, Mahendra, Stree, Yoni, Rasi, Adhipati, Vasya, Rajju, Vedha:
  // U/M/A for graded ones, Y/N for pass and fail, A8 for ashtama, N(a:Y) for
  // a Rajju fail that passes under the aroha reading.
  const char* listed;
  // Poruthams graded Uthamam or Mathimam under the default rules. In the first couple, U, Y, three
  // M and two Y make 7, while A, A and N fail.
  int count;
  // Seven passes can still be NotRecommended: in the first couple Dina fails, and the later tests
  // show Dina is an essential.
  Verdict verdict;
};

const Couple kCouples[] = {
    {{"Ashwini", 1, "Aries"},
     {"Punarvasu", 4, "Cancer"},
     7,
     4,
     "A U Y A M M M N Y Y",
     7,
     Verdict::NotRecommended},
    {{"Bharani", 1, "Aries"},
     {"Pushya", 1, "Cancer"},
     7,
     4,
     "A M Y A M M M N N(a:Y) Y",
     6,
     Verdict::NotRecommended},
    {{"Uttara Bhadrapada", 1, "Pisces"},
     {"Hasta", 1, "Virgo"},
     15,
     7,
     "U M N U M U A N Y Y",
     7,
     Verdict::Acceptable},
    {{"Ashwini", 1, "Aries"},
     {"Jyeshtha", 1, "Scorpio"},
     18,
     8,
     "A8 A N U M A U M N(a:Y) N",
     4,
     Verdict::NotRecommended},
    {{"Rohini", 1, "Taurus"},
     {"Shravana", 1, "Capricorn"},
     19,
     9,
     "A M Y U M M U N N Y",
     7,
     Verdict::NotRecommended},
    {{"Mrigasira", 1, "Taurus"},
     {"Dhanistha", 1, "Capricorn"},
     19,
     9,
     "A A Y U M M U N N N",
     5,
     Verdict::NotRecommended},
    {{"Ashlesha", 1, "Cancer"},
     {"Moola", 1, "Sagittarius"},
     11,
     6,
     "U U N M M A M M N(a:Y) N",
     6,
     Verdict::NotRecommended},
    {{"Rohini", 1, "Taurus"},
     {"Rohini", 3, "Taurus"},
     1,
     1,
     "U U N A U A U N N Y",
     5,
     Verdict::NotRecommended},
    {{"Hasta", 1, "Virgo"},
     {"Ashwini", 1, "Aries"},
     16,
     8,
     "A8 U Y U A A A N Y Y",
     5,
     Verdict::NotRecommended},
    {{"Magha", 1, "Leo"},
     {"Rohini", 1, "Taurus"},
     22,
     10,
     "A A Y U A M A N Y Y",
     5,
     Verdict::NotRecommended},
};

// Lets gtest name a failing couple by both stars and padas instead of printing the raw struct.
void PrintTo(const Couple& c, std::ostream* os) {
  *os << "girl " << c.girl.star << " " << c.girl.pada << ", boy " << c.boy.star << " "
      << c.boy.pada;
}

// U and Y mean Uthamam, and M means Mathimam. N(a:Y) means Uthamam only under the aroha reading.
// A, A8, N and any other token fall through to Athamam.
Grade ListedGrade(const std::string& token, bool aroha) {
  if (token == "U" || token == "Y") return Grade::Uthamam;
  if (token == "M") return Grade::Mathimam;
  if (token == "N(a:Y)") return aroha ? Grade::Uthamam : Grade::Athamam;
  return Grade::Athamam;  // A, A8, N
}

class WorkedCouples : public ::testing::TestWithParam<Couple> {};

// Per couple, checks both counts, all ten grades under both readings, the pass count, the verdict,
// the count quoted by the count-based reason, the ashtama text, and the set of missing essentials.
TEST_P(WorkedCouples, GradeAsListed) {
  const auto& c = GetParam();
  const auto girl = Make(c.girl.star, c.girl.pada, c.girl.sign);
  const auto boy = Make(c.boy.star, c.boy.pada, c.boy.sign);
  EXPECT_EQ(InclusiveCount(girl.Star(), boy.Star(), 27), c.star_count);
  EXPECT_EQ(InclusiveCount(girl.Sign(), boy.Sign(), 12), c.sign_count);

  const auto tokens = Split(c.listed, ' ');
  ASSERT_EQ(tokens.size(), 10U);
  // Only the N(a:Y) token depends on the reading, so every other grade must be the same under both
  // rule sets.
  for (bool aroha : {false, true}) {
    const auto rules = aroha ? PoruthamRules().With(RuleVariant::RajjuAroha) : PoruthamRules();
    const auto match = MatchPoruthams(boy, girl, rules);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      const auto& result = match.poruthams[i];
      EXPECT_EQ(result.kind, kAllPoruthams[i]);
      EXPECT_EQ(result.grade, ListedGrade(tokens[i], aroha))
          << result.Name() << " (" << tokens[i] << "): " << result.reason
          << (aroha ? " [rajju-aroha]" : "");
    }
  }
  // Count and verdict are checked under the default rules only, which is what the listed count and
  // verdict describe.
  const auto match = MatchPoruthams(boy, girl);
  EXPECT_EQ(match.count, c.count) << Grades(match);
  EXPECT_EQ(match.verdict, c.verdict) << match.verdict_reason;
  // The counting porutham says which count it used.
  EXPECT_NE(match.poruthams[2].reason.find("count " + std::to_string(c.star_count) + " from her"),
            std::string::npos)
      << match.poruthams[2].reason;
  // A8 marks his sign 8th from hers. Dina then reports the sign rule instead of any star count.
  if (tokens[0] == "A8") {
    EXPECT_EQ(match.poruthams[0].reason, "his sign 8th from hers (ashtama): Athamam");
  }
  // Expected missing essentials come from the listing. An essential whose default token maps to
  // Athamam counts, including N(a:Y), which fails by default. Sets are compared so that order does
  // not matter.
  std::set<std::string> missing;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (IsEssential(kAllPoruthams[i]) && ListedGrade(tokens[i], false) == Grade::Athamam) {
      missing.insert(std::string(Name(kAllPoruthams[i])));
    }
  }
  EXPECT_EQ(std::set<std::string>(match.essentials_missing.begin(), match.essentials_missing.end()),
            missing);
}

INSTANTIATE_TEST_SUITE_P(TamilSchool, WorkedCouples, ::testing::ValuesIn(kCouples));

// His Hasta with her Uttara Bhadrapada: Dina, Mahendra and Stree all quote count 15, yet grade
// Uthamam, Athamam and Uthamam. The verdict reason records 7 passes with no essential missing.
TEST(WorkedCouple, ReasonsReadAsOneLine) {
  const auto match =
      MatchPoruthams(Make("Hasta", 1, "Virgo"), Make("Uttara Bhadrapada", 1, "Pisces"));
  const std::vector<std::string> expected = {
      "count 15 from her star: Uthamam",
      "his Deva, her Manushya: Mathimam",
      "count 15 from her star: Athamam",
      "count 15 from her star: Uthamam",
      "his Buffalo, her Cow: Mathimam",
      "his sign 7th from hers: Uthamam",
      "his Mercury counts her Jupiter neutral, her Jupiter counts his Mercury an enemy: Athamam",
      "his Virgo is not vasya to her Pisces: Athamam",
      "his Kanta rajju, her Kati rajju: Uthamam",
      "Hasta and Uttara Bhadrapada are not vedha: Uthamam",
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(match.poruthams[i].reason, expected[i]);
  }
  EXPECT_EQ(match.verdict_reason, "all five essentials present, 7 of 10");
  EXPECT_EQ(match.rules, std::vector<std::string>{"default"});
}

TEST(WorkedCouple, BothReadingsOfTheSecondCouple) {
  // Bharani girl with Pushya boy: count 7, exempt under the remainder
  // reading, and Kati rajju ascending against descending.
  const auto girl = Make("Bharani", 1, "Aries");
  const auto boy = Make("Pushya", 1, "Cancer");
  // The order of the With calls is not kept: Text and rules list variants in a fixed order, as the
  // rules tests below also check.
  const auto both = PoruthamRules().With(RuleVariant::DinaRemainder).With(RuleVariant::RajjuAroha);
  const auto match = MatchPoruthams(boy, girl, both);
  EXPECT_EQ(match.poruthams[0].grade, Grade::Uthamam) << match.poruthams[0].reason;
  EXPECT_EQ(match.poruthams[8].grade, Grade::Uthamam) << match.poruthams[8].reason;
  // The default count is 6. The remainder reading exempts the Bharani-Pushya pair (1, 7), and the
  // aroha reading passes Kati ascending against descending, so Dina and Rajju both turn Uthamam
  // and the count becomes 8.
  EXPECT_EQ(match.count, 8);
  EXPECT_EQ(match.verdict, Verdict::Excellent);
  EXPECT_EQ(match.rules, (std::vector<std::string>{"dina-remainder", "rajju-aroha"}));
}

// ---- Dina: the rules that go before the count ----------------------------

TEST(Dina, SameStarByTheStar) {
  // Same-star Dina grade by star index. Rohini (3) is Uthamam and Ashwini (0) is Mathimam. A star
  // in neither set, such as Ashlesha (8), is Athamam.
  const std::set<int> uthamam = {3, 5, 7, 9, 12, 21};
  const std::set<int> mathimam = {0, 1, 2, 4, 6, 11, 13, 16};
  for (int n = 0; n < kNakshatraCount; ++n) {
    const auto person = Make(n, 1, std::nullopt);
    const auto dina = MatchPoruthams(person, person).poruthams[0];
    const Grade expected = uthamam.count(n)    ? Grade::Uthamam
                           : mathimam.count(n) ? Grade::Mathimam
                                               : Grade::Athamam;
    EXPECT_EQ(dina.grade, expected) << kNakshatraNames[static_cast<std::size_t>(n)];
    // rfind from position 0 is a prefix test: the reason must begin with "same star ".
    EXPECT_EQ(dina.reason.rfind("same star ", 0), 0U) << dina.reason;
  }
}

TEST(Dina, SameStarInTwoSignsIsStillTheSameStar) {
  // Krittika pada 1 is in Aries, pada 2 in Taurus: same star, not same sign.
  const auto dina =
      MatchPoruthams(Make("Krittika", 2, "Taurus"), Make("Krittika", 1, "Aries")).poruthams[0];
  // Krittika is index 2, in the Mathimam set. The same-star rule applies although her Aries and
  // his Taurus differ.
  EXPECT_EQ(dina.grade, Grade::Mathimam) << dina.reason;
}

TEST(Dina, SameSignWithDifferentStars) {
  // Ashwini and Bharani share Aries; the count from her star would say
  // otherwise (2 is good, 27 is not), but the sign rule goes first.
  const auto ashwini = Make("Ashwini", 2, "Aries");
  const auto bharani = Make("Bharani", 2, "Aries");
  // With the boy Ashwini and the girl Bharani, the count from her star would be 27, yet the
  // same-sign rule gives Uthamam. Swapped, the count would be 2, and it gives Athamam.
  const auto his_earlier = MatchPoruthams(ashwini, bharani).poruthams[0];
  EXPECT_EQ(his_earlier.grade, Grade::Uthamam);
  EXPECT_EQ(his_earlier.reason, "same sign, his star before hers: Uthamam");
  const auto his_later = MatchPoruthams(bharani, ashwini).poruthams[0];
  EXPECT_EQ(his_later.grade, Grade::Athamam);
  EXPECT_EQ(his_later.reason, "same sign, his star after hers: Athamam");
}

// Walks every star and pada for both partners, 27×27×16 placements, with each sign derived from
// its pada.
TEST(Dina, AshtamaGoesFirst) {
  // Girl Ashwini (Aries), boy Jyeshtha (Scorpio): count 18 is good, but his
  // sign is 8th from hers. Every couple with his sign 8th from hers fails.
  for (int girl = 0; girl < kNakshatraCount; ++girl) {
    for (int boy = 0; boy < kNakshatraCount; ++boy) {
      for (int gp = 1; gp <= 4; ++gp) {
        for (int bp = 1; bp <= 4; ++bp) {
          const auto g = Make(girl, gp, std::nullopt);
          const auto b = Make(boy, bp, std::nullopt);
          // Only his sign 8th from hers, counted inclusively, is checked; for example, Aries to
          // Scorpio is 8.
          if (InclusiveCount(g.Sign(), b.Sign(), 12) != 8) continue;
          const auto dina = MatchPoruthams(b, g).poruthams[0];
          ASSERT_EQ(dina.grade, Grade::Athamam) << girl << " " << boy;
          ASSERT_EQ(dina.reason, "his sign 8th from hers (ashtama): Athamam");
        }
      }
    }
  }
}

// From Ashwini, Uttara Phalguni is count 12 and Chitra is 14, and from Krittika, Jyeshtha is 16. A
// sign alone decides the grade when every pada it allows agrees. Leo holds only pada 1 of Uttara
// Phalguni, and Virgo holds Chitra padas 1 and 2, which both pass. Libra holds Chitra 3 and 4,
// which disagree.
TEST(Dina, CountsTwelveFourteenSixteenTurnOnHisPada) {
  struct Case {
    Person girl;
    const char* boy_star;
    std::optional<int> boy_pada;
    const char* boy_sign;
    Grade grade;
  };
  const Case cases[] = {
      // count 12 fails in his pada 1
      {{"Ashwini", 1, "Aries"}, "Uttara Phalguni", 1, "Leo", Grade::Athamam},
      {{"Ashwini", 1, "Aries"}, "Uttara Phalguni", 2, "Virgo", Grade::Mathimam},
      // pada unknown, but only pada 1 of the star is in Leo
      {{"Ashwini", 1, "Aries"}, "Uttara Phalguni", std::nullopt, "Leo", Grade::Athamam},
      {{"Ashwini", 1, "Aries"}, "Uttara Phalguni", std::nullopt, "Virgo", Grade::Mathimam},
      // count 14 fails in his pada 4
      {{"Ashwini", 1, "Aries"}, "Chitra", 4, "Libra", Grade::Athamam},
      {{"Ashwini", 1, "Aries"}, "Chitra", 3, "Libra", Grade::Mathimam},
      {{"Ashwini", 1, "Aries"}, "Chitra", std::nullopt, "Libra", Grade::Undecided},
      {{"Ashwini", 1, "Aries"}, "Chitra", std::nullopt, "Virgo", Grade::Mathimam},
      // count 16 fails in his pada 3
      {{"Krittika", 2, "Taurus"}, "Jyeshtha", 3, "Scorpio", Grade::Athamam},
      {{"Krittika", 2, "Taurus"}, "Jyeshtha", 1, "Scorpio", Grade::Mathimam},
      {{"Krittika", 2, "Taurus"}, "Jyeshtha", std::nullopt, "Scorpio", Grade::Undecided},
  };
  for (const auto& c : cases) {
    const auto girl = Make(c.girl.star, c.girl.pada, c.girl.sign);
    const auto boy = Make(c.boy_star, c.boy_pada, c.boy_sign);
    const auto dina = MatchPoruthams(boy, girl).poruthams[0];
    EXPECT_EQ(dina.grade, c.grade) << c.boy_star << " " << c.boy_sign << ": " << dina.reason;
    if (c.grade == Grade::Undecided) {
      EXPECT_NE(dina.reason.find("pada is unknown"), std::string::npos) << dina.reason;
      // An undecided Dina reports neither pass nor fail: Present() is empty.
      EXPECT_EQ(dina.Present(), std::nullopt);
    }
  }
}

TEST(Dina, VadhamAndTheLastStarFail) {
  // Count 7 (Vadham, 22nd from his star) and count 27 both fail by default.
  const auto vadham =
      MatchPoruthams(Make("Punarvasu", 4, "Cancer"), Make("Ashwini", 1, "Aries")).poruthams[0];
  EXPECT_EQ(vadham.reason, "count 7 from her star (Vadham): Athamam");
  const auto last =
      MatchPoruthams(Make("Revati", 1, "Pisces"), Make("Ashwini", 1, "Aries")).poruthams[0];
  EXPECT_EQ(last.reason, "count 27 from her star: Athamam");
}

// ---- The unknown pada ----------------------------------------------------

// Every sign a star can be in.
std::vector<int> SignsOf(int star) {
  // Per the star table, a star lies in at most two signs, and pada 1 and pada 4 fall in the first
  // and the last of them. Checking those two padas finds both signs.
  std::vector<int> signs = {*SignOfStarPada(star, 1)};
  if (*SignOfStarPada(star, 4) != signs[0]) signs.push_back(*SignOfStarPada(star, 4));
  return signs;
}

// Krittika in Taurus gives 2, 3 and 4, and in Aries gives 1.
std::vector<int> PadasIn(int star, int sign) {
  std::vector<int> padas;
  for (int p = 1; p <= 4; ++p) {
    if (*SignOfStarPada(star, p) == sign) padas.push_back(p);
  }
  return padas;
}

// With a pada unknown, a porutham is decided exactly when every pada the
// star can have in its sign gives the same grade, and then gives that grade.
TEST(UnknownPada, DecidedExactlyWhenEveryPossiblePadaAgrees) {
  // Runs under both the default rules and dina-remainder. Each star-and-sign placement with the
  // pada unknown is compared with every known pada pair its signs allow.
  int undecided = 0;
  for (const auto& rules : {PoruthamRules(), PoruthamRules().With(RuleVariant::DinaRemainder)}) {
    for (int gs = 0; gs < kNakshatraCount; ++gs) {
      for (int girl_sign : SignsOf(gs)) {
        for (int bs = 0; bs < kNakshatraCount; ++bs) {
          for (int boy_sign : SignsOf(bs)) {
            const auto unknown = MatchPoruthams(Make(bs, std::nullopt, boy_sign),
                                                Make(gs, std::nullopt, girl_sign), rules);
            std::array<std::set<Grade>, kPoruthamCount> seen;
            std::set<Verdict> verdicts;
            for (int gp : PadasIn(gs, girl_sign)) {
              for (int bp : PadasIn(bs, boy_sign)) {
                // The sign is omitted here, so each pada fixes its own sign, which matches the
                // sign in the unknown-pada call.
                const auto known =
                    MatchPoruthams(Make(bs, bp, std::nullopt), Make(gs, gp, std::nullopt), rules);
                for (std::size_t i = 0; i < seen.size(); ++i) {
                  seen[i].insert(known.poruthams[i].grade);
                }
                verdicts.insert(known.verdict);
              }
            }
            for (std::size_t i = 0; i < seen.size(); ++i) {
              const auto& result = unknown.poruthams[i];
              if (seen[i].size() == 1) {
                ASSERT_EQ(result.grade, *seen[i].begin()) << result.Name() << " " << result.reason;
              } else {
                ASSERT_EQ(result.grade, Grade::Undecided) << result.Name();
                // Only Dina may depend on the pada. Any other porutham that shows two grades fails
                // this assert.
                ASSERT_EQ(result.kind, Porutham::Dina);
                ++undecided;
              }
            }
            if (verdicts.size() == 1) {
              ASSERT_EQ(unknown.verdict, *verdicts.begin()) << unknown.verdict_reason;
            } else {
              // An undecided Dina leaves the verdict undecided only when it could change the
              // verdict. A couple that already fails another essential keeps a fixed verdict.
              ASSERT_EQ(unknown.verdict, Verdict::Undecided) << unknown.verdict_reason;
            }
          }
        }
      }
    }
  }
  // Makes sure at least one undecided case was reached, so the test cannot pass without checking
  // any.
  EXPECT_GT(undecided, 0);
}

TEST(UnknownPada, VerdictUndecidedOnlyWhenDinaDecidesIt) {
  // Girl Krittika 2 (Taurus), boy Jyeshtha: count 16; all else gives 8 of 10
  // with every other essential present, so Dina makes it Excellent or not.
  const auto girl = Make("Krittika", 2, "Taurus");
  const auto open = MatchPoruthams(Make("Jyeshtha", std::nullopt, "Scorpio"), girl);
  EXPECT_EQ(open.poruthams[0].grade, Grade::Undecided);
  EXPECT_EQ(open.count, 8);
  EXPECT_EQ(open.verdict, Verdict::Undecided);
  EXPECT_EQ(open.verdict_reason, "no essential missing, 8 of 10; Dina undecided, his pada unknown");
  EXPECT_EQ(MatchPoruthams(Make("Jyeshtha", 1, ""), girl).verdict, Verdict::Excellent);
  // Jyeshtha pada 3 is the pada on which count 16 fails. Dina becomes the only missing essential
  // and the verdict drops to NotRecommended, while pada 1 gives Excellent.
  const auto fails = MatchPoruthams(Make("Jyeshtha", 3, ""), girl);
  EXPECT_EQ(fails.verdict, Verdict::NotRecommended);
  EXPECT_EQ(fails.essentials_missing, std::vector<std::string>{"Dina"});

  // Girl Ashwini, boy Chitra in Libra: Dina undecided, but Gana (Deva with
  // Rakshasa) already fails, so the verdict stands.
  const auto decided =
      MatchPoruthams(Make("Chitra", std::nullopt, "Libra"), Make("Ashwini", std::nullopt, "Aries"));
  EXPECT_EQ(decided.poruthams[0].grade, Grade::Undecided);
  EXPECT_EQ(decided.verdict, Verdict::NotRecommended);
  EXPECT_EQ(decided.essentials_missing, std::vector<std::string>{"Gana"});
}

// ---- Making a person -----------------------------------------------------

TEST(BirthStarInput, SignFromStarAndPada) {
  // Signs are indices 0–11: Krittika pada 1 is Aries (0), pada 2 is Taurus (1), and Revati pada 4
  // is Pisces (11).
  EXPECT_EQ(SignFromNakshatraPada("Krittika", 1).Value(), 0);
  EXPECT_EQ(SignFromNakshatraPada("Krittika", 2).Value(), 1);
  EXPECT_EQ(SignFromNakshatraPada("Revati", 4).Value(), 11);
  EXPECT_EQ(SignFromNakshatraPada("Revati", 5).Error(), "pada 5 is outside 1 to 4");
  EXPECT_EQ(SignFromNakshatraPada("Revati", 0).Error(), "pada 0 is outside 1 to 4");
  // Names must be the program's own: "Mula" is refused, while the table's "Moola" is accepted.
  EXPECT_EQ(SignFromNakshatraPada("Mula", 1).Error(), "unknown nakshatra \"Mula\"");
  EXPECT_EQ(SignOfStarPada(27, 1), std::nullopt);
  // Stars outside 0–26 give no sign instead of an error.
  EXPECT_EQ(SignOfStarPada(-1, 1), std::nullopt);

  const auto derived = Make("Dhanistha", 3, "");
  EXPECT_EQ(derived.Sign(), 10);  // Aquarius
  EXPECT_EQ(derived.Pada(), 3);
  // Ashwini lies wholly in Aries, so neither a pada nor a sign is needed to place it.
  EXPECT_EQ(Make("Ashwini", std::nullopt, "").Sign(), 0);  // the whole star is in Aries
}

TEST(BirthStarInput, RefusesWhatCannotBe) {
  struct Case {
    const char* star;
    std::optional<int> pada;
    const char* sign;
    const char* error;
  };
  // A pada out of range is reported before any sign mismatch. Sign names are case-sensitive, and
  // "Poorva Ashadha" is refused because the table spells it "Purva Ashadha".
  const Case cases[] = {
      {"Krittika", 1, "Taurus", "Krittika pada 1 is in Aries, not Taurus"},
      {"Ashwini", std::nullopt, "Taurus", "Ashwini is not in Taurus"},
      {"Krittika", std::nullopt, "", "Krittika spans Aries and Taurus: give the sign or the pada"},
      {"Krittika", 5, "Taurus", "pada 5 is outside 1 to 4"},
      {"Krittika", 0, "", "pada 0 is outside 1 to 4"},
      {"Krittika", 2, "taurus", "unknown sign \"taurus\""},
      {"Poorva Ashadha", 2, "", "unknown nakshatra \"Poorva Ashadha\""},
  };
  for (const auto& c : cases) {
    const auto made = BirthStarFromNames(c.star, c.pada, c.sign);
    EXPECT_FALSE(made.Ok()) << c.star;
    EXPECT_EQ(made.Error(), c.error);
  }
  // The index overload reports the range each field must fall in.
  EXPECT_EQ(BirthStar::Make(27, 1, std::nullopt).Error(), "star 27 is outside 0 to 26");
  EXPECT_EQ(BirthStar::Make(3, 1, 12).Error(), "sign 12 is outside 0 to 11");
}

// ---- Rule sets -----------------------------------------------------------

TEST(Rules, ParsedFromACommaList) {
  // An empty list and "default" both give the default rules.
  EXPECT_TRUE(ParseRules("").Value().IsDefault());
  EXPECT_TRUE(ParseRules("default").Value().IsDefault());
  // Spaces around names are trimmed before lookup.
  const auto two = ParseRules(" vedha-triad , rajju-aroha");
  ASSERT_TRUE(two.Ok()) << two.Error();
  EXPECT_TRUE(two.Value().Has(RuleVariant::VedhaTriad));
  EXPECT_TRUE(two.Value().Has(RuleVariant::RajjuAroha));
  EXPECT_FALSE(two.Value().Has(RuleVariant::DinaRemainder));
  EXPECT_FALSE(two.Value().Has(RuleVariant::FriendshipOneWay));
  // Listed in a fixed order, and read back to the same rules.
  EXPECT_EQ(two.Value().Text(), "rajju-aroha,vedha-triad");
  // Text output parses back to equal rules.
  EXPECT_EQ(ParseRules(two.Value().Text()).Value(), two.Value());
  EXPECT_EQ(PoruthamRules().Text(), "default");

  PoruthamRules all;
  // Each variant's Name maps back to the same variant. All four, parsed in a different order,
  // equal the rules built with With.
  for (auto variant : kAllRuleVariants) {
    EXPECT_EQ(RuleVariantNamed(Name(variant)), variant);
    all = all.With(variant);
  }
  EXPECT_EQ(ParseRules("friendship-one-way,dina-remainder,vedha-triad,rajju-aroha").Value(), all);
}

TEST(Rules, RefusesUnknownAndEmptyNames) {
  EXPECT_EQ(ParseRules("rajju-aroha,rajju-arohaa").Error(),
            "unknown rule set \"rajju-arohaa\" (known: dina-remainder, rajju-aroha, vedha-triad, "
            "friendship-one-way)");
  // Names are case-sensitive.
  EXPECT_EQ(ParseRules("Rajju-Aroha").Ok(), false);
  EXPECT_EQ(ParseRules("rajju-aroha,,vedha-triad").Error(),
            "empty rule set name in \"rajju-aroha,,vedha-triad\"");
  // An empty name is refused wherever it appears, including after a trailing comma.
  EXPECT_FALSE(ParseRules("rajju-aroha,").Ok());
}

// ---- Each variant changes exactly what it names ---------------------------

// All 108 x 108 couples of star and pada.
template <typename F>
void ForEveryCouple(F&& visit) {
  // 27 stars × 4 padas on each side gives 11,664 visits, with each sign derived from its pada.
  // visit receives the boy first.
  for (int gs = 0; gs < kNakshatraCount; ++gs) {
    for (int gp = 1; gp <= 4; ++gp) {
      const auto girl = Make(gs, gp, std::nullopt);
      for (int bs = 0; bs < kNakshatraCount; ++bs) {
        for (int bp = 1; bp <= 4; ++bp) visit(Make(bs, bp, std::nullopt), girl);
      }
    }
  }
}

// The grade a porutham must move from, under the default rules, and the grade it must move to
// under the variant.
struct Change {
  Porutham porutham;
  Grade from;
  Grade to;
};

// Runs every couple with and without `variant` and hands each porutham whose
// grade differs to `expect_change`, which says whether that couple and
// porutham should change and to what; every other grade must stay.
template <typename Expected>
int CheckVariant(RuleVariant variant, Expected&& expected_change) {
  const auto with = PoruthamRules().With(variant);
  int changed = 0;
  // A failed ASSERT inside the lambda ends only that couple's call. The loop goes on to the next
  // couple.
  ForEveryCouple([&](const BirthStar& boy, const BirthStar& girl) {
    const auto before = MatchPoruthams(boy, girl);
    const auto after = MatchPoruthams(boy, girl, with);
    for (std::size_t i = 0; i < before.poruthams.size(); ++i) {
      // Asked of every porutham, not only those that changed. A predicted change that does not
      // happen fails the from and to checks, just as an unpredicted change fails the equality
      // check.
      const auto expected = expected_change(boy, girl, kAllPoruthams[i]);
      const Grade from = before.poruthams[i].grade, to = after.poruthams[i].grade;
      if (expected) {
        ASSERT_EQ(from, expected->from)
            << Name(variant) << " " << boy.Star() << "/" << *boy.Pada() << " girl " << girl.Star()
            << "/" << *girl.Pada() << " " << before.poruthams[i].reason;
        ASSERT_EQ(to, expected->to) << Name(variant) << " " << after.poruthams[i].reason;
        ++changed;
      } else {
        ASSERT_EQ(from, to) << Name(variant) << " changed " << before.poruthams[i].Name() << ": "
                            << before.poruthams[i].reason << " -> " << after.poruthams[i].reason;
      }
    }
  });
  // Counts the changes that were both predicted and observed, so callers can test the exact total.
  return changed;
}

TEST(Variants, DinaRemainderPassesCounts17_22_27AndSevenExemptPairs) {
  // Pairs of (girl star, boy star) indices, looked up in that order. {1, 7} is girl Bharani with
  // boy Pushya, count 7, the second worked couple.
  const std::set<std::pair<int, int>> exempt = {{1, 7},   {5, 11},  {6, 12}, {7, 13},
                                                {10, 16}, {18, 24}, {20, 26}};
  const int changed = CheckVariant(
      RuleVariant::DinaRemainder,
      [&](const BirthStar& boy, const BirthStar& girl, Porutham p) -> std::optional<Change> {
        if (p != Porutham::Dina) return std::nullopt;
        // The ashtama, same-star and same-sign rules still go first.
        if (InclusiveCount(girl.Sign(), boy.Sign(), 12) == 8) return std::nullopt;
        if (girl.Star() == boy.Star() || girl.Sign() == boy.Sign()) return std::nullopt;
        const int c = InclusiveCount(girl.Star(), boy.Star(), 27);
        // The counts 17, 22 and 27 and the exempt pairs must fail by default and pass under the
        // variant.
        if (c == 17 || c == 22 || c == 27 || exempt.count({girl.Star(), boy.Star()})) {
          return Change{p, Grade::Athamam, Grade::Uthamam};
        }
        return std::nullopt;
      });
  EXPECT_GT(changed, 0);
}

TEST(Variants, RajjuArohaPassesTheSameRajjuAscendingAgainstDescending) {
  const int changed = CheckVariant(
      RuleVariant::RajjuAroha,
      [](const BirthStar& boy, const BirthStar& girl, Porutham p) -> std::optional<Change> {
        if (p != Porutham::Rajju) return std::nullopt;
        const auto& b = pt::kStars[static_cast<std::size_t>(boy.Star())];
        const auto& g = pt::kStars[static_cast<std::size_t>(girl.Star())];
        // Only the same group, not Siro, with opposite directions may move: Athamam by default,
        // Uthamam under aroha.
        if (b.rajju != g.rajju || b.rajju == pt::Siro || b.direction == g.direction) {
          return std::nullopt;
        }
        return Change{p, Grade::Athamam, Grade::Uthamam};
      });
  // Four groups of six stars, three ascending against three descending, both
  // ways round, at 16 pada pairs each.
  EXPECT_EQ(changed, 4 * 3 * 3 * 2 * 16);
}

TEST(Variants, VedhaTriadMakesChitraVedhaToMrigasiraAndDhanistha) {
  const int changed = CheckVariant(
      RuleVariant::VedhaTriad,
      [](const BirthStar& boy, const BirthStar& girl, Porutham p) -> std::optional<Change> {
        if (p != Porutham::Vedha) return std::nullopt;
        // Chitra is 13, Mrigasira 4 and Dhanistha 22, and the set ignores which partner is which.
        const std::set<int> pair = {boy.Star(), girl.Star()};
        if (pair == std::set<int>{4, 13} || pair == std::set<int>{13, 22}) {
          return Change{p, Grade::Uthamam, Grade::Athamam};
        }
        return std::nullopt;
      });
  // Two star pairs, each in both orders, at 16 pada pairs each, gives 64 changes, all from Uthamam
  // to Athamam.
  EXPECT_EQ(changed, 2 * 2 * 16);
}

TEST(Variants, FriendshipOneWayLeavesThePoruthamsAlone) {
  // The predicate predicts nothing, so no porutham grade may move for any couple under the one-way
  // friendship variant.
  const int changed = CheckVariant(RuleVariant::FriendshipOneWay,
                                   [](const BirthStar&, const BirthStar&,
                                      Porutham) -> std::optional<Change> { return std::nullopt; });
  EXPECT_EQ(changed, 0);
}

}  // namespace
}  // namespace gunamela::matching
