#include "report/reading_file.h"

#include <fstream>
#include <vector>

#include "matching/kuta.h"
#include "matching/names.h"
#include "report/shift_text.h"

namespace gunamela::report {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kMaxReadingFileSize = std::size_t{64} * 1024;

std::string DegreesLine(const std::string& moon_position) {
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
  if (lines.size() >= 6) {
    names.BoyMoonDegrees = DegreesFrom(UnshiftText(lines[4]));
    names.GirlMoonDegrees = DegreesFrom(UnshiftText(lines[5]));
  }
  return names;
}

WriteResult WriteReadingFile(const std::string& path, const pipeline::MatchResult& result) {
  return WriteFileAtomically(path, ReadingFileBytes(result));
}

std::optional<pipeline::StoredNames> ReadReadingFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes(kMaxReadingFileSize + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  const auto got = static_cast<std::size_t>(in.gcount());
  if (got > kMaxReadingFileSize || in.bad()) return std::nullopt;
  bytes.resize(got);
  return ParseReadingFile(bytes);
}

bool HasReadingFileName(std::string_view path) {
  return path.size() >= 3 && path.substr(path.size() - 3) == "kun";
}

}  // namespace gunamela::report
