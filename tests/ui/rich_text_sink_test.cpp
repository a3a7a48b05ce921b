// The Qt rich-text sink: formatting is a state that holds until it is set
// again, Clear starts over, and CR LF makes paragraphs.
#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include "ui/qt_rich_text_sink.h"
#include "window_test_support.h"

using gunamela::report::Rgb;
using gunamela::ui::QtRichTextSink;

namespace {

// One stretch of text with a single character format, as Runs reads it back; only the weight and
// the foreground colour are kept for the tests to compare.
struct Run {
  QString text;
  bool bold;
  QColor color;  // invalid: the document's default colour
};

// Walks every block and each fragment in it. A fragment is the longest span with one character
// format, so text put in by several Insert calls under one format comes back as a single run, and
// a paragraph break belongs to no fragment's text. The colour is taken only when the format sets a
// foreground brush, so text never coloured keeps an invalid QColor rather than reading as black.
QList<Run> Runs(const QTextDocument& document) {
  QList<Run> runs;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      runs.append(
          {it.fragment().text(), f.fontWeight() == QFont::Bold,
           f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : QColor()});
    }
  }
  return runs;
}

}  // namespace

class RichTextSinkTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row hands its pieces to Insert one call at a time; toPlainText writes every paragraph
  // break as a single "\n", so the expected text shows how many breaks the sink made.
  void paragraphs_data() {
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<QString>("text");
    QTest::newRow("CR LF") << QStringList{"one\r\ntwo"} << "one\ntwo";
    QTest::newRow("blank line") << QStringList{"one\r\n\r\ntwo\r\n"} << "one\n\ntwo\n";
    // A CR at the end of one call and its LF at the start of the next must still make exactly one
    // break, so the sink carries the pending CR across calls.
    QTest::newRow("line end split over two inserts") << QStringList{"one\r", "\ntwo"} << "one\ntwo";
    QTest::newRow("lone LF") << QStringList{"one\ntwo"} << "one\ntwo";
    QTest::newRow("no line end") << QStringList{"one", " two"} << "one two";
    // The piece reaches Insert through toStdString, which encodes it as UTF-8, so the degree sign
    // arrives as two bytes and must come back as one character.
    QTest::newRow("UTF-8") << QStringList{"13° 7'"} << "13° 7'";
  }
  void paragraphs() {
    QFETCH(QStringList, pieces);
    QFETCH(QString, text);
    QTextDocument document;
    QtRichTextSink sink(&document);
    for (const QString& piece : pieces) sink.Insert(piece.toStdString());
    QCOMPARE(document.toPlainText(), text);
  }

  // Bold and colour set once must apply to every later Insert, across a paragraph break, until
  // each is set again.
  void formattingHoldsUntilSetAgain() {
    QTextDocument document;
    QtRichTextSink sink(&document);
    sink.Insert("plain ");
    sink.SetBold(true);
    sink.SetColor(Rgb{0, 0, 255});
    sink.Insert("blue bold ");
    sink.Insert("still\r\n");
    sink.SetBold(false);
    sink.Insert("blue");
    const QList<Run> runs = Runs(document);
    // Three runs, not four: "blue bold " and "still" share one format and merge, and the CR LF is
    // a block break rather than text; the last run keeps blue because only bold was reset.
    QCOMPARE(runs.size(), 3);
    QCOMPARE(runs[0].text, QStringLiteral("plain "));
    QVERIFY(!runs[0].bold);
    QVERIFY(!runs[0].color.isValid());
    QCOMPARE(runs[1].text, QStringLiteral("blue bold still"));
    QVERIFY(runs[1].bold);
    QCOMPARE(runs[1].color, QColor(0, 0, 255));
    QCOMPARE(runs[2].text, QStringLiteral("blue"));
    QVERIFY(!runs[2].bold);
    QCOMPARE(runs[2].color, QColor(0, 0, 255));
  }

  // Clear resets bold and colour as well as the text, so "second" has the default format though
  // neither SetBold(false) nor a new colour came before it.
  void clearStartsOverWithTheDefaultFormat() {
    QTextDocument document;
    QtRichTextSink sink(&document);
    sink.SetBold(true);
    sink.SetColor(Rgb{255, 0, 0});
    sink.Insert("first report\r\n");
    sink.Clear();
    sink.Insert("second");
    QCOMPARE(document.toPlainText(), QStringLiteral("second"));
    const QList<Run> runs = Runs(document);
    QCOMPARE(runs.size(), 1);
    QVERIFY(!runs[0].bold);
    QVERIFY(!runs[0].color.isValid());
  }

  // The sink writes at the document's end instead of replacing what the document held before the
  // sink was made.
  void appendsToWhatTheDocumentHolds() {
    QTextDocument document(QStringLiteral("kept"));
    QtRichTextSink sink(&document);
    sink.Insert(" added");
    QCOMPARE(document.toPlainText(), QStringLiteral("kept added"));
  }

  // A picture is an image of the document, drawn from the SVG, on a line of
  // its own; a second sink on the same document does not replace it.
  void picturesBecomeImages() {
    // A 200 by 100 picture whose left half is the red square and whose right half is left
    // unpainted, so its shape is two to one.
    const std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100'>"
        "<rect x='0' y='0' width='100' height='100' fill='#ff0000'/></svg>";
    QTextDocument document;
    {
      // This sink is destroyed before the second one is made, so the second must choose an image
      // name not already held by the document.
      QtRichTextSink sink(&document);
      sink.Insert("before");
      sink.InsertPicture(svg, "a red square");
      sink.Insert("after");
    }
    QtRichTextSink(&document).InsertPicture(svg, "another");

    QList<QTextImageFormat> images;
    QStringList blocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
      blocks << block.text();
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        if (f.isImageFormat()) images << f.toImageFormat();
      }
    }
    QCOMPARE(images.size(), 2);
    // Distinct names keep the second image resource from replacing the first.
    QVERIFY(images.value(0).name() != images.value(1).name());
    QCOMPARE(images.value(0).width(), double(QtRichTextSink::kPictureWidth));
    // The 2:1 SVG scaled to kPictureWidth gives a height of half that width.
    QCOMPARE(images.value(0).height(), double(QtRichTextSink::kPictureWidth) / 2);
    QCOMPARE(blocks.value(0), QStringLiteral("before"));
    QVERIFY(blocks.contains(QStringLiteral("after")));
    // When the picture draws, its words are not written into the text.
    QVERIFY(!document.toPlainText().contains(QLatin1String("red square")));
    for (const QTextImageFormat& format : images) {
      const QImage image =
          document.resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
      QVERIFY(!image.isNull());
      // The stored image may be larger than the size it is shown at, but never narrower.
      QVERIFY(image.width() >= QtRichTextSink::kPictureWidth);
      // The left half of the picture is the red square.
      QCOMPARE(QColor(image.pixel(image.width() / 4, image.height() / 2)), QColor(255, 0, 0));
      // The right half, which the SVG leaves unpainted, must come out white.
      QCOMPARE(QColor(image.pixel(image.width() * 3 / 4, image.height() / 2)), QColor(Qt::white));
    }
  }

  // An SVG that cannot be drawn is replaced by its words in square brackets, followed by a
  // paragraph break of their own.
  void aPictureThatDoesNotDrawGivesItsWords() {
    QTextDocument document;
    QtRichTextSink sink(&document);
    sink.InsertPicture("not an svg", "a chart");
    QCOMPARE(document.toPlainText(), QStringLiteral("[a chart]\n"));
  }
};

GUNAMELA_WINDOW_TEST_MAIN(RichTextSinkTest)
#include "rich_text_sink_test.moc"
