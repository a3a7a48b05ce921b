/*
 * Tests the profile library end to end: how a library file is opened, created or refused, the
 * default path it lives at, adding, showing, editing, listing and removing profiles, and bulk
 * import, export and recompute. Each test works on a fresh temporary folder. Small raw SQLite
 * helpers read and change the file outside the library, so the tests can check what actually
 * reached the disk. A fake clock is passed in through the open options so that the created and
 * changed stamps can be predicted.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>

#include "profiles/default_computer.h"
#include "profiles/exchange.h"
#include "profiles/library.h"
#include "tests/profiles/fixtures.h"

namespace gunamela::profiles {
namespace {

namespace fs = std::filesystem;

// Runs SQL on a file outside the library, as another program would.
void RawExecute(const fs::path& path, const std::string& sql) {
  // Opening with plain sqlite3_open creates the file if it is absent, which lets cases build a
  // foreign database from nothing. ASSERT_EQ in a void function only returns early from this
  // helper, not from the test.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  // The SQLite error text, if any, is printed with the failure. It must be released with
  // sqlite3_free even when it is null.
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
      << (message ? message : "");
  sqlite3_free(message);
  sqlite3_close(db);
}

std::string RawText(const fs::path& path, const std::string& sql) {
  sqlite3* db = nullptr;
  // Read-only mode keeps this helper from creating a missing file or changing an existing one. The
  // open result is not checked, so a failed open surfaces as an empty string.
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  std::string text;
  // Only the first column of the first row is read. If preparing fails or the query yields no row,
  // the result is the empty string.
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW) {
    text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return text;
}

std::string Bytes(const fs::path& path) { return ReadWholeFile(path).value(); }

// Keeps only the permission bits, so a regular file with mode 0100600 compares as 0600.
unsigned Mode(const fs::path& path) {
  struct stat s {};
  ::stat(path.c_str(), &s);
  return s.st_mode & 0777;
}

// A clock that reads a settable moment.
struct FakeClock {
  // Tests move this value forward to make later stamps predictable.
  std::chrono::system_clock::time_point now =
      std::chrono::system_clock::from_time_t(1714555800);  // 2024-05-01T09:30:00Z
  OpenOptions Options() {
    OpenOptions options;
    // The lambda captures this, so the FakeClock must outlive every library opened with these
    // options. Later changes to now are seen by every call after them.
    options.clock = [this] { return now; };
    return options;
  }
};

// EXPECT rather than ASSERT is used here because the helper must return a Library.
Library OpenOrFail(const fs::path& path, OpenOptions options = {}) {
  auto library = Library::Open(path, std::move(options));
  EXPECT_TRUE(library) << library.error();
  return std::move(library).value();
}

TEST(Library, ANewLibraryIsPrivateVersionedAndWriteAhead) {
  testing::TempFolder folder;
  const auto path = folder / "people.sqlite";
  { OpenOrFail(path); }
  EXPECT_EQ(Mode(path), 0600u);
  EXPECT_EQ(RawText(path, "PRAGMA user_version"), std::to_string(SchemaVersion()));
  EXPECT_EQ(RawText(path, "PRAGMA journal_mode"), "wal");
  EXPECT_EQ(RawText(path, "PRAGMA application_id"), std::to_string(0x474E4D4C));
  // Opening again finds it as it was.
  Library again = OpenOrFail(path);
  EXPECT_EQ(*again.Count(), 0);
}

TEST(DefaultLibraryPath, UnderTheXdgDataHomeWithPrivateFolders) {
  testing::TempFolder folder;
  const std::string data = (folder / "data").string();
  // An absolute data home wins, so the home argument is never consulted here.
  const auto path = DefaultLibraryPath(data, "/nonexistent-home");
  ASSERT_TRUE(path) << path.error();
  EXPECT_EQ(*path, folder / "data" / "gunamela" / "profiles.sqlite");
  // Both the data folder and the folder beneath it are created with owner-only access.
  EXPECT_EQ(Mode(folder / "data"), 0700u);
  EXPECT_EQ(Mode(folder / "data" / "gunamela"), 0700u);

  // A relative XDG_DATA_HOME is ignored, as the standard says.
  const auto from_home = DefaultLibraryPath("relative/data", folder.path().string());
  ASSERT_TRUE(from_home) << from_home.error();
  EXPECT_EQ(*from_home, folder.path() / ".local" / "share" / "gunamela" / "profiles.sqlite");
  EXPECT_TRUE(fs::is_directory(folder / ".local/share/gunamela"));

  // With neither an absolute data home nor a home folder, there is nowhere to put the library, so
  // the call must fail.
  EXPECT_FALSE(DefaultLibraryPath("", ""));
}

TEST(Library, AddShowEditListRemove) {
  testing::TempFolder folder;
  FakeClock clock;
  // Every stamp below comes from clock.now, not from the real time.
  Library library = OpenOrFail(folder / "p.sqlite", clock.Options());
  const auto computer = DefaultComputer();

  const ProfileEntry boy = testing::DelhiBoy();
  const auto id = library.Add(boy, computer);
  ASSERT_TRUE(id) << id.error();
  const auto shown = library.Show(*id);
  ASSERT_TRUE(shown) << shown.error();
  EXPECT_EQ(shown->id, *id);
  EXPECT_EQ(shown->entry, boy);
  // The stored computed fields must equal a fresh run of the same computer on the same person.
  EXPECT_EQ(shown->computed, *computer(boy.person));
  EXPECT_EQ(shown->created, "2024-05-01T09:30:00Z");
  EXPECT_EQ(shown->changed, "2024-05-01T09:30:00Z");

  ProfileEntry changed = boy;
  changed.person.time = "22:10";
  changed.notes = "second meeting\nwent well";
  // Twenty-six hours on from 09:30 gives 11:30 on the following day. Only the changed stamp moves;
  // the created stamp keeps its first value.
  clock.now += std::chrono::hours(26);
  ASSERT_TRUE(library.Edit(*id, changed, computer));
  const auto edited = library.Show(*id);
  ASSERT_TRUE(edited);
  EXPECT_EQ(edited->entry, changed);
  EXPECT_EQ(edited->computed, *computer(changed.person));
  // The new birth time must really reach the computation, which the changed Moon longitude shows.
  EXPECT_NE(edited->computed.moon_longitude, shown->computed.moon_longitude);
  EXPECT_EQ(edited->created, "2024-05-01T09:30:00Z");
  EXPECT_EQ(edited->changed, "2024-05-02T11:30:00Z");

  const auto girl = library.Add(testing::MumbaiGirl(), computer);
  ASSERT_TRUE(girl);
  EXPECT_EQ(*library.Count(), 2);
  EXPECT_EQ(*library.Count(Gender::Girl), 1);
  ListOptions search;
  // Upper-case ARJ still finds the boy's name, so the name match here ignores case.
  search.name_contains = "ARJ";
  const auto found = library.List(search);
  ASSERT_TRUE(found);
  ASSERT_EQ(found->size(), 1u);
  EXPECT_EQ(found->front().id, *id);
  ListOptions girls;
  girls.gender = Gender::Girl;
  EXPECT_EQ(library.List(girls)->front().id, *girl);
  EXPECT_EQ(library.List()->size(), 2u);
  ListOptions first;
  first.limit = 1;
  EXPECT_EQ(library.List(first)->size(), 1u);

  ASSERT_TRUE(library.Remove(*id));
  // After removal, Show, Remove and Edit all answer with the same missing-id message.
  EXPECT_EQ(library.Show(*id).error(), "there is no profile with id " + std::to_string(*id));
  EXPECT_EQ(library.Remove(*id).error(), "there is no profile with id " + std::to_string(*id));
  EXPECT_EQ(library.Edit(*id, boy, computer).error(),
            "there is no profile with id " + std::to_string(*id));
  EXPECT_EQ(*library.Count(), 1);
}

TEST(Library, RefusedEntriesStoreNothing) {
  testing::TempFolder folder;
  Library library = OpenOrFail(folder / "p.sqlite");
  ProfileEntry bad = testing::DelhiBoy();
  // An escape sequence in a name is refused before anything is stored.
  bad.person.name = "Arjun\x1b[2J";
  EXPECT_EQ(library.Add(bad, DefaultComputer()).error(),
            "the name holds a control character (U+001B)");
  bad = testing::DelhiBoy();
  bad.person.date = "1985-02-30";
  EXPECT_EQ(library.Add(bad, DefaultComputer()).error(),
            "the date: Please Enter Your Correct Date Or Month!");
  // A computer whose fields contradict themselves is not trusted.
  ComputedFields wrong = testing::FieldsAt(100.0);
  wrong.sign = 5;
  EXPECT_EQ(
      library.Add(testing::DelhiBoy(), testing::TableComputer({{"Arjun", wrong}})).error(),
      "the computed fields are inconsistent: the sign is not the one of the Moon's longitude");
  // None of the three refused adds left a row behind.
  EXPECT_EQ(*library.Count(), 0);
}

TEST(Library, FindReferenceByIdOrExactName) {
  testing::TempFolder folder;
  Library library = OpenOrFail(folder / "p.sqlite");
  const auto computer = DefaultComputer();
  std::vector<std::int64_t> ids;
  // Two rows share the name Asha, and one is lower-case asha, so exact matching is case-sensitive.
  for (const char* name : {"Asha", "Ravi", "Asha", "asha"}) {
    ProfileEntry e = testing::MumbaiGirl();
    e.person.name = name;
    ids.push_back(*library.Add(e, computer));
  }
  EXPECT_EQ(*library.FindReference("Ravi"), ids[1]);
  EXPECT_EQ(*library.FindReference("asha"), ids[3]);
  // A numeric reference is taken as an id.
  EXPECT_EQ(*library.FindReference(std::to_string(ids[2])), ids[2]);
  EXPECT_EQ(library.FindReference("Asha").error(), "2 profiles are named \"Asha\" (ids " +
                                                       std::to_string(ids[0]) + ", " +
                                                       std::to_string(ids[2]) + "); give the id");
  EXPECT_EQ(library.FindReference("Nobody").error(), "there is no profile named \"Nobody\"");
  EXPECT_EQ(library.FindReference("999").error(), "there is no profile with id 999");
}

TEST(Library, ImportKeepsGoodRowsReportsBadOnesAndCanBeStopped) {
  testing::TempFolder folder;
  Library library = OpenOrFail(folder / "p.sqlite");
  std::vector<ImportRow> rows;
  // A fixed seed keeps the random entries the same on every run.
  std::mt19937 rng(7);
  for (std::size_t i = 0; i < 300; ++i) {
    rows.push_back({i + 2, testing::RandomEntry(rng, i % 2 ? Gender::Girl : Gender::Boy,
                                                "P" + std::to_string(i))});
  }
  // Row 10 arrives already failed from parsing, row 20 has April 31 (April has 30 days), and row
  // 30 has a bell character in its notes. That leaves 297 good rows of 300.
  rows[10].entry = Error{"the gender must be boy or girl, not \"x\""};
  rows[20].entry->person.date = "1985-04-31";
  rows[30].entry->notes = "bell\a";

  std::size_t last_done = 0;
  std::size_t calls = 0;
  bool ordered = true;
  const auto report =
      library.Import(rows, DefaultComputer(), [&](std::size_t done, std::size_t total) {
        // Progress must never go backwards and must always report the full row count as the total.
        ordered = ordered && done >= last_done && total == rows.size();
        last_done = done;
        ++calls;
        return true;
      });
  ASSERT_TRUE(report) << report.error();
  EXPECT_TRUE(ordered);
  EXPECT_EQ(last_done, rows.size());
  // More than ten calls shows that progress is reported many times during the import, not only
  // once at the end.
  EXPECT_GT(calls, 10u);
  EXPECT_EQ(report->rows, 300u);
  EXPECT_EQ(report->imported, 297u);
  ASSERT_EQ(report->errors.size(), 3u);
  EXPECT_EQ(report->errors[0].line, 12u);
  EXPECT_EQ(report->errors[1].line, 22u);
  EXPECT_EQ(report->errors[1].message, "the date: Please Enter Your Correct Date Or Month !");
  EXPECT_EQ(report->errors[2].line, 32u);
  EXPECT_EQ(report->errors[2].message, "the notes holds a control character (U+0007)");
  EXPECT_EQ(*library.Count(), 297);

  // Stopped at the last moment, after every insert: nothing stays.
  const auto stopped = library.Import(
      rows, DefaultComputer(), [&](std::size_t done, std::size_t total) { return done < total; });
  ASSERT_TRUE(stopped);
  EXPECT_TRUE(stopped->cancelled);
  EXPECT_EQ(stopped->imported, 0u);
  EXPECT_EQ(*library.Count(), 297);
}

TEST(Library, ImportFileAndExportFileRoundTrip) {
  testing::TempFolder folder;
  Library library = OpenOrFail(folder / "p.sqlite");
  std::mt19937 rng(11);
  std::vector<ProfileEntry> entries;
  for (int i = 0; i < 50; ++i) {
    entries.push_back(testing::RandomEntry(rng, i % 3 ? Gender::Girl : Gender::Boy,
                                           "Name, \"" + std::to_string(i) + "\" \xE0\xA4\x85"));
    entries.back().notes = "line one\nline\ttwo " + std::to_string(i);
  }
  ASSERT_TRUE(WriteWholeFile(folder / "in.csv", ToCsv(entries)));
  const auto report = ImportFile(library, folder / "in.csv", FileFormat::Csv, DefaultComputer());
  ASSERT_TRUE(report) << report.error();
  EXPECT_EQ(report->imported, 50u);
  // The same library is exported once as CSV and once as JSON Lines, and each export is parsed
  // back.
  for (FileFormat format : {FileFormat::Csv, FileFormat::JsonLines}) {
    const auto out = folder / (format == FileFormat::Csv ? "out.csv" : "out.jsonl");
    ASSERT_TRUE(ExportFile(library, out, format));
    const auto rows = ParseProfiles(*ReadWholeFile(out), format);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), entries.size());
    // The entries must come back equal and in the order they were imported.
    for (std::size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(*(*rows)[i].entry, entries[i]);
  }
}

TEST(Library, StaleProfilesAreComputedAgainInOneGo) {
  testing::TempFolder folder;
  Library library = OpenOrFail(folder / "p.sqlite");
  std::vector<std::int64_t> ids;
  for (const char* name : {"A", "B", "C"}) {
    ProfileEntry e = testing::DelhiBoy();
    e.person.name = name;
    ids.push_back(*library.Add(e, DefaultComputer()));
  }
  // A profile counts as stale against a rules version newer than the one its fields were computed
  // with. Nothing is stale against the current version.
  EXPECT_TRUE(library.StaleProfiles(kRulesVersion)->empty());
  const auto stale = library.StaleProfiles(kRulesVersion + 1);
  ASSERT_TRUE(stale);
  EXPECT_EQ(*stale, ids);

  // The next rules: "B" can no longer be computed.
  const ProfileComputer next = [](const PersonFields& p) -> Result<ComputedFields> {
    if (p.name == "B") return Error{"B is beyond the new rules"};
    auto fields = DefaultComputer()(p);
    // Raising the rules version is what takes a recomputed profile off the stale list. manglik
    // marks which profiles were rewritten.
    fields->rules_version = kRulesVersion + 1;
    fields->manglik = true;
    return fields;
  };
  const auto report = library.Recompute(*stale, next);
  ASSERT_TRUE(report) << report.error();
  EXPECT_EQ(report->imported, 2u);
  ASSERT_EQ(report->errors.size(), 1u);
  // For a recompute, the error's line field holds the profile id, not a file line.
  EXPECT_EQ(report->errors[0].line, static_cast<std::size_t>(ids[1]));
  EXPECT_EQ(report->errors[0].message, "B is beyond the new rules");
  EXPECT_EQ(*library.StaleProfiles(kRulesVersion + 1), std::vector<std::int64_t>{ids[1]});
  EXPECT_EQ(library.Show(ids[0])->computed.manglik, std::optional<bool>(true));
  // The profile that failed keeps its old fields: it is still stale and manglik is still unset.
  EXPECT_EQ(library.Show(ids[1])->computed.manglik, std::nullopt);
}

// ---- Files that are refused, and left as they were ------------------------

struct RefusedFile {
  const char* what;
  void (*make)(const fs::path& path);
  const char* message_part;
};

// Writes 400 profiles so the file spans several pages. The library closes when it goes out of
// scope at the end of this helper.
void MakeLibrary(const fs::path& path) {
  Library library = OpenOrFail(path);
  std::mt19937 rng(3);
  std::vector<ImportRow> rows;
  for (std::size_t i = 0; i < 400; ++i) {
    rows.push_back({i + 1, testing::RandomEntry(rng, Gender::Girl, "G" + std::to_string(i))});
  }
  ASSERT_TRUE(library.Import(rows, DefaultComputer()));
}

TEST(Library, DamagedForeignAndNewerFilesAreRefusedAndLeftByteIdentical) {
  const RefusedFile cases[] = {
      {"a text file",
       [](const fs::path& p) { ASSERT_TRUE(WriteWholeFile(p, "name,gender\nArjun,boy\n")); },
       "is not a profile library: it is not an SQLite database"},
      {"a short file", [](const fs::path& p) { ASSERT_TRUE(WriteWholeFile(p, "SQLite")); },
       "is not a profile library: it is not an SQLite database"},
      {"another program's database",
       [](const fs::path& p) { RawExecute(p, "CREATE TABLE songs (title TEXT)"); },
       "is not a profile library: it is another program's database"},
      {"a newer version",
       [](const fs::path& p) {
         // A real library whose version header is then raised beyond what this build reads.
         MakeLibrary(p);
         RawExecute(p, "PRAGMA user_version = 99");
       },
       "was written by a newer version of Gunamela (library version 99, this one reads up to 1); "
       "it was left as it is"},
      {"a missing table",
       [](const fs::path& p) {
         MakeLibrary(p);
         RawExecute(p, "DROP TABLE profiles");
       },
       "is damaged and was left as it is (missing tables or columns: no such table: profiles)"},
      {"a page overwritten",
       [](const fs::path& p) {
         MakeLibrary(p);
         std::string bytes = Bytes(p);
         // The file must be larger than six 4096-byte pages so that the overwritten page falls
         // inside it.
         ASSERT_GT(bytes.size(), 6u * 4096u);
         // Fills bytes 16384 to 20479, the fifth 4096-byte page, with a fixed pattern.
         for (std::size_t i = 4 * 4096; i < 5 * 4096; ++i) bytes[i] = '\x55';
         std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
       },
       "is damaged and was left as it is"},
  };
  for (const RefusedFile& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempFolder folder;
    const auto path = folder / "p.sqlite";
    c.make(path);
    const std::string before = Bytes(path);
    // Each case must be refused the same way whether it is opened for writing or read-only.
    for (bool read_only : {false, true}) {
      OpenOptions options;
      options.read_only = read_only;
      const auto opened = Library::Open(path, options);
      ASSERT_FALSE(opened) << "read_only " << read_only;
      EXPECT_NE(opened.error().find(c.message_part), std::string::npos) << opened.error();
      // Every error message must begin with the file's path.
      EXPECT_EQ(opened.error().find(path.string()), 0u) << opened.error();
    }
    EXPECT_EQ(Bytes(path), before);
    // The only file allowed in the folder is the refused one, so no journal, write-ahead or
    // shared-memory file may be left beside it.
    for (const auto& entry : fs::directory_iterator(folder.path())) {
      EXPECT_EQ(entry.path(), path) << "left beside the refused file";
    }
  }
}

TEST(Library, AnEmptyDatabaseBecomesALibrary) {
  testing::TempFolder folder;
  const auto path = folder / "p.sqlite";
  // The library accepts a database with no tables and sets up its own schema in it.
  RawExecute(path, "PRAGMA user_version = 0");  // a database file with no tables
  Library library = OpenOrFail(path);
  EXPECT_TRUE(library.Add(testing::DelhiBoy(), DefaultComputer()));
}

TEST(Library, ReadOnlyNeitherCreatesNorWrites) {
  testing::TempFolder folder;
  const auto path = folder / "p.sqlite";
  OpenOptions read_only;
  read_only.read_only = true;
  // A read-only open of a missing path fails and must not create the file.
  EXPECT_EQ(Library::Open(path, read_only).error(),
            "there is no profile library at " + path.string());
  EXPECT_FALSE(fs::exists(path));

  MakeLibrary(path);
  const std::string before = Bytes(path);
  read_only.verify = false;
  auto library = Library::Open(path, read_only);
  ASSERT_TRUE(library) << library.error();
  EXPECT_EQ(*library->Count(), 400);
  // Adding through a read-only library fails, and the file's bytes stay the same.
  EXPECT_FALSE(library->Add(testing::DelhiBoy(), DefaultComputer()));
  EXPECT_EQ(*library->Count(), 400);
  EXPECT_EQ(Bytes(path), before);
}

}  // namespace
}  // namespace gunamela::profiles
