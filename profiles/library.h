// The profile library: one SQLite file of persons with their birth details
// and what the program derived from them. The file is the user's data: it
// carries a schema version and is upgraded in place by forward steps; every
// change is one transaction; a file that is damaged, not ours, or written by
// a newer version is refused and never written.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "profiles/computed.h"
#include "profiles/person.h"
#include "profiles/result.h"

namespace gunamela::profiles {

namespace sqlite {
class Connection;
class Statement;
}  // namespace sqlite

// The schema version this program writes (PRAGMA user_version).
int SchemaVersion();

// "<data home>/gunamela/profiles.sqlite", the data home being
// $XDG_DATA_HOME when it is an absolute path, else $HOME/.local/share. The
// folders are created (mode 0700) when missing.
Result<std::filesystem::path> DefaultLibraryPath();
// The same from given values of the two variables (empty when unset).
Result<std::filesystem::path> DefaultLibraryPath(std::string_view xdg_data_home,
                                                 std::string_view home);

struct OpenOptions {
  // Read-only: never creates, upgrades or writes the file.
  bool read_only = false;
  // Run SQLite's quick_check when opening. Opening for writing always checks;
  // a read-only opening may skip it, and damage then shows as a failed query.
  bool verify = true;
  // How long a writer waits for another process's transaction to end.
  int busy_timeout_ms = 10000;
  // The clock for created/changed times; the system clock when empty.
  std::function<std::chrono::system_clock::time_point()> clock;
};

struct Profile {
  std::int64_t id = 0;
  ProfileEntry entry;
  std::string created;  // UTC, "2024-05-01T09:30:00Z"
  std::string changed;
  ComputedFields computed;
};

struct ListOptions {
  // Profiles whose name contains this text (ASCII letters in any case).
  std::string name_contains;
  std::optional<Gender> gender;
  std::size_t limit = 0;  // 0: all
};

// One row of an import: its line in the file (where the record starts) and
// the entry, or why the row could not be read.
struct ImportRow {
  std::size_t line = 0;
  Result<ProfileEntry> entry = Error{"empty row"};
};

struct RowError {
  std::size_t line = 0;  // the file's line; for a recomputation, the profile id
  std::string message;
};

struct ImportReport {
  std::size_t rows = 0;
  std::size_t imported = 0;
  std::vector<RowError> errors;
  bool cancelled = false;  // the progress callback asked to stop: nothing imported
};

// Told how many rows are done of how many; returning false stops the work,
// which then changes nothing.
using Progress = std::function<bool(std::size_t done, std::size_t total)>;

// The columns ranking reads, one candidate at a time.
struct CandidateColumns {
  std::int64_t id = 0;
  int sign = 0;
  int nakshatra = 0;
  double moon_longitude = 0;
  std::optional<double> steady_minutes;
  std::optional<bool> manglik;
  std::string_view name;  // valid during the call only
};

// Profiles whose Moon is in one sign and one nakshatra, at a longitude in
// [from, to) degrees.
struct MoonRange {
  int sign = 0;
  int nakshatra = 0;
  double from = 0;
  double to = 360;
};

// One connection to a library file; use it from one thread at a time (open
// one per thread or process: the file is shared safely between them).
class Library {
 public:
  // Opens (and, for writing, creates or upgrades) the library at `path`.
  static Result<Library> Open(const std::filesystem::path& path, OpenOptions options = {});

  Library(Library&&) noexcept;
  Library& operator=(Library&&) noexcept;
  ~Library();

  const std::filesystem::path& Path() const { return path_; }

  // Adds a profile; its fields are computed with `computer`. Returns its id.
  Result<std::int64_t> Add(const ProfileEntry& entry, const ProfileComputer& computer);
  // Replaces a profile's entry and computes its fields again.
  Status Edit(std::int64_t id, const ProfileEntry& entry, const ProfileComputer& computer);
  Status Remove(std::int64_t id);

  Result<Profile> Show(std::int64_t id);
  Result<std::vector<Profile>> List(const ListOptions& options = {});
  Result<std::int64_t> Count(std::optional<Gender> gender = std::nullopt);

  // The id of a reference: digits are an id, anything else an exact name.
  // A name held by several profiles is refused with their ids.
  Result<std::int64_t> FindReference(std::string_view id_or_name);

  // Adds every good row in one transaction; bad rows are reported with
  // their lines and the rest imported. Nothing is imported when the
  // progress callback stops the import or the transaction fails.
  Result<ImportReport> Import(std::span<const ImportRow> rows, const ProfileComputer& computer,
                              const Progress& progress = {});

  // Profiles computed by rules older than `rules_version`, by id.
  Result<std::vector<std::int64_t>> StaleProfiles(int rules_version);
  // Computes the profiles' fields again in one transaction; profiles whose
  // computation now fails keep their fields and are reported by id.
  Result<ImportReport> Recompute(std::span<const std::int64_t> ids, const ProfileComputer& computer,
                                 const Progress& progress = {});

  // Every profile in id order.
  Status ForEachProfile(const std::function<void(const Profile&)>& visit);
  // The ranking columns of every profile of one gender, with one statement.
  Status ScanCandidates(Gender gender, const std::function<void(const CandidateColumns&)>& visit);
  // The same for the profiles of one gender with their Moon in `range`,
  // read from the ranking index alone.
  Status ScanCandidates(Gender gender, const MoonRange& range,
                        const std::function<void(const CandidateColumns&)>& visit);

 private:
  Library(std::filesystem::path path, std::unique_ptr<sqlite::Connection> connection,
          OpenOptions options);
  std::string Now() const;
  Result<ComputedFields> Compute(const ProfileEntry& entry, const ProfileComputer& computer) const;

  std::filesystem::path path_;
  std::unique_ptr<sqlite::Connection> connection_;
  OpenOptions options_;
  std::unique_ptr<sqlite::Statement> range_scan_;  // prepared on first use
};

}  // namespace gunamela::profiles
