// The result window's pages beyond the guna milan: both birth charts with
// their style switch, the Manglik verdicts, the ten poruthams, the dosha
// lines under the grid, and the Settings menu's rule sets.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "matching/exceptions.h"
#include "matching/porutham.h"
#include "report/shift_text.h"
#include "session/commands.h"
#include "session/whole_chart.h"
#include "ui/chart_view.h"
#include "ui/frm_save.h"
#include "window_test_support.h"

using namespace gunamela;
using namespace gunamela::testing;
using pipeline::Person;

namespace {

// Joins the lines with '\n' and adds no newline at the end, so a label filled from a vector of
// lines can be compared whole. An empty vector gives an empty string, and a single line comes back
// unchanged.
QString Lines(const std::vector<std::string>& lines) {
  QStringList texts;
  for (const std::string& line : lines) texts << QString::fromStdString(line);
  return texts.join(QLatin1Char('\n'));
}

// Uses the view's data pointer and its size instead of looking for a terminator. A string_view
// that points into a longer buffer therefore converts only its own characters, read as UTF-8.
QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Every text a layout puts in its houses, house by house.
QStringList Texts(const horoscope::ChartLayout& layout) {
  // Gives one entry per house, in the layout's order. Each entry is the sign text followed by that
  // house's label texts, joined by spaces. Two layouts compare equal only when every house holds
  // the same texts in the same order. The positions and sizes of the boxes play no part.
  QStringList texts;
  for (const horoscope::HouseCell& house : layout.houses) {
    QStringList in_house{Q(house.sign_text.text)};
    for (const horoscope::TextBox& label : house.labels) in_house << Q(label.text);
    texts << in_house.join(QLatin1Char(' '));
  }
  return texts;
}

// Sets only the four sign and star names, in the order boy sign, boy star, girl sign, girl star.
// Every other StoredNames field keeps its default.
pipeline::StoredNames Reading(const char* boy_sign, const char* boy_star, const char* girl_sign,
                              const char* girl_star) {
  pipeline::StoredNames names;
  names.BoySign = boy_sign;
  names.BoyNakshatra = boy_star;
  names.GirlSign = girl_sign;
  names.GirlNakshatra = girl_star;
  return names;
}

// Builds the key a stored value has in the platform's settings map: the moon setting section, a
// slash, then the key passed through report::ShiftText. The tests look values up with at() under
// this key.
std::string StoredKey(std::string_view key) {
  return std::string(session::kMoonSettingSection) + "/" + report::ShiftText(key);
}

// Pixels of a widget's picture that are not the background's colour.
int InkedPixels(QWidget* widget) {
  // The top-left pixel is taken as the background, so the count only means something while that
  // corner is left undrawn. Any exact colour mismatch counts, including antialiased edge pixels.
  const QImage image = widget->grab().toImage();
  const QRgb background = image.pixel(0, 0);
  int inked = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) inked += image.pixel(x, y) != background ? 1 : 0;
  }
  return inked;
}

}  // namespace

// Every slot runs on a Harness built in init and dropped in cleanup after CloseEverything. The
// session, platform settings and windows one test changes are gone before the next test starts.
class ResultPagesTest : public QObject {
  Q_OBJECT

 private:
  // Owns the session, platform and navigator that the result windows are built on. It is replaced
  // for each test.
  std::unique_ptr<Harness> h_;

  // A match from the input window, as a person makes it.
  ui::frmVedicResult* Calculate(const pipeline::PanelTexts& boy = DelhiBoy(),
                                const pipeline::PanelTexts& girl = PuneGirl()) {
    // Follows a person's path through the input window: fill both panels, click Calculate, let the
    // input window finish closing, then fetch the open result window by its object name. Callers
    // check the returned pointer for null.
    ui::frmMain* input = h_->NewInputWindow();
    input->FillPanel(Person::Boy, boy);
    input->FillPanel(Person::Girl, girl);
    QTest::mouseClick(input->cmdCalculate, Qt::LeftButton);
    FinishClosing();
    return TheOpenWindow<ui::frmVedicResult>("frmVedicResult");
  }

  // A saved reading scored as the open command scores it.
  ui::frmVedicResult* CalculateReading(const pipeline::StoredNames& names) {
    // Setting ReadingOpened and StoredNames before session::Calculate is what makes the session
    // score the stored names and not panel texts. Any outcome other than Calculated ends the whole
    // run through qFatal, not just one test.
    h_->session.ReadingOpened = true;
    h_->session.StoredNames = names;
    const auto outcome = session::Calculate(h_->session, {}, {});
    if (!std::holds_alternative<session::Calculated>(outcome)) qFatal("reading not scored");
    // The window is built straight from the harness parts and filled with the session's latest
    // result and certainty, bypassing the input window. It is shown so that clicks and grabs reach
    // it.
    auto* window = new ui::frmVedicResult(h_->session, h_->platform, h_->navigator);
    window->Fill(*h_->session.LatestResult, h_->session.LatestCertainty);
    window->show();
    return window;
  }

  static void ClickTab(QTabBar* strip, int tab) {
    // Tabs are numbered from 1, as SelectedTab reports them. ClickTab(strip, 4) clicks the centre
    // of tabRect(3), the fourth tab. Clicking the rectangle goes through the tab bar's own mouse
    // handling instead of setting the index directly.
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(tab - 1).center());
  }

  static bool Shows(const QWidget* window, const QLabel* label) {
    // A label counts as shown only when it is both visible relative to the window and non-empty. A
    // visible empty label and a hidden filled one both count as not shown.
    return label->isVisibleTo(window) && !label->text().isEmpty();
  }

  static QAction* Item(const QWidget* window, const char* name) {
    // Menu actions are found by object name. A missing one ends the run with qFatal, because every
    // later use would dereference it.
    auto* item = window->findChild<QAction*>(QLatin1String(name));
    if (item == nullptr) qFatal("no menu item %s", name);
    return item;
  }

 private slots:
  void init() { h_ = std::make_unique<Harness>(); }
  void cleanup() {
    CloseEverything();
    h_.reset();
  }

  // ---- Birth charts ---------------------------------------------------------------

  void chartsOfAMatch() {
    ui::frmVedicResult* window = Calculate();
    QVERIFY(window != nullptr);
    QVERIFY(h_->session.LatestCharts);
    const session::CoupleWholeCharts& charts = *h_->session.LatestCharts;

    // tabText takes a zero-based index, so index 3 is the same tab that ClickTab(TSD, 4) selects
    // on the next line.
    QCOMPARE(window->TSD->tabText(3).trimmed(), QStringLiteral("Birth Charts"));
    ClickTab(window->TSD, 4);
    QCOMPARE(window->FrontFrame(QStringLiteral("TSD")), window->fraCharts);
    // A fresh harness has no stored style, so the page opens on North Indian.
    QVERIFY(window->optNorthIndian->isChecked());
    QVERIFY(!Shows(window, window->lblChartsMissing));
    QCOMPARE(window->lblMChartName->text(), QStringLiteral("Rahul Sharma"));
    QCOMPARE(window->lblFChartName->text(), QStringLiteral("Priya Deshpande"));
    for (const auto& [label, person] :
         {std::pair{window->lblMChartLagna, &charts.boy}, {window->lblFChartLagna, &charts.girl}}) {
      // Each lagna label must read "Lagna in " plus the sign of its own person's lagna. Labels
      // swapped between the two persons would fail here.
      QCOMPARE(label->text(), QStringLiteral("Lagna in ") +
                                  Q(horoscope::SignName(person->chart.lagna.position.sign)));
    }
    for (const auto& [view, person] :
         {std::pair{window->picMChart, &charts.boy}, {window->picFChart, &charts.girl}}) {
      QVERIFY(view->isVisibleTo(window));
      QVERIFY(view->Layout());
      QVERIFY(view->Layout()->style == horoscope::ChartStyle::NorthIndian);
      // Each view's layout must equal one built independently from its person's chart marks in the
      // same style. The comparison goes house by house through Texts.
      QCOMPARE(Texts(*view->Layout()),
               Texts(horoscope::LayoutChart(horoscope::ChartStyle::NorthIndian,
                                            horoscope::MarksOf(person->chart))));
    }
    // The two persons' charts differ, so neither view shows the other's.
    QVERIFY(Texts(*window->picMChart->Layout()) != Texts(*window->picFChart->Layout()));
    // Something is drawn, and more than an empty square would be.
    QTest::qWait(10);
    // The short wait above lets pending paint events run before grab reads the view's picture.
    QVERIFY(InkedPixels(window->picMChart) > 2000);
  }

  void styleSwitchIsRemembered() {
    ui::frmVedicResult* window = Calculate();
    QVERIFY(window != nullptr);
    ClickTab(window->TSD, 4);
    // One click on the South Indian option must change three things: the session's ChartStyle, the
    // stored setting, and the layouts of both views.
    QTest::mouseClick(window->optSouthIndian, Qt::LeftButton);
    QVERIFY(window->optSouthIndian->isChecked());
    QVERIFY(h_->session.ChartStyle == horoscope::ChartStyle::SouthIndian);
    // The settings map holds the shifted text, so the expected value goes through ShiftText as
    // well.
    QCOMPARE(h_->platform.settings.at(StoredKey(session::kChartStyleKey)),
             report::ShiftText("south"));
    QVERIFY(session::StoredChartStyle(h_->platform) == horoscope::ChartStyle::SouthIndian);
    for (ui::ChartView* view : {window->picMChart, window->picFChart}) {
      QVERIFY(view->Layout()->style == horoscope::ChartStyle::SouthIndian);
    }
    // The report saved from here draws the charts as the page does.
    const pipeline::ManglikReport& report = *h_->session.LatestResult->Manglik;
    // The Manglik report in the latest result records the style's name and the boy's drawing in
    // that style. A style switch therefore rebuilds what a saved report contains, not only the two
    // views.
    QCOMPARE(report.chart_style, std::string("South Indian"));
    QCOMPARE(report.boy_chart_svg, session::ChartDrawing(h_->session.LatestCharts->boy,
                                                         horoscope::ChartStyle::SouthIndian));

    // The next match opens in the style chosen.
    QTest::mouseClick(window->cmdBack, Qt::LeftButton);
    // Back closes this result window. The next Calculate builds a new window, which must start
    // from the stored style and not from the default.
    FinishClosing();
    window = Calculate();
    QVERIFY(window != nullptr);
    QVERIFY(window->optSouthIndian->isChecked());
    QVERIFY(window->picMChart->Layout()->style == horoscope::ChartStyle::SouthIndian);

    // Switching back must overwrite the session value and the stored value alike.
    QTest::mouseClick(window->optNorthIndian, Qt::LeftButton);
    QVERIFY(h_->session.ChartStyle == horoscope::ChartStyle::NorthIndian);
    QVERIFY(session::StoredChartStyle(h_->platform) == horoscope::ChartStyle::NorthIndian);
    QVERIFY(window->picFChart->Layout()->style == horoscope::ChartStyle::NorthIndian);
  }

  void readingHasNoCharts() {
    // A reading holds only sign and star names, so there are no whole charts to draw. The charts
    // page shows its missing note instead, both views stay hidden with no layout, and every
    // Manglik and lagna label is hidden.
    ui::frmVedicResult* window = CalculateReading(Reading("Cancer", "Pushya", "Taurus", "Rohini"));
    ClickTab(window->TSD, 4);
    QVERIFY(Shows(window, window->lblChartsMissing));
    QVERIFY(window->lblChartsMissing->text().contains(QLatin1String("no birth chart to draw")));
    QVERIFY(window->lblChartsMissing->text().contains(QLatin1String("birth details")));
    QVERIFY(!window->picMChart->isVisibleTo(window));
    QVERIFY(!window->picMChart->Layout());
    for (QLabel* label : {window->lblMManglik, window->lblFManglik, window->lblMLagnaStay,
                          window->lblFLagnaStay, window->lblCoupleManglik}) {
      // QVERIFY2 prints the object name of the label that failed.
      QVERIFY2(label->isHidden(), qPrintable(label->objectName()));
    }
  }

  // ---- Manglik --------------------------------------------------------------------

  void manglikLines() {
    ui::frmVedicResult* window = Calculate();
    QVERIFY(window != nullptr);
    const session::CoupleWholeCharts& charts = *h_->session.LatestCharts;
    // Each person's label is that person's ManglikLines joined by '\n', the same join that Lines
    // performs.
    QCOMPARE(window->lblMManglik->text(), Lines(session::ManglikLines(charts.boy)));
    QCOMPARE(window->lblFManglik->text(), Lines(session::ManglikLines(charts.girl)));
    QVERIFY(window->lblMManglik->text().startsWith(QLatin1String("Manglik: ")));
    QCOMPARE(window->lblMLagnaStay->text(), Q(session::LagnaStayText(charts.boy)));
    QCOMPARE(window->lblFLagnaStay->text(), Q(session::LagnaStayText(charts.girl)));
    QCOMPARE(window->lblCoupleManglik->text(), Q(session::CoupleManglikLine(charts)));
    for (QLabel* label :
         {window->lblMManglik, window->lblFManglik, window->lblMLagnaStay, window->lblFLagnaStay}) {
      QVERIFY2(Shows(window, label), qPrintable(label->objectName()));
    }
    // The per-person lines were checked as shown on the page the window opens on. The couple's
    // line is only checked as shown after the second TSD tab is selected.
    ClickTab(window->TSD, 2);
    QVERIFY(Shows(window, window->lblCoupleManglik));
    // The guna verdict keeps its own text; the couple's line is beneath it.
    QCOMPARE(window->lblVarna[42]->text(), Q(h_->session.LatestResult->Verdict));
    QVERIFY(!window->lblVarna[42]->text().contains(QLatin1String("Manglik")));
  }

  // The note says so when the whole chart's Moon is not the scored one.
  void certaintyNoteHearsOfTheCharts() {
    ui::frmVedicResult* window = Calculate();
    QVERIFY(window != nullptr);
    // The charts are copied so the session's own charts stay unchanged. moon_differs is set by
    // hand and passed to the three-argument Fill, so the note must take its text from the charts
    // it is given.
    session::CoupleWholeCharts charts = *h_->session.LatestCharts;
    charts.boy.moon_differs = "The whole chart puts the boy's Moon elsewhere.";
    const pipeline::MatchResult result = *h_->session.LatestResult;
    window->Fill(result, h_->session.LatestCertainty, charts);
    QVERIFY(Shows(window, window->lblCertaintyNote));
    QVERIFY(window->lblCertaintyNote->text().contains(Q(charts.boy.moon_differs)));
  }

  // ---- Poruthams and dosha exceptions ------------------------------------------------

  void poruthamPage_data() {
    // from_reading chooses a stored reading over the input window. undecided says whether at least
    // one porutham row must be left without a pass or fail answer.
    QTest::addColumn<bool>("from_reading");
    QTest::addColumn<bool>("undecided");
    QTest::newRow("birth details") << false << false;
    // Ashwini girl, Chitra boy in Libra: Dina depends on his pada.
    QTest::newRow("reading without padas") << true << true;
  }
  void poruthamPage() {
    QFETCH(bool, from_reading);
    QFETCH(bool, undecided);
    ui::frmVedicResult* window =
        from_reading ? CalculateReading(Reading("Libra", "Chitra", "Aries", "Ashwini"))
                     : Calculate();
    QVERIFY(window != nullptr);
    QCOMPARE(window->TSD->tabText(4).trimmed(), QStringLiteral("Porutham"));
    ClickTab(window->TSD, 5);
    QCOMPARE(window->FrontFrame(QStringLiteral("TSD")), window->fraPorutham);
    QVERIFY(h_->session.LatestResult->Porutham);
    const matching::PoruthamMatch& p = *h_->session.LatestResult->Porutham;
    int undecided_rows = 0;
    // Row i of lblPorutham is compared with poruthams[i]. Its five cells are the name, the grade's
    // name, pass/fail/undecided, an essential mark, and the reason.
    for (std::size_t i = 0; i < p.poruthams.size(); ++i) {
      const matching::PoruthamResult& row = p.poruthams[i];
      const auto& cells = window->lblPorutham[i];
      QCOMPARE(cells[0]->text(), Q(row.Name()));
      QCOMPARE(cells[1]->text(), Q(matching::Name(row.grade)));
      // Present() is optional. Empty gives "Undecided", true gives "Pass" and false gives "Fail".
      const QString presence = !row.Present()   ? QStringLiteral("Undecided")
                               : *row.Present() ? QStringLiteral("Pass")
                                                : QStringLiteral("Fail");
      QCOMPARE(cells[2]->text(), presence);
      // A row that is not essential leaves its fourth cell empty.
      QCOMPARE(cells[3]->text(), row.essential ? QStringLiteral("Essential") : QString());
      QCOMPARE(cells[4]->text(), Q(row.reason));
      QVERIFY(cells[0]->isVisibleTo(window));
      if (!row.Present()) {
        ++undecided_rows;
        QVERIFY(cells[4]->text().contains(QLatin1String("pada is unknown")));
      }
    }
    // Undecided rows must exist exactly when the data row says so. A match from birth details must
    // therefore decide every row.
    QCOMPARE(undecided_rows > 0, undecided);
    // The count text always says "of 10" and fills in p.count. A count of 7 would read "7 of 10
    // poruthams present".
    QCOMPARE(window->lblPoruthamCount->text(),
             QStringLiteral("%1 of 10 poruthams present").arg(p.count));
    // The verdict line is "Verdict: ", the verdict's name, then the reason in parentheses.
    QCOMPARE(window->lblPoruthamVerdict->text(),
             QStringLiteral("Verdict: ") + Q(matching::Name(p.verdict)) + QStringLiteral(" (") +
                 Q(p.verdict_reason) + QStringLiteral(")"));
    // With no rule variant chosen in a fresh harness, the rules line reads "default".
    QCOMPARE(window->lblPoruthamRules->text(), QStringLiteral("Rules in force: default"));
    QVERIFY(!Shows(window, window->lblPoruthamMissing));
  }

  void doshaLinesUnderTheGrid_data() {
    QTest::addColumn<QString>("boy_sign");
    QTest::addColumn<QString>("boy_star");
    QTest::addColumn<QString>("girl_sign");
    QTest::addColumn<QString>("girl_star");
    // Both stars of one nadi, the signs 6 and 8 apart: both doshas.
    QTest::newRow("Jyeshtha and Ashwini") << "Scorpio"
                                          << "Jyeshtha"
                                          << "Aries"
                                          << "Ashwini";
    QTest::newRow("Pushya and Rohini") << "Cancer"
                                       << "Pushya"
                                       << "Taurus"
                                       << "Rohini";
    QTest::newRow("Chitra and Ashwini") << "Libra"
                                        << "Chitra"
                                        << "Aries"
                                        << "Ashwini";
    // The same sign and nadi with different stars: the Nadi dosha cancelled.
    QTest::newRow("Ardra and Punarvasu") << "Gemini"
                                         << "Punarvasu"
                                         << "Gemini"
                                         << "Ardra";
  }
  void doshaLinesUnderTheGrid() {
    QFETCH(QString, boy_sign);
    QFETCH(QString, boy_star);
    QFETCH(QString, girl_sign);
    QFETCH(QString, girl_star);
    // Reading takes C strings, so the fetched names are first turned into std::strings that
    // outlive the call.
    const std::string names[] = {boy_sign.toStdString(), boy_star.toStdString(),
                                 girl_sign.toStdString(), girl_star.toStdString()};
    ui::frmVedicResult* window = CalculateReading(
        Reading(names[0].c_str(), names[1].c_str(), names[2].c_str(), names[3].c_str()));
    ClickTab(window->TSD, 2);
    const auto& exceptions = h_->session.LatestResult->Exceptions;
    QVERIFY(exceptions);
    // Nadi is read from doshas[0] and Bhakoot from doshas[1], and the check on result.dosha
    // confirms that order. Each label is visible exactly when its dosha is present, and then shows
    // the dosha's text. Otherwise it stays empty.
    for (const auto& [label, dosha] :
         {std::pair{window->lblNadiException, matching::Dosha::Nadi},
          std::pair{window->lblRashiException, matching::Dosha::Bhakoot}}) {
      const matching::DoshaResult& result =
          exceptions->doshas[dosha == matching::Dosha::Nadi ? 0 : 1];
      QVERIFY(result.dosha == dosha);
      QCOMPARE(label->isVisibleTo(window), result.present);
      QCOMPARE(label->text(), result.present ? Q(result.text) : QString());
    }
  }

  // The table above covers both a dosha present and none.
  void doshaCasesCoverBoth() {
    int present = 0, absent = 0;
    for (const auto& names : {Reading("Scorpio", "Jyeshtha", "Aries", "Ashwini"),
                              Reading("Cancer", "Pushya", "Taurus", "Rohini")}) {
      // The readings are scored without any window: MatchFromReading, then AddTraditions on a
      // copy, whose return value is not needed here. The counts run over every dosha of both
      // readings, so each side needs only one case among them.
      const pipeline::MatchResult match = pipeline::MatchFromReading(names);
      pipeline::MatchResult scored = match;
      (void)pipeline::AddTraditions(scored, {});
      QVERIFY(scored.Exceptions);
      for (const auto& d : scored.Exceptions->doshas) (d.present ? present : absent) += 1;
    }
    QVERIFY(present > 0);
    QVERIFY(absent > 0);
  }

  // ---- Settings -------------------------------------------------------------------

  void ruleSetsFromTheSettingsMenu() {
    ui::frmVedicResult* window = Calculate();
    QVERIFY(window != nullptr);
    // On a fresh harness, default Manglik rules are checked and strict is not. Strict's tooltip
    // carries the strict rule set's description and a note about when the choice takes effect.
    QAction* strict = Item(window, "mnuManglikStrict");
    QAction* deflt = Item(window, "mnuManglikDefault");
    QVERIFY(deflt->isChecked() && !strict->isChecked());
    QVERIFY(strict->toolTip().contains(Q(horoscope::StrictManglikRules().description)));
    QVERIFY(strict->toolTip().contains(QLatin1String("next Match Kundali")));
    QAction* aroha = Item(window, "mnuRajjuAroha");
    QVERIFY(aroha->text().startsWith(QLatin1String("rajju-aroha")));
    QVERIFY(!aroha->isChecked());

    // trigger() toggles a checkable action as a menu click would. Both variants start unchecked,
    // so each trigger adds its variant.
    strict->trigger();
    aroha->trigger();
    Item(window, "mnuVedhaTriad")->trigger();
    QCOMPARE(h_->session.ManglikRules.name, std::string_view("strict"));
    QVERIFY(session::StoredManglikRules(h_->platform).name == "strict");
    // With adds one variant to a rule set. The session and the stored setting must both equal the
    // default rules plus the two chosen variants.
    const matching::PoruthamRules chosen = matching::PoruthamRules()
                                               .With(matching::RuleVariant::RajjuAroha)
                                               .With(matching::RuleVariant::VedhaTriad);
    QVERIFY(h_->session.PoruthamRules == chosen);
    QVERIFY(session::StoredPoruthamRules(h_->platform) == chosen);
    // The match on show keeps the rules it was made with.
    QCOMPARE(h_->session.LatestResult->Manglik->rules, std::string("default"));
    QCOMPARE(window->lblPoruthamRules->text(), QStringLiteral("Rules in force: default"));

    // The next match is judged by them.
    QTest::mouseClick(window->cmdBack, Qt::LeftButton);
    FinishClosing();
    window = Calculate();
    QVERIFY(window != nullptr);
    // The match made after Back uses strict Manglik rules. Its rules line lists both variants
    // joined by ", ", and the new window's menu shows the stored choices as checked.
    QCOMPARE(h_->session.LatestResult->Manglik->rules, std::string("strict"));
    QVERIFY(window->lblMManglik->text().contains(QLatin1String("rules: strict")));
    QCOMPARE(window->lblPoruthamRules->text(),
             QStringLiteral("Rules in force: rajju-aroha, vedha-triad"));
    QVERIFY(Item(window, "mnuManglikStrict")->isChecked());
    QVERIFY(Item(window, "mnuRajjuAroha")->isChecked());

    // Unchecking a variant takes it out again.
    Item(window, "mnuRajjuAroha")->trigger();
    Item(window, "mnuManglikDefault")->trigger();
    QVERIFY(h_->session.PoruthamRules ==
            matching::PoruthamRules().With(matching::RuleVariant::VedhaTriad));
    QVERIFY(session::StoredPoruthamRules(h_->platform) == h_->session.PoruthamRules);
    QCOMPARE(h_->session.ManglikRules.name, std::string_view("default"));
    QVERIFY(!Item(window, "mnuManglikStrict")->isChecked());
  }

  // ---- The saved report --------------------------------------------------------------

  void savedReportCarriesBothCharts() {
    ui::frmVedicResult* window = Calculate();
    QVERIFY(window != nullptr);
    // The save viewer is built on the stack from the platform and the latest result. WriteReport
    // fills its RTB with the Guna report.
    ui::frmSave viewer(h_->platform, *h_->session.LatestResult);
    viewer.WriteReport(report::ReportKind::Guna);
    QTextDocument* doc = viewer.RTB->document();
    int pictures = 0;
    // Walks every fragment of every block and counts the image-format fragments. Each image's name
    // must resolve to a non-null QImage resource in the document, so the charts are embedded
    // pictures.
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        if (!format.isImageFormat()) continue;
        ++pictures;
        const QVariant image =
            doc->resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()));
        QVERIFY(image.isValid());
        QVERIFY(!image.value<QImage>().isNull());
      }
    }
    // Exactly two pictures are expected, and no text placeholder for a chart may stand in their
    // place.
    QCOMPARE(pictures, 2);
    QVERIFY(!doc->toPlainText().contains(QLatin1String("[North Indian birth chart")));

    // The PDF carries them as images too.
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("report.pdf"));
    // The queued path is the answer the platform gives to the save question the click raises. An
    // empty messages list afterwards means no error was reported.
    h_->platform.save_answers.emplace_back(path.toStdString());
    QTest::mouseClick(viewer.cmdSavePdf, Qt::LeftButton);
    QVERIFY(h_->platform.messages.empty());
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray written = pdf.readAll();
    // Checks the PDF header and counts image objects in the raw bytes of the file. At least two
    // "/Subtype /Image" entries must appear.
    QVERIFY(written.startsWith("%PDF-"));
    QVERIFY2(written.count("/Subtype /Image") >= 2, "no images in the PDF");
  }
};

GUNAMELA_WINDOW_TEST_MAIN(ResultPagesTest)
#include "result_pages_test.moc"
