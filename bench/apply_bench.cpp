// One whole Apply run per iteration (attach, hold, wait, every step that has
// a writer, the soldier-model check, release) into the in-memory game and
// into the stand-in game through this platform's backend, with the process
// calls it takes; beside it the floor: the same runs and nothing else.
#include <benchmark/benchmark.h>

#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <vector>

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

// Counts the memory calls of every handle it opens and keeps the runs the
// last Apply wrote (start and length), for the floor below.
class CountingSystem final : public platform::ProcessSystem {
 public:
  explicit CountingSystem(platform::ProcessSystem& inner) : inner_(inner) {}
  std::vector<platform::ProcessEntry> List() override { return inner_.List(); }
  std::optional<platform::ProcessEntry> Lookup(std::uint32_t id) override { return inner_.Lookup(id); }
  std::unique_ptr<platform::Process> Open(std::uint32_t id) override {
    auto process = inner_.Open(id);
    if (!process) return nullptr;
    return std::make_unique<Handle>(std::move(process), *this);
  }

  long calls = 0;
  std::vector<std::pair<std::uint32_t, std::size_t>> runs;

 private:
  class Handle final : public platform::Process {
   public:
    Handle(std::unique_ptr<platform::Process> inner, CountingSystem& counts)
        : inner_(std::move(inner)), counts_(counts) {}
    platform::IoResult Read(std::uint32_t a, void* b, std::size_t n) override {
      ++counts_.calls;
      return inner_->Read(a, b, n);
    }
    platform::IoResult Write(std::uint32_t a, const void* d, std::size_t n) override {
      ++counts_.calls;
      counts_.runs.emplace_back(a, n);
      return inner_->Write(a, d, n);
    }
    platform::RunsResult WriteRuns(std::span<const platform::WriteRun> runs) override {
      const platform::RunsResult r = inner_->WriteRuns(runs);
      counts_.calls += r.calls;
      for (const auto& run : runs) counts_.runs.emplace_back(run.address, run.size);
      return r;
    }
    std::optional<std::uint32_t> Allocate(std::size_t n) override {
      ++counts_.calls;
      return inner_->Allocate(n);
    }
    std::uint32_t Id() const override { return inner_->Id(); }
    void BeginStep(const std::string& name) override { inner_->BeginStep(name); }

   private:
    std::unique_ptr<platform::Process> inner_;
    CountingSystem& counts_;
  };
  platform::ProcessSystem& inner_;
};

void BM_ApplyNative(benchmark::State& state) {
  test::StandIn game;
  CountingSystem counting(game.Processes());
  TMainForm form;
  form.Processes = &counting;
  AppDir dir;
  form.AppDir = dir.path.string();
  FakeUi ui;
  form.ui = &ui;
  form.BtnApplyClick();  // the first run allocates what later runs find again
  counting.calls = 0;
  counting.runs.clear();
  for (auto _ : state) {
    form.BtnApplyClick();
    if (!ui.messages.empty()) {
      state.SkipWithError(ui.messages.front().c_str());
      break;
    }
  }
  const double applies = static_cast<double>(state.iterations());
  state.counters["process_calls_per_apply"] = static_cast<double>(counting.calls) / applies;
  state.counters["runs_per_apply"] = static_cast<double>(counting.runs.size()) / applies;
}
BENCHMARK(BM_ApplyNative)->Unit(benchmark::kMillisecond);

#if defined(__linux__)
// The floor for BM_ApplyNative: the same runs written with one
// process_vm_writev per batch of IOV_MAX runs and nothing else. Runs into
// the stand-in's read-only image, which that call cannot write, go to the
// same offsets in its writable memory above the image.
void BM_ApplyFloorNative(benchmark::State& state) {
  // The runs of a second Apply (the first allocates), in the same game.
  test::StandIn game;
  CountingSystem counting(game.Processes());
  TMainForm form;
  form.Processes = &counting;
  AppDir dir;
  form.AppDir = dir.path.string();
  FakeUi ui;
  form.ui = &ui;
  form.BtnApplyClick();
  counting.runs.clear();
  form.BtnApplyClick();
  const auto applied = counting.runs;
  std::vector<std::uint8_t> source;
  std::vector<iovec> local, remote;
  std::size_t longest = 0;
  for (const auto& [address, size] : applied) longest = std::max(longest, size);
  source.assign(longest, 0xCC);
  for (const auto& [address, size] : applied) {
    std::uint64_t at = address;
    if (at < test::kStandInImageEnd) at += test::kStandInImageEnd;
    local.push_back({source.data(), size});
    remote.push_back({reinterpret_cast<void*>(static_cast<std::uintptr_t>(at)), size});
  }
  long calls = 0;
  for (auto _ : state) {
    for (std::size_t from = 0; from < local.size(); from += IOV_MAX) {
      const std::size_t count = std::min<std::size_t>(IOV_MAX, local.size() - from);
      if (process_vm_writev(static_cast<pid_t>(game.Id()), &local[from], count, &remote[from], count, 0) < 0) {
        state.SkipWithError("process_vm_writev failed");
        return;
      }
      ++calls;
    }
  }
  state.counters["process_calls_per_apply"] = static_cast<double>(calls) / static_cast<double>(state.iterations());
  state.counters["runs_per_apply"] = static_cast<double>(applied.size());
}
BENCHMARK(BM_ApplyFloorNative)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
}  // namespace kelm::bench
