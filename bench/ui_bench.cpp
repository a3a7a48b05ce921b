// How long "Match Kundali" takes from the click to the result window shown
// and laid out, without a screen (QT_QPA_PLATFORM=offscreen is set here):
// with the result window built ahead, as the program builds it while the
// person types, and with the window built at the click. The sample couple,
// the program's own series, and a recording platform that opens nothing.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <chrono>
#include <memory>

#include "fake_platform.h"
#include "pipeline/sample_couple.h"
#include "session/session.h"
#include "ui/frm_main.h"
#include "ui/frm_vedic_result.h"
#include "ui/navigation.h"

namespace {

using namespace gunamela;
using Clock = std::chrono::steady_clock;

// The visible result window, or null.
ui::frmVedicResult* ShownResult() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* result = qobject_cast<ui::frmVedicResult*>(window); result && result->isVisible()) {
      return result;
    }
  }
  return nullptr;
}

// One click on a filled input window; the seconds until the result window
// is shown and every event it caused is handled; negative when no result
// window came.
double TimeOneMatch(ui::WindowNavigator& navigator) {
  ui::frmMain* input = navigator.ShowInputWindow();
  input->FillPanel(pipeline::Person::Boy, pipeline::SampleBoy());
  input->FillPanel(pipeline::Person::Girl, pipeline::SampleGirl());
  QApplication::processEvents();
  const Clock::time_point start = Clock::now();
  input->cmdCalculate->click();
  QApplication::processEvents();
  ui::frmVedicResult* result = ShownResult();
  const Clock::time_point end = Clock::now();
  if (result == nullptr) return -1;
  result->hide();  // as Back leaves it
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return std::chrono::duration<double>(end - start).count();
}

void BM_MatchKundaliToShownResult(benchmark::State& state) {
  testing::FakePlatform platform;
  session::Session session;
  ui::WindowNavigator navigator(session, platform);
  navigator.PrepareResultWindow();
  for (auto _ : state) {
    const double seconds = TimeOneMatch(navigator);
    if (seconds < 0) {
      state.SkipWithError("no result window");
      break;
    }
    state.SetIterationTime(seconds);
  }
}
BENCHMARK(BM_MatchKundaliToShownResult)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FirstMatchBuildsTheWindow(benchmark::State& state) {
  testing::FakePlatform platform;
  for (auto _ : state) {
    session::Session session;
    auto navigator = std::make_unique<ui::WindowNavigator>(session, platform);
    const double seconds = TimeOneMatch(*navigator);
    if (seconds < 0) {
      state.SkipWithError("no result window");
      break;
    }
    state.SetIterationTime(seconds);
  }
}
BENCHMARK(BM_FirstMatchBuildsTheWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
