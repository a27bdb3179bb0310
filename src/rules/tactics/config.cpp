// The tactics tab's configuration elements, in writing order (the file lists
// them the other way round).
#include "rules/tactics/config.h"

#include <string>

namespace kelm::config {
namespace {

constexpr int kGridSide = 9;
constexpr int kListRows = 32;

std::string CellName(int col, int row) { return "AvsA" + std::to_string(col) + std::to_string(row); }

void WriteCounterGrid(TMainForm& form, ElementWriter& out) {
  out.SetAttr("scen", std::to_string(form.CbBxArmyVsArmyScen.ItemIndex()));
  for (int c = 1; c <= kGridSide; ++c)
    for (int r = 1; r <= kGridSide; ++r) out.SetAttr(CellName(c, r), form.GridArmyVsArmy.Cell(c, r));
}

// Column by column; a cell whose attribute is missing keeps its text, the
// others are still read, and the element then reports the missing one.
void ReadCounterGrid(TMainForm& form, const ElementReader& in) {
  bool missing = false;
  for (int c = 1; c <= kGridSide; ++c)
    for (int r = 1; r <= kGridSide; ++r) {
      if (auto value = in.Attr(CellName(c, r)))
        form.GridArmyVsArmy.SetCell(c, r, std::string(*value));
      else
        missing = true;
    }
  form.CbBxArmyVsArmyScen.SetItemIndex(in.AttrInt("scen"));
  if (missing) throw ReadError("missing grid cell");
}

}  // namespace

const ElementGroup& TacticsRuleElements() {
  using F = TMainForm;
  static const ElementGroup group{
      "TacticsRuleElements",
      {
          // --- 水军 ---
          {"NaviFree", &F::CkBxNavyFree},
          {"NaviFreeAdv", &F::CkBxNavyFreeAdv},
          {"NoBoatInSea", &F::CkBxNoBoatInSea},
          {"NoShipInStream", &F::CkBxNoShipInStream},
          {"SpecAreaAllowed", &F::CkBxSpecAreaAllowed},
          // --- 攻具 ---
          {"SameSpread", &F::CkBxSameSpread},
          // --- 骑兵 ---
          {"SpecialKillPlus", &F::CkBxSpecialKillPlus,
           {Attr("Burst", &F::EdSpecialKillBurst), Attr("HDM", &F::EdSpecialKillHDM)}},
          {"SpecialKillBase", &F::CkBxSpecialKillBase,
           {Attr("Base1", &F::EdSpecialKillBase1), Attr("Base2", &F::EdSpecialKillBase2)}},
          {"SpecialPKWithoutCond", &F::CkBxSpecialPKWithoutCond},
          {"SpecialPKBase", &F::CkBxSpecialPKBase, {Text(&F::EdSpecialPKBase)}},
          // --- 弩兵 ---
          {"ForestNoAtk", &F::CkBxForestNoAtk,
           {RadioFlag(kText, &F::RdBtnForestNoAtkAll, &F::RdBtnForestNoAtkNU)}},
          {"SpecialInjBurst", &F::CkBxSpecialInjBurst, {Text(&F::EdSpecialInjBurst)}},
          {"SpecialInjBase", &F::CkBxSpecialInjBase,
           {Attr("Base1", &F::EdSpecialInjBase1), Attr("Base2", &F::EdSpecialInjBase2),
            Attr("Base3", &F::EdSpecialInjBase3)}},
          // --- 戟兵 ---
          {"SpecialCapJI", &F::CkBxSpecialCapJI, {Text(&F::EdSpecialCapJI)}},
          // --- 枪兵 ---
          {"QATactisDamage", &F::CkBxQATactisDamage, {Text(&F::EdQATactisDamageRate)}},
          {"QLevel3Chaos", &F::CkBxQLevel3Chaos,
           {Attr("status", &F::CbBxQLevel3Status), Attr("base", &F::EdQLevel3ChaosBase),
            Attr("burst", &F::EdQLevel3ChaosBurst)}},
          {"QLevel2Chaos", &F::CkBxQLevel2Chaos,
           {Attr("status", &F::CbBxQLevel2Status), Attr("base", &F::EdQLevel2ChaosBase),
            Attr("burst", &F::EdQLevel2ChaosBurst)}},
          // --- 其它规则 ---
          {"CaptureNoHalf", &F::CkBxCaptureNoHalf},
          {"CaptureBase", &F::CkBxCaptureBase, {Text(&F::EdCaptureBase)}},
          // --- 伤害修正规则 ---
          {"ArmyVsArmy", &F::CkBxArmyVsArmy, {Hook(WriteCounterGrid, ReadCounterGrid)}},
          // --- 骑兵, 攻具 ---
          {"QBvsJD", &F::CkBxQBvsJD, {Text(&F::EdQBvsJD)}},
          {"QBvsSS", &F::CkBxQBvsSS, {Text(&F::EdQBvsSS)}},
          {"JLvsJD", &F::CkBxJLvsJD, {Text(&F::EdJLvsJD)}},
          {"TSvsJD", &F::CkBxTSvsJD, {Text(&F::EdTSvsJD)}},
          // --- 伤害修正规则 ---
          {"HardDec", &F::CkBxHardDec, {Text(&F::EdHardDec)}},
          {"CoAtk", &F::CkBxCoAtk, {Text(&F::EdCoAtk)}},
          {"ReflectDamage", &F::CkBxReflectDamage,
           {Attr("tactis", &F::EdReflectDamage2Tactis), Attr("normal", &F::EdReflectDamage2Normal)}},
          {"BurstDamage", &F::CkBxBurstDamage,
           {Attr("army", &F::EdBurstDamage2Army), Attr("arch", &F::EdBurstDamage2Arch)}},
          {"DamagePlus", &F::CkBxDamagePlus,
           {Attr("attr", &F::CbBxDamagePlusAttr), Attr("threshold", &F::EdDamagePlusThreshold),
            Attr("mul", &F::EdDamagePlusMul), Attr("general", &F::CbBxDamagePlusFilter),
            Attr("scen", &F::CbBxDamagePlusScen)}},
          // --- 其它规则 ---
          {"HelpAttackNoBase", &F::CkBxHelpAttackNoBase},
          {"HelpAttackNoHalf", &F::CkBxHelpAttackNoHalf},
          {"HelpAttack", &F::CkBxHelpAttack,
           {Attr("ZJ", &F::EdHelpAttackZJ), Attr("QM", &F::EdHelpAttackQM),
            Attr("YZ", &F::EdHelpAttackYZ)}},
          // --- 新伤害计算规则 ---
          {"NewDamage", &F::CkBxNewDamageRule,
           {Attr("ratio", &F::EdGlobalDamageRatio), Attr("slope", &F::EdGlobalDamageSlope),
            Attr("floor", &F::EdGlobalDamageFloor), Attr("normal-attack", &F::EdNormalAtk),
            Attr("range-reduce", &F::EdRangeDamageReduce),
            Cells("Landform", &F::VLEBattleFrontWidth, kListRows)}},
          // --- 战法和普攻暴击率规则 ---
          {"BurstPlus4", &F::CkBxAtkBurstPlus4,
           {Attr("threshold", &F::EdAtkBurstPlus4Threshold), Attr("mul", &F::EdAtkBurstPlus4Mul)}},
          {"BurstPlus3", &F::CkBxAtkBurstPlus3,
           {Attr("QM", &F::EdAtkBurstPlus3QM), Attr("ZJ", &F::EdAtkBurstPlus3ZJ),
            Attr("YW", &F::EdAtkBurstPlus3YW)}},
          {"BurstPlus2", &F::CkBxAtkBurstPlus2,
           {Attr("attr", &F::CbBxAtkBurstPlus2Attr), Attr("threshold", &F::EdAtkBurstPlus2Threshold),
            Attr("mul", &F::EdAtkBurstPlus2Mul)}},
          {"BurstPlus1", &F::CkBxAtkBurstPlus1, {Text(&F::EdAtkBurstPlus1)}},
          {"BaseBurst", &F::CkBxAtkBBurst, {Text(&F::EdAtkBBurst)}},
          // --- 战法成功率规则 ---
          {"HitsPlusToEx", &F::CkBxAtkHitsToEx,
           {RadioFlag(kText, &F::RdBtnAtkHitsToExB, &F::RdBtnAtkHitsToExA),
            Attr("toEx", &F::EdAtkHitsToEx)}},
          {"HitsPlusAttr", &F::CkBxAtkHitsPlusAttr,
           {Attr("attr", &F::CbBxAtkHitsPlusAttr), Attr("higher", &F::EdAtkHitsPlusAttrH),
            Attr("lower", &F::EdAtkHitsPlusAttrL)}},
          {"HitsPlusLv", &F::CkBxAtkHitsPlusLv,
           {Attr("lv", &F::CbBxAtkHitsPlusLv), Attr("unit", &F::EdAtkHitsPlusLv)}},
          {"HitsUpperLmt", &F::CkBxAtkHitsUL, {Text(&F::EdAtkHitsUL)}},
          {"HitsLowerLmt", &F::CkBxAtkHitsLL, {Text(&F::EdAtkHitsLL)}},
          {"BaseHits", &F::CkBxAtkBHits, {Cells("Atk", &F::VLEAtkBHits, kListRows)}},
      }};
  return group;
}

}  // namespace kelm::config
