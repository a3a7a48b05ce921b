/*
 * Turns a report's sink calls into HTML or RTF text. Both sinks keep the current weight and colour
 * from SetBold and SetColor and apply them only when text is inserted, turning each CR LF into a
 * line break. HtmlSink wraps each run in a styled span and links web addresses. RtfSink writes
 * control words only where the format changes and builds its colour table as colours are first
 * used. Document wraps the collected body in the format's head and tail.
 */
#include "report/sinks.h"

#include <cstdio>

namespace gunamela::report {

namespace {

// Decodes one UTF-8 sequence at `i`, advancing it; a malformed byte is taken
// as U+FFFD.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i++]);
  if (b0 < 0x80) return b0;
  // The high bits of the lead byte give the count of continuation bytes, and 0x80 to 0xBF cannot
  // start a sequence.
  int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : -1;
  if (extra < 0) return 0xFFFD;
  // The mask keeps the lead byte's payload bits: for C3 A9, 0xC3 & 0x1F is 3, and (3 << 6) | 0x29
  // gives U+00E9.
  char32_t cp = b0 & (0x3F >> extra);
  for (; extra > 0; --extra) {
    // A missing or non-continuation byte ends the sequence as U+FFFD and is left unread, so the
    // next call starts at it.
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return cp;
}

std::string HexColor(Rgb c) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c.r, c.g, c.b);
  return buffer;
}

void AppendEscapedHtml(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
}

bool IsUrlChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("-._~:/?#[]@!$&'()*+,;=%").find(c) != std::string_view::npos;
}

// HTML for one line of text, with web addresses as links.
void AppendLineHtml(std::string& out, std::string_view line) {
  std::size_t i = 0;
  while (i < line.size()) {
    auto start = line.find("http", i);
    while (start != std::string_view::npos && line.substr(start, 7) != "http://" &&
           line.substr(start, 8) != "https://") {
      start = line.find("http", start + 1);
    }
    if (start == std::string_view::npos) {
      AppendEscapedHtml(out, line.substr(i));
      return;
    }
    AppendEscapedHtml(out, line.substr(i, start - i));
    auto end = start;
    while (end < line.size() && IsUrlChar(line[end])) ++end;
    // A sentence's closing punctuation is not part of the address.
    while (end > start &&
           std::string_view(".,;:!?)'").find(line[end - 1]) != std::string_view::npos) {
      --end;
    }
    const auto url = line.substr(start, end - start);
    out += "<a href=\"";
    // The address is escaped both as the href and as the link text.
    AppendEscapedHtml(out, url);
    out += "\">";
    AppendEscapedHtml(out, url);
    out += "</a>";
    i = end;
  }
}

}  // namespace

void HtmlSink::Clear() {
  body_.clear();
  // Clearing also drops the colour, so text after a clear stays unstyled until SetColor is called
  // again.
  bold_ = false;
  has_color_ = false;
}

void HtmlSink::Insert(std::string_view text) {
  // Empty text writes nothing, not even an empty span.
  if (text.empty()) return;
  std::string style;
  if (bold_) style += "font-weight:bold;";
  if (has_color_) style += "color:" + HexColor(color_) + ";";
  if (!style.empty()) body_ += "<span style=\"" + style + "\">";
  std::size_t start = 0;
  while (true) {
    // Each CR LF becomes <br> and a newline, while a lone CR or LF passes through unchanged.
    const auto end = text.find("\r\n", start);
    AppendLineHtml(body_, text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) break;
    body_ += "<br>\n";
    start = end + 2;
  }
  if (!style.empty()) body_ += "</span>";
}

void HtmlSink::InsertPicture(std::string_view svg, std::string_view description) {
  // The document's own XML declaration cannot stand inside HTML.
  const auto start = svg.find("<svg");
  // SVG text without "<svg" inserts nothing.
  if (start == std::string_view::npos) return;
  body_ += "<figure role=\"img\" aria-label=\"";
  AppendEscapedHtml(body_, description);
  body_ += "\">";
  body_ += svg.substr(start);
  body_ += "</figure>\n";
}

std::string HtmlSink::Document(std::string_view title) const {
  std::string doc =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>";
  AppendEscapedHtml(doc, title);
  doc +=
      "</title>\n<style>body{font-family:Verdana,'DejaVu Sans',sans-serif;font-size:10pt;"
      "max-width:48em;margin:2em auto;line-height:1.4}</style>\n</head>\n<body>\n";
  doc += body_;
  doc += "\n</body>\n</html>\n";
  return doc;
}

void RtfSink::Clear() {
  body_.clear();
  // The written format goes back to not bold and colour 0, which is how the document body starts,
  // and the colour table empties.
  written_bold_ = false;
  written_color_ = 0;
  colors_.clear();
  bold_ = false;
  has_color_ = false;
}

// Indices start at 1 because entry 0 of the table is the empty default that Document writes first;
// a colour already listed keeps its first index.
int RtfSink::ColorIndex(Rgb color) {
  for (std::size_t i = 0; i < colors_.size(); ++i) {
    if (colors_[i] == color) return static_cast<int>(i) + 1;
  }
  colors_.push_back(color);
  return static_cast<int>(colors_.size());
}

void RtfSink::Insert(std::string_view text) {
  if (text.empty()) return;
  // Control words only where the format changes.
  const int color = has_color_ ? ColorIndex(color_) : 0;
  if (bold_ != written_bold_ || color != written_color_) {
    if (bold_ != written_bold_) body_ += bold_ ? "\\b" : "\\b0";
    if (color != written_color_) body_ += "\\cf" + std::to_string(color);
    // The trailing space ends the last control word, as in "\b\cf2 " before the text.
    body_ += ' ';
    written_bold_ = bold_;
    written_color_ = color;
  }
  std::size_t i = 0;
  while (i < text.size()) {
    if (text.substr(i, 2) == "\r\n") {
      body_ += "\\par\n";
      i += 2;
      continue;
    }
    const char32_t cp = NextCodePoint(text, i);
    // Backslash and braces are RTF syntax, so each is escaped with a backslash.
    if (cp == '\\' || cp == '{' || cp == '}') {
      body_ += '\\';
      body_ += static_cast<char>(cp);
    } else if (cp == '\r' || cp == '\n') {
      body_ += "\\par\n";
    } else if (cp >= 0x20 && cp < 0x80) {
      body_ += static_cast<char>(cp);
    } else if (cp < 0x20) {
      // Other control characters carry nothing a reader should see.
    } else if (cp <= 0xFFFF) {
      const int signed16 = cp > 0x7FFF ? static_cast<int>(cp) - 0x10000 : static_cast<int>(cp);
      body_ += "\\u" + std::to_string(signed16) + "?";
    } else {
      // Outside the basic plane: a surrogate pair, as RTF readers expect.
      const char32_t v = cp - 0x10000;
      for (char32_t unit : {0xD800 + (v >> 10), 0xDC00 + (v & 0x3FF)}) {
        body_ += "\\u" + std::to_string(static_cast<int>(unit) - 0x10000) + "?";
      }
    }
  }
}

std::string RtfSink::Document() const {
  std::string doc = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n";
  doc += "{\\fonttbl{\\f0\\fswiss\\fcharset0 Verdana;}}\n";
  // The table starts with an empty entry, the default colour that \cf0 means, then one entry for
  // each colour in index order.
  doc += "{\\colortbl;";
  for (const Rgb& c : colors_) {
    doc += "\\red" + std::to_string(c.r) + "\\green" + std::to_string(c.g) + "\\blue" +
           std::to_string(c.b) + ";";
  }
  doc += "}\n";
  doc += "{\\info{\\title Gunamela Report}}\n";
  doc += "\\viewkind4\\pard\\f0\\fs20 ";
  doc += body_;
  doc += "\n}\n";
  return doc;
}

}  // namespace gunamela::report
