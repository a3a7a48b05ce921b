// Saving files whole or not at all, and writing to standard output with
// its errors seen.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gunamela::report {

struct WriteResult {
  bool ok = false;
  std::string error;  // what went wrong, for the person, when not ok
};

// Writes `bytes` to `path` whole or not at all: a temporary file
// ".<name>.XXXXXX" in the same folder, flushed to disk, then renamed over
// the target. An older file of that name is left as it was when anything
// fails, and the temporary file is removed.
//  - "-" and "/dev/stdout" mean standard output (WriteToStandardOutput).
//  - A symbolic link is followed: the file it points to is replaced (or
//    made), and the link stays.
//  - An older file keeps its permissions and, where the process may give
//    them, its owner and group.
//  - A file with other hard links is written in place, so that every name
//    sees the new content; its space is reserved first, so a full disk or
//    the file-size limit fails before it is touched, but a crash during the
//    write itself can leave it part old, part new.
//  - Anything that is not a regular file (a device, a pipe, a socket, a
//    folder) is refused, never replaced.
// A write past the file-size limit fails with its reason ("File too large")
// instead of ending the program, whether or not IgnoreFileSizeSignal ran.
WriteResult WriteFileAtomically(const std::string& path, std::string_view bytes);

// Writes all of `bytes` to standard output after what the program's own
// streams hold, and reports a failure with its reason (a full disk, a
// closed pipe) instead of losing it or being ended by SIGPIPE.
WriteResult WriteToStandardOutput(std::string_view bytes);

// Makes every write past the file-size limit (RLIMIT_FSIZE) fail with
// EFBIG instead of ending the program with SIGXFSZ. For the program's
// start; it changes the whole process.
void IgnoreFileSizeSignal();

// Removes what saves that were killed left behind in `folder`: regular
// files of this user, untouched for over a minute, named as the writer
// names its temporary files for `target_name` (".reading.kun.A1b2C3" for
// "reading.kun"), or, when `target_name` is empty, for any target with an
// extension. The writer's six characters always mix capitals, small letters
// and digits, so that a person's ".notes.txt.backup" is never taken for
// one. Returns how many were removed.
std::size_t RemoveStaleTempFiles(const std::string& folder, std::string_view target_name = {});

}  // namespace gunamela::report
