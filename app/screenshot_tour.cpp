/*
 * Drives the real windows with no one at the keyboard. StartScreenshotTour arms a two-minute
 * watchdog and starts a Tour once the event loop is running. Run works through a fixed order: the
 * empty input window and the messages, the filled sample couple, the time-zone picker, the about
 * and atlas windows, then a Calculate click, each result tab and page, two report viewers, and a
 * match that is sensitive to the birth time. Each picture is saved as a PNG whose name prefix
 * matches its place in that order. Any failure prints its reason and exits with code 3.
 */
#include "app/screenshot_tour.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <cstdio>
#include <utility>

#include "app/qt_platform.h"
#include "session/session.h"
#include "app/start_up.h"
#include "app/update_reminder.h"
#include "pipeline/validation.h"
#include "session/atlas_fill.h"
#include "session/commands.h"
#include "ui/frm_about.h"
#include "ui/frm_atlas.h"
#include "ui/frm_main.h"
#include "ui/frm_save.h"
#include "ui/frm_time_zone.h"
#include "ui/frm_vedic_result.h"
#include "ui/panel_atlas.h"

namespace gunamela::app {

namespace {

pipeline::PanelTexts SampleBoy() {
  pipeline::PanelTexts p;
  p.Name = "Rahul Sharma";
  p.DayIndex = 14;   // 15
  p.MonthIndex = 7;  // August
  // Combo indices count from zero, and the year's index counts from pipeline::kFirstYear.
  p.YearIndex = 1985 - pipeline::kFirstYear;
  p.HourIndex = 10;
  p.MinuteIndex = 30;
  p.LatitudeDegrees = "28";
  p.LatitudeMinutes = "39";
  p.North = true;
  p.LongitudeDegrees = "77";
  p.LongitudeMinutes = "13";
  p.East = true;
  p.ZoneHour = "5";
  p.ZoneMinute = "30";
  p.City = "New Delhi";
  p.State = "Delhi";
  p.Country = "India";
  return p;
}

pipeline::PanelTexts SampleGirl() {
  pipeline::PanelTexts p;
  p.Name = "Priya Deshpande";
  p.DayIndex = 2;    // 3
  p.MonthIndex = 2;  // March
  p.YearIndex = 1988 - pipeline::kFirstYear;
  p.HourIndex = 6;
  p.MinuteIndex = 45;
  p.LatitudeDegrees = "18";
  p.LatitudeMinutes = "31";
  p.North = true;
  p.LongitudeDegrees = "73";
  p.LongitudeMinutes = "51";
  p.East = true;
  p.ZoneHour = "-5";
  p.ZoneMinute = "-30";
  p.City = "Pune";
  p.State = "Maharashtra";
  p.Country = "India";
  return p;
}

class Tour {
 public:
  Tour(session::Session& session, session::Platform& platform, ui::frmMain* input, const QString& folder)
      : session_(session), platform_(platform), input_(input), folder_(folder) {}

  void Run() {
    // Creates the folder along with any missing parents; input_ is null if the window was deleted
    // before the timer fired.
    QDir().mkpath(folder_);
    if (!input_) return Fail("the input window is gone");

    Save(input_, QStringLiteral("01-input-empty"));
    // The first refusal of the empty window, as the calculate command shows it.
    if (const auto fault = pipeline::ValidateInputs(input_->ReadPanel(pipeline::Person::Boy),
                                                    input_->ReadPanel(pipeline::Person::Girl))) {
      SaveMessage(fault->Message,
                  fault->Icon == pipeline::MessageIcon::Error ? MessageIcon::Error
                                                              : MessageIcon::Information,
                  false, QStringLiteral("05-refused-input"));
    }
    SaveMessage(kUpdateQuestion, MessageIcon::Information, true,
                QStringLiteral("06-update-question"));
    SaveMessage(kAlreadyRunning, MessageIcon::Information, false,
                QStringLiteral("07-already-running"));
    input_->FillPanel(pipeline::Person::Boy, SampleBoy());
    input_->FillPanel(pipeline::Person::Girl, SampleGirl());
    // The boy's place from the atlas: coordinates, zone and its note.
    if (const auto delhi = atlas::FindPlacesByFullName("New Delhi, Delhi, India"); !delhi.empty()) {
      input_->Atlas(pipeline::Person::Boy).ChoosePlace(delhi.front());
    }
    Save(input_, QStringLiteral("02-input-filled"));

    // Set before the picker is built so that it writes into the boy's panel.
    session_.TimeZoneTarget = pipeline::Person::Boy;
    {
      // Each window lives in its own scope and is destroyed before the next picture is taken.
      ui::frmTimeZone picker(session_, *input_);
      picker.show();
      Save(&picker, QStringLiteral("03-time-zone"));
      picker.close();
    }
    {
      ui::frmAbout about(platform_, input_);
      about.show();
      Save(&about, QStringLiteral("04-about"));
      about.close();
    }
    SaveAtlasViews();

    // Runs the calculate command as a click would, and that command opens the result window. The
    // scan keeps the last visible result window it finds.
    input_->cmdCalculate->click();
    ui::frmVedicResult* result = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (auto* found = qobject_cast<ui::frmVedicResult*>(window); found && found->isVisible()) {
        result = found;
      }
    }
    if (result == nullptr) return Fail("no result window after the match");

    struct Stop {
      int top_tab;
      QTabBar* strip;
      const char* name;
    };
    // top_tab counts from one and doubles as the file-name prefix; a null strip means a single
    // page. For example, {2, TSM, "boy-rashi"} with three pages saves 12-boy-rashi-page1 to page3.
    const QList<Stop> stops = {
        {1, result->TSD, "kundali"},         {2, result->TSM, "boy-rashi"},
        {3, result->TSF, "girl-rashi"},      {4, result->TSNM, "boy-nakshatra"},
        {5, result->TSNF, "girl-nakshatra"}, {6, nullptr, "about"},
    };
    for (const Stop& stop : stops) {
      result->TSAll->setCurrentIndex(stop.top_tab - 1);
      const int pages = stop.strip != nullptr ? stop.strip->count() : 1;
      for (int page = 0; page < pages; ++page) {
        if (stop.strip != nullptr) stop.strip->setCurrentIndex(page);
        Save(result, QStringLiteral("1%1-%2-page%3")
                         .arg(stop.top_tab)
                         .arg(QLatin1String(stop.name))
                         .arg(page + 1));
      }
    }
    result->TSAll->setCurrentIndex(0);
    if (!session_.LatestResult) return Fail("no match in the session");
    for (const auto& [kind, name] :
         {std::pair{report::ReportKind::Guna, "20-viewer-guna"},
          std::pair{report::ReportKind::BoyRashi, "21-viewer-boy-rashi"}}) {
      // A fresh viewer for each report kind, showing the session's latest match.
      ui::frmSave viewer(platform_, *session_.LatestResult, result);
      viewer.WriteReport(kind);
      viewer.show();
      Save(&viewer, QLatin1String(name));
      viewer.close();
    }
    SaveSensitiveMatch();
    std::printf("screenshots saved in %s\n", qPrintable(QDir(folder_).absolutePath()));
    QCoreApplication::exit(0);
  }

 private:
  void Save(QWidget* window, const QString& name) {
    // Lets pending layout and painting finish before the grab; a failed save is reported, and the
    // tour goes on.
    QApplication::processEvents();
    const QString path = QDir(folder_).filePath(name + QStringLiteral(".png"));
    if (!window->grab().save(path)) std::fprintf(stderr, "could not save %s\n", qPrintable(path));
  }

  // A message box as the program shows it, shown without waiting for an answer.
  void SaveMessage(std::string_view text, MessageIcon icon, bool yes_no, const QString& name) {
    const auto box = NewMessageBox(text, icon, yes_no, input_);
    // Shown non-modally instead of with exec, so the tour does not wait for a click.
    box->setWindowModality(Qt::NonModal);
    box->show();
    Save(box.get(), name);
    box->close();
  }

  // The atlas window on "Springfield", and the warning for a birth time the
  // clocks skipped, as the program shows it.
  void SaveAtlasViews() {
    {
      ui::frmAtlas atlas_window(QStringLiteral("Springfield"), "Illinois", "", input_);
      atlas_window.show();
      Save(&atlas_window, QStringLiteral("08-atlas-springfield"));
      atlas_window.close();
    }
    ui::ZoneMemory new_york;
    new_york.zone = "America/New_York";
    new_york.place = "New York";
    // 2:30 on that morning falls in the hour New York's clocks skipped, so a step without a choice
    // fails the tour.
    const ui::ZoneStep step = ui::ZoneStepFor(new_york, ui::BirthMoment{2021, 3, 14, 2, 30});
    if (!step.choice) return Fail("no warning for a skipped time");
    const auto box = NewChoiceBox(step.choice->text, step.choice->first_button,
                                  step.choice->second_button, input_);
    box->setWindowModality(Qt::NonModal);
    box->show();
    Save(box.get(), QStringLiteral("09-skipped-time-warning"));
    box->close();
  }

  // The birth details page of a match that an error of a few minutes in the
  // boy's birth time would change, with its note.
  void SaveSensitiveMatch() {
    pipeline::PanelTexts boy = SampleBoy();
    // Tries 288 boy times, 10 minutes apart, starting at 10:00 on the 15th and covering two days.
    // Step 90 gives 1500 minutes: DayIndex 15, hour 1, minute 0.
    for (int step = 0; step < 2 * 24 * 6; ++step) {
      const int minutes = 10 * 60 + step * 10;
      boy.DayIndex = 14 + minutes / (24 * 60);
      boy.HourIndex = minutes % (24 * 60) / 60;
      boy.MinuteIndex = minutes % 60;
      const pipeline::MatchResult match = pipeline::MatchFromPanels(boy, SampleGirl());
      // Only the first time whose certainty lines carry a note is shown; if no time has one,
      // nothing is saved and the tour does not fail.
      if (ui::CertaintyLinesOf(match, astro::Ephemeris::Series).Note.empty()) continue;
      // The result window reads the session's model, so it is set to the one the note was checked
      // with.
      session_.LatestEphemeris = astro::Ephemeris::Series;
      ui::frmVedicResult window(session_, platform_, match);
      window.show();
      Save(&window, QStringLiteral("17-birth-details-sensitive"));
      // The window is hidden rather than closed, because closing a result window is how the person
      // ends the program.
      window.hide();
      return;
    }
  }

  void Fail(const char* why) {
    // exit only leaves the event loop after control returns, so callers write return Fail(...) to
    // stop here.
    std::fprintf(stderr, "screenshot tour: %s\n", why);
    QCoreApplication::exit(3);
  }

  session::Session& session_;
  session::Platform& platform_;
  QPointer<ui::frmMain> input_;
  QString folder_;
};

}  // namespace

void StartScreenshotTour(session::Session& session, session::Platform& platform, ui::frmMain* input,
                         const QString& folder) {
  // A message box would wait for a person who is not there.
  QTimer::singleShot(120000, qApp, [] {
    std::fprintf(stderr, "screenshot tour: timed out\n");
    QCoreApplication::exit(3);
  });
  // The half-second delay lets the input window appear first; the copied window pointer is guarded
  // inside Tour.
  QTimer::singleShot(500, qApp, [&session, &platform, input, folder] {
    Tour tour(session, platform, input, folder);
    tour.Run();
  });
}

}  // namespace gunamela::app
