#include "rules/shelter/aura_rules.h"

#include "common/numbers.h"
#include "form/main_form.h"
#include "form/option_panels.h"
#include "patch/blocks.h"
#include "patch/options.h"
#include "patch/writer_context.h"
#include "rules/shelter/aura_options.h"

namespace kelm {
namespace {

using namespace shelter;

// The attribute an aura combo selects; no selection is the aura's off form.
std::uint8_t AttributeOf(const TComboBox& combo) {
  const int p = patch::Position(combo, kAttributeCount);
  return p < 0 ? kNoAttribute : static_cast<std::uint8_t>(p);
}

std::uint8_t Byte(std::int32_t v) { return static_cast<std::uint8_t>(v); }

// The colour the game draws with: the swatch's window colour, red and blue swapped.
std::uint32_t AuraColor(patch::WriterContext& w, const TColorPanel& swatch,
                        const std::string& message) {
  const auto color = CaptionColor(swatch.Caption());
  if (!color) w.Stop(message);
  return RgbToBgr(*color);
}

struct BaseLevels {
  std::uint32_t range = kRangeOff;
  std::uint32_t thresholds[3] = {kThresholdsOff[0], kThresholdsOff[1], kThresholdsOff[2]};
};

BaseLevels ReadBaseAura(patch::WriterContext& w, TMainForm& f, AuraTable& t) {
  BaseLevels levels;
  if (!f.CkBxGHBase.Checked()) return levels;
  t.attribute[0] = AttributeOf(f.CbBxGHBaseProp);
  levels.range = static_cast<std::uint32_t>(w.Value(f.EdGHRange, 0, 2, "请正确填写基本光环范围【0～2】!"));
  levels.thresholds[0] = static_cast<std::uint32_t>(
      w.Value(f.EdGHThreshold1, 0, 120, "请正确填写一级光环阈值【0～120】!"));
  t.threshold[0] = Byte(static_cast<std::int32_t>(levels.thresholds[0]));
  levels.thresholds[1] = static_cast<std::uint32_t>(
      w.Value(f.EdGHThreshold2, 0, 120, "请正确填写二级光环阈值【0～120】!"));
  levels.thresholds[2] = static_cast<std::uint32_t>(
      w.Value(f.EdGHThreshold3, 0, 120, "请正确填写三级光环阈值【0～120】!"));
  t.mul[0] = Byte(w.Value(f.EdGHBaseMul, 0, 200, "请正确填写基础光环增加攻防比例系数【0～200】!"));
  t.min[0] = Byte(w.Value(f.EdGHBaseMin, 0, 100, "请正确填写基础光环增加攻防最小值【0～100】!"));
  t.max[0] = Byte(w.Value(f.EdGHBaseMax, 0, 100, "请正确填写基础光环增加攻防最大值【0～100】!"));
  t.color[0] = AuraColor(w, f.PnlGHBaseColor, "基础光环颜色值不正确，请重新设置颜色!");
  return levels;
}

void ReadExtraAura(patch::WriterContext& w, const ShelterTab::ExtraAura& a, int k, AuraTable& t) {
  const std::string& caption = a.check.Caption();
  t.attribute[k] = AttributeOf(a.attribute);
  t.threshold[k] = Byte(w.Value(a.threshold, 0, 120, ThresholdMessage(caption)));
  t.mul[k] = Byte(w.Value(a.mul, 0, 200, MulMessage(caption)));
  t.min[k] = Byte(w.Value(a.min, 0, 100, MinMessage(caption)));
  t.max[k] = Byte(w.Value(a.max, 0, 100, MaxMessage(caption)));
  t.color[k] = AuraColor(w, a.color, ColorMessage(caption));
}

// An aura's hook block, then its slots in the other writers' code: the
// jump or call when the aura is on, the empty slot when it is off; each
// only while the host's code is in the game.
void WriteHostHooks(patch::WriterContext& w, int slot, bool on) {
  const std::vector<AuraHook> hooks = HostHooks(slot);
  w.Block(*hooks.front().block);
  for (const AuraHook& h : hooks) {
    if (!on)
      w.HostSlot(h.site, std::nullopt);
    else if (h.call)
      w.HostCall(h.site, h.block->address);
    else
      w.HostSlot(h.site, h.block->address);
  }
}

void WriteGameHook(patch::WriterContext& w, const patch::Block& block, const GameHook& hook, bool on) {
  w.Block(block);
  w.Write(on ? hook.on : hook.off);
}

}  // namespace

void WriteAuraRules(TMainForm& form) {
  patch::RunWriter(form, "WriteAuraRules", [&](patch::WriterContext& w) {
    for (const patch::Block* b : SharedAuraBlocks()) w.Block(*b);

    AuraTable table;
    const BaseLevels levels = ReadBaseAura(w, form, table);
    const patch::Block& range = blocks::aura_range;
    w.BlockValue(range, "range", levels.range);
    w.BlockValue(range, "skill_range", levels.range);
    w.BlockValue(range, "base_attribute", table.attribute[0]);
    w.BlockValue(range, "threshold1", levels.thresholds[0]);
    w.BlockValue(range, "threshold2", levels.thresholds[1]);
    w.BlockValue(range, "threshold3", levels.thresholds[2]);

    const std::vector<ShelterTab::ExtraAura> extras = form.ExtraAuras();
    for (std::size_t i = 0; i < extras.size(); ++i)
      if (extras[i].check.Checked()) ReadExtraAura(w, extras[i], static_cast<int>(i) + 1, table);
    w.Bytes(kAuraTable, AuraTableBytes(table));

    WriteHostHooks(w, 0, form.CkBxGHBase.Checked());
    for (int slot = 1; slot <= 4; ++slot) WriteHostHooks(w, slot, extras[slot - 1].check.Checked());
    WriteGameHook(w, blocks::aura_assist, AssistHook(), form.CkBxGH5.Checked());
    WriteHostHooks(w, 6, form.CkBxGH6.Checked());
    if (form.CkBxGH6.Checked() && form.SpBtnCommand.Down()) {
      w.Call(blocks::aura_energy.at("morale_call"), kCommandPowerAdd);
      w.BlockValue(blocks::aura_energy, "kind", kCommandPowerKind);
    }
    WriteGameHook(w, blocks::aura_display, DisplayHook(), form.CkBxGHBase.Checked());

    w.Block(blocks::aura_draw);
    w.Write(FixedAuraPatches());
  });
}

}  // namespace kelm
