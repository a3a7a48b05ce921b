/*
 * Checks that ranking one profile against every stored profile of the other gender gives each
 * couple the same points, total, verdict and dosha flags as the full pipeline match, and that the
 * birth-time flag covers every couple whose total can change within 15 minutes. Smaller libraries
 * then pin down single rules: the Nadi and Bhakoot doshas, the Manglik and birth-time flags, the
 * sort order, the filters and the top-N cut. These libraries are built from chosen Moon longitudes
 * through a computer that looks fields up by name. Ranking candidates parsed from CSV text, for a
 * typed-in subject, is compared with ranking the same boys after they are imported. The half-point
 * text form is checked at its edge values.
 */
#include <gtest/gtest.h>

#include <map>

#include "pipeline/match.h"
#include "pipeline/sensitivity.h"
#include "profiles/default_computer.h"
#include "profiles/exchange.h"
#include "profiles/rank.h"
#include "tests/profiles/fixtures.h"

namespace gunamela::profiles {
namespace {

// Records a non-fatal failure with the library's error text if opening fails, since gtest's ASSERT
// macros can only be used in functions returning void.
Library OpenOrFail(const std::filesystem::path& path) {
  auto library = Library::Open(path);
  EXPECT_TRUE(library) << library.error();
  return std::move(library).value();
}

// Random births, and births minutes either side of a nakshatra boundary, a
// sign boundary and a Sagittarius Moon's 16th degree, so that every part of
// a score and of the birth-time flag is reached.
std::vector<ProfileEntry> Births() {
  std::vector<ProfileEntry> births;
  // A fixed seed gives the same 300 random births on every run; odd indices are girls, so each
  // gender gets 150.
  std::mt19937 rng(20240501);
  for (int i = 0; i < 300; ++i) {
    const Gender gender = i % 2 ? Gender::Girl : Gender::Boy;
    births.push_back(testing::RandomEntry(rng, gender, "R" + std::to_string(i)));
  }
  int n = 0;
  // Four marks, each tried 40 and 7 minutes before and after, for each gender, add 4 × 4 × 2 = 32
  // births. n runs from 0 to 31, so years cycle from 1990 to 2019 and then 1990 and 1991 again.
  for (double mark : {256.0, 240.0, 13.0 + 1.0 / 3.0, 90.0}) {
    for (double minutes : {-40.0, -7.0, 7.0, 40.0}) {
      for (Gender gender : {Gender::Boy, Gender::Girl}) {
        births.push_back(
            testing::BirthNearMark(1990 + n % 30, mark, minutes, gender, "M" + std::to_string(n)));
        ++n;
      }
    }
  }
  return births;
}

// Every ranking row must say what the program's full match says of the
// couple: the same points, total and verdict; and a couple whose total can
// change within 15 minutes of either birth time must be flagged.
TEST(RankLibrary, AgreesWithTheFullMatchForEveryCouple) {
  testing::TempFolder folder;
  Library library = OpenOrFail(folder / "p.sqlite");
  const auto births = Births();
  std::vector<ImportRow> rows;
  // Import rows are numbered from 1 in birth order.
  for (std::size_t i = 0; i < births.size(); ++i) rows.push_back({i + 1, births[i]});
  const auto imported = library.Import(rows, DefaultComputer());
  ASSERT_TRUE(imported) << imported.error();
  // The message is streamed only when the count falls short.
  ASSERT_EQ(imported->imported, births.size()) << imported->errors.front().message;

  // Both maps are keyed by profile id, so each ranking row can be traced back to the stored data
  // of both persons.
  std::map<std::int64_t, pipeline::PanelTexts> panels;
  std::map<std::int64_t, Profile> profiles;
  ASSERT_TRUE(library.ForEachProfile([&](const Profile& p) {
    // Each profile's panel texts are rebuilt from its stored person fields, which gives
    // MatchFromPanels its input for that person.
    panels[p.id] = ParsePersonFields(p.entry.person)->panel;
    profiles[p.id] = p;
  }));

  // With 166 boys and 166 girls, each of the 332 subjects is ranked against 166 others. That makes
  // 55,112 couples, each checked twice, once from either side.
  std::size_t couples = 0, flagged = 0, changing = 0, sagittarius = 0;
  for (const auto& [subject_id, subject] : profiles) {
    const auto ranking = library.Count(OtherGender(subject.entry.gender));
    const auto ranked = RankLibrary(library, SubjectOf(subject));
    ASSERT_TRUE(ranked) << ranked.error();
    // The ranking holds one row per stored profile of the other gender, none skipped.
    ASSERT_EQ(static_cast<std::int64_t>(ranked->rows.size()), *ranking);
    for (const RankRow& row : ranked->rows) {
      const bool subject_is_boy = subject.entry.gender == Gender::Boy;
      // MatchFromPanels takes the boy first, so the subject and the row are put in that order
      // whichever of them is the subject.
      const std::int64_t boy = subject_is_boy ? subject_id : row.id;
      const std::int64_t girl = subject_is_boy ? row.id : subject_id;
      const pipeline::MatchResult match = pipeline::MatchFromPanels(panels[boy], panels[girl]);
      // Names both persons in any failure below.
      SCOPED_TRACE(profiles[boy].entry.person.name + " with " + profiles[girl].entry.person.name);
      ASSERT_EQ(row.total, match.TotalPoints);
      EXPECT_EQ(row.verdict, match.Verdict);
      // Kutas follows the order of kAllKutas, so the k-th kuta of the match is compared with the
      // row's text for the same kind.
      for (std::size_t k = 0; k < match.Kutas.size(); ++k) {
        EXPECT_EQ(row.PointsText(matching::kAllKutas[k]), match.Kutas[k].Points.value());
      }
      const auto& nadi = match.Kutas[static_cast<std::size_t>(matching::KutaKind::Nadi)];
      // Nadi dosha follows equal Nadi attributes, not the Nadi points.
      EXPECT_EQ(row.nadi_dosha, nadi.BoyAttribute == nadi.GirlAttribute);
      // Bhakoot dosha is read off the Rashi kuta scoring zero.
      EXPECT_EQ(row.bhakoot_dosha,
                match.Kutas[static_cast<std::size_t>(matching::KutaKind::Rashi)].Points == "0");
      EXPECT_EQ(row.name, profiles[row.id].entry.person.name);
      EXPECT_EQ(row.sign, profiles[row.id].computed.sign);
      EXPECT_EQ(row.nakshatra, profiles[row.id].computed.nakshatra);
      const auto sensitivity =
          pipeline::ComputeCoupleSensitivity(*match.BoyMoon, *match.GirlMoon, 15);
      // Flagging a couple whose total stays put is allowed; missing one whose total changes is
      // not.
      EXPECT_TRUE(row.may_change || !sensitivity.total_changes);
      ++couples;
      flagged += row.may_change;
      changing += sensitivity.total_changes;
      sagittarius += match.BoySign == "Sagittarius" || match.GirlSign == "Sagittarius";
    }
  }
  // The births were chosen to reach these cases; a change that lost them
  // would leave the checks above with nothing to check.
  EXPECT_GT(couples, 20000u);
  EXPECT_GT(changing, 500u);
  // More flagged than changing couples shows the flag reaches beyond the exact changes, as the
  // check in the loop allows.
  EXPECT_GT(flagged, changing);
  EXPECT_GT(sagittarius, 2000u);
}

// ---- Sorting and filters, on chosen Moons ------------------------------

struct Person {
  const char* name;
  Gender gender;
  double longitude;
  std::optional<bool> manglik;
  std::optional<double> steady_minutes;
};

// A library of the persons, with their Moons as given.
struct ChosenLibrary {
  // Members are built in declaration order, so the folder exists before the library file is opened
  // inside it, and the library is destroyed first.
  testing::TempFolder folder;
  Library library;
  // Profile ids by person name; a repeated name keeps the last id.
  std::map<std::string, std::int64_t> ids;

  explicit ChosenLibrary(const std::vector<Person>& persons)
      : library(OpenOrFail(folder / "p.sqlite")) {
    // The table is filled for all persons before any is added, so the computer can answer for
    // every name.
    std::map<std::string, ComputedFields> table;
    for (const Person& p : persons) {
      table[p.name] = testing::FieldsAt(p.longitude, p.manglik, p.steady_minutes);
    }
    const auto computer = testing::TableComputer(table);
    for (const Person& p : persons) {
      // Each person starts from a fixed boy or girl entry with only the name changed; the table
      // the computer reads is keyed by that name.
      ProfileEntry e = p.gender == Gender::Boy ? testing::DelhiBoy() : testing::MumbaiGirl();
      e.person.name = p.name;
      const auto id = library.Add(e, computer);
      EXPECT_TRUE(id) << id.error();
      ids[p.name] = *id;
    }
  }

  // ids.at throws for a name that was not added.
  RankSubject Subject(const std::string& name) { return SubjectOf(*library.Show(ids.at(name))); }
};

// Nakshatra starts: Ashwini 0, Bharani 13.34, Ardra 66.67, Pushya 93.34,
// Rohini 40, all in the sign the degrees say.
constexpr double kAshwini = 5.0;   // Aries
constexpr double kBharani = 20.0;  // Aries
constexpr double kArdra = 70.0;    // Gemini
constexpr double kPushya = 100.0;  // Cancer
constexpr double kRohini = 45.0;   // Taurus

TEST(RankLibrary, NadiDoshaIsTheSameNadiWhateverItsPoints) {
  ChosenLibrary chosen({{"Boy", Gender::Boy, kAshwini, {}, {}},
                        {"Ardra", Gender::Girl, kArdra, {}, {}},      // Vatha with Vatha: 2 points
                        {"Bharani", Gender::Girl, kBharani, {}, {}},  // Vatha with Pitha: 8
                        {"Pitha boy", Gender::Boy, kBharani, {}, {}},
                        {"Pushya", Gender::Girl, kPushya, {}, {}}});  // Pitha with Pitha: 0
  const auto ranked = RankLibrary(chosen.library, chosen.Subject("Boy"));
  ASSERT_TRUE(ranked);
  std::map<std::string, RankRow> by_name;
  for (const RankRow& row : ranked->rows) by_name[row.name] = row;
  // Ardra shares the boy's Nadi and scores 2 points, yet the flag is still set.
  EXPECT_EQ(by_name["Ardra"].PointsText(matching::KutaKind::Nadi), "2");
  EXPECT_TRUE(by_name["Ardra"].nadi_dosha);
  EXPECT_EQ(by_name["Bharani"].PointsText(matching::KutaKind::Nadi), "8");
  EXPECT_FALSE(by_name["Bharani"].nadi_dosha);

  // A second subject at Bharani's longitude meets Pushya with a shared Nadi scoring 0.
  const auto pitha = RankLibrary(chosen.library, chosen.Subject("Pitha boy"));
  ASSERT_TRUE(pitha);
  for (const RankRow& row : pitha->rows) {
    // Only Pushya's row is checked in this ranking.
    if (row.name == "Pushya") {
      EXPECT_EQ(row.PointsText(matching::KutaKind::Nadi), "0");
      EXPECT_TRUE(row.nadi_dosha);
    }
  }
}

TEST(RankLibrary, TheBoyIsScoredFirstWhoeverIsRanked) {
  // Boy Taurus with girl Cancer: Rashi 0; boy Cancer with girl Taurus: 7.
  ChosenLibrary chosen({{"Taurus boy", Gender::Boy, kRohini, {}, {}},
                        {"Cancer boy", Gender::Boy, kPushya, {}, {}},
                        {"Cancer girl", Gender::Girl, kPushya, {}, {}},
                        {"Taurus girl", Gender::Girl, kRohini, {}, {}}});
  // Ranks for the subject and returns the candidate's row. If the candidate is missing, a failure
  // is added and an empty row returned, so the checks below fail instead of stopping.
  const auto of = [&](const std::string& subject, const std::string& candidate) {
    const auto ranked = RankLibrary(chosen.library, chosen.Subject(subject));
    for (const RankRow& row : ranked->rows) {
      if (row.name == candidate) return row;
    }
    ADD_FAILURE() << candidate << " not ranked";
    return RankRow{};
  };
  // Both directions of the Taurus boy with the Cancer girl carry the dosha, and neither direction
  // of the reverse pair does. The genders decide the Rashi score, not who is the subject.
  EXPECT_TRUE(of("Cancer girl", "Taurus boy").bhakoot_dosha);
  EXPECT_TRUE(of("Taurus boy", "Cancer girl").bhakoot_dosha);
  EXPECT_FALSE(of("Taurus girl", "Cancer boy").bhakoot_dosha);
  EXPECT_FALSE(of("Cancer boy", "Taurus girl").bhakoot_dosha);
  // The total is also the same from either side.
  EXPECT_EQ(of("Cancer girl", "Taurus boy").total, of("Taurus boy", "Cancer girl").total);
}

TEST(RankLibrary, ManglikAndBirthTimeFlags) {
  ChosenLibrary chosen({{"Manglik boy", Gender::Boy, kPushya, true, 600.0},
                        {"Unsteady boy", Gender::Boy, kPushya, false, 10.0},
                        {"Both", Gender::Girl, kAshwini, true, 600.0},
                        {"Only him", Gender::Girl, kAshwini, false, 600.0},
                        {"Unknown", Gender::Girl, kAshwini, std::nullopt, 600.0},
                        {"Near a boundary", Gender::Girl, kAshwini, true, 15.0},
                        {"Times unknown", Gender::Girl, kAshwini, true, std::nullopt}});
  const auto ranked = RankLibrary(chosen.library, chosen.Subject("Manglik boy"));
  ASSERT_TRUE(ranked);
  std::map<std::string, RankRow> by_name;
  for (const RankRow& row : ranked->rows) by_name[row.name] = row;
  // Manglik on both sides is compatible; only the boy Manglik is incompatible and costs one more
  // dosha.
  EXPECT_EQ(by_name["Both"].manglik_compatible, std::optional<bool>(true));
  EXPECT_EQ(by_name["Only him"].manglik_compatible, std::optional<bool>(false));
  EXPECT_EQ(by_name["Only him"].DoshaCount(), by_name["Both"].DoshaCount() + 1);
  // An unknown Manglik side leaves compatibility unknown.
  EXPECT_EQ(by_name["Unknown"].manglik_compatible, std::nullopt);
  // 600 steady minutes is not flagged; 15 is, and so is an unknown value.
  EXPECT_FALSE(by_name["Both"].may_change);
  EXPECT_TRUE(by_name["Near a boundary"].may_change);
  EXPECT_TRUE(by_name["Times unknown"].may_change);
  // Equal totals: fewer doshas first, then by name.
  std::vector<std::string> order;
  for (const RankRow& row : ranked->rows) order.push_back(row.name);
  // All girls tie on total. By name alone the order would be Both, Near a boundary, Only him,
  // Times unknown, Unknown. Only him sinks to last for its extra dosha, while Unknown counts no
  // more doshas than Both.
  EXPECT_EQ(order, (std::vector<std::string>{"Both", "Near a boundary", "Times unknown", "Unknown",
                                             "Only him"}));

  RankOptions stable;
  stable.stable_only = true;
  const auto steady = RankLibrary(chosen.library, chosen.Subject("Manglik boy"), stable);
  // stable_only drops the two flagged girls, leaving Both, Only him and Unknown.
  ASSERT_EQ(steady->rows.size(), 3u);
  const auto unsteady = RankLibrary(chosen.library, chosen.Subject("Unsteady boy"), stable);
  // A subject with 10 steady minutes flags every row, so all are dropped; candidates still counts
  // the 5 girls seen before filtering.
  EXPECT_TRUE(unsteady->rows.empty());
  EXPECT_EQ(unsteady->candidates, 5u);
}

// The filters keep exactly the rows of the unfiltered ranking that pass them,
// in the same order, and top N is its beginning.
TEST(RankLibrary, FiltersAndTopKeepTheOrder) {
  std::vector<Person> persons;
  std::vector<std::string> names;
  std::mt19937 rng(5);
  std::uniform_real_distribution<double> longitude(0.0, 359.999);
  std::uniform_int_distribution<int> coin(0, 2);
  names.reserve(400);
  // 400 girls share 150 names, so ties on total, doshas and name can only be broken by id.
  for (int i = 0; i < 400; ++i) names.push_back("G" + std::to_string(i % 150));  // repeated names
  // persons keeps c_str pointers into names, so names must not change after this point.
  for (int i = 0; i < 400; ++i) {
    // c sets the Manglik value (0 false, 1 true, 2 unknown); a second draw gives 5 steady minutes
    // one time in three and 100 otherwise.
    const int c = coin(rng);
    persons.push_back({names[static_cast<std::size_t>(i)].c_str(), Gender::Girl, longitude(rng),
                       c == 2 ? std::nullopt : std::optional<bool>(c == 1),
                       coin(rng) == 0 ? 5.0 : 100.0});
  }
  persons.push_back({"Subject", Gender::Boy, 250.0, true, 100.0});
  // Starts from an empty library; the persons are added below with their own table.
  ChosenLibrary chosen({});
  std::map<std::string, ComputedFields> table;
  for (const Person& p : persons) {
    // Assignment overwrites, so a name's last person decides its fields: G0 is drawn at i = 0, 150
    // and 300, and the i = 300 values serve all three.
    table[p.name] = testing::FieldsAt(p.longitude, p.manglik, p.steady_minutes);
  }
  // Repeated names share one Moon.
  for (const Person& p : persons) {
    ProfileEntry e = p.gender == Gender::Boy ? testing::DelhiBoy() : testing::MumbaiGirl();
    e.person.name = p.name;
    ASSERT_TRUE(chosen.library.Add(e, testing::TableComputer(table)));
  }
  // The subject is found again by name, since the ids returned by Add are not kept.
  const auto subject_id = chosen.library.FindReference("Subject");
  const RankSubject subject = SubjectOf(*chosen.library.Show(*subject_id));
  const auto all = RankLibrary(chosen.library, subject);
  ASSERT_TRUE(all);
  ASSERT_EQ(all->rows.size(), 400u);
  // Strict less-than on (-total, doshas, name, id) checks the whole order: higher totals first,
  // then fewer doshas, then name, then id, and no two rows equal.
  for (std::size_t i = 1; i < all->rows.size(); ++i) {
    const RankRow& a = all->rows[i - 1];
    const RankRow& b = all->rows[i];
    const auto key = [](const RankRow& r) {
      return std::make_tuple(-r.total, r.DoshaCount(), r.name, r.id);
    };
    EXPECT_LT(key(a), key(b)) << i;
  }

  struct Filter {
    RankOptions options;
    // Captureless lambdas convert to this pointer; each one restates its options as a test on the
    // unfiltered rows.
    bool (*keeps)(const RankRow&);
  };
  std::vector<Filter> filters;
  {
    Filter f;
    f.options.minimum_total = 20;
    f.keeps = [](const RankRow& r) { return r.total >= 20; };
    filters.push_back(f);
  }
  {
    Filter f;
    f.options.no_nadi_dosha = true;
    f.keeps = [](const RankRow& r) { return !r.nadi_dosha; };
    filters.push_back(f);
  }
  {
    Filter f;
    f.options.manglik_compatible_only = true;
    f.keeps = [](const RankRow& r) { return r.manglik_compatible == true; };
    filters.push_back(f);
  }
  {
    Filter f;
    f.options.stable_only = true;
    f.keeps = [](const RankRow& r) { return !r.may_change; };
    filters.push_back(f);
  }
  {
    Filter f;
    // A fractional minimum, as totals can be half points.
    f.options.minimum_total = 18.5;
    f.options.no_nadi_dosha = true;
    f.options.stable_only = true;
    f.options.manglik_compatible_only = true;
    f.keeps = [](const RankRow& r) {
      return r.total >= 18.5 && !r.nadi_dosha && !r.may_change && r.manglik_compatible == true;
    };
    filters.push_back(f);
  }
  for (const Filter& f : filters) {
    std::vector<std::int64_t> expected;
    for (const RankRow& row : all->rows) {
      if (f.keeps(row)) expected.push_back(row.id);
    }
    // Each filter must keep some rows and drop some, or the comparison would show nothing.
    ASSERT_FALSE(expected.empty());
    ASSERT_LT(expected.size(), all->rows.size());
    const auto filtered = RankLibrary(chosen.library, subject, f.options);
    ASSERT_TRUE(filtered);
    std::vector<std::int64_t> got;
    for (const RankRow& row : filtered->rows) got.push_back(row.id);
    EXPECT_EQ(got, expected);
    // passed counts the rows left after filtering.
    EXPECT_EQ(filtered->passed, expected.size());

    // top on the same filter must return its first seven rows, or all of them if fewer pass.
    RankOptions top = f.options;
    top.top = 7;
    const auto first = RankLibrary(chosen.library, subject, top);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->rows.size(), std::min<std::size_t>(7, expected.size()));
    for (std::size_t i = 0; i < first->rows.size(); ++i) EXPECT_EQ(first->rows[i].id, expected[i]);
  }
}

TEST(RankCandidates, PersonsOfAFileSkippingTheSubjectsGender) {
  testing::TempFolder folder;
  Library library = OpenOrFail(folder / "p.sqlite");
  std::mt19937 rng(9);
  std::vector<ProfileEntry> entries;
  for (int i = 0; i < 40; ++i) {
    // i % 4 is zero for 10 of the 40, so there are 10 girls and 30 boys.
    entries.push_back(
        testing::RandomEntry(rng, i % 4 ? Gender::Boy : Gender::Girl, "C" + std::to_string(i)));
  }
  std::string csv = ToCsv(entries);
  // April has 30 days, so this row's date is invalid.
  csv += "Broken,boy,1985-04-31,10:30,28:39N,77:13E,5:30,false,Delhi,Delhi,India,,,\r\n";
  const auto rows = ParseCsv(csv);
  ASSERT_TRUE(rows);
  const auto prepared = PrepareCandidates(*rows, DefaultComputer());
  // Only that row fails; the 40 others become candidates.
  ASSERT_EQ(prepared.errors.size(), 1u);
  EXPECT_EQ(prepared.errors[0].line, 42u);
  EXPECT_EQ(prepared.errors[0].message, "the date: Please Enter Your Correct Date Or Month !");

  // The subject typed in, not stored.
  const auto typed = SubjectOfEntry(testing::MumbaiGirl(), DefaultComputer());
  ASSERT_TRUE(typed) << typed.error();
  const RankSubject& subject = *typed;
  const auto ranked = RankCandidates(subject, prepared.candidates);
  ASSERT_TRUE(ranked) << ranked.error();
  // The 10 girls share the subject's gender and are skipped; the 30 boys are ranked.
  EXPECT_EQ(ranked->skipped_same_gender, 10u);
  EXPECT_EQ(ranked->candidates, 30u);
  ASSERT_EQ(ranked->rows.size(), 30u);

  // The same boys in the library rank alike.
  std::vector<ImportRow> boys;
  // Rows without a parsed entry are left out.
  for (const ImportRow& row : *rows) {
    if (row.entry && row.entry->gender == Gender::Boy) boys.push_back({row.line, *row.entry});
  }
  ASSERT_TRUE(library.Import(boys, DefaultComputer()));
  const auto from_library = RankLibrary(library, subject);
  ASSERT_TRUE(from_library);
  ASSERT_EQ(from_library->rows.size(), 30u);
  // CSV candidates and library profiles must rank in the same order, with the same totals and half
  // points.
  for (std::size_t i = 0; i < 30; ++i) {
    const RankRow& a = ranked->rows[i];
    const RankRow& b = from_library->rows[i];
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.total, b.total);
    EXPECT_EQ(a.half_points, b.half_points);
    EXPECT_EQ(a.id, 0);
    EXPECT_EQ(a.line, static_cast<std::size_t>(std::stoi(a.name.substr(1))) + 2);
  }
}

// The argument counts half points: 7 halves print as 3.5, and 16 as 8 with no decimal; 17 gives an
// empty text.
TEST(HalfPointsText, AsTheTablesWriteThem) {
  EXPECT_EQ(HalfPointsText(0), "0");
  EXPECT_EQ(HalfPointsText(7), "3.5");
  EXPECT_EQ(HalfPointsText(16), "8");
  EXPECT_EQ(HalfPointsText(17), "");
}

}  // namespace
}  // namespace gunamela::profiles
