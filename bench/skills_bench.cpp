// WriteSkillTable with a full table of 1000 skills into the stand-in game
// through this platform's backend, against its floor in the same run: the
// runs the writer commits, written by one batched call. The aim is to stay
// within twice the floor. The writer keeps each skill's bytes while its
// row stays the same (the list's stamps tell, without a look at the
// fields); EveryRowChanged is the write that makes them all anew.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "form/main_form.h"
#include "packages/skill/skill_row.h"
#include "packages/skill/skill_table_writer.h"
#include "patch/writer_context.h"
#include "platform/memory/memory_process.h"
#include "platform/native.h"
#include "standin/standin_runner.h"

namespace kelm::bench {
namespace {

// The default rows and 899 added skills with every field used; another
// `salt` gives every added row other effects.
void FillTable(TMainForm& form, int salt = 0) {
  for (int n = 100; n < 1000; ++n) {
    if (n == 255) continue;
    std::vector<std::string> fields = {"技" + std::to_string(n), "说明说明说明说明说明说明说明说明", "攻击", "3"};
    for (int i = 0; i < 12; ++i) fields.push_back(std::to_string((n * 7 + i + salt) % 60000));
    fields.emplace_back("OXOXOX");
    form.LstVwSkill.AddItem(TListItem{std::to_string(n), fields, false});
  }
}

bool WriteOnce(benchmark::State& state, TMainForm& form, int* processWrites = nullptr) {
  patch::WriterContext w(form, "WriteSkillTable");
  WriteSkillTableWith(w);
  w.Commit();
  if (processWrites) *processWrites = w.ProcessWrites();
  if (w.FailedWrites() == 0) return true;
  state.SkipWithError("a write into the game failed");
  return false;
}

std::unique_ptr<platform::Process> OpenStandIn(benchmark::State& state, test::StandIn& game) {
  auto process = platform::NativeProcessSystem()->Open(game.Id());
  if (!process) state.SkipWithError("cannot open the stand-in");
  return process;
}

void BM_WriteSkillTable(benchmark::State& state) {
  test::StandIn game;
  TMainForm form;
  FillTable(form);
  form.GameProcess = OpenStandIn(state, game);
  if (!form.GameProcess || !WriteOnce(state, form)) return;
  int writes = 0;
  for (auto _ : state)
    if (!WriteOnce(state, form, &writes)) break;
  state.counters["process_writes"] = writes;
}
BENCHMARK(BM_WriteSkillTable)->Unit(benchmark::kMillisecond);

// Every added row differs from the one the last write saw: two tables in
// turn, so no skill's bytes are kept from the write before.
void BM_WriteSkillTableEveryRowChanged(benchmark::State& state) {
  test::StandIn game;
  TMainForm forms[2];
  for (int i = 0; i < 2; ++i) {
    FillTable(forms[i], i);
    forms[i].GameProcess = OpenStandIn(state, game);
    if (!forms[i].GameProcess || !WriteOnce(state, forms[i])) return;
  }
  int turn = 0;
  for (auto _ : state) {
    if (!WriteOnce(state, forms[turn])) break;
    turn = 1 - turn;
  }
}
BENCHMARK(BM_WriteSkillTableEveryRowChanged)->Unit(benchmark::kMillisecond);

// Every row set again as it stood (a configuration load of the same table
// does so): each row has a new stamp, so its fields are compared, and none
// is made anew.
void BM_WriteSkillTableEveryRowSetAgain(benchmark::State& state) {
  test::StandIn game;
  TMainForm form;
  FillTable(form);
  form.GameProcess = OpenStandIn(state, game);
  if (!form.GameProcess || !WriteOnce(state, form)) return;
  for (auto _ : state) {
    state.PauseTiming();
    form.LstVwSkill.SetItems(form.LstVwSkill.Items());
    state.ResumeTiming();
    if (!WriteOnce(state, form)) break;
  }
}
BENCHMARK(BM_WriteSkillTableEveryRowSetAgain)->Unit(benchmark::kMillisecond);

// The floor: the same bytes as the writer's merged runs, in one call.
void BM_WriteSkillTableFloor(benchmark::State& state) {
  TMainForm form;
  FillTable(form);
  auto memory = std::make_shared<platform::MemoryProcess>();
  form.GameProcess = memory->Open();
  if (!WriteOnce(state, form)) return;
  const platform::ByteRuns written = memory->WrittenRuns();
  std::vector<platform::WriteRun> runs;
  std::size_t bytes = 0;
  for (const auto& [address, data] : written) {
    runs.push_back({address, data.data(), data.size()});
    bytes += data.size();
  }

  test::StandIn game;
  const auto process = OpenStandIn(state, game);
  if (!process) return;
  for (auto _ : state) {
    const platform::RunsResult result = process->WriteRuns(runs);
    if (result.failed != 0) {
      state.SkipWithError("a run did not go in");
      break;
    }
  }
  state.counters["runs"] = static_cast<double>(runs.size());
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteSkillTableFloor)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelm::bench
