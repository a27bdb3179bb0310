// The defensive-works tab's configuration elements, in writing order: the
// extra auras from the sixth down, the base aura, then the works.
//
// A colour travels as its swatch's caption, read back as every swatch is.
#include "rules/shelter/config.h"

namespace kelm::config {
namespace {

// What the sixth aura restores: "m" morale while SpBtnMorale is down, else
// "c" command power. Anything but "c", or no Type, puts SpBtnMorale down.
void WriteEnergyType(TMainForm& form, ElementWriter& out) {
  // False positive of GCC 12: it sizes SetAttr's copy for a value inside the old one's buffer; a literal never is.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
  out.SetAttr("Type", form.SpBtnMorale.Down() ? "m" : "c");
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
}

void ReadEnergyType(TMainForm& form, const ElementReader& in) {
  if (in.Is("Type", "c"))
    form.SpBtnCommand.SetDown(true);
  else
    form.SpBtnMorale.SetDown(true);
  if (form.SpBtnMorale.OnClick) form.SpBtnMorale.OnClick();
}

}  // namespace

const ElementGroup& ShelterRuleElements() {
  using F = TMainForm;
  using T = ShelterTab;
  static const ElementGroup group{
      "ShelterRuleElements",
      {
          // --- 附加光环 ---
          {"GHPlus6", &F::CkBxGH6,
           {Attr("Prop", &F::CbBxGH6Prop), Attr("Threshold", &F::EdGH6Threshold),
            Attr("Mul", &F::EdGH6Mul), Attr("Min", &F::EdGH6Min), Attr("Max", &F::EdGH6Max),
            Attr("Color", &T::PnlGH6Color), Hook(WriteEnergyType, ReadEnergyType)}},
          {"GHPlus5", &F::CkBxGH5,
           {Attr("Prop", &F::CbBxGH5Prop), Attr("Threshold", &F::EdGH5Threshold),
            Attr("Mul", &F::EdGH5Mul), Attr("Min", &F::EdGH5Min), Attr("Max", &F::EdGH5Max),
            Attr("Color", &T::PnlGH5Color)}},
          {"GHPlus4", &F::CkBxGH4,
           {Attr("Prop", &F::CbBxGH4Prop), Attr("Threshold", &F::EdGH4Threshold),
            Attr("Mul", &F::EdGH4Mul), Attr("Min", &F::EdGH4Min), Attr("Max", &F::EdGH4Max),
            Attr("Color", &T::PnlGH4Color)}},
          {"GHPlus3", &F::CkBxGH3,
           {Attr("Prop", &F::CbBxGH3Prop), Attr("Threshold", &F::EdGH3Threshold),
            Attr("Mul", &F::EdGH3Mul), Attr("Min", &F::EdGH3Min), Attr("Max", &F::EdGH3Max),
            Attr("Color", &T::PnlGH3Color)}},
          {"GHPlus2", &F::CkBxGH2,
           {Attr("Prop", &F::CbBxGH2Prop), Attr("Threshold", &F::EdGH2Threshold),
            Attr("Mul", &F::EdGH2Mul), Attr("Min", &F::EdGH2Min), Attr("Max", &F::EdGH2Max),
            Attr("Color", &T::PnlGH2Color)}},
          {"GHPlus1", &F::CkBxGH1,
           {Attr("Prop", &F::CbBxGH1Prop), Attr("Threshold", &F::EdGH1Threshold),
            Attr("Mul", &F::EdGH1Mul), Attr("Min", &F::EdGH1Min), Attr("Max", &F::EdGH1Max),
            Attr("Color", &T::PnlGH1Color)}},
          // --- 基础光环 ---
          {"GHBase", &F::CkBxGHBase,
           {Attr("Prop", &F::CbBxGHBaseProp), Attr("Range", &F::EdGHRange),
            Attr("Threshold1", &F::EdGHThreshold1), Attr("Threshold2", &F::EdGHThreshold2),
            Attr("Threshold3", &F::EdGHThreshold3), Attr("Mul", &F::EdGHBaseMul),
            Attr("Min", &F::EdGHBaseMin), Attr("Max", &F::EdGHBaseMax),
            Attr("Color", &T::PnlGHBaseColor)}},
          // --- 工事建设规则 ---
          {"BuildLimit", &F::CkBxBuildLimit, {Text(&F::EdBuildLimitFix)}},
          {"BuildSpeed", &F::CkBxBuildSpeed, {Text(&F::EdBuildSpeed)}},
          // --- 辅助性工事规则 ---
          {"SBEffectMax", &F::CkBxBuildingSBEffectMax, {Text(&F::EdBuildingSBEffectMax)}},
          {"SBEffect", &F::CkBxBuildingSBEffect, {Text(&F::CbBxBuildingSBEffect)}},
          {"SBProb", &F::CkBxBuildingSBProb, {Text(&F::EdBuildingSBProb)}},
          {"SBRange", &F::CkBxBuildingSBRange, {Text(&F::EdBuildingSBRange)}},
          {"BuildingJY", &F::CkBxBuildingJY,
           {Attr("range", &F::EdBuildingJYRange), Attr("effect", &F::EdBuildingJYEffect)}},
          {"BuildingTG", &F::CkBxBuildingTG,
           {Attr("range", &F::EdBuildingTGRange), Attr("effect", &F::EdBuildingTGEffect),
            Attr("attack", &F::CbBxBuildingTGAttack)}},
          // --- 防御性工事规则 ---
          {"WallArchDefend", &F::CkBxWallArchDefend,
           {Attr("TL", &F::EdArchDefEarth), Attr("SQ", &F::EdArchDefStone)}},
          {"CampArchDefend", &F::CkBxCampArchDefend,
           {Attr("ZH", &F::EdArchDefCamp1), Attr("ZI", &F::EdArchDefCamp2),
            Attr("CS", &F::EdArchDefCamp3)}},
          {"CampArmyDining", &F::CkBxCampArmyDining,
           {Attr("ZH", &F::EdArmyDineCamp1), Attr("ZI", &F::EdArmyDineCamp2),
            Attr("CS", &F::EdArmyDineCamp3)}},
          {"CampArmyDefend", &F::CkBxCampArmyDefend,
           {Attr("ZH", &F::EdArmyDefCamp1), Attr("ZI", &F::EdArmyDefCamp2),
            Attr("CS", &F::EdArmyDefCamp3)}},
          {"BCDamage", &F::CkBxBuildingCDamage,
           {Attr("ZH", &F::EdZHCDamage), Attr("ZI", &F::EdZICDamage), Attr("CS", &F::EdCSCDamage)}},
          // --- 攻击性工事规则 ---
          {"BARange", &F::CkBxBuildingARange,
           {Attr("JL", &F::EdJLARange), Attr("LN", &F::EdLNARange), Attr("TS", &F::EdTSARange)}},
          {"BADamage", &F::CkBxBuildingADamage,
           {Attr("JL", &F::EdJLADamage), Attr("LN", &F::EdLNADamage), Attr("TS", &F::EdTSADamage)}},
      }};
  return group;
}

}  // namespace kelm::config
