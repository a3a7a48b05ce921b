/*
 * Builds and fills the window that shows one match. A top tab strip sits over six captioned
 * frames: the guna section, a rashi section and a nakshatra section for each of the boy and the
 * girl, and an about frame. Each Strip pairs a QTabBar with a QStackedWidget, and the strip's
 * currentChanged slot brings the frame of the same index to the front; the guna frame and every
 * info section hold a strip of their own inside. The constructor builds all widgets once, and Fill
 * then resets every strip to its first page and writes a MatchResult into the detail cards, the
 * kuta grid, the dosha lines, the interpretation text, the charts, the porutham and the four info
 * sections. Info-section boxes are made from reference field tables and registered in boxes_ under
 * "txt" plus the section's letters plus the field name, the same key that SetBox and BoxText use.
 * Save asks the navigator for the report of the top tab shown, Back returns to the input, and
 * closing the window ends the program.
 */
#include "ui/frm_vedic_result.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <span>

#include "matching/kuta.h"
#include "report/report.h"
#include "session/platform.h"
#include "session/session.h"
#include "session/web_pages.h"
#include "ui/enter_presses.h"
#include "ui/help_menu.h"
#include "ui/link_label.h"
#include "ui/look.h"
#include "ui/navigator.h"
#include "ui/picture_box.h"
#include "ui/qt_rich_text_sink.h"

namespace gunamela::ui {

using pipeline::Person;

namespace {

// The tab captions, the frame captions and the frames array in CreateContent share one order:
// position i of each belongs to the same top-level page. CreateInfoSection reads a frame caption
// at its top tab number minus one.
constexpr std::array<std::string_view, 6> kTopTabCaptions = {"Kundali Match",    "Boy's Rashi",
                                                             "Girl's Rashi",     "Boy's Nakshatra",
                                                             "Girl's Nakshatra", "About Software"};
constexpr std::array<std::string_view, 6> kTopFrameCaptions = {
    "Your Kundali Match on the basis of Ashta Kutas Guna Milan",
    "Boy's Rashi Information",
    "Girl's Rashi Information",
    "Boy's Nakshatra Information",
    "Girl's Nakshatra Information",
    "About Software"};
constexpr std::array<std::string_view, 3> kGunaTabCaptions = {"Boy's And Girl's Birth Details",
                                                              "Guna Milan", "Interpretation"};
// The pages added after those three, with less padding so that the strip
// still fits a small screen.
constexpr std::array<std::string_view, 2> kMoreGunaTabCaptions = {"Birth Charts", "Porutham"};
constexpr int kMoreGunaTabPadding = 4;

// A page with more line fields than this puts them two a row.
constexpr int kLinesInOneColumn = 7;

// Tab captions carry their padding as part of the text.
QString Padded(std::string_view caption, int spaces) {
  // The same number of spaces goes on both sides: Padded("Porutham", 4) gives four spaces, the
  // caption, then four spaces.
  const QString pad(spaces, QLatin1Char(' '));
  return pad + ToQt(caption) + pad;
}

// One colour per kuta row of the grid, in kuta order, and a deeper shade of
// it for the row's name.
struct RowColours {
  const char* cell;
  const char* name;
};
// Indexed by the kuta's position in matching::kAllKutas while the grid is built, so grid row k
// takes entry k; the notes name the kuta each entry is meant for.
constexpr std::array<RowColours, matching::kKutaCount> kRowColours = {{
    {"#FDEBD3", "#F6CFA0"},  // Varna
    {"#E6F4D7", "#C6E3A6"},  // Vasya
    {"#FFF6CC", "#F5E08A"},  // Tara
    {"#F4E1F3", "#E2B9E0"},  // Yoni
    {"#DDEBFA", "#B3D0F2"},  // Maitri
    {"#FCE0E3", "#F3B7BE"},  // Gana
    {"#DAF1EC", "#A9DDD2"},  // Rashi
    {"#E9E5F8", "#C9C0EE"},  // Nadi
}};

// Plain text keeps data from being read as markup. The default text colour is written into the
// style sheet literally; the verdict cell in CreateGrid swaps that exact string for another
// colour, so the two literals have to change together.
QLabel* GridCell(const QString& text, const char* background, bool bold, QWidget* parent,
                 const char* colour = "#2b2118") {
  auto* cell = new QLabel(text, parent);
  cell->setTextFormat(Qt::PlainText);
  cell->setAlignment(Qt::AlignCenter);
  cell->setWordWrap(true);
  cell->setMinimumHeight(30);
  cell->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; padding: 4px 8px; %3 }")
                          .arg(QLatin1String(background), QLatin1String(colour),
                               bold ? QStringLiteral("font-weight: bold;") : QString()));
  return cell;
}

QLabel* Caption(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setStyleSheet(QStringLiteral("color: #5a3a2a;"));
  return label;
}

// extra_points is added to the window font's size, and the heading is always bold.
QLabel* Heading(const QString& text, QWidget* parent, int extra_points) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setFont(LargerFont(extra_points, true));
  label->setStyleSheet(QStringLiteral("color: #7A1F1F;"));
  return label;
}

}  // namespace

frmVedicResult::frmVedicResult(session::Session& session, session::Platform& platform,
                               Navigator& navigator, QWidget* parent)
    : QMainWindow(parent), session_(session), platform_(platform), navigator_(navigator) {
  setObjectName(QStringLiteral("frmVedicResult"));
  // Qt deletes the window once it has closed.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(ToQt(kWindowCaption));
  ApplyLook(this);

  // The strips that ShowFirstPages resets exist only after CreateContent has run, so that call has
  // to come after it.
  CreateMenus();
  AddSettings();
  setCentralWidget(CreateContent());
  CreateCertaintyLines();
  CreateManglikLines();
  ShowFirstPages();
  EnterPressesFocusedButtons(*this);

  // The preferred 1180 by 760 size is kept 40 by 60 pixels inside the screen's free area and never
  // goes below the layout's minimum. On a free area of 1366 by 728 it becomes 1180 by 668.
  QSize size(1180, 760);
  if (const QScreen* screen = this->screen()) {
    size = size.boundedTo(screen->availableGeometry().size() - QSize(40, 60));
  }
  resize(size.expandedTo(minimumSizeHint()));
}

// ---- Building the window ---------------------------------------------------

void frmVedicResult::CreateMenus() {
  mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
  mnuFile->setObjectName(QStringLiteral("mnuFile"));
  mnuBack = AddMenuAction(mnuFile, QStringLiteral("mnuBack"), QStringLiteral("&Back"));

  // The help menu's web items go to OpenPage with their page key, and its About item goes to
  // mnuAbout_Click; the actions it returns are kept in the window's members below.
  const HelpMenu help = AddHelpMenu(
      menuBar(),
      {QStringLiteral("mnuHelp1"), QStringLiteral("mnuHelp2"), QStringLiteral("&Donate")}, this,
      [this](std::string_view key) { OpenPage(key); }, [this] { mnuAbout_Click(); });
  mnuHelp = help.menu;
  mnuOnline = help.online;
  mnuVisit = help.visit;
  mnuHelp1 = help.separator1;
  mnuUpdate = help.update;
  mnuHelp2 = help.separator2;
  mnuAbout = help.about;
  mnuDonate = help.donate;
  mnuMakeMoney = help.make_money;

  connect(mnuBack, &QAction::triggered, this, &frmVedicResult::mnuBack_Click);
}

// Tabs keep their natural width and their full caption. When they do not fit, the bar scrolls
// rather than shrinking or eliding them, which is why the captions carry their own padding.
frmVedicResult::Strip frmVedicResult::CreateStrip(const QString& name, QWidget* parent) {
  Strip strip;
  strip.tabs = new QTabBar(parent);
  strip.tabs->setObjectName(name);
  strip.tabs->setExpanding(false);
  strip.tabs->setElideMode(Qt::ElideNone);
  strip.tabs->setUsesScrollButtons(true);
  strip.tabs->setDrawBase(false);
  strip.frames = new QStackedWidget(parent);
  strip.frames->setObjectName(name + QStringLiteral("Frames"));
  // The top strip's frames are captioned frames of their own; the strips
  // inside them get a pane under their tabs.
  if (name != QLatin1String("TSAll")) strip.frames->setFrameShape(QFrame::StyledPanel);
  return strip;
}

QWidget* frmVedicResult::CreateContent() {
  auto* content = new QWidget(this);
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(10, 8, 10, 10);
  layout->setSpacing(6);

  // Banners: the web site, and the offer of a branded edition.
  auto* banner = new QHBoxLayout;
  auto* site = new QLabel(QStringLiteral("Detailed horoscope matching, charts and guidance at ") +
                              ToQt(report::kSiteName),
                          content);
  site->setObjectName(QStringLiteral("lblBanner"));
  site->setStyleSheet(QStringLiteral("color: #7A1F1F; font-weight: bold;"));
  lblFullBrand = new LinkLabel(
      QStringLiteral("lblFullBrand"),
      QStringLiteral("Make money online: sell Gunamela under your own brand"), content);
  banner->addWidget(site);
  banner->addStretch(1);
  banner->addWidget(lblFullBrand);
  layout->addLayout(banner);

  all_ = CreateStrip(QStringLiteral("TSAll"), content);
  TSAll = all_.tabs;
  fraGuna = CreateGunaSection();
  fraMRashi = CreateInfoSection(SectionKind::BoyRashi);
  fraFRashi = CreateInfoSection(SectionKind::GirlRashi);
  fraMNakshatra = CreateInfoSection(SectionKind::BoyNakshatra);
  fraFNakshatra = CreateInfoSection(SectionKind::GirlNakshatra);
  // Made without a parent; adding it to the stacked widget below gives it one.
  fraAbout = new QGroupBox(ToQt(kTopFrameCaptions[5]));
  fraAbout->setObjectName(QStringLiteral("fraAbout"));
  {
    auto* about_layout = new QVBoxLayout(fraAbout);
    about_layout->addWidget(
        CreateAboutPage(QStringLiteral("lblHomePage"), QStringLiteral("lblCobrand")));
  }
  // Frame i goes to the stack position of tab i, which ShowSelectedFrame relies on when the top
  // tab changes.
  const std::array<QGroupBox*, 6> frames = {fraGuna,       fraMRashi,     fraFRashi,
                                            fraMNakshatra, fraFNakshatra, fraAbout};
  for (std::size_t i = 0; i < frames.size(); ++i) {
    all_.tabs->addTab(Padded(kTopTabCaptions[i], 2));
    all_.frames->addWidget(frames[i]);
  }
  layout->addWidget(all_.tabs);
  layout->addWidget(all_.frames, 1);

  cmdSave = new QPushButton(QStringLiteral("&Save"), content);
  cmdSave->setObjectName(QStringLiteral("cmdSave"));
  cmdBack = new QPushButton(QStringLiteral("&Back"), content);
  cmdBack->setObjectName(QStringLiteral("cmdBack"));
  for (QPushButton* b : {cmdSave, cmdBack}) {
    b->setAutoDefault(false);
    b->setMinimumWidth(b->sizeHint().width() + 30);
  }
  auto* commands = new QHBoxLayout;
  commands->addStretch(1);
  commands->addWidget(cmdSave);
  commands->addWidget(cmdBack);
  layout->addLayout(commands);

  // QTabBar has no pages of its own; this slot keeps the stack in step with the chosen tab.
  connect(all_.tabs, &QTabBar::currentChanged, this, &frmVedicResult::TSAll_Click);
  connect(cmdSave, &QPushButton::clicked, this, &frmVedicResult::cmdSave_Click);
  connect(cmdBack, &QPushButton::clicked, this, &frmVedicResult::cmdBack_Click);
  connect(lblFullBrand, &LinkLabel::clicked, this,
          [this] { OpenPage(session::pages::kFullyBranded); });
  return content;
}

QGroupBox* frmVedicResult::CreateGunaSection() {
  auto* frame = new QGroupBox(ToQt(kTopFrameCaptions[0]));
  frame->setObjectName(QStringLiteral("fraGuna"));
  auto* layout = new QVBoxLayout(frame);
  layout->setSpacing(0);
  // guna_ keeps both halves of the strip; TSD is only its tab bar.
  guna_ = CreateStrip(QStringLiteral("TSD"), frame);
  TSD = guna_.tabs;
  fraUserDetails = CreateUserDetails();
  fraTable = CreateGrid();
  fraInterpretation = CreateInterpretation();
  fraCharts = CreateCharts();
  fraPorutham = CreatePorutham();
  // The first three captions get 11 spaces on each side and the later two get kMoreGunaTabPadding.
  // The pages are added below in the same order as the tabs.
  for (std::size_t i = 0; i < kGunaTabCaptions.size(); ++i) {
    guna_.tabs->addTab(Padded(kGunaTabCaptions[i], 11));
  }
  for (std::string_view caption : kMoreGunaTabCaptions) {
    guna_.tabs->addTab(Padded(caption, kMoreGunaTabPadding));
  }
  for (QWidget* page : {fraUserDetails, fraTable, fraInterpretation, fraCharts, fraPorutham}) {
    guna_.frames->addWidget(page);
  }
  layout->addWidget(guna_.tabs);
  layout->addWidget(guna_.frames, 1);
  connect(guna_.tabs, &QTabBar::currentChanged, this, &frmVedicResult::TSD_Click);
  return frame;
}

QWidget* frmVedicResult::CreateUserDetails() {
  auto* page = new QFrame;
  page->setObjectName(QStringLiteral("fraUserDetails"));
  auto* outer = new QVBoxLayout(page);
  outer->setContentsMargins(16, 16, 16, 16);
  auto* layout = new QHBoxLayout;
  layout->setSpacing(16);
  outer->addLayout(layout);
  auto* hint = new QLabel(
      QStringLiteral("The points of the eight kutas are on the Guna Milan tab, and what they mean "
                     "for the two of you on the Interpretation tab. The Rashi and Nakshatra tabs "
                     "describe each person's Moon sign and birth star; Birth Charts draws both "
                     "charts, and Porutham gives the ten poruthams of the Tamil school."),
      page);
  hint->setWordWrap(true);
  hint->setStyleSheet(QStringLiteral("color: #5a4a3a; padding-top: 10px;"));
  outer->addWidget(hint);
  outer->addStretch(1);

  // card builds one bordered column and writes each label it makes through the QLabel** it was
  // given, so lblMName and the others are set as a side effect; labels and names pair up by
  // position. The reading-only label starts hidden, and FillDetails later shows either it or the
  // four detail labels.
  auto card = [page](const QString& heading, std::array<QLabel**, 4> labels,
                     std::array<const char*, 4> names, QLabel** reading_only,
                     const char* reading_name, const char* accent) {
    auto* box = new QFrame(page);
    box->setObjectName(QStringLiteral("card"));
    box->setStyleSheet(QStringLiteral("QFrame#card { background: #FFF8EC; border: 1px solid %1;"
                                      " border-radius: 6px; }")
                           .arg(QLatin1String(accent)));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(18, 14, 18, 14);
    column->setSpacing(12);
    column->addWidget(Heading(heading, box, 3));
    auto new_label = [box](const char* name) {
      auto* label = new QLabel(box);
      label->setObjectName(QLatin1String(name));
      label->setTextFormat(Qt::PlainText);
      label->setWordWrap(true);
      // The person can select and copy the details with the mouse.
      label->setTextInteractionFlags(Qt::TextSelectableByMouse);
      label->setFont(LargerFont(1));
      return label;
    };
    for (std::size_t i = 0; i < labels.size(); ++i) {
      *labels[i] = new_label(names[i]);
      column->addWidget(*labels[i]);
    }
    *reading_only = new_label(reading_name);
    (*reading_only)->hide();
    column->addWidget(*reading_only);
    return box;
  };
  layout->addWidget(
      card(QStringLiteral("Boy's Birth Details"), {&lblMName, &lblMDOB, &lblMTOB, &lblMPOB},
           {"lblMName", "lblMDOB", "lblMTOB", "lblMPOB"}, &lblMReadingOnly, "lblMReadingOnly",
           "#E0B07A"),
      1);
  layout->addWidget(
      card(QStringLiteral("Girl's Birth Details"), {&lblFName, &lblFDOB, &lblFTOB, &lblFPOB},
           {"lblFName", "lblFDOB", "lblFTOB", "lblFPOB"}, &lblFReadingOnly, "lblFReadingOnly",
           "#E0A0B0"),
      1);
  return page;
}

// Lays out the kuta table as one grid: a header row, a row per kuta, a full-width dosha line under
// the Rashi and Nadi rows, and then the total, verdict and couple-manglik rows. Cells that take
// data go into lblVarna by number. Kuta k fills 5*k to 5*k+4 (boy, girl, maximum, obtained, area),
// 40 and 41 are the totals, 42 is the verdict and 43 is the cell to its left. FillGrid writes
// GridTexts in this numbering.
QWidget* frmVedicResult::CreateGrid() {
  auto* page = new QFrame;
  page->setObjectName(QStringLiteral("fraTable"));
  auto* outer = new QVBoxLayout(page);
  outer->setContentsMargins(14, 14, 14, 14);

  // The table's lines are the background showing between the cells.
  auto* table = new QFrame(page);
  table->setObjectName(QStringLiteral("gridTable"));
  table->setStyleSheet(QStringLiteral("QFrame#gridTable { background: #B89A78; }"));
  auto* grid = new QGridLayout(table);
  // The one-pixel spacing and margins are what let the table's background show through as lines.
  grid->setSpacing(1);
  grid->setContentsMargins(1, 1, 1, 1);

  const char* header_bg = "#7A1F1F";
  const char* header_fg = "#FFFFFF";
  const std::array<const char*, 6> headers = {
      "Guna", "Boy", "Girl", "Maximum Points", "Points Obtained", "Area Of Life"};
  for (int column = 0; column < 6; ++column) {
    grid->addWidget(GridCell(QLatin1String(headers[static_cast<std::size_t>(column)]), header_bg,
                             true, table, header_fg),
                    0, column);
  }
  // Each data cell is named lblVarna_ plus its index and is stored at that index of lblVarna.
  auto named = [this, table](int index, const char* background, bool bold) {
    QLabel* cell = GridCell(QString(), background, bold, table);
    cell->setObjectName(QStringLiteral("lblVarna_%1").arg(index));
    lblVarna[static_cast<std::size_t>(index)] = cell;
    return cell;
  };
  // A line across the table under a kuta's row: the dosha of that kuta and
  // the exceptions that cancel it, when there is one.
  auto dosha_line = [table](const char* name, const char* background) {
    // Starts hidden, and with no minimum height, so that a short single line is not padded to the
    // 30 pixels of a normal cell.
    QLabel* line = GridCell(QString(), background, false, table, "#7A1F1F");
    line->setObjectName(QLatin1String(name));
    line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    line->setMinimumHeight(0);
    line->hide();
    return line;
  };
  // Only the header, kuta, total and verdict rows share the extra height; the dosha and manglik
  // lines keep just their text's height.
  std::vector<int> stretched_rows = {0};
  int row = 1;
  for (int k = 0; k < matching::kKutaCount; ++k, ++row) {
    const auto& colours = kRowColours[static_cast<std::size_t>(k)];
    const matching::KutaKind kind = matching::kAllKutas[static_cast<std::size_t>(k)];
    grid->addWidget(GridCell(ToQt(matching::Name(kind)), colours.name, true, table), row, 0);
    for (int part = 0; part < 5; ++part) {
      // part 3 is the Points Obtained column, the only bold data column of a kuta row.
      grid->addWidget(named(5 * k + part, colours.cell, part == 3), row, part + 1);
    }
    stretched_rows.push_back(row);
    if (kind == matching::KutaKind::Rashi) {
      lblRashiException = dosha_line("lblRashiException", colours.cell);
      // ++row gives the line its own row across all six columns, and the loop's own increment then
      // steps past it. With Rashi and Nadi as the last two kutas, as the colour notes list them,
      // rows 7 to 10 hold Rashi, its line, Nadi and its line, and the total lands on row 11.
      grid->addWidget(lblRashiException, ++row, 0, 1, 6);
    } else if (kind == matching::KutaKind::Nadi) {
      lblNadiException = dosha_line("lblNadiException", colours.cell);
      grid->addWidget(lblNadiException, ++row, 0, 1, 6);
    }
  }
  const char* total_bg = "#F3E2C2";
  // "Total" spans the first three columns, so the two totals sit under Maximum Points and Points
  // Obtained.
  grid->addWidget(GridCell(QStringLiteral("Total"), total_bg, true, table), row, 0, 1, 3);
  grid->addWidget(named(40, total_bg, true), row, 3);
  grid->addWidget(named(41, total_bg, true), row, 4);
  grid->addWidget(GridCell(QString(), total_bg, false, table), row, 5);
  // The total row is recorded for stretching, and then row moves on to the verdict row.
  stretched_rows.push_back(row++);
  const char* verdict_bg = "#FBE9C9";
  grid->addWidget(named(43, verdict_bg, true), row, 0, 1, 3);
  QLabel* verdict = named(42, verdict_bg, true);
  verdict->setFont(LargerFont(2));
  lblVarna[43]->setFont(LargerFont(2));
  // The verdict keeps the style sheet of the other cells with only its text colour changed, by
  // replacing the colour literal that GridCell writes.
  verdict->setStyleSheet(
      verdict->styleSheet().replace(QStringLiteral("#2b2118"), QStringLiteral("#7A1F1F")));
  grid->addWidget(verdict, row, 3, 1, 3);
  stretched_rows.push_back(row++);
  lblCoupleManglik = dosha_line("lblCoupleManglik", verdict_bg);
  lblCoupleManglik->setAlignment(Qt::AlignCenter);
  grid->addWidget(lblCoupleManglik, row, 0, 1, 6);
  for (int stretched : stretched_rows) grid->setRowStretch(stretched, 1);
  // The kuta-name column gets two parts of the width to every other column's three.
  grid->setColumnStretch(0, 2);
  for (int column = 1; column < 6; ++column) grid->setColumnStretch(column, 3);

  outer->addWidget(table, 1);
  return page;
}

QWidget* frmVedicResult::CreateInterpretation() {
  auto* page = new QFrame;
  page->setObjectName(QStringLiteral("fraInterpretation"));
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(10, 10, 10, 10);
  // RTB shows the screen edition of the Guna report; FillInterpretation writes it.
  RTB = new QTextEdit(page);
  RTB->setObjectName(QStringLiteral("RTB"));
  RTB->setReadOnly(true);
  RTB->setAcceptRichText(true);
  lblHyperlink = new LinkLabel(QStringLiteral("lblHyperlink"),
                               QStringLiteral("Visit ") + ToQt(report::kSiteAddress) +
                                   QStringLiteral(" For Detailed Anlaysis"),
                               page);
  layout->addWidget(RTB, 1);
  layout->addWidget(lblHyperlink, 0, Qt::AlignHCenter);
  connect(lblHyperlink, &LinkLabel::clicked, this, [this] { OpenPage(session::pages::kHome); });
  return page;
}

QWidget* frmVedicResult::CreateRecordBox(const QString& name, reference::FieldShape shape,
                                         QWidget* parent) {
  QWidget* box = nullptr;
  // Every box is read-only: a line box is at least 16 'M' widths wide, and a paragraph box is at
  // least four lines high.
  if (shape == reference::FieldShape::Line) {
    auto* line = new QLineEdit(parent);
    line->setReadOnly(true);
    line->setMinimumWidth(line->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 16);
    box = line;
  } else {
    auto* text = new QPlainTextEdit(parent);
    text->setReadOnly(true);
    text->setFont(LargerFont(1));
    text->setMinimumHeight(text->fontMetrics().lineSpacing() * 4);
    box = text;
  }
  box->setObjectName(name);
  // SetBox and BoxText find the box through this entry; a second box with the same name would
  // replace it.
  boxes_[name] = box;
  return box;
}

QGroupBox* frmVedicResult::CreateInfoSection(SectionKind kind) {
  // Every name in a section comes from its kind. GirlNakshatra, for example, gives person "F",
  // letters "NF" and top tab 5, and so frame caption 4, "Girl's Nakshatra Information". It also
  // gives the frame "fraFNakshatra", the strip "TSNF", boxes named "txtNF" plus the field name,
  // and pages named from Frame23 onward.
  const bool rashi = kind == SectionKind::BoyRashi || kind == SectionKind::GirlRashi;
  const bool boy = kind == SectionKind::BoyRashi || kind == SectionKind::BoyNakshatra;
  // Names: the rashi pages use M and F, the nakshatra pages NM and NF.
  const QString person = boy ? QStringLiteral("M") : QStringLiteral("F");
  const QString letters = rashi ? person : QStringLiteral("N") + person;
  const int top_tab = rashi ? (boy ? 2 : 3) : (boy ? 4 : 5);
  // Pages are named Frame plus a running number that starts here: 1 and 9 for the boy's and girl's
  // rashi, and 17 and 23 for their nakshatras.
  const int first_frame = rashi ? (boy ? 1 : 9) : (boy ? 17 : 23);
  const std::span<const std::string_view> captions =
      rashi ? std::span<const std::string_view>(reference::kRashiPageCaptions)
            : std::span<const std::string_view>(reference::kNakshatraPageCaptions);

  auto* frame = new QGroupBox(ToQt(kTopFrameCaptions[static_cast<std::size_t>(top_tab - 1)]));
  frame->setObjectName(QStringLiteral("fra") + person +
                       (rashi ? QStringLiteral("Rashi") : QStringLiteral("Nakshatra")));
  auto* layout = new QVBoxLayout(frame);
  layout->setSpacing(0);

  // The header: picture, heading and the always-visible fields.
  Section section;
  section.picture =
      new PictureBox(QStringLiteral("pic") + person +
                         (rashi ? QStringLiteral("Rashi") : QStringLiteral("Nakshatra")),
                     96, frame);
  section.heading =
      Heading(rashi ? ToQt(report::kRashiHeading) : ToQt(report::kNakshatraHeading), frame, 6);
  section.heading->setObjectName(QStringLiteral("lbl") + letters +
                                 (rashi ? QStringLiteral("Rashi") : QStringLiteral("Nakshatra")));
  auto* header = new QHBoxLayout;
  header->setSpacing(16);
  header->setContentsMargins(0, 0, 0, 10);
  header->addWidget(section.picture, 0, Qt::AlignTop);
  auto* header_right = new QVBoxLayout;
  header_right->addWidget(section.heading);
  // AddFields fills this grid with the fields placed in the header.
  section.header_fields = new QGridLayout;
  section.header_fields->setHorizontalSpacing(10);
  section.header_fields->setVerticalSpacing(6);
  // In the header's two pairs a row, columns 1 and 3 hold the boxes and take the extra width.
  section.header_fields->setColumnStretch(1, 1);
  section.header_fields->setColumnStretch(3, 1);
  header_right->addLayout(section.header_fields);
  header->addLayout(header_right, 1);
  layout->addLayout(header);

  section.strip = CreateStrip(QStringLiteral("TS") + letters, frame);
  layout->addWidget(section.strip.tabs);
  layout->addWidget(section.strip.frames, 1);
  std::vector<QWidget*> pages;
  // One page per caption of the section's table; each page is a vertical layout that AddFields and
  // the code below fill.
  for (std::size_t p = 0; p < captions.size(); ++p) {
    auto* page = new QFrame;
    page->setObjectName(QStringLiteral("Frame%1").arg(first_frame + static_cast<int>(p)));
    auto* page_layout = new QVBoxLayout(page);
    page_layout->setContentsMargins(14, 12, 14, 10);
    page_layout->setSpacing(8);
    pages.push_back(page);
    section.strip.tabs->addTab(ToQt(captions[p]));
    section.strip.frames->addWidget(page);
  }

  if (rashi) {
    AddFields(section, reference::kRashiFields, letters, boy, pages);
  } else {
    AddFields(section, reference::kNakshatraFields, letters, boy, pages);
  }

  // The last page is about the program. Its links are named as the window
  // always named them.
  struct AboutLinks {
    const char* home;
    const char* details;
  };
  const AboutLinks links = kind == SectionKind::BoyRashi       ? AboutLinks{"Label13", "Label4"}
                           : kind == SectionKind::GirlRashi    ? AboutLinks{"Label36", "Label6"}
                           : kind == SectionKind::BoyNakshatra ? AboutLinks{"Label58", "Label8"}
                                                               : AboutLinks{"Label81", "Label10"};
  // The about block goes on the last page, under whatever fields AddFields put there, and takes
  // that page's remaining height.
  static_cast<QVBoxLayout*>(pages.back()->layout())
      ->addWidget(CreateAboutPage(QLatin1String(links.home), QLatin1String(links.details)), 1);

  const int page_count = static_cast<int>(pages.size());
  // Page numbers are 1-based here, as they are in TurnPage and in the page labels.
  for (int p = 1; p <= page_count; ++p) {
    QWidget* page = pages[static_cast<std::size_t>(p - 1)];
    auto* page_layout = static_cast<QVBoxLayout*>(page->layout());
    // Pages of line fields keep them at the top.
    if (page_layout->count() == 1 && page_layout->itemAt(0)->layout() != nullptr) {
      page_layout->addStretch(1);
    }
    AddPagingButtons(page, page_layout, letters, p, page_count, kind);
  }

  // The four sections share this code; the slot, tab bar, heading and picture members are picked
  // by kind.
  void (frmVedicResult::*const clicked)() =
      kind == SectionKind::BoyRashi       ? &frmVedicResult::TSM_Click
      : kind == SectionKind::GirlRashi    ? &frmVedicResult::TSF_Click
      : kind == SectionKind::BoyNakshatra ? &frmVedicResult::TSNM_Click
                                          : &frmVedicResult::TSNF_Click;
  connect(section.strip.tabs, &QTabBar::currentChanged, this, clicked);
  QTabBar*& strip = kind == SectionKind::BoyRashi       ? TSM
                    : kind == SectionKind::GirlRashi    ? TSF
                    : kind == SectionKind::BoyNakshatra ? TSNM
                                                        : TSNF;
  QLabel*& heading = kind == SectionKind::BoyRashi       ? lblMRashi
                     : kind == SectionKind::GirlRashi    ? lblFRashi
                     : kind == SectionKind::BoyNakshatra ? lblNMNakshatra
                                                         : lblNFNakshatra;
  PictureBox*& picture = kind == SectionKind::BoyRashi       ? picMRashi
                         : kind == SectionKind::GirlRashi    ? picFRashi
                         : kind == SectionKind::BoyNakshatra ? picMNakshatra
                                                             : picFNakshatra;
  strip = section.strip.tabs;
  heading = section.heading;
  picture = section.picture;
  // sections_ keeps the section's widget pointers for FillRashi, FillNakshatra, the tab slots and
  // TurnPage.
  sections_[kind] = section;
  return frame;
}

// Line fields stand in a grid of caption and box: two pairs a row in the
// header and on a page with many, one a row elsewhere. A paragraph gets the
// width of its page under a bold caption.
template <typename Record, std::size_t N>
void frmVedicResult::AddFields(Section& section,
                               const std::array<reference::Field<Record>, N>& fields,
                               const QString& letters, bool boy, std::vector<QWidget*>& pages) {
  // A field's place is either the header or a 1-based page number into pages. A paragraph erases
  // its page's open grid, so the next line field on that page opens a new grid below the
  // paragraph, and the table order is kept on screen.
  std::map<int, QGridLayout*> grids;  // the open grid of line fields of each page
  std::map<int, int> lines;           // line fields placed on each page so far
  for (const reference::Field<Record>& field : fields) {
    if (field.place == reference::kHeadingPlace) continue;  // the section's heading
    const QString box_name = QStringLiteral("txt") + letters + ToQt(field.name);
    const QString caption = ToQt(reference::WindowCaption(field, boy));
    const int place = field.place;
    // For the header, the parent widget only serves as the parent of the new labels and boxes;
    // their grid is set just below.
    QWidget* page = place == reference::kHeaderPlace ? section.header_fields->parentWidget()
                                                     : pages[static_cast<std::size_t>(place - 1)];
    if (field.shape == reference::FieldShape::Paragraph) {
      auto* page_layout = static_cast<QVBoxLayout*>(page->layout());
      grids.erase(place);
      QLabel* caption_label = Caption(caption, page);
      caption_label->setFont(LargerFont(0, true));
      page_layout->addWidget(caption_label);
      page_layout->addWidget(CreateRecordBox(box_name, field.shape, page), 1);
      continue;
    }
    QGridLayout*& grid = grids[place];
    // The header's grid is the one made with the section, so it is never created here.
    if (place == reference::kHeaderPlace) grid = section.header_fields;
    if (grid == nullptr) {
      grid = new QGridLayout;
      grid->setHorizontalSpacing(10);
      grid->setVerticalSpacing(8);
      static_cast<QVBoxLayout*>(page->layout())->addLayout(grid);
    }
    // count takes every line field with this place in the whole table, so a page is either
    // two-column or not as a whole. With more than kLinesInOneColumn fields, index 0 goes to row 0
    // column 0, index 1 to row 0 column 2 and index 2 to row 1 column 0, each box one column to
    // the right of its caption.
    const auto count = std::count_if(fields.begin(), fields.end(), [place](const auto& f) {
      return f.place == place && f.shape == reference::FieldShape::Line;
    });
    const bool two_columns = place == reference::kHeaderPlace || count > kLinesInOneColumn;
    // lines keeps counting past a paragraph, so a grid opened after one continues the row numbers
    // instead of restarting at 0.
    const int index = lines[place]++;
    const int row = two_columns ? index / 2 : index;
    const int column = two_columns ? (index % 2) * 2 : 0;
    grid->addWidget(Caption(caption, page), row, column);
    QWidget* box = CreateRecordBox(box_name, field.shape, page);
    // A one-column box gets a minimum of 56 average characters. The stretch then goes to the empty
    // column 2, so the box keeps that width and the spare room stays to its right.
    if (!two_columns) box->setMinimumWidth(box->fontMetrics().averageCharWidth() * 56);
    grid->addWidget(box, row, column + 1);
    grid->setColumnStretch(two_columns ? column + 1 : 2, 1);
  }
}

void frmVedicResult::AddPagingButtons(QWidget* page, QLayout* layout, const QString& prefix,
                                      int page_number, int page_count, SectionKind kind) {
  // Builds the row under a page: Back on the left, "Page n of m" in the middle and Next on the
  // right. Page 1 of 4 gets an empty space a button wide where Back would be, and a Next button
  // named with the prefix and the page number, such as "cmdNMNext1".
  auto* row = new QHBoxLayout;
  // Paging buttons are all one width; a missing one leaves its room empty,
  // so the page number stays centred.
  const int room = QFontMetrics(WindowFont()).horizontalAdvance(QStringLiteral("Back")) * 3;
  auto button = [&](const QString& name, const QString& text, Paging direction) {
    auto* b = new QPushButton(text, page);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setFixedWidth(room);
    connect(b, &QPushButton::clicked, this,
            [this, kind, page_number, direction] { TurnPage(kind, page_number, direction); });
    return b;
  };
  if (page_number > 1) {
    row->addWidget(button(QStringLiteral("cmd%1Back%2").arg(prefix).arg(page_number),
                          QStringLiteral("Back"), Paging::Back));
  } else {
    row->addSpacing(room);
  }
  row->addStretch(1);
  row->addWidget(
      new QLabel(QStringLiteral("Page %1 of %2").arg(page_number).arg(page_count), page));
  row->addStretch(1);
  if (page_number < page_count) {
    row->addWidget(button(QStringLiteral("cmd%1Next%2").arg(prefix).arg(page_number),
                          QStringLiteral("Next"), Paging::Next));
  } else {
    row->addSpacing(room);
  }
  static_cast<QVBoxLayout*>(layout)->addLayout(row);
}

QWidget* frmVedicResult::CreateAboutPage(const QString& home_link_name,
                                         const QString& details_link_name) {
  // A centred column of readable width; wrapped labels take the column's
  // width so that their height follows their text.
  auto* page = new QWidget;
  // The column is at most 720 pixels wide and takes four parts of the width to one part of space
  // on each side; the stretches above and below it centre it vertically.
  auto* outer = new QHBoxLayout(page);
  outer->setContentsMargins(24, 16, 24, 16);
  auto* column_widget = new QWidget(page);
  column_widget->setMaximumWidth(720);
  outer->addStretch(1);
  outer->addWidget(column_widget, 4);
  outer->addStretch(1);

  auto* column = new QVBoxLayout(column_widget);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);
  column->addStretch(1);
  // The picture has no object name and shows the picture found at ProgramPicturePath.
  auto* picture = new PictureBox(QString(), 80, column_widget);
  picture->ShowPicture(ProgramPicturePath());
  column->addWidget(picture, 0, Qt::AlignHCenter);
  column->addWidget(Heading(QStringLiteral("Gunamela"), column_widget, 8), 0, Qt::AlignHCenter);
  auto centred_text = [column_widget](const QString& text) {
    auto* label = new QLabel(text, column_widget);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
  };
  column->addWidget(centred_text(ToQt(report::AboutParagraph())));
  auto* home = new LinkLabel(home_link_name,
                             QStringLiteral("Click here to visit ") + ToQt(report::kSiteAddress),
                             column_widget);
  column->addWidget(home, 0, Qt::AlignHCenter);
  column->addSpacing(10);
  column->addWidget(centred_text(
      QStringLiteral("Run a web site or a business? Offer Gunamela to your visitors under your "
                     "own name and logo: a fully branded edition is available.")));
  auto* details = new LinkLabel(details_link_name, QStringLiteral("Click here for more details"),
                                column_widget);
  column->addWidget(details, 0, Qt::AlignHCenter);
  column->addStretch(1);
  connect(home, &LinkLabel::clicked, this, [this] { OpenPage(session::pages::kHome); });
  connect(details, &LinkLabel::clicked, this, [this] { OpenPage(session::pages::kFullyBranded); });
  return page;
}

// ---- Filling it -------------------------------------------------------------

void frmVedicResult::Fill(const pipeline::MatchResult& result,
                          const std::optional<pipeline::MatchCertainty>& certainty) {
  // Charts are passed on only when result is the very object held in session_.LatestResult,
  // compared by address; an equal copy gets none.
  const bool latest = session_.LatestResult && &result == &*session_.LatestResult;
  Fill(result, certainty, latest ? session_.LatestCharts : std::nullopt);
}

void frmVedicResult::Fill(const pipeline::MatchResult& result,
                          const std::optional<pipeline::MatchCertainty>& certainty,
                          const std::optional<session::CoupleWholeCharts>& charts) {
  // Stored first, so any fill step below that reads charts_ sees this result's charts.
  charts_ = charts;
  // A refill starts back on the first page of every strip.
  ShowFirstPages();
  FillDetails(result);
  ShowCertainty(result, certainty);
  FillGrid(result);
  FillDoshaLines(result);
  FillInterpretation(result);
  FillCharts(result);
  FillPorutham(result);
  FillRashi(SectionKind::BoyRashi, result.BoyRashiInfo);
  FillRashi(SectionKind::GirlRashi, result.GirlRashiInfo);
  FillNakshatra(SectionKind::BoyNakshatra, result.BoyNakshatraInfo);
  FillNakshatra(SectionKind::GirlNakshatra, result.GirlNakshatraInfo);
}

void frmVedicResult::ShowFirstPages() {
  // Every strip starts on its first tab with its first frame in front.
  for (const Strip* strip : {&all_, &guna_}) {
    // Both the bar and the stack are set, because setting a bar that is already on tab 0 emits no
    // change for the slot to follow.
    strip->tabs->setCurrentIndex(0);
    strip->frames->setCurrentIndex(0);
  }
  for (const auto& [kind, section] : sections_) {
    section.strip.tabs->setCurrentIndex(0);
    section.strip.frames->setCurrentIndex(0);
  }
}

void frmVedicResult::FillDetails(const pipeline::MatchResult& result) {
  // DetailLabelTexts gives the four lines of each card.
  const DetailTexts boy = DetailLabelTexts(result.BoyDetails, Person::Boy);
  const DetailTexts girl = DetailLabelTexts(result.GirlDetails, Person::Girl);
  lblMName->setText(ToQt(boy.Name));
  lblMDOB->setText(ToQt(boy.DateOfBirth));
  lblMTOB->setText(ToQt(boy.TimeOfBirth));
  lblMPOB->setText(ToQt(boy.PlaceOfBirth));
  lblFName->setText(ToQt(girl.Name));
  lblFDOB->setText(ToQt(girl.DateOfBirth));
  lblFTOB->setText(ToQt(girl.TimeOfBirth));
  lblFPOB->setText(ToQt(girl.PlaceOfBirth));

  // A saved reading keeps no birth details: say what it holds instead of
  // showing empty lines.
  const bool reading = IsFromReading(result);
  // The detail labels and the reading-only labels are shown in turn, never both.
  for (QLabel* label : {lblMName, lblMDOB, lblMTOB, lblMPOB, lblFName, lblFDOB, lblFTOB, lblFPOB}) {
    label->setVisible(!reading);
  }
  lblMReadingOnly->setText(ToQt(ReadingOnlyText(result, Person::Boy)));
  lblFReadingOnly->setText(ToQt(ReadingOnlyText(result, Person::Girl)));
  lblMReadingOnly->setVisible(reading);
  lblFReadingOnly->setVisible(reading);
}

void frmVedicResult::FillGrid(const pipeline::MatchResult& result) {
  // GridTexts must give no more entries than lblVarna holds, in the numbering set up by
  // CreateGrid.
  const auto texts = pipeline::GridTexts(result);
  for (std::size_t i = 0; i < texts.size(); ++i) lblVarna[i]->setText(ToQt(texts[i]));
}

void frmVedicResult::FillInterpretation(const pipeline::MatchResult& result) {
  // Cleared first, so the sink writes into an empty document; the cursor then returns to the top.
  RTB->clear();
  QtRichTextSink sink(RTB->document());
  report::BuildReport(report::ReportKind::Guna, report::ReportEdition::Screen, result, sink);
  RTB->moveCursor(QTextCursor::Start);
}

void frmVedicResult::SetBox(const QString& name, std::string_view text) {
  const auto found = boxes_.find(name);
  // A name with no box is ignored.
  if (found == boxes_.end()) return;
  if (auto* line = qobject_cast<QLineEdit*>(found->second)) {
    line->setText(ToQt(text));
    // The cursor goes back to 0, so a long value shows its beginning.
    line->setCursorPosition(0);
  } else if (auto* paragraph = qobject_cast<QPlainTextEdit*>(found->second)) {
    paragraph->setPlainText(ToQt(text));
  }
}

void frmVedicResult::FillRashi(SectionKind kind,
                               const std::optional<reference::RashiInfo>& record) {
  const Section& section = sections_.at(kind);
  const QString letters = kind == SectionKind::BoyRashi ? QStringLiteral("M") : QStringLiteral("F");
  // A sign without a record leaves its section as a new window shows it.
  const reference::RashiInfo shown = record.value_or(reference::RashiInfo{});
  section.heading->setText(ToQt(record ? shown.VedicName : report::kRashiHeading));
  // Every field of the table is written, so no box keeps a value from an earlier result.
  for (const reference::RashiField& field : reference::kRashiFields) {
    SetBox(QStringLiteral("txt") + letters + ToQt(field.name), shown.*field.value);
  }
  // The picture is the one of the English name the section shows.
  const QString english = BoxText(QStringLiteral("txt") + letters + QStringLiteral("EnglishName"));
  // A blank or all-space English name clears the picture.
  if (english.trimmed().isEmpty()) {
    section.picture->ClearPicture();
  } else {
    section.picture->ShowPicture(RashiPicturePath(ToStd(english.trimmed())));
  }
}

void frmVedicResult::FillNakshatra(SectionKind kind,
                                   const std::optional<reference::NakshatraInfo>& record) {
  const Section& section = sections_.at(kind);
  const QString letters =
      kind == SectionKind::BoyNakshatra ? QStringLiteral("NM") : QStringLiteral("NF");
  const reference::NakshatraInfo shown = record.value_or(reference::NakshatraInfo{});
  // Without a record, the heading goes back to report::kNakshatraHeading and every box gets the
  // default record's value.
  section.heading->setText(ToQt(record ? shown.Nakshatra : report::kNakshatraHeading));
  for (const reference::NakshatraField& field : reference::kNakshatraFields) {
    SetBox(QStringLiteral("txt") + letters + ToQt(field.name), shown.*field.value);
  }
  // The picture is the one whose name is the heading; the heading
  // "Nakshatra" of a section without a record names none.
  if (record) {
    // The path is taken from the heading just set, which is the record's Nakshatra name.
    section.picture->ShowPicture(NakshatraPicturePath(ToStd(section.heading->text())));
  } else {
    section.picture->ClearPicture();
  }
}

// ---- Tabs and pages ---------------------------------------------------------

const frmVedicResult::Strip* frmVedicResult::FindStrip(const QString& name) const {
  // The top and guna strips are known by name. A section's strip is found by its tab bar's object
  // name, "TS" plus its letters, such as "TSNF"; any other name gives nullptr.
  if (name == QLatin1String("TSAll")) return &all_;
  if (name == QLatin1String("TSD")) return &guna_;
  for (const auto& [kind, section] : sections_) {
    if (section.strip.tabs->objectName() == name) return &section.strip;
  }
  return nullptr;
}

int frmVedicResult::SelectedTab(const QString& strip) const {
  const Strip* found = FindStrip(strip);
  // The result is 1-based. It is 0 for an unknown strip, and also for a bar with no current tab,
  // whose index is -1.
  return found == nullptr ? 0 : found->tabs->currentIndex() + 1;
}

QWidget* frmVedicResult::FrontFrame(const QString& strip) const {
  const Strip* found = FindStrip(strip);
  // Null for an unknown strip, or when its stack holds no frame.
  return found == nullptr ? nullptr : found->frames->currentWidget();
}

QString frmVedicResult::BoxText(const QString& box_name) const {
  const auto found = boxes_.find(box_name);
  // Empty when no box has that name.
  if (found == boxes_.end()) return {};
  if (const auto* line = qobject_cast<const QLineEdit*>(found->second)) return line->text();
  if (const auto* text = qobject_cast<const QPlainTextEdit*>(found->second)) {
    return text->toPlainText();
  }
  return {};
}

void frmVedicResult::ShowSelectedFrame(const Strip& strip) {
  // Tab numbers outside the frames present, including 0 for no current tab, leave the front frame
  // as it is.
  const int tab = strip.tabs->currentIndex() + 1;
  if (tab >= 1 && tab <= strip.frames->count()) strip.frames->setCurrentIndex(tab - 1);
}

// The section slots find their strip in sections_ by kind; the constructor has filled all four
// entries before any tab can change.
void frmVedicResult::TSAll_Click() { ShowSelectedFrame(all_); }
void frmVedicResult::TSD_Click() { ShowSelectedFrame(guna_); }
void frmVedicResult::TSM_Click() { ShowSelectedFrame(sections_.at(SectionKind::BoyRashi).strip); }
void frmVedicResult::TSF_Click() { ShowSelectedFrame(sections_.at(SectionKind::GirlRashi).strip); }
void frmVedicResult::TSNM_Click() {
  ShowSelectedFrame(sections_.at(SectionKind::BoyNakshatra).strip);
}
void frmVedicResult::TSNF_Click() {
  ShowSelectedFrame(sections_.at(SectionKind::GirlNakshatra).strip);
}

void frmVedicResult::TurnPage(SectionKind kind, int page, Paging direction) {
  // PageAfter turns the page number and direction into a target; a target outside 1 to the frame
  // count is ignored. Both the stack and the bar move, so they stay in step.
  const Strip& strip = sections_.at(kind).strip;
  const int target = PageAfter(page, direction);
  if (target < 1 || target > strip.frames->count()) return;
  strip.frames->setCurrentIndex(target - 1);
  strip.tabs->setCurrentIndex(target - 1);
}

// ---- Commands -----------------------------------------------------------------

void frmVedicResult::cmdSave_Click() {
  // Without a latest result there is nothing to report. ReportKindOfTab maps the 1-based top tab
  // to a report kind; a tab with no report gives none, and then nothing opens.
  if (!session_.LatestResult) return;
  if (const auto kind = ReportKindOfTab(SelectedTab(QStringLiteral("TSAll")))) {
    navigator_.ShowReport(*this, *kind);
  }
}

// Both the Back button and the File menu's Back hand the window to the navigator's BackToInput.
void frmVedicResult::cmdBack_Click() { navigator_.BackToInput(*this); }

void frmVedicResult::mnuBack_Click() { cmdBack_Click(); }

void frmVedicResult::mnuAbout_Click() { navigator_.ShowAbout(*this); }

void frmVedicResult::OpenPage(std::string_view page_key) {
  session::OpenWebPage(platform_, page_key);
}

void frmVedicResult::closeEvent(QCloseEvent* event) {
  // Back hides this window without closing it; a close is the person's.
  event->accept();
  // EndProgram is called only when the session holds one.
  if (session_.EndProgram) session_.EndProgram();
}

}  // namespace gunamela::ui
