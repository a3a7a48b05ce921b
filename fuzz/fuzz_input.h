// Helpers for cutting a fuzzer's bytes into the pieces a target needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace gunamela::fuzz {

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size)
      : rest_(reinterpret_cast<const char*>(data), size) {}

  // The next text up to a NUL byte (or the end).
  std::string Text() {
    const auto end = rest_.find('\0');
    std::string text(rest_.substr(0, end));
    rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
    return text;
  }
  // The next byte, or 0 at the end.
  unsigned Byte() {
    if (rest_.empty()) return 0;
    const auto b = static_cast<unsigned char>(rest_[0]);
    rest_.remove_prefix(1);
    return b;
  }
  int Below(int limit) {
    return static_cast<int>(((Byte() << 8) | Byte()) % static_cast<unsigned>(limit));
  }
  bool Flag() { return (Byte() & 1) != 0; }

 private:
  std::string_view rest_;
};

}  // namespace gunamela::fuzz
