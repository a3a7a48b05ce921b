/*
 * Saves bytes to a file so that readers see either the old content or the new one, and writes to
 * standard output with its errors reported. WriteFileAtomically follows symbolic links and refuses
 * anything but a regular file. A file with several hard links is rewritten in place by
 * WriteInPlace. Any other file is replaced by a new file named ".<base>.<six characters>" beside
 * it, made by CreateTemp, KeepOwnerAndMode and WriteAll, flushed to disk and renamed over the
 * target. HeldSignals blocks SIGXFSZ, and for standard output SIGPIPE too, while bytes are
 * written, so these limits come back as error results. TempSuffix and IsTempSuffix share
 * kTempCharacters, so RemoveStaleTempFiles knows the writer's temporary names by the same test.
 */
#include "report/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <initializer_list>
#include <iostream>
#include <optional>
#include <random>

namespace gunamela::report {

namespace {

// Builds "what: reason" from an error number. This overload takes the number as an argument, so a
// caller can read errno before a later close or unlink overwrites it.
std::string ErrnoText(std::string_view what, int error) {
  return std::string(what) + ": " + std::strerror(error);
}
std::string ErrnoText(std::string_view what) { return ErrnoText(what, errno); }

// Holds, in the calling thread, the signals a write raises besides failing
// (SIGXFSZ past the file-size limit, SIGPIPE on a closed pipe), so that the
// write returns its error (EFBIG, EPIPE) and the program goes on; one
// raised meanwhile is taken off before the thread's mask is restored.
// Signals the caller already held stay as they were.
class HeldSignals {
 public:
  // Blocks the signals and saves the earlier mask in before_. Signals that were already blocked
  // are then dropped from held_, so the destructor only takes away signals that this object held
  // back.
  explicit HeldSignals(std::initializer_list<int> signals) {
    sigemptyset(&held_);
    for (int signal : signals) sigaddset(&held_, signal);
    ::pthread_sigmask(SIG_BLOCK, &held_, &before_);
    for (int signal : signals) {
      if (sigismember(&before_, signal)) sigdelset(&held_, signal);
    }
  }
  // A pending SIGXFSZ or SIGPIPE would be delivered as soon as the mask is restored, so one
  // instance of each is taken off first. The zero timeout means sigtimedwait never waits; it is
  // only repeated when interrupted.
  ~HeldSignals() {
    sigset_t pending;
    sigemptyset(&pending);
    ::sigpending(&pending);
    for (int signal : {SIGXFSZ, SIGPIPE}) {
      if (sigismember(&held_, signal) && sigismember(&pending, signal)) {
        sigset_t one;
        sigemptyset(&one);
        sigaddset(&one, signal);
        const timespec now{};
        while (::sigtimedwait(&one, nullptr, &now) < 0 && errno == EINTR) {
        }
      }
    }
    ::pthread_sigmask(SIG_SETMASK, &before_, nullptr);
  }
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;

 private:
  // held_ lists the signals this object blocked itself; before_ is the mask that the destructor
  // puts back.
  sigset_t held_{};
  sigset_t before_{};
};

// The six characters after the target's name: mkstemp's letters and
// digits, always mixing capitals, small letters and digits.
constexpr std::string_view kTempCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kTempSuffixSize = 6;

// Accepts six characters from kTempCharacters that include a capital, a small letter and a digit.
// For example, "A1b2C3" passes, while "backup" and "abc123" fail.
bool IsTempSuffix(std::string_view suffix) {
  if (suffix.size() != kTempSuffixSize) return false;
  bool capital = false, small = false, digit = false;
  for (char c : suffix) {
    capital |= c >= 'A' && c <= 'Z';
    small |= c >= 'a' && c <= 'z';
    digit |= c >= '0' && c <= '9';
    if (kTempCharacters.find(c) == std::string_view::npos) return false;
  }
  return capital && small && digit;
}

// Each thread seeds one engine once, from getentropy, or from the time and pid if that fails.
// std::seed_seq keeps only 32 bits of each value, so each 64-bit word is passed as its low half
// and its shifted high half. Draws are repeated until IsTempSuffix accepts them, so every name
// made here is one that RemoveStaleTempFiles recognises.
std::string TempSuffix() {
  thread_local std::mt19937_64 random = [] {
    std::array<std::uint64_t, 2> seed{};
    if (::getentropy(seed.data(), sizeof seed) != 0) {
      seed = {static_cast<std::uint64_t>(std::time(nullptr)),
              static_cast<std::uint64_t>(::getpid())};
    }
    std::seed_seq sequence{seed[0], seed[0] >> 32, seed[1], seed[1] >> 32};
    return std::mt19937_64(sequence);
  }();
  std::uniform_int_distribution<std::size_t> pick(0, kTempCharacters.size() - 1);
  std::string suffix(kTempSuffixSize, 'x');
  do {
    for (char& c : suffix) c = kTempCharacters[pick(random)];
  } while (!IsTempSuffix(suffix));
  return suffix;
}

// A new file beside the target, made as any new file is (0666 less the
// umask); the descriptor, or -1 with errno set.
int CreateTemp(const std::string& folder, const std::string& base, std::string& name) {
  // O_EXCL makes open fail rather than reuse a file that already exists. Only EEXIST leads to a
  // new suffix. Any other error returns at once, and 100 collisions in a row return -1 with errno
  // left at EEXIST. For example, folder "docs/" and base "r.kun" give names like
  // "docs/.r.kun.A1b2C3".
  constexpr int kAttempts = 100;
  for (int i = 0; i < kAttempts; ++i) {
    name.assign(folder).append(".").append(base).append(".").append(TempSuffix());
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Loops over short writes, so every byte is written or false is returned with errno set. EAGAIN,
// from a non-blocking descriptor such as an inherited standard output, waits in poll until the
// descriptor is writable. Empty input returns true at once.
bool WriteAll(int fd, std::string_view bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN) {
        pollfd ready{fd, POLLOUT, 0};
        ::poll(&ready, 1, -1);
        continue;
      }
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  return true;
}

// The file a path names once every symbolic link at its end is followed;
// the path itself when it names nothing yet. None, with errno set, for a
// loop of links.
std::optional<std::string> FollowLinks(const std::string& path) {
  // Follows at most 40 links. A relative link is read from the link's own folder: "out/r.kun"
  // pointing to "../x.kun" becomes "out/../x.kun". When lstat fails, for example on a dangling
  // link's target, that name is returned, so a save then creates it.
  constexpr int kMaxLinks = 40;
  std::string current = path;
  for (int i = 0; i < kMaxLinks; ++i) {
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
    std::array<char, PATH_MAX> target{};
    const ssize_t size = ::readlink(current.c_str(), target.data(), target.size());
    if (size < 0) return std::nullopt;
    // readlink does not add a terminator. A result that fills the whole buffer may be cut short,
    // so it is refused.
    if (static_cast<std::size_t>(size) >= target.size()) {
      errno = ENAMETOOLONG;
      return std::nullopt;
    }
    const std::string_view to(target.data(), static_cast<std::size_t>(size));
    const auto slash = current.find_last_of('/');
    current = (to.starts_with('/') || slash == std::string::npos)
                  ? std::string(to)
                  : current.substr(0, slash + 1) + std::string(to);
  }
  errno = ELOOP;
  return std::nullopt;
}

std::string WhatItIs(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

// The content of a file with more than one name, written through the file
// itself. Everything that can be checked is checked before the first byte
// changes.
WriteResult WriteInPlace(const std::string& path, std::string_view bytes) {
  // O_NOFOLLOW refuses a link that was put at the path after it was resolved. There is no O_TRUNC,
  // so the old content stays until it is overwritten. For example, when a 100-byte file gets 60
  // new bytes, it briefly holds 60 new bytes and 40 old ones until ftruncate cuts it to 60.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return {false, ErrnoText("Cannot open the file")};
  const auto fail = [&](std::string_view what, int error) {
    ::close(fd);
    return WriteResult{false, ErrnoText(what, error)};
  };
  const auto size = static_cast<off_t>(bytes.size());
  rlimit limit{};
  // Compares the whole size with the soft file-size limit before any byte changes. Otherwise a
  // partial write would leave the file damaged.
  if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
      bytes.size() > limit.rlim_cur) {
    return fail("Cannot write the file", EFBIG);
  }
  // KEEP_SIZE reserves blocks without changing the length readers see. File systems that cannot
  // reserve are let through, and there a full disk shows up only during the writes. A size of 0 is
  // skipped because fallocate rejects a zero length.
  if (size > 0 && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size) != 0 && errno != EOPNOTSUPP &&
      errno != ENOSYS) {
    return fail("Cannot make room for the file", errno);
  }
  constexpr std::string_view kDamaged =
      "Cannot write the file, which has other names and so is written in place; it may now be "
      "incomplete";
  // pwrite writes at explicit offsets from 0, whatever the descriptor's position.
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n =
        ::pwrite(fd, bytes.data() + written, bytes.size() - written, static_cast<off_t>(written));
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(kDamaged, errno);
    }
    written += static_cast<std::size_t>(n);
  }
  if (::ftruncate(fd, size) != 0) return fail(kDamaged, errno);
  if (::fsync(fd) != 0) return fail("Cannot write the file to disk", errno);
  if (::close(fd) != 0) return {false, ErrnoText("Cannot finish the file")};
  return {true, {}};
}

// Gives the new file the older one's owner, group and permissions, as far
// as the process may.
bool KeepOwnerAndMode(int fd, const struct stat& older) {
  // A new file already belongs to the process's effective user, so chown is tried only when the
  // older owner or group differs. On EPERM, only the group is set, and owner_kept becomes false.
  bool owner_kept = true;
  if (older.st_uid != ::geteuid() || older.st_gid != ::getegid()) {
    if (::fchown(fd, older.st_uid, older.st_gid) != 0) {
      if (errno != EPERM) return false;
      owner_kept = false;
      // A person may still give a file a group they belong to.
      if (::fchown(fd, static_cast<uid_t>(-1), older.st_gid) != 0 && errno != EPERM) return false;
    }
  }
  mode_t mode = older.st_mode & 07777;
  // Once the owner differs from the older file's owner, the set-user-ID and set-group-ID bits are
  // dropped, so the copy does not carry them for another owner.
  if (!owner_kept) mode &= static_cast<mode_t>(~(S_ISUID | S_ISGID));
  return ::fchmod(fd, mode) == 0;
}

}  // namespace

// The steps are: resolve the path, check what it names, pick the folder, then write in place or
// through a temporary file. Each failure path returns before rename, so the older file is
// untouched.
WriteResult WriteFileAtomically(const std::string& path, std::string_view bytes) {
  if (path == "-" || path == "/dev/stdout") return WriteToStandardOutput(bytes);
  const auto target = FollowLinks(path);
  if (!target) return {false, ErrnoText("Cannot follow the link")};
  struct stat older {};
  const bool exists = ::lstat(target->c_str(), &older) == 0;
  if (!exists && errno != ENOENT) return {false, ErrnoText("Cannot look at the file")};
  if (exists && !S_ISREG(older.st_mode)) {
    return {false,
            "Cannot save over \"" + path + "\": it is " + WhatItIs(older.st_mode) + ", not a file"};
  }
  // "/home/a/r.kun" splits into folder "/home/a/" and base "r.kun", and a bare "r.kun" into "./"
  // and "r.kun". The folder always ends in '/', which CreateTemp relies on. A path ending in '/'
  // that names nothing gives an empty base.
  const auto slash = target->find_last_of('/');
  const std::string folder = slash == std::string::npos ? "./" : target->substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? *target : target->substr(slash + 1);
  if (base.empty()) return {false, "Cannot save over \"" + path + "\": it is a folder, not a file"};

  // Stays held until the function returns, in-place writes included. A write past RLIMIT_FSIZE
  // then fails with EFBIG instead of raising the signal.
  const HeldSignals held{SIGXFSZ};
  // A rename would give new content only to this name and cut it off from the file's other names.
  if (exists && older.st_nlink > 1) return WriteInPlace(*target, bytes);

  std::string temp;
  const int fd = CreateTemp(folder, base, temp);
  if (fd < 0) return {false, ErrnoText("Cannot create a file in the folder")};
  // The message is built before close and unlink, which could change errno.
  const auto fail = [&](std::string_view what) {
    WriteResult result{false, ErrnoText(what)};
    ::close(fd);
    ::unlink(temp.c_str());
    return result;
  };
  // Runs on the temporary file before any content is written, so the name never shows the default
  // mode. A new target keeps 0666 less the umask.
  if (exists && !KeepOwnerAndMode(fd, older)) return fail("Cannot give the file its permissions");
  if (!WriteAll(fd, bytes)) return fail("Cannot write the file");
  // Without fsync before rename, a crash could leave the target's name on a file whose content
  // never reached the disk.
  if (::fsync(fd) != 0) return fail("Cannot write the file to disk");
  // The descriptor is gone after close, even when close fails, so only the unlink is left to do.
  if (::close(fd) != 0) {
    WriteResult result{false, ErrnoText("Cannot finish the file")};
    ::unlink(temp.c_str());
    return result;
  }
  // The temporary file is in the target's folder, so the rename stays within one file system and
  // swaps the name in one step. If it fails, the older file is left as it was.
  if (::rename(temp.c_str(), target->c_str()) != 0) {
    WriteResult result{false, ErrnoText("Cannot replace the file")};
    ::unlink(temp.c_str());
    return result;
  }
  // Make the rename itself durable.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // This is best effort: the file is already in place, so failures here are not reported.
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {true, {}};
}

WriteResult WriteToStandardOutput(std::string_view bytes) {
  // Both buffered streams are flushed first, so text the program printed earlier comes before
  // these bytes, which go straight to descriptor 1.
  std::cout.flush();
  std::fflush(stdout);
  // Holding SIGPIPE turns a closed reader into EPIPE from write.
  const HeldSignals held{SIGPIPE, SIGXFSZ};
  if (!WriteAll(STDOUT_FILENO, bytes)) return {false, ErrnoText("Cannot write to standard output")};
  return {true, {}};
}

void IgnoreFileSizeSignal() {
  // This changes the disposition for the whole process; blocked or not, SIGXFSZ is then discarded.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGXFSZ, &ignore, nullptr);
}

std::size_t RemoveStaleTempFiles(const std::string& folder, std::string_view target_name) {
  constexpr std::time_t kStaleSeconds = 60;
  // For ".reading.kun.A1b2C3" (19 characters), index 0 and index 12 are dots, the suffix passes
  // IsTempSuffix and base is "reading.kun". The shortest accepted name has 9 characters. Without a
  // target name, base needs a dot after its first character followed by more text: "reading.kun"
  // passes, but ".kun" and "notes." fail.
  const auto is_temp_name = [&](std::string_view name) {
    if (name.size() < kTempSuffixSize + 3 || name[0] != '.' ||
        name[name.size() - kTempSuffixSize - 1] != '.' ||
        !IsTempSuffix(name.substr(name.size() - kTempSuffixSize))) {
      return false;
    }
    const std::string_view base = name.substr(1, name.size() - kTempSuffixSize - 2);
    if (!target_name.empty()) return base == target_name;
    const auto dot = base.find('.', 1);
    return dot != std::string_view::npos && dot + 1 < base.size();
  };
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return 0;
  const std::time_t now = std::time(nullptr);
  std::size_t removed = 0;
  while (const dirent* entry = ::readdir(dir)) {
    if (!is_temp_name(entry->d_name)) continue;
    struct stat info {};
    // AT_SYMLINK_NOFOLLOW judges a link by itself, so the S_ISREG test below skips it rather than
    // deleting what it points to.
    if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
        info.st_mtime > now - kStaleSeconds) {
      continue;
    }
    // Only successful unlinks are counted; failures are skipped without a report.
    if (::unlinkat(::dirfd(dir), entry->d_name, 0) == 0) ++removed;
  }
  ::closedir(dir);
  return removed;
}

}  // namespace gunamela::report
