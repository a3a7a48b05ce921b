// The significance sentences that rest on the reference records (the animals
// and genders behind the Yoni table, the lords behind Graha Maitri, the gana
// and humour each star's page shows), rebuilt from the records and tables;
// and one spelling for all the written prose.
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
#include "matching/significance_prose.h"
#include "reference/info.h"

namespace gunamela::reference {
namespace {

using matching::KutaKind;
using matching::SignificanceOf;

// Turns a loop index into the std::size_t that the tables and name arrays are indexed with; every
// index passed here counts up from zero, so the cast keeps its value.
constexpr std::size_t U(int i) { return static_cast<std::size_t>(i); }

// Puts ", " between items and the joiner before the last one, with no comma before it: three items
// with "and" give "A, B and C", two give "A and B", one comes back alone and none gives an empty
// string.
std::string JoinList(const std::vector<std::string>& items, std::string_view last_joiner) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? " " + std::string(last_joiner) + " " : ", ";
    text += items[i];
  }
  return text;
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Lowercases byte by byte; the cast to unsigned char keeps std::tolower defined for bytes above
// 127.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// Rows are the boy's star and columns the girl's, and the cell is kept as the table's own text, so
// sentences can quote it exactly as written.
std::string_view YoniCell(int boy, int girl) {
  return matching::tables::kYoniPoints[U(boy)][U(girl)];
}

// A set, so the order of the two stars does not matter. Lowercasing means the enemy names in the
// text must be written in lowercase to compare equal.
std::set<std::string> AnimalPair(int a, int b) {
  return {Lower(NakshatraInfoAt(a).AnimalSymbol), Lower(NakshatraInfoAt(b).AnimalSymbol)};
}

TEST(SignificanceRecords, YoniStatesSharedAnimalsSameStarsAndEnemies) {
  const std::string text = SignificanceOf(KutaKind::Yoni);

  // Different stars with one animal, and one star for both.
  std::set<std::string_view> shared, female_self, male_self;
  // Only a Gender of exactly "Female" counts as female; any other value falls into the male set.
  for (int a = 0; a < 27; ++a) {
    const auto ra = NakshatraInfoAt(a);
    (ra.Gender == "Female" ? female_self : male_self).insert(YoniCell(a, a));
    for (int b = 0; b < 27; ++b) {
      if (a != b && ra.AnimalSymbol == NakshatraInfoAt(b).AnimalSymbol)
        shared.insert(YoniCell(a, b));
    }
  }
  // Each kind of pair must score a single value for the sentence to quote it; two different values
  // stop the test here rather than letting it quote one of them.
  ASSERT_EQ(shared.size(), 1u);
  ASSERT_EQ(female_self.size(), 1u);
  ASSERT_EQ(male_self.size(), 1u);
  EXPECT_TRUE(Contains(text, "two different stars with the same animal get the full " +
                                 std::string(*shared.begin()) + " points"));
  EXPECT_TRUE(Contains(text, "two people of the same star get " +
                                 std::string(*female_self.begin()) +
                                 " if it is a female star and " + std::string(*male_self.begin()) +
                                 " if a male one"));

  // The enemies the text names are exactly the animal pairs that can score 0.
  const auto from = text.find("natural enemies: ");
  ASSERT_NE(from, std::string::npos);
  // Skips the 17 characters of "natural enemies: " and stops before the next full stop, so
  // "natural enemies: x and y, z and w." leaves "x and y, z and w".
  const auto list = text.substr(from + 17, text.find('.', from) - from - 17);
  std::set<std::set<std::string>> named;
  // Splits on ", "; when no comma is left, substr takes the rest of the list, and at becomes npos,
  // which ends the loop.
  for (std::size_t at = 0; at != std::string::npos;) {
    const auto comma = list.find(", ", at);
    const auto item = list.substr(at, comma == std::string::npos ? comma : comma - at);
    const auto and_at = item.find(" and ");
    ASSERT_NE(and_at, std::string::npos) << item;
    // Adding 5 skips " and ". Each item becomes an unordered pair, just as AnimalPair builds them.
    named.insert({item.substr(0, and_at), item.substr(and_at + 5)});
    at = comma == std::string::npos ? comma : comma + 2;
  }
  std::set<std::set<std::string>> zero_pairs;
  // Kept as the cell's text so it is quoted as the table writes it; comparisons go through
  // std::stod, so "0.5" counts as higher than "0".
  std::string enemy_best = "0";
  bool low_cells_between_enemies = true;
  for (int a = 0; a < 27; ++a) {
    for (int b = 0; b < 27; ++b) {
      if (a == b) continue;
      const auto cell = YoniCell(a, b);
      if (cell == "0") zero_pairs.insert(AnimalPair(a, b));
      const bool enemies = named.count(AnimalPair(a, b)) > 0;
      // Any 0 or 1 between animals the text does not name as enemies clears the flag.
      if ((cell == "0" || cell == "1") && !enemies) low_cells_between_enemies = false;
      if (enemies && std::stod(std::string(cell)) > std::stod(enemy_best)) enemy_best = cell;
    }
  }
  // Both (a, b) and (b, a) are scanned, so a 0 in either direction counts. The named list must
  // match the zero pairs exactly: no extra pair and no missing one.
  EXPECT_EQ(named, zero_pairs);
  EXPECT_TRUE(low_cells_between_enemies);
  EXPECT_TRUE(Contains(text, "Enemy animals get " + enemy_best +
                                 " at most, and every 0 and every 1 "
                                 "in the table falls between enemies"));

  // Most of the remaining pairs follow the two stars' genders.
  std::map<std::string, std::map<std::string_view, int>> by_genders;
  int others = 0;
  for (int a = 0; a < 27; ++a) {
    for (int b = 0; b < 27; ++b) {
      const auto ra = NakshatraInfoAt(a), rb = NakshatraInfoAt(b);
      // Leaves out the diagonal, same-animal pairs and named enemies, the three cases checked
      // above.
      if (a == b || ra.AnimalSymbol == rb.AnimalSymbol || named.count(AnimalPair(a, b))) continue;
      const bool mixed = ra.Gender != rb.Gender;
      // Keyed "mixed" or by the shared Gender string, then by cell value. The lookups of "Female"
      // and "Male" further down rely on those exact strings; a missing key yields an empty string.
      ++by_genders[mixed ? "mixed" : std::string(ra.Gender)][YoniCell(a, b)];
      ++others;
    }
  }
  int following = 0;
  std::map<std::string, std::string> usual;
  for (const auto& [genders, counts] : by_genders) {
    // Among equal counts, max_element keeps the first, which in this map is the lowest cell text.
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](auto& x, auto& y) { return x.second < y.second; });
    usual[genders] = std::string(most->first);
    following += most->second;
  }
  // The gender rule must cover more than half of the remaining pairs but not all of them, since
  // the text claims only "most".
  EXPECT_GT(2 * following, others) << "the gender rule no longer describes most pairs";
  EXPECT_LT(following, others) << "every pair follows the gender rule: say so in the text";
  // Starts at "4" and is lowered by any smaller cell, so it stays "4" only if no remaining pair
  // scores below that.
  std::string lowest_other = "4";
  for (const auto& [genders, counts] : by_genders) {
    for (const auto& [cell, count] : counts) {
      if (std::stod(std::string(cell)) < std::stod(lowest_other)) lowest_other = std::string(cell);
    }
  }
  EXPECT_TRUE(Contains(text, "though a few other pairs get as little as " + lowest_other + "."))
      << lowest_other;
  EXPECT_TRUE(Contains(text, "Most other pairs are scored by gender: " + usual["mixed"] +
                                 " for a male and a female star, " + usual["Female"] +
                                 " for two female stars and " + usual["Male"] +
                                 " for two male ones"));
}

TEST(SignificanceRecords, MaitriStatesTheLordsAndWhereItGivesFiveAndZero) {
  const std::string text = SignificanceOf(KutaKind::GrahaMaitri);
  const auto& grid = matching::tables::kMaitriPoints;
  std::vector<std::string> lords;
  // Each lord appears once, in the order of the first sign it rules; the sentences list lords in
  // that order.
  std::vector<std::string> planets;  // in the order of their first sign
  for (int s = 0; s < 12; ++s) {
    lords.emplace_back(RashiInfoAt(s).RullingPlanet);
    if (std::find(planets.begin(), planets.end(), lords.back()) == planets.end())
      planets.push_back(lords.back());
  }
  auto signs_of = [&](const std::string& planet) {
    std::vector<std::string> signs;
    for (int s = 0; s < 12; ++s) {
      // Sign names come out in sign order, so each expected "rules" sentence lists them that way.
      if (lords[U(s)] == planet) signs.emplace_back(matching::kSignNames[U(s)]);
    }
    return signs;
  };
  for (const auto& planet : planets) {
    // A planet ruling signs 0 and 7 gives "<planet> rules <name of 0> and <name of 7>".
    const std::string rule = planet + " rules " + JoinList(signs_of(planet), "and");
    EXPECT_TRUE(Contains(text, rule)) << rule;
  }

  bool same_lord_five = true;
  std::vector<std::pair<int, int>> zeros;
  for (int b = 0; b < 12; ++b) {
    for (int g = 0; g < 12; ++g) {
      // A single same-lord cell that is not "5" clears the flag.
      if (lords[U(b)] == lords[U(g)] && grid[U(b)][U(g)] != "5") same_lord_five = false;
      if (grid[U(b)][U(g)] == "0") zeros.emplace_back(b, g);
      // An ASSERT inside the loop ends the test at the first cell that differs from its mirror
      // cell.
      ASSERT_EQ(grid[U(b)][U(g)], grid[U(g)][U(b)]) << "the text reads the table as symmetric";
    }
  }
  // Comparing the two booleans means the sentence must be present exactly when the rule holds, and
  // absent when it does not.
  EXPECT_EQ(Contains(text, "one planet ruling both signs always gives the full 5 points"),
            same_lord_five);

  // One lord takes part in every 0; name it and the lords it meets there.
  ASSERT_FALSE(zeros.empty());
  std::string common;
  for (const auto& planet : planets) {
    // If several lords touch every 0, the last one in first-sign order wins.
    if (std::all_of(zeros.begin(), zeros.end(), [&](auto z) {
          return lords[U(z.first)] == planet || lords[U(z.second)] == planet;
        })) {
      common = planet;
    }
  }
  ASSERT_FALSE(common.empty()) << "no one lord takes part in every 0";
  std::vector<std::string> met;
  for (const auto& planet : planets) {
    if (planet == common) continue;
    // The other lords that share at least one 0 with the common lord, in first-sign order.
    if (std::any_of(zeros.begin(), zeros.end(), [&](auto z) {
          return lords[U(z.first)] == planet || lords[U(z.second)] == planet;
        })) {
      met.push_back(planet);
    }
  }
  // The signs of the 0 cells themselves, on each side.
  std::set<int> common_signs, partner_signs;
  for (auto [b, g] : zeros) {
    // The side ruled by the common lord goes to common_signs, and the other side to partner_signs.
    // Sets drop repeats and sort signs by index.
    const bool boy_is_common = lords[U(b)] == common;
    common_signs.insert(boy_is_common ? b : g);
    partner_signs.insert(boy_is_common ? g : b);
  }
  auto names = [](const std::set<int>& signs) {
    std::vector<std::string> out;
    for (int s : signs) out.emplace_back(matching::kSignNames[U(s)]);
    return out;
  };
  // Only these two lords take "the" in the prose.
  const std::string article = common == "Sun" || common == "Moon" ? "the " : "";
  // Gives "0 comes only when the Sun meets A or B: S1 or S2 with S3, S4 or S5", using "or" in both
  // lists.
  const std::string sentence = "0 comes only when " + article + common + " meets " +
                               JoinList(met, "or") + ": " + JoinList(names(common_signs), "or") +
                               " with " + JoinList(names(partner_signs), "or");
  EXPECT_TRUE(Contains(text, sentence)) << sentence;
}

// The gana and the humour that each star's page shows, against the Gana and
// Nadi kutas' own classes, as their texts describe them.
TEST(SignificanceRecords, GanaAndNadiTextsMatchTheStarPages) {
  const std::string gana_text = SignificanceOf(KutaKind::Gana);
  // Each star's gana as the kuta counts it, and the first word of its page's
  // Temperaments ("Manushya (Human)" gives "Manushya").
  std::vector<std::pair<std::string, std::string>> stars;
  std::map<std::string, std::map<std::string, int>> page_words;
  for (int n = 0; n < 27; ++n) {
    const auto record = NakshatraInfoAt(n);
    // Scoring a star against itself gives the gana the kuta assigns to it, read from the boy's
    // side.
    const auto gana = matching::ScoreGanaKuta(record.Nakshatra, record.Nakshatra).BoyAttribute;
    // Text up to the first space; a Temperaments value with no space is taken whole, because find
    // returns npos.
    const std::string page_word(record.Temperaments.substr(0, record.Temperaments.find(' ')));
    stars.emplace_back(gana, page_word);
    ++page_words[gana][page_word];
  }
  // How the pages spell each gana: the word most of its stars show.
  std::map<std::string, std::string> spelling;
  for (const auto& [gana, counts] : page_words) {
    // The word that most of the gana's stars show; on a tie, the alphabetically first word wins.
    spelling[gana] = std::max_element(counts.begin(), counts.end(), [](auto& x, auto& y) {
                       return x.second < y.second;
                     })->first;
    // The text has to mention only the spellings that differ from the kuta's own name.
    if (spelling[gana] != gana) {
      const std::string note = "spelling " + gana + " as " + spelling[gana];
      EXPECT_TRUE(Contains(gana_text, note)) << note;
    }
  }
  std::vector<std::string> differing;
  for (int n = 0; n < 27; ++n) {
    const auto& [gana, page_word] = stars[U(n)];
    if (page_word != spelling[gana]) {
      differing.push_back(std::string(matching::kNakshatraNames[U(n)]) + " as " + page_word +
                          " where this kuta counts it " + gana);
    }
  }
  // Exactly one star's page may differ from its gana's usual spelling, and the text must list that
  // star in the form "<star> as <word> where this kuta counts it <gana>".
  ASSERT_EQ(differing.size(), 1u) << "the text speaks of one star whose page differs";
  EXPECT_TRUE(Contains(gana_text, "list " + differing.front())) << differing.front();

  // Each nadi is one humour, and its star pages show that humour as Dosha.
  const std::string nadi_text = SignificanceOf(KutaKind::Nadi);
  // Assumes nadi indexes 0, 1 and 2 are named in this order in the text.
  const std::array<std::string, 3> places = {"first", "middle", "last"};
  for (std::size_t nadi = 0; nadi < 3; ++nadi) {
    std::set<std::string_view> doshas;
    for (int n = 0; n < 27; ++n) {
      if (matching::tables::kNadiOfNakshatra[U(n)] == static_cast<int>(nadi))
        doshas.insert(NakshatraInfoAt(n).Dosha);
    }
    // Every star of a nadi must show the same Dosha, or the sentence would have nothing single to
    // quote.
    ASSERT_EQ(doshas.size(), 1u) << matching::tables::kNadiNames[nadi];
    const std::string sentence = std::string(matching::tables::kNadiNames[nadi]) + ", the " +
                                 places[nadi] + ", is " + std::string(*doshas.begin());
    EXPECT_TRUE(Contains(nadi_text, sentence)) << sentence;
  }
  EXPECT_TRUE(Contains(nadi_text, "Each star's page shows this humour as its Dosha"));
}

// ---- One spelling ----------------------------------------------------------

// American spellings that the written prose once used or could slip into; the
// prose is British, as Indian English is. The fixed list lines and record
// fields keep their own spellings and are not read here.
bool IsAmericanSpelling(const std::string& word) {
  // Whole lowercase words only, since AmericanSpellingsIn lowercases each word before asking.
  static const std::set<std::string> kWords = {
      "toward",      "afterward", "makeup",     "gray",      "jewelry",    "center",    "centers",
      "centered",    "fiber",     "fibers",     "theater",   "somber",     "luster",    "meager",
      "specter",     "defense",   "offense",    "pretense",  "traveled",   "traveling", "traveler",
      "travelers",   "counselor", "counselors", "counseled", "counseling", "labeled",   "modeled",
      "canceled",    "leveled",   "quarreled",  "signaled",  "marvelous",  "fulfill",   "fulfills",
      "fulfillment", "skillful",  "skillfully", "willful",   "enroll",     "aging",     "mold",
      "plow",        "skeptic",   "skeptical",  "catalog",   "dialog",     "anemia",    "edema",
      "diarrhea",    "estrogen",  "fetus",      "pediatric", "hemorrhage", "maneuver",  "esthetic"};
  // Checked before the patterns, so a listed word needs no pattern to match it.
  if (kWords.count(word)) return true;
  // -or where British writes -our: color, honors, favorable, behavior, humor ...
  static const std::regex kOr(
      "(colo|hono|favo|behavio|humo|labo|neighbo|vigo|valo|rumo|harbo|savo|flavo|splendo|"
      "endeavo|armo|ardo|cando|clamo|odo|ranco|parlo|vapo|tumo)r(s|ed|ing|able|ably|ful|fully|"
      "ite|ites|less|hood|hoods|ation)?");
  // -ize and -yze where British writes -ise and -yse, save words that are -ize
  // everywhere.
  static const std::regex kIze("[a-z]+(iz|yz)(e|es|ed|ing|ation|ations|er|ers)");
  static const std::set<std::string> kIzeAlways = {"prize",  "prizes", "prized",  "seize",
                                                   "seizes", "seized", "seizing", "size",
                                                   "sizes",  "sized",  "capsize"};
  // regex_match needs the whole word to match, so "humorous", "honorary" and "minor" pass. Because
  // [a-z]+ needs a letter before "iz", "size" would match, which is why kIzeAlways is consulted.
  return std::regex_match(word, kOr) || (std::regex_match(word, kIze) && !kIzeAlways.count(word));
}

// Every non-letter ends a word, so "make-up" is read as "make" and "up", and digits and
// apostrophes split words too.
std::vector<std::string> AmericanSpellingsIn(std::string_view text) {
  std::vector<std::string> found;
  std::string word;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    // The space read one place past the end flushes the last word of the text.
    const char c = i < text.size() ? text[i] : ' ';
    if (std::isalpha(static_cast<unsigned char>(c))) {
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (!word.empty()) {
      if (IsAmericanSpelling(word)) found.push_back(word);
      word.clear();
    }
  }
  return found;
}

// British forms go through AmericanSpellingsIn rather than IsAmericanSpelling, so the word
// splitting is tested as well; "make-up" passes only because of it.
TEST(Spelling, TheCheckKnowsBothSpellings) {
  for (const char* american :
       {"favorable", "honors", "color", "behavior", "humors", "center", "realize", "organized",
        "criticize", "analyze", "toward", "jewelry", "counselor", "skillful", "makeup"}) {
    EXPECT_TRUE(IsAmericanSpelling(american)) << american;
  }
  for (const char* british :
       {"favourable", "honours",   "colour",  "behaviour", "humours",   "centre",     "realise",
        "organised",  "criticise", "analyse", "towards",   "jewellery", "counsellor", "skilful",
        "make-up",    "prize",     "seize",   "humorous",  "honorary",  "vigorous",   "labourer",
        "odour",      "minor",     "mirror",  "judgement"}) {
    EXPECT_TRUE(AmericanSpellingsIn(british).empty()) << british;
  }
}

TEST(Spelling, AllWrittenProseIsBritish) {
  // Each American word becomes its own failure, and the check goes on, so one run lists them all.
  auto check = [](std::string_view owner, std::string_view field, std::string_view text) {
    for (const auto& word : AmericanSpellingsIn(text)) {
      ADD_FAILURE() << owner << " " << field << ": American spelling \"" << word << "\"";
    }
  };
  // Every significance paragraph is checked, by its index.
  for (std::size_t p = 0; p < matching::prose::kAllParagraphs.size(); ++p) {
    check("significance paragraph", std::to_string(p), matching::prose::kAllParagraphs[p]);
  }
  // Only the prose fields of each record are checked; name and list fields keep their own
  // spelling.
  for (int s = 0; s < 12; ++s) {
    const auto r = RashiInfoAt(s);
    check(r.EnglishName, "Looks", r.Looks);
    check(r.EnglishName, "Nature", r.Nature);
    check(r.EnglishName, "CareerAndFinance", r.CareerAndFinance);
    check(r.EnglishName, "LoveAndDomesticLife", r.LoveAndDomesticLife);
    check(r.EnglishName, "Health", r.Health);
  }
  for (int n = 0; n < 27; ++n) {
    const auto r = NakshatraInfoAt(n);
    check(r.Nakshatra, "GeneralAndPhysicalFeatures", r.GeneralAndPhysicalFeatures);
    check(r.Nakshatra, "PositiveHumanTraits", r.PositiveHumanTraits);
    check(r.Nakshatra, "NegativeHumanTraits", r.NegativeHumanTraits);
    check(r.Nakshatra, "BestCareerOptions", r.BestCareerOptions);
    check(r.Nakshatra, "DomesticLife", r.DomesticLife);
    check(r.Nakshatra, "Health", r.Health);
  }
}

}  // namespace
}  // namespace gunamela::reference
