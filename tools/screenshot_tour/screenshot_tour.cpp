// A look at every window without anyone at the keyboard: fills the sample
// couple, matches it and saves a picture of each window, tab and page, with
// the report viewer, the about box, the time-zone picker, the atlas window,
// the program's messages, a birth time the clocks skipped, a match that a
// small error in a birth time would change, and an opened reading (with its
// birth charts page and poruthams). The birth charts are shown in both styles.
//
//   screenshot_tour FOLDER
//
// Exit code 0 when every view was shown, 3 when one could not be.
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <cstdio>
#include <utility>

#include "app/qt_platform.h"
#include "app/start_up.h"
#include "app/update_reminder.h"
#include "astro/precise_moon.h"
#include "pipeline/sample_couple.h"
#include "pipeline/validation.h"
#include "session/atlas_fill.h"
#include "session/commands.h"
#include "session/session.h"
#include "ui/frm_about.h"
#include "ui/frm_atlas.h"
#include "ui/frm_main.h"
#include "ui/frm_save.h"
#include "ui/frm_time_zone.h"
#include "ui/frm_vedic_result.h"
#include "ui/navigation.h"
#include "ui/panel_atlas.h"

namespace {

using namespace gunamela;
using pipeline::Person;

// The first place the atlas has of that name.
std::optional<atlas::Place> PlaceNamed(const char* name) {
  const auto places = atlas::FindPlaces(name, 1);
  if (places.empty()) return std::nullopt;
  return places.front();
}

class Tour {
 public:
  Tour(session::Session& session, session::Platform& platform, ui::WindowNavigator& navigator,
       QString folder)
      : session_(session), platform_(platform), navigator_(navigator), folder_(std::move(folder)) {}

  int Run() {
    QDir().mkpath(folder_);
    input_ = navigator_.ShowInputWindow();
    Save(input_, QStringLiteral("01-input-empty"));
    // The first refusal of the empty window, as the calculate command shows it.
    if (const auto fault = pipeline::ValidateInputs(input_->ReadPanel(Person::Boy),
                                                    input_->ReadPanel(Person::Girl))) {
      SaveMessage(fault->Message,
                  fault->Icon == pipeline::MessageIcon::Error ? session::MessageIcon::Error
                                                              : session::MessageIcon::Information,
                  false, QStringLiteral("05-refused-input"));
    }
    SaveMessage(app::kUpdateQuestion, session::MessageIcon::Information, true,
                QStringLiteral("06-update-question"));
    SaveMessage(app::kAlreadyRunning, session::MessageIcon::Information, false,
                QStringLiteral("07-already-running"));

    input_->FillPanel(Person::Boy, pipeline::SampleBoy());
    input_->FillPanel(Person::Girl, pipeline::SampleGirl());
    // The boy's place from the atlas: coordinates, the zone with its
    // direction and abbreviation, and its note.
    if (const auto delhi = PlaceNamed("New Delhi")) input_->Atlas(Person::Boy).ChoosePlace(*delhi);
    Save(input_, QStringLiteral("02-input-filled"));
    if (!SaveSkippedTimeInThePanel()) return Fail("no warning for a skipped time");

    session_.TimeZoneTarget = Person::Boy;
    {
      ui::frmTimeZone picker(session_, input_);
      picker.show();
      Save(&picker, QStringLiteral("03-time-zone"));
    }
    {
      ui::frmAbout about(platform_, input_);
      about.show();
      Save(&about, QStringLiteral("04-about"));
    }
    if (!SaveAtlasViews()) return Fail("no question for a skipped time");

    input_->cmdCalculate->click();
    QApplication::processEvents();
    ui::frmVedicResult* result = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (auto* found = qobject_cast<ui::frmVedicResult*>(window); found && found->isVisible()) {
        result = found;
      }
    }
    if (result == nullptr) return Fail("no result window after the match");
    SaveResultPages(*result);

    if (!session_.LatestResult) return Fail("no match in the session");
    for (const auto& [kind, name] :
         {std::pair{report::ReportKind::Guna, "20-viewer-guna"},
          std::pair{report::ReportKind::BoyRashi, "21-viewer-boy-rashi"}}) {
      ui::frmSave viewer(platform_, *session_.LatestResult, result);
      viewer.WriteReport(kind);
      viewer.show();
      Save(&viewer, QLatin1String(name));
    }
    SaveSensitiveMatch(*result);
    SaveOpenedReading(*result);
    std::printf("screenshots saved in %s\n", qPrintable(QDir(folder_).absolutePath()));
    return 0;
  }

 private:
  void Save(QWidget* window, const QString& name) {
    QApplication::processEvents();
    const QString path = QDir(folder_).filePath(name + QStringLiteral(".png"));
    if (!window->grab().save(path)) std::fprintf(stderr, "could not save %s\n", qPrintable(path));
  }

  // A message box as the program shows it, shown without waiting for an answer.
  void SaveMessage(std::string_view text, session::MessageIcon icon, bool yes_no,
                   const QString& name) {
    const auto box = app::NewMessageBox(text, icon, yes_no, input_);
    box->setWindowModality(Qt::NonModal);
    box->show();
    Save(box.get(), name);
  }

  // The girl born in New York at 02:30 on 14 March 2021, an hour the clocks
  // skipped: the warning beside her zone fields. Her sample details after.
  bool SaveSkippedTimeInThePanel() {
    pipeline::PanelTexts girl = pipeline::SampleGirl();
    girl.YearIndex = 2021 - pipeline::kFirstYear;
    girl.MonthIndex = 2;
    girl.DayIndex = 13;
    girl.HourIndex = 2;
    girl.MinuteIndex = 30;
    input_->FillPanel(Person::Girl, girl);
    const auto new_york = PlaceNamed("New York");
    if (!new_york) return false;
    input_->Atlas(Person::Girl).ChoosePlace(*new_york);
    const bool warned = input_->Atlas(Person::Girl).QuestionWaiting();
    Save(input_, QStringLiteral("02b-input-skipped-time"));
    input_->FillPanel(Person::Girl, pipeline::SampleGirl());
    return warned;
  }

  // The atlas window on "Springfield", and the question Match Kundali asks
  // for a birth time the clocks skipped, as the program shows them.
  bool SaveAtlasViews() {
    {
      ui::frmAtlas atlas_window(QStringLiteral("Springfield"), "Illinois", "", input_);
      atlas_window.show();
      Save(&atlas_window, QStringLiteral("08-atlas-springfield"));
    }
    session::ZoneMemory new_york;
    new_york.zone = "America/New_York";
    new_york.place = "New York";
    const session::ZoneStep step =
        session::ZoneStepFor(new_york, session::BirthMoment{2021, 3, 14, 2, 30});
    if (!step.choice) return false;
    const auto box = app::NewChoiceBox(step.choice->text, step.choice->first_button,
                                       step.choice->second_button, input_);
    box->setWindowModality(Qt::NonModal);
    box->show();
    Save(box.get(), QStringLiteral("09-skipped-time-question"));
    return true;
  }

  void SaveResultPages(ui::frmVedicResult& result) {
    struct Stop {
      int top_tab;
      QTabBar* strip;
      const char* name;
    };
    const QList<Stop> stops = {
        {1, result.TSD, "kundali"},         {2, result.TSM, "boy-rashi"},
        {3, result.TSF, "girl-rashi"},      {4, result.TSNM, "boy-nakshatra"},
        {5, result.TSNF, "girl-nakshatra"}, {6, nullptr, "about"},
    };
    for (const Stop& stop : stops) {
      result.TSAll->setCurrentIndex(stop.top_tab - 1);
      const int pages = stop.strip != nullptr ? stop.strip->count() : 1;
      for (int page = 0; page < pages; ++page) {
        if (stop.strip != nullptr) stop.strip->setCurrentIndex(page);
        Save(&result, QStringLiteral("1%1-%2-page%3")
                          .arg(stop.top_tab)
                          .arg(QLatin1String(stop.name))
                          .arg(page + 1));
      }
    }
    // The birth charts in the other style, then back to the one chosen.
    result.TSAll->setCurrentIndex(0);
    result.TSD->setCurrentIndex(3);
    const bool south = result.optSouthIndian->isChecked();
    (south ? result.optNorthIndian : result.optSouthIndian)->click();
    Save(&result, south ? QStringLiteral("11-kundali-page4-north")
                        : QStringLiteral("11-kundali-page4-south"));
    (south ? result.optSouthIndian : result.optNorthIndian)->click();
    result.TSD->setCurrentIndex(0);
  }

  // The birth details page of a match that an error of a few minutes in the
  // boy's birth time would change, with its note.
  void SaveSensitiveMatch(ui::frmVedicResult& result) {
    pipeline::PanelTexts boy = pipeline::SampleBoy();
    const pipeline::PanelTexts girl = pipeline::SampleGirl();
    const astro::MoonModel series = astro::SeriesMoon();
    for (int step = 0; step < 2 * 24 * 6; ++step) {
      const int minutes = 10 * 60 + step * 10;
      boy.DayIndex = 14 + minutes / (24 * 60);
      boy.HourIndex = minutes % (24 * 60) / 60;
      boy.MinuteIndex = minutes % 60;
      const pipeline::MatchResult match = pipeline::MatchFromPanels(boy, girl);
      const auto certainty = pipeline::AssessCertainty(match, series, nullptr);
      if (session::CertaintyLinesOf(match, certainty).Note.empty()) continue;
      result.Fill(match, certainty);
      Save(&result, QStringLiteral("17-birth-details-sensitive"));
      return;
    }
  }

  // What the birth details page says of a match opened from a saved reading.
  void SaveOpenedReading(ui::frmVedicResult& result) {
    const pipeline::MatchResult computed =
        pipeline::MatchFromPanels(pipeline::SampleBoy(), pipeline::SampleGirl());
    pipeline::StoredNames names;
    names.BoySign = computed.BoySign;
    names.GirlSign = computed.GirlSign;
    names.BoyNakshatra = computed.BoyNakshatra;
    names.GirlNakshatra = computed.GirlNakshatra;
    pipeline::MatchResult reading = pipeline::MatchFromReading(names);
    (void)session::CompleteMatch(session_, reading);
    result.Fill(reading);
    Save(&result, QStringLiteral("18-opened-reading"));
    result.TSD->setCurrentIndex(2);
    Save(&result, QStringLiteral("19-opened-reading-interpretation"));
    // No chart to draw, and the poruthams that need a pada the reading lacks.
    result.TSD->setCurrentIndex(3);
    Save(&result, QStringLiteral("19-opened-reading-charts"));
    result.TSD->setCurrentIndex(4);
    Save(&result, QStringLiteral("19-opened-reading-porutham"));
  }

  int Fail(const char* why) {
    std::fprintf(stderr, "screenshot tour: %s\n", why);
    return 3;
  }

  session::Session& session_;
  session::Platform& platform_;
  ui::WindowNavigator& navigator_;
  QString folder_;
  QPointer<ui::frmMain> input_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  if (argc != 2) {
    std::fprintf(stderr, "usage: screenshot_tour FOLDER\n");
    return 2;
  }
  // The program's own platform, keeping its settings under a name of its own.
  app::QtPlatform platform(QStringLiteral("gunamela-screenshot-tour"));
  session::Session session;
  session.Models.precise = astro::PreciseMoon();
  ui::WindowNavigator navigator(session, platform);
  // A message box would wait for a person who is not there.
  QTimer::singleShot(120000, &application, [] {
    std::fprintf(stderr, "screenshot tour: timed out\n");
    QCoreApplication::exit(3);
  });
  QTimer::singleShot(0, &application, [&] {
    Tour tour(session, platform, navigator, QString::fromLocal8Bit(argv[1]));
    QCoreApplication::exit(tour.Run());
  });
  return QApplication::exec();
}
