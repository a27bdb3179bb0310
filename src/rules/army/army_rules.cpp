/*
 * Turns the army options on the main form into patches of the game. WriteArmyRules runs seven
 * writers in order, inside one patch::RunWriter call: capacity, food, supply line, command,
 * morale, abilities and combined cavalry. Each writer reads check boxes and edits through a
 * WriterContext, which range-checks values against their messages. The WriterContext then writes
 * bytes, floats, block values, jumps and ui-data layout files. For most options an unchecked box
 * writes a fixed default, so those sites are set on every run. Some blocks are placed by one
 * writer and filled by later ones; for example, command_sortie is placed in the supply-line writer
 * and filled in the command writer.
 */
#include "rules/army/army_rules.h"

#include <array>
#include <bit>
#include <string>

#include "common/numbers.h"
#include "form/main_form.h"
#include "form/option_panels.h"
#include "patch/blocks.h"
#include "patch/ui_data.h"
#include "patch/writer_context.h"
#include "rules/army/options.h"

namespace kelm {
namespace {

using namespace army;
using patch::WriterContext;

std::string Layout(const TMainForm& form, std::string_view feature, bool enable) {
  return form.AppDir + "\\ui-data\\" + std::string(feature) +
         (enable ? "-Enable.kui" : "-Disable.kui");
}

// The item of an ability list, or `off` when none of the five is selected.
int Attribute(const TComboBox& combo, int off) {
  // A negative position means no ability item is chosen.
  const int k = patch::Position(combo, kAbilityCount);
  return k >= 0 ? k : off;
}

// The edit is read and range-checked only when the box is checked; otherwise `off` is returned
// without looking at the edit.
std::int32_t ValueOr(WriterContext& w, const TCheckBox& check, const TEdit& edit, std::int32_t lo,
                     std::int32_t hi, std::string_view message, std::int32_t off) {
  return check.Checked() ? w.Value(edit, lo, hi, message) : off;
}

// The float's raw bits are written as a 32-bit word, and `off` is already such a bit pattern.
// Example: with percent set, 150 gives 1.5f, bits 0x3FC00000.
void WriteFloatOption(WriterContext& w, const FloatOption& o) {
  std::uint32_t bits = o.off;
  if (o.check.Checked()) {
    const std::int32_t v = w.Value(o.edit, o.lo, o.hi, o.message);
    bits = std::bit_cast<std::uint32_t>(o.percent ? static_cast<float>(v) / 100.0f
                                                  : static_cast<float>(v));
  }
  w.U32(o.address, bits);
}

// --- capacity, food and supply line ---

void WriteCapacity(WriterContext& w, TMainForm& form) {
  patch::WriteValueOption(w, SortieMinimum(form));
  patch::WriteAll(w, LimitRoutines());
  for (const patch::ValueOption& o : CapacityLimits(form)) patch::WriteValueOption(w, o);
}

void WriteFood(WriterContext& w, TMainForm& form) {
  FoodRates rates;
  // An unchecked box keeps the rate's default from FoodRates.
  rates.soldierBase = ValueOr(w, form.CkBxSoldierEat, form.EdSoldierEat, 1, 5000,
                              "请正确填写10000士兵耗粮基数【1～5000】!", rates.soldierBase);
  rates.fortRate = ValueOr(w, form.CkBxFortEatRate, form.EdFortEatRate, 0, 500,
                           "请正确填写据点中士兵耗粮倍率【0～500】!", rates.fortRate);
  rates.horseRate = ValueOr(w, form.CkBxHorseEatRate, form.EdHorseEatRate, 0, 500,
                            "请正确填写马匹耗粮倍率【0～500】!", rates.horseRate);
  patch::WriteAll(w, FoodUseCode());
  w.F32(kFoodRate, FoodRateOf(rates));
  w.F32(kFoodRateInBase, FoodRateInBaseOf(rates));
  w.F32(kHorseRate, HorseRateOf(rates));

  patch::WriteAll(w, FoodTurnsCode());
  const bool whole = form.CkBxTransmitEatNoHalf.Checked();
  w.F32(kTransportShareOne, 1.0f);
  // With the whole-ration box checked the share is 1.0 instead of 0.5, and the halving sites are
  // patched as well.
  w.F32(kTransportShare, whole ? 1.0f : 0.5f);
  if (whole)
    for (std::uint32_t a : kTransportHalvings) w.Bytes(a, {0x8B, 0xC0});  // mov eax, eax
  patch::WriteAll(w, ConsumptionCode());
}

void WriteSupplyLine(WriterContext& w, TMainForm& form) {
  patch::WriteAll(w, SupplyDisplayCode());
  // The command-and-logistic layout is always applied enabled. The logistic and command-big-map
  // layouts each pick their Enable or Disable file from their own box.
  patch::ApplyUiDataPatchFile(w, Layout(form, kCommandAndLogisticLayout, true));
  const bool logistic = form.CkBxLogistic.Checked();
  patch::ApplyUiDataPatchFile(w, Layout(form, kLogisticLayout, logistic));
  patch::WriteSwitchOption(w, LogisticPanelHooks(form));
  const bool split = form.CkBxMoraleAndCommand.Checked();
  patch::ApplyUiDataPatchFile(w, Layout(form, kCommandBigMapLayout, split));
  patch::WriteSwitchOption(w, CommandDisplay(form));

  patch::WriteAll(w, SupplySearchCode());
  for (const patch::Patch& p : TerrainCostRedirects()) w.HostBytes(p.address, p.bytes);

  // With the logistic box off, the LogisticValues defaults are still written into the blocks
  // below.
  LogisticValues v;
  if (logistic) {
    v.range = w.Value(form.EdLogisticRange, 10, 50, "请正确填写粮道范围（最久运输回合数）【10～50】!");
    v.remain = w.Value(form.EdLogisticRemain, 0, 100000, "请正确填写据点保留粮草【0～100000】!");
    v.share = w.Value(form.EdLogisticRate, 0, 100, "请正确填写据点供给粮草百分比【0～100】!");
  }
  patch::WriteSwitchOption(w, BaseSupplyHook(form));
  // The range goes into both the supply control and the supply line text, so the two agree.
  w.BlockValue(blocks::supply_control, "range", static_cast<std::uint32_t>(v.range));
  w.BlockValue(blocks::supply_line_text, "range", static_cast<std::uint32_t>(v.range));
  w.BlockValue(blocks::route_step, "step_limit", kSupplyStepLimit);
  w.BlockValue(blocks::base_supply, "remain", static_cast<std::uint32_t>(v.remain));
  w.BlockValue(blocks::base_supply, "share", static_cast<std::uint32_t>(v.share));
  for (const auto& [address, value] : kRouteGameWords) w.U32(address, value);

  w.Block(blocks::command_power);
  w.Block(blocks::command_sortie);
}

// --- morale and command ---

void WriteCommand(WriterContext& w, TMainForm& form) {
  if (form.CkBxCommandText.Checked()) w.Text(kCommandLabel, form.EdCommandText.Text(), 4);
  // The cap defaults to 100 and is written as one byte at each cap site.
  const std::int32_t cap = ValueOr(w, form.CkBxCommandLimit, form.EdCommandLimit, 0, 120,
                                   "请正确填写战力上限【0～120】!", 100);
  for (std::uint32_t a : kCommandCapSites) w.U8(a, static_cast<std::uint32_t>(cap));

  // These defaults hold while the initial-command box is off.
  std::int32_t initial = 20, initialMorale = 15;
  int initialAttr = kOffAttribute;
  if (form.CkBxCommandInitial.Checked()) {
    initial = w.Value(form.EdCommandInitial, 0, 100, "请正确填写战力初始化系数【0～100】!");
    initialMorale = w.Value(form.EdCommandInitialM, 0, 100, "请正确填写战力初始化士气系数【0～100】!");
    initialAttr = Attribute(form.CbBxCommandInitialAttr, kOffAttribute);
  }
  // These values land in command_sortie, which WriteSupplyLine has already placed.
  w.BlockValue(blocks::command_sortie, "initial", static_cast<std::uint32_t>(initial));
  w.BlockValue(blocks::command_sortie, "initial_morale", static_cast<std::uint32_t>(initialMorale));
  w.BlockValue(blocks::command_sortie, "initial_attr", static_cast<std::uint32_t>(initialAttr));

  std::int32_t recover = 10;
  int recoverAttr = kOffAttribute;
  if (form.CkBxCommandRecover.Checked()) {
    recover = w.Value(form.EdCommandRecover, 0, 100, "请正确填写战力每回合恢复系数【0～100】!");
    recoverAttr = Attribute(form.CbBxCommandRecoverAttr, kOffAttribute);
  }
  w.BlockValue(blocks::command_sortie, "recover", static_cast<std::uint32_t>(recover));
  w.BlockValue(blocks::command_sortie, "recover_attr", static_cast<std::uint32_t>(recoverAttr));
}

// The game's own morale cap.
constexpr std::int32_t kGameMoraleCap = 100;

void WriteMorale(WriterContext& w, TMainForm& form) {
  patch::WriteAll(w, MoraleCode());

  // An unchecked box writes the game's own label.
  const std::string label = form.CkBxMoraleText.Checked() ? form.EdMoraleText.Text() : "士气";
  for (std::uint32_t a : kMoraleLabels) w.Text(a, label, 4);
  w.U8(kMoraleRoutineByte, 0x77);

  const std::int32_t cap = ValueOr(w, form.CkBxMoraleLimit, form.EdMoraleLimit, 1, 250,
                                   "请正确填写士气上限【1～250】!", kGameMoraleCap);
  for (std::uint32_t a : kMoraleCapSites) w.U8(a, static_cast<std::uint32_t>(cap));
  // The cap is stored in the tag of EdTechMorale; ArmyHandOvers pairs that tag with the game's cap
  // of 100.
  w.SetTag(form.EdTechMorale, cap);

  w.Block(blocks::valour_recruits);
  patch::WriteSwitchOption(w, WarriorCity(form));

  std::int32_t onSuccess = 0, onCritical = 0, onDestroy = 0;
  if (form.CkBxMoraleInc.Checked()) {
    onSuccess = w.Value(form.EdMoraleIncA, 0, 100, "请正确填写战法成功加士气【0～100】!");
    onCritical = w.Value(form.EdMoraleIncB, 0, 100, "请正确填写暴击加士气【0～100】!");
    onDestroy = w.Value(form.EdMoraleIncD, 0, 100, "请正确填写灭队加士气【0～100】!");
  }
  w.BlockValue(blocks::turn_morale, "on_success", static_cast<std::uint32_t>(onSuccess));
  w.BlockValue(blocks::turn_morale, "on_critical", static_cast<std::uint32_t>(onCritical));
  w.BlockValue(blocks::morale_entries, "on_destroy", static_cast<std::uint32_t>(onDestroy));

  std::int32_t rate = 0, begin = 0, limit = 0;
  if (form.CkBxMoraleDecTurn.Checked()) {
    rate = w.Value(form.EdMoraleDecTurnRate, 0, 100, "请正确填写减士气的回合数比例【0～100】!");
    begin = w.Value(form.EdMoraleDecTurnBegin, 0, 50, "请正确填写开始减士气的回合数【0～50】!");
    limit = w.Value(form.EdMoraleDecTurnLimit, 0, 100, "请正确填写减士气的上限【0～100】!");
  }
  w.BlockValue(blocks::turn_morale, "rate", static_cast<std::uint32_t>(rate));
  w.BlockValue(blocks::turn_morale, "begin", static_cast<std::uint32_t>(begin));
  w.BlockValue(blocks::turn_morale, "limit", static_cast<std::uint32_t>(limit));

  const std::int32_t wilds = ValueOr(w, form.CkBxSavageryCity, form.EdSavageryCity, 0, 100,
                                     "请正确填写蛮荒城市敌方额外减士气【0～100】!", 0);
  // The block is placed, its extra value set, and the hook then jumps to the block's start.
  w.Block(blocks::wilds_rule);
  w.BlockValue(blocks::wilds_rule, "extra", static_cast<std::uint32_t>(wilds));
  w.Jump(kWildsHook, blocks::wilds_rule.address);

  // These are the values written while the seasonal box is off: no loss, with y limits 99 and 100.
  std::int32_t winter = 0, winterY = 99, summer = 0, summerY = 100;
  if (form.CkBxMoraleDecSeason.Checked()) {
    winter = w.Value(form.EdMoraleDecWinter, 0, 100, "请正确填写冬天减士气【0～100】!");
    summer = w.Value(form.EdMoraleDecSummer, 0, 100, "请正确填写夏天减士气【0～100】!");
    winterY = w.Value(form.EdMoraleDecWinterY, -1, 200, "请正确填写冬天减士气的纵坐标界限值【-1～200】!");
    summerY = w.Value(form.EdMoraleDecSummerY, -1, 200, "请正确填写夏天减士气的纵坐标界限值【-1～200】!");
  }
  // The penalties are stored negated: a winter loss of 10 is written as 0xFFFFFFF6.
  w.BlockValue(blocks::morale_rules, "winter", static_cast<std::uint32_t>(-winter));
  w.BlockValue(blocks::morale_rules, "winter_y", static_cast<std::uint32_t>(winterY));
  w.BlockValue(blocks::morale_rules, "summer", static_cast<std::uint32_t>(-summer));
  w.BlockValue(blocks::morale_rules, "summer_y", static_cast<std::uint32_t>(summerY));

  std::int32_t inFire = 0, landform = 0, noFood = 0, noSupply = 0;
  std::uint32_t terrains = 0;
  if (form.CkBxMoraleDecOther.Checked()) {
    inFire = w.Value(form.EdMoraleDecInFire, 0, 100, "请正确填写火格中减士气【0～100】!");
    landform = w.Value(form.EdMoraleDecLandform, 0, 100, "请正确填写特殊地形减士气【0～100】!");
    // Only the first 20 terrain items are read, and item i sets bit i. Example: items 0 and 3
    // checked give 0x9.
    for (int i = 0; i < 20 && i < form.CkLstMoraleDecArea.Count(); ++i)
      if (form.CkLstMoraleDecArea.Checked(i)) terrains |= 1u << i;
    noFood = w.Value(form.EdMoraleDecNoFood, 0, 100, "请正确填写断粮减士气【0～100】!");
    noSupply = w.Value(form.EdMoraleDecNoLogistic, 0, 100, "请正确填写粮道不通减士气【0～100】!");
  }
  // Fire and landform losses are stored negated; the food and supply losses are stored as entered.
  w.BlockValue(blocks::morale_rules, "in_fire", static_cast<std::uint32_t>(-inFire));
  w.BlockValue(blocks::morale_rules, "landform", static_cast<std::uint32_t>(-landform));
  w.BlockValue(blocks::morale_rules, "terrains", terrains);
  w.BlockValue(blocks::morale_rules, "no_food", static_cast<std::uint32_t>(noFood));
  w.BlockValue(blocks::base_supply, "no_supply", static_cast<std::uint32_t>(noSupply));

  w.F32(kMoraleFloat, 50.0f);
  // Each user site gets the address of the 50.0 float as a 32-bit word.
  for (std::uint32_t a : kMoraleFloatUsers) w.U32(a, kMoraleFloat);
  // The getter slot gets the address of command_get inside command_power.
  w.U32(kCommandGetterSlot, blocks::command_power.at("command_get"));

  patch::WriteSwitchOption(w, MoraleAndCommandSplit(form));
  patch::WriteAll(w, AbilityCode());
}

// --- abilities ---

// Displacements of the leader's abilities in the general record: the set
// the ability code reads, and the second set the game's rating reads.
std::uint32_t AbilityOffset(int k) { return static_cast<std::uint32_t>(kGeneralAbilities + k); }
std::uint32_t RatingOffset(int k) { return static_cast<std::uint32_t>(kRatingAbilities + k); }

// Holds one side's chosen attributes, shares and threshold, kept so the rating block can reuse
// them.
struct FormulaValues {
  int attr1 = 0, attr2 = 0;
  std::int32_t po1 = 0, po2 = 0, threshold = kThresholdOff;
};

// Side 0 is attack and side 1 is defence; the block value names take the prefix "atk_" or "def_".
void WriteAbilities(WriterContext& w, TMainForm& form) {
  const std::vector<FormulaOption> formulas = Formulas(form);
  const char* const side[] = {"atk_", "def_"};
  std::array<FormulaValues, 2> v;
  for (std::size_t k = 0; k < 2; ++k) {
    v[k].attr1 = Attribute(formulas[k].attr1, formulas[k].attr1Off);
    v[k].attr2 = Attribute(formulas[k].attr2, formulas[k].attr2Off);
  }
  for (std::size_t k = 0; k < 2; ++k) {
    const std::string s = side[k];
    // The static and dynamic ability blocks get the same attribute offsets.
    w.BlockValue(blocks::ability_static, s + "attr1", AbilityOffset(v[k].attr1));
    w.BlockValue(blocks::ability_static, s + "attr2", AbilityOffset(v[k].attr2));
    w.BlockValue(blocks::ability_dynamic, s + "attr1", AbilityOffset(v[k].attr1));
    w.BlockValue(blocks::ability_dynamic, s + "attr2", AbilityOffset(v[k].attr2));
  }

  for (std::size_t k = 0; k < 2; ++k) {
    const FormulaOption& f = formulas[k];
    const std::string s = side[k];
    // The shares start at their off values and are replaced only when static shares are checked.
    v[k].po1 = f.po1Off;
    v[k].po2 = f.po2Off;
    if (f.staticShares.Checked()) {
      v[k].po1 = w.Value(f.po1, 0, 120, kPo1Message);
      v[k].po2 = w.Value(f.po2, 0, 120, kPo2Message);
      // Both formula jumps use the site kFormulaJumps[k]. When both boxes are checked, the jump to
      // the dynamic block is written second.
      w.Jump(kFormulaJumps[k], blocks::ability_static.at(k == 0 ? "ability_static" : "def_static"));
    }
    if (f.bySoldiers.Checked()) {
      v[k].threshold = w.Value(f.threshold, 0, 30000, kThresholdMessage);
      w.Jump(kFormulaJumps[k], blocks::ability_dynamic.at(k == 0 ? "ability_dynamic" : "def_dynamic"));
    }
    w.BlockValue(blocks::ability_static, s + "po1", static_cast<std::uint32_t>(v[k].po1));
    w.BlockValue(blocks::ability_static, s + "po2", static_cast<std::uint32_t>(v[k].po2));
    w.BlockValue(blocks::ability_dynamic, s + "threshold", static_cast<std::uint32_t>(v[k].threshold));
  }

  for (std::size_t k = 0; k < 2; ++k) {
    const FormulaOption& f = formulas[k];
    const std::string s = side[k];
    // An unchecked morale box writes the off threshold and a cut of 0.
    std::int32_t threshold = kMoraleThresholdOff, cut = 0;
    if (f.moraleCheck.Checked()) {
      threshold = w.Value(f.moraleThreshold, 1, 250, f.moraleThresholdMessage);
      cut = w.Value(f.moraleCut, 0, 100, f.moraleCutMessage);
    }
    w.BlockValue(blocks::morale_correction, s + "threshold", static_cast<std::uint32_t>(threshold));
    w.BlockValue(blocks::morale_correction, s + "cut", static_cast<std::uint32_t>(cut));
  }

  WriteFloatOption(w, NoAptitude(form));
  WriteFloatOption(w, TransportFactor(form));
  WriteFloatOption(w, AptitudeBonus(form));
  patch::WriteSwitchOption(w, ShareAbility(form));

  // The build attribute is written as one byte holding the ability's offset in the general record.
  w.U8(kBuildAttribute, AbilityOffset(Attribute(form.CbBxBuildAttr, kOffAttribute)));
  WriteFloatOption(w, BuildRatio(form));
  WriteFloatOption(w, BuildConstant(form));
  WriteFloatOption(w, BattleBuild(form));
  WriteFloatOption(w, TransmitBuild(form));
  w.U8(kBuildFixedByte, 0x0B);
  patch::WriteValueOption(w, TransportMovement(form));

  // The rating block gets the same attributes and shares as the ability blocks, but its attributes
  // go through RatingOffset.
  w.Write(RatingCalls());
  w.Block(blocks::ability_rating);
  for (std::size_t k = 0; k < 2; ++k) {
    const std::string s = side[k];
    w.BlockValue(blocks::ability_rating, s + "attr1", RatingOffset(v[k].attr1));
    w.BlockValue(blocks::ability_rating, s + "attr2", RatingOffset(v[k].attr2));
  }
  for (std::size_t k = 0; k < 2; ++k) {
    const std::string s = side[k];
    w.BlockValue(blocks::ability_rating, s + "po1", static_cast<std::uint32_t>(v[k].po1));
    w.BlockValue(blocks::ability_rating, s + "po2", static_cast<std::uint32_t>(v[k].po2));
  }
  patch::WriteAll(w, CavalryBaseCode());
}

// --- combined cavalry ---

void WriteCombinedCavalry(WriterContext& w, TMainForm& form) {
  // The switch word is written as 1 or 0 whether or not the option is on.
  const bool on = form.CkBxComplexCavalry.Checked();
  w.U32(kCavalrySwitch, on ? 1 : 0);
  patch::WriteAll(w, CavalryKindPatches());
  const std::vector<Variant> variants = Variants(form);
  if (on)
    for (std::size_t i = 0; i < variants.size(); ++i)
      w.Text(kCavalryNames + 8 * static_cast<std::uint32_t>(i), variants[i].name.Text(), 4);

  patch::WriteAll(w, CavalryColourCode());
  if (on) {
    // Each variant's colour takes four bytes, low byte first. Example: BGR 0x00332211 gives 11 22
    // 33 00.
    std::array<std::uint8_t, 16> colours{};
    for (std::size_t i = 0; i < variants.size(); ++i) {
      const auto caption = CaptionColor(variants[i].colour.Caption());
      // A caption that gives no colour stops with that variant's message.
      if (!caption) w.Stop(variants[i].colourMessage);
      const std::uint32_t c = RgbToBgr(*caption);
      for (int b = 0; b < 4; ++b) colours[4 * i + b] = static_cast<std::uint8_t>(c >> (8 * b));
    }
    w.Bytes(kCavalryColours, colours);
  }

  patch::WriteAll(w, CavalryStockCode());
  if (on) {
    std::array<std::uint8_t, 12> table{};
    const std::vector<Adjustment> adjustments = Adjustments(form);
    for (std::size_t i = 0; i < adjustments.size(); ++i) {
      const Adjustment& a = adjustments[i];
      // The 12 bytes form three groups of four, with three values in each group. Item i goes to
      // byte (i / 3) * 4 + i % 3, so item 4 lands in byte 5 and each group's fourth byte stays
      // zero.
      table[(i / 3) * 4 + i % 3] = static_cast<std::uint8_t>(w.Value(a.edit, a.lo, a.hi, a.message));
    }
    w.Bytes(kCavalryAdjustments, table);
  }

  w.Block(blocks::cavalry_abilities);
  // The default of 5 is stored negated as one byte, 0xFB.
  std::int32_t spear = 5;
  if (on && form.CkBxPikeCCMorale.Checked()) {
    spear = w.Value(form.EdPikeCCMorale, 0, 100, "请正确填写突骑战法减敌气【0～100】!");
    for (const patch::Patch& p : SpearHook()) w.Write(p);
  }
  w.U8(kSpearMorale, static_cast<std::uint32_t>(-spear));
  std::int32_t block = 20;
  // Either the halberd hooks or their off form is written, so the sites are set in both cases; the
  // block chance defaults to 20.
  if (on && form.CkBxArmorCCBlock.Checked()) {
    block = w.Value(form.EdArmorCCBlock, 0, 100, "请正确填写甲骑格挡概率【0～100】!");
    w.Write(HalberdHooks());
  } else {
    w.Write(HalberdHooksOff());
  }
  w.U8(kBlockChance, static_cast<std::uint32_t>(block));
  w.Block(blocks::archer_range);
  const bool archer = on && form.CkBxArcherCCRange.Checked();
  if (archer) w.Write(ArcherRangeTest());
  // The tag holds 1 only when cavalry and the archer range option are both on.
  w.SetTag(form.EdSpinTechQIArcher, archer ? 1 : 0);

  patch::WriteAll(w, SortieDialogCode());
  patch::WriteSwitchOption(w, CavalryDialogBytes(form));
  patch::WriteSwitchOption(w, CavalryControlLists(form));
  w.Block(blocks::cavalry_weapon);
  patch::WriteSwitchOption(w, CavalryWeaponHook(form));
  patch::WriteSwitchOption(w, CavalryLastByte(form));
}

}  // namespace

// Lists the form tags that the writers set with SetTag, each paired with the game's own value: the
// morale cap for the morale tag and 0 for the archer tag.
patch::HandOvers ArmyHandOvers(TMainForm& form) {
  return {{&form.EdTechMorale.Tag, kGameMoraleCap},
          {&form.EdSpinTechQIArcher.Tag, 0}};  // the game's own technology test at 0x5a38e0
}

// The order matters: command_sortie is placed in WriteSupplyLine before WriteCommand and
// WriteMorale fill its values and jump into it.
void WriteArmyRules(TMainForm& form) {
  patch::RunWriter(form, "WriteArmyRules", [&](WriterContext& w) {
    WriteCapacity(w, form);
    WriteFood(w, form);
    WriteSupplyLine(w, form);
    WriteCommand(w, form);
    WriteMorale(w, form);
    WriteAbilities(w, form);
    WriteCombinedCavalry(w, form);
  });
}

}  // namespace kelm
