/*
 * Turns a match result into a small reading file and back again. ReadingFileBytes writes six CR LF
 * lines, each passed through ShiftText: the boy's and girl's sign, the boy's and girl's nakshatra,
 * then each Moon degree. ParseReadingFile undoes the shift and keeps the result only when all four
 * names are found in the matching tables; the degrees are optional. WriteReadingFile saves through
 * WriteFileAtomically. LoadReadingFile checks that the file is a regular one of at most 64 KiB
 * before reading and parsing it, and gives a reason when it refuses.
 */
#include "report/reading_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "matching/kuta.h"
#include "matching/names.h"
#include "report/shift_text.h"

namespace gunamela::report {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// The read buffer is one byte larger than this cap, so a file that grew after fstat is still
// caught.
constexpr std::size_t kMaxReadingFileSize = std::size_t{64} * 1024;

std::string DegreesLine(const std::string& moon_position) {
  // LeadingDegrees is called only when the position starts with a digit; otherwise the line
  // carries no degree.
  if (moon_position.empty() || moon_position[0] < '0' || moon_position[0] > '9') return {};
  return std::to_string(matching::LeadingDegrees(moon_position));
}

// Lines end at CR or CR LF; the end is not part of the line.
std::vector<std::string_view> SplitLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const auto cr = bytes.find('\r', start);
    if (cr == std::string_view::npos) {
      lines.push_back(bytes.substr(start));
      break;
    }
    lines.push_back(bytes.substr(start, cr - start));
    start = cr + 1;
    if (start < bytes.size() && bytes[start] == '\n') ++start;
  }
  return lines;
}

std::string ErrnoText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// Accepts one or two digits from 0 to 29. "07" gives 7, while "30", "-1" and "123" give nothing.
std::optional<int> DegreesFrom(std::string_view text) {
  if (text.empty() || text.size() > 2) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > 29) return std::nullopt;
  return value;
}

}  // namespace

// The order of these six lines is the one ParseReadingFile reads by index; changing one means
// changing the other.
std::string ReadingFileBytes(const pipeline::MatchResult& result) {
  std::string bytes;
  for (const std::string* line :
       {&result.BoySign, &result.GirlSign, &result.BoyNakshatra, &result.GirlNakshatra}) {
    bytes += ShiftText(*line);
    bytes += kLineEnd;
  }
  bytes += ShiftText(DegreesLine(result.BoyChart.MoonPositionText));
  bytes += kLineEnd;
  bytes += ShiftText(DegreesLine(result.GirlChart.MoonPositionText));
  bytes += kLineEnd;
  return bytes;
}

std::optional<pipeline::StoredNames> ParseReadingFile(std::string_view bytes) {
  const auto lines = SplitLines(bytes);
  // Lines after the sixth are ignored.
  if (lines.size() < 4) return std::nullopt;
  pipeline::StoredNames names;
  names.BoySign = UnshiftText(lines[0]);
  names.GirlSign = UnshiftText(lines[1]);
  names.BoyNakshatra = UnshiftText(lines[2]);
  names.GirlNakshatra = UnshiftText(lines[3]);
  if (!matching::SignIndexOf(names.BoySign) || !matching::SignIndexOf(names.GirlSign) ||
      !matching::NakshatraIndexOf(names.BoyNakshatra) ||
      !matching::NakshatraIndexOf(names.GirlNakshatra)) {
    return std::nullopt;
  }
  // A file cut short after the boy's degree still keeps his.
  if (lines.size() >= 5) names.BoyMoonDegrees = DegreesFrom(UnshiftText(lines[4]));
  if (lines.size() >= 6) names.GirlMoonDegrees = DegreesFrom(UnshiftText(lines[5]));
  return names;
}

WriteResult WriteReadingFile(const std::string& path, const pipeline::MatchResult& result) {
  return WriteFileAtomically(path, ReadingFileBytes(result));
}

ReadingFileRead LoadReadingFile(const std::string& path) {
  // Opened without waiting, so that a pipe or a device offered under a
  // reading's name cannot hold the program; only a regular file is read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return {std::nullopt, ErrnoText("cannot open the file")};
  struct stat info {};
  // fstat runs on the descriptor already opened, so the file checked is the file read.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return {std::nullopt, "not a regular file"};
  }
  if (static_cast<std::size_t>(info.st_size) > kMaxReadingFileSize) {
    ::close(fd);
    return {std::nullopt, "too large to be a reading"};
  }
  std::string bytes(kMaxReadingFileSize + 1, '\0');
  std::size_t got = 0;
  // Reads until end of file or until the buffer, one byte over the cap, is full.
  while (got < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const std::string reason = ErrnoText("cannot read the file");
      ::close(fd);
      return {std::nullopt, reason};
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (got > kMaxReadingFileSize) return {std::nullopt, "too large to be a reading"};
  bytes.resize(got);
  auto names = ParseReadingFile(bytes);
  if (!names) {
    return {std::nullopt,
            "the first four lines are not two signs and two nakshatras of the tables"};
  }
  return {std::move(names), {}};
}

// Drops the reason LoadReadingFile gives for a failure.
std::optional<pipeline::StoredNames> ReadReadingFile(const std::string& path) {
  return LoadReadingFile(path).names;
}

bool HasReadingFileName(std::string_view path) {
  // Only the last three characters are tested, with no dot: "reading.kun" and "pumpkun" both pass.
  return path.size() >= 3 && path.substr(path.size() - 3) == "kun";
}

}  // namespace gunamela::report
