// The result window: what it shows of a match, its tab strips and paging
// buttons, and its links.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include "pipeline/match.h"
#include "reference/fields.h"
#include "report/sinks.h"
#include "session/web_pages.h"
#include "ui/link_label.h"
#include "ui/picture_box.h"
#include "window_test_support.h"

using namespace gunamela;
using namespace gunamela::testing;

namespace {

// The sample match is built once, on the first call, and shared by every test as a const
// reference. A test that needs a changed match copies it first.
const pipeline::MatchResult& SampleMatch() {
  static const pipeline::MatchResult match = pipeline::MatchFromPanels(DelhiBoy(), PuneGirl());
  return match;
}

// Text of the plain-text edition with the line ends a text document shows.
QString DocumentText(const std::string& crlf_text) {
  // Turns every CRLF into '\n', which is the separator a text document's toPlainText uses between
  // paragraphs. A lone '\r' is kept.
  QString text = QString::fromStdString(crlf_text);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

}  // namespace

// Each slot gets a new Harness in init, and cleanup closes every window before dropping it.
// window_ is a QPointer, so it becomes null if the window is deleted.
class ResultWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Harness> h_;
  QPointer<ui::frmVedicResult> window_;

  // Opens a result window on the given match through the harness and keeps a guarded pointer to
  // it.
  void Open(const pipeline::MatchResult& match) { window_ = h_->NewResultWindow(match); }

  template <typename Control>
  Control* Get(const QString& name) {
    // Finds a control by object name under the window. A missing control ends the run with qFatal,
    // naming the control.
    auto* control = Child<Control>(window_, name);
    if (control == nullptr) qFatal("no control %s", qPrintable(name));
    return control;
  }

  // Clicks a tab of a strip as a person does.
  void ClickTab(QTabBar* strip, int tab) {
    // The tab number is 1-based: tab 2 clicks the centre of tabRect(1), using the tab bar's own
    // mouse handling.
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(tab - 1).center());
  }

  QStringList Captions(QTabBar* strip) const {
    // The captions keep their padding spaces, because the comparisons are against exact texts.
    QStringList captions;
    for (int i = 0; i < strip->count(); ++i) captions << strip->tabText(i);
    return captions;
  }

  // The caption labels on a page.
  QStringList LabelsOn(const QString& frame) {
    QStringList texts;
    // findChildren searches recursively, so labels nested inside other widgets on the page are
    // included.
    for (const QLabel* label : Get<QWidget>(frame)->findChildren<QLabel*>()) texts << label->text();
    return texts;
  }

 private slots:
  void init() { h_ = std::make_unique<Harness>(); }
  void cleanup() {
    CloseEverything();
    h_.reset();
  }

  void captions() {
    Open(SampleMatch());
    QCOMPARE(window_->windowTitle(), QStringLiteral("Gunamela v1.80"));
    QCOMPARE(Captions(window_->TSAll),
             (QStringList{"  Kundali Match  ", "  Boy's Rashi  ", "  Girl's Rashi  ",
                          "  Boy's Nakshatra  ", "  Girl's Nakshatra  ", "  About Software  "}));
    // The first three TSD captions are padded with eleven spaces on each side, the last two with
    // four.
    const QString eleven(11, QLatin1Char(' '));
    // The birth charts and the poruthams follow the three pages of the guna
    // milan.
    const QString four(4, QLatin1Char(' '));
    QCOMPARE(Captions(window_->TSD),
             (QStringList{eleven + "Boy's And Girl's Birth Details" + eleven,
                          eleven + "Guna Milan" + eleven, eleven + "Interpretation" + eleven,
                          four + "Birth Charts" + four, four + "Porutham" + four}));
    const QStringList rashi_pages{"Sign Characteristics", "Physique And Looks",     "Human Nature",
                                  "Career And Finance",   "Love And Compatibility", "Health",
                                  "Lucky for Rashi",      "About Software"};
    QCOMPARE(Captions(window_->TSM), rashi_pages);
    QCOMPARE(Captions(window_->TSF), rashi_pages);
    const QStringList nakshatra_pages{
        "More About Nakshatra",  "General And Physical Features",  "Positive Human Traits",
        "Negative Human Traits", "Career And Health And Domestic", "About Software"};
    QCOMPARE(Captions(window_->TSNM), nakshatra_pages);
    QCOMPARE(Captions(window_->TSNF), nakshatra_pages);
    QCOMPARE(window_->fraGuna->title(),
             QStringLiteral("Your Kundali Match on the basis of Ashta Kutas Guna Milan"));
    QCOMPARE(window_->fraFNakshatra->title(), QStringLiteral("Girl's Nakshatra Information"));
    // The boy's career page keeps its own spelling.
    QVERIFY(LabelsOn(QStringLiteral("Frame4")).contains(QStringLiteral("Carrer And Finance")));
    QVERIFY(LabelsOn(QStringLiteral("Frame12")).contains(QStringLiteral("Career And Finance")));
    QCOMPARE(window_->lblHyperlink->text(),
             QStringLiteral("Visit https://www.gunamela.org For Detailed Anlaysis"));
  }

  void opensOnFirstTabsAndPages() {
    Open(SampleMatch());
    // SelectedTab counts from 1. Every strip opens on tab 1 showing its first frame, and for the
    // four record sections that is the first of their frame runs: Frame1, Frame9, Frame17 and
    // Frame23.
    const std::vector<std::pair<const char*, const char*>> fronts = {
        {"TSAll", "fraGuna"}, {"TSD", "fraUserDetails"}, {"TSM", "Frame1"},
        {"TSF", "Frame9"},    {"TSNM", "Frame17"},       {"TSNF", "Frame23"}};
    for (const auto& [strip, frame] : fronts) {
      QCOMPARE(window_->SelectedTab(QLatin1String(strip)), 1);
      QCOMPARE(window_->FrontFrame(QLatin1String(strip))->objectName(), QLatin1String(frame));
    }
  }

  void detailLabels_data() {
    QTest::addColumn<pipeline::PanelTexts>("boy");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("dob");
    QTest::addColumn<QString>("tob");
    QTest::addColumn<QString>("pob");
    // The time is shown as hour:minute:seconds with no zero padding, so 10:30 reads "10:30:0".
    QTest::newRow("sample") << DelhiBoy() << "Your Name: Rahul Sharma"
                            << "Your Date Of Birth: August 15, 1985"
                            << "Your Time Of Birth: 10:30:0"
                            << "Your Place Of Birth: New Delhi, Delhi, India";
    // The index fields hold positions, not values. DayIndex 4 shows day 5, MonthIndex 2 shows
    // March, and YearIndex is an offset from kFirstYear. Hour index 7 and minute index 5 read
    // "7:5:0".
    pipeline::PanelTexts early = DelhiBoy();
    early.Name = "  Ravi ";
    early.DayIndex = 4;
    early.MonthIndex = 2;
    early.YearIndex = 1980 - pipeline::kFirstYear;
    early.HourIndex = 7;
    early.MinuteIndex = 5;
    // Spaces around the name and city are trimmed. The state and country stay those of the sample
    // boy.
    early.City = " Agra ";
    QTest::newRow("no leading zeros, trimmed") << early << "Your Name: Ravi"
                                               << "Your Date Of Birth: March 5, 1980"
                                               << "Your Time Of Birth: 7:5:0"
                                               << "Your Place Of Birth: Agra, Delhi, India";
    // Hour index 12 shows as 12 and minute index 0 as 0.
    pipeline::PanelTexts noon = DelhiBoy();
    noon.HourIndex = 12;
    noon.MinuteIndex = 0;
    QTest::newRow("noon") << noon << "Your Name: Rahul Sharma"
                          << "Your Date Of Birth: August 15, 1985"
                          << "Your Time Of Birth: 12:0:0"
                          << "Your Place Of Birth: New Delhi, Delhi, India";
  }
  void detailLabels() {
    QFETCH(pipeline::PanelTexts, boy);
    // A match made from panel texts must not count as coming from a reading.
    QVERIFY(!ui::IsFromReading(pipeline::MatchFromPanels(boy, PuneGirl())));
    QFETCH(QString, name);
    QFETCH(QString, dob);
    QFETCH(QString, tob);
    QFETCH(QString, pob);
    Open(pipeline::MatchFromPanels(boy, PuneGirl()));
    QCOMPARE(window_->lblMName->text(), name);
    QCOMPARE(window_->lblMDOB->text(), dob);
    QCOMPARE(window_->lblMTOB->text(), tob);
    QCOMPARE(window_->lblMPOB->text(), pob);
    // The girl's panel is the same in every row, so her four labels are fixed texts.
    QCOMPARE(window_->lblFName->text(), QStringLiteral("Your Partner's Name: Priya Deshpande"));
    QCOMPARE(window_->lblFDOB->text(),
             QStringLiteral("Your Partner's Date Of Birth: March 3, 1988"));
    QCOMPARE(window_->lblFTOB->text(), QStringLiteral("Your Partner's Time Of Birth: 6:45:0"));
    QCOMPARE(window_->lblFPOB->text(),
             QStringLiteral("Your Partner's Place Of Birth: Pune, Maharashtra, India"));
  }

  void grid() {
    const pipeline::MatchResult& match = SampleMatch();
    Open(match);
    // Each lblVarna_i found by name must be the same widget as lblVarna[i] and hold the i-th entry
    // of GridTexts, for all kGridLabelCount labels.
    const auto expected = pipeline::GridTexts(match);
    for (int i = 0; i < pipeline::kGridLabelCount; ++i) {
      auto* label = Get<QLabel>(QStringLiteral("lblVarna_%1").arg(i));
      QCOMPARE(label, window_->lblVarna[static_cast<std::size_t>(i)]);
      QCOMPARE(label->text(), QString::fromStdString(expected[static_cast<std::size_t>(i)]));
    }
    // Fixed texts of the grid, whatever the couple.
    for (int k = 0; k < 8; ++k) {
      // The labels at 5k+2, for k from 0 to 7, hold the row numbers 1 to 8. Index 2 reads "1" and
      // index 37 reads "8".
      QCOMPARE(window_->lblVarna[static_cast<std::size_t>(5 * k + 2)]->text(),
               QString::number(k + 1));
    }
    QCOMPARE(window_->lblVarna[40]->text(), QStringLiteral("36"));
    QCOMPARE(window_->lblVarna[4]->text(), QStringLiteral("Work"));
    // The sentence in label 43 embeds the text of label 41, so the two must agree.
    QCOMPARE(window_->lblVarna[43]->text(), QStringLiteral("You Have Obtained ") +
                                                window_->lblVarna[41]->text() +
                                                QStringLiteral(" Points Out Of 36 Points"));
  }

  void interpretation() {
    const pipeline::MatchResult& match = SampleMatch();
    Open(match);
    report::PlainTextSink plain;
    // The window's text must equal the Screen edition of the Guna report, built into a
    // PlainTextSink and with its CRLFs turned into '\n'.
    report::BuildReport(report::ReportKind::Guna, report::ReportEdition::Screen, match, plain);
    QCOMPARE(window_->RTB->toPlainText(), DocumentText(plain.Text()));
    QVERIFY(window_->RTB->isReadOnly());

    // The summary is blue and bold; the person block before it in the default colour.
    const QTextDocument* document = window_->RTB->document();
    // find locates the summary text. The format of the first fragment in its block must be pure
    // blue, 0,0,255, and bold.
    const QTextBlock summary = document->find(QString::fromStdString(match.Summary)).block();
    const QTextCharFormat format = summary.begin().fragment().charFormat();
    QCOMPARE(format.foreground().color(), QColor(0, 0, 255));
    QCOMPARE(format.fontWeight(), int(QFont::Bold));
    const QTextBlock name = document->find(QStringLiteral("Name: Rahul Sharma")).block();
    // The person block's first fragment has no foreground brush set at all, so it takes the
    // editor's default colour.
    QVERIFY(!name.begin().fragment().charFormat().hasProperty(QTextFormat::ForegroundBrush));
  }

  void sections() {
    const pipeline::MatchResult& match = SampleMatch();
    // The expected texts below assume the sample boy is Cancer with the Pushya star.
    QCOMPARE(match.BoySign, std::string("Cancer"));
    QCOMPARE(match.BoyNakshatra, std::string("Pushya"));
    Open(match);
    // The heading label and the English-name box show two different names for the same sign.
    QCOMPARE(window_->lblMRashi->text(), QStringLiteral("Kataka"));
    QCOMPARE(window_->BoxText(QStringLiteral("txtMEnglishName")), QStringLiteral("Cancer"));
    QCOMPARE(window_->BoxText(QStringLiteral("txtMSymbol")), QStringLiteral("The Crab"));
    QCOMPARE(window_->BoxText(QStringLiteral("txtMLuckyNumbers")), QStringLiteral("2, 7, 9"));
    QCOMPARE(window_->BoxText(QStringLiteral("txtMBestPeriodOfActivity")), QStringLiteral("Night"));
    QCOMPARE(window_->BoxText(QStringLiteral("txtMNature")),
             QString::fromUtf8(match.BoyRashiInfo->Nature.data(),
                               static_cast<qsizetype>(match.BoyRashiInfo->Nature.size())));
    // The picture path ends in the sign's name plus ".svg", and the pixmap must actually have
    // loaded.
    QVERIFY(window_->picMRashi->PicturePath().endsWith(QLatin1String("/Cancer.svg")));
    QVERIFY(!window_->picMRashi->pixmap().isNull());

    const QString girl_sign = QString::fromStdString(match.GirlSign);
    QCOMPARE(window_->BoxText(QStringLiteral("txtFEnglishName")), girl_sign);
    QVERIFY(window_->picFRashi->PicturePath().endsWith(QStringLiteral("/%1.svg").arg(girl_sign)));

    QCOMPARE(window_->lblNMNakshatra->text(), QStringLiteral("Pushya"));
    QCOMPARE(window_->BoxText(QStringLiteral("txtNMRullingDeva")), QStringLiteral("Brihaspati"));
    QCOMPARE(window_->BoxText(QStringLiteral("txtNMDosha")), QStringLiteral("Pitta"));
    QCOMPARE(window_->BoxText(QStringLiteral("txtNMAnimalSymbol")), QStringLiteral("Sheep"));
    QVERIFY(window_->picMNakshatra->PicturePath().endsWith(QLatin1String("/Pushya.svg")));
    QCOMPARE(window_->lblNFNakshatra->text(), QString::fromStdString(match.GirlNakshatra));
    QVERIFY(!window_->BoxText(QStringLiteral("txtNFGeneralAndPhysicalFeatures")).isEmpty());
  }

  // Every field of the two record tables has its box, on its page, with its
  // caption beside it, filled from its member.
  void fieldsFromTheTable() {
    const pipeline::MatchResult& match = SampleMatch();
    Open(match);
    // letters is the box-name prefix, "M" for the boy and "F" for the girl. first_frame is the
    // frame number of the section's first page.
    struct Section {
      const char* letters;
      int first_frame;
      bool boy;
    };
    for (const Section& section : {Section{"M", 1, true}, Section{"F", 9, false}}) {
      const reference::RashiInfo& record = section.boy ? *match.BoyRashiInfo : *match.GirlRashiInfo;
      // Heading fields are skipped. Every other field's box is named txt, then the letters, then
      // the field name, and holds the record's member read through the field's pointer-to-member.
      for (const reference::RashiField& field : reference::kRashiFields) {
        if (field.place == reference::kHeadingPlace) continue;
        const QString box = QStringLiteral("txt%1%2").arg(QLatin1String(section.letters),
                                                          QString::fromUtf8(field.name.data()));
        QCOMPARE(window_->BoxText(box).toStdString(), std::string(record.*field.value));
        // Header-place fields sit on fraMRashi or fraFRashi. Every other field sits on
        // Frame(first_frame + place − 1), so a girl's field with place 3 is on Frame11.
        const QString on =
            field.place == reference::kHeaderPlace
                ? QStringLiteral("fra%1Rashi").arg(QLatin1String(section.letters))
                : QStringLiteral("Frame%1").arg(section.first_frame + field.place - 1);
        QVERIFY2(Get<QWidget>(on)->findChild<QWidget*>(box) != nullptr, qPrintable(box));
        // WindowCaption is asked per side, so the caption beside a box may differ between the boy
        // and the girl.
        const std::string_view caption = reference::WindowCaption(field, section.boy);
        QVERIFY2(LabelsOn(on).contains(
                     QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()))),
                 qPrintable(box));
      }
    }
    // Only the girl's nakshatra record is checked. A field with a place above zero must sit on
    // Frame(23 + place − 1), so place 2 is on Frame24. Other non-heading fields are checked only
    // for their text.
    for (const reference::NakshatraField& field : reference::kNakshatraFields) {
      if (field.place == reference::kHeadingPlace) continue;
      const QString box = QStringLiteral("txtNF") + QString::fromUtf8(field.name.data());
      QCOMPARE(window_->BoxText(box).toStdString(),
               std::string((*match.GirlNakshatraInfo).*field.value));
      if (field.place > 0) {
        const QString page = QStringLiteral("Frame%1").arg(23 + field.place - 1);
        QVERIFY2(Get<QWidget>(page)->findChild<QWidget*>(box) != nullptr, qPrintable(box));
      }
    }
  }

  void missingRecordsLeaveTheirOwnSectionEmpty() {
    // A boy without records must not take the girl's, nor keep what the
    // window showed of the match before.
    Open(SampleMatch());
    pipeline::MatchResult match = SampleMatch();
    // The boy's records are dropped and the girl's are swapped for another sign's. Then Fill runs
    // on the same window that showed the sample. The boy's headings must fall back to "Rashi" and
    // "Nakshatra", with empty boxes and empty picture paths.
    match.BoyRashiInfo.reset();
    match.BoyNakshatraInfo.reset();
    match.GirlRashiInfo = reference::RashiInfoOf("Leo");
    match.GirlNakshatraInfo = reference::NakshatraInfoOf("Poorva Phalguni");
    window_->Fill(match);
    QCOMPARE(window_->lblMRashi->text(), QStringLiteral("Rashi"));
    QCOMPARE(window_->BoxText(QStringLiteral("txtMEnglishName")), QString());
    QCOMPARE(window_->BoxText(QStringLiteral("txtMHealth")), QString());
    QVERIFY(window_->picMRashi->PicturePath().isEmpty());
    QCOMPARE(window_->lblNMNakshatra->text(), QStringLiteral("Nakshatra"));
    QCOMPARE(window_->BoxText(QStringLiteral("txtNMRullingPlanet")), QString());
    QVERIFY(window_->picMNakshatra->PicturePath().isEmpty());

    QCOMPARE(window_->lblFRashi->text(), QStringLiteral("Simha"));
    QCOMPARE(window_->BoxText(QStringLiteral("txtFEnglishName")), QStringLiteral("Leo"));
    QCOMPARE(window_->lblNFNakshatra->text(), QStringLiteral("Poorva Phalguni"));
    // A space in the star's name becomes an underscore in the picture file: "Poorva Phalguni"
    // gives "Poorva_Phalguni.svg".
    QVERIFY(window_->picFNakshatra->PicturePath().endsWith(QLatin1String("/Poorva_Phalguni.svg")));
  }

  void pagingButtons_data() {
    // strip is the section's tab bar and prefix the middle of its button names. top_tab is the
    // TSAll tab that opens the section, first_frame the frame of its page 1, and pages its page
    // count. The girl's rashi section, for example, is TSAll tab 3 with Frame9 to Frame16.
    QTest::addColumn<QString>("strip");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("top_tab");
    QTest::addColumn<int>("first_frame");
    QTest::addColumn<int>("pages");
    QTest::newRow("boy's rashi") << "TSM"
                                 << "M" << 2 << 1 << 8;
    QTest::newRow("girl's rashi") << "TSF"
                                  << "F" << 3 << 9 << 8;
    QTest::newRow("boy's nakshatra") << "TSNM"
                                     << "NM" << 4 << 17 << 6;
    QTest::newRow("girl's nakshatra") << "TSNF"
                                      << "NF" << 5 << 23 << 6;
  }
  void pagingButtons() {
    QFETCH(QString, strip);
    QFETCH(QString, prefix);
    QFETCH(int, top_tab);
    QFETCH(int, first_frame);
    QFETCH(int, pages);
    Open(SampleMatch());
    ClickTab(window_->TSAll, top_tab);
    QCOMPARE(window_->SelectedTab(QStringLiteral("TSAll")), top_tab);
    auto* tabs = Get<QTabBar>(strip);

    // Checks both the strip's 1-based selection and the front frame. For the boy's nakshatra
    // section, page 3 must show Frame19.
    auto expect_page = [&](int page) {
      QCOMPARE(window_->SelectedTab(strip), page);
      QCOMPARE(window_->FrontFrame(strip)->objectName(),
               QStringLiteral("Frame%1").arg(first_frame + page - 1));
    };
    // Buttons exist exactly where a neighbouring page does.
    QVERIFY(Child<QPushButton>(window_, QStringLiteral("cmd%1Back1").arg(prefix)) == nullptr);
    QVERIFY(Child<QPushButton>(window_, QStringLiteral("cmd%1Next%2").arg(prefix).arg(pages)) ==
            nullptr);

    // Next from the first page to the last, then Back all the way.
    for (int page = 1; page < pages; ++page) {
      auto* next = Get<QPushButton>(QStringLiteral("cmd%1Next%2").arg(prefix).arg(page));
      QCOMPARE(next->text(), QStringLiteral("Next"));
      QVERIFY(next->isVisible());
      QTest::mouseClick(next, Qt::LeftButton);
      expect_page(page + 1);
    }
    // Each Back button is likewise named by its own page: cmdMBack2 leads to page 1.
    for (int page = pages; page > 1; --page) {
      auto* back = Get<QPushButton>(QStringLiteral("cmd%1Back%2").arg(prefix).arg(page));
      QCOMPARE(back->text(), QStringLiteral("Back"));
      QTest::mouseClick(back, Qt::LeftButton);
      expect_page(page - 1);
    }
    // A tab click shows the page the buttons show.
    for (int page = pages; page >= 1; --page) {
      ClickTab(tabs, page);
      expect_page(page);
    }
    // The other sections and the top strip are where they were.
    QCOMPARE(window_->SelectedTab(QStringLiteral("TSAll")), top_tab);
    QCOMPARE(window_->SelectedTab(QStringLiteral("TSD")), 1);
  }

  void topAndGunaTabs() {
    Open(SampleMatch());
    const QStringList top_frames{"fraGuna",       "fraMRashi",     "fraFRashi",
                                 "fraMNakshatra", "fraFNakshatra", "fraAbout"};
    // Clicking from the last tab down to the first means every click lands on a tab that is not
    // already current.
    for (int tab = 6; tab >= 1; --tab) {
      ClickTab(window_->TSAll, tab);
      QCOMPARE(window_->SelectedTab(QStringLiteral("TSAll")), tab);
      QCOMPARE(window_->FrontFrame(QStringLiteral("TSAll"))->objectName(), top_frames[tab - 1]);
    }
    const QStringList guna_frames{"fraUserDetails", "fraTable", "fraInterpretation", "fraCharts",
                                  "fraPorutham"};
    for (int tab : {5, 4, 3, 2, 1}) {
      ClickTab(window_->TSD, tab);
      QCOMPARE(window_->FrontFrame(QStringLiteral("TSD"))->objectName(), guna_frames[tab - 1]);
    }
    QCOMPARE(window_->SelectedTab(QStringLiteral("TSX")), 0);
  }

  void saveHasAReportForTheFirstFiveTabs() {
    // ReportKindOfTab maps tabs 1 to 5 to the report kind whose integer value equals the tab, so
    // tab 3 gives kind 3. Tabs 0 and 6 have no kind.
    QVERIFY(!ui::ReportKindOfTab(0));
    for (int tab = 1; tab <= 5; ++tab) QCOMPARE(int(*ui::ReportKindOfTab(tab)), tab);
    QVERIFY(!ui::ReportKindOfTab(6));
    Open(SampleMatch());
    QCOMPARE(window_->cmdSave->text(), QStringLiteral("&Save"));
    // Tab 6 has no report, so Save must leave the window open, show no message and not end the
    // program.
    ClickTab(window_->TSAll, 6);
    QTest::mouseClick(window_->cmdSave, Qt::LeftButton);
    QVERIFY(window_->isVisible());
    QVERIFY(h_->platform.messages.empty());
    QCOMPARE(h_->programs_ended, 0);
  }

  void menus() {
    Open(SampleMatch());
    QStringList bar;
    // Menu texts keep their & mnemonics. Separators in the Help menu are recorded as "-".
    for (QAction* a : window_->menuBar()->actions()) bar << a->text();
    QCOMPARE(bar, (QStringList{"&File", "Se&ttings", "&Help", "&Donate", "Make Money &Online"}));
    QStringList help;
    for (QAction* a : window_->mnuHelp->actions()) {
      help << (a->isSeparator() ? QStringLiteral("-") : a->text());
    }
    QCOMPARE(help, (QStringList{"&Online Help", "&Visit Us Online", "-",
                                "Check for Software &Update", "-", "&About Software"}));
    QCOMPARE(window_->mnuBack->text(), QStringLiteral("&Back"));
  }

  void webPages_data() {
    // trigger is the object name of an action or a link label. page is the key that
    // session::PageAddress turns into the one address expected to be opened.
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("page");
    QTest::newRow("mnuOnline") << "mnuOnline"
                               << "help-web-page";
    QTest::newRow("mnuVisit") << "mnuVisit"
                              << "home-page";
    QTest::newRow("mnuUpdate") << "mnuUpdate"
                               << "download-web-page";
    QTest::newRow("mnuDonate") << "mnuDonate"
                               << "donate";
    QTest::newRow("mnuMakeMoney") << "mnuMakeMoney"
                                  << "fully-branded";
    QTest::newRow("lblHyperlink") << "lblHyperlink"
                                  << "home-page";
    QTest::newRow("lblFullBrand") << "lblFullBrand"
                                  << "fully-branded";
    QTest::newRow("lblHomePage") << "lblHomePage"
                                 << "home-page";
    QTest::newRow("lblCobrand, not co-brand") << "lblCobrand"
                                              << "fully-branded";
    QTest::newRow("Label13") << "Label13"
                             << "home-page";
    QTest::newRow("Label36") << "Label36"
                             << "home-page";
    QTest::newRow("Label58") << "Label58"
                             << "home-page";
    QTest::newRow("Label4") << "Label4"
                            << "fully-branded";
    QTest::newRow("Label6") << "Label6"
                            << "fully-branded";
    QTest::newRow("Label8") << "Label8"
                            << "fully-branded";
  }
  void webPages() {
    QFETCH(QString, trigger);
    QFETCH(QString, page);
    Open(SampleMatch());
    // An action can be triggered directly, but a label must be clicked. First, every stacked
    // widget between the label and the window is turned to the page holding it, because a label on
    // a hidden page would not receive the click.
    if (auto* action = Child<QAction>(window_, trigger)) {
      action->trigger();
    } else {
      auto* link = Get<ui::LinkLabel>(trigger);
      // Bring the link's page to the front, as a person must.
      for (QWidget* w = link; w != nullptr && w != window_; w = w->parentWidget()) {
        if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget())) {
          stack->setCurrentWidget(w);
        }
      }
      QTest::mouseClick(link, Qt::LeftButton);
    }
    // Exactly one address may be opened, and it must be the expected one.
    QCOMPARE(h_->platform.addresses,
             std::vector<std::string>{session::PageAddress(page.toStdString())});
  }
};

GUNAMELA_WINDOW_TEST_MAIN(ResultWindowTest)
#include "result_window_test.moc"
