// Saving a reading under faults: a full disk, a file held open by another
// process, and the process killed in the middle of saving. Afterwards the
// older file is intact or the new one complete, never a partial file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "report/reading_file.h"

namespace gunamela::report {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FaultInjection : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("gunamela-faults-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

// A file size limit stands in for a full disk: the write fails part way.
TEST_F(FaultInjection, FullDiskKeepsTheOlderFile) {
  const auto path = dir_ / "full.kun";
  const std::string older = "older reading";
  std::ofstream(path, std::ios::binary) << older;
  const std::string bigger(4096, 'x');

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG
    const rlimit limit{100, 100};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const auto result = WriteFileAtomically(path.string(), bigger);
    ::_exit(result.ok ? 1 : (result.error.empty() ? 2 : 0));
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write must fail and say why";
  EXPECT_EQ(Slurp(path), older);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1)
      << "no temporary file may be left behind";
}

// Another process holding the older file open keeps reading the older
// content; the name now holds the complete new file.
TEST_F(FaultInjection, FileHeldByAnotherProcess) {
  const auto path = dir_ / "held.kun";
  std::ofstream(path, std::ios::binary) << "older reading";
  int ready[2], done[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(done), 0);
  const pid_t holder = ::fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    std::ifstream held(path, std::ios::binary);
    char byte = 1;
    (void)!::write(ready[1], &byte, 1);
    (void)!::read(done[0], &byte, 1);
    const std::string seen{std::istreambuf_iterator<char>(held), std::istreambuf_iterator<char>()};
    ::_exit(seen == "older reading" ? 0 : 1);
  }
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  const auto result = WriteFileAtomically(path.string(), "new reading");
  EXPECT_TRUE(result.ok) << result.error;
  EXPECT_EQ(Slurp(path), "new reading");
  ASSERT_EQ(::write(done[1], &byte, 1), 1);
  int status = 0;
  ASSERT_EQ(::waitpid(holder, &status, 0), holder);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  for (int fd : {ready[0], ready[1], done[0], done[1]}) ::close(fd);
}

// A child saves two different readings in turn, as fast as it can; it is
// killed at random moments. Each time the file is one reading or the other,
// whole.
TEST_F(FaultInjection, KilledInTheMiddleOfSaving) {
  const auto path = dir_ / "killed.kun";
  const std::string first(300, 'a');
  const std::string second(7000, 'b');
  ASSERT_TRUE(WriteFileAtomically(path.string(), first).ok);
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> delay_us(200, 5000);
  for (int round = 0; round < 25; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (bool flip = false;; flip = !flip) WriteFileAtomically(path.string(), flip ? first : second);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(rng)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    const std::string now = Slurp(path);
    ASSERT_TRUE(now == first || now == second) << "round " << round << ": " << now.size() << " bytes";
  }
  // Temporary files of killed saves may remain, hidden; the reading itself is whole.
  for (const auto& entry : fs::directory_iterator(dir_)) {
    const auto name = entry.path().filename().string();
    EXPECT_TRUE(name == "killed.kun" || name.rfind(".killed.kun.", 0) == 0) << name;
  }
}

}  // namespace
}  // namespace gunamela::report
