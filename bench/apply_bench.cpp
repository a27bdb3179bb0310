// One whole Apply run per iteration (attach, hold, wait, every step that has
// a writer, the soldier-model check, release) into the in-memory game and
// into the stand-in game through this platform's backend.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/apply.h"
#include "app/attach.h"
#include "form/main_form.h"
#include "platform/memory/memory_process.h"
#include "standin/standin_runner.h"
#include "support/fake_ui.h"

namespace kelm::bench {
namespace {

// A program folder whose UI-data files hold no records, as shipped.
struct AppDir {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("kelm-apply-bench-" + std::to_string(::getpid()));
  AppDir() {
    std::filesystem::create_directories(path / "ui-data");
    for (const char* name :
         {"WidthOfSkillName-Enable", "WidthOfGeneralName-Enable", "WidthOfGeneralName-Disable",
          "ArmyCmdAndLgst-Enable", "ArmyLogistic-Enable", "ArmyLogistic-Disable",
          "ArmyCommandBigMap-Enable", "ArmyCommandBigMap-Disable", "WidthOfCityHealth-Enable",
          "PopulationSystem-Enable", "PopulationSystem-Disable", "NewTechResearch-Enable",
          "NewTechResearch-Disable", "NewTechInformation-Enable", "NewTechInformation-Disable"})
      std::ofstream(path / "ui-data" / (std::string(name) + ".kui")) << "no records\n";
  }
  ~AppDir() { std::filesystem::remove_all(path); }
};

void RunApplies(benchmark::State& state, TMainForm& form) {
  AppDir dir;
  form.AppDir = dir.path.string();
  FakeUi ui;
  form.ui = &ui;
  form.SpBtnLog.SetDown(false);
  form.BtnApplyClick();  // the first run allocates what later runs find again
  for (auto _ : state) {
    form.BtnApplyClick();
    if (!ui.messages.empty()) {
      state.SkipWithError(ui.messages.front().c_str());
      break;
    }
  }
}

void BM_ApplyInMemory(benchmark::State& state) {
  platform::MemoryProcessSystem system;
  platform::MemoryProcess& game = system.Add("DORV8QX.EXE");
  game.PresetU32(kVersionMarkerAddress, kSupportedVersionMarker);
  game.PresetU32(kDataLoadedFirst, 0);
  game.PresetU32(kDataLoadedSecond, 1);
  TMainForm form;
  form.Processes = &system;
  RunApplies(state, form);
  state.counters["writes_per_apply"] =
      static_cast<double>(game.Writes().size()) / static_cast<double>(state.iterations() + 1);
}
BENCHMARK(BM_ApplyInMemory)->Unit(benchmark::kMillisecond);

void BM_ApplyNative(benchmark::State& state) {
  test::StandIn game;
  TMainForm form;
  form.Processes = &game.Processes();
  RunApplies(state, form);
}
BENCHMARK(BM_ApplyNative)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelm::bench
