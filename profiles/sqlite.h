// A thin owner of SQLite connections and statements for the profile
// library's own use: errors come back as Status with SQLite's message.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "profiles/result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace gunamela::profiles::sqlite {

class Statement;

class Connection {
 public:
  Connection() = default;
  ~Connection();
  Connection(Connection&& other) noexcept;
  Connection& operator=(Connection&& other) noexcept;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Opens `path`; `read_only` never writes or creates the file.
  static Result<Connection> Open(const std::string& path, bool read_only, bool create);
  // Opens `path` to read it as a file nobody else has open: no locks, no
  // write-ahead log or shared-memory file beside it is read or created.
  static Result<Connection> OpenImmutable(const std::string& path);

  Status Execute(std::string_view sql);
  Result<Statement> Prepare(std::string_view sql);
  // The first column of the first row of a query as an integer, or as text.
  Result<std::int64_t> QueryInteger(std::string_view sql);
  Result<std::string> QueryText(std::string_view sql);

  std::string LastError() const;
  std::int64_t LastInsertId() const;
  int Changes() const;
  sqlite3* Handle() const { return db_; }
  void Close();

 private:
  explicit Connection(sqlite3* db) : db_(db) {}
  sqlite3* db_ = nullptr;
};

// A prepared statement. Bind indices start at 1, column indices at 0.
class Statement {
 public:
  Statement() = default;
  ~Statement();
  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  void Bind(int index, std::int64_t value);
  void Bind(int index, int value) { Bind(index, static_cast<std::int64_t>(value)); }
  void Bind(int index, double value);
  void Bind(int index, std::string_view text);
  void BindNull(int index);
  template <typename T>
  void Bind(int index, const std::optional<T>& value) {
    if (value) {
      Bind(index, *value);
    } else {
      BindNull(index);
    }
  }
  void Bind(int index, bool value) = delete;  // say which integer is meant

  // True while a row is available; false at the end. Errors: Failed().
  bool Step();
  bool Failed() const { return failed_; }
  // Runs a statement that returns no rows; false on error.
  bool Run();
  void Reset();

  bool IsNull(int column) const;
  std::int64_t Integer(int column) const;
  int Int(int column) const { return static_cast<int>(Integer(column)); }
  double Real(int column) const;
  std::string_view Text(int column) const;  // valid until the next step
  std::optional<std::int64_t> OptionalInteger(int column) const;
  std::optional<double> OptionalReal(int column) const;
  std::optional<std::string> OptionalText(int column) const;

 private:
  friend class Connection;
  explicit Statement(sqlite3_stmt* stmt) : stmt_(stmt) {}
  sqlite3_stmt* stmt_ = nullptr;
  bool failed_ = false;
};

// Runs `BEGIN IMMEDIATE` so that a writer waits for the lock at the start
// (under the busy timeout) instead of failing half-way; rolls back on
// destruction unless committed.
class WriteTransaction {
 public:
  static Result<WriteTransaction> Begin(Connection& connection);
  ~WriteTransaction();
  WriteTransaction(WriteTransaction&& other) noexcept;
  WriteTransaction& operator=(WriteTransaction&&) = delete;
  WriteTransaction(const WriteTransaction&) = delete;
  Status Commit();

 private:
  explicit WriteTransaction(Connection* c) : connection_(c) {}
  Connection* connection_ = nullptr;
};

}  // namespace gunamela::profiles::sqlite
