/*
 * Builds the main window: two birth-detail panels made by the same code for boy and girl, the
 * command buttons, the menus and the web links. Each panel's widgets live in a PanelControls
 * struct. ReadPanel and FillPanel convert between those widgets and pipeline::PanelTexts, which
 * validation, calculation and People storage work on. Calculating validates both panels, lets each
 * PanelAtlas ask about the birth time, runs session::Calculate and passes any result to
 * navigator_. Each person also carries a People profile id and notes; id 0 marks a panel not yet
 * stored, which decides between adding and editing and sets the Save button's caption.
 */
#include "ui/frm_main.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <variant>

#include "profiles/library.h"
#include "report/reading_file.h"
#include "session/commands.h"
#include "session/panel_fields.h"
#include "session/people.h"
#include "session/platform.h"
#include "session/session.h"
#include "session/web_pages.h"
#include "ui/enter_presses.h"
#include "ui/help_menu.h"
#include "ui/keystroke_filter.h"
#include "ui/link_label.h"
#include "ui/look.h"
#include "ui/navigator.h"
#include "ui/panel_atlas.h"
#include "ui/picture_box.h"
#include "ui/rules.h"
#include "ui/settings_menu.h"
#include "ui/time_zones.h"

namespace gunamela::ui {

using pipeline::Person;

namespace {

// The letter goes into every panel widget's object name, such as txtMName or txtFName; ShowFault
// and PlaceLookup later find widgets by these names with findChild.
QString Letter(Person who) {
  return who == Person::Boy ? QStringLiteral("M") : QStringLiteral("F");
}

// Any icon other than Error is shown as Information.
session::MessageIcon IconOf(pipeline::MessageIcon icon) {
  return icon == pipeline::MessageIcon::Error ? session::MessageIcon::Error
                                              : session::MessageIcon::Information;
}

// Not editable, so only the entries added to the list can be chosen.
QComboBox* NewList(const QString& name, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setEditable(false);
  list->setMaxVisibleItems(16);
  return list;
}

QLineEdit* NewBox(const QString& name, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  return box;
}

// A box for up to three digits, sized to show them.
QLineEdit* NewNumberBox(const QString& name, QWidget* parent) {
  QLineEdit* box = NewBox(name, parent);
  box->setMaxLength(3);
  box->setAlignment(Qt::AlignCenter);
  // Wide enough for the text "-000" plus 18 pixels for the frame and margins.
  const int width = box->fontMetrics().horizontalAdvance(QStringLiteral("-000")) + 18;
  box->setFixedWidth(width);
  return box;
}

QLabel* NewLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}

// Chooses or clears one option of a pair; clearing is possible here because
// the program may set a pair back to "none chosen".
void SetOption(QRadioButton* option, bool chosen) {
  // An auto-exclusive radio button cannot be unchecked by setChecked(false), so exclusivity is
  // switched off for the change and the earlier setting put back.
  const bool exclusive = option->autoExclusive();
  option->setAutoExclusive(false);
  option->setChecked(chosen);
  option->setAutoExclusive(exclusive);
}

// Shows one side of a pair, or none.
template <typename Side>
void SetSides(QRadioButton* first, QRadioButton* second, const std::optional<Side>& side,
              Side first_side) {
  // For example, side South with first_side North clears the first option and checks the second.
  // An empty side clears both, and any side other than first_side checks the second.
  SetOption(first, side && *side == first_side);
  SetOption(second, side && *side != first_side);
}

// The side a pair shows; none when neither option is chosen.
template <typename Side>
std::optional<Side> SideOf(const QRadioButton* first, const QRadioButton* second, Side first_side,
                           Side second_side) {
  // If both options are checked, the first wins.
  if (first->isChecked()) return first_side;
  if (second->isChecked()) return second_side;
  return std::nullopt;
}

}  // namespace

// Linear search of kZoneDirections, whose order matches the direction list's entries; a direction
// not in the table falls back to index 0.
int ZoneDirectionIndex(astro::ZoneDirection direction) {
  for (std::size_t i = 0; i < kZoneDirections.size(); ++i) {
    if (kZoneDirections[i].direction == direction) return static_cast<int>(i);
  }
  return 0;
}

frmMain::frmMain(session::Session& session, session::Platform& platform, Navigator& navigator,
                 QWidget* parent)
    : QMainWindow(parent), session_(session), platform_(platform), navigator_(navigator) {
  setObjectName(QStringLiteral("frmMain"));
  // The window is deleted once closed, so nothing may keep using it after a close.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(ToQt(kWindowCaption));
  ApplyLook(this);
  // Must exist before CreateContent, because CreatePanel registers the panel boxes with it.
  filter_ = new KeystrokeFilter(platform_, this);

  CreateMenus();
  // Needs mnuHelp, which CreateMenus has just set.
  const SettingsMenu settings =
      AddSettingsMenu(*this, mnuHelp, QStringLiteral("&Settings"), session_, platform_);
  mnuSettings = settings.menu;
  mnuPreciseMoon = settings.precise_moon;
  setCentralWidget(CreateContent());
  // Runs after CreateContent, because it chains widgets that CreatePanel creates.
  SetTabOrder();
  // Created only after both panels exist; FillPanel and WritePickedZone skip the atlas step while
  // these pointers are still null.
  boy_atlas_ = new PanelAtlas(*this, Person::Boy, platform_, navigator_);
  girl_atlas_ = new PanelAtlas(*this, Person::Girl, platform_, navigator_);
  EnterPressesFocusedButtons(*this);
  boy_.txtName->setFocus();
}

// Any value other than Boy gives the girl's panel.
const frmMain::PanelControls& frmMain::Panel(Person who) const {
  return who == Person::Boy ? boy_ : girl_;
}

// Dereferences the atlas pointers, so this is valid only once the constructor has created them.
PanelAtlas& frmMain::Atlas(Person who) const {
  return who == Person::Boy ? *boy_atlas_ : *girl_atlas_;
}

void frmMain::CreateMenus() {
  mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
  mnuFile->setObjectName(QStringLiteral("mnuFile"));
  mnuCalculate =
      AddMenuAction(mnuFile, QStringLiteral("mnuCalculate"), QStringLiteral("&Kundali Match"));
  mnuPeople = AddMenuAction(mnuFile, QStringLiteral("mnuPeople"), QStringLiteral("&People..."));
  mnuFileSep = AddMenuSeparator(mnuFile, QStringLiteral("mnuFileSep"));
  mnuExit = AddMenuAction(mnuFile, QStringLiteral("mnuExit"), QStringLiteral("&Exit"));

  // The first callback opens a web page by its key and the second shows the about box; the
  // returned actions are kept as members below.
  const HelpMenu help = AddHelpMenu(
      menuBar(),
      {QStringLiteral("mnuHelpSep1"), QStringLiteral("mnuHelpSep2"), QStringLiteral("Donate")},
      this, [this](std::string_view key) { OpenPage(key); }, [this] { mnuAbout_Click(); });
  mnuHelp = help.menu;
  mnuOnline = help.online;
  mnuVisit = help.visit;
  mnuHelpSep1 = help.separator1;
  mnuUpdate = help.update;
  mnuHelpSep2 = help.separator2;
  mnuAbout = help.about;
  mnuDonate = help.donate;
  mnuMakeMoney = help.make_money;

  connect(mnuCalculate, &QAction::triggered, this, &frmMain::cmdCalculate_Click);
  connect(mnuExit, &QAction::triggered, this, &frmMain::cmdExit_Click);
  connect(mnuPeople, &QAction::triggered, this, &frmMain::mnuPeople_Click);
}

QWidget* frmMain::CreateContent() {
  auto* content = new QWidget(this);
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(14, 10, 14, 12);
  layout->setSpacing(10);

  // A title line with the program's picture.
  auto* title_row = new QHBoxLayout;
  auto* picture = new PictureBox(QStringLiteral("picLogo"), 44, content);
  picture->ShowPicture(ProgramPicturePath());
  auto* title = new QLabel(content);
  title->setTextFormat(Qt::RichText);
  title->setText(QStringLiteral(
      "<span style='font-size:15pt; font-weight:bold; color:#7A1F1F;'>Gunamela</span>"
      "<br><span style='color:#5a4a3a;'>Kundali matching by the Ashta-Kuta guna milan: "
      "enter both birth details and press Match Kundali</span>"));
  title_row->addWidget(picture);
  title_row->addSpacing(6);
  title_row->addWidget(title, 1);
  layout->addLayout(title_row);

  boy_ = CreatePanel(Person::Boy);
  girl_ = CreatePanel(Person::Girl);
  // Frame1 and Frame2 point to the same group boxes as boy_.Frame and girl_.Frame.
  Frame1 = boy_.Frame;
  Frame2 = girl_.Frame;
  auto* panels = new QHBoxLayout;
  panels->setSpacing(14);
  panels->addWidget(Frame1, 1);
  panels->addWidget(Frame2, 1);
  layout->addLayout(panels);

  Label7 = NewLabel(
      QStringLiteral("Do not know the latitude and longitude of a birth place? Type its City and "
                     "choose it from the list, or click \"Find in Atlas\" (no internet needed); "
                     "or enter City, State and Country, then click \"Click Here To Find Latitude "
                     "& Longitude\"."),
      content);
  Label7->setObjectName(QStringLiteral("Label7"));
  Label7->setWordWrap(true);
  Label7->setToolTip(QStringLiteral(
      "To Find Latitude / Logitude Enter your City, State and Country and click Find Lat - Long"));
  Label7->setStyleSheet(QStringLiteral("color: #5a4a3a;"));
  layout->addWidget(Label7);

  // Auto-default is off, so none of these buttons becomes the default button when it gets focus.
  auto button = [content](const QString& name, const QString& text) {
    auto* b = new QPushButton(text, content);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
  };
  cmdCalculate = button(QStringLiteral("cmdCalculate"), QStringLiteral("Match &Kundali"));
  cmdOpen = button(QStringLiteral("cmdOpen"), QStringLiteral("&Open Previously Saved Reading"));
  cmdDonate = button(QStringLiteral("cmdDonate"), QStringLiteral("Donate"));
  cmdExit = button(QStringLiteral("cmdExit"), QStringLiteral("E&xit"));
  cmdCalculate->setFont(LargerFont(0, true));
  // The minimum width becomes the larger of the two values. For cmdCalculate that is max(hint +
  // 40, hint + 16) = hint + 40; the other buttons get hint + 16.
  cmdCalculate->setMinimumWidth(cmdCalculate->sizeHint().width() + 40);
  for (QPushButton* b : {cmdCalculate, cmdOpen, cmdDonate, cmdExit}) {
    b->setMinimumHeight(b->sizeHint().height() + 8);
    b->setMinimumWidth(std::max(b->minimumWidth(), b->sizeHint().width() + 16));
  }
  auto* commands = new QHBoxLayout;
  commands->addWidget(cmdCalculate);
  commands->addWidget(cmdOpen);
  commands->addStretch(1);
  commands->addWidget(cmdDonate);
  commands->addWidget(cmdExit);
  layout->addLayout(commands);

  Label61 = new LinkLabel(
      QStringLiteral("Label61"),
      QStringLiteral("Click Here To Visit ") + ToQt(report::kSiteName) + QStringLiteral(" Now"),
      content);
  lblFullBrand = new LinkLabel(
      QStringLiteral("lblFullBrand"),
      QStringLiteral("Make money online: sell Gunamela under your own brand"), content);
  lblCobrand = new LinkLabel(QStringLiteral("lblCobrand"),
                             QStringLiteral("Put your web site's name on Gunamela"), content);
  auto* links = new QHBoxLayout;
  links->addWidget(Label61);
  links->addStretch(1);
  links->addWidget(lblFullBrand);
  links->addSpacing(18);
  links->addWidget(lblCobrand);
  layout->addLayout(links);

  connect(cmdCalculate, &QPushButton::clicked, this, &frmMain::cmdCalculate_Click);
  connect(cmdOpen, &QPushButton::clicked, this, &frmMain::cmdOpen_Click);
  connect(cmdExit, &QPushButton::clicked, this, &frmMain::cmdExit_Click);
  connect(cmdDonate, &QPushButton::clicked, this, &frmMain::cmdDonate_Click);
  connect(boy_.cmdBrowse, &QPushButton::clicked, this, &frmMain::cmdMaleBrowse_Click);
  connect(girl_.cmdBrowse, &QPushButton::clicked, this, &frmMain::cmdFemaleBrowse_Click);
  connect(boy_.cmdSave, &QPushButton::clicked, this, &frmMain::cmdMaleSave_Click);
  connect(girl_.cmdSave, &QPushButton::clicked, this, &frmMain::cmdFemaleSave_Click);
  connect(boy_.lblTZHelp, &LinkLabel::clicked, this, &frmMain::lblMTZHelp_Click);
  connect(girl_.lblTZHelp, &LinkLabel::clicked, this, &frmMain::lblFTZHelp_Click);
  // Each link opens its page through OpenPage, by the same keys the help menu uses.
  connect(Label61, &LinkLabel::clicked, this, [this] { OpenPage(session::pages::kHome); });
  connect(lblFullBrand, &LinkLabel::clicked, this,
          [this] { OpenPage(session::pages::kFullyBranded); });
  connect(lblCobrand, &LinkLabel::clicked, this, [this] { OpenPage(session::pages::kCoBrand); });
  return content;
}

frmMain::PanelControls frmMain::CreatePanel(Person who) {
  const QString m = Letter(who);
  // For example, name("txt", "Name") gives "txtMName" for the boy and "txtFName" for the girl.
  auto name = [&m](const char* prefix, const char* rest) {
    return QLatin1String(prefix) + m + QLatin1String(rest);
  };
  PanelControls c;
  // The group box is created without a parent; it gets one when CreateContent adds it to the
  // panels layout.
  c.Frame = new QGroupBox(who == Person::Boy ? QStringLiteral("Boy's Details")
                                             : QStringLiteral("Girl's Details"));
  c.Frame->setObjectName(who == Person::Boy ? QStringLiteral("Frame1") : QStringLiteral("Frame2"));
  QWidget* f = c.Frame;

  c.txtName = NewBox(name("txt", "Name"), f);
  c.cboDate = NewList(name("cbo", "Date"), f);
  c.cboMonth = NewList(name("cbo", "Month"), f);
  c.cboYear = NewList(name("cbo", "Year"), f);
  c.cboHH = NewList(name("cbo", "HH"), f);
  c.cboMM = NewList(name("cbo", "MM"), f);
  c.cboSS = NewList(name("cbo", "SS"), f);
  c.txtLD = NewNumberBox(name("txt", "LD"), f);
  c.txtLM = NewNumberBox(name("txt", "LM"), f);
  c.txtLoD = NewNumberBox(name("txt", "LoD"), f);
  c.txtLoM = NewNumberBox(name("txt", "LoM"), f);
  c.txtZoneHour = NewNumberBox(name("txt", "ZoneHour"), f);
  c.txtZoneMinute = NewNumberBox(name("txt", "ZoneMinute"), f);
  c.txtCity = NewBox(name("txt", "City"), f);
  c.txtState = NewBox(name("txt", "State"), f);
  c.txtCountry = NewBox(name("txt", "Country"), f);
  // Overrides the limit of three that NewNumberBox set: zone minutes take at most two characters.
  c.txtZoneMinute->setMaxLength(2);
  c.cboZoneDirection = NewList(name("cbo", "ZoneDirection"), f);
  // The entries are added in kZoneDirections order, so a list index is also an index into that
  // table; ReadPanel and ZoneDirectionIndex depend on this.
  for (const ZoneDirectionEntry& entry : kZoneDirections) {
    c.cboZoneDirection->addItem(ToQt(entry.text));
  }
  c.cboZoneDirection->setToolTip(
      QStringLiteral("Which way the zone's clocks differ from Greenwich. \"By longitude\" "
                     "takes the side of the longitude: east of Greenwich ahead, west behind."));
  c.lblZoneAbbreviation = NewLabel(QString(), f);
  c.lblZoneAbbreviation->setObjectName(name("lbl", "ZoneAbbreviation"));
  c.lblZoneAbbreviation->setToolTip(
      QStringLiteral("The zone's abbreviation, from the atlas; the result and the report name "
                     "the zone by it"));
  c.lblZoneAbbreviation->setStyleSheet(QStringLiteral("color: #2f6a3a; font-weight: bold;"));
  c.chkDST = new QCheckBox(QStringLiteral("DST"), f);
  c.chkDST->setObjectName(name("chk", "DST"));
  c.lblTZHelp = new LinkLabel(name("lbl", "TZHelp"), QStringLiteral("TZ Help"), f);
  c.cmdBrowse = new QPushButton(QStringLiteral("Click Here To Find Latitude && Longitude"), f);
  c.cmdBrowse->setObjectName(who == Person::Boy ? QStringLiteral("cmdMaleBrowse")
                                                : QStringLiteral("cmdFemaleBrowse"));
  c.cmdBrowse->setAutoDefault(false);
  c.cmdAtlas = new QPushButton(QStringLiteral("Find in &Atlas"), f);
  c.cmdAtlas->setObjectName(who == Person::Boy ? QStringLiteral("cmdMaleAtlas")
                                               : QStringLiteral("cmdFemaleAtlas"));
  c.cmdAtlas->setAutoDefault(false);
  c.cmdSave = new QPushButton(QStringLiteral("Save to People"), f);
  c.cmdSave->setObjectName(who == Person::Boy ? QStringLiteral("cmdMaleSave")
                                              : QStringLiteral("cmdFemaleSave"));
  c.cmdSave->setAutoDefault(false);
  c.cmdSave->setToolTip(QStringLiteral("Keep these birth details in People (File > People...)"));
  c.cmdAtlas->setToolTip(
      QStringLiteral("Find the birth place in the atlas on this computer: its coordinates, and "
                     "the time zone and daylight saving at the birth date and time"));
  c.lblZoneNote = NewLabel(QString(), f);
  c.lblZoneNote->setObjectName(name("lbl", "ZoneNote"));
  c.lblZoneNote->setStyleSheet(QStringLiteral("color: #2f6a3a;"));
  // Room for the note from the start, so that the panel does not move.
  c.lblZoneNote->setMinimumHeight(c.lblZoneNote->fontMetrics().height());
  c.lblZoneWarning = NewLabel(QString(), f);
  c.lblZoneWarning->setObjectName(name("lbl", "ZoneWarning"));
  c.lblZoneWarning->setWordWrap(true);
  c.lblZoneWarning->setStyleSheet(
      QStringLiteral("QLabel { color: #8a4b00; background: #FFF3DC; border: 1px solid #E8B872;"
                     " border-radius: 4px; padding: 3px 6px; }"));
  // Room for three lines from the start, so that the panel does not move
  // when the warning comes and goes.
  QSizePolicy keep_room = c.lblZoneWarning->sizePolicy();
  keep_room.setRetainSizeWhenHidden(true);
  c.lblZoneWarning->setSizePolicy(keep_room);
  // Three line spacings plus 10 pixels for the padding and border in the style sheet.
  c.lblZoneWarning->setMinimumHeight(c.lblZoneWarning->fontMetrics().lineSpacing() * 3 + 10);
  c.lblZoneWarning->hide();

  // The lists are filled kind by kind, then all set on their first entry.
  for (int i = 0; i < pipeline::kDayListSize; ++i) {
    c.cboDate->addItem(ToQt(pipeline::DayListText(i)));
  }
  for (const auto month : pipeline::kMonthNames) c.cboMonth->addItem(ToQt(month));
  for (int i = 0; i < pipeline::kYearListSize; ++i) {
    c.cboYear->addItem(ToQt(pipeline::YearListText(i)));
  }
  for (int i = 0; i < pipeline::kHourListSize; ++i) {
    c.cboHH->addItem(ToQt(pipeline::NumberListText(i)));
  }
  for (QComboBox* list : {c.cboMM, c.cboSS}) {
    for (int i = 0; i < pipeline::kMinuteListSize; ++i) {
      list->addItem(ToQt(pipeline::NumberListText(i)));
    }
  }
  for (QComboBox* list : {c.cboDate, c.cboMonth, c.cboYear, c.cboHH, c.cboMM, c.cboSS}) {
    list->setCurrentIndex(0);
  }

  // The name box and the six number boxes pass through the keystroke filter, each with its own
  // field kind.
  filter_->Watch(c.txtName, FieldKind::Name);
  for (QLineEdit* box : {c.txtLD, c.txtLM, c.txtLoD, c.txtLoM, c.txtZoneHour, c.txtZoneMinute}) {
    filter_->Watch(box, FieldKind::Number);
  }

  // Each direction pair in a frame of its own, with no option chosen.
  auto pair = [&](QRadioButton*& first, const QString& first_name, const QString& first_text,
                  QRadioButton*& second, const QString& second_name, const QString& second_text) {
    auto* frame = new QGroupBox(f);
    // For example, "optMNorth".mid(3) is "MNorth" and "optMSouth".mid(4) is "South", which gives
    // "fraMNorthSouth".
    frame->setObjectName(QStringLiteral("fra") + first_name.mid(3) + second_name.mid(4));
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(8, 2, 8, 2);
    // Radio buttons that share a parent exclude each other, so each pair gets its own frame:
    // choosing North then does not clear East.
    first = new QRadioButton(first_text, frame);
    first->setObjectName(first_name);
    second = new QRadioButton(second_text, frame);
    second->setObjectName(second_name);
    row->addWidget(first);
    row->addWidget(second);
    return frame;
  };
  QGroupBox* latitude_pair = pair(c.optNorth, name("opt", "North"), QStringLiteral("North"),
                                  c.optSouth, name("opt", "South"), QStringLiteral("South"));
  QGroupBox* longitude_pair = pair(c.optEast, name("opt", "East"), QStringLiteral("East"),
                                   c.optWest, name("opt", "West"), QStringLiteral("West"));

  auto* grid = new QGridLayout(f);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(7);
  grid->setContentsMargins(12, 14, 12, 12);
  // Each call of line fills the next grid row: the caption, if any, goes in column 0, and the
  // widgets go in one horizontal layout in column 1, with a trailing stretch unless stretch_last
  // is true.
  int row = 0;
  auto line = [&](const QString& caption, std::initializer_list<QWidget*> widgets,
                  bool stretch_last = false) {
    if (!caption.isEmpty()) grid->addWidget(NewLabel(caption, f), row, 0);
    auto* cells = new QHBoxLayout;
    cells->setSpacing(6);
    for (QWidget* w : widgets) cells->addWidget(w);
    if (!stretch_last) cells->addStretch(1);
    grid->addLayout(cells, row, 1);
    ++row;
  };
  auto hint = [f](const QString& text) {
    QLabel* label = NewLabel(text, f);
    label->setStyleSheet(QStringLiteral("color: #7a6a5a;"));
    return label;
  };

  line(QStringLiteral("Name:"), {c.txtName}, true);
  line(QStringLiteral("Birth Day:"), {c.cboDate, c.cboMonth, c.cboYear});
  line(QStringLiteral("Time Of Birth:"),
       {c.cboHH, c.cboMM, c.cboSS, hint(QStringLiteral("HH/MM/SS"))});
  line(QStringLiteral("Latitude:"),
       {c.txtLD, c.txtLM, hint(QStringLiteral("DEG/MIN")), latitude_pair});
  line(QStringLiteral("Longitude:"),
       {c.txtLoD, c.txtLoM, hint(QStringLiteral("DEG/MIN")), longitude_pair});
  line(QStringLiteral("City:"), {c.txtCity}, true);
  line(QStringLiteral("State:"), {c.txtState}, true);
  line(QStringLiteral("Country:"), {c.txtCountry}, true);
  line(QString(), {c.cmdBrowse, c.cmdAtlas});
  line(QStringLiteral("Time Zone"), {c.txtZoneHour, c.txtZoneMinute, hint(QStringLiteral("HH/MM")),
                                     c.cboZoneDirection, c.lblZoneAbbreviation});
  // The whole panel is stored, zone included: its command comes last.
  auto* room = new QWidget(f);
  room->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
  line(QString(), {c.chkDST, c.lblTZHelp, room, c.cmdSave}, true);
  line(QString(), {c.lblZoneNote}, true);
  line(QString(), {c.lblZoneWarning}, true);
  grid->setColumnStretch(1, 1);
  // Stretch on the row after the last one, so extra height goes below the fields instead of
  // spreading them apart.
  grid->setRowStretch(row, 1);

  // The degree and minute boxes of both pairs line up, as do the two option frames.
  latitude_pair->setMinimumWidth(longitude_pair->sizeHint().width());
  longitude_pair->setMinimumWidth(latitude_pair->sizeHint().width());
  return c;
}

void frmMain::SetTabOrder() {
  QList<QWidget*> order;
  // Tab order runs through both panels' main fields, then both zone rows, then all eight direction
  // options, then the place, atlas and save buttons, and finally the window's commands.
  for (const PanelControls* c : {&boy_, &girl_}) {
    order << c->txtName << c->cboDate << c->cboMonth << c->cboYear << c->cboHH << c->cboMM
          << c->cboSS << c->txtLD << c->txtLM << c->txtLoD << c->txtLoM << c->txtCity << c->txtState
          << c->txtCountry;
  }
  for (const PanelControls* c : {&boy_, &girl_}) {
    order << c->txtZoneHour << c->txtZoneMinute << c->cboZoneDirection << c->chkDST << c->lblTZHelp;
  }
  for (const PanelControls* c : {&boy_, &girl_}) {
    order << c->optNorth << c->optSouth << c->optEast << c->optWest;
  }
  order << boy_.cmdBrowse << boy_.cmdAtlas << boy_.cmdSave << girl_.cmdBrowse << girl_.cmdAtlas
        << girl_.cmdSave << cmdCalculate << cmdOpen << cmdDonate << cmdExit;
  // Chains consecutive widgets, so Tab moves from each widget in the list to the next.
  for (qsizetype i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
}

// Lists are read as indexes and boxes as raw text; checking and converting them is left to the
// pipeline.
pipeline::PanelTexts frmMain::ReadPanel(Person who) const {
  const PanelControls& c = Panel(who);
  pipeline::PanelTexts p;
  p.Name = ToStd(c.txtName->text());
  p.DayIndex = c.cboDate->currentIndex();
  p.MonthIndex = c.cboMonth->currentIndex();
  p.YearIndex = c.cboYear->currentIndex();
  p.HourIndex = c.cboHH->currentIndex();
  p.MinuteIndex = c.cboMM->currentIndex();
  p.SecondIndex = c.cboSS->currentIndex();
  p.LatitudeDegrees = ToStd(c.txtLD->text());
  p.LatitudeMinutes = ToStd(c.txtLM->text());
  // Empty when neither option is chosen, which validation can then report.
  p.LatitudeSide =
      SideOf(c.optNorth, c.optSouth, astro::NorthSouth::North, astro::NorthSouth::South);
  p.LongitudeDegrees = ToStd(c.txtLoD->text());
  p.LongitudeMinutes = ToStd(c.txtLoM->text());
  p.LongitudeSide = SideOf(c.optEast, c.optWest, astro::EastWest::East, astro::EastWest::West);
  p.ZoneHour = ToStd(c.txtZoneHour->text());
  p.ZoneMinute = ToStd(c.txtZoneMinute->text());
  const int direction = c.cboZoneDirection->currentIndex();
  // An index outside the table, such as -1 for a list with no current item, leaves ZoneSide as
  // PanelTexts has it.
  if (direction >= 0 && direction < static_cast<int>(kZoneDirections.size())) {
    p.ZoneSide = kZoneDirections[static_cast<std::size_t>(direction)].direction;
  }
  p.ZoneAbbreviation = ToStd(c.lblZoneAbbreviation->text());
  p.DaylightSaving = c.chkDST->isChecked();
  p.City = ToStd(c.txtCity->text());
  p.State = ToStd(c.txtState->text());
  p.Country = ToStd(c.txtCountry->text());
  return p;
}

void frmMain::FillPanel(Person who, const pipeline::PanelTexts& p) {
  const PanelControls& c = Panel(who);
  // First, so that the date written below does not refill the zone.
  if (PanelAtlas* atlas = who == Person::Boy ? boy_atlas_ : girl_atlas_) atlas->TakeZoneFrom(p);
  c.txtName->setText(ToQt(p.Name));
  c.cboDate->setCurrentIndex(p.DayIndex);
  c.cboMonth->setCurrentIndex(p.MonthIndex);
  c.cboYear->setCurrentIndex(p.YearIndex);
  c.cboHH->setCurrentIndex(p.HourIndex);
  c.cboMM->setCurrentIndex(p.MinuteIndex);
  c.cboSS->setCurrentIndex(p.SecondIndex);
  c.txtLD->setText(ToQt(p.LatitudeDegrees));
  c.txtLM->setText(ToQt(p.LatitudeMinutes));
  // An empty side clears both options, which restores the pair's "none chosen" state.
  SetSides(c.optNorth, c.optSouth, p.LatitudeSide, astro::NorthSouth::North);
  c.txtLoD->setText(ToQt(p.LongitudeDegrees));
  c.txtLoM->setText(ToQt(p.LongitudeMinutes));
  SetSides(c.optEast, c.optWest, p.LongitudeSide, astro::EastWest::East);
  c.txtZoneHour->setText(ToQt(p.ZoneHour));
  c.txtZoneMinute->setText(ToQt(p.ZoneMinute));
  c.cboZoneDirection->setCurrentIndex(ZoneDirectionIndex(p.ZoneSide));
  c.lblZoneAbbreviation->setText(ToQt(p.ZoneAbbreviation));
  c.chkDST->setChecked(p.DaylightSaving);
  c.txtCity->setText(ToQt(p.City));
  c.txtState->setText(ToQt(p.State));
  c.txtCountry->setText(ToQt(p.Country));
}

// Writes a picked zone into the panel's zone boxes and direction list, then tells that panel's
// atlas helper, if it exists, that a zone was picked.
void frmMain::WritePickedZone(Person who, const ZonePick& pick) {
  const PanelControls& c = Panel(who);
  c.txtZoneHour->setText(ToQt(pick.Hours));
  c.txtZoneMinute->setText(ToQt(pick.Minutes));
  c.cboZoneDirection->setCurrentIndex(ZoneDirectionIndex(pick.Direction));
  if (PanelAtlas* atlas = who == Person::Boy ? boy_atlas_ : girl_atlas_) atlas->ZonePicked();
}

void frmMain::cmdCalculate_Click() {
  // When a reading is open, both the checks and the birth-time questions are skipped;
  // session::Calculate still receives the panels.
  if (!session_.ReadingOpened) {
    // A fault in the panels is told before any question is asked about
    // their birth times.
    if (auto fault = pipeline::ValidateInputs(ReadPanel(Person::Boy), ReadPanel(Person::Girl))) {
      ShowFault(*fault);
      return;
    }
    for (const Person who : {Person::Boy, Person::Girl}) Atlas(who).AskAboutTheBirthTime();
  }
  // The panels are read again here, after the questions, so the calculation sees them as they are
  // at that moment.
  ShowOutcome(session::Calculate(session_, ReadPanel(Person::Boy), ReadPanel(Person::Girl)));
}

// A fault is shown like a validation fault, an incomplete match gets the check-the-file error, and
// a calculated result first warns if the precise moon was unavailable, then still shows the
// result.
void frmMain::ShowOutcome(const session::CalculationOutcome& outcome) {
  if (const auto* fault = std::get_if<pipeline::ValidationFault>(&outcome)) {
    ShowFault(*fault);
    return;
  }
  if (std::holds_alternative<session::IncompleteMatch>(outcome)) {
    platform_.ShowMessage(report::kCheckTheFile, session::MessageIcon::Error);
    return;
  }
  if (std::get<session::Calculated>(outcome).precise_unavailable) {
    platform_.ShowMessage(session::kPreciseMoonUnavailable, session::MessageIcon::Information);
  }
  navigator_.ShowResult(*this);
}

// After the message, the fault's action either focuses the widget it names or checks the option it
// names; if no child has that name, nothing more happens.
void frmMain::ShowFault(const pipeline::ValidationFault& fault) {
  platform_.ShowMessage(fault.Message, IconOf(fault.Icon));
  const QString control = ToQt(fault.ControlName());
  switch (fault.Action) {
    case pipeline::FaultAction::None:
      break;
    case pipeline::FaultAction::Focus:
      if (auto* widget = findChild<QWidget*>(control)) widget->setFocus(Qt::OtherFocusReason);
      break;
    case pipeline::FaultAction::ChooseOption:
      if (auto* option = findChild<QRadioButton*>(control)) option->setChecked(true);
      break;
  }
}

void frmMain::cmdOpen_Click() {
  session::FileDialogRequest request;
  request.Title = "Select the source file";
  request.Filter = "Gunamela (*.kun)";
  request.DefaultExtension = "kun";
  // The flags ask for an existing file and a dialog without the read-only choice.
  request.Flags = session::kFileMustExist | session::kHideReadOnly | session::kNoReadOnlyReturn;
  const auto path = platform_.ChooseFileToOpen(request);
  // An empty result, for example after the dialog is cancelled, does nothing.
  if (!path) return;
  OpenReadingFile(*path);
}

void frmMain::OpenReadingFile(const std::string& path) {
  // A name not ending in "kun", a file that is not a regular one (a fifo
  // would never end) or one that is no reading: nothing is read or changed.
  if (!session::OpenReadingInto(session_, path).names) {
    platform_.ShowMessage(report::kCheckTheFile, session::MessageIcon::Error);
    return;
  }
  // A reading that opened is matched at once through the same path as the Match button.
  cmdCalculate_Click();
}

void frmMain::cmdExit_Click() { close(); }

void frmMain::cmdDonate_Click() { OpenPage(session::pages::kDonate); }

void frmMain::cmdMaleBrowse_Click() { PlaceLookup(Person::Boy); }

void frmMain::cmdFemaleBrowse_Click() { PlaceLookup(Person::Girl); }

// The three fields are checked first; on a fault, the box the fault names gets focus. Otherwise
// the map search address for the place opens in the browser.
void frmMain::PlaceLookup(Person who) {
  const PanelControls& c = Panel(who);
  const std::string city = ToStd(c.txtCity->text());
  const std::string state = ToStd(c.txtState->text());
  const std::string country = ToStd(c.txtCountry->text());
  if (const auto fault = CheckPlaceForLookup(city, state, country)) {
    platform_.ShowMessage(fault->Message, session::MessageIcon::Error);
    if (auto* box = findChild<QWidget*>(ToQt(pipeline::ControlNameOf(who, fault->Field)))) {
      box->setFocus(Qt::OtherFocusReason);
    }
    return;
  }
  platform_.OpenWebAddress(MapSearchAddress(PlaceSearchText(city, state, country)));
}

void frmMain::lblMTZHelp_Click() { ShowTimeZonePicker(Person::Boy); }

void frmMain::lblFTZHelp_Click() { ShowTimeZonePicker(Person::Girl); }

void frmMain::ShowTimeZonePicker(Person who) {
  // The target is stored in the session before the picker opens, and the pick is written to the
  // target as it stands after the picker returns, not necessarily to `who`.
  session_.TimeZoneTarget = who;
  if (const auto pick = navigator_.PickTimeZone(*this)) {
    WritePickedZone(session_.TimeZoneTarget, *pick);
  }
}

void frmMain::mnuAbout_Click() { navigator_.ShowAbout(*this); }

void frmMain::OpenPage(std::string_view page_key) { session::OpenWebPage(platform_, page_key); }

void frmMain::closeEvent(QCloseEvent* event) {
  // The navigator takes this window away without closing it when the
  // result window takes its place; a close is the person's.
  event->accept();
  // The end handler is called only when one is set.
  if (session_.EndProgram) session_.EndProgram();
}

// ---- People ------------------------------------------------------------------

void frmMain::mnuPeople_Click() {
  // Nothing happens when the People window returns no choice.
  if (const auto choice = navigator_.ShowPeople(*this)) ApplyPeopleChoice(*choice);
}

void frmMain::ApplyPeopleChoice(const PeopleChoice& choice) {
  // For a match, both panels are filled and both profiles reset to id 0 with no notes, so a later
  // save adds new entries instead of editing the ones chosen; then the match runs.
  if (choice.action == PeopleChoice::Action::Match) {
    FillPanel(Person::Boy, choice.boy);
    FillPanel(Person::Girl, choice.girl);
    SetPeopleProfile(Person::Boy, 0, {});
    SetPeopleProfile(Person::Girl, 0, {});
    cmdCalculate_Click();
    return;
  }
  // Otherwise one panel is loaded and keeps the profile id and notes of the entry it came from, so
  // its next save edits that entry.
  FillPanel(choice.who, choice.panel);
  SetPeopleProfile(choice.who, choice.profile_id, choice.notes);
  Panel(choice.who).txtName->setFocus(Qt::OtherFocusReason);
}

std::int64_t frmMain::PeopleProfileOf(Person who) const {
  // Returns 0 while the panel is not linked to a stored entry.
  return (who == Person::Boy ? boy_profile_ : girl_profile_).id;
}

void frmMain::SetPeopleProfile(Person who, std::int64_t id, std::string notes) {
  (who == Person::Boy ? boy_profile_ : girl_profile_) = {id, std::move(notes)};
  // The caption follows the id: 0 means the next save adds a new entry, and any other id means it
  // edits that entry.
  Panel(who).cmdSave->setText(id == 0 ? QStringLiteral("Save to People")
                                      : QStringLiteral("Save Changes to People"));
}

void frmMain::cmdMaleSave_Click() { SaveToPeople(Person::Boy); }

void frmMain::cmdFemaleSave_Click() { SaveToPeople(Person::Girl); }

void frmMain::SaveToPeople(Person who) {
  // The panel passes the checks a match would put it through, with the
  // same messages, before anything is stored.
  const pipeline::PanelTexts panel = ReadPanel(who);
  if (const auto fault = session::ValidatePanel(panel, who)) {
    ShowFault(*fault);
    return;
  }
  // The library is opened afresh for each save; if it fails to open, the error is shown and
  // nothing is stored.
  const std::string path = navigator_.PeopleLibrary();
  auto library = profiles::Library::Open(path);
  if (!library) {
    platform_.ShowMessage("The people library could not be opened: " + library.error(),
                          session::MessageIcon::Error);
    return;
  }
  const PeopleProfile& stored = who == Person::Boy ? boy_profile_ : girl_profile_;
  profiles::ProfileEntry entry;
  entry.gender = who;
  entry.person = session::PersonFieldsOf(panel);
  // Notes are not shown in the panel; they carry over from the loaded entry so that an edit keeps
  // them.
  entry.notes = stored.notes;
  const profiles::ProfileComputer computer = session::ProgramComputer(session_);
  std::int64_t id = stored.id;
  profiles::Status saved;
  // A known id edits that entry; otherwise the entry is added and its new id is kept for later
  // saves.
  if (id != 0) {
    saved = library->Edit(id, entry, computer);
  } else if (auto added = library->Add(entry, computer)) {
    id = *added;
  } else {
    saved = profiles::Error{added.error()};
  }
  if (!saved) {
    platform_.ShowMessage(panel.Name + " could not be saved to People: " + saved.error(),
                          session::MessageIcon::Error);
    return;
  }
  // Recording the id turns the next save of this panel into an edit and changes the button's
  // caption.
  SetPeopleProfile(who, id, entry.notes);
  platform_.ShowMessage(panel.Name + " is saved to People.", session::MessageIcon::Information);
}

}  // namespace gunamela::ui
