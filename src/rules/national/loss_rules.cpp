// The population's losses: conscription, captures, destroyed facilities,
// sieges without food, plague and locusts, and raids.
#include <vector>

#include "form/main_form.h"
#include "patch/blocks.h"
#include "patch/writer_context.h"
#include "rules/national/options.h"
#include "rules/national/steps.h"

namespace kelm::national {
namespace {

// Only the site and its on or off bytes are used; the hook's fourth member plays no part here.
void WriteHook(patch::WriterContext& w, const LossHook& hook, bool on) {
  w.Bytes(hook.site, on ? hook.on : hook.off);
}

// Minimum and span bytes of a disaster's four values.
void WriteDisaster(patch::WriterContext& w, const KindValues& group, std::uint32_t table) {
  const std::vector<std::int32_t> v = ReadValues(w, group);
  // Four bytes: city minimum, city span, rural minimum, rural span. City 3 to 8 gives 3 and 5; a
  // maximum below its minimum gives a span of 0 through LossSpan.
  const std::uint8_t bytes[] = {static_cast<std::uint8_t>(v[0]), LossSpan(v[0], v[1]), static_cast<std::uint8_t>(v[2]),
                                LossSpan(v[2], v[3])};
  w.Bytes(table, bytes);
}

}  // namespace

void WriteLosses(patch::WriterContext& w, TMainForm& f) {
  const auto hooks = LossHooks();
  // Indexes 0 to 7 cover all eight LossHooks entries, each switched on with the population system
  // and back to its off bytes without it.
  const auto hook = [&](std::size_t i) { WriteHook(w, hooks[i], f.CkBxEnablePopulation.Checked()); };

  // Each loss block is written before the hooks that switch the game into it.
  w.Block(blocks::conscription_scaling);
  w.Block(blocks::conscription_loss);
  hook(0);
  hook(1);
  if (f.CkBxEnablePopulation.Checked()) {
    // The threshold from the cities' caps in force.
    const Caps caps = CapsInForce(w, f);
    // Two percent of the sum of both city-kind caps: 1000000 and 2000000 give 60000; form caps of
    // at most 10000000 each keep the product within int32.
    w.BlockValue(blocks::conscription_scaling, "threshold", U((caps.citizen[0] + caps.village[0]) * 2 / 100));
  }
  if (On(f, f.CkBxPopuRecruitDec)) {
    const std::int32_t computer = w.Value(f.EdPopuRecruitDecCOM, 0, 100, "请正确填写电脑征兵损耗倍率【0-100】!");
    const std::int32_t player = w.Value(f.EdPopuRecruitDecPLY, 0, 100, "请正确填写玩家征兵损耗倍率【0-100】!");
    // Computer first, then player; the 0 to 100 range fits each in one byte.
    const std::uint8_t rates[] = {static_cast<std::uint8_t>(computer), static_cast<std::uint8_t>(player)};
    w.Bytes(blocks::conscription_loss.at("rates"), rates);
  }

  w.Block(blocks::capture_loss);
  if (On(f, f.CkBxPopuConqDec)) {
    const std::int32_t charisma =
        w.Value(f.EdPopuConqDecMul, 0, 100, "请正确填写破城保留城市人口的部队魅力比例【0-100】!");
    const std::int32_t base = w.Value(f.EdPopuConqDecMin, 0, 100, "请正确填写破城保留城市人口的基础值【0-100】!");
    w.BlockValue(blocks::capture_loss, "charisma_percent", U(charisma));
    w.BlockValue(blocks::capture_loss, "base_percent", U(base));
  }
  hook(2);

  w.Block(blocks::plunder_loss);
  if (On(f, f.CkBxPopuPlunDec))
    w.BlockValue(blocks::plunder_loss, "ratio",
                 U(w.Value(f.EdPopuPlunDec, 0, 20, "请正确填写内政设施被破坏时农村人口损耗倍率【0-20】!")));
  hook(3);
  w.Block(blocks::siege_loss);
  if (On(f, f.CkBxPopuBesgDec))
    w.BlockValue(blocks::siege_loss, "ratio",
                 U(w.Value(f.EdPopuBesgDec, 0, 20, "请正确填写被围城且断粮时城市人口损耗倍率【0-20】!")));
  hook(4);

  w.Block(blocks::disaster_loss);
  w.Block(blocks::disaster_entries);
  hook(5);
  hook(6);
  if (On(f, f.CkBxPopuPlagueDec)) WriteDisaster(w, PlagueLoss(f), blocks::disaster_loss.at("plague"));
  if (On(f, f.CkBxPopuLocustDec)) WriteDisaster(w, LocustLoss(f), blocks::disaster_loss.at("locusts"));
  // The kDisasterZeroBytes sites are zeroed on every run, whatever the plague and locust switches
  // say.
  for (std::uint32_t site : kDisasterZeroBytes) w.U8(site, 0);

  for (const patch::Block* b : {&blocks::raid_people, &blocks::raid_move, &blocks::raid_goods, &blocks::raid_pass})
    w.Block(*b);
  hook(7);
}

}  // namespace kelm::national
