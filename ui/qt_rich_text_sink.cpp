#include "ui/qt_rich_text_sink.h"

#include <QColor>
#include <QFont>
#include <QTextDocument>

#include "ui/look.h"

namespace gunamela::ui {

QtRichTextSink::QtRichTextSink(QTextDocument* document) : document_(document), cursor_(document) {
  cursor_.movePosition(QTextCursor::End);
}

void QtRichTextSink::Clear() {
  document_->clear();
  cursor_ = QTextCursor(document_);
  format_ = QTextCharFormat();
  after_cr_ = false;
  cursor_.setBlockCharFormat(format_);
  cursor_.setCharFormat(format_);
}

void QtRichTextSink::SetBold(bool on) { format_.setFontWeight(on ? QFont::Bold : QFont::Normal); }

void QtRichTextSink::SetColor(report::Rgb color) {
  format_.setForeground(QColor(color.r, color.g, color.b));
}

void QtRichTextSink::Insert(std::string_view text) {
  // A CR that ended the previous piece and the LF that starts this one are
  // one line end.
  if (after_cr_ && !text.empty() && text.front() == '\n') text.remove_prefix(1);
  after_cr_ = !text.empty() && text.back() == '\r';
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    const std::string_view line =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!line.empty()) cursor_.insertText(ToQt(line), format_);
    if (end == std::string_view::npos) break;
    cursor_.insertBlock(QTextBlockFormat(), format_);
    start = end + 1;
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
}

}  // namespace gunamela::ui
