/*
 * Keeps profiles in one SQLite file. Open creates, checks and upgrades the file before it hands
 * out a Library, which owns one connection; every write then runs inside a write transaction.
 * Compute turns entries into computed fields with the caller's computer before any transaction
 * starts, so the write lock is held only for the SQL. kColumns, InsertSql and kComputedAssignments
 * fix the parameter and result indices that BindEntry, BindComputed and ReadProfile use, so they
 * must change together. Ranking reads a few columns through ScanCandidates, and the range form
 * keeps its statement prepared across calls.
 */
#include "profiles/library.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <system_error>
#include <utility>

#include "profiles/sqlite.h"

namespace gunamela::profiles {

namespace {

namespace fs = std::filesystem;

// "GNML" in the file header, so that other programs' databases are told apart.
constexpr std::int64_t kApplicationId = 0x474E4D4C;

// One forward step of the schema: run in order, each in the same transaction
// as the version it sets. A file at version N runs the steps after N.
struct MigrationStep {
  int version;
  std::string_view sql;
};

// To add a step, append it with the next version number; the static_assert below refuses gaps, and
// kSchemaVersion follows the last entry. The table is STRICT, so SQLite rejects values of the
// wrong type, and its last CHECK ties nakshatra_enters to steady_minutes being present, which
// ReadProfile relies on. profiles_by_moon holds every column the candidate scans select (id is the
// rowid), so a range scan need not touch the table.
constexpr std::array<MigrationStep, 1> kMigrations = {{
    {1, R"sql(
CREATE TABLE profiles (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL CHECK (length(name) > 0),
  gender TEXT NOT NULL CHECK (gender IN ('boy', 'girl')),
  birth_date TEXT NOT NULL,
  birth_time TEXT NOT NULL,
  latitude TEXT NOT NULL,
  longitude TEXT NOT NULL,
  zone TEXT NOT NULL,
  dst INTEGER NOT NULL CHECK (dst IN (0, 1)),
  city TEXT NOT NULL,
  state TEXT NOT NULL,
  country TEXT NOT NULL,
  place TEXT NOT NULL DEFAULT '',
  resolve TEXT NOT NULL DEFAULT '',
  notes TEXT NOT NULL DEFAULT '',
  created TEXT NOT NULL,
  changed TEXT NOT NULL,
  revision INTEGER NOT NULL DEFAULT 0,
  sign INTEGER NOT NULL CHECK (sign BETWEEN 0 AND 11),
  nakshatra INTEGER NOT NULL CHECK (nakshatra BETWEEN 0 AND 26),
  pada INTEGER NOT NULL CHECK (pada BETWEEN 1 AND 4),
  moon_longitude REAL NOT NULL CHECK (moon_longitude >= 0 AND moon_longitude < 360),
  moon_model TEXT NOT NULL CHECK (moon_model IN ('series', 'precise')),
  lagna_sign INTEGER CHECK (lagna_sign BETWEEN 0 AND 11),
  manglik INTEGER CHECK (manglik IN (0, 1)),
  manglik_strength TEXT,
  nakshatra_enters TEXT,
  nakshatra_leaves TEXT,
  sign_enters TEXT,
  sign_leaves TEXT,
  steady_minutes REAL CHECK (steady_minutes >= 0),
  rules_version INTEGER NOT NULL,
  CHECK ((nakshatra_enters IS NULL) = (steady_minutes IS NULL))
) STRICT;
-- Ranking reads only this index: one gender, the Moon, and the name.
CREATE INDEX profiles_by_moon
  ON profiles (gender, sign, nakshatra, moon_longitude, steady_minutes, manglik, name);
CREATE INDEX profiles_by_name ON profiles (name);
)sql"},
}};

// Evaluated at compile time: entry i must carry version i + 1, so versions {1, 2, 4} would fail
// the build.
constexpr bool StepsFollowEachOther() {
  for (std::size_t i = 0; i < kMigrations.size(); ++i) {
    if (kMigrations[i].version != static_cast<int>(i) + 1) return false;
  }
  return true;
}
static_assert(StepsFollowEachOther(), "schema steps are numbered 1, 2, 3, ...");

constexpr int kSchemaVersion = kMigrations.back().version;

// Every column of a profile row, in the order Read and Bind use.
constexpr std::string_view kColumns =
    "id, name, gender, birth_date, birth_time, latitude, longitude, zone, dst, city, state, "
    "country, place, resolve, notes, created, changed, revision, sign, nakshatra, pada, "
    "moon_longitude, moon_model, lagna_sign, manglik, manglik_strength, nakshatra_enters, "
    "nakshatra_leaves, sign_enters, sign_leaves, steady_minutes, rules_version";

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string Describe(const fs::path& path) { return path.string(); }

// Binds the entry's columns at 1..14 (name .. notes).
void BindEntry(sqlite::Statement& s, const ProfileEntry& e) {
  const PersonFields& p = e.person;
  s.Bind(1, std::string_view(p.name));
  s.Bind(2, GenderName(e.gender));
  s.Bind(3, std::string_view(p.date));
  s.Bind(4, std::string_view(p.time));
  s.Bind(5, std::string_view(p.latitude));
  s.Bind(6, std::string_view(p.longitude));
  s.Bind(7, std::string_view(p.zone));
  // Stored as 0 or 1 to meet the dst column's CHECK.
  s.Bind(8, p.dst ? 1 : 0);
  s.Bind(9, std::string_view(p.city));
  s.Bind(10, std::string_view(p.state));
  s.Bind(11, std::string_view(p.country));
  s.Bind(12, std::string_view(p.place));
  s.Bind(13, std::string_view(p.resolve));
  s.Bind(14, std::string_view(e.notes));
}

// Binds the computed columns at first .. first + 13.
void BindComputed(sqlite::Statement& s, int first, const ComputedFields& c) {
  s.Bind(first + 0, c.sign);
  s.Bind(first + 1, c.nakshatra);
  s.Bind(first + 2, c.pada);
  s.Bind(first + 3, c.moon_longitude);
  s.Bind(first + 4, astro::Name(c.moon_model));
  s.Bind(first + 5, c.lagna_sign);
  // An unknown manglik result is stored as NULL, which the column allows, not as 0.
  if (c.manglik) {
    s.Bind(first + 6, *c.manglik ? 1 : 0);
  } else {
    s.BindNull(first + 6);
  }
  if (c.manglik_strength) {
    s.Bind(first + 7, std::string_view(*c.manglik_strength));
  } else {
    s.BindNull(first + 7);
  }
  // The five boundary columns are either all set or all NULL, which keeps the table CHECK on
  // nakshatra_enters and steady_minutes satisfied.
  if (c.boundaries) {
    s.Bind(first + 8, std::string_view(c.boundaries->nakshatra_enters));
    s.Bind(first + 9, std::string_view(c.boundaries->nakshatra_leaves));
    s.Bind(first + 10, std::string_view(c.boundaries->sign_enters));
    s.Bind(first + 11, std::string_view(c.boundaries->sign_leaves));
    s.Bind(first + 12, c.boundaries->steady_minutes);
  } else {
    for (int k = 8; k <= 12; ++k) s.BindNull(first + k);
  }
  s.Bind(first + 13, c.rules_version);
}

// Fourteen parameters in BindComputed's order, shared by Edit (starting at 16) and Recompute
// (starting at 1).
constexpr std::string_view kComputedAssignments =
    "sign = ?, nakshatra = ?, pada = ?, moon_longitude = ?, moon_model = ?, lagna_sign = ?, "
    "manglik = ?, manglik_strength = ?, nakshatra_enters = ?, nakshatra_leaves = ?, "
    "sign_enters = ?, sign_leaves = ?, steady_minutes = ?, rules_version = ?";

// Leaves out id and revision, so SQLite assigns the id and revision starts at its default 0; the
// 30 placeholders are entry 1..14, created 15, changed 16 and computed 17..30.
std::string InsertSql() {
  return "INSERT INTO profiles (name, gender, birth_date, birth_time, latitude, longitude, zone, "
         "dst, city, state, country, place, resolve, notes, created, changed, sign, nakshatra, "
         "pada, moon_longitude, moon_model, lagna_sign, manglik, manglik_strength, "
         "nakshatra_enters, nakshatra_leaves, sign_enters, sign_leaves, steady_minutes, "
         "rules_version) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
         "?, ?, ?, ?, ?, ?, ?, ?, ?)";
}

// A row of SELECT kColumns.
Profile ReadProfile(const sqlite::Statement& s) {
  Profile p;
  p.id = s.Integer(0);
  PersonFields& f = p.entry.person;
  f.name = s.Text(1);
  // An unrecognised gender or model text falls back to Boy or Series rather than failing the read.
  p.entry.gender = GenderNamed(s.Text(2)).value_or(Gender::Boy);
  f.date = s.Text(3);
  f.time = s.Text(4);
  f.latitude = s.Text(5);
  f.longitude = s.Text(6);
  f.zone = s.Text(7);
  f.dst = s.Integer(8) != 0;
  f.city = s.Text(9);
  f.state = s.Text(10);
  f.country = s.Text(11);
  f.place = s.Text(12);
  f.resolve = s.Text(13);
  p.entry.notes = s.Text(14);
  p.created = s.Text(15);
  p.changed = s.Text(16);
  ComputedFields& c = p.computed;
  // Column 17, revision, is skipped here; Recompute reads it separately.
  c.sign = s.Int(18);
  c.nakshatra = s.Int(19);
  c.pada = s.Int(20);
  c.moon_longitude = s.Real(21);
  c.moon_model = astro::EphemerisNamed(s.Text(22)).value_or(astro::Ephemeris::Series);
  if (const auto lagna = s.OptionalInteger(23)) c.lagna_sign = static_cast<int>(*lagna);
  if (const auto manglik = s.OptionalInteger(24)) c.manglik = *manglik != 0;
  c.manglik_strength = s.OptionalText(25);
  // The presence of boundaries is judged from steady_minutes alone, because the table CHECK makes
  // its nullness match nakshatra_enters.
  if (!s.IsNull(30)) {
    MoonBoundaryTimes b;
    b.nakshatra_enters = s.Text(26);
    b.nakshatra_leaves = s.Text(27);
    b.sign_enters = s.Text(28);
    b.sign_leaves = s.Text(29);
    b.steady_minutes = s.Real(30);
    c.boundaries = std::move(b);
  }
  c.rules_version = s.Int(31);
  return p;
}

Status MakeFolder(const fs::path& folder) {
  // mkdir applies the process umask, so 0700 is the most the folder gets.
  if (::mkdir(folder.c_str(), 0700) == 0) return {};
  // A folder that already exists, for instance one made by another process meanwhile, counts as
  // success; a file of that name does not.
  if (errno == EEXIST && fs::is_directory(folder)) return {};
  return Error{"cannot create the folder " + folder.string() + ": " + std::strerror(errno)};
}

// The first bytes of every SQLite database file.
bool HasSqliteHeader(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::array<char, 16> header{};
  in.read(header.data(), header.size());
  // The 15 visible characters plus their terminating NUL make the 16 compared bytes; a file
  // shorter than 16 bytes fails the gcount test.
  return in.gcount() == static_cast<std::streamsize>(header.size()) &&
         std::memcmp(header.data(), "SQLite format 3", 16) == 0;
}

// With no log, shared memory or journal beside it, nobody has the file open
// and it holds everything: it can be read as it lies, creating nothing.
bool Alone(const fs::path& path) {
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    std::error_code ignored;
    // An error while checking is treated as absence.
    if (fs::exists(path.string() + suffix, ignored)) return false;
  }
  return true;
}

// Whether an existing file may be opened, judged through a read-only
// connection so that nothing is written to a file we then refuse.
// `empty_database` is set for an SQLite file with no tables at all, which
// becomes a new library.
Status Probe(const fs::path& path, bool verify, bool alone, bool& empty_database) {
  const std::string name = Describe(path);
  if (!HasSqliteHeader(path)) {
    return Error{name + " is not a profile library: it is not an SQLite database"};
  }
  // With no companion files the file is opened immutable, so no -shm or journal is created beside
  // it; otherwise a read-only connection joins the others.
  auto connection = alone ? sqlite::Connection::OpenImmutable(path.string())
                          : sqlite::Connection::Open(path.string(), true, false);
  if (!connection) return Error{"cannot open " + name + ": " + connection.error()};
  (void)connection->Execute("PRAGMA busy_timeout = 10000");
  const auto damaged = [&](const std::string& why) {
    return Error{name + " is damaged and was left as it is (" + why + ")"};
  };
  const auto application = connection->QueryInteger("PRAGMA application_id");
  if (!application) return damaged(application.error());
  const auto version = connection->QueryInteger("PRAGMA user_version");
  if (!version) return damaged(version.error());
  const auto tables = connection->QueryInteger("SELECT count(*) FROM sqlite_schema");
  if (!tables) return damaged(tables.error());

  // A brand-new SQLite file with no tables reads 0, 0 and 0 and is taken over. A file with tables
  // but a different application_id, 0 included, is refused as another program's.
  empty_database = *application == 0 && *version == 0 && *tables == 0;
  if (!empty_database && *application != kApplicationId) {
    return Error{name + " is not a profile library: it is another program's database"};
  }
  if (*version > kSchemaVersion) {
    return Error{name + " was written by a newer version of Gunamela (library version " +
                 std::to_string(*version) + ", this one reads up to " +
                 std::to_string(kSchemaVersion) + "); it was left as it is"};
  }
  if (!empty_database) {
    // Columns are checked only at the current version; an older file is brought up to date by
    // Migrate after the probe.
    if (*version == kSchemaVersion) {
      // Every column this version reads must be there.
      auto check =
          connection->Prepare("SELECT " + std::string(kColumns) + " FROM profiles LIMIT 0");
      if (!check) return damaged("missing tables or columns: " + check.error());
    }
    const auto table_count = connection->QueryInteger(
        "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'profiles'");
    if (!table_count || *table_count != 1) return damaged("the profiles table is missing");
  }
  if (verify) {
    const auto check = connection->QueryText("PRAGMA quick_check");
    if (!check) return damaged(check.error());
    // quick_check returns the single row "ok" when it finds nothing wrong; any other text becomes
    // the reason given.
    if (*check != "ok") return damaged(*check);
  }
  return {};
}

// Runs the schema steps after the file's version, in one transaction. Two
// programs opening a new file at once both come here; the second finds the
// work done.
Status Migrate(sqlite::Connection& c) {
  // Most openings find the file current; they need no write lock.
  const auto current = c.QueryInteger("PRAGMA user_version");
  // A failed read falls through to the locked path, which reads the version again and reports that
  // error.
  if (current && *current == kSchemaVersion) return {};
  auto transaction = sqlite::WriteTransaction::Begin(c);
  if (!transaction) return Error{transaction.error()};
  // Read again under the write lock: another process may have upgraded the file between the two
  // reads, and the steps must then not run twice.
  const auto version = c.QueryInteger("PRAGMA user_version");
  if (!version) return Error{version.error()};
  if (*version > kSchemaVersion) {
    return Error{"the library was upgraded by a newer version of Gunamela meanwhile"};
  }
  if (*version == kSchemaVersion) return transaction->Commit();
  // For a file at version 0, step 1 runs and user_version becomes 1. Each version is set right
  // after its step, and everything is committed once at the end.
  for (const MigrationStep& step : kMigrations) {
    if (step.version <= *version) continue;
    // Returning here skips Commit, so none of the steps already run are committed.
    if (auto status = c.Execute(step.sql); !status) {
      return Error{"cannot upgrade the library to version " + std::to_string(step.version) + ": " +
                   status.error()};
    }
    if (auto status = c.Execute("PRAGMA user_version = " + std::to_string(step.version)); !status) {
      return status;
    }
  }
  // Set last, so a new or empty database is marked as a library only once its schema is in place.
  if (auto status = c.Execute("PRAGMA application_id = " + std::to_string(kApplicationId));
      !status) {
    return status;
  }
  return transaction->Commit();
}

bool AllDigits(std::string_view s) {
  // At most 18 digits keeps the value below 10^18, inside int64, so stoll in FindReference cannot
  // overflow; "" and "12a" are not ids.
  return !s.empty() && s.size() <= 18 && s.find_first_not_of("0123456789") == s.npos;
}

}  // namespace

int SchemaVersion() { return kSchemaVersion; }

Result<fs::path> DefaultLibraryPath(std::string_view xdg_data_home, std::string_view home) {
  fs::path data_home;
  // XDG_DATA_HOME is used only when it is absolute; a relative value is ignored and HOME is tried
  // instead.
  if (!xdg_data_home.empty() && fs::path(xdg_data_home).is_absolute()) {
    data_home = fs::path(xdg_data_home);
  } else if (!home.empty() && fs::path(home).is_absolute()) {
    data_home = fs::path(home) / ".local" / "share";
  } else {
    return Error{"cannot find the data folder: neither XDG_DATA_HOME nor HOME is set"};
  }
  // Create what is missing, outermost first, each folder private.
  fs::path folder = data_home / "gunamela";
  std::vector<fs::path> missing;
  // Walks up from the gunamela folder and collects each missing path, innermost first. The root
  // test stops the walk when parent_path no longer shortens the path. With only /home/u present,
  // missing holds gunamela, share and .local.
  for (fs::path p = folder; !p.empty() && !fs::exists(p); p = p.parent_path()) {
    missing.push_back(p);
    if (p == p.parent_path()) break;
  }
  // Created in reverse, outermost first, so each parent exists before its child.
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (auto status = MakeFolder(*it); !status) return Error{status.error()};
  }
  // Catches something that is not a folder but already sits at that path, which the exists test
  // above let through.
  if (!fs::is_directory(folder)) return Error{folder.string() + " is not a folder"};
  return folder / "profiles.sqlite";
}

Result<fs::path> DefaultLibraryPath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  // Unset variables become empty strings, which the other overload treats as unset.
  return DefaultLibraryPath(xdg ? xdg : "", home ? home : "");
}

Library::Library(fs::path path, std::unique_ptr<sqlite::Connection> connection, OpenOptions options)
    : path_(std::move(path)), connection_(std::move(connection)), options_(std::move(options)) {}

// Defaulted here, where sqlite::Connection and sqlite::Statement are complete types, because the
// unique_ptr members need their destructors.
Library::Library(Library&&) noexcept = default;
Library& Library::operator=(Library&&) noexcept = default;
Library::~Library() = default;

Result<Library> Library::Open(const fs::path& path, OpenOptions options) {
  const std::string name = Describe(path);
  std::error_code error;
  const bool exists = fs::exists(path, error);
  // file_size is asked only for an existing file; an error from either call is reported.
  const auto size = exists ? fs::file_size(path, error) : 0;
  if (error) return Error{"cannot read " + name + ": " + error.message()};
  // A zero-length file counts as missing: there is nothing in it to probe, and SQLite can start a
  // database in it.
  const bool fresh = !exists || size == 0;
  if (fresh && options.read_only) return Error{"there is no profile library at " + name};
  if (!exists) {
    // Birth details are personal: the file is the owner's alone.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) {
      return Error{"cannot create " + name + ": " + std::strerror(errno)};
    }
    if (fd >= 0) ::close(fd);
  } else if (!fresh) {
    bool empty_database = false;
    // Opening for writing always verifies, whatever options.verify says.
    const bool verify = options.verify || !options.read_only;
    auto status = Probe(path, verify, Alone(path), empty_database);
    if (!status) {
      // Read as it lay, the file may have been caught in the middle of
      // another program's checkpoint: judge it again, as a reader among
      // others if it is open elsewhere now.
      status = Probe(path, verify, Alone(path), empty_database);
    }
    if (!status) return Error{status.error()};
    // An empty database has no schema, and a read-only opening cannot migrate one.
    if (empty_database && options.read_only) {
      return Error{name + " is an empty database, not yet a profile library"};
    }
  }

  auto opened = sqlite::Connection::Open(path.string(), options.read_only, false);
  if (!opened) return Error{"cannot open " + name + ": " + opened.error()};
  auto connection = std::make_unique<sqlite::Connection>(std::move(*opened));
  sqlite::Connection& c = *connection;
  // No memory-mapped reads: they gain little here, and a file cut short
  // under a mapping ends the program instead of failing a query.
  for (const std::string& pragma :
       {"PRAGMA busy_timeout = " + std::to_string(options.busy_timeout_ms),
        std::string("PRAGMA foreign_keys = ON")}) {
    if (auto status = c.Execute(pragma); !status) {
      return Error{"cannot set up " + name + ": " + status.error()};
    }
  }
  if (!options.read_only) {
    // journal_mode returns the mode actually in force; anything other than "wal" is refused.
    const auto mode = c.QueryText("PRAGMA journal_mode = WAL");
    if (!mode || *mode != "wal") {
      return Error{"cannot set up " + name + ": " + (mode ? "no write-ahead log" : mode.error())};
    }
    // FULL syncs the log on every commit, so a committed change survives a power loss.
    if (auto status = c.Execute("PRAGMA synchronous = FULL"); !status) {
      return Error{"cannot set up " + name + ": " + status.error()};
    }
    // Migrate runs only after WAL mode is set, so the upgrade goes through the log like any other
    // write.
    if (auto status = Migrate(c); !status) return Error{name + ": " + status.error()};
  } else {
    const auto version = c.QueryInteger("PRAGMA user_version");
    if (!version) return Error{"cannot read " + name + ": " + version.error()};
    // A read-only connection cannot run the steps, so a file at an older version is refused rather
    // than read with missing columns.
    if (*version < kSchemaVersion) {
      return Error{name + " must be upgraded before it can be read: open it for writing once"};
    }
  }
  return Library(path, std::move(connection), std::move(options));
}

// Second resolution in UTC, formatted as year-month-day, T, hour:minute:second and Z: 20
// characters, within the 32-byte buffer. An injected clock makes the times repeatable.
std::string Library::Now() const {
  const auto now = options_.clock ? options_.clock() : std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm utc{};
  gmtime_r(&t, &utc);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return buffer;
}

Result<ComputedFields> Library::Compute(const ProfileEntry& entry,
                                        const ProfileComputer& computer) const {
  // Runs no SQL, which is why Add, Edit, Import and Recompute call it before they take the write
  // lock. The text checks come first, so a bad entry is refused without running the computer. The
  // computer's output is checked before it can reach the table's CHECKs.
  if (auto fault = CheckEntryTexts(entry)) return Error{*fault};
  if (!computer) return Error{"no computer for the profile's fields was given"};
  auto computed = computer(entry.person);
  if (!computed) return Error{computed.error()};
  if (auto fault = CheckComputedFields(*computed)) {
    return Error{"the computed fields are inconsistent: " + *fault};
  }
  return computed;
}

Result<std::int64_t> Library::Add(const ProfileEntry& entry, const ProfileComputer& computer) {
  auto computed = Compute(entry, computer);
  if (!computed) return Error{computed.error()};
  sqlite::Connection& c = *connection_;
  auto transaction = sqlite::WriteTransaction::Begin(c);
  if (!transaction) return Error{"cannot add the profile: " + transaction.error()};
  auto insert = c.Prepare(InsertSql());
  if (!insert) return Error{insert.error()};
  const std::string now = Now();
  BindEntry(*insert, entry);
  // On insertion created and changed hold the same time.
  insert->Bind(15, std::string_view(now));
  insert->Bind(16, std::string_view(now));
  BindComputed(*insert, 17, *computed);
  if (!insert->Run()) return Error{"cannot add the profile: " + c.LastError()};
  // Read before Commit on this connection, so another writer's insert cannot change the value.
  const std::int64_t id = c.LastInsertId();
  if (auto status = transaction->Commit(); !status) {
    return Error{"cannot add the profile: " + status.error()};
  }
  return id;
}

Status Library::Edit(std::int64_t id, const ProfileEntry& entry, const ProfileComputer& computer) {
  auto computed = Compute(entry, computer);
  if (!computed) return Error{computed.error()};
  sqlite::Connection& c = *connection_;
  auto transaction = sqlite::WriteTransaction::Begin(c);
  if (!transaction) return Error{"cannot change the profile: " + transaction.error()};
  // Parameters are entry 1..14, changed 15, computed 16..29 and id 30. created is kept, and
  // revision rises by one, which tells a Recompute in progress that this row was computed afresh.
  auto update = c.Prepare(
      "UPDATE profiles SET name = ?, gender = ?, birth_date = ?, birth_time = ?, latitude = ?, "
      "longitude = ?, zone = ?, dst = ?, city = ?, state = ?, country = ?, place = ?, "
      "resolve = ?, notes = ?, changed = ?, revision = revision + 1, " +
      std::string(kComputedAssignments) + " WHERE id = ?");
  if (!update) return Error{update.error()};
  const std::string now = Now();
  BindEntry(*update, entry);
  update->Bind(15, std::string_view(now));
  BindComputed(*update, 16, *computed);
  update->Bind(30, id);
  if (!update->Run()) return Error{"cannot change the profile: " + c.LastError()};
  // No changed row means the id is absent; returning without Commit writes nothing.
  if (c.Changes() == 0) return Error{"there is no profile with id " + std::to_string(id)};
  return transaction->Commit();
}

Status Library::Remove(std::int64_t id) {
  sqlite::Connection& c = *connection_;
  auto transaction = sqlite::WriteTransaction::Begin(c);
  if (!transaction) return Error{"cannot remove the profile: " + transaction.error()};
  auto remove = c.Prepare("DELETE FROM profiles WHERE id = ?");
  if (!remove) return Error{remove.error()};
  remove->Bind(1, id);
  if (!remove->Run()) return Error{"cannot remove the profile: " + c.LastError()};
  // No changed row means the id is absent, and nothing is committed.
  if (c.Changes() == 0) return Error{"there is no profile with id " + std::to_string(id)};
  return transaction->Commit();
}

Result<Profile> Library::Show(std::int64_t id) {
  auto select =
      connection_->Prepare("SELECT " + std::string(kColumns) + " FROM profiles WHERE id = ?");
  if (!select) return Error{select.error()};
  select->Bind(1, id);
  // A false Step means either no row or an error; Failed tells which.
  if (!select->Step()) {
    if (select->Failed()) return Error{"cannot read the profile: " + connection_->LastError()};
    return Error{"there is no profile with id " + std::to_string(id)};
  }
  return ReadProfile(*select);
}

Result<std::vector<Profile>> Library::List(const ListOptions& options) {
  // ?1 and ?2 are bound once and used by number twice. Both sides are lowered, so "ASH" finds
  // names containing "ash".
  auto select = connection_->Prepare(
      "SELECT " + std::string(kColumns) +
      " FROM profiles WHERE instr(lower(name), lower(?1)) > 0 AND (?2 IS NULL OR gender = ?2)"
      " ORDER BY name, id LIMIT ?3");
  if (!select) return Error{select.error()};
  select->Bind(1, std::string_view(options.name_contains));
  if (options.gender) {
    select->Bind(2, GenderName(*options.gender));
  } else {
    select->BindNull(2);
  }
  // SQLite reads a negative LIMIT as no limit, so 0 becomes -1; equal names are ordered by id,
  // which keeps the order stable.
  select->Bind(3, options.limit == 0 ? std::int64_t{-1} : static_cast<std::int64_t>(options.limit));
  std::vector<Profile> profiles;
  while (select->Step()) profiles.push_back(ReadProfile(*select));
  if (select->Failed()) return Error{"cannot list the profiles: " + connection_->LastError()};
  return profiles;
}

Result<std::int64_t> Library::Count(std::optional<Gender> gender) {
  auto select =
      connection_->Prepare("SELECT count(*) FROM profiles WHERE ?1 IS NULL OR gender = ?1");
  if (!select) return Error{select.error()};
  if (gender) {
    select->Bind(1, GenderName(*gender));
  } else {
    select->BindNull(1);
  }
  // count(*) always yields one row, so a false Step can only be an error.
  if (!select->Step()) return Error{"cannot count the profiles: " + connection_->LastError()};
  return select->Integer(0);
}

Result<std::int64_t> Library::FindReference(std::string_view id_or_name) {
  // Any run of digits is taken as an id, never as a name; Show confirms that the id exists.
  if (AllDigits(id_or_name)) {
    const std::int64_t id = std::stoll(std::string(id_or_name));
    auto profile = Show(id);
    if (!profile) return Error{profile.error()};
    return id;
  }
  auto select = connection_->Prepare("SELECT id FROM profiles WHERE name = ? ORDER BY id");
  if (!select) return Error{select.error()};
  select->Bind(1, id_or_name);
  std::vector<std::int64_t> ids;
  while (select->Step()) ids.push_back(select->Integer(0));
  if (select->Failed()) return Error{"cannot find the profile: " + connection_->LastError()};
  if (ids.empty()) return Error{"there is no profile named " + Quoted(id_or_name)};
  // Ids 3 and 7 under the name "A" give: 2 profiles are named "A" (ids 3, 7); give the id.
  if (ids.size() > 1) {
    std::string list;
    for (auto id : ids) list += (list.empty() ? "" : ", ") + std::to_string(id);
    return Error{std::to_string(ids.size()) + " profiles are named " + Quoted(id_or_name) +
                 " (ids " + list + "); give the id"};
  }
  return ids.front();
}

Result<ImportReport> Library::Import(std::span<const ImportRow> rows,
                                     const ProfileComputer& computer, const Progress& progress) {
  ImportReport report;
  report.rows = rows.size();
  // Compute first, outside the transaction, so that other writers wait only
  // for the inserts.
  struct Ready {
    // Points into rows, which outlives this call, so no entry is copied.
    const ProfileEntry* entry;
    ComputedFields computed;
  };
  std::vector<Ready> ready;
  ready.reserve(rows.size());
  // Progress is reported about 100 times. 250 rows give step 2, with calls at 0, 2, ..., 248 and
  // one final call; fewer than 100 rows give step 1.
  const std::size_t step = std::max<std::size_t>(1, rows.size() / 100);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // A cancel here comes before any transaction, so nothing is written.
    if (progress && i % step == 0 && !progress(i, rows.size())) {
      report.cancelled = true;
      return report;
    }
    const ImportRow& row = rows[i];
    // A bad row is recorded with its line and skipped; it does not stop the import.
    if (!row.entry) {
      report.errors.push_back({row.line, row.entry.error()});
      continue;
    }
    auto computed = Compute(*row.entry, computer);
    if (!computed) {
      report.errors.push_back({row.line, computed.error()});
      continue;
    }
    ready.push_back({&*row.entry, std::move(*computed)});
  }

  sqlite::Connection& c = *connection_;
  auto transaction = sqlite::WriteTransaction::Begin(c);
  if (!transaction) return Error{"cannot import: " + transaction.error()};
  auto insert = c.Prepare(InsertSql());
  if (!insert) return Error{insert.error()};
  // One timestamp serves every row of the import.
  const std::string now = Now();
  for (const Ready& r : ready) {
    BindEntry(*insert, *r.entry);
    insert->Bind(15, std::string_view(now));
    insert->Bind(16, std::string_view(now));
    BindComputed(*insert, 17, r.computed);
    // One failed insert ends the whole import with an error, and the rows inserted so far are not
    // committed.
    if (!insert->Run()) return Error{"cannot import: " + c.LastError()};
  }
  // The last progress call comes after every insert but before Commit, so a cancel here still
  // writes nothing.
  if (progress && !progress(rows.size(), rows.size())) {
    report.cancelled = true;
    return report;  // the transaction rolls back
  }
  if (auto status = transaction->Commit(); !status)
    return Error{"cannot import: " + status.error()};
  // Counted only after Commit succeeds, so imported is 0 on every path that returns early.
  report.imported = ready.size();
  return report;
}

Result<std::vector<std::int64_t>> Library::StaleProfiles(int rules_version) {
  // Strictly older: profiles at rules_version itself count as current.
  auto select = connection_->Prepare("SELECT id FROM profiles WHERE rules_version < ? ORDER BY id");
  if (!select) return Error{select.error()};
  select->Bind(1, rules_version);
  std::vector<std::int64_t> ids;
  while (select->Step()) ids.push_back(select->Integer(0));
  if (select->Failed()) return Error{"cannot read the profiles: " + connection_->LastError()};
  return ids;
}

Result<ImportReport> Library::Recompute(std::span<const std::int64_t> ids,
                                        const ProfileComputer& computer, const Progress& progress) {
  ImportReport report;
  report.rows = ids.size();
  struct Ready {
    std::int64_t id;
    std::int64_t revision;
    ComputedFields computed;
  };
  std::vector<Ready> ready;
  // One statement serves every id; Reset after each row lets it be bound again.
  auto select =
      connection_->Prepare("SELECT " + std::string(kColumns) + " FROM profiles WHERE id = ?");
  if (!select) return Error{select.error()};
  const std::size_t step = std::max<std::size_t>(1, ids.size() / 100);
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (progress && i % step == 0 && !progress(i, ids.size())) {
      report.cancelled = true;
      return report;
    }
    select->Bind(1, ids[i]);
    if (!select->Step()) {
      const bool failed = select->Failed();
      select->Reset();
      if (failed) return Error{"cannot read the profiles: " + connection_->LastError()};
      // A missing id is skipped silently rather than reported.
      continue;  // removed meanwhile
    }
    const Profile profile = ReadProfile(*select);
    // Revision comes from column 17, which ReadProfile skips, and is read before Reset discards
    // the row.
    const std::int64_t revision = select->Integer(17);
    select->Reset();
    auto computed = Compute(profile.entry, computer);
    if (!computed) {
      // RowError.line carries the profile id here, as RowError documents.
      report.errors.push_back({static_cast<std::size_t>(ids[i]), computed.error()});
      continue;
    }
    ready.push_back({ids[i], revision, std::move(*computed)});
  }

  sqlite::Connection& c = *connection_;
  auto transaction = sqlite::WriteTransaction::Begin(c);
  if (!transaction) return Error{"cannot compute again: " + transaction.error()};
  // A profile edited meanwhile was computed by its edit; its revision tells.
  auto update = c.Prepare("UPDATE profiles SET " + std::string(kComputedAssignments) +
                          " WHERE id = ? AND revision = ?");
  if (!update) return Error{update.error()};
  std::size_t updated = 0;
  for (const Ready& r : ready) {
    // Parameters are computed 1..14, id 15 and revision 16.
    BindComputed(*update, 1, r.computed);
    update->Bind(15, r.id);
    update->Bind(16, r.revision);
    if (!update->Run()) return Error{"cannot compute again: " + c.LastError()};
    // Changes is 0 for a row edited or removed since it was read, so updated counts only rows
    // actually rewritten: 10 ready rows with 2 edited meanwhile give 8.
    updated += static_cast<std::size_t>(c.Changes());
  }
  // As in Import, a cancel at the end comes before Commit, so no row is rewritten.
  if (progress && !progress(ids.size(), ids.size())) {
    report.cancelled = true;
    return report;
  }
  if (auto status = transaction->Commit(); !status) {
    return Error{"cannot compute again: " + status.error()};
  }
  report.imported = updated;
  return report;
}

Status Library::ForEachProfile(const std::function<void(const Profile&)>& visit) {
  auto select =
      connection_->Prepare("SELECT " + std::string(kColumns) + " FROM profiles ORDER BY id");
  if (!select) return Error{select.error()};
  while (select->Step()) visit(ReadProfile(*select));
  if (select->Failed()) return Error{"cannot read the profiles: " + connection_->LastError()};
  return {};
}

namespace {

// The trailing space lets a WHERE clause be appended directly.
constexpr std::string_view kCandidateColumns =
    "SELECT id, sign, nakshatra, moon_longitude, steady_minutes, manglik, name FROM profiles ";

Status VisitCandidates(sqlite::Statement& select, sqlite::Connection& connection,
                       const std::function<void(const CandidateColumns&)>& visit) {
  // One CandidateColumns is reused for every row. Its name view points at the statement's current
  // text, which the next Step replaces, so it is valid during visit only.
  CandidateColumns row;
  while (select.Step()) {
    row.id = select.Integer(0);
    row.sign = select.Int(1);
    row.nakshatra = select.Int(2);
    row.moon_longitude = select.Real(3);
    row.steady_minutes = select.OptionalReal(4);
    const auto manglik = select.OptionalInteger(5);
    row.manglik = manglik ? std::optional<bool>(*manglik != 0) : std::nullopt;
    row.name = select.Text(6);
    visit(row);
  }
  const bool failed = select.Failed();
  // The statement is Reset even after a failure, so the kept range statement can be bound again on
  // the next call.
  select.Reset();
  if (failed) return Error{"cannot read the profiles: " + connection.LastError()};
  return {};
}

}  // namespace

Status Library::ScanCandidates(Gender gender,
                               const std::function<void(const CandidateColumns&)>& visit) {
  // Prepared afresh on each call, unlike the range form below.
  auto select = connection_->Prepare(std::string(kCandidateColumns) + "WHERE gender = ?");
  if (!select) return Error{select.error()};
  select->Bind(1, GenderName(gender));
  return VisitCandidates(*select, *connection_, visit);
}

Status Library::ScanCandidates(Gender gender, const MoonRange& range,
                               const std::function<void(const CandidateColumns&)>& visit) {
  // Prepared on first use and kept for the Library's life, because ranking may call this form many
  // times.
  if (!range_scan_) {
    auto select = connection_->Prepare(
        std::string(kCandidateColumns) +
        "WHERE gender = ? AND sign = ? AND nakshatra = ? AND moon_longitude >= ? AND "
        "moon_longitude < ?");
    if (!select) return Error{select.error()};
    range_scan_ = std::make_unique<sqlite::Statement>(std::move(*select));
  }
  sqlite::Statement& select = *range_scan_;
  // All five parameters are bound again on each call. Their order follows profiles_by_moon
  // (gender, sign, nakshatra, moon_longitude), so a range of sign 3, nakshatra 7 and [100, 103.5)
  // reads one contiguous stretch of the index.
  select.Bind(1, GenderName(gender));
  select.Bind(2, range.sign);
  select.Bind(3, range.nakshatra);
  select.Bind(4, range.from);
  select.Bind(5, range.to);
  return VisitCandidates(select, *connection_, visit);
}

}  // namespace gunamela::profiles
