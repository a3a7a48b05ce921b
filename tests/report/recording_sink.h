// A sink that records every inserted piece with the weight and colour in
// force, so tests can ask what the reader would see where.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "report/report.h"

namespace gunamela::report::testing {

struct Piece {
  std::string text;
  bool bold = false;
  std::optional<Rgb> color;  // none: the component's default colour
};

class RecordingSink : public RichTextSink {
 public:
  void Clear() override {
    pieces.clear();
    bold_ = false;
    color_.reset();
    ++clears;
  }
  void SetBold(bool on) override { bold_ = on; }
  void SetColor(Rgb color) override { color_ = color; }
  void Insert(std::string_view text) override {
    pieces.push_back({std::string(text), bold_, color_});
  }

  std::string Text() const {
    std::string all;
    for (const auto& p : pieces) all += p.text;
    return all;
  }
  // The first piece whose text starts with `prefix`.
  const Piece* Find(std::string_view prefix) const {
    for (const auto& p : pieces) {
      if (p.text.rfind(prefix, 0) == 0) return &p;
    }
    return nullptr;
  }
  int Count(std::string_view text) const {
    int n = 0;
    for (const auto& p : pieces) n += p.text == text ? 1 : 0;
    return n;
  }

  std::vector<Piece> pieces;
  int clears = 0;

 private:
  bool bold_ = false;
  std::optional<Rgb> color_;
};

}  // namespace gunamela::report::testing
