// Chart layouts: the North Indian houses and the South Indian signs where
// tradition puts them, and the proof that labels never overlap and never
// leave their house, for every house holding any number of labels from none
// to all nine grahas and the Lagna. Boxes are measured here from the fixed
// character-width metric handed to the layout.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "horoscope/layout.h"
#include "matching/names.h"

namespace gunamela::horoscope {
namespace {

// Shoelace formula: the area comes out positive or negative with the vertex order. For example,
// the unit square (0,0),(1,0),(1,1),(0,1) gives terms 0, 1, 1 and 0, so the result is 2 / 2 = 1.
double SignedArea(const std::vector<Point>& p) {
  double a = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Point& u = p[i];
    const Point& v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return a / 2;
}

// Inside or on the edge of a convex polygon.
bool Inside(const Point& q, const std::vector<Point>& p) {
  // Taking the orientation from the area's sign lets one test serve polygons listed in either
  // vertex order.
  const double orientation = SignedArea(p) > 0 ? 1.0 : -1.0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Point& a = p[i];
    const Point& b = p[(i + 1) % p.size()];
    // The cross product of the edge a→b with a→q. Its sign, scaled by the orientation, tells which
    // side of the edge q lies on. The −1e-9 tolerance lets points on an edge count as inside.
    const double cross = (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
    if (orientation * cross < -1e-9) return false;
  }
  return true;
}

// Because the polygon is convex, containing all four corners is enough to contain the whole box.
bool BoxInside(const Box& b, const std::vector<Point>& p) {
  return Inside({b.x, b.y}, p) && Inside({b.x + b.width, b.y}, p) &&
         Inside({b.x + b.width, b.y + b.height}, p) && Inside({b.x, b.y + b.height}, p);
}

// The strict comparisons mean that boxes which only touch along an edge do not count as
// overlapping.
bool Overlap(const Box& a, const Box& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// This is the vertex average, not the area centroid. Only its angle round the chart's centre is
// used.
Point Centroid(const std::vector<Point>& p) {
  Point c;
  for (const Point& q : p) {
    c.x += q.x / static_cast<double>(p.size());
    c.y += q.y / static_cast<double>(p.size());
  }
  return c;
}

// Angle of a point round the chart's centre, counter-clockwise as seen on
// the screen (y grows downwards), degrees in [0, 360).
double ScreenAngle(const Point& q, double size) {
  // y is negated so that a counter-clockwise turn on screen gives a growing angle. For example,
  // the top-centre point (size/2, 0) gives atan2(size/2, 0) = 90.
  const double a = std::atan2(-(q.y - size / 2), q.x - size / 2) * 180.0 / 3.14159265358979323846;
  return a < 0 ? a + 360.0 : a;
}

// The longest labels a house can get: every graha retrograde.
const std::vector<std::string> kAllLabels = {"As",    "Su(R)", "Mo(R)", "Ma(R)", "Me(R)",
                                             "Ju(R)", "Ve(R)", "Sa(R)", "Ra(R)", "Ke(R)"};

TEST(NorthIndianLayout, HousesTileTheSquareCounterClockwiseFromTheTop) {
  ChartMarks marks;
  marks.lagna_sign = 10;  // Aquarius
  // Default options, with no labels. Only the house geometry and sign numbering are under test.
  const ChartLayout layout = LayoutChart(ChartStyle::NorthIndian, marks);
  const double size = layout.size;
  double area = 0;
  // Taking the absolute value makes each area independent of its polygon's vertex order. Together
  // the twelve areas must add up to the whole square.
  for (const HouseCell& cell : layout.houses) area += std::abs(SignedArea(cell.polygon));
  EXPECT_NEAR(area, size * size, 1e-6);

  // House 1 is the diamond at the top centre.
  const HouseCell& first = layout.houses[0];
  EXPECT_EQ(first.polygon.size(), 4u);
  EXPECT_TRUE(Inside({size / 2, size / 4}, first.polygon));
  EXPECT_NEAR(ScreenAngle(Centroid(first.polygon), size), 90.0, 1e-9);
  // Then counter-clockwise: 4 on the left, 7 at the bottom, 10 on the right.
  double previous = 90.0 - 1e-9;
  for (const HouseCell& cell : layout.houses) {
    double angle = ScreenAngle(Centroid(cell.polygon), size);
    // Angles below 90 are lifted past 360, so the counter-clockwise run stays increasing across
    // the wrap. For example, house 10 at 0 becomes 360.
    if (angle < 90.0 - 1e-6) angle += 360.0;
    EXPECT_GT(angle, previous) << "house " << cell.house;
    previous = angle;
  }
  EXPECT_NEAR(ScreenAngle(Centroid(layout.houses[3].polygon), size), 180.0, 1e-9);
  EXPECT_NEAR(ScreenAngle(Centroid(layout.houses[6].polygon), size), 270.0, 1e-9);
  EXPECT_NEAR(ScreenAngle(Centroid(layout.houses[9].polygon), size), 0.0, 1e-9);

  // Sign numbers follow the Lagna round the wrap: 11, 12, 1, 2, ...
  for (int h = 0; h < 12; ++h) {
    const HouseCell& cell = layout.houses[static_cast<std::size_t>(h)];
    EXPECT_EQ(cell.house, h + 1);
    // Signs are 0-based with Aquarius as 10. House 3 (h = 2) gets (10 + 2) % 12 = 0, drawn as the
    // text "1".
    EXPECT_EQ(cell.sign, (10 + h) % 12);
    EXPECT_EQ(cell.sign_text.text, std::to_string((10 + h) % 12 + 1));
  }
  // The North Indian style adds no stroke marks.
  EXPECT_TRUE(layout.marks.empty());
}

TEST(SouthIndianLayout, SignsKeepTheirSquaresClockwiseFromPiscesAtTheTopLeft) {
  struct Square {
    int sign, row, column;
  };
  // The grid position of each sign as (row, column) in a 4 × 4 grid: Pisces (11) at the top left,
  // then clockwise round the border.
  const Square squares[] = {{11, 0, 0}, {0, 0, 1}, {1, 0, 2}, {2, 0, 3}, {3, 1, 3}, {4, 2, 3},
                            {5, 3, 3},  {6, 3, 2}, {7, 3, 1}, {8, 3, 0}, {9, 2, 0}, {10, 1, 0}};
  // These Lagnas cover the first sign, a middle one and the last, where house numbering wraps.
  for (const int lagna : {0, 7, 11}) {
    ChartMarks marks;
    marks.lagna_sign = lagna;
    const ChartLayout layout = LayoutChart(ChartStyle::SouthIndian, marks);
    // q is the side of one grid square.
    const double q = layout.size / 4;
    for (int h = 0; h < 12; ++h) {
      const HouseCell& cell = layout.houses[static_cast<std::size_t>(h)];
      EXPECT_EQ(cell.sign, (lagna + h) % 12);
      EXPECT_EQ(cell.sign_text.text, matching::SignAbbreviation(cell.sign));
      for (const Square& s : squares) {
        if (s.sign != cell.sign) continue;
        // The centre of a square. For example, sign 0 at row 0, column 1 gives (1.5q, 0.5q).
        EXPECT_TRUE(Inside({(s.column + 0.5) * q, (s.row + 0.5) * q}, cell.polygon))
            << matching::kSignNames[static_cast<std::size_t>(s.sign)];
        // An area of q² confirms that the house is exactly one square, not merely a region that
        // contains its centre.
        EXPECT_NEAR(std::abs(SignedArea(cell.polygon)), q * q, 1e-6);
      }
    }
    // The Lagna's square alone is marked: a stroke across its top-left
    // corner, which its labels keep clear of.
    ASSERT_EQ(layout.marks.size(), 1u);
    // Index 0 is house 1, which holds the Lagna's sign.
    const HouseCell& lagna_cell = layout.houses[0];
    const Segment& mark = layout.marks[0];
    EXPECT_TRUE(Inside(mark.from, lagna_cell.polygon));
    EXPECT_TRUE(Inside(mark.to, lagna_cell.polygon));
    // polygon[0] is taken as the top-left corner. The stroke must start on its vertical edge and
    // end on its horizontal edge.
    const Point corner = lagna_cell.polygon[0];
    EXPECT_NEAR(mark.from.x, corner.x, 1e-9);
    EXPECT_NEAR(mark.to.y, corner.y, 1e-9);
    // A point one unit in from the corner must lie outside the label region, so no label sits on
    // the stroke.
    EXPECT_FALSE(Inside({corner.x + 1, corner.y + 1}, lagna_cell.label_region));
  }
}

TEST(ChartLayout, LabelsNeverOverlapNorLeaveTheirHouse) {
  struct Options {
    const char* what;
    LayoutOptions options;
  };
  LayoutOptions small;
  small.size = 240;
  small.font_size = 14;
  small.sign_font_size = 10;
  LayoutOptions large;
  large.size = 640;
  large.font_size = 22;
  large.sign_font_size = 15;
  // Field order follows its use below: char_width 0.62, line_height 1.3.
  large.metric = {0.62, 1.3};
  const Options option_sets[] = {{"default", {}}, {"small", small}, {"large", large}};

  // The loops give 3 option sets × 2 styles × 12 houses × 11 label counts = 792 layouts, from an
  // empty house up to all ten labels.
  for (const auto& [what, options] : option_sets) {
    for (const ChartStyle style : {ChartStyle::NorthIndian, ChartStyle::SouthIndian}) {
      double smallest_font = options.font_size;
      for (int house = 0; house < 12; ++house) {
        for (std::size_t count = 0; count <= kAllLabels.size(); ++count) {
          ChartMarks marks;
          marks.lagna_sign = 5;
          // With the Lagna in sign 5, sign (5 + house) % 12 falls in house number house + 1,
          // matching the sign order checked above.
          auto& labels = marks.labels_by_sign[static_cast<std::size_t>((5 + house) % 12)];
          labels.assign(kAllLabels.begin(),
                        kAllLabels.begin() + static_cast<std::ptrdiff_t>(count));
          const ChartLayout layout = LayoutChart(style, marks, options);
          const std::string where = std::string(what) + " " + std::string(Name(style)) +
                                    ", house " + std::to_string(house + 1) + ", " +
                                    std::to_string(count) + " labels";

          std::vector<Box> boxes;
          for (const HouseCell& cell : layout.houses) {
            // Only the loaded house may carry labels. All other houses must stay empty.
            const std::size_t expected = cell.house == house + 1 ? count : 0;
            ASSERT_EQ(cell.labels.size(), expected) << where;
            // Every sign text is checked and collected too, so the labels are also proven not to
            // cover it.
            ASSERT_TRUE(BoxInside(cell.sign_text.box, cell.label_region)) << where;
            ASSERT_TRUE(BoxInside(cell.sign_text.box, cell.polygon)) << where;
            boxes.push_back(cell.sign_text.box);
            for (std::size_t i = 0; i < cell.labels.size(); ++i) {
              const TextBox& label = cell.labels[i];
              ASSERT_EQ(label.text, kAllLabels[i]) << where;
              // Measured here from the metric: every character the same width.
              EXPECT_NEAR(label.box.width,
                          static_cast<double>(label.text.size()) * options.metric.char_width *
                              label.font_size,
                          1e-9)
                  << where;
              EXPECT_NEAR(label.box.height, options.metric.line_height * label.font_size, 1e-9)
                  << where;
              ASSERT_TRUE(BoxInside(label.box, cell.label_region)) << where << ", " << label.text;
              ASSERT_TRUE(BoxInside(label.box, cell.polygon)) << where << ", " << label.text;
              // Tracks the smallest font over every house and count for this option set and style.
              smallest_font = std::min(smallest_font, label.font_size);
              boxes.push_back(label.box);
            }
          }
          // Pairwise check across the whole chart: at most 12 sign texts plus 10 labels.
          for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
              ASSERT_FALSE(Overlap(boxes[i], boxes[j])) << where << ": boxes " << i << ", " << j;
            }
          }
        }
      }
      // Shrunk where crowded, but not without end: ten labels in the
      // smallest North Indian triangle keep four tenths of the size.
      EXPECT_GT(smallest_font, 0.35 * options.font_size) << what << " " << Name(style);
    }
  }
}

TEST(ChartLayout, MarksOfAChartListTheLagnaFirstAndMarkRetrogrades) {
  Chart chart;
  chart.lagna.position.sign = 4;
  // Entries are in kGrahas order. The expected lists show "As" first in the Lagna's sign, then the
  // grahas in that order, with "(R)" added for retrogrades. Ma (index 2) is in sign 4 and
  // retrograde.
  const int signs[kGrahaCount] = {4, 9, 4, 3, 4, 5, 6, 1, 7};
  const bool retrograde[kGrahaCount] = {false, false, true, true, false, false, false, true, true};
  for (std::size_t i = 0; i < kGrahas.size(); ++i) {
    chart.grahas[i].graha = kGrahas[i];
    chart.grahas[i].position.sign = signs[i];
    chart.grahas[i].retrograde = retrograde[i];
  }
  const ChartMarks marks = MarksOf(chart);
  EXPECT_EQ(marks.lagna_sign, 4);
  EXPECT_EQ(marks.labels_by_sign[4], (std::vector<std::string>{"As", "Su", "Ma(R)", "Ju"}));
  EXPECT_EQ(marks.labels_by_sign[3], (std::vector<std::string>{"Me(R)"}));
  EXPECT_EQ(marks.labels_by_sign[9], (std::vector<std::string>{"Mo"}));
  EXPECT_EQ(marks.labels_by_sign[1], (std::vector<std::string>{"Ra(R)"}));
  EXPECT_EQ(marks.labels_by_sign[7], (std::vector<std::string>{"Ke(R)"}));
  EXPECT_TRUE(marks.labels_by_sign[0].empty());
  // 5 characters × 0.6 × 10 = 30.
  EXPECT_EQ(TextWidth("Ma(R)", 10.0, {0.6, 1.2}), 30.0);
  // The two escaped bytes form a single UTF-8 code point. With "x" that makes 2 characters: 2 ×
  // 0.5 × 10 = 10. Counting bytes would give 15.
  EXPECT_EQ(TextWidth("\xC2\xB0"
                      "x",
                      10.0, {0.5, 1.2}),
            10.0);  // a code point, not a byte
}

TEST(ChartLayout, StylesAreNamed) {
  // Lookup is by exact lowercase name.
  EXPECT_EQ(ChartStyleNamed("north"), ChartStyle::NorthIndian);
  EXPECT_EQ(ChartStyleNamed("south"), ChartStyle::SouthIndian);
  // An unknown name gives an empty optional rather than a default style.
  EXPECT_FALSE(ChartStyleNamed("east").has_value());
  // Name gives back the same string that ChartStyleNamed accepts.
  EXPECT_EQ(Name(ChartStyle::SouthIndian), "south");
}

}  // namespace
}  // namespace gunamela::horoscope
