// The library under hard stops and several writers: a process killed in the
// middle of a change leaves the file as it was before or after the change,
// never between; processes writing at once leave it whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

#include "profiles/default_computer.h"
#include "profiles/library.h"
#include "profiles/rank.h"
#include "tests/profiles/fixtures.h"

namespace gunamela::profiles {
namespace {

namespace fs = std::filesystem;

// Runs `body` in a child process, which ends with its result as exit code.
// The parent must hold no open library while forking.
pid_t Spawn(const std::function<int()>& body) {
  // fork returns 0 in the child, which runs body and leaves by _exit, skipping the exit handlers
  // and buffered output it inherited from the test process.
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(body());
  return pid;
}

int WaitFor(pid_t pid) {
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // A killed child reports 128 plus the signal number, which tells SIGKILL apart from the small
  // codes that body returns.
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

void KillAndWait(pid_t pid) {
  ::kill(pid, SIGKILL);
  // The child must have been killed, not have ended by itself.
  EXPECT_EQ(WaitFor(pid), 128 + SIGKILL);
}

// A pipe on which a child says it reached a point, then waits to be killed.
struct Signal {
  // fds[0] is the read end and fds[1] the write end; the pipe is made before fork, so parent and
  // children share it.
  int fds[2] = {-1, -1};
  Signal() { EXPECT_EQ(::pipe(fds), 0); }
  ~Signal() {
    ::close(fds[0]);
    ::close(fds[1]);
  }
  // Writes one byte, then pauses forever, so the child stays at that exact point until SIGKILL;
  // (void)! discards the write result.
  void RaiseAndHang() {
    const char c = 'x';
    (void)!::write(fds[1], &c, 1);
    for (;;) ::pause();
  }
  void Await() {
    char c = 0;
    // Blocks until a child writes its byte.
    EXPECT_EQ(::read(fds[0], &c, 1), 1);
  }
  // The other way round: children wait until the parent lets `n` of them go.
  void Release(int n) {
    // One byte per child; each Wait consumes one, so exactly n waiting children go on.
    for (int i = 0; i < n; ++i) {
      const char c = 'x';
      (void)!::write(fds[1], &c, 1);
    }
  }
  bool Wait() {
    char c = 0;
    // False if the read fails or finds the pipe at its end.
    return ::read(fds[0], &c, 1) == 1;
  }
};

Library Open(const fs::path& path) {
  auto library = Library::Open(path);  // quick_check included
  EXPECT_TRUE(library) << library.error();
  return std::move(library).value();
}

std::string RawIntegrity(const fs::path& path) {
  // Opens the file read-only with SQLite directly, outside Library, so the check does not rely on
  // the library's own opening.
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  std::string text = "no answer";
  // Only the first result row is read, and it says ok when the check finds nothing; the text stays
  // "no answer" if prepare or step fails.
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW) {
    text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return text;
}

std::vector<ImportRow> RandomRows(std::size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<ImportRow> rows;
  rows.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    // Lines start at 2, with boys on even indices.
    rows.push_back({i + 2, testing::RandomEntry(rng, i % 2 ? Gender::Girl : Gender::Boy,
                                                "I" + std::to_string(i))});
  }
  return rows;
}

TEST(Reliability, AKillDuringAnImportLeavesTheLibraryAsBeforeOrAfter) {
  testing::TempFolder folder;
  const auto path = folder / "p.sqlite";
  {
    Library library = Open(path);
    // 100 committed profiles are the state an interrupted import must leave.
    ASSERT_TRUE(library.Import(RandomRows(100, 1), DefaultComputer()));
  }
  // 20,000 rows make the import long enough for a kill to land inside it.
  const auto rows = RandomRows(20000, 2);

  // Killed when every row is written but the transaction not yet committed.
  {
    Signal inserted;
    const pid_t child = Spawn([&] {
      auto library = Library::Open(path);
      if (!library) return 1;
      const auto report =
          library->Import(rows, DefaultComputer(), [&](std::size_t done, std::size_t total) {
            // At done == total every row is written but not yet committed, and the child hangs
            // there.
            if (done == total) inserted.RaiseAndHang();
            return true;
          });
      // Reached only if Import returns, which the hang prevents.
      return 2;
    });
    inserted.Await();
    KillAndWait(child);
    // The uncommitted rows are gone after the kill.
    EXPECT_EQ(*Open(path).Count(), 100);
  }

  // Killed at moments spread over the import: computing, inserting, done.
  std::int64_t expected = 100;
  std::mt19937 rng(42);
  bool saw_before = false, saw_after = false;
  for (int trial = 0; trial < 8; ++trial) {
    const pid_t child = Spawn([&] {
      auto library = Library::Open(path);
      if (!library) return 1;
      return library->Import(rows, DefaultComputer()) ? 0 : 1;
    });
    std::this_thread::sleep_for(
        std::chrono::milliseconds(std::uniform_int_distribution<int>(50, 900)(rng)));
    ::kill(child, SIGKILL);
    WaitFor(child);
    const std::int64_t count = *Open(path).Count();
    // Each trial adds all 20,000 rows or none. After a committed trial the count goes from 100 to
    // 20,100, and the next trial must end at 20,100 or 40,100.
    ASSERT_TRUE(count == expected || count == expected + 20000)
        << "trial " << trial << ": " << count << " profiles after a kill, " << expected
        << " before";
    (count == expected ? saw_before : saw_after) = true;
    // The next trial is compared with this count.
    expected = count;
  }
  EXPECT_EQ(RawIntegrity(path), "ok");
  // Not a requirement, but the timing is meant to catch both.
  if (!saw_before || !saw_after) {
    std::printf("note: the kills fell only %s the commit\n", saw_before ? "before" : "after");
  }
}

// The entry written by edit number k, and the computed fields that go with it.
ProfileEntry EditNumber(int k) {
  ProfileEntry e = testing::DelhiBoy();
  e.person.name = "Edit " + std::to_string(k);
  // Every field depends on k, so the name alone rebuilds the whole entry: k = 75 gives hours from
  // 3, minutes from 15, and notes of 25 'n' followed by 75.
  e.person.time = testing::TwoDigits(k % 24) + ":" + testing::TwoDigits(k % 60);
  e.notes = std::string(static_cast<std::size_t>(k % 50), 'n') + std::to_string(k);
  return e;
}

TEST(Reliability, AKillDuringEditsLeavesEachProfileWhole) {
  testing::TempFolder folder;
  const auto path = folder / "p.sqlite";
  std::int64_t id = 0;
  {
    Library library = Open(path);
    id = *library.Add(EditNumber(0), DefaultComputer());
  }
  std::mt19937 rng(8);
  for (int trial = 0; trial < 8; ++trial) {
    const pid_t child = Spawn([&] {
      auto library = Library::Open(path);
      if (!library) return 1;
      // Edits until killed; the child returns 2 only if an edit fails.
      for (int k = 1;; ++k) {
        if (!library->Edit(id, EditNumber(k), DefaultComputer())) return 2;
      }
    });
    std::this_thread::sleep_for(
        std::chrono::milliseconds(std::uniform_int_distribution<int>(20, 300)(rng)));
    KillAndWait(child);
    const Profile p = *Open(path).Show(id);
    // substr(5) skips "Edit " to read k from the stored name.
    const int k = std::stoi(p.entry.person.name.substr(5));
    // Entry and computed fields must both belong to the same k, so no kill leaves half an edit.
    EXPECT_EQ(p.entry, EditNumber(k)) << "trial " << trial;
    EXPECT_EQ(p.computed, *DefaultComputer()(EditNumber(k).person)) << "trial " << trial;
  }
}

TEST(Reliability, AKillDuringARecomputationLeavesEveryProfileAsItWas) {
  testing::TempFolder folder;
  const auto path = folder / "p.sqlite";
  {
    Library library = Open(path);
    ASSERT_TRUE(library.Import(RandomRows(2000, 3), DefaultComputer()));
  }
  const ProfileComputer next = [](const PersonFields& p) -> Result<ComputedFields> {
    auto fields = DefaultComputer()(p);
    // Stamping one version higher is what takes a profile off the list StaleProfiles(kRulesVersion
    // + 1) returns, as the checks at the end show.
    if (fields) fields->rules_version = kRulesVersion + 1;
    return fields;
  };
  Signal updated;
  const pid_t child = Spawn([&] {
    auto library = Library::Open(path);
    if (!library) return 1;
    const auto stale = library->StaleProfiles(kRulesVersion + 1);
    (void)library->Recompute(*stale, next, [&](std::size_t done, std::size_t total) {
      // Hangs once every profile is recomputed but before the change is kept.
      if (done == total) updated.RaiseAndHang();
      return true;
    });
    return 2;
  });
  updated.Await();
  KillAndWait(child);
  Library library = Open(path);
  // All 2000 are still stale, so nothing of the killed recomputation survived.
  EXPECT_EQ(library.StaleProfiles(kRulesVersion + 1)->size(), 2000u);
  const auto stale = library.StaleProfiles(kRulesVersion + 1);
  // A full run afterwards recomputes all 2000 and empties the list.
  const auto report = library.Recompute(*stale, next);
  ASSERT_TRUE(report);
  EXPECT_EQ(report->imported, 2000u);
  EXPECT_TRUE(library.StaleProfiles(kRulesVersion + 1)->empty());
}

TEST(Reliability, SeveralProcessesWritingAtOnceLeaveTheLibraryWhole) {
  testing::TempFolder folder;
  const auto path = folder / "p.sqlite";
  { Open(path); }
  constexpr int kWriters = 3;
  constexpr int kEach = 40;
  Signal start;
  std::vector<pid_t> writers;
  for (int w = 0; w < kWriters; ++w) {
    writers.push_back(Spawn([&, w] {
      // Each writer waits for its byte, so all start together once the reader is open.
      if (!start.Wait()) return 5;
      auto library = Library::Open(path);
      if (!library) {
        std::fprintf(stderr, "writer %d: %s\n", w, library.error().c_str());
        return 1;
      }
      // A different seed per writer.
      std::mt19937 rng(static_cast<unsigned>(100 + w));
      const auto computer = DefaultComputer();
      std::vector<std::int64_t> mine;
      for (int i = 0; i < kEach; ++i) {
        const std::string name = "W" + std::to_string(w) + "-" + std::to_string(i);
        ProfileEntry e = testing::RandomEntry(rng, i % 2 ? Gender::Girl : Gender::Boy, name);
        const auto id = library->Add(e, computer);
        if (!id) {
          std::fprintf(stderr, "writer %d add: %s\n", w, id.error().c_str());
          return 2;
        }
        e.person.name = name + " edited";
        e.notes = "by writer " + std::to_string(w);
        if (auto status = library->Edit(*id, e, computer); !status) {
          std::fprintf(stderr, "writer %d edit: %s\n", w, status.error().c_str());
          return 3;
        }
        mine.push_back(*id);
        // At i = 9, 19, 29 and 39 the profile added four steps earlier is removed, 4 per writer.
        if (i % 10 == 9) {
          if (auto status = library->Remove(mine[mine.size() - 5]); !status) {
            std::fprintf(stderr, "writer %d remove: %s\n", w, status.error().c_str());
            return 4;
          }
        }
      }
      return 0;
    }));
  }

  // Meanwhile this process reads.
  Library reader = Open(path);
  start.Release(kWriters);
  const RankSubject subject = {Gender::Boy, "Reader",
                               *DefaultComputer()(testing::DelhiBoy().person)};
  int reads = 0;
  std::vector<int> codes(kWriters, -1);
  // Reads go on while any writer runs; each pass counts, lists and ranks while writes happen.
  for (int running = kWriters; running > 0;) {
    ASSERT_TRUE(reader.Count());
    ASSERT_TRUE(reader.List());
    ASSERT_TRUE(RankLibrary(reader, subject));
    ++reads;
    running = 0;
    for (int w = 0; w < kWriters; ++w) {
      if (codes[static_cast<std::size_t>(w)] != -1) continue;
      int status = 0;
      // WNOHANG returns 0 while the writer runs; otherwise its exit code is kept, or 99 if it did
      // not exit normally.
      if (::waitpid(writers[static_cast<std::size_t>(w)], &status, WNOHANG) == 0) {
        ++running;
      } else {
        codes[static_cast<std::size_t>(w)] = WIFEXITED(status) ? WEXITSTATUS(status) : 99;
      }
    }
  }
  for (int code : codes) EXPECT_EQ(code, 0);
  // More than one read means at least one pass ran after a writer was seen still running.
  EXPECT_GT(reads, 1);

  Library after = Open(path);
  const std::int64_t removed_each = kEach / 10;
  // 3 × (40 − 4) = 108 profiles remain.
  EXPECT_EQ(*after.Count(), kWriters * (kEach - removed_each));
  const auto profiles = after.List();
  ASSERT_TRUE(profiles);
  for (const Profile& p : *profiles) {
    // Every remaining profile carries its edit, so no add was left without the edit that followed
    // it.
    EXPECT_NE(p.entry.person.name.find(" edited"), std::string::npos) << p.entry.person.name;
  }
  EXPECT_EQ(RawIntegrity(path), "ok");
}

}  // namespace
}  // namespace gunamela::profiles
