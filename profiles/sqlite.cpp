/*
 * Wraps SQLite's C handles in move-only owners that report failures as Status or Result carrying
 * SQLite's own message. Connection opens a database, either plainly or through an immutable URI,
 * and prepares Statements on it. A Statement steps through rows and remembers whether its last
 * step ended in error; Connection's query helpers turn that flag into an Error using LastError.
 * WriteTransaction keeps a pointer to its Connection from BEGIN IMMEDIATE until COMMIT or
 * destruction, so that Connection must outlive it.
 */
#include "profiles/sqlite.h"

#include <sqlite3.h>

#include <utility>

namespace gunamela::profiles::sqlite {

Connection::~Connection() { Close(); }

// The moved-from object is left holding null, so its destructor's Close does nothing.
Connection::Connection(Connection&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}

Connection& Connection::operator=(Connection&& other) noexcept {
  if (this != &other) {
    // Close the handle this object already owns before taking the other one's, so that handle is
    // not leaked.
    Close();
    db_ = std::exchange(other.db_, nullptr);
  }
  return *this;
}

void Connection::Close() {
  // sqlite3_close_v2 does not fail on statements that are still open: the connection becomes a
  // zombie and is closed once the last of them is finalized.
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

Result<Connection> Connection::Open(const std::string& path, bool read_only, bool create) {
  // A read-only open never adds SQLITE_OPEN_CREATE, even when `create` is true.
  int flags = read_only ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
  if (create && !read_only) flags |= SQLITE_OPEN_CREATE;
  // Each connection is used by one thread at a time.
  flags |= SQLITE_OPEN_NOMUTEX;
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    // A failed open can still return a handle that carries the message, and that handle must be
    // closed. If no handle was allocated, the message comes from the result code, and closing null
    // does nothing.
    std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close_v2(db);
    return Error{message};
  }
  sqlite3_extended_result_codes(db, 1);
  return Connection(db);
}

Result<Connection> Connection::OpenImmutable(const std::string& path) {
  // Every byte except unreserved URI characters is percent-encoded, so characters such as '?', '#'
  // or '%' in the path cannot be read as URI syntax. For example, "a b?.db" becomes
  // "file:a%20b%3F.db": a space is 0x20, giving '2' from byte >> 4 and '0' from byte & 15.
  std::string uri = "file:";
  for (const char c : path) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '/' || c == '.' || c == '_' || c == '-' || c == '~';
    if (plain) {
      uri += c;
    } else {
      static constexpr char kHex[] = "0123456789ABCDEF";
      const auto byte = static_cast<unsigned char>(c);
      uri += '%';
      uri += kHex[byte >> 4];
      uri += kHex[byte & 15];
    }
  }
  // immutable=1 tells SQLite the file cannot change, so it takes no locks and makes no change
  // checks.
  uri += "?immutable=1";
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(
      uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close_v2(db);
    return Error{message};
  }
  sqlite3_extended_result_codes(db, 1);
  return Connection(db);
}

Status Connection::Execute(std::string_view sql) {
  char* message = nullptr;
  // sqlite3_exec needs a null-terminated string, which a string_view need not be, so the text is
  // copied. It runs every statement in `sql`.
  const int rc = sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &message);
  if (rc != SQLITE_OK) {
    // SQLite allocates the message, so it must be released with sqlite3_free.
    std::string text = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    return Error{text};
  }
  return {};
}

Result<Statement> Connection::Prepare(std::string_view sql) {
  sqlite3_stmt* stmt = nullptr;
  // Passing an explicit length means no terminator is needed. Only the first statement in `sql` is
  // compiled, and any tail is ignored.
  const int rc = sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()),
                                    SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
  if (rc != SQLITE_OK) return Error{LastError()};
  return Statement(stmt);
}

Result<std::int64_t> Connection::QueryInteger(std::string_view sql) {
  auto statement = Prepare(sql);
  if (!statement) return Error{statement.error()};
  // Step returns false both at the end of the rows and on an error; Failed tells the two apart.
  if (!statement->Step()) {
    return Error{statement->Failed() ? LastError() : "the query returned no row"};
  }
  return statement->Integer(0);
}

Result<std::string> Connection::QueryText(std::string_view sql) {
  auto statement = Prepare(sql);
  if (!statement) return Error{statement.error()};
  if (!statement->Step()) {
    return Error{statement->Failed() ? LastError() : "the query returned no row"};
  }
  // The Text view is valid only while the statement lives, so it is copied before the statement is
  // finalized on return.
  return std::string(statement->Text(0));
}

std::string Connection::LastError() const { return db_ ? sqlite3_errmsg(db_) : "no database"; }
std::int64_t Connection::LastInsertId() const { return sqlite3_last_insert_rowid(db_); }
int Connection::Changes() const { return sqlite3_changes(db_); }

// Finalizing null does nothing, so default-constructed and moved-from statements are fine to
// destroy.
Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement::Statement(Statement&& other) noexcept
    : stmt_(std::exchange(other.stmt_, nullptr)), failed_(other.failed_) {}

Statement& Statement::operator=(Statement&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(stmt_);
    stmt_ = std::exchange(other.stmt_, nullptr);
    failed_ = other.failed_;
  }
  return *this;
}

void Statement::Bind(int index, std::int64_t value) { sqlite3_bind_int64(stmt_, index, value); }
void Statement::Bind(int index, double value) { sqlite3_bind_double(stmt_, index, value); }
void Statement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive the bind.
  sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}
void Statement::BindNull(int index) { sqlite3_bind_null(stmt_, index); }

bool Statement::Step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  // Any code other than SQLITE_ROW or SQLITE_DONE is an error. The flag stays set until Reset.
  failed_ = rc != SQLITE_DONE;
  return false;
}

bool Statement::Run() {
  // A statement that yields a row still counts as a success. The flag is read before Reset clears
  // it.
  Step();
  const bool ok = !failed_;
  Reset();
  return ok;
}

void Statement::Reset() {
  sqlite3_reset(stmt_);
  // Clearing the bindings sets every parameter to NULL, so each run must bind all of them again.
  sqlite3_clear_bindings(stmt_);
  failed_ = false;
}

bool Statement::IsNull(int column) const {
  return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}
std::int64_t Statement::Integer(int column) const { return sqlite3_column_int64(stmt_, column); }
double Statement::Real(int column) const { return sqlite3_column_double(stmt_, column); }

std::string_view Statement::Text(int column) const {
  const auto* text = sqlite3_column_text(stmt_, column);
  // A NULL column gives an empty view, which looks the same as empty text; use IsNull or
  // OptionalText to tell them apart.
  if (!text) return {};
  // sqlite3_column_text is called before sqlite3_column_bytes so that the byte count matches the
  // converted text.
  return {reinterpret_cast<const char*>(text),
          static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))};
}

std::optional<std::int64_t> Statement::OptionalInteger(int column) const {
  if (IsNull(column)) return std::nullopt;
  return Integer(column);
}
std::optional<double> Statement::OptionalReal(int column) const {
  if (IsNull(column)) return std::nullopt;
  return Real(column);
}
std::optional<std::string> Statement::OptionalText(int column) const {
  if (IsNull(column)) return std::nullopt;
  return std::string(Text(column));
}

Result<WriteTransaction> WriteTransaction::Begin(Connection& connection) {
  // IMMEDIATE takes the write lock now rather than at the first write.
  if (auto status = connection.Execute("BEGIN IMMEDIATE"); !status) return Error{status.error()};
  return WriteTransaction(&connection);
}

WriteTransaction::~WriteTransaction() {
  // A transaction destroyed without Commit is rolled back; any error is ignored because a
  // destructor cannot report it.
  if (connection_) (void)connection_->Execute("ROLLBACK");
}

WriteTransaction::WriteTransaction(WriteTransaction&& other) noexcept
    : connection_(std::exchange(other.connection_, nullptr)) {}

Status WriteTransaction::Commit() {
  // The pointer is cleared first so the destructor never acts again. If COMMIT fails, the rollback
  // happens here instead.
  Connection* c = std::exchange(connection_, nullptr);
  if (auto status = c->Execute("COMMIT"); !status) {
    (void)c->Execute("ROLLBACK");
    return status;
  }
  return {};
}

}  // namespace gunamela::profiles::sqlite
