// Byte strings of the Windows-1252 code page as Qt text and back. The
// settings store keeps shifted texts whose bytes run up to 255; each byte
// must come back as it went in.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace gunamela::app {

// Each byte as its Windows-1252 character; the five codes the page leaves
// unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters
// of the same number, so that every byte has a character.
QString FromWindows1252(std::string_view bytes);

// The inverse; a character outside the code page becomes "?".
std::string ToWindows1252(const QString& text);

}  // namespace gunamela::app
