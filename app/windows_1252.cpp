/*
 * Converts between Windows-1252 byte strings and QString one unit at a time, so each byte becomes
 * exactly one UTF-16 code unit and back. The 32-entry table covers 0x80 to 0x9F in both
 * directions. Every other byte is taken as the code unit of the same number.
 */
#include "app/windows_1252.h"

#include <array>

namespace gunamela::app {

namespace {

// The characters of 0x80 to 0x9F; the rest of the page is Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

char16_t CharacterOf(unsigned char byte) {
  // The table index is the byte less 0x80, so byte 0x85 reads entry 5. A byte outside 0x80..0x9F,
  // such as 0xE9, becomes U+00E9 unchanged.
  return byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : char16_t{byte};
}

}  // namespace

QString FromWindows1252(std::string_view bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (const char c : bytes) text.append(QChar(CharacterOf(static_cast<unsigned char>(c))));
  return text;
}

std::string ToWindows1252(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (const QChar c : text) {
    const char16_t code = c.unicode();
    char byte = '?';
    // Units below 0x80 and from 0xA0 to 0xFF map to the byte of the same number. Any other unit is
    // looked up in the table, and one it lacks, such as a surrogate half, stays '?'.
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
      byte = static_cast<char>(code);
    } else {
      for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == code) byte = static_cast<char>(0x80 + i);
      }
    }
    bytes += byte;
  }
  return bytes;
}

}  // namespace gunamela::app
