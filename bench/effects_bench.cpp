// Apply's skill-effect step with 5,000 generated effects (each a code patch,
// a number and a float) into the stand-in game through this platform's
// backend, the effects loaded beforehand as the effect table holds them.
// Beside it the floor: the same runs in one batched write and nothing else.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/attach.h"
#include "form/main_form.h"
#include "package_runs.h"
#include "packages/effect/effect_writer.h"
#include "packages/package_encoding.h"
#include "packages/package_file.h"
#include "standin/standin_runner.h"
#include "support/fake_ui.h"

namespace kelm::bench {
namespace {

constexpr int kEffects = 5000;
constexpr std::uint32_t kFirst = 0x09A20000;  // a stand-in range no writer uses
constexpr std::uint32_t kStride = 0x20;

std::string GeneratedEffects() {
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SkillEffectPackage><PackageName>Bench</PackageName>"
      "<SkillEffectItems>";
  for (int i = 0; i < kEffects; ++i) {
    const std::uint32_t at = kFirst + static_cast<std::uint32_t>(i) * kStride;
    text += "<SkillEffectItem><SkillEffectIndex>" + std::to_string(i) + "</SkillEffectIndex><SkillEffectName>effect" +
            std::to_string(i) + "</SkillEffectName><Codes><Code><Description>d</Description><Address>" +
            AddressText(at) +
            "</Address><EnableCode>EB 05 90 90</EnableCode><DisableCode></DisableCode></Code></Codes><Params>"
            "<Param><Name>n</Name><Address>" +
            AddressText(at + 8) + "</Address><Length>4</Length><Type>Number</Type><Value calc=\"k\" k=\"2\">" +
            std::to_string(i) + "</Value></Param><Param><Name>f</Name><Address>" + AddressText(at + 16) +
            "</Address><Length>4</Length><Type>Float</Type><Value>1.5</Value></Param></Params></SkillEffectItem>";
  }
  return text + "</SkillEffectItems></SkillEffectPackage>";
}

struct Setup {
  test::StandIn game;
  TMainForm form;
  FakeUi ui;
  SkillEffectPackage package = SkillEffectPackageFromBytes(GeneratedEffects());
  std::vector<const SkillEffectItem*> effects;

  Setup() {
    form.ui = &ui;
    form.Processes = &game.Processes();
    AttachToGame(form, true);
    for (const SkillEffectItem& e : package.Items) effects.push_back(&e);
  }
  bool Failed(benchmark::State& state) const { return SetupFailed(state, form, ui); }
};

void BM_WriteSkillEffects(benchmark::State& state) {
  Setup s;
  if (s.Failed(state)) return;
  std::vector<std::string> log;
  for (auto _ : state) {
    state.PauseTiming();
    log.clear();
    s.form.WriterOutcomes.clear();
    state.ResumeTiming();
    WriteEffects(s.form, s.effects, log);
  }
  if (log.empty() || log.back() != kEffectsWrittenLine) state.SkipWithError("not every effect went in");
  state.counters["effects"] = kEffects;
}
BENCHMARK(BM_WriteSkillEffects)->Unit(benchmark::kMillisecond);

// The floor: the effects' merged runs in one batched write.
void BM_WriteSkillEffectsFloor(benchmark::State& state) {
  Setup s;
  if (s.Failed(state)) return;
  PackageWrites writes;
  for (const SkillEffectItem* e : s.effects) AddEffectWrites(*e, false, writes);
  TimeBatchedWrite(state, *s.form.GameProcess, writes);
}
BENCHMARK(BM_WriteSkillEffectsFloor)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelm::bench
