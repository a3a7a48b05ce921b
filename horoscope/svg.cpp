/*
 * Renders a ChartLayout as SVG text. The document is sized from the layout plus padding and, when
 * a title is given, a band above the chart. The chart is drawn in a group shifted by that padding
 * and band. House outlines and marks are stroked first, then the sign texts in grey, then the
 * labels in black. Every coordinate passes through Number, so the same layout always gives the
 * same bytes.
 */
#include "horoscope/svg.h"

#include <cmath>
#include <cstdio>
#include <string_view>

namespace gunamela::horoscope {

namespace {

// Room round the chart so that its outer strokes are not cut.
constexpr double kPadding = 4.0;
// Where a text's baseline sits below the middle of its box, in ems: about
// half the height of a capital, which centres the letters in the box.
constexpr double kBaselineDrop = 0.35;

// At most two decimals, without trailing zeros, never "-0".
std::string Number(double v) {
  // "%.2f" then trimming gives, for example, 3.50 → "3.5", 3.00 → "3", and -0.001 → "-0.00" → "-0"
  // → "0".
  char text[48];
  std::snprintf(text, sizeof text, "%.2f", v);
  std::string s = text;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  return s;
}

// Replaces the five XML special characters so titles and labels cannot break the markup; every
// other byte, UTF-8 included, passes through unchanged.
std::string Escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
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
      case '\'':
        out += "&apos;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

void AppendText(std::string& svg, const TextBox& t) {
  // x is the box centre, paired with text-anchor middle on the root; y drops kBaselineDrop ems
  // below the centre, e.g. a box at y 10 of height 20 with font 12 gives 24.2.
  svg += "<text x=\"" + Number(t.box.x + t.box.width / 2) + "\" y=\"" +
         Number(t.box.y + t.box.height / 2 + kBaselineDrop * t.font_size) + "\" font-size=\"" +
         Number(t.font_size) + "\">" + Escaped(t.text) + "</text>\n";
}

// Space-separated "x,y" pairs, the form the polygon points attribute takes.
std::string Points(const std::vector<Point>& polygon) {
  std::string text;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    if (i > 0) text += ' ';
    text += Number(polygon[i].x) + "," + Number(polygon[i].y);
  }
  return text;
}

}  // namespace

std::string ChartSvg(const ChartLayout& layout, const SvgOptions& options) {
  // A layout of size 400 gives a title font of 20 and, with a title, a band of 32, so the document
  // is 408 wide and 440 high.
  const double title_font = std::max(12.0, std::round(layout.size * 0.05));
  const double band = options.title.empty() ? 0.0 : std::round(title_font * 1.6);
  const double width = layout.size + 2 * kPadding;
  const double height = layout.size + 2 * kPadding + band;

  std::string svg;
  svg.reserve(8192);
  svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(width) + "\" height=\"" +
         Number(height) + "\" viewBox=\"0 0 " + Number(width) + " " + Number(height) +
         "\" font-family=\"monospace\" text-anchor=\"middle\">\n";
  if (!options.title.empty()) svg += "<title>" + Escaped(options.title) + "</title>\n";
  svg += "<rect x=\"0\" y=\"0\" width=\"" + Number(width) + "\" height=\"" + Number(height) +
         "\" fill=\"#ffffff\"/>\n";
  if (!options.title.empty()) {
    svg += "<text x=\"" + Number(width / 2) + "\" y=\"" +
           Number(kPadding + band / 2 + kBaselineDrop * title_font) + "\" font-size=\"" +
           Number(title_font) + "\" font-weight=\"bold\">" + Escaped(options.title) + "</text>\n";
  }
  // The whole chart is shifted by the padding and, under a title, by the band, so layout
  // coordinates are used as they stand.
  svg += "<g transform=\"translate(" + Number(kPadding) + "," + Number(kPadding + band) + ")\">\n";
  svg += "<g fill=\"none\" stroke=\"#000000\" stroke-width=\"1.5\" stroke-linejoin=\"round\">\n";
  for (const HouseCell& cell : layout.houses) {
    svg += "<polygon points=\"" + Points(cell.polygon) + "\"/>\n";
  }
  for (const Segment& s : layout.marks) {
    svg += "<line x1=\"" + Number(s.from.x) + "\" y1=\"" + Number(s.from.y) + "\" x2=\"" +
           Number(s.to.x) + "\" y2=\"" + Number(s.to.y) + "\"/>\n";
  }
  // Later groups paint over earlier ones: outlines and marks first, then grey sign texts, then
  // black labels on top.
  svg += "</g>\n<g fill=\"#707070\">\n";
  for (const HouseCell& cell : layout.houses) AppendText(svg, cell.sign_text);
  svg += "</g>\n<g fill=\"#000000\">\n";
  for (const HouseCell& cell : layout.houses) {
    for (const TextBox& label : cell.labels) AppendText(svg, label);
  }
  svg += "</g>\n</g>\n</svg>\n";
  return svg;
}

}  // namespace gunamela::horoscope
