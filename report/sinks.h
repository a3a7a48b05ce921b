// Rich-text sinks of the engine: plain text, HTML and RTF documents.
#pragma once

#include <string>
#include <vector>

#include "report/report.h"

namespace gunamela::report {

// Text only; formatting is dropped. Line ends stay CR LF.
class PlainTextSink : public RichTextSink {
 public:
  void Clear() override { text_.clear(); }
  void SetBold(bool) override {}
  void SetColor(Rgb) override {}
  void Insert(std::string_view text) override { text_ += text; }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// An HTML document; each run of one weight and colour is a span, line ends
// are <br>, and web addresses are links.
class HtmlSink : public RichTextSink {
 public:
  void Clear() override;
  void SetBold(bool on) override { bold_ = on; }
  void SetColor(Rgb color) override {
    color_ = color;
    has_color_ = true;
  }
  void Insert(std::string_view text) override;
  // The SVG inline, described for screen readers.
  void InsertPicture(std::string_view svg, std::string_view description) override;
  // The whole document, with a title.
  std::string Document(std::string_view title = "Gunamela Report") const;

 private:
  std::string body_;
  bool bold_ = false;
  bool has_color_ = false;
  Rgb color_{};
};

// An RTF 1.x document with a colour table, readable by word processors.
// Text is written as ANSI where it can be and as \u escapes otherwise.
class RtfSink : public RichTextSink {
 public:
  void Clear() override;
  void SetBold(bool on) override { bold_ = on; }
  void SetColor(Rgb color) override {
    color_ = color;
    has_color_ = true;
  }
  void Insert(std::string_view text) override;
  std::string Document() const;

 private:
  int ColorIndex(Rgb color);
  std::string body_;
  std::vector<Rgb> colors_;
  bool written_bold_ = false;  // the format the body is in at its end
  int written_color_ = 0;
  bool bold_ = false;
  bool has_color_ = false;
  Rgb color_{};
};

}  // namespace gunamela::report
