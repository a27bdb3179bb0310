// One full WriteCommonFunctions per iteration (its 17,620 record-head writes
// among about a hundred others) into the in-memory game and into the
// stand-in game through this platform's backend, with the writer context
// merging contiguous writes (coalesce:1) and with every write on its own
// (coalesce:0). The block is allocated before timing starts, as on every
// Apply but the first.
#include <benchmark/benchmark.h>

#include <memory>

#include "form/main_form.h"
#include "patch/writer_context.h"
#include "platform/memory/memory_process.h"
#include "platform/native.h"
#include "rules/base/common_functions.h"
#include "standin/standin_runner.h"

namespace kelm::bench {
namespace {

// False (and the benchmark skipped) when a write did not go in.
bool WriteOnce(benchmark::State& state, TMainForm& form, bool coalesce, int* processWrites = nullptr) {
  patch::WriterContext w(form, "WriteCommonFunctions");
  w.SetCoalescing(coalesce);
  WriteCommonFunctionsWith(w);
  w.Commit();
  if (processWrites) *processWrites = w.ProcessWrites();
  if (w.FailedWrites() == 0) return true;
  state.SkipWithError("a write into the game failed");
  return false;
}

void BM_CommonFunctionsInMemory(benchmark::State& state) {
  const bool coalesce = state.range(0) != 0;
  auto game = std::make_shared<platform::MemoryProcess>();
  TMainForm form;
  form.GameProcess = game->Open();
  if (!WriteOnce(state, form, coalesce)) return;
  int writes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    game->ClearWrites();  // the log of the last run, not the game's bytes
    state.ResumeTiming();
    if (!WriteOnce(state, form, coalesce, &writes)) break;
  }
  state.counters["process_writes"] = writes;
}
BENCHMARK(BM_CommonFunctionsInMemory)->ArgName("coalesce")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_CommonFunctionsNative(benchmark::State& state) {
  const bool coalesce = state.range(0) != 0;
  test::StandIn game;
  TMainForm form;
  form.GameProcess = platform::NativeProcessSystem()->Open(game.Id());
  if (!form.GameProcess) {
    state.SkipWithError("cannot open the stand-in");
    return;
  }
  if (!WriteOnce(state, form, coalesce)) return;
  int writes = 0;
  for (auto _ : state)
    if (!WriteOnce(state, form, coalesce, &writes)) break;
  state.counters["process_writes"] = writes;
}
BENCHMARK(BM_CommonFunctionsNative)->ArgName("coalesce")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelm::bench
