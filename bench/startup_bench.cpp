// The program's start-up on the offscreen platform, as main() runs it: every
// window over a fresh main form, the main window shown (its first showing
// runs the form's FormShow), then the first turn of the event loop. One
// start-up per iteration; the application object, made once per process,
// is timed once beside it ("application_ms"), and so is the first start-up
// in the process ("first_ms"), which alone pays for what Qt sets up once
// (fonts, styles): the two together are a start of the program less its
// loading. "widgets" counts the widgets that exist at the first turn,
// "top_level" the top-level ones.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include <QApplication>
#include <QWidget>

#include "common/settings_file.h"
#include "common/temp_dir.h"
#include "form/main_form.h"
#include "gui/application.h"
#include "gui/program_windows.h"

namespace kelm::bench {
namespace {

using Clock = std::chrono::steady_clock;

double g_applicationMs = 0;
double g_firstMs = -1;

QApplication& App() {
  static int argc = 1;
  static char name[] = "kelm_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto start = Clock::now();
    auto* made = new gui::Application(argc, argv, QStringLiteral("kelm"));
    g_applicationMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    return made;
  }();
  return *app;
}

void BM_StartUpToFirstEventTurn(benchmark::State& state) {
  App();
  test::TempDir folder;
  SettingsFile(folder.str()).SetLine(7, "NeverRemind");
  int widgets = 0, topLevel = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    auto form = std::make_unique<TMainForm>();
    form->AppDir = folder.str();
    auto windows = std::make_unique<gui::ProgramWindows>(*form);
    windows->Main().show();
    QCoreApplication::processEvents();
    if (g_firstMs < 0) g_firstMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    state.PauseTiming();
    widgets = static_cast<int>(QApplication::allWidgets().size());
    topLevel = static_cast<int>(QApplication::topLevelWidgets().size());
    windows.reset();
    form.reset();
    QCoreApplication::processEvents();  // deferred deletes
    state.ResumeTiming();
  }
  state.counters["application_ms"] = g_applicationMs;
  state.counters["first_ms"] = g_firstMs;
  state.counters["widgets"] = widgets;
  state.counters["top_level"] = topLevel;
}
BENCHMARK(BM_StartUpToFirstEventTurn)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace kelm::bench
