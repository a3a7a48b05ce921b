// Saved readings (".kun"): the boy's and the girl's sign and nakshatra
// names, each line shifted and ended by CR LF, followed by the two Moon
// degrees that keep a Sagittarius Moon's vasya class on reopening.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pipeline/match.h"
#include "report/atomic_file.h"  // WriteResult, WriteFileAtomically

namespace gunamela::report {

// The message shown for any file that is not a reading we can score.
inline constexpr std::string_view kCheckTheFile = "Please Check The File.";

// The bytes of a reading file for a match: four name lines, then the boy's
// and the girl's whole Moon degrees (an empty line where a degree is not
// known, as for a match that was itself opened from a four-line file).
std::string ReadingFileBytes(const pipeline::MatchResult& result);

// The four names and the stored degrees of a reading file's bytes; none
// unless the first four lines hold a sign, a sign, a nakshatra and a
// nakshatra of the tables. Degree lines are taken when they hold a whole
// number from 0 to 29, and ignored otherwise.
std::optional<pipeline::StoredNames> ParseReadingFile(std::string_view bytes);

// Saves a match's reading to `path` atomically.
WriteResult WriteReadingFile(const std::string& path, const pipeline::MatchResult& result);

// A reading file as read: the names, or why there are none (for a second
// line under kCheckTheFile).
struct ReadingFileRead {
  std::optional<pipeline::StoredNames> names;
  std::string reason;
};

// Reads a reading file. Anything but a regular file (a pipe, a device, a
// folder) is refused before a byte is read, as are files larger than any
// reading.
ReadingFileRead LoadReadingFile(const std::string& path);

// The names of LoadReadingFile alone.
std::optional<pipeline::StoredNames> ReadReadingFile(const std::string& path);

// The open command's name check: the full name must end in "kun", exactly.
bool HasReadingFileName(std::string_view path);

}  // namespace gunamela::report
