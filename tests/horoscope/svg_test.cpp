// Chart drawings as SVG, compared byte for byte with the files under
// tests/horoscope/golden/. On a difference the differing lines are printed.
// After a deliberate change to the drawings, regenerate the files with
//
//   GUNAMELA_UPDATE_GOLDEN=1 build/tests/horoscope_tests --gtest_filter='ChartSvg.*'
//
// and look at the new drawings before committing them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "horoscope/layout.h"
#include "horoscope/svg.h"

namespace gunamela::horoscope {
namespace {

std::string GoldenPath(const std::string& name) {
  return std::string(GUNAMELA_SOURCE_DIR) + "/tests/horoscope/golden/" + name;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines that differ, marked - (expected) and + (actual).
std::string LineDifferences(const std::string& expected, const std::string& actual) {
  const auto a = Lines(expected), b = Lines(actual);
  std::ostringstream out;
  int shown = 0;
  for (std::size_t i = 0; i < std::max(a.size(), b.size()) && shown < 40; ++i) {
    const std::string* x = i < a.size() ? &a[i] : nullptr;
    const std::string* y = i < b.size() ? &b[i] : nullptr;
    if (x != nullptr && y != nullptr && *x == *y) continue;
    out << "line " << i + 1 << ":\n";
    if (x != nullptr) out << "- " << *x << "\n";
    if (y != nullptr) out << "+ " << *y << "\n";
    ++shown;
  }
  if (a.size() != b.size()) out << a.size() << " lines expected, " << b.size() << " written\n";
  return out.str();
}

void ExpectGolden(const std::string& name, const std::string& actual) {
  const std::string path = GoldenPath(name);
  const char* update = std::getenv("GUNAMELA_UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    std::ofstream(path, std::ios::binary) << actual;
    GTEST_SKIP() << "rewrote " << path;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in.good()) << "no golden file " << path << " (GUNAMELA_UPDATE_GOLDEN=1 writes it)";
  const std::string expected((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  EXPECT_TRUE(expected == actual) << name << " differs from its golden file:\n"
                                  << LineDifferences(expected, actual);
}

// A Virgo Lagna, the Sun, Moon, Mars and a retrograde Mercury together in
// Cancer and the rest spread out: the grahas of a birth at Delhi on 15
// August 1985, 10:30.
ChartMarks DelhiMarks() {
  ChartMarks marks;
  marks.lagna_sign = 5;  // Virgo
  marks.labels_by_sign[5] = {"As"};
  marks.labels_by_sign[3] = {"Su", "Mo", "Ma", "Me(R)"};
  marks.labels_by_sign[9] = {"Ju(R)"};
  marks.labels_by_sign[2] = {"Ve"};
  marks.labels_by_sign[6] = {"Sa", "Ke(R)"};
  marks.labels_by_sign[0] = {"Ra(R)"};
  return marks;
}

// Everything in one house, and a title that needs escaping.
ChartMarks CrowdedMarks() {
  ChartMarks marks;
  marks.lagna_sign = 8;  // Sagittarius
  marks.labels_by_sign[8] = {"As", "Su", "Mo",    "Ma(R)", "Me(R)",
                             "Ju", "Ve", "Sa(R)", "Ra(R)", "Ke(R)"};
  return marks;
}

TEST(ChartSvg, NorthIndianMatchesItsGoldenFile) {
  const ChartLayout layout = LayoutChart(ChartStyle::NorthIndian, DelhiMarks());
  ExpectGolden("north_indian.svg", ChartSvg(layout, {"Anaya Sharma"}));
}

TEST(ChartSvg, SouthIndianMatchesItsGoldenFile) {
  const ChartLayout layout = LayoutChart(ChartStyle::SouthIndian, DelhiMarks());
  ExpectGolden("south_indian.svg", ChartSvg(layout));  // no title
}

TEST(ChartSvg, CrowdedHousesMatchTheirGoldenFiles) {
  SvgOptions options;
  options.title = "R\xC4\x81m & S\xC4\xAB<t\xC4\x81> \"O'Neil\"";
  ExpectGolden("north_indian_crowded.svg",
               ChartSvg(LayoutChart(ChartStyle::NorthIndian, CrowdedMarks()), options));
  ExpectGolden("south_indian_crowded.svg",
               ChartSvg(LayoutChart(ChartStyle::SouthIndian, CrowdedMarks()), options));
}

TEST(ChartSvg, IsTheSameForTheSameLayoutAndEscapesTheTitle) {
  const ChartLayout layout = LayoutChart(ChartStyle::SouthIndian, CrowdedMarks());
  const std::string svg = ChartSvg(layout, {"A & B <c>"});
  EXPECT_EQ(svg, ChartSvg(layout, {"A & B <c>"}));
  EXPECT_NE(svg.find("<title>A &amp; B &lt;c&gt;</title>"), std::string::npos);
  EXPECT_EQ(svg.find("<c>"), std::string::npos);
  EXPECT_EQ(svg.find("nan"), std::string::npos);
  EXPECT_EQ(svg.find("-0\""), std::string::npos);
  EXPECT_EQ(ChartSvg(layout).find("<title>"), std::string::npos);
}

}  // namespace
}  // namespace gunamela::horoscope
