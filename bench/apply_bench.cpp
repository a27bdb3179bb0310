// One whole Apply run per iteration (attach, hold, wait, every step that has
// a writer, the soldier-model check, release) into the in-memory game and
// into the stand-in game through this platform's backend, with the process
// calls it takes; beside it two floors, the same bytes and nothing else:
// today's (every run by process_vm_writev, code runs moved to writable
// memory, which that call needs) and the truer one (what the system allows:
// writable runs by process_vm_writev in batches, code pages by one
// /proc/PID/mem write per span of pages side by side). BM_ApplyAgainstTrueFloor
// times an Apply and the truer floor in turn, in the same game, and reports
// the ratio of their times ("ratio").
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/uio.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "app/apply.h"
#include "app/attach.h"
#include "form/main_form.h"
#include "form/window_state.h"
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

// The whole main window as Apply keeps it before each step, and put back,
// as a step written again puts it (twice: the old window, then today's).
void BM_MainWindowState(benchmark::State& state) {
  TMainForm form;
  for (auto _ : state) {
    const WindowState saved = WindowState::Of(form);
    if (state.range(0)) saved.RestoreInto(form);
    benchmark::DoNotOptimize(saved.Size());
  }
}
BENCHMARK(BM_MainWindowState)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Counts the memory calls of every handle it opens and keeps the runs the
// last Apply wrote (start and length), for the floor below.
class CountingSystem final : public platform::ProcessSystem {
 public:
  explicit CountingSystem(platform::ProcessSystem& inner) : inner_(inner) {}
  std::vector<platform::ProcessEntry> List() override { return inner_.List(); }
  std::optional<platform::ProcessEntry> Lookup(std::uint32_t id) override { return inner_.Lookup(id); }
  std::vector<platform::ProcessEntry> ListNamed(std::string_view wanted) override { return inner_.ListNamed(wanted); }
  std::unique_ptr<platform::Process> Open(std::uint32_t id) override {
    auto process = inner_.Open(id);
    if (!process) return nullptr;
    return std::make_unique<Handle>(std::move(process), *this);
  }

  long calls = 0;
  bool keepRuns = false;  // off while timing: only the calls are counted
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
      if (counts_.keepRuns) counts_.runs.emplace_back(a, n);
      return inner_->Write(a, d, n);
    }
    platform::RunsResult WriteRuns(std::span<const platform::WriteRun> runs) override {
      const platform::RunsResult r = inner_->WriteRuns(runs);
      counts_.calls += r.calls;
      if (counts_.keepRuns)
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

// A window attached to a stand-in of its own through CountingSystem, after
// a first Apply (which allocates what later runs find again).
struct NativeApply {
  test::StandIn game;
  CountingSystem counting{game.Processes()};
  TMainForm form;
  AppDir dir;
  FakeUi ui;
  NativeApply() {
    form.Processes = &counting;
    form.AppDir = dir.path.string();
    form.ui = &ui;
    form.BtnApplyClick();
  }
  // One Apply; false (with its message in `error`) when it showed one.
  bool Apply(std::string& error) {
    form.BtnApplyClick();
    if (ui.messages.empty()) return true;
    error = ui.messages.front();
    return false;
  }
  // The runs of one more Apply.
  std::vector<std::pair<std::uint32_t, std::size_t>> Runs() {
    counting.keepRuns = true;
    counting.runs.clear();
    form.BtnApplyClick();
    counting.keepRuns = false;
    return std::move(counting.runs);
  }
};

void BM_ApplyNative(benchmark::State& state) {
  NativeApply a;
  a.counting.calls = 0;
  std::string error;
  for (auto _ : state) {
    if (!a.Apply(error)) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
  const double applies = static_cast<double>(state.iterations());
  state.counters["process_calls_per_apply"] = static_cast<double>(a.counting.calls) / applies;
  state.counters["runs_per_apply"] = static_cast<double>(a.Runs().size());
}
BENCHMARK(BM_ApplyNative)->Unit(benchmark::kMillisecond);

#if defined(__linux__)
// The floor for BM_ApplyNative: the same runs written with one
// process_vm_writev per batch of IOV_MAX runs and nothing else. Runs into
// the stand-in's read-only image, which that call cannot write, go to the
// same offsets in its writable memory above the image.
void BM_ApplyFloorNative(benchmark::State& state) {
  // The runs of a second Apply (the first allocates), in the same game.
  NativeApply a;
  const auto applied = a.Runs();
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
      if (process_vm_writev(static_cast<pid_t>(a.game.Id()), &local[from], count, &remote[from], count, 0) < 0) {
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

// The truer floor: the bytes an Apply leaves, each address once, written
// with the fewest calls this system allows. The bytes are the game's own
// after the Apply, so writing them changes nothing.
class TrueFloor {
 public:
  TrueFloor(std::uint32_t pid, const std::vector<std::pair<std::uint32_t, std::size_t>>& runs)
      : pid_(static_cast<pid_t>(pid)), fd_(open(("/proc/" + std::to_string(pid) + "/mem").c_str(), O_RDWR | O_CLOEXEC)) {
    std::map<std::uint64_t, std::uint64_t> extent;  // start -> end, apart from one another
    for (const auto& [address, size] : runs) {
      std::uint64_t start = address, end = start + size;
      auto it = extent.upper_bound(start);
      if (it != extent.begin() && std::prev(it)->second >= start) {
        --it;
        start = it->first;
        end = std::max(end, it->second);
        it = extent.erase(it);
      }
      while (it != extent.end() && it->first <= end) {
        end = std::max(end, it->second);
        it = extent.erase(it);
      }
      extent.emplace(start, end);
    }
    // Code runs whose pages lie side by side make one span.
    for (const auto& [start, end] : extent) {
      if (start >= test::kStandInImageEnd) {
        data_.push_back({start, end});
      } else if (!code_.empty() && start / 0x1000 <= (code_.back().second - 1) / 0x1000 + 1) {
        code_.back().second = end;
      } else {
        code_.push_back({start, end});
      }
    }
    for (const auto* spans : {&data_, &code_})
      for (const auto& [start, end] : *spans) {
        offsets_.push_back(bytes_.size());
        bytes_.resize(bytes_.size() + (end - start));
      }
    std::size_t i = 0;
    for (const auto* spans : {&data_, &code_})
      for (const auto& [start, end] : *spans) {
        const auto size = static_cast<std::size_t>(end - start);
        ok_ = ok_ && pread(fd_, bytes_.data() + offsets_[i], size, static_cast<off_t>(start)) ==
                         static_cast<ssize_t>(size);
        if (spans == &data_) {
          local_.push_back({bytes_.data() + offsets_[i], size});
          remote_.push_back({reinterpret_cast<void*>(static_cast<std::uintptr_t>(start)), size});
        }
        ++i;
      }
  }
  ~TrueFloor() {
    if (fd_ >= 0) close(fd_);
  }
  TrueFloor(const TrueFloor&) = delete;
  TrueFloor& operator=(const TrueFloor&) = delete;

  bool Ready() const { return fd_ >= 0 && ok_; }
  // The calls it took; -1 when one failed.
  long Write() {
    long calls = 0;
    for (std::size_t from = 0; from < local_.size(); from += IOV_MAX) {
      const std::size_t count = std::min<std::size_t>(IOV_MAX, local_.size() - from);
      if (process_vm_writev(pid_, &local_[from], count, &remote_[from], count, 0) < 0) return -1;
      ++calls;
    }
    for (std::size_t i = 0; i < code_.size(); ++i) {
      const auto size = static_cast<std::size_t>(code_[i].second - code_[i].first);
      if (pwrite(fd_, bytes_.data() + offsets_[data_.size() + i], size, static_cast<off_t>(code_[i].first)) !=
          static_cast<ssize_t>(size))
        return -1;
      ++calls;
    }
    return calls;
  }
  std::size_t DataRuns() const { return data_.size(); }
  std::size_t CodeSpans() const { return code_.size(); }

 private:
  pid_t pid_;
  int fd_;
  bool ok_ = true;
  std::vector<std::pair<std::uint64_t, std::uint64_t>> data_, code_;
  std::vector<std::size_t> offsets_;
  std::vector<std::uint8_t> bytes_;
  std::vector<iovec> local_, remote_;
};

void BM_ApplyTrueFloorNative(benchmark::State& state) {
  NativeApply a;
  TrueFloor floor(a.game.Id(), a.Runs());
  if (!floor.Ready()) {
    state.SkipWithError("cannot read the applied bytes");
    return;
  }
  long calls = 0;
  for (auto _ : state) {
    const long n = floor.Write();
    if (n < 0) {
      state.SkipWithError("a floor write failed");
      return;
    }
    calls += n;
  }
  state.counters["process_calls_per_apply"] = static_cast<double>(calls) / static_cast<double>(state.iterations());
  state.counters["data_runs"] = static_cast<double>(floor.DataRuns());
  state.counters["code_spans"] = static_cast<double>(floor.CodeSpans());
}
BENCHMARK(BM_ApplyTrueFloorNative)->Unit(benchmark::kMillisecond);

// The time this thread has run, kernel time (the process calls) included.
double ThreadMicroseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// An Apply and the truer floor in turn, so that both meet the same load.
void BM_ApplyAgainstTrueFloor(benchmark::State& state) {
  NativeApply a;
  TrueFloor floor(a.game.Id(), a.Runs());
  if (!floor.Ready()) {
    state.SkipWithError("cannot read the applied bytes");
    return;
  }
  a.counting.calls = 0;
  long floorCalls = 0;
  double apply = 0, floorTime = 0;
  std::string error;
  for (auto _ : state) {
    const double t0 = ThreadMicroseconds();
    if (!a.Apply(error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    const double t1 = ThreadMicroseconds();
    const long n = floor.Write();
    const double t2 = ThreadMicroseconds();
    if (n < 0) {
      state.SkipWithError("a floor write failed");
      return;
    }
    floorCalls += n;
    apply += t1 - t0;
    floorTime += t2 - t1;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["apply_us"] = apply / n;
  state.counters["floor_us"] = floorTime / n;
  state.counters["ratio"] = apply / floorTime;
  state.counters["apply_calls"] = static_cast<double>(a.counting.calls) / n;
  state.counters["floor_calls"] = static_cast<double>(floorCalls) / n;
}
BENCHMARK(BM_ApplyAgainstTrueFloor)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
}  // namespace kelm::bench
