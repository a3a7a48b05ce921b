// How sure a match is, on the result window's birth details page, and the
// Settings menu that chooses the precise Moon for the next match.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "astro/precise_moon.h"
#include "report/shift_text.h"
#include "session/commands.h"
#include "window_test_support.h"

using namespace gunamela;
using namespace gunamela::testing;
using pipeline::Person;

namespace {

// Built once on first call and kept for the whole run, so every test that opens this match gets
// the same object.
const pipeline::MatchResult& SampleMatch() {
  static const pipeline::MatchResult match = pipeline::MatchFromPanels(DelhiBoy(), PuneGirl());
  return match;
}

// What the birth details page says of a match computed with the series.
session::CertaintyLines SeriesLinesOf(const pipeline::MatchResult& match) {
  // Uses the series Moon model with a null third argument, so these are the lines the default
  // model gives; tests compare the window's labels with them.
  return session::CertaintyLinesOf(match,
                                   pipeline::AssessCertainty(match, astro::SeriesMoon(), nullptr));
}

// The sample boy born at a time when his Moon is a few minutes from the
// edge of its nakshatra or sign, so that the match is sensitive: found by
// stepping through two days.
const pipeline::PanelTexts& SensitiveBoy() {
  // Tries 288 birth times ten minutes apart, from 10:00 on day index 14, and keeps the first whose
  // series lines carry a note. For example, step 90 gives 600 + 900 = 1500 minutes, which is day
  // index 15, hour 1, minute 0. The lambda runs only on the first call.
  static const pipeline::PanelTexts boy = [] {
    pipeline::PanelTexts p = DelhiBoy();
    for (int step = 0; step < 2 * 24 * 6; ++step) {
      const int minutes = 10 * 60 + step * 10;
      p.DayIndex = 14 + minutes / (24 * 60);
      p.HourIndex = minutes % (24 * 60) / 60;
      p.MinuteIndex = minutes % 60;
      const auto match = pipeline::MatchFromPanels(p, PuneGirl());
      if (!SeriesLinesOf(match).Note.empty()) return p;
    }
    // If no time in the two days is sensitive, the whole run stops here instead of testing a calm
    // match.
    qFatal("no sensitive birth time in two days");
  }();
  return boy;
}

// Has the same "section/key" form that FakePlatform builds in ReadSetting and WriteSetting, with
// the key part passed through ShiftText, so it finds the entry the session writes.
std::string SettingKey() {
  return std::string(session::kMoonSettingSection) + "/" +
         report::ShiftText(session::kMoonSettingKey);
}

// Collects the top-level titles in menu-bar order, with their & shortcut markers left in.
QStringList MenuTexts(const QMenuBar* bar) {
  QStringList texts;
  for (const QAction* a : bar->actions()) texts << a->text();
  return texts;
}

}  // namespace

class CertaintyTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Harness> h_;

  // Fills the result window straight from a match, bypassing the input window and the session's
  // latest result. Certainty defaults to none, as openedReadingShowsNone uses it.
  ui::frmVedicResult* Open(const pipeline::MatchResult& match,
                           const std::optional<pipeline::MatchCertainty>& certainty = {}) {
    auto* window = new ui::frmVedicResult(h_->session, h_->platform, h_->navigator);
    window->Fill(match, certainty);
    window->show();
    return window;
  }

  ui::frmVedicResult* Calculate(const pipeline::PanelTexts& boy, const pipeline::PanelTexts& girl) {
    ui::frmMain* input = h_->NewInputWindow();
    input->FillPanel(Person::Boy, boy);
    input->FillPanel(Person::Girl, girl);
    QTest::mouseClick(input->cmdCalculate, Qt::LeftButton);
    FinishClosing();
    // The result window is looked up by object name after FinishClosing. It can be null, so each
    // caller checks it.
    return TheOpenWindow<ui::frmVedicResult>("frmVedicResult");
  }

  // True only for a label that exists, would be visible once the window is, and has some text. A
  // hidden label or an empty one counts as not shown.
  static bool Shows(const ui::frmVedicResult* window, const QLabel* label) {
    return label != nullptr && label->isVisibleTo(window) && !label->text().isEmpty();
  }

 private slots:
  // A fresh Harness for each test, so session choices, stored settings and recorded messages never
  // carry over. Cleanup closes the windows before the harness is destroyed.
  void init() { h_ = std::make_unique<Harness>(); }
  void cleanup() {
    CloseEverything();
    h_.reset();
  }

  // ---- The birth details page ---------------------------------------------------

  void computedMatchShowsTheLines() {
    ui::frmVedicResult* window = Calculate(DelhiBoy(), PuneGirl());
    QVERIFY(window != nullptr);
    QCOMPARE(window->lblMUniversalTime->text(), QStringLiteral("UT 05:00, zone +5:30"));
    QCOMPARE(window->lblFUniversalTime->text(), QStringLiteral("UT 01:15, zone +5:30"));
    QVERIFY(window->lblMMoonStay->text().startsWith(
        QLatin1String("Moon in Pushya and in Cancer from ")));
    QVERIFY(window->lblMMoonStay->text().contains(QLatin1String("your birth time may be off by")));
    QVERIFY(Shows(window, window->lblMUniversalTime));
    QVERIFY(Shows(window, window->lblMMoonStay));
    QVERIFY(Shows(window, window->lblFUniversalTime));
    QVERIFY(Shows(window, window->lblFMoonStay));

    // Rebuilds the lines from what the session kept for the latest match. With the default series
    // model, BoyMoon must equal the series lines, and the labels must show them word for word.
    const session::CertaintyLines lines =
        session::CertaintyLinesOf(*h_->session.LatestResult, h_->session.LatestCertainty);
    QCOMPARE(lines.BoyMoon, SeriesLinesOf(*h_->session.LatestResult).BoyMoon);
    QCOMPARE(window->lblMMoonStay->text(), QString::fromStdString(lines.BoyMoon));
    QCOMPARE(window->lblFMoonStay->text(), QString::fromStdString(lines.GirlMoon));
    // A calm match has nothing to warn about.
    QCOMPARE(Shows(window, window->lblCertaintyNote), !lines.Note.empty());
  }

  void atlasZoneIsNamed() {
    pipeline::PanelTexts boy = DelhiBoy();
    boy.ZoneSide = astro::ZoneDirection::East;
    boy.ZoneAbbreviation = "IST";
    ui::frmVedicResult* window = Calculate(boy, PuneGirl());
    QVERIFY(window != nullptr);
    QCOMPARE(window->lblMUniversalTime->text(), QStringLiteral("UT 05:00, IST +5:30"));
  }

  void sensitiveMatchShowsTheNote() {
    ui::frmVedicResult* window = Calculate(SensitiveBoy(), PuneGirl());
    QVERIFY(window != nullptr);
    // The note is built from the session's result on its own, so the label is checked against the
    // model's text rather than a fixed string.
    std::string note = SeriesLinesOf(*h_->session.LatestResult).Note;
    QVERIFY(!note.empty());
    note.pop_back();  // the last line's end
    QVERIFY(Shows(window, window->lblCertaintyNote));
    // The label shows the note without that final character.
    QCOMPARE(window->lblCertaintyNote->text(), QString::fromStdString(note));
    QVERIFY(window->lblCertaintyNote->wordWrap());
  }

  void openedReadingShowsNone() {
    pipeline::StoredNames names;
    names.BoySign = "Cancer";
    names.GirlSign = "Taurus";
    names.BoyNakshatra = "Pushya";
    names.GirlNakshatra = "Rohini";
    const pipeline::MatchResult reading = pipeline::MatchFromReading(names);
    // A reading made only from stored names has no birth time, so there is nothing to assess and
    // every line comes out empty.
    QVERIFY(!pipeline::AssessCertainty(reading, astro::SeriesMoon(), nullptr));
    const session::CertaintyLines lines = session::CertaintyLinesOf(reading, std::nullopt);
    QVERIFY(lines.BoyTime.empty() && lines.GirlTime.empty() && lines.BoyMoon.empty() &&
            lines.GirlMoon.empty() && lines.Note.empty());

    ui::frmVedicResult* window = Open(reading);
    for (QLabel* label :
         {window->lblMUniversalTime, window->lblMMoonStay, window->lblFUniversalTime,
          window->lblFMoonStay, window->lblCertaintyNote}) {
      QVERIFY2(!label->isVisibleTo(window), qPrintable(label->objectName()));
    }
    // In place of the details, what a reading holds.
    QVERIFY(window->lblMReadingOnly->isVisibleTo(window));
    QVERIFY(!window->lblMPOB->isVisibleTo(window));
  }

  // ---- The precise Moon ---------------------------------------------------------

  void settingsMenuOnTheInputWindow() {
    ui::frmMain* input = h_->NewInputWindow();
    // Here the Settings title takes S as its shortcut, while the result window uses Se&ttings.
    QCOMPARE(MenuTexts(input->menuBar()),
             (QStringList{"&File", "&Settings", "&Help", "Donate", "Make Money &Online"}));
    // The Moon, then the rule sets (separated).
    QStringList items;
    for (const QAction* a : input->mnuSettings->actions()) items << a->text();
    // The empty text is the separator between the Moon item and the rule sets.
    QCOMPARE(items, (QStringList{"&Precise Moon (Swiss Ephemeris)", "", "&Manglik Rules",
                                 "P&orutham Rules"}));
    QAction* precise = input->mnuPreciseMoon;
    QCOMPARE(precise->text(), QStringLiteral("&Precise Moon (Swiss Ephemeris)"));
    QVERIFY(precise->isCheckable());
    QVERIFY(!precise->isChecked());  // the series is the default

    // Each trigger flips the checkable item. The session's model and the stored setting follow it
    // both ways, and StoredEphemeris reads the stored value back.
    precise->trigger();
    QVERIFY(h_->session.Ephemeris == astro::Ephemeris::Precise);
    QCOMPARE(h_->platform.settings.at(SettingKey()), report::ShiftText("precise"));
    QVERIFY(session::StoredEphemeris(h_->platform) == astro::Ephemeris::Precise);

    precise->trigger();
    QVERIFY(h_->session.Ephemeris == astro::Ephemeris::Series);
    QCOMPARE(h_->platform.settings.at(SettingKey()), report::ShiftText("series"));
  }

  void storedSetting_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("precise");
    // This row writes nothing, so the key is missing. Only the shifted word "precise" gives the
    // precise Moon; the unshifted word and an unknown shifted model both fall back to the series.
    QTest::newRow("nothing stored") << QString() << false;
    QTest::newRow("precise") << QString::fromLatin1(report::ShiftText("precise").c_str()) << true;
    QTest::newRow("series") << QString::fromLatin1(report::ShiftText("series").c_str()) << false;
    QTest::newRow("unshifted") << "precise" << false;
    QTest::newRow("unknown model")
        << QString::fromLatin1(report::ShiftText("vsop").c_str()) << false;
  }
  void storedSetting() {
    QFETCH(QString, stored);
    QFETCH(bool, precise);
    // Only a non-empty row writes the setting, under the same key the session reads.
    if (!stored.isEmpty()) h_->platform.settings[SettingKey()] = stored.toLatin1().toStdString();
    QCOMPARE(session::StoredEphemeris(h_->platform) == astro::Ephemeris::Precise, precise);
  }

  void preciseMoonIsUsed() {
    QVERIFY(astro::PreciseMoonAvailable());
    // Installs a precise model in the session, which preciseMoonNotOffered leaves empty, so that
    // choosing it can take effect.
    h_->session.Models.precise = astro::PreciseMoon();
    {
      ui::frmMain* input = h_->NewInputWindow();
      // The choice is made on a throwaway input window that is then closed, so the calculation
      // below runs on a new window that knows only the session's choice.
      input->mnuPreciseMoon->trigger();
      input->close();
      FinishClosing();
    }
    ui::frmVedicResult* window = Calculate(DelhiBoy(), PuneGirl());
    QVERIFY(window != nullptr);
    // No message means nothing fell back to the series.
    QVERIFY(h_->platform.messages.empty());
    QVERIFY(h_->session.LatestEphemeris == astro::Ephemeris::Precise);
    const pipeline::MatchResult& result = *h_->session.LatestResult;

    const astro::ChartInput input = pipeline::ChartInputOf(result.BoyDetails);
    // Recomputes the boy's precise chart from the stored details. The match must have exactly that
    // longitude and not the series one, which shows the model was really used, not just recorded.
    const auto precise = astro::ComputePreciseMoonChart(input);
    QVERIFY(precise.has_value());
    QCOMPARE(result.BoyMoon->sidereal_longitude, precise->sidereal_longitude);
    QVERIFY(result.BoyMoon->sidereal_longitude !=
            astro::ComputeMoonChart(input).sidereal_longitude);

    QVERIFY(h_->session.LatestCertainty &&
            h_->session.LatestCertainty->ephemeris == astro::Ephemeris::Precise);
    const session::CertaintyLines lines =
        session::CertaintyLinesOf(result, h_->session.LatestCertainty);
    QCOMPARE(window->lblMMoonStay->text(), QString::fromStdString(lines.BoyMoon));
    QVERIFY(window->mnuPreciseMoon->isChecked());
  }

  // The precise Moon chosen in an earlier run, on a program that cannot
  // offer it: the window says so once and shows the series' match.
  void preciseMoonNotOffered() {
    h_->session.Ephemeris = astro::Ephemeris::Precise;
    QVERIFY(!h_->session.Models.precise);
    ui::frmVedicResult* window = Calculate(DelhiBoy(), PuneGirl());
    QVERIFY(window != nullptr);
    // Exactly one message, with the unavailable text and an information icon, and the latest match
    // is computed with the series.
    QCOMPARE(h_->platform.MessageTexts(),
             std::vector<std::string>{std::string(session::kPreciseMoonUnavailable)});
    QVERIFY(h_->platform.messages[0].Icon == session::MessageIcon::Information);
    QVERIFY(h_->session.LatestEphemeris == astro::Ephemeris::Series);
    QCOMPARE(window->lblMMoonStay->text(),
             QString::fromStdString(SeriesLinesOf(*h_->session.LatestResult).BoyMoon));
  }

  void settingsMenuOnTheResultWindow() {
    // Opened directly with no certainty, while the session's model is still the series.
    ui::frmVedicResult* window = Open(SampleMatch());
    // Alt+S belongs to the Save button here.
    QCOMPARE(MenuTexts(window->menuBar()),
             (QStringList{"&File", "Se&ttings", "&Help", "&Donate", "Make Money &Online"}));
    QVERIFY(!window->mnuPreciseMoon->isChecked());
    window->mnuPreciseMoon->trigger();
    QVERIFY(h_->session.Ephemeris == astro::Ephemeris::Precise);
    QCOMPARE(h_->platform.settings.at(SettingKey()), report::ShiftText("precise"));
    // The match on show keeps the model it was computed with.
    QVERIFY(h_->session.LatestEphemeris == astro::Ephemeris::Series);

    // A window opened later shows the choice.
    QTest::mouseClick(window->cmdBack, Qt::LeftButton);
    // Back closes the result window and brings up an input window, which is looked up once
    // FinishClosing has run.
    FinishClosing();
    auto* input = TheOpenWindow<ui::frmMain>("frmMain");
    QVERIFY(input != nullptr);
    QVERIFY(input->mnuPreciseMoon->isChecked());
  }
};

GUNAMELA_WINDOW_TEST_MAIN(CertaintyTest)
#include "certainty_test.moc"
