// What saving does to the file it replaces and to what stands at its name:
// the size limit, permissions and owner, hard and symbolic links, things
// that are not files, standard output, and what killed saves leave behind.
#include "report/atomic_file.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <set>
#include <thread>

namespace gunamela::report {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Spit(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

struct stat StatOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info;
}

// Runs `body` in a child process and returns its exit code, or -(signal)
// when a signal ended it.
int InChild(const std::function<int()>& body) {
  std::cout.flush();
  std::fflush(stdout);  // or the child would write what the parent holds
  const pid_t child = ::fork();
  if (child == 0) ::_exit(body());
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

class AtomicFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("gunamela-atomic-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  fs::path dir_;
};

// A save past the file-size limit fails with its reason; the program is not
// ended by SIGXFSZ, the older file stays, and no temporary file is left.
TEST_F(AtomicFile, FileSizeLimitFailsWithItsReason) {
  const auto path = dir_ / "limited.kun";
  Spit(path, "older reading");
  const std::string bigger(4096, 'x');
  const int code = InChild([&] {
    const rlimit limit{100, 100};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const auto result = WriteFileAtomically(path.string(), bigger);
    if (result.ok) return 1;
    if (result.error.find(std::strerror(EFBIG)) == std::string::npos) return 2;
    // A new file fails the same way; the child lives on to say so.
    return WriteFileAtomically((dir_ / "new.kun").string(), bigger).ok ? 3 : 0;
  });
  EXPECT_EQ(code, 0) << (code < 0 ? "killed by a signal" : "wrong result");
  EXPECT_EQ(Slurp(path), "older reading");
  EXPECT_EQ(Names(), std::set<std::string>{"limited.kun"});
}

TEST_F(AtomicFile, IgnoringTheSignalMakesOtherWritesFailToo) {
  const auto path = dir_ / "raw";
  const int code = InChild([&] {
    IgnoreFileSizeSignal();
    const rlimit limit{10, 10};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0600);
    const std::string bytes(100, 'x');
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());  // 10 bytes fit
    const ssize_t more = ::write(fd, bytes.data(), bytes.size());
    return n == 10 && more < 0 && errno == EFBIG ? 0 : 1;
  });
  EXPECT_EQ(code, 0);
}

TEST_F(AtomicFile, KeepsThePermissionsOfTheOlderFile) {
  for (const mode_t mode : {0600, 0640, 0755, 0444}) {
    const auto path = dir_ / "kept.kun";
    Spit(path, "older");
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    const auto result = WriteFileAtomically(path.string(), "newer");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(Slurp(path), "newer");
    EXPECT_EQ(StatOf(path).st_mode & 07777, mode) << std::oct << mode;
    fs::remove(path);
  }
  // A new file gets what any new file gets under the umask.
  const int code = InChild([&] {
    ::umask(027);
    const auto path = dir_ / "fresh.kun";
    if (!WriteFileAtomically(path.string(), "x").ok) return 1;
    return (StatOf(path).st_mode & 07777) == 0640 ? 0 : 2;
  });
  EXPECT_EQ(code, 0);
}

TEST_F(AtomicFile, KeepsTheOwnerWherePossible) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make files owned by someone else";
  const auto path = dir_ / "owned.kun";
  Spit(path, "older");
  ASSERT_EQ(::chown(path.c_str(), 1234, 4321), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(WriteFileAtomically(path.string(), "newer").ok);
  EXPECT_EQ(StatOf(path).st_uid, 1234u);
  EXPECT_EQ(StatOf(path).st_gid, 4321u);
  EXPECT_EQ(StatOf(path).st_mode & 07777, 0640u);

  // Someone who may not give the file its owner still saves it, with the
  // permissions and without set-user-id.
  ASSERT_EQ(::chown(path.c_str(), 0, 0), 0);
  ASSERT_EQ(::chmod(path.c_str(), 04755), 0);
  ASSERT_EQ(::chmod(dir_.c_str(), 0777), 0);
  const int code = InChild([&] {
    if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) return 9;
    return WriteFileAtomically(path.string(), "by nobody").ok ? 0 : 1;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Slurp(path), "by nobody");
  EXPECT_EQ(StatOf(path).st_uid, 65534u);
  EXPECT_EQ(StatOf(path).st_mode & 07777, 0755u);
}

// Every name of a file with hard links sees the new content.
TEST_F(AtomicFile, HardLinksShareTheNewContent) {
  const auto first = dir_ / "first.kun";
  const auto second = dir_ / "second.kun";
  Spit(first, std::string(3000, 'o'));
  ASSERT_EQ(::link(first.c_str(), second.c_str()), 0);
  ASSERT_EQ(::chmod(first.c_str(), 0640), 0);
  const auto inode = StatOf(first).st_ino;

  for (const auto& [path, bytes] :
       {std::pair{first, std::string("shorter")}, std::pair{second, std::string(5000, 'n')}}) {
    const auto result = WriteFileAtomically(path.string(), bytes);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(Slurp(first), bytes);
    EXPECT_EQ(Slurp(second), bytes);
    EXPECT_EQ(StatOf(first).st_ino, inode);
    EXPECT_EQ(StatOf(first).st_nlink, 2u);
    EXPECT_EQ(StatOf(first).st_mode & 07777, 0640u);
  }
  EXPECT_EQ(Names(), (std::set<std::string>{"first.kun", "second.kun"}));

  // Past the size limit nothing is touched.
  const int code = InChild([&] {
    const rlimit limit{100, 100};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const auto result = WriteFileAtomically(first.string(), std::string(4096, 'x'));
    return !result.ok && result.error.find(std::strerror(EFBIG)) != std::string::npos ? 0 : 1;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Slurp(second), std::string(5000, 'n'));
}

// A save names the file a link points to: that file is replaced or made,
// and the link stays a link.
TEST_F(AtomicFile, SymbolicLinksAreFollowed) {
  fs::create_directories(dir_ / "real");
  const auto target = dir_ / "real" / "target.kun";
  Spit(target, "older");
  fs::create_symlink("real/target.kun", dir_ / "link.kun");
  fs::create_symlink("link.kun", dir_ / "chain.kun");
  fs::create_symlink(target, dir_ / "absolute.kun");

  for (const char* name : {"link.kun", "chain.kun", "absolute.kun"}) {
    const auto result = WriteFileAtomically((dir_ / name).string(), name);
    ASSERT_TRUE(result.ok) << name << ": " << result.error;
    EXPECT_EQ(Slurp(target), name);
    EXPECT_TRUE(fs::is_symlink(dir_ / name)) << name;
  }
  EXPECT_EQ(Names(), (std::set<std::string>{"real", "link.kun", "chain.kun", "absolute.kun"}));
  EXPECT_EQ(fs::read_symlink(dir_ / "link.kun"), "real/target.kun");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "real"), fs::directory_iterator()), 1);

  // A link to nothing yet makes its file.
  fs::create_symlink("real/later.kun", dir_ / "dangling.kun");
  ASSERT_TRUE(WriteFileAtomically((dir_ / "dangling.kun").string(), "made").ok);
  EXPECT_EQ(Slurp(dir_ / "real" / "later.kun"), "made");
  EXPECT_TRUE(fs::is_symlink(dir_ / "dangling.kun"));

  // A loop of links is refused.
  fs::create_symlink("loop-b", dir_ / "loop-a");
  fs::create_symlink("loop-a", dir_ / "loop-b");
  const auto loop = WriteFileAtomically((dir_ / "loop-a").string(), "x");
  EXPECT_FALSE(loop.ok);
  EXPECT_NE(loop.error.find(std::strerror(ELOOP)), std::string::npos) << loop.error;
  EXPECT_TRUE(fs::is_symlink(dir_ / "loop-a"));
}

// Devices, pipes, sockets and folders are never replaced by a file.
TEST_F(AtomicFile, RefusesWhatIsNotAFile) {
  struct Thing {
    std::string name;
    std::string kind;
    mode_t type;
  };
  std::vector<Thing> things;
  ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
  things.push_back({"pipe", "a pipe", S_IFIFO});
  {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socket_path = (dir_ / "socket").string();
    ASSERT_LT(socket_path.size(), sizeof address.sun_path);
    std::copy(socket_path.begin(), socket_path.end(), address.sun_path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    things.push_back({"socket", "a socket", S_IFSOCK});
  }
  fs::create_directories(dir_ / "folder");
  things.push_back({"folder", "a folder", S_IFDIR});
  // A node of the null device of our own, never the system's.
  if (::mknod((dir_ / "null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0) {
    things.push_back({"null", "a device", S_IFCHR});
  }
  fs::create_symlink("pipe", dir_ / "to-pipe");
  things.push_back({"to-pipe", "a pipe", S_IFLNK});

  for (const Thing& thing : things) {
    const auto result = WriteFileAtomically((dir_ / thing.name).string(), "bytes");
    EXPECT_FALSE(result.ok) << thing.name;
    EXPECT_NE(result.error.find(thing.kind), std::string::npos) << result.error;
    EXPECT_EQ(StatOf(dir_ / thing.name).st_mode & S_IFMT, thing.type) << thing.name;
  }
  EXPECT_EQ(Names().size(), things.size()) << "no file may be left beside them";
}

// Standard output: written in full after what the streams hold, and its
// failures reported.
TEST_F(AtomicFile, StandardOutputReportsItsErrors) {
  const int full = InChild([] {
    const int fd = ::open("/dev/full", O_WRONLY);
    if (fd < 0 || ::dup2(fd, STDOUT_FILENO) < 0) return 9;
    const auto result = WriteToStandardOutput("bytes");
    return !result.ok && result.error.find(std::strerror(ENOSPC)) != std::string::npos ? 0 : 1;
  });
  EXPECT_EQ(full, 0);

  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ::close(ends[0]);
  const int closed = InChild([&] {
    ::dup2(ends[1], STDOUT_FILENO);
    const auto result = WriteToStandardOutput("bytes");
    return !result.ok && result.error.find(std::strerror(EPIPE)) != std::string::npos ? 0 : 1;
  });
  ::close(ends[1]);
  EXPECT_EQ(closed, 0) << (closed < 0 ? "ended by SIGPIPE" : "");
}

// "-" and "/dev/stdout" are standard output, never a file of that name.
std::string OutputOfChildSaving(const fs::path& dir, const std::string& path) {
  int ends[2];
  EXPECT_EQ(::pipe(ends), 0);
  const int code = InChild([&] {
    ::close(ends[0]);
    ::dup2(ends[1], STDOUT_FILENO);
    if (::chdir(dir.c_str()) != 0) return 9;
    std::cout << "first ";  // held by the stream until the save flushes it
    return WriteFileAtomically(path, "then the save\n").ok ? 0 : 1;
  });
  ::close(ends[1]);
  std::string output;
  char buffer[256];
  for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;) {
    output.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(ends[0]);
  EXPECT_EQ(code, 0);
  return output;
}

TEST_F(AtomicFile, DashIsStandardOutput) {
  EXPECT_EQ(OutputOfChildSaving(dir_, "-"), "first then the save\n");
  EXPECT_TRUE(Names().empty());
}

TEST_F(AtomicFile, DevStdoutIsStandardOutput) {
  EXPECT_EQ(OutputOfChildSaving(dir_, "/dev/stdout"), "first then the save\n");
  EXPECT_TRUE(fs::is_symlink("/dev/stdout") || !fs::is_regular_file("/dev/stdout"));
}

void MakeOld(const fs::path& path) {
  fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::minutes(2));
}

TEST_F(AtomicFile, RemovesOnlyStaleTemporaryFiles) {
  const std::set<std::string> stale = {".reading.kun.Ab3dEf", ".reading.kun.9ZzyX1"};
  const std::set<std::string> other_target = {".other.kun.Qw3rTy"};
  const std::set<std::string> kept = {
      ".reading.kun.Ab3dE",    // five characters
      ".reading.kun.Ab3dEfg",  // seven
      ".reading.kun.Ab3d_f",   // not mkstemp's
      ".reading.kun.abcdef",   // no capital, no digit
      "reading.kun.Ab3dEf",    // not hidden
      ".notes.backup",         // no extension
      ".notes.txt.backup",     // a person's own file
      "reading.kun",
  };
  for (const auto& names : {stale, other_target, kept}) {
    for (const auto& name : names) {
      Spit(dir_ / name, "x");
      MakeOld(dir_ / name);
    }
  }
  Spit(dir_ / ".reading.kun.Fr3shX", "being written now");
  fs::create_directories(dir_ / ".reading.kun.D1rect");
  MakeOld(dir_ / ".reading.kun.D1rect");
  fs::create_symlink("reading.kun", dir_ / ".reading.kun.L1nked");
  if (::geteuid() == 0) {
    Spit(dir_ / ".reading.kun.0therU", "x");
    ASSERT_EQ(::chown((dir_ / ".reading.kun.0therU").c_str(), 1234, 1234), 0);
    MakeOld(dir_ / ".reading.kun.0therU");
  }
  const auto before = Names();

  EXPECT_EQ(RemoveStaleTempFiles(dir_.string(), "reading.kun"), stale.size());
  auto expected = before;
  for (const auto& name : stale) expected.erase(name);
  EXPECT_EQ(Names(), expected);

  EXPECT_EQ(RemoveStaleTempFiles(dir_.string()), other_target.size());
  for (const auto& name : other_target) expected.erase(name);
  EXPECT_EQ(Names(), expected);
  EXPECT_EQ(RemoveStaleTempFiles((dir_ / "missing").string()), 0u);
}

// What a save killed part way leaves is found and removed; the reading
// itself is whole.
TEST_F(AtomicFile, CleansUpAfterKilledSaves) {
  const auto path = dir_ / "killed.kun";
  ASSERT_TRUE(WriteFileAtomically(path.string(), "first").ok);
  for (int round = 0; round < 20 && Names().size() < 3; ++round) {
    const pid_t child = ::fork();
    if (child == 0) {
      for (bool flip = false;; flip = !flip) {
        WriteFileAtomically(path.string(), flip ? "first" : std::string(20000, 's'));
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(300 + 700 * round));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
  }
  std::size_t left = 0;
  for (const auto& name : Names()) {
    if (name == "killed.kun") continue;
    ++left;
    MakeOld(dir_ / name);
  }
  EXPECT_EQ(RemoveStaleTempFiles(dir_.string(), "killed.kun"), left);
  EXPECT_EQ(Names(), std::set<std::string>{"killed.kun"});
  const std::string now = Slurp(path);
  EXPECT_TRUE(now == "first" || now == std::string(20000, 's'));
}

}  // namespace
}  // namespace gunamela::report
