#include "horoscope/layout.h"

#include <algorithm>
#include <cmath>

#include "matching/names.h"

namespace gunamela::horoscope {

namespace {

// Room kept between a text and its house's edges, and between two texts,
// as fractions of the font size.
constexpr double kEdgeMargin = 0.12;
constexpr double kColumnGap = 0.3;
constexpr double kRowGap = 0.1;

// A crowded house shrinks its labels by this factor a step until they fit.
constexpr double kShrink = 0.92;
constexpr int kShrinkSteps = 48;

// Candidate centres per side of a house's bounding box.
constexpr int kGrid = 25;

// The South Indian Lagna mark cuts this fraction of the square's side off
// its top-left corner.
constexpr double kLagnaCut = 0.3;

using Polygon = std::vector<Point>;

double Cross(const Point& o, const Point& a, const Point& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// +1 when the corners run one way round, -1 the other.
double Orientation(const Polygon& p) {
  double twice_area = 0;
  for (std::size_t i = 0; i < p.size(); ++i)
    twice_area += Cross({0, 0}, p[i], p[(i + 1) % p.size()]);
  return twice_area >= 0 ? 1.0 : -1.0;
}

// Whether `q` lies inside the convex polygon at least `margin` from every edge.
bool InsideWithMargin(const Point& q, const Polygon& p, double orientation, double margin) {
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Point& a = p[i];
    const Point& b = p[(i + 1) % p.size()];
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    if (orientation * Cross(a, b, q) / length < margin) return false;
  }
  return true;
}

bool BoxInside(const Box& box, const Polygon& p, double orientation, double margin) {
  const std::array<Point, 4> corners = {{{box.x, box.y},
                                         {box.x + box.width, box.y},
                                         {box.x + box.width, box.y + box.height},
                                         {box.x, box.y + box.height}}};
  return std::all_of(corners.begin(), corners.end(),
                     [&](const Point& c) { return InsideWithMargin(c, p, orientation, margin); });
}

Point Centroid(const Polygon& p) {
  // Of the area, so that a triangle's labels sit where it is widest.
  double a = 0, cx = 0, cy = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Point& u = p[i];
    const Point& v = p[(i + 1) % p.size()];
    const double w = u.x * v.y - v.x * u.y;
    a += w;
    cx += (u.x + v.x) * w;
    cy += (u.y + v.y) * w;
  }
  return {cx / (3.0 * a), cy / (3.0 * a)};
}

// The centres worth trying for a block in `region`, nearest to `anchor`
// first; ties keep grid order so that the layout never depends on sorting.
std::vector<Point> Candidates(const Polygon& region, const Point& anchor) {
  double x0 = region[0].x, x1 = x0, y0 = region[0].y, y1 = y0;
  for (const Point& q : region) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  std::vector<Point> points;
  points.reserve(kGrid * kGrid + 1);
  points.push_back(anchor);
  for (int i = 0; i < kGrid; ++i) {
    for (int j = 0; j < kGrid; ++j) {
      points.push_back({x0 + (x1 - x0) * (j + 0.5) / kGrid, y0 + (y1 - y0) * (i + 0.5) / kGrid});
    }
  }
  const auto distance = [&](const Point& q) {
    return (q.x - anchor.x) * (q.x - anchor.x) + (q.y - anchor.y) * (q.y - anchor.y);
  };
  std::stable_sort(points.begin() + 1, points.end(),
                   [&](const Point& a, const Point& b) { return distance(a) < distance(b); });
  return points;
}

// A w x h box inside `region`, clear of `avoid` by `gap`, as near `anchor`
// as the candidates allow.
std::optional<Box> PlaceBlock(const Polygon& region, const std::vector<Point>& candidates,
                              double width, double height, double margin,
                              const std::vector<Box>& avoid, double gap) {
  const double orientation = Orientation(region);
  for (const Point& c : candidates) {
    const Box box{c.x - width / 2, c.y - height / 2, width, height};
    if (!BoxInside(box, region, orientation, margin)) continue;
    const bool clear = std::none_of(avoid.begin(), avoid.end(), [&](const Box& a) {
      return box.Intersects({a.x - gap, a.y - gap, a.width + 2 * gap, a.height + 2 * gap});
    });
    if (clear) return box;
  }
  return std::nullopt;
}

std::size_t CodePoints(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// One house's sign text near `anchor`, shrunk if even that does not fit.
TextBox PlaceSignText(const Polygon& region, const Point& anchor, std::string text,
                      const LayoutOptions& options) {
  const std::vector<Point> candidates = Candidates(region, anchor);
  double f = options.sign_font_size;
  for (int step = 0; step <= kShrinkSteps; ++step, f *= kShrink) {
    const double w = TextWidth(text, f, options.metric);
    const double h = options.metric.line_height * f;
    if (auto box = PlaceBlock(region, candidates, w, h, kEdgeMargin * f, {}, 0.0)) {
      return {std::move(text), *box, f};
    }
  }
  const double w = TextWidth(text, f, options.metric), h = options.metric.line_height * f;
  return {std::move(text), {anchor.x - w / 2, anchor.y - h / 2, w, h}, f};
}

// The labels of one house in a grid of cells, as large as the house allows.
std::vector<TextBox> PlaceLabels(const Polygon& region, const std::vector<std::string>& texts,
                                 const Box& sign_box, const LayoutOptions& options) {
  const std::size_t n = texts.size();
  if (n == 0) return {};
  std::size_t widest = 0;
  for (const auto& t : texts) widest = std::max(widest, CodePoints(t));
  const std::vector<Point> candidates = Candidates(region, Centroid(region));
  const std::vector<Box> avoid = {sign_box};

  double f = options.font_size;
  for (int step = 0; step <= kShrinkSteps; ++step, f *= kShrink) {
    const double cell_w = static_cast<double>(widest) * options.metric.char_width * f;
    const double cell_h = options.metric.line_height * f;
    const double gap_x = kColumnGap * f, gap_y = kRowGap * f;
    // Every number of columns that fits at this size; the block nearest
    // the house's centre wins, fewer columns on a tie.
    std::optional<Box> best;
    std::size_t best_columns = 0;
    double best_distance = 0;
    const Point centre = candidates.front();
    for (std::size_t columns = 1; columns <= n; ++columns) {
      const std::size_t rows = (n + columns - 1) / columns;
      if (columns > 1 && (n + columns - 2) / (columns - 1) == rows) continue;  // same rows, wider
      const double w = static_cast<double>(columns) * (cell_w + gap_x) - gap_x;
      const double h = static_cast<double>(rows) * (cell_h + gap_y) - gap_y;
      const auto box = PlaceBlock(region, candidates, w, h, kEdgeMargin * f, avoid, kColumnGap * f);
      if (!box) continue;
      const double dx = box->x + w / 2 - centre.x, dy = box->y + h / 2 - centre.y;
      const double distance = dx * dx + dy * dy;
      if (!best || distance < best_distance) {
        best = box;
        best_columns = columns;
        best_distance = distance;
      }
    }
    if (!best) continue;
    std::vector<TextBox> labels;
    labels.reserve(n);
    const std::size_t rows = (n + best_columns - 1) / best_columns;
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t row = i / best_columns, column = i % best_columns;
      // A short last row is centred under the others.
      const std::size_t in_row = row + 1 < rows ? best_columns : n - row * best_columns;
      const double row_w = static_cast<double>(in_row) * (cell_w + gap_x) - gap_x;
      const double row_x = best->x + (best->width - row_w) / 2;
      const double w = TextWidth(texts[i], f, options.metric);
      const double cell_x = row_x + static_cast<double>(column) * (cell_w + gap_x);
      labels.push_back({texts[i],
                        {cell_x + (cell_w - w) / 2,
                         best->y + static_cast<double>(row) * (cell_h + gap_y), w, cell_h},
                        f});
    }
    return labels;
  }
  // Not reached for any house of a chart: the labels shrink until they fit.
  std::vector<TextBox> labels;
  labels.reserve(n);
  const Point c = candidates.front();
  for (const auto& t : texts) {
    labels.push_back({t, {c.x, c.y, 0, 0}, f});
  }
  return labels;
}

std::string SignNumberText(int sign) { return std::to_string(sign + 1); }

// clang-format off
// The North Indian houses in a unit square, y downwards: corners A (top
// left), B, C, D, side midpoints T (top), R, Bm, L, the centre O and the
// points P1..P4 where the diagonals meet the inner diamond.
constexpr Point kA{0, 0},  kB{1, 0},  kC{1, 1},  kD{0, 1};
constexpr Point kT{0.5, 0}, kR{1, 0.5}, kBm{0.5, 1}, kL{0, 0.5}, kO{0.5, 0.5};
constexpr Point kP1{0.25, 0.25}, kP2{0.75, 0.25}, kP3{0.75, 0.75}, kP4{0.25, 0.75};

struct NorthHouse {
  std::array<Point, 4> corners;
  int corner_count;
  Point inner;  // the corner toward the centre, where the sign number goes
};

constexpr std::array<NorthHouse, 12> kNorthHouses = {{
    /* 1  */ {{kT,  kP2, kO,  kP1}, 4, kO},
    /* 2  */ {{kA,  kT,  kP1, {}},  3, kP1},
    /* 3  */ {{kA,  kP1, kL,  {}},  3, kP1},
    /* 4  */ {{kL,  kP1, kO,  kP4}, 4, kO},
    /* 5  */ {{kL,  kP4, kD,  {}},  3, kP4},
    /* 6  */ {{kD,  kP4, kBm, {}},  3, kP4},
    /* 7  */ {{kBm, kP4, kO,  kP3}, 4, kO},
    /* 8  */ {{kBm, kP3, kC,  {}},  3, kP3},
    /* 9  */ {{kC,  kP3, kR,  {}},  3, kP3},
    /* 10 */ {{kR,  kP3, kO,  kP2}, 4, kO},
    /* 11 */ {{kR,  kP2, kB,  {}},  3, kP2},
    /* 12 */ {{kB,  kP2, kT,  {}},  3, kP2},
}};

// The South Indian squares by sign, as (row, column) of the 4 x 4 grid.
struct SouthSquare { int row, column; };
constexpr std::array<SouthSquare, 12> kSouthSquares = {{
    /* Aries       */ {0, 1},
    /* Taurus      */ {0, 2},
    /* Gemini      */ {0, 3},
    /* Cancer      */ {1, 3},
    /* Leo         */ {2, 3},
    /* Virgo       */ {3, 3},
    /* Libra       */ {3, 2},
    /* Scorpio     */ {3, 1},
    /* Sagittarius */ {3, 0},
    /* Capricorn   */ {2, 0},
    /* Aquarius    */ {1, 0},
    /* Pisces      */ {0, 0},
}};
// clang-format on

constexpr bool SouthSquaresFormTheRing() {
  for (std::size_t i = 0; i < kSouthSquares.size(); ++i) {
    const auto [r, c] = kSouthSquares[i];
    if (r != 0 && r != 3 && c != 0 && c != 3) return false;  // an inner square
    const auto [r2, c2] = kSouthSquares[(i + 1) % kSouthSquares.size()];
    const int steps = (r > r2 ? r - r2 : r2 - r) + (c > c2 ? c - c2 : c2 - c);
    if (steps != 1) return false;  // not the next square
    for (std::size_t j = i + 1; j < kSouthSquares.size(); ++j) {
      if (kSouthSquares[j].row == r && kSouthSquares[j].column == c) return false;
    }
  }
  return true;
}
static_assert(SouthSquaresFormTheRing());

Point Scaled(const Point& p, double size) { return {p.x * size, p.y * size}; }

void FillNorth(ChartLayout& layout, const ChartMarks& marks, const LayoutOptions& options) {
  const double s = options.size;
  for (int h = 0; h < 12; ++h) {
    const NorthHouse& row = kNorthHouses[static_cast<std::size_t>(h)];
    HouseCell& cell = layout.houses[static_cast<std::size_t>(h)];
    cell.house = h + 1;
    cell.sign = (marks.lagna_sign + h) % 12;
    for (int i = 0; i < row.corner_count; ++i) {
      cell.polygon.push_back(Scaled(row.corners[static_cast<std::size_t>(i)], s));
    }
    cell.label_region = cell.polygon;
    cell.sign_text =
        PlaceSignText(cell.label_region, Scaled(row.inner, s), SignNumberText(cell.sign), options);
  }
}

void FillSouth(ChartLayout& layout, const ChartMarks& marks, const LayoutOptions& options) {
  const double q = options.size / 4.0;
  for (int h = 0; h < 12; ++h) {
    HouseCell& cell = layout.houses[static_cast<std::size_t>(h)];
    cell.house = h + 1;
    cell.sign = (marks.lagna_sign + h) % 12;
    const auto [row, column] = kSouthSquares[static_cast<std::size_t>(cell.sign)];
    const double x = column * q, y = row * q;
    cell.polygon = {{x, y}, {x + q, y}, {x + q, y + q}, {x, y + q}};
    if (h == 0) {
      const double cut = kLagnaCut * q;
      cell.label_region = {{x + cut, y}, {x + q, y}, {x + q, y + q}, {x, y + q}, {x, y + cut}};
      layout.marks.push_back({{x, y + cut}, {x + cut, y}});
    } else {
      cell.label_region = cell.polygon;
    }
    cell.sign_text = PlaceSignText(cell.label_region, {x + q, y + q},
                                   std::string(matching::SignAbbreviation(cell.sign)), options);
  }
}

}  // namespace

std::string_view Name(ChartStyle style) {
  return style == ChartStyle::NorthIndian ? "north" : "south";
}

std::optional<ChartStyle> ChartStyleNamed(std::string_view name) {
  if (name == "north") return ChartStyle::NorthIndian;
  if (name == "south") return ChartStyle::SouthIndian;
  return std::nullopt;
}

bool Box::Intersects(const Box& other) const {
  return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
         other.y < y + height;
}

std::string LabelOf(Graha graha, bool retrograde) {
  std::string label(Abbreviation(graha));
  if (retrograde) label += kRetrogradeMark;
  return label;
}

ChartMarks MarksOf(const Chart& chart) {
  ChartMarks marks;
  marks.lagna_sign = chart.lagna.position.sign;
  marks.labels_by_sign[static_cast<std::size_t>(marks.lagna_sign)].emplace_back(kLagnaLabel);
  for (const GrahaPosition& g : chart.grahas) {
    marks.labels_by_sign[static_cast<std::size_t>(g.position.sign)].push_back(
        LabelOf(g.graha, g.retrograde));
  }
  return marks;
}

double TextWidth(std::string_view text, double font_size, const FontMetric& metric) {
  return static_cast<double>(CodePoints(text)) * metric.char_width * font_size;
}

ChartLayout LayoutChart(ChartStyle style, const ChartMarks& marks, const LayoutOptions& options) {
  ChartLayout layout;
  layout.style = style;
  layout.size = options.size;
  ChartMarks in_range = marks;
  in_range.lagna_sign = (marks.lagna_sign % 12 + 12) % 12;
  if (style == ChartStyle::NorthIndian) {
    FillNorth(layout, in_range, options);
  } else {
    FillSouth(layout, in_range, options);
  }
  for (HouseCell& cell : layout.houses) {
    cell.labels =
        PlaceLabels(cell.label_region, in_range.labels_by_sign[static_cast<std::size_t>(cell.sign)],
                    cell.sign_text.box, options);
  }
  return layout;
}

}  // namespace gunamela::horoscope
