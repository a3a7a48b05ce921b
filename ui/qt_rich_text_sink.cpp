/*
 * Writes report text and pictures into a QTextDocument through one cursor that only appends. The
 * cursor carries a char format that SetBold and SetColor change and that every later insertion
 * uses; after_cr_ carries a CR across Insert calls, and pictures_ numbers the image resources.
 */
#include "ui/qt_rich_text_sink.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <cmath>

#include "ui/look.h"

namespace gunamela::ui {

QtRichTextSink::QtRichTextSink(QTextDocument* document) : document_(document), cursor_(document) {
  cursor_.movePosition(QTextCursor::End);
}

// Starts over on the emptied document with a new cursor at its start, plain formatting and no
// pending CR, so nothing from earlier text carries over.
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
  // Remembered for the next call: "a\r" followed by "\nb" inserts "a", one paragraph break, then
  // "b".
  after_cr_ = !text.empty() && text.back() == '\r';
  std::size_t start = 0;
  // The loop uses <= so that text ending in a line end runs one more pass, which finds nothing and
  // stops; "a\n" gives "a" and then one new block.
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

void QtRichTextSink::InsertPicture(std::string_view svg, std::string_view description) {
  QSvgRenderer renderer(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
  const QSizeF natural = renderer.defaultSize();
  if (!renderer.isValid() || natural.isEmpty()) {
    report::RichTextSink::InsertPicture(svg, description);
    return;
  }
  const double width = kPictureWidth;
  // The height keeps the SVG's proportions: a natural size of 200 by 100 gives 300 by 150, and at
  // ratio 2 the image is 600 by 300 device pixels.
  const double height = std::round(width * natural.height() / natural.width());
  const qreal ratio = qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
  QImage image(QSize(static_cast<int>(std::ceil(width * ratio)),
                     static_cast<int>(std::ceil(height * ratio))),
               QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
  }
  image.setDevicePixelRatio(ratio);

  // Each picture gets a name of its own in the document, also beside the
  // pictures of another sink that wrote into it.
  QUrl name;
  // The number counts up from this sink's last one until it reaches a name that no resource in the
  // document uses yet.
  do {
    name = QUrl(QStringLiteral("gunamela-picture:%1").arg(++pictures_));
  } while (document_->resource(QTextDocument::ImageResource, name).isValid());
  document_->addResource(QTextDocument::ImageResource, name, image);
  // A picture stands on a paragraph of its own.
  if (cursor_.block().length() > 1) cursor_.insertBlock(QTextBlockFormat(), format_);
  QTextImageFormat picture;
  picture.setName(name.toString());
  picture.setWidth(width);
  picture.setHeight(height);
  picture.setToolTip(ToQt(description));
  cursor_.insertImage(picture);
  cursor_.insertBlock(QTextBlockFormat(), format_);
  after_cr_ = false;
}

}  // namespace gunamela::ui
