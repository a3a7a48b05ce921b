// The report builder's rich-text sink on a Qt text document: it appends at
// its own caret with the weight and colour last set.
#pragma once

#include <QTextCharFormat>
#include <QTextCursor>

#include "report/report.h"

class QTextDocument;

namespace gunamela::ui {

class QtRichTextSink : public report::RichTextSink {
 public:
  // Appends at the end of what the document already holds.
  explicit QtRichTextSink(QTextDocument* document);

  void Clear() override;
  void SetBold(bool on) override;
  void SetColor(report::Rgb color) override;
  // CR LF (or a lone LF or CR) starts a new paragraph.
  void Insert(std::string_view text) override;
  // The picture drawn at kPictureWidth pixels wide (sharp on a screen with
  // more device pixels), kept in the document as an image resource and set
  // on a paragraph of its own; an SVG that does not draw gives the words.
  void InsertPicture(std::string_view svg, std::string_view description) override;

  static constexpr int kPictureWidth = 300;

 private:
  QTextDocument* document_;
  QTextCursor cursor_;
  QTextCharFormat format_;
  bool after_cr_ = false;
  int pictures_ = 0;
};

}  // namespace gunamela::ui
