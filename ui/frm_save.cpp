/*
 * Shows the saved edition of one match result's report in a read-only rich-text box and offers
 * four ways to keep it. WriteReport records the report kind, renders the report through a
 * QtRichTextSink into the box's document, and then turns the web addresses in the finished text
 * into anchors. A left press on an anchor makes LinkTextBox emit linkPressed, and the dialog hands
 * the address to the platform's web opener. Save, Save as PDF and Save as RTF each get a path from
 * ChooseTarget, which adds a missing extension, and write the bytes through an atomic writer,
 * showing SaveFailureMessage when that fails. Print and Save as RTF rebuild the report from kind_
 * and result_, while Save as PDF prints the box's own document, so WriteReport is expected to run
 * before the commands are used.
 */
#include "ui/frm_save.h"

#include <QBuffer>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLocale>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <utility>

#include "report/reading_file.h"
#include "report/recorded_report.h"
#include "report/sinks.h"
#include "session/commands.h"
#include "session/platform.h"
#include "session/web_pages.h"
#include "ui/enter_presses.h"
#include "ui/link_label.h"
#include "ui/look.h"
#include "ui/qt_rich_text_sink.h"
#include "ui/web_addresses.h"

namespace gunamela::ui {

namespace {

// Filters for the platform's save dialog; each goes to ChooseTarget together with the extension
// its command adds when the chosen name has none.
constexpr std::string_view kReadingFilter = "Rich Text Format (*.kun)";
constexpr std::string_view kPdfFilter = "PDF document (*.pdf)";
constexpr std::string_view kRtfFilter = "Rich Text Format document (*.rtf)";

// Shown with the information icon whenever the platform reports that printing did not happen.
constexpr std::string_view kNoPrinter =
    "The report could not be printed: no printer is installed, or it is not ready.\n"
    "Use \"Save as PDF\" to keep the report instead.";

}  // namespace

// ---- The rich-text box ----------------------------------------------------------

LinkTextBox::LinkTextBox(QWidget* parent) : QTextEdit(parent) {
  // The box is read-only but its text stays selectable; the interaction flags leave out link
  // activation, so QTextEdit does not follow anchors itself and links are reported only through
  // mousePressEvent.
  setReadOnly(true);
  setAcceptRichText(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // With tracking on, mouseMoveEvent arrives even when no button is held, which lets the cursor
  // shape follow the links.
  viewport()->setMouseTracking(true);
  viewport()->setCursor(Qt::IBeamCursor);
}

// Walks the document block by block, so each address's Start and Length are offsets inside one
// block's text and become document positions by adding block.position(). For a block starting at
// 120 with an address at Start 5 and Length 10, positions 125 to 135 are selected. mergeCharFormat
// only adds the anchor, its href and the underline, so the run keeps its font and colour.
void LinkTextBox::MarkWebAddresses() {
  QTextDocument* doc = document();
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
    for (const WebAddress& address : FindWebAddresses(block.text())) {
      QTextCursor cursor(doc);
      cursor.setPosition(block.position() + static_cast<int>(address.Start));
      cursor.setPosition(block.position() + static_cast<int>(address.Start + address.Length),
                         QTextCursor::KeepAnchor);
      QTextCharFormat link;
      link.setAnchor(true);
      link.setAnchorHref(address.Href);
      link.setFontUnderline(true);
      cursor.mergeCharFormat(link);
    }
  }
}

void LinkTextBox::mousePressEvent(QMouseEvent* event) {
  // The second press of a double click comes as a double-click event, not
  // as a press, so a double click opens its link once.
  if (event->button() == Qt::LeftButton) {
    // anchorAt gives an empty string away from a link, so only a press on marked text is reported.
    const QString address = anchorAt(event->position().toPoint());
    if (!address.isEmpty()) emit linkPressed(address);
  }
  QTextEdit::mousePressEvent(event);
}

void LinkTextBox::mouseMoveEvent(QMouseEvent* event) {
  // Checked on every move, so the pointing hand appears and goes as the mouse crosses a link's
  // edge.
  const bool over_link = !anchorAt(event->position().toPoint()).isEmpty();
  viewport()->setCursor(over_link ? Qt::PointingHandCursor : Qt::IBeamCursor);
  QTextEdit::mouseMoveEvent(event);
}

// ---- The viewer ---------------------------------------------------------------------

frmSave::frmSave(session::Platform& platform, pipeline::MatchResult result, QWidget* parent)
    : QDialog(parent), platform_(platform), result_(std::move(result)) {
  setObjectName(QStringLiteral("frmSave"));
  setWindowTitle(ToQt(kWindowCaption));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  ApplyLook(this);
  setModal(true);
  setSizeGripEnabled(true);

  // Through its stretch factor in the layout below, the box takes all the extra height of the
  // dialog.
  RTB = new LinkTextBox(this);
  RTB->setObjectName(QStringLiteral("RTB"));

  // The buttons are not auto-default, so Enter does not fall to one of them by default; each one
  // is 24 pixels wider than its text needs.
  auto button = [this](const QString& name, const QString& text) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setMinimumWidth(b->sizeHint().width() + 24);
    return b;
  };
  cmdSave = button(QStringLiteral("cmdSave"), QStringLiteral("&Save"));
  cmdSavePdf = button(QStringLiteral("cmdSavePdf"), QStringLiteral("Save as &PDF"));
  cmdSaveRtf = button(QStringLiteral("cmdSaveRtf"), QStringLiteral("Save as &RTF"));
  cmdPrint = button(QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
  cmdSave->setToolTip(QStringLiteral("Save this reading, to open it again later"));
  cmdSavePdf->setToolTip(QStringLiteral("Keep the report as a PDF document"));
  cmdSaveRtf->setToolTip(QStringLiteral("Keep the report as a document for a word processor"));
  cmdPrint->setToolTip(QStringLiteral("Print the report on the default printer"));

  // Label1 and Label14 both open the home page; each caption joins fixed text with
  // report::kSiteName.
  Label1 = new LinkLabel(
      QStringLiteral("Label1"),
      QStringLiteral("Click Here To Visit ") + ToQt(report::kSiteName) + QStringLiteral(" Now"),
      this);
  Label14 =
      new LinkLabel(QStringLiteral("Label14"),
                    QStringLiteral("Kundali matching, birth charts and Vedic guidance, free at ") +
                        ToQt(report::kSiteName),
                    this);

  fraFullBrand = new QGroupBox(QStringLiteral("Your name on Gunamela"), this);
  fraFullBrand->setObjectName(QStringLiteral("fraFullBrand"));
  lblCobrand = new LinkLabel(
      QStringLiteral("lblCobrand"),
      QStringLiteral("Run a web site on astrology? Put your site's name and address on this "
                     "software and on every report it makes, free. "
                     "Click Here for more info on co-branding."),
      fraFullBrand);
  lblFullBrand = new LinkLabel(
      QStringLiteral("lblFullBrand"),
      QStringLiteral("Sell this software as your own: a fully branded edition with your name, "
                     "logo and web site on every window. Click here for more details."),
      fraFullBrand);
  // Wrapping lets the two offers follow the width of the group box instead of widening the dialog.
  for (LinkLabel* label : {lblCobrand, lblFullBrand}) label->setWordWrap(true);
  auto* brand_layout = new QVBoxLayout(fraFullBrand);
  brand_layout->setContentsMargins(10, 8, 10, 8);
  brand_layout->addWidget(lblCobrand);
  brand_layout->addWidget(lblFullBrand);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 10);
  layout->setSpacing(8);
  // Stretch 1 on the box, and none on the rows below it, gives the box all the height beyond what
  // the buttons and labels need.
  layout->addWidget(RTB, 1);
  auto* commands = new QHBoxLayout;
  commands->addWidget(cmdSave);
  commands->addWidget(cmdSavePdf);
  commands->addWidget(cmdSaveRtf);
  // The stretch pushes Print to the right edge, away from the three save commands.
  commands->addStretch(1);
  commands->addWidget(cmdPrint);
  layout->addLayout(commands);
  auto* site = new QHBoxLayout;
  site->addWidget(Label1);
  site->addStretch(1);
  site->addWidget(Label14);
  layout->addLayout(site);
  layout->addWidget(fraFullBrand);
  resize(780, 680);

  // Addresses marked by MarkWebAddresses arrive as their href and go straight to the platform's
  // web opener.
  connect(RTB, &LinkTextBox::linkPressed, this,
          [this](const QString& address) { platform_.OpenWebAddress(ToStd(address)); });
  connect(cmdSave, &QPushButton::clicked, this, &frmSave::cmdSave_Click);
  connect(cmdPrint, &QPushButton::clicked, this, &frmSave::cmdPrint_Click);
  connect(cmdSavePdf, &QPushButton::clicked, this, &frmSave::cmdSavePdf_Click);
  connect(cmdSaveRtf, &QPushButton::clicked, this, &frmSave::cmdSaveRtf_Click);
  connect(Label1, &LinkLabel::clicked, this, [this] { OpenPage(session::pages::kHome); });
  connect(Label14, &LinkLabel::clicked, this, [this] { OpenPage(session::pages::kHome); });
  connect(lblCobrand, &LinkLabel::clicked, this, [this] { OpenPage(session::pages::kCoBrand); });
  connect(lblFullBrand, &LinkLabel::clicked, this,
          [this] { OpenPage(session::pages::kFullyBranded); });
  EnterPressesFocusedButtons(*this);
}

void frmSave::WriteReport(report::ReportKind kind) {
  // kind_ is recorded first so that Print and Save as RTF later rebuild the same kind.
  // MarkWebAddresses has to run after BuildReport because it scans the finished text. The cursor
  // and the scroll bar then go back to the top, so each report opens at its start.
  kind_ = kind;
  QtRichTextSink sink(RTB->document());
  report::BuildReport(kind, report::ReportEdition::Saved, result_, sink);
  RTB->MarkWebAddresses();
  RTB->moveCursor(QTextCursor::Start);
  RTB->verticalScrollBar()->setValue(0);
}

// ---- Commands ---------------------------------------------------------------------

void frmSave::cmdSave_Click() {
  // Save keeps the reading, result_, and not the report text, so it does not depend on what the
  // box shows. A cancelled dialog returns before anything is written.
  const auto path = ChooseTarget(kReadingFilter, "kun");
  if (!path) return;
  const report::WriteResult written = session::SaveReading(*path, result_);
  if (!written.ok) {
    platform_.ShowMessage(SaveFailureMessage(*path, written.error), session::MessageIcon::Error);
  }
}

void frmSave::cmdPrint_Click() {
  // A selection would otherwise limit what is printed.
  QTextCursor cursor = RTB->textCursor();
  cursor.clearSelection();
  RTB->setTextCursor(cursor);
  // The printer gets the report as the builder writes it, whole.
  if (!platform_.PrintReport(report::RecordReport(kind_, report::ReportEdition::Saved, result_))) {
    platform_.ShowMessage(kNoPrinter, session::MessageIcon::Information);
  }
}

// Unlike Print and RTF, the PDF is made from the box's document, so it carries what the box shows,
// link underlines included.
void frmSave::cmdSavePdf_Click() {
  const auto path = ChooseTarget(kPdfFilter, "pdf");
  if (!path) return;
  // The document is made in memory, so that a failure cannot leave half a
  // file behind.
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    writer.setTitle(QStringLiteral("Gunamela Report"));
    writer.setCreator(ToQt(kWindowCaption));
    // Systems that use US customary measures get Letter pages; all others get A4.
    const bool letter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    writer.setPageSize(QPageSize(letter ? QPageSize::Letter : QPageSize::A4));
    // The same 18 mm margin on every side of the page.
    writer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
    RTB->document()->print(&writer);
  }
  WriteFile(*path, std::string_view(pdf.data().constData(), static_cast<std::size_t>(pdf.size())));
}

void frmSave::cmdSaveRtf_Click() {
  const auto path = ChooseTarget(kRtfFilter, "rtf");
  if (!path) return;
  // RtfSink receives the same Saved edition that the box shows, built afresh from kind_ and
  // result_, and its Document() is written as one file.
  report::RtfSink rtf;
  report::BuildReport(kind_, report::ReportEdition::Saved, result_, rtf);
  WriteFile(*path, rtf.Document());
}

std::optional<std::string> frmSave::ChooseTarget(std::string_view filter,
                                                 std::string_view extension) {
  // The overwrite prompt asks the person to confirm before an existing file is replaced.
  session::FileDialogRequest request;
  request.Title = std::string(session::kMessageTitle);
  request.Filter = std::string(filter);
  request.DefaultExtension = std::string(extension);
  request.Flags = session::kOverwritePrompt | session::kHideReadOnly | session::kPathMustExist |
                  session::kNoReadOnlyReturn;
  auto path = platform_.ChooseFileToSave(request);
  // An empty path is treated like a cancel, so the callers never write to a nameless file.
  if (!path || path->empty()) return std::nullopt;
  // For example, "/docs/report" with "rtf" comes back as "/docs/report.rtf".
  return WithDefaultExtension(*std::move(path), extension);
}

void frmSave::WriteFile(const std::string& path, std::string_view bytes) {
  // On failure, the message names the path and gives the writer's reason.
  const report::WriteResult written = report::WriteFileAtomically(path, bytes);
  if (!written.ok) {
    platform_.ShowMessage(SaveFailureMessage(path, written.error), session::MessageIcon::Error);
  }
}

void frmSave::OpenPage(std::string_view page_key) { session::OpenWebPage(platform_, page_key); }

// ---- Helpers ---------------------------------------------------------------------------

std::string WithDefaultExtension(std::string path, std::string_view extension) {
  // Only '/' counts as a separator, so the file name is everything after the last slash, or the
  // whole path when there is no slash. The extension is added only when that name is non-empty,
  // holds no dot and an extension was given. "/docs/report" with "pdf" becomes "/docs/report.pdf",
  // while "/docs/report.v2" and "/docs/" stay as they are. A dot in a folder name does not count:
  // "/a.b/report" still gets ".pdf".
  const auto slash = path.find_last_of('/');
  const std::string_view name =
      std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1);
  if (!name.empty() && name.find('.') == std::string_view::npos && !extension.empty()) {
    path += '.';
    path += extension;
  }
  return path;
}

std::string SaveFailureMessage(std::string_view path, std::string_view reason) {
  // The reason goes on its own line and gets a full stop added, so it is expected without one.
  // Path "x.pdf" with reason "Disk full" gives: Could not save "x.pdf"., then Disk full., then the
  // closing sentence, each on its own line.
  std::string message = "Could not save \"";
  message += path;
  message += "\".\n";
  message += reason;
  message += ".\nNothing was written: a file of that name that was there before is unchanged.";
  return message;
}

}  // namespace gunamela::ui
