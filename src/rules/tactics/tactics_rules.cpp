/*
 * Turns the tactics tab's settings into bytes in the game. WriteTacticsRules runs eight steps in a
 * set order inside one patch::RunWriter call, and all of them share one WriterContext. Each step
 * installs its code blocks, then fills their named values with w.BlockValue, taking each number
 * from a form control through w.Value with its range and message. When an option's box is
 * unchecked, the step still writes, using fallback values, so the same sites are written whichever
 * options are on. Only the range reduction leaves the writer, as a Tag for later writers;
 * TacticsHandOvers reports its fallback.
 */
#include "rules/tactics/tactics_rules.h"

#include <array>

#include "form/main_form.h"
#include "patch/blocks.h"
#include "patch/writer_context.h"
#include "rules/tactics/options.h"

namespace kelm {
namespace {

using namespace tactics;
using patch::Position;

// Attribute combos list five entries; a negative Position is treated as no selection.
constexpr int kAttributes = 5;

// The attribute byte an attribute combo names, or `off` with no selection.
std::uint32_t AttributeOffset(const TComboBox& combo, std::uint32_t off) {
  // The chosen entry picks a byte after kAttributeBase: entry 2 gives kAttributeBase + 2.
  const int p = Position(combo, kAttributes);
  return p < 0 ? off : kAttributeBase + static_cast<std::uint32_t>(p);
}

// Writes the constant bytes first and then the base hit table. It then fills the hits, abnormal
// and adjust blocks, each block's values coming after its install.
void WriteSuccessRates(patch::WriterContext& w, TMainForm& form) {
  for (std::uint32_t a : kSuccessZeroBytes) w.U8(a, 0x00);
  for (int k = 0; k < kSuccessTableEntries; ++k) w.U8(kSuccessTable + 4 * static_cast<std::uint32_t>(k), 0xD3);
  w.U8(kSuccessOpcode, 0xC7);

  // Starts from DefaultBaseHits. With the box checked, tactic k takes row k + 1 of the value list,
  // each from 0 to 100.
  std::array<std::uint8_t, kTactics> table = DefaultBaseHits();
  if (form.CkBxAtkBHits.Checked())
    for (int k = 0; k < kTactics; ++k)
      table[k] = static_cast<std::uint8_t>(
          w.Value(form.VLEAtkBHits.Value(k + 1), 0, 100, "请正确填写战法基本成功率【0～100】!"));

  // With the box checked, the threshold changes only if a level is chosen, while the bonus (0 to
  // 20) is always read.
  std::uint32_t threshold = kHitsPlusLvOff;
  std::uint32_t bonus = kHitsPlusLvBonusOff;
  if (form.CkBxAtkHitsPlusLv.Checked()) {
    if (const int p = Position(form.CbBxAtkHitsPlusLv, kLevelCount); p >= 0)
      threshold = static_cast<std::uint32_t>(p);
    bonus = static_cast<std::uint32_t>(
        w.Value(form.EdAtkHitsPlusLv, 0, 20, "请正确填写每级适性提升战法成功率【0～20】!"));
  }
  w.Bytes(kTacticBaseHitsTable, table);
  const patch::Block& hits = blocks::tactic_hits_patch;
  w.Block(hits);
  w.BlockValue(hits, "threshold", threshold);
  w.BlockValue(hits, "bonus", bonus);

  // "战法必成功" is the game's own behaviour: only "成功率增加" changes it.
  const patch::Block& abnormal = blocks::abnormal_hits_block;
  std::uint32_t abnormalBonus = kAbnormalBonusOff;
  // The bonus and the on jump need both the box and radio button B. Any other case writes the off
  // jump and kAbnormalBonusOff, and the block is installed either way.
  if (form.CkBxAtkHitsToEx.Checked() && form.RdBtnAtkHitsToExB.Checked()) {
    abnormalBonus = static_cast<std::uint32_t>(
        w.Value(form.EdAtkHitsToEx, 0, 100, "请正确填写异常状态部队增加战法成功率【0～100】!"));
    w.Bytes(kAbnormalJump, kAbnormalOn);
  } else {
    w.Bytes(kAbnormalJump, kAbnormalOff);
  }
  w.Block(abnormal);
  w.BlockValue(abnormal, "bonus", abnormalBonus);

  const patch::Block& adjust = blocks::tactic_hits_adjust_block;
  // Unchecked, both percents stay 0 and the attribute is the first one at kAttributeBase. The
  // bytes at kSuccessHook are written in both cases.
  std::uint32_t attr = kAttributeBase, higher = 0, lower = 0;
  if (form.CkBxAtkHitsPlusAttr.Checked()) {
    attr = AttributeOffset(form.CbBxAtkHitsPlusAttr, kAttributeBase);
    higher = static_cast<std::uint32_t>(w.Value(form.EdAtkHitsPlusAttrH, 0, 100,
        "请正确填写属性较高时，属性差对对战法成功率的加成比例【0～100】!"));
    lower = static_cast<std::uint32_t>(w.Value(form.EdAtkHitsPlusAttrL, 0, 100,
        "请正确填写属性较低时，属性差对战法成功率的衰减比例【0～100】!"));
  }
  w.Bytes(kSuccessHook, {0x8B, 0xC3, 0xE9, 0x36, 0xA5, 0x33, 0x00});
  w.Block(adjust);
  w.BlockValue(adjust, "actor_attr", attr);
  // Actor and target both read the same chosen attribute byte.
  w.BlockValue(adjust, "target_attr", attr);
  w.BlockValue(adjust, "higher_pct", higher);
  w.BlockValue(adjust, "lower_pct", lower);
  // The bound options go through WriteValueOption after the adjust block's values.
  for (const patch::ValueOption& o : SuccessBounds(form)) patch::WriteValueOption(w, o);
  w.U8(kCritOpcode, 0xFF);
}

void WriteCriticalRates(patch::WriterContext& w, TMainForm& form) {
  const patch::Block& crit = blocks::crit_rate_patch;
  w.Block(crit);
  for (const patch::ValueOption& o : CritRates(form)) patch::WriteValueOption(w, o);
  // Fallbacks when unchecked: the second attribute, threshold 60 and 5 percent.
  std::uint32_t attr = kAttributeBase + 1, threshold = 60, percent = 5;
  if (form.CkBxAtkBurstPlus2.Checked()) {
    // With no attribute chosen, the fallback kAttributeBase + 1 stays.
    attr = AttributeOffset(form.CbBxAtkBurstPlus2Attr, kAttributeBase + 1);
    threshold = static_cast<std::uint32_t>(w.Value(form.EdAtkBurstPlus2Threshold, 0, 250,
        "请正确填写部队属性对暴击率加成阈值【0～250】!"));
    percent = static_cast<std::uint32_t>(w.Value(form.EdAtkBurstPlus2Mul, 0, 100,
        "请正确填写部队属性对暴击率的加成比例【0～100】!"));
  }
  w.BlockValue(crit, "attr", attr);
  w.BlockValue(crit, "threshold", threshold);
  w.BlockValue(crit, "percent", percent);

  // The relation option is written after the crit block's own values, and the morale option after
  // its block.
  patch::WriteFieldsOption(w, CritRelations(form));
  w.Block(blocks::crit_call_patch);
  w.Block(blocks::morale_crit_block);
  patch::WriteFieldsOption(w, MoraleCrit(form));
}

// Each jump is written before its block is installed. The multipliers are percents with 100 added:
// a bonus of 50 gives 150, and when unchecked both stay kCritDamageOff.
void WriteCriticalDamage(patch::WriterContext& w, TMainForm& form) {
  w.Jump(kCritDamageHookUnit, blocks::crit_damage_unit_block.address);
  w.Block(blocks::crit_damage_unit_block);
  w.Jump(kCritDamageHookBuilding, blocks::crit_damage_building_block.address);
  w.Block(blocks::crit_damage_building_block);
  std::uint32_t army = kCritDamageOff, building = kCritDamageOff;
  if (form.CkBxBurstDamage.Checked()) {
    army = 100 + static_cast<std::uint32_t>(
        w.Value(form.EdBurstDamage2Army, 0, 200, "请正确填写对部队暴击伤害加成【0～200】!"));
    building = 100 + static_cast<std::uint32_t>(
        w.Value(form.EdBurstDamage2Arch, 0, 200, "请正确填写对建筑暴击伤害加成【0～200】!"));
  }
  w.BlockValue(blocks::crit_damage_unit_block, "multiplier", army);
  w.BlockValue(blocks::crit_damage_building_block, "multiplier", building);
}

void WriteNewDamage(patch::WriterContext& w, TMainForm& form) {
  // All nine blocks are installed whether or not the new rule is on; only the hooks and calls
  // switch between their on and off bytes.
  for (const patch::Block* b :
       {&blocks::new_damage_core, &blocks::new_damage_formula, &blocks::ranged_tactic_table,
        &blocks::range_falloff_block, &blocks::front_troops_block, &blocks::front_bypass_check,
        &blocks::new_damage_hook_tactic, &blocks::new_damage_hook_normal,
        &blocks::new_damage_hook_counter})
    w.Block(*b);
  const bool on = form.CkBxNewDamageRule.Checked();
  for (const Redirect& r : NewDamageHooks()) w.Bytes(r.address, on ? r.on : r.off);
  for (const Redirect& r : NewDamageCalls()) w.Bytes(r.address, on ? r.on : r.off);

  // The fallback K is 0.02. When the rule is on, K is the entry divided by 1000, so 20 gives 0.02
  // again.
  float k = 0.02f;
  std::uint32_t slope = 100, floor = 50, power = kNormalPowerOff, powerZero = 0, reduce = kRangeReduceOff;
  if (on) {
    k = Quotient(w.Value(form.EdGlobalDamageRatio, 0, 1000, "请正确填写新伤害公式的系数K【0～1000】!"),
                 1000);
    slope = static_cast<std::uint32_t>(
        w.Value(form.EdGlobalDamageSlope, 0, 1000, "请正确填写新伤害公式的常数C【0～1000】!"));
    floor = static_cast<std::uint32_t>(
        w.Value(form.EdGlobalDamageFloor, 0, 100, "请正确填写新伤害公式的常数P【0～100】!"));
    // Both power lists take the same entry when on; when off, they get kNormalPowerOff and 0.
    power = powerZero = static_cast<std::uint32_t>(
        w.Value(form.EdNormalAtk, 0, 250, "请正确填写新伤害公式的普攻威力【0～250】!"));
    // Front widths are 16-bit values, one per terrain, 2 bytes apart in the front block: terrain 3
    // lands at widths + 6 and takes row 4. They are written only when the rule is on.
    const std::uint32_t widths = blocks::front_troops_block.at("front_widths");
    for (int t = 0; t < kTerrains; ++t)
      w.U16(widths + 2 * static_cast<std::uint32_t>(t),
            static_cast<std::uint32_t>(w.Value(form.VLEBattleFrontWidth.Value(t + 1), 1, 25000,
                                               "请正确填写地形对应的战线宽度【1～25000】!")));
    reduce = static_cast<std::uint32_t>(
        w.Value(form.EdRangeDamageReduce, 0, 50, "请正确填写新伤害公式的远程衰减【0～50】!"));
  }
  // K is stored as a 32-bit float at the named spot rather than through BlockValue.
  w.F32(blocks::new_damage_core.at("factor"), k);
  w.BlockValue(blocks::new_damage_core, "slope", slope);
  w.BlockValue(blocks::new_damage_formula, "floor", floor);
  w.BlockValue(blocks::range_falloff_block, "reduce", reduce);
  for (std::uint32_t a : kNormalPowerSites) w.U32(a, power);
  for (std::uint32_t a : kNormalPowerZeroSites) w.U32(a, powerZero);
  // Hands the range reduction to later writers. When the rule is off, it is kRangeReduceOff, the
  // value TacticsHandOvers reports.
  w.SetTag(form.EdSpinTechRangeAccurate, static_cast<std::int32_t>(reduce));
}

void WriteDamageBonus(patch::WriterContext& w, TMainForm& form) {
  const patch::Block& b = blocks::general_attr_damage_block;
  // Fallbacks: attribute 1, threshold 70, 50 percent, a tactics-only scope and all three generals
  // counted.
  std::uint32_t attribute = 1, threshold = 70, percent = 50;
  std::uint8_t scope = kScopeTacticsOnly;
  std::uint8_t filter[3] = {kCounted, kCounted, kCounted};
  const bool on = form.CkBxDamagePlus.Checked();
  if (on) {
    if (const int p = Position(form.CbBxDamagePlusAttr, kAttributes); p >= 0)
      attribute = static_cast<std::uint32_t>(p);
    threshold = static_cast<std::uint32_t>(
        w.Value(form.EdDamagePlusThreshold, 0, 250, "请正确填写造成伤害加成的属性阈值【0～250】!"));
    percent = static_cast<std::uint32_t>(
        w.Value(form.EdDamagePlusMul, 0, 100, "请正确填写属性造成伤害加成的比例【0～100】!"));
    // The second scope entry sets the scope byte to 0x00.
    if (Position(form.CbBxDamagePlusScen, 2) == 1) scope = 0x00;
    // Entry 1 leaves only the leader counted and entry 2 only the deputies; entry 0 or no choice
    // keeps all three.
    switch (Position(form.CbBxDamagePlusFilter, 3)) {
      case 1: filter[1] = filter[2] = kNotCounted; break;  // the leader only
      case 2: filter[0] = kNotCounted; break;              // the deputies only
      default: break;
    }
  }
  w.Block(b);
  w.BlockValue(b, "attribute", attribute);
  w.BlockValue(b, "threshold", threshold);
  w.BlockValue(b, "percent", percent);
  w.BlockValue(b, "scope", scope);
  w.U8(b.at("leader_filter"), filter[0]);
  w.U8(b.at("deputy1_filter"), filter[1]);
  w.U8(b.at("deputy2_filter"), filter[2]);
  // The hook jumps to the block's "hook" spot only when on. When off, the hook site goes to Slot
  // with no target.
  if (on)
    w.Jump(kDamageBonusHook, b.at("hook"));
  else
    w.Slot(kDamageBonusHook, std::nullopt);
}

// Each factor's address is written at its pointer site, then the float at that address, whether
// the option is on or off.
void WriteFactors(patch::WriterContext& w, TMainForm& form) {
  float tactic = 0.4f, normal = 0.9f;
  if (form.CkBxReflectDamage.Checked()) {
    // Entries are percents: 150 gives a factor of 1.5.
    tactic = Quotient(w.Value(form.EdReflectDamage2Tactis, 0, 200, "请正确填写战法反伤倍率【0～200】!"), 100);
    normal = Quotient(w.Value(form.EdReflectDamage2Normal, 0, 200, "请正确填写普攻反伤倍率【0～200】!"), 100);
  }
  w.U32(kReflectTacticPointer, kReflectTacticFactor);
  w.F32(kReflectTacticFactor, tactic);
  w.U32(kReflectNormalPointer, kReflectNormalFactor);
  w.F32(kReflectNormalFactor, normal);

  float joint = 0.008f;
  if (form.CkBxCoAtk.Checked())
    joint = Quotient(w.Value(form.EdCoAtk, 0, 200, "请正确填写齐攻伤害倍率【0～200】!") * 0.008, 100);
  w.U32(kJointAttackPointer, kJointAttackFactor);
  w.F32(kJointAttackFactor, joint);

  float hard = 0.75f;
  if (form.CkBxHardDec.Checked()) {
    // The entry is the reduction: 25 writes 75 into the HardLevelOn bytes and gives a factor of
    // 0.75, the same as the fallback.
    const std::int32_t v = w.Value(form.EdHardDec, 0, 100, "请正确填写超级难度玩家伤害衰减【0～100】!");
    for (std::uint32_t a : kHardLevelSites) w.Bytes(a, HardLevelOn(static_cast<std::uint8_t>(100 - v)));
    hard = Quotient(100 - v, 100);
  } else {
    for (std::uint32_t a : kHardLevelSites) w.Bytes(a, HardLevelOff());
  }
  w.U32(kHardLevelPointer, kHardLevelFactor);
  w.F32(kHardLevelFactor, hard);
}

// Always installs the block, hook and map and writes the default grid. If the box is checked, it
// then overwrites every cell from the form grid.
void WriteTroopCounter(patch::WriterContext& w, TMainForm& form) {
  const patch::Block& b = blocks::troop_counter_block;
  w.Block(b);
  // The scope applies with the grid's own factors too.
  w.BlockValue(b, "scope", Position(form.CbBxArmyVsArmyScen, 2) == 1 ? 0x00 : kCounterScopeTacticsOnly);
  w.Jump(kTroopCounterHook, b.address);
  w.Bytes(kTroopCounterMap, kTroopCounterMapBytes);
  for (int i = 0; i < kCounterKinds; ++i)
    for (int j = 0; j < kCounterKinds; ++j)
      w.F32(CounterCell(i, j), static_cast<float>(*ParseFactor(DefaultCounterCell(j + 1, i + 1))));
  if (!form.CkBxArmyVsArmy.Checked()) return;
  for (int i = 0; i < kCounterKinds; ++i)
    for (int j = 0; j < kCounterKinds; ++j) {
      const auto f = ParseFactor(form.GridArmyVsArmy.Cell(j + 1, i + 1));
      // A cell that fails to parse or lies outside 0 to 5 stops the writer with one message.
      if (!f || *f < 0 || *f > 5) w.Stop("请正确填写兵种相克的伤害倍率【0～5】!");
      w.F32(CounterCell(i, j), static_cast<float>(*f));
    }
}

void WriteCaptureAndAssist(patch::WriterContext& w, TMainForm& form) {
  w.Block(blocks::tech_damage_factor_block);
  w.Block(blocks::tech_call_tactic);
  w.Block(blocks::tech_call_normal);

  // Unchecked, the base chance is 0.
  std::int32_t capture = 0;
  if (form.CkBxCaptureBase.Checked())
    capture = w.Value(form.EdCaptureBase, -100, 100, "请正确填写击破部队基本捕获概率【-100～100】!");
  // The signed chance is stored as one byte: -10 becomes 0xF6.
  w.Bytes(kCapturePatch, {0xC0, static_cast<std::uint8_t>(capture), 0xEB});
  w.U8(kCaptureTail, 0x03);
  patch::WriteSwitchOption(w, CaptureNoHalf(form));

  // The assist options are written after their patch block.
  w.Block(blocks::assist_attack_patch);
  patch::WriteFieldsOption(w, HelpAttack(form));
  patch::WriteSwitchOption(w, HelpAttackNoHalf(form));
  patch::WriteSwitchOption(w, HelpAttackNoBase(form));
}

}  // namespace

// kRangeReduceOff is the value WriteNewDamage hands over when the new rule is off.
patch::HandOvers TacticsHandOvers(TMainForm& form) {
  return {{&form.EdSpinTechRangeAccurate.Tag, static_cast<std::int32_t>(kRangeReduceOff)}};
}

void WriteTacticsRules(TMainForm& form) {
  // The eight steps run in this order in one context.
  patch::RunWriter(form, "WriteTacticsRules", [&](patch::WriterContext& w) {
    WriteSuccessRates(w, form);
    WriteCriticalRates(w, form);
    WriteCriticalDamage(w, form);
    WriteNewDamage(w, form);
    WriteDamageBonus(w, form);
    WriteFactors(w, form);
    WriteTroopCounter(w, form);
    WriteCaptureAndAssist(w, form);
  });
}

}  // namespace kelm
