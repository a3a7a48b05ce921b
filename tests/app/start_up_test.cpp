// The start of the program: one running copy, the update reminder with its
// day arithmetic, the one setting it keeps, and the first window.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include "app/qt_platform.h"
#include "app/single_instance.h"
#include "app/start_up.h"
#include "app/update_reminder.h"
#include "app/windows_1252.h"
#include "pipeline/sample_couple.h"
#include "report/shift_text.h"
#include "session/commands.h"
#include "session/web_pages.h"
#include "window_test_support.h"

using namespace gunamela;
using namespace gunamela::testing;
using namespace std::chrono;

namespace {

// A fixed day for every test. init sets the fake platform's clock to it, so the reminder's day
// arithmetic is repeatable.
constexpr year_month_day kToday{year{2024}, month{5}, day{17}};

year_month_day DaysFromToday(int days) {
  // Adding through sys_days lets whole-day offsets cross month ends. For example, -15 gives
  // 2024-05-02 and +15 gives 2024-06-01.
  return year_month_day{sys_days{kToday} + std::chrono::days{days}};
}

// The store's key and a value as the program keeps them.
std::string StoredKey() {
  // The store's key is the section, a slash and the shifted key name, matching how the fake
  // platform files a setting the program writes. Dates are shifted the same way before they are
  // kept.
  return std::string(app::kSettingsSection) + "/" + report::ShiftText(app::kLastReminderKey);
}
std::string Stored(std::string_view date_text) { return report::ShiftText(date_text); }

QByteArray Bytes(const std::string& text) {
  // The explicit size copies every byte, including high ones, so comparisons are byte for byte.
  return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

class StartUpTest : public QObject {
  Q_OBJECT

 private:
  // Each test function gets a fresh harness, built in init and dropped in cleanup.
  std::unique_ptr<Harness> h_;

 private slots:
  void init() {
    h_ = std::make_unique<Harness>();
    h_->platform.today = kToday;
  }
  void cleanup() {
    // Windows are closed before the harness they were built with is destroyed.
    CloseEverything();
    h_.reset();
  }

  // ---- Dates ----------------------------------------------------------------------

  void dateTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("readable");
    // Only strict year-month-day text with two-digit month and day, naming a real calendar day, is
    // readable. Every readable text must come back unchanged from DateText.
    QTest::newRow("a day") << "2024-05-17" << true;
    QTest::newRow("leap day") << "2024-02-29" << true;
    QTest::newRow("no such day") << "2023-02-29" << false;
    QTest::newRow("month 13") << "2024-13-01" << false;
    QTest::newRow("day and month first") << "17/05/2024" << false;
    QTest::newRow("short fields") << "2024-5-17" << false;
    QTest::newRow("trailing blank") << "2024-05-17 " << false;
    QTest::newRow("letters") << "20x4-05-17" << false;
  }
  void dateTexts() {
    QFETCH(QString, text);
    QFETCH(bool, readable);
    const auto date = app::ParseDateText(text.toStdString());
    QCOMPARE(date.has_value(), readable);
    if (date) QCOMPARE(QString::fromStdString(app::DateText(*date)), text);
  }

  // ---- The reminder's decision ----------------------------------------------------

  void decideReminder_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("ask");
    QTest::addColumn<bool>("store_today");
    // Rows are written as day offsets from kToday, so the threshold shows plainly.
    const auto at = [](int days) {
      return QString::fromStdString(app::DateText(DaysFromToday(days)));
    };
    // With nothing stored, no question is asked but today is stored, so the first reminder waits a
    // full period.
    QTest::newRow("first run") << "" << false << true;
    QTest::newRow("today") << at(0) << false << false;
    // Up to 14 days away in either direction stays quiet; 15 or more asks and restamps, even for a
    // date ahead of today. Unreadable or impossible dates neither ask nor overwrite.
    QTest::newRow("14 days ago") << at(-14) << false << false;
    QTest::newRow("15 days ago") << at(-15) << true << true;
    QTest::newRow("a year ago") << at(-365) << true << true;
    QTest::newRow("14 days ahead") << at(14) << false << false;
    QTest::newRow("15 days ahead: a clock set back") << at(15) << true << true;
    QTest::newRow("unreadable") << "soon" << false << false;
    QTest::newRow("no such day") << "2024-02-30" << false << false;
  }
  void decideReminder() {
    QFETCH(QString, stored);
    QFETCH(bool, ask);
    QFETCH(bool, store_today);
    const app::ReminderDecision decision = app::DecideReminder(stored.toStdString(), kToday);
    QCOMPARE(decision.Ask, ask);
    QCOMPARE(decision.StoreToday, store_today);
  }

  // ---- The reminder through the platform ------------------------------------------

  void updateReminder_data() {
    QTest::addColumn<QByteArray>("stored");  // as kept in the store; empty: nothing kept
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QByteArray>("kept");  // what the store holds afterwards
    QTest::addColumn<bool>("download");
    // Today's date in stored form, which is what the store holds after a first run or after any
    // question.
    const QByteArray today = Bytes(Stored("2024-05-17"));
    QTest::newRow("first run") << QByteArray() << false << false << today << false;
    QTest::newRow("14 days ago") << Bytes(Stored("2024-05-03")) << true << false
                                 << Bytes(Stored("2024-05-03")) << false;
    QTest::newRow("15 days ago, No")
        << Bytes(Stored("2024-05-02")) << false << true << today << false;
    QTest::newRow("15 days ago, Yes")
        << Bytes(Stored("2024-05-02")) << true << true << today << true;
    QTest::newRow("15 days ahead, No")
        << Bytes(Stored("2024-06-01")) << false << true << today << false;
    // An unreadable value stays as it was, and nothing is asked even with Yes queued.
    QTest::newRow("unreadable") << Bytes(Stored("31.12.")) << true << false
                                << Bytes(Stored("31.12.")) << false;
    // Every byte below the shift is dropped on reading: nothing is left.
    QTest::newRow("kept unshifted: as a first run")
        << QByteArray("2024-01-01") << true << false << today << false;
  }
  void updateReminder() {
    QFETCH(QByteArray, stored);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(QByteArray, kept);
    QFETCH(bool, download);
    // Only rows with stored bytes seed the store, so an empty row is a first run.
    if (!stored.isEmpty()) h_->platform.settings[StoredKey()] = stored.toStdString();
    // Queues the answer the fake gives to the next Yes/No question. It goes unused when nothing is
    // asked.
    h_->platform.yes_no_answers.push_back(answer);

    app::UpdateReminder(h_->platform);

    if (asked) {
      QCOMPARE(h_->platform.questions.size(), std::size_t{1});
      // The exact question text, with a carriage return between its two sentences.
      QCOMPARE(h_->platform.questions[0].Text,
               std::string("There maybe an update to this software available\r"
                           "Do you want to check for an update?"));
      QVERIFY(h_->platform.questions[0].Icon == session::MessageIcon::Information);
    } else {
      QVERIFY(h_->platform.questions.empty());
    }
    // The reminder touches only its own key, so the store holds exactly one entry afterwards.
    QCOMPARE(h_->platform.settings.size(), std::size_t{1});
    QCOMPARE(Bytes(h_->platform.settings[StoredKey()]), kept);
    std::vector<std::string> pages;
    // Only a Yes opens a page, the download page, through the same address builder the program
    // uses.
    if (download) pages.push_back(session::PageAddress("download-web-page"));
    QCOMPARE(h_->platform.addresses, pages);
    QVERIFY(h_->platform.messages.empty());
  }

  void reminderComesBackAfterTwoWeeks() {
    // Start-ups on these days, answering No whenever asked.
    struct Start {
      int day;
      bool asked;
    };
    // Each question restamps the date. Asking on day 15 moves the anchor there, so day 29 (14 days
    // on) is quiet and day 30 asks. The second start on day 15 and the start on day 31 come just
    // after a stamp.
    const Start starts[] = {{0, false},  {14, false}, {15, true}, {15, false},
                            {29, false}, {30, true},  {31, false}};
    for (const Start& start : starts) {
      h_->platform.today = DaysFromToday(start.day);
      const std::size_t before = h_->platform.questions.size();
      app::UpdateReminder(h_->platform);
      QVERIFY2((h_->platform.questions.size() > before) == start.asked,
               qPrintable(QStringLiteral("day %1").arg(start.day)));
    }
    // The store ends with day 30, the last day a question was asked.
    QCOMPARE(h_->platform.settings[StoredKey()], Stored(app::DateText(DaysFromToday(30))));
  }

  // ---- The settings store -------------------------------------------------------------

  void windows1252() {
    std::string every_byte;
    // All 256 byte values must map to one character each and back to the same bytes.
    for (int code = 0; code < 256; ++code) every_byte += static_cast<char>(code);
    const QString text = app::FromWindows1252(every_byte);
    QCOMPARE(text.size(), qsizetype{256});
    QCOMPARE(app::ToWindows1252(text), every_byte);
    QCOMPARE(text[0x80], QChar(0x20AC));  // euro sign
    QCOMPARE(text[0x99], QChar(0x2122));  // trade mark sign
    QCOMPARE(text[0x81], QChar(0x81));    // unassigned: kept as its control character
    QCOMPARE(text[0xE9], QChar(0xE9));    // e acute
    // The key as the store shows it.
    QCOMPARE(app::FromWindows1252(report::ShiftText("Duration")),
             QString::fromUtf8("\u2122\u00CA\u00C7\u00B6\u00C9\u00BE\u00C4\u00C3"));
    // A character outside the code page comes back as "?".
    QCOMPARE(app::ToWindows1252(QStringLiteral("\u4E2D")), std::string("?"));
  }

  void qtSettingsKeepEveryByte() {
    QStandardPaths::setTestModeEnabled(true);
    const QString name = QStringLiteral("gunamela-settings-test");
    {
      // Clears anything left by an earlier run, so only what this test writes is read back.
      QSettings clean(QSettings::UserScope, name, name);
      clean.clear();
    }
    std::string every_byte;
    for (int code = 1; code < 256; ++code) every_byte += static_cast<char>(code);
    {
      // Each QtPlatform lives in its own scope, so the value must survive through the store
      // itself, not through an object in memory.
      app::QtPlatform platform(name);
      platform.WriteSetting("Settings", report::ShiftText("Duration"), every_byte);
    }
    {
      app::QtPlatform platform(name);
      QCOMPARE(Bytes(platform.ReadSetting("Settings", report::ShiftText("Duration"))),
               Bytes(every_byte));
      // A key that was never written reads as empty text.
      QCOMPARE(platform.ReadSetting("Settings", "missing"), std::string());
    }
    {
      app::QtPlatform platform(name);
      platform.WriteSetting("Settings", report::ShiftText("Duration"), "");
      // An empty stored value counts as nothing kept.
      app::UpdateReminder(platform);  // nothing kept: stores today and asks nothing
      const auto kept = app::ParseDateText(
          report::UnshiftText(platform.ReadSetting("Settings", report::ShiftText("Duration"))));
      QVERIFY(kept.has_value());
      QVERIFY(*kept == platform.Today());
    }
    QSettings raw(QSettings::UserScope, name, name);
    // Only the "Settings" group exists, and its key is the shifted name seen as Windows-1252 text.
    QCOMPARE(raw.childGroups(), QStringList{QStringLiteral("Settings")});
    raw.beginGroup(QStringLiteral("Settings"));
    QVERIFY(raw.childKeys().contains(app::FromWindows1252(report::ShiftText("Duration"))));
    raw.endGroup();
    // Removes the settings file and its folder, so later runs start empty.
    const QString file = raw.fileName();
    raw.clear();
    raw.sync();
    QFile::remove(file);
    QDir().rmdir(QFileInfo(file).path());
  }

  // A settings store that can be neither written nor read (a folder that
  // cannot exist) stops nothing: the reminder reads nothing, asks nothing,
  // and the input window opens.
  void unusableSettingsDoNotStopTheProgram() {
    // A folder that cannot be created under /proc, so every write and read of the store fails.
    const QString nowhere = QStringLiteral("/proc/gunamela-no-settings");
    // Kept so the usual path can be restored; otherwise later tests would also write nowhere.
    const QString usual = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere);
    {
      app::QtPlatform platform(QStringLiteral("gunamela-unusable-settings"));
      platform.WriteSetting("Settings", report::ShiftText("Duration"), "x");
      // A write that failed reads back as empty.
      QCOMPARE(platform.ReadSetting("Settings", report::ShiftText("Duration")), std::string());
      app::UpdateReminder(platform);
      // Start-up still returns the input window, and exactly one is open.
      ui::frmMain* input = app::StartUp(true, platform, h_->navigator);
      QVERIFY(input != nullptr);
      QCOMPARE(OpenWindows("frmMain").size(), 1);
    }
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, usual);
    // Nothing was created at the unusable path.
    QVERIFY(!QFileInfo::exists(nowhere));
  }

  // ---- One running copy -------------------------------------------------------------

  void secondCopy() {
    QTemporaryDir folder;
    const QString name = QStringLiteral("gunamela-test");
    QProcess first;
    // INSTANCE_HOLDER is the helper program's path. It prints first or second, then holds its lock
    // until its input closes.
    first.start(QStringLiteral(INSTANCE_HOLDER), {name, folder.path()});
    QVERIFY(first.waitForStarted());
    // Waiting for the helper's line ensures it holds the lock before this process tries.
    QVERIFY(first.waitForReadyRead(10000));
    QCOMPARE(first.readLine().trimmed(), QByteArray("first"));

    {
      const app::SingleInstance second(name, folder.path());
      QVERIFY(!second.IsFirst());
      QVERIFY(QFile::exists(second.LockPath()));
      // However long the first copy has been running.
      QFile lock(second.LockPath());
      QVERIFY(lock.open(QIODevice::ReadWrite));
      // Backdating the lock file by three days must not make it look stale: the file's age does
      // not decide who is first.
      QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addDays(-3),
                               QFileDevice::FileModificationTime));
    }
    QVERIFY(!app::SingleInstance(name, folder.path()).IsFirst());
    // Another user's lock, or another program's, is another file.
    QVERIFY(app::SingleInstance(QStringLiteral("other-program"), folder.path()).IsFirst());

    // The first copy crashes: its lock stays behind but blocks no one.
    first.kill();
    QVERIFY(first.waitForFinished(10000));
    const app::SingleInstance after_crash(name, folder.path());
    QVERIFY(QFile::exists(after_crash.LockPath()));
    QVERIFY(after_crash.IsFirst());

    // And the copy that took over is the first for the next one.
    QProcess next;
    // after_crash is still in scope and holds the lock, so the helper reports second.
    next.start(QStringLiteral(INSTANCE_HOLDER), {name, folder.path()});
    QVERIFY(next.waitForReadyRead(10000));
    QCOMPARE(next.readLine().trimmed(), QByteArray("second"));
    // Closing the helper's input ends its read loop, and it exits with 0.
    next.closeWriteChannel();
    QVERIFY(next.waitForFinished(10000));
    QCOMPARE(next.exitCode(), 0);
  }

  // A lock nobody can hold any more: left empty or damaged by a copy that
  // died while writing it, or naming a process that has ended. Each lets
  // the next copy start and is then held by it.
  void staleLocks_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("garbage") << QByteArray("\x01\xff not a lock at all\n");
    QTest::newRow("pid only, no newline") << QByteArray("12x");
    QTest::newRow("dead pid") << QByteArray("DEAD\ngunamela-test\n") +
                                     QSysInfo::machineHostName().toUtf8() + "\n";
  }
  void staleLocks() {
    QFETCH(QByteArray, content);
    // DEAD is a placeholder, replaced by the number of a process that has already finished.
    if (content.startsWith("DEAD")) {
      // A process that has ended and been waited for: its number names no one.
      QProcess ended;
      // true exits at once; waiting for it means its number no longer names a running process.
      ended.start(QStringLiteral("true"), {});
      QVERIFY(ended.waitForStarted(10000));
      const qint64 pid = ended.processId();
      QVERIFY(pid > 0);
      QVERIFY(ended.waitForFinished(10000));
      content.replace("DEAD", QByteArray::number(pid));
    }
    QTemporaryDir folder;
    const QString name = QStringLiteral("gunamela-test");
    // Making and dropping a SingleInstance gives the path. The file is then absent, so releasing
    // the lock removes it.
    const QString path = app::SingleInstance(name, folder.path()).LockPath();
    QVERIFY(!QFile::exists(path));  // released when the copy above went
    {
      QFile lock(path);
      // The stale content is written while no copy holds the lock.
      QVERIFY(lock.open(QIODevice::WriteOnly));
      lock.write(content);
    }
    {
      const app::SingleInstance first(name, folder.path());
      // Stale content does not block, and the copy that finds it takes the lock over.
      QVERIFY(first.IsFirst());
      // It holds the lock it took over: a copy in another process is second.
      QProcess next;
      next.start(QStringLiteral(INSTANCE_HOLDER), {name, folder.path()});
      QVERIFY(next.waitForReadyRead(10000));
      QCOMPARE(next.readLine().trimmed(), QByteArray("second"));
      next.closeWriteChannel();
      QVERIFY(next.waitForFinished(10000));
    }
    // A damaged lock held by a running copy is still that copy's.
    QProcess holder;
    holder.start(QStringLiteral(INSTANCE_HOLDER), {name, folder.path()});
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("first"));
    {
      QFile lock(path);
      QVERIFY(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
      lock.write(content);
    }
    QVERIFY(!app::SingleInstance(name, folder.path()).IsFirst());
    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(10000));
  }

  void noLockFolderDoesNotStopTheProgram() {
    QTemporaryDir folder;
    // A lock folder that does not exist lets the copy run as first rather than refusing to start.
    QVERIFY(app::SingleInstance(QStringLiteral("gunamela-test"),
                                QDir(folder.path()).filePath(QStringLiteral("missing")))
                .IsFirst());
  }

  // ---- A reading named on the command line ------------------------------------------

  void readingArgument_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reading");  // empty: none
    // The first argument after the program name that is not an option is the reading. "--" ends
    // options, so a name starting with a dash still counts.
    QTest::newRow("none") << QStringList{"gunamela"} << QString();
    QTest::newRow("a reading") << QStringList{"gunamela", "/home/a/x.kun"} << "/home/a/x.kun";
    QTest::newRow("options first") << QStringList{"gunamela", "-style", "/x.kun"} << "/x.kun";
    QTest::newRow("after --") << QStringList{"gunamela", "--", "-odd.kun"} << "-odd.kun";
    QTest::newRow("the first of two") << QStringList{"gunamela", "a.kun", "b.kun"} << "a.kun";
  }
  void readingArgument() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, reading);
    const auto found = app::ReadingArgument(arguments);
    QCOMPARE(found.has_value(), !reading.isEmpty());
    if (found) QCOMPARE(QString::fromStdString(*found), reading);
  }

  // `gunamela reading.kun` shows the reading's result as the open command
  // would; a damaged file is refused and the input window stays.
  void startWithAReading() {
    QTemporaryDir folder;
    const std::string good = QDir(folder.path()).filePath(QStringLiteral("good.kun")).toStdString();
    {
      // A scratch session computes the sample couple and saves it, which gives a readable reading
      // file.
      session::Session scratch;
      QVERIFY(std::holds_alternative<session::Calculated>(
          session::Calculate(scratch, pipeline::SampleBoy(), pipeline::SampleGirl())));
      QVERIFY(session::SaveReading(good, *scratch.LatestResult).ok);
    }
    const std::string damaged =
        QDir(folder.path()).filePath(QStringLiteral("damaged.kun")).toStdString();
    {
      QFile file(QString::fromStdString(damaged));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("\x01\x02 not a reading\r\n");
    }

    // Starting with a good reading replaces the input window with the result window, with no
    // message shown.
    app::StartUp(true, h_->platform, h_->navigator, good);
    FinishClosing();
    QVERIFY(h_->platform.messages.empty());
    QVERIFY(OpenWindows("frmMain").isEmpty());
    QCOMPARE(OpenWindows("frmVedicResult").size(), 1);
    QVERIFY(h_->session.LatestResult.has_value());
    // The calculation that showed the reading cleared the flag.
    QVERIFY(!h_->session.ReadingOpened);
    CloseEverything();

    // A fresh harness, so the damaged start sees no earlier result.
    h_ = std::make_unique<Harness>();
    app::StartUp(true, h_->platform, h_->navigator, damaged);
    FinishClosing();
    // A damaged file gives one error message; the input window stays open and no result is kept.
    QCOMPARE(h_->platform.MessageTexts(), std::vector<std::string>{"Please Check The File."});
    QVERIFY(h_->platform.messages[0].Icon == session::MessageIcon::Error);
    QCOMPARE(OpenWindows("frmMain").size(), 1);
    QVERIFY(OpenWindows("frmVedicResult").isEmpty());
    QVERIFY(!h_->session.LatestResult.has_value());
  }

  // ---- Start-up --------------------------------------------------------------------------

  void startUp_data() {
    QTest::addColumn<bool>("first_instance");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("answer");
    // A due date and a queued Yes, so any reminder activity would show; a second copy must show
    // none of it.
    QTest::newRow("second copy") << false << Bytes(Stored("2020-01-01")) << true;
    QTest::newRow("first run") << true << QByteArray() << true;
    QTest::newRow("reminder due, Yes") << true << Bytes(Stored("2020-01-01")) << true;
  }
  void startUp() {
    QFETCH(bool, first_instance);
    QFETCH(QByteArray, stored);
    QFETCH(bool, answer);
    if (!stored.isEmpty()) h_->platform.settings[StoredKey()] = stored.toStdString();
    // A snapshot, so the second-copy case can prove the store is unchanged.
    const auto settings_before = h_->platform.settings;
    h_->platform.yes_no_answers.push_back(answer);

    ui::frmMain* input = app::StartUp(first_instance, h_->platform, h_->navigator);

    if (!first_instance) {
      QVERIFY(input == nullptr);
      QCOMPARE(h_->platform.MessageTexts(),
               std::vector<std::string>{"Application is already running"});
      QVERIFY(h_->platform.messages[0].Icon == session::MessageIcon::Information);
      // A second copy reads no settings at all, so the reminder never runs.
      QCOMPARE(h_->platform.setting_reads, 0);
      QVERIFY(h_->platform.settings == settings_before);
      QVERIFY(h_->platform.questions.empty());
      QVERIFY(h_->platform.addresses.empty());
      QVERIFY(OpenWindows("frmMain").isEmpty());
      return;
    }
    QVERIFY(input != nullptr);
    QCOMPARE(OpenWindows("frmMain").size(), 1);
    QVERIFY(h_->platform.messages.empty());
    // A first copy always ends with today stored, whether or not it asked.
    QCOMPARE(h_->platform.settings[StoredKey()], Stored("2024-05-17"));
    // Only the stored 2020 date is old enough to ask, and its Yes opens the download page.
    const bool asked = !stored.isEmpty();
    QCOMPARE(h_->platform.questions.size(), std::size_t{asked ? 1U : 0U});
    std::vector<std::string> pages;
    if (asked) pages.push_back(session::PageAddress("download-web-page"));
    QCOMPARE(h_->platform.addresses, pages);
  }
};

GUNAMELA_WINDOW_TEST_MAIN(StartUpTest)
#include "start_up_test.moc"
