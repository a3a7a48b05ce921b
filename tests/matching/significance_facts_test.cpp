// The sentences of the significance texts that say how this program gives its
// points, rebuilt here from the points tables themselves: when a table and its
// text part company, one of these fails and names the sentence it expected.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "matching/kuta.h"
#include "matching/kuta_tables.h"
#include "matching/names.h"

namespace gunamela::matching {
namespace {

using tables::TextGrid;

constexpr std::size_t U(int i) { return static_cast<std::size_t>(i); }

// "a", "a and b", "a, b and c" (or "or" in place of "and").
std::string JoinList(const std::vector<std::string>& items, std::string_view last_joiner) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) {
      text += i + 1 == items.size() ? " " + std::string(last_joiner) + " " : ", ";
    }
    text += items[i];
  }
  return text;
}

std::string Ordinal(int n) {
  const int tens = n % 100;
  const char* suffix = (tens >= 11 && tens <= 13) ? "th"
                       : n % 10 == 1              ? "st"
                       : n % 10 == 2              ? "nd"
                       : n % 10 == 3              ? "rd"
                                                  : "th";
  return std::to_string(n) + suffix;
}

std::string NumberWord(std::size_t n) {
  static const std::vector<std::string> kWords = {
      "none",     "one",     "two",     "three",     "four",     "five",     "six",
      "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",   "thirteen",
      "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};
  return n < kWords.size() ? kWords[n] : std::to_string(n);
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

template <std::size_t N>
bool Symmetric(const TextGrid<N, N>& grid) {
  for (std::size_t r = 0; r < N; ++r) {
    for (std::size_t c = 0; c < N; ++c) {
      if (grid[r][c] != grid[c][r]) return false;
    }
  }
  return true;
}

// A kuta that scores a class of each person from a square table: Vasya, Gana
// and Nadi. Its text states every cell of the table in clauses of three forms,
// which are rebuilt here from the table:
//   "of the same <class word> get <p>" when every pair of equal classes gets p,
//   otherwise "two A or two B <stars word> get <p>" for each value p;
//   "A with B gets <p>" for a pair scored alike whoever is the boy;
//   "a A boy with a B or C girl gets <p>" for a pair whose order matters.
template <std::size_t N>
struct ClassKuta {
  KutaKind kind;
  std::array<std::string, N> names;  // as the sentences use them
  const TextGrid<N, N>& grid;
  std::string class_word;  // "class", "gana"
  std::string stars_word;  // "stars"
};

template <std::size_t N>
std::vector<std::vector<std::string>> ExpectedClauses(const ClassKuta<N>& kuta) {
  std::vector<std::vector<std::string>> clauses;  // each: its accepted spellings
  const auto& g = kuta.grid;
  bool uniform = true;
  for (std::size_t i = 0; i < N; ++i) uniform = uniform && g[i][i] == g[0][0];
  if (uniform) {
    clauses.push_back({"of the same " + kuta.class_word + " get " + std::string(g[0][0])});
  } else {
    std::vector<std::string_view> values;
    for (std::size_t i = 0; i < N; ++i) {
      if (std::find(values.begin(), values.end(), g[i][i]) == values.end())
        values.push_back(g[i][i]);
    }
    for (auto value : values) {
      std::vector<std::string> members;
      for (std::size_t i = 0; i < N; ++i) {
        if (g[i][i] == value) members.push_back(kuta.names[i]);
      }
      std::string clause = "two " + members.front();
      for (std::size_t m = 1; m < members.size(); ++m) clause += " or two " + members[m];
      clauses.push_back({clause + " " + kuta.stars_word + " get " + std::string(value)});
    }
  }
  for (std::size_t i = 0; i < N; ++i) {
    for (std::size_t j = i + 1; j < N; ++j) {
      if (g[i][j] != g[j][i]) continue;
      const std::string points = " gets " + std::string(g[i][j]);
      clauses.push_back({kuta.names[i] + " with " + kuta.names[j] + points,
                         kuta.names[j] + " with " + kuta.names[i] + points});
    }
  }
  for (std::size_t boy = 0; boy < N; ++boy) {
    // Girls with the same points for this boy are named together.
    std::vector<std::string_view> values;
    for (std::size_t girl = 0; girl < N; ++girl) {
      if (girl == boy || g[boy][girl] == g[girl][boy]) continue;
      if (std::find(values.begin(), values.end(), g[boy][girl]) == values.end())
        values.push_back(g[boy][girl]);
    }
    for (auto value : values) {
      std::vector<std::string> girls;
      for (std::size_t girl = 0; girl < N; ++girl) {
        if (girl != boy && g[boy][girl] != g[girl][boy] && g[boy][girl] == value)
          girls.push_back(kuta.names[girl]);
      }
      clauses.push_back({"a " + kuta.names[boy] + " boy with a " + JoinList(girls, "or") +
                         " girl gets " + std::string(value)});
    }
  }
  return clauses;
}

// Every "... with ... gets p" clause that the text does contain must be true
// of the table, so a clause left over from an old table cannot survive.
template <std::size_t N>
void ExpectNoFalseClause(const ClassKuta<N>& kuta, const std::string& text) {
  std::map<std::string, std::size_t> index;
  for (std::size_t i = 0; i < N; ++i) index[kuta.names[i]] = i;
  const std::regex clause(
      R"((a )?([A-Z][a-z]+) (boy )?with (a )?([A-Z][a-z]+(?: or [A-Z][a-z]+)*) (girl )?gets ([0-9]+(?:\.[0-9]+)?))");
  for (std::sregex_iterator it(text.begin(), text.end(), clause), end; it != end; ++it) {
    const auto& m = *it;
    const bool ordered = m[3].matched;
    ASSERT_TRUE(index.count(m[2])) << m.str();
    const auto boy = index[m[2]];
    std::vector<std::string> girls;
    for (std::size_t at = 0, next; at != std::string::npos; at = next) {
      const std::string rest = m[5].str();
      next = rest.find(" or ", at);
      girls.push_back(rest.substr(at, next == std::string::npos ? next : next - at));
      if (next != std::string::npos) next += 4;
    }
    for (const auto& name : girls) {
      ASSERT_TRUE(index.count(name)) << m.str();
      const auto girl = index[name];
      EXPECT_EQ(kuta.grid[boy][girl], m[7].str()) << Name(kuta.kind) << ": " << m.str();
      if (!ordered) {
        EXPECT_EQ(kuta.grid[girl][boy], m[7].str()) << Name(kuta.kind) << ": " << m.str();
      }
    }
  }
  const std::regex same(R"(of the same [a-z]+ get ([0-9]+(?:\.[0-9]+)?))");
  for (std::sregex_iterator it(text.begin(), text.end(), same), end; it != end; ++it) {
    for (std::size_t i = 0; i < N; ++i) {
      EXPECT_EQ(kuta.grid[i][i], (*it)[1].str()) << Name(kuta.kind) << ": " << it->str();
    }
  }
  const std::regex two(
      R"(two ([A-Z][a-z]+)((?: or two [A-Z][a-z]+)*) [a-z]+ get ([0-9]+(?:\.[0-9]+)?))");
  for (std::sregex_iterator it(text.begin(), text.end(), two), end; it != end; ++it) {
    std::vector<std::string> members = {(*it)[1].str()};
    const std::string more = (*it)[2].str();
    for (auto at = more.find(" or two "); at != std::string::npos;
         at = more.find(" or two ", at + 1)) {
      const auto start = at + 8;
      members.push_back(more.substr(start, more.find(' ', start) - start));
    }
    for (const auto& name : members) {
      ASSERT_TRUE(index.count(name)) << it->str();
      EXPECT_EQ(kuta.grid[index[name]][index[name]], (*it)[3].str())
          << Name(kuta.kind) << ": " << it->str();
    }
  }
}

template <std::size_t N>
void ExpectTextStatesTheTable(const ClassKuta<N>& kuta) {
  const std::string text = SignificanceOf(kuta.kind);
  for (const auto& spellings : ExpectedClauses(kuta)) {
    bool found = false;
    for (const auto& spelling : spellings) found = found || Contains(text, spelling);
    EXPECT_TRUE(found) << Name(kuta.kind) << " text lacks the clause \"" << spellings.front()
                       << "\"";
  }
  ExpectNoFalseClause(kuta, text);
}

TEST(SignificanceFacts, VasyaStatesItsClassesAndEveryCell) {
  using namespace tables;
  const std::string text = SignificanceOf(KutaKind::Vasya);
  // The classes and their signs, as "Nara (human): Gemini, Virgo, Libra and
  // Aquarius." with Sagittarius, which is split, left out.
  for (int c = 0; c < 3; ++c) {
    std::vector<std::string> signs;
    for (int s = 0; s < kSignCount; ++s) {
      if (kVasyaOfSign[U(s)] == c) signs.emplace_back(kSignNames[U(s)]);
    }
    const std::string name(kVasyaNames[U(c)]);
    const auto at = text.find(name + " (");
    ASSERT_NE(at, std::string::npos) << name;
    const auto colon = text.find("): ", at);
    ASSERT_NE(colon, std::string::npos) << name;
    EXPECT_EQ(text.substr(colon + 3, text.find('.', colon) - colon - 3), JoinList(signs, "and"))
        << name;
  }
  // The Sagittarius split, read from the scorer itself.
  const int split = kSagittariusNaraUpTo;
  const auto sagittarius = static_cast<int>(*SignIndexOf("Sagittarius"));
  EXPECT_TRUE(Contains(text, "Sagittarius is split by the Moon's degree: up to " +
                                 std::to_string(split) + " degrees 59 minutes it is " +
                                 std::string(kVasyaNames[U(VasyaClassOf(sagittarius, split))]) +
                                 ", from " + std::to_string(split + 1) + " degrees " +
                                 std::string(kVasyaNames[U(VasyaClassOf(sagittarius, split + 1))])))
      << text;
  EXPECT_TRUE(Contains(
      text, "a reading that holds no degree counts as " +
                std::string(kVasyaNames[U(VasyaClassOf(sagittarius, LeadingDegrees("")))])));
  ExpectTextStatesTheTable(ClassKuta<3>{
      KutaKind::Vasya,
      {std::string(kVasyaNames[0]), std::string(kVasyaNames[1]), std::string(kVasyaNames[2])},
      kVasyaPoints,
      "class",
      "stars"});
}

TEST(SignificanceFacts, GanaStatesEveryCell) {
  using namespace tables;
  ExpectTextStatesTheTable(ClassKuta<3>{
      KutaKind::Gana,
      {std::string(kGanaNames[0]), std::string(kGanaNames[1]), std::string(kGanaNames[2])},
      kGanaPoints,
      "gana",
      "stars"});
}

TEST(SignificanceFacts, NadiStatesEveryCellByTheShortNames) {
  using namespace tables;
  std::array<std::string, 3> short_names;
  for (std::size_t n = 0; n < 3; ++n) {
    const auto name = kNadiNames[n];
    short_names[n] = std::string(name.substr(name.find('/') + 1));
  }
  ExpectTextStatesTheTable(ClassKuta<3>{KutaKind::Nadi, short_names, kNadiPoints, "nadi", "stars"});
}

// The grid shows these words; the text of the kuta explains each of them.
TEST(SignificanceFacts, EveryClassWordOfTheGridAppearsInItsText) {
  using namespace tables;
  auto expect_all = [](KutaKind kind, const auto& names) {
    const std::string text = SignificanceOf(kind);
    for (auto name : names) EXPECT_TRUE(Contains(text, name)) << Name(kind) << ": " << name;
  };
  expect_all(KutaKind::Varna, kVarnaNames);
  expect_all(KutaKind::Vasya, kVasyaNames);
  expect_all(KutaKind::Gana, kGanaNames);
  expect_all(KutaKind::Nadi, kNadiNames);
}

TEST(SignificanceFacts, VarnaStatesItsRankingDirectionAndSigns) {
  using namespace tables;
  const std::string text = SignificanceOf(KutaKind::Varna);
  std::vector<std::string> ranking(kVarnaNames.begin(), kVarnaNames.end());
  EXPECT_TRUE(Contains(text, "ranked from the top " + JoinList(ranking, "and"))) << text;

  // Which way the point goes, read from the table (index 0 ranks highest).
  bool girl_same_or_above = true, boy_same_or_above = true;
  for (std::size_t b = 0; b < 4; ++b) {
    for (std::size_t g = 0; g < 4; ++g) {
      const bool point = kVarnaPoints[b][g] == "1";
      girl_same_or_above = girl_same_or_above && point == (g <= b);
      boy_same_or_above = boy_same_or_above && point == (b <= g);
    }
  }
  ASSERT_TRUE(girl_same_or_above || boy_same_or_above) << "the Varna table follows neither rule";
  const std::string rule = girl_same_or_above
                               ? "gives the point when the girl's varna is the same as the boy's "
                                 "or above it, and 0 when it is below"
                               : "gives the point when the boy's varna is the same as the girl's "
                                 "or above it, and 0 when it is below";
  EXPECT_TRUE(Contains(text, rule)) << rule;
  EXPECT_TRUE(Contains(text, "a " + ranking[0] + " boy with a " + ranking[1] + " girl scores " +
                                 std::string(kVarnaPoints[0][1])));

  for (int v = 0; v < 4; ++v) {
    std::vector<std::string> signs;
    for (int s = 0; s < kSignCount; ++s) {
      if (kVarnaOfSign[U(s)] == v) signs.emplace_back(kSignNames[U(s)]);
    }
    const std::string sentence = JoinList(signs, "and") + " are " + ranking[U(v)];
    EXPECT_TRUE(Contains(text, sentence)) << sentence;
  }
}

TEST(SignificanceFacts, TaraStatesThePointsOfEachRemainder) {
  using namespace tables;
  const std::string text = SignificanceOf(KutaKind::Tara);
  // Counting forward from the boy's star, his own counting as the first, the
  // remainder after dividing by nine is the distance in the cycle of nine plus
  // one (9 standing for a remainder of 0). The table must depend on it alone.
  std::map<int, std::string> by_remainder;
  for (int b = 0; b < 9; ++b) {
    for (int g = 0; g < 9; ++g) {
      const int remainder = (g - b + 9) % 9 + 1;
      const std::string points(kTaraPoints[U(b)][U(g)]);
      const auto [it, inserted] = by_remainder.emplace(remainder, points);
      EXPECT_EQ(it->second, points) << "remainder " << remainder << " scores unevenly";
    }
  }
  std::vector<std::string> values;  // in the order of their first remainder
  for (const auto& [remainder, points] : by_remainder) {
    if (std::find(values.begin(), values.end(), points) == values.end()) values.push_back(points);
  }
  std::vector<std::string> clauses;
  for (const auto& value : values) {
    std::vector<std::string> remainders;
    for (const auto& [remainder, points] : by_remainder) {
      if (points == value) remainders.push_back(std::to_string(remainder));
    }
    clauses.push_back(JoinList(remainders, "and") +
                      (remainders.size() == 1 ? " gives " : " give ") + value);
  }
  std::string sentence = "scores by the remainder alone: ";
  for (std::size_t c = 0; c < clauses.size(); ++c) sentence += (c > 0 ? "; " : "") + clauses[c];
  EXPECT_TRUE(Contains(text, sentence)) << sentence;
  EXPECT_EQ(Contains(text, "Counting from the girl's star instead gives the same points"),
            Symmetric(kTaraPoints));
  EXPECT_TRUE(Contains(text, "forward from the boy's nakshatra to the girl's"));
}

TEST(SignificanceFacts, RashiNamesExactlyThePairsThatScoreZero) {
  using namespace tables;
  const std::string text = SignificanceOf(KutaKind::Rashi);
  std::vector<std::string> groups;
  std::set<int> positions;
  std::size_t zeros = 0;
  std::set<std::string> other_values;
  for (int b = 0; b < kSignCount; ++b) {
    std::vector<std::string> girls;
    for (int g = 0; g < kSignCount; ++g) {
      if (kRashiPoints[U(b)][U(g)] == "0") {
        girls.emplace_back(kSignNames[U(g)]);
        positions.insert((g - b + kSignCount) % kSignCount + 1);
        ++zeros;
      } else {
        other_values.emplace(kRashiPoints[U(b)][U(g)]);
      }
    }
    if (!girls.empty())
      groups.push_back(std::string(kSignNames[U(b)]) + " with " + JoinList(girls, "or"));
  }
  ASSERT_EQ(other_values.size(), 1u) << "the text speaks of one score for every other pair";
  EXPECT_TRUE(Contains(text, "gives " + *other_values.begin() + " points to every pair except " +
                                 NumberWord(zeros) + ", which get 0"));

  std::string pairs;
  for (const auto& group : groups) pairs += (pairs.empty() ? "" : "; ") + group;
  EXPECT_TRUE(Contains(text, "with the boy's sign first they are " + pairs + ".")) << pairs;

  std::vector<std::string> ordinals;
  for (int p : positions) ordinals.push_back(Ordinal(p));
  const std::string where = "the girl's sign is the " + JoinList(ordinals, "or") +
                            " from the boy's, counting his own as the first";
  EXPECT_TRUE(Contains(text, where)) << where;
  EXPECT_EQ(Contains(text, "swapping boy and girl can change the score"), !Symmetric(kRashiPoints));
}

// The helpers that build the expected sentences, on small cases.
TEST(SignificanceFacts, SentenceHelpers) {
  EXPECT_EQ(JoinList({"a"}, "or"), "a");
  EXPECT_EQ(JoinList({"a", "b"}, "or"), "a or b");
  EXPECT_EQ(JoinList({"a", "b", "c"}, "and"), "a, b and c");
  EXPECT_EQ(Ordinal(1), "1st");
  EXPECT_EQ(Ordinal(3), "3rd");
  EXPECT_EQ(Ordinal(11), "11th");
  EXPECT_EQ(Ordinal(12), "12th");
  EXPECT_EQ(NumberWord(19), "nineteen");
}

}  // namespace
}  // namespace gunamela::matching
