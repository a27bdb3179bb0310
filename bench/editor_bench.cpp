// The data editor's load from the stand-in game's memory, as its button
// runs it (the game checked, the fingerprint taken, every table built and
// read, then swapped in), against one read of the same ranges in the same
// run; its "ratio" counter is the load's time over the reads' time. The
// rows' fill, which follows the load, is timed beside it ("fill_us").
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <time.h>

#include <array>
#include <memory>
#include <vector>

#include "app/attach.h"
#include "editor/editor_form.h"
#include "form/main_form.h"
#include "records/layouts.h"
#include "records/record_fixtures.h"
#include "standin/standin_runner.h"

namespace kelm::bench {
namespace {

namespace GameMemory = records::GameMemory;

// The time this thread has run, kernel time (the process reads) included.
double ThreadMicroseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

using TableBuffers = std::array<std::vector<std::uint8_t>, GameMemory::kRecordRanges.size()>;

std::size_t ReadTables(platform::Process& game, TableBuffers& buffers) {
  std::size_t bytes = 0;
  for (std::size_t i = 0; i < buffers.size(); ++i) {
    const records::ByteRange& r = GameMemory::kRecordRanges[i];
    buffers[i].resize(r.size);
    bytes += game.Read(static_cast<std::uint32_t>(r.at), buffers[i].data(), r.size).bytes;
  }
  return bytes;
}

struct Editor {
  test::StandIn game;
  TMainForm main;
  std::unique_ptr<TEditorForm> editor;
};

void BM_EditorMemoryLoadAgainstTableReads(benchmark::State& state) {
  // Freed memory stays with the allocator, as in the record load's benchmark.
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  auto e = std::make_unique<Editor>();
  e->main.Processes = &e->game.Processes();
  // Every record present: the pattern gives every general a name.
  if (AttachToGame(e->main, true) != kAttached || !records::fixtures::WritePattern(*e->main.GameProcess) ||
      !e->main.GameProcess->Write(kVersionMarkerAddress, &kSupportedVersionMarker, 4).ok) {
    state.SkipWithError("cannot set up the stand-in");
    return;
  }
  e->editor = std::make_unique<TEditorForm>(e->main);
  TableBuffers buffers;
  double tables = 0, load = 0, fill = 0;
  for (auto _ : state) {
    const double t0 = ThreadMicroseconds();
    benchmark::DoNotOptimize(ReadTables(*e->main.GameProcess, buffers));
    const double t1 = ThreadMicroseconds();
    if (!e->editor->ReadMemoryTables()) {
      state.SkipWithError("the load was refused");
      return;
    }
    const double t2 = ThreadMicroseconds();
    e->editor->ListRecords();
    const double t3 = ThreadMicroseconds();
    tables += t1 - t0;
    load += t2 - t1;
    fill += t3 - t2;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["tables_us"] = tables / n;
  state.counters["load_us"] = load / n;
  state.counters["ratio"] = load / tables;
  state.counters["fill_us"] = fill / n;
  state.counters["rows"] = e->editor->LstVwGeneral.Count() + e->editor->LstVwArmy.Count();
}
BENCHMARK(BM_EditorMemoryLoadAgainstTableReads)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelm::bench
