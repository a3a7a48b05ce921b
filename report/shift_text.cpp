/*
 * Moves each byte by kShift up or down, working on unsigned byte values so that bytes above 127
 * are never read as negative.
 */
#include "report/shift_text.h"

namespace gunamela::report {

std::string ShiftText(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) {
    // 'A' (65) becomes 150, while 200 would give 285 and is dropped rather than wrapped.
    const int code = static_cast<unsigned char>(c) + kShift;
    if (code <= 255) out += static_cast<char>(code);
  }
  return out;
}

std::string UnshiftText(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) {
    const int code = static_cast<unsigned char>(c) - kShift;
    if (code >= 0) out += static_cast<char>(code);
  }
  return out;
}

}  // namespace gunamela::report
