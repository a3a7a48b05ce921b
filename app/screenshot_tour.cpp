#include "app/screenshot_tour.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <cstdio>

#include "app/session.h"
#include "ui/frm_about.h"
#include "ui/frm_main.h"
#include "ui/frm_time_zone.h"
#include "ui/frm_vedic_result.h"

namespace gunamela::app {

namespace {

pipeline::PanelTexts SampleBoy() {
  pipeline::PanelTexts p;
  p.Name = "Rahul Sharma";
  p.DayIndex = 14;   // 15
  p.MonthIndex = 7;  // August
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
  Tour(Session& session, Platform& platform, ui::frmMain* input, const QString& folder)
      : session_(session), platform_(platform), input_(input), folder_(folder) {}

  void Run() {
    QDir().mkpath(folder_);
    if (!input_) return Fail("the input window is gone");

    Save(input_, QStringLiteral("01-input-empty"));
    input_->FillPanel(pipeline::Person::Boy, SampleBoy());
    input_->FillPanel(pipeline::Person::Girl, SampleGirl());
    Save(input_, QStringLiteral("02-input-filled"));

    session_.TimeZoneTarget = pipeline::Person::Boy;
    {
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
    std::printf("screenshots saved in %s\n", qPrintable(QDir(folder_).absolutePath()));
    QCoreApplication::exit(0);
  }

 private:
  void Save(QWidget* window, const QString& name) {
    QApplication::processEvents();
    const QString path = QDir(folder_).filePath(name + QStringLiteral(".png"));
    if (!window->grab().save(path)) std::fprintf(stderr, "could not save %s\n", qPrintable(path));
  }

  void Fail(const char* why) {
    std::fprintf(stderr, "screenshot tour: %s\n", why);
    QCoreApplication::exit(3);
  }

  Session& session_;
  Platform& platform_;
  QPointer<ui::frmMain> input_;
  QString folder_;
};

}  // namespace

void StartScreenshotTour(Session& session, Platform& platform, ui::frmMain* input,
                         const QString& folder) {
  // A message box would wait for a person who is not there.
  QTimer::singleShot(120000, qApp, [] {
    std::fprintf(stderr, "screenshot tour: timed out\n");
    QCoreApplication::exit(3);
  });
  QTimer::singleShot(500, qApp, [&session, &platform, input, folder] {
    Tour tour(session, platform, input, folder);
    tour.Run();
  });
}

}  // namespace gunamela::app
