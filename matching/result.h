// A value or the one-line reason there is none: what engine functions that
// can refuse their input return in place of throwing.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace gunamela::matching {

template <typename T>
class Result {
 public:
  // A value is a success, so it converts without ceremony.
  Result(T value) : value_(std::move(value)) {}  // NOLINT(google-explicit-constructor)

  static Result Fail(std::string message) { return Result(std::move(message), FailTag{}); }

  bool Ok() const { return value_.has_value(); }
  // Only meaningful when Ok().
  const T& Value() const { return *value_; }
  // Empty when Ok().
  const std::string& Error() const { return error_; }

 private:
  struct FailTag {};
  Result(std::string message, FailTag) : error_(std::move(message)) {}

  std::optional<T> value_;
  std::string error_;
};

}  // namespace gunamela::matching
