// The North and South Indian chart drawings as plain geometry: house
// outlines, sign marks and graha labels, placed so that no two texts overlap
// and every text stays inside its house. Coordinates are drawing units in a
// square of the given size, x to the right and y downwards (as on screen and
// in SVG). Texts are measured with a fixed-width font metric; a window or an
// SVG file draws the texts centred in their boxes with such a font.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "horoscope/chart.h"

namespace gunamela::horoscope {

// North Indian: fixed houses (diamonds and triangles), the Lagna's house at
// the top centre, houses counted counter-clockwise, sign numbers in them.
// South Indian: fixed signs in the twelve squares round a 4 x 4 grid, Pisces
// at the top left and Aries beside it, clockwise; the Lagna's square is
// marked with a line across its top-left corner.
enum class ChartStyle { NorthIndian, SouthIndian };

// "north" or "south".
std::string_view Name(ChartStyle style);
std::optional<ChartStyle> ChartStyleNamed(std::string_view name);

struct Point {
  double x = 0;
  double y = 0;
};

// An axis-aligned box by its top-left corner.
struct Box {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  // True when the interiors share a point; boxes that only touch do not.
  bool Intersects(const Box& other) const;
};

// A fixed-width font in ems: every character takes `char_width` and a line
// `line_height`.
struct FontMetric {
  double char_width = 0.6;
  double line_height = 1.2;
};

struct LayoutOptions {
  double size = 400;           // side of the chart square, drawing units
  double font_size = 16;       // labels' size; smaller in a house that cannot hold them
  double sign_font_size = 12;  // the sign numbers and names
  FontMetric metric;
};

// A text and the box it takes up, drawn centred in the box.
struct TextBox {
  std::string text;
  Box box;
  double font_size = 0;
};

struct HouseCell {
  int house = 1;                    // 1..12, counted from the Lagna
  int sign = 0;                     // 0 Aries .. 11 Pisces
  std::vector<Point> polygon;       // the outline, convex
  std::vector<Point> label_region;  // convex and inside the outline; all texts stay in it
  TextBox sign_text;                // "1".."12" (North), "Ari".."Pis" (South)
  std::vector<TextBox> labels;      // in the order given
};

struct Segment {
  Point from;
  Point to;
};

struct ChartLayout {
  ChartStyle style = ChartStyle::NorthIndian;
  double size = 0;
  std::array<HouseCell, 12> houses;  // houses[0] is house 1, the Lagna's
  std::vector<Segment> marks;        // strokes besides the outlines (the South Lagna mark)
};

// What a chart shows: the Lagna's sign and the label texts in each sign.
struct ChartMarks {
  int lagna_sign = 0;
  std::array<std::vector<std::string>, 12> labels_by_sign;
};

// Written after the abbreviation of a retrograde graha: "Sa(R)".
inline constexpr std::string_view kRetrogradeMark = "(R)";
// "As", the Lagna's label.
inline constexpr std::string_view kLagnaLabel = "As";

// "Ma" or "Ma(R)".
std::string LabelOf(Graha graha, bool retrograde);

// "As" in the Lagna's sign first, then the grahas in chart order.
ChartMarks MarksOf(const Chart& chart);

// The width of `text` (UTF-8, one cell per code point) at `font_size`.
double TextWidth(std::string_view text, double font_size, const FontMetric& metric);

ChartLayout LayoutChart(ChartStyle style, const ChartMarks& marks,
                        const LayoutOptions& options = {});

}  // namespace gunamela::horoscope
