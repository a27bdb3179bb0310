// 17,620 small writes per Apply through each backend: the real one of this
// platform into the stand-in game, and the in-memory one that tests use.
#include <benchmark/benchmark.h>

#include "platform/memory/memory_process.h"
#include "platform/native.h"
#include "record_heads.h"
#include "standin/standin_runner.h"

namespace kelm::bench {
namespace {

void RunApplies(benchmark::State& state, platform::Process& game) {
  for (auto _ : state) {
    if (WriteRecordHeads(game) != 0) {
      state.SkipWithError("a write failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kWritesPerApply);
  state.counters["writes_per_apply"] = kWritesPerApply;
}

void BM_RecordHeadWritesNative(benchmark::State& state) {
  test::StandIn game;
  std::unique_ptr<platform::Process> process = platform::NativeProcessSystem()->Open(game.Id());
  if (!process) {
    state.SkipWithError("cannot open the stand-in");
    return;
  }
  RunApplies(state, *process);
}
BENCHMARK(BM_RecordHeadWritesNative)->Unit(benchmark::kMillisecond);

void BM_RecordHeadWritesInMemory(benchmark::State& state) {
  auto game = std::make_shared<platform::MemoryProcess>();
  RunApplies(state, *game);
}
BENCHMARK(BM_RecordHeadWritesInMemory)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelm::bench
