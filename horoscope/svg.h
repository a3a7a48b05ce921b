// A chart layout as an SVG document: the same bytes for the same layout on
// every machine, so that drawings can be kept and compared as files.
#pragma once

#include <string>

#include "horoscope/layout.h"

namespace gunamela::horoscope {

struct SvgOptions {
  std::string title;  // shown above the chart (the person's name); none when empty
};

// Numbers are written with at most two decimals; texts are drawn in a
// monospace font centred in their layout boxes.
std::string ChartSvg(const ChartLayout& layout, const SvgOptions& options = {});

}  // namespace gunamela::horoscope
