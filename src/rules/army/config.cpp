// The army tab's configuration elements, with the food rules of TSCastle,
// in writing order. The troop status table (ArmyStatus, the status
// folder's) goes between ComplexCavalry and CommandInitial.
#include "rules/army/config.h"

#include "rules/army/status_config.h"

namespace kelm::config {

// Returns a reference to one group built on the first call and shared by every caller. Each entry
// gives the configuration key, the TMainForm checkbox of the rule and the controls holding its
// values. Text binds a control without a name, Attr binds one under the given name, and RadioFlag
// binds one name to two radio buttons. ArmyDef and ArmyAtk pass nullptr for the checkbox, while
// ArcherCCRange, MoraleAtWarriorCity, MoraleAndCommand, TransmitEatNoHalf and ArmyShareAbility
// have a checkbox and no values.
const ElementGroup& ArmyRuleElements() {
  using F = TMainForm;
  // Controls are named by pointer to member, so a renamed or removed TMainForm control stops the
  // build here instead of failing at run time. readOrder lists binding indexes in reading order:
  // for CommandInitial, {2, 0, 1} reads the Text binding at index 2 first, then attr and morale;
  // for CommandRecover, {1, 0} reads the Text binding before attr.
  static const ElementGroup group{
      "ArmyRuleElements",
      {
          // --- 复合骑兵 ---
          {"ArcherCCRange", &F::CkBxArcherCCRange},
          {"ArmorCCBlock", &F::CkBxArmorCCBlock, {Text(&F::EdArmorCCBlock)}},
          {"PikeCCMorale", &F::CkBxPikeCCMorale, {Text(&F::EdPikeCCMorale)}},
          {"ComplexCavalry", &F::CkBxComplexCavalry,
           {Attr("Text0", &F::EdComplexCavalryText0), Attr("Text1", &F::EdComplexCavalryText1),
            Attr("Text2", &F::EdComplexCavalryText2), Attr("Text3", &F::EdComplexCavalryText3),
            Attr("Color0", &F::PnlComplexCavalryColor0), Attr("Color1", &F::PnlComplexCavalryColor1),
            Attr("Color2", &F::PnlComplexCavalryColor2), Attr("Color3", &F::PnlComplexCavalryColor3),
            Attr("PikeAtk", &F::EdPikeCCAtk), Attr("PikeDef", &F::EdPikeCCDef),
            Attr("PikeMov", &F::EdPikeCCMov), Attr("ArmorAtk", &F::EdArmorCCAtk),
            Attr("ArmorDef", &F::EdArmorCCDef), Attr("ArmorMov", &F::EdArmorCCMov),
            Attr("ArcherAtk", &F::EdArcherCCAtk), Attr("ArcherDef", &F::EdArcherCCDef),
            Attr("ArcherMov", &F::EdArcherCCMov)}},
          // --- 部队状态 ---
          ArmyStatusElement(),
          // --- 部队气力规则: 战力 ---
          {"CommandInitial", &F::CkBxCommandInitial,
           {Attr("attr", &F::CbBxCommandInitialAttr), Attr("morale", &F::EdCommandInitialM),
            Text(&F::EdCommandInitial)},
           /*readOrder=*/{2, 0, 1}},
          {"CommandRecover", &F::CkBxCommandRecover,
           {Attr("attr", &F::CbBxCommandRecoverAttr), Text(&F::EdCommandRecover)},
           /*readOrder=*/{1, 0}},
          {"CommandLimit", &F::CkBxCommandLimit, {Text(&F::EdCommandLimit)}},
          {"CommandText", &F::CkBxCommandText, {Text(&F::EdCommandText)}},
          // --- 部队气力规则: 士气 ---
          {"MoraleDecOther", &F::CkBxMoraleDecOther,
           {Attr("fire", &F::EdMoraleDecInFire), Attr("landform", &F::EdMoraleDecLandform),
            Attr("area", &F::CkLstMoraleDecArea), Attr("nof", &F::EdMoraleDecNoFood),
            Attr("nol", &F::EdMoraleDecNoLogistic)}},
          {"MoraleDecSeason", &F::CkBxMoraleDecSeason,
           {Attr("winter", &F::EdMoraleDecWinter), Attr("winter-y", &F::EdMoraleDecWinterY),
            Attr("summer", &F::EdMoraleDecSummer), Attr("summer-y", &F::EdMoraleDecSummerY)}},
          {"MoraleDecAtSavageryCity", &F::CkBxSavageryCity, {Text(&F::EdSavageryCity)}},
          {"MoraleDecTurn", &F::CkBxMoraleDecTurn,
           {Attr("rate", &F::EdMoraleDecTurnRate), Attr("begin", &F::EdMoraleDecTurnBegin),
            Attr("limit", &F::EdMoraleDecTurnLimit)}},
          {"MoraleInc", &F::CkBxMoraleInc,
           {Attr("attack", &F::EdMoraleIncA), Attr("burst", &F::EdMoraleIncB),
            Attr("destroy", &F::EdMoraleIncD)}},
          {"MoraleAtWarriorCity", &F::CkBxWarriorCity},
          {"MoraleLimit", &F::CkBxMoraleLimit, {Text(&F::EdMoraleLimit)}},
          {"MoraleText", &F::CkBxMoraleText, {Text(&F::EdMoraleText)}},
          {"MoraleAndCommand", &F::CkBxMoraleAndCommand},
          // --- 耗粮规则 (TSCastle) ---
          {"KillHorse", &F::CkBxKillHorse, {Text(&F::EdKillHorse)}},
          {"Logistic", &F::CkBxLogistic,
           {Attr("range", &F::EdLogisticRange), Attr("remain", &F::EdLogisticRemain),
            Attr("rate", &F::EdLogisticRate)}},
          {"HorseEat", &F::CkBxHorseEatRate, {Text(&F::EdHorseEatRate)}},
          {"FortEat", &F::CkBxFortEatRate, {Text(&F::EdFortEatRate)}},
          {"TransmitEatNoHalf", &F::CkBxTransmitEatNoHalf},
          {"SoldierEat", &F::CkBxSoldierEat, {Text(&F::EdSoldierEat)}},
          // --- 部队能力规则 ---
          {"ArmyShareAbility", &F::CkBxShareAb},
          {"LvADPlus", &F::CkBxLvADPlus, {Text(&F::EdLvADPlus)}},
          {"TransitPlus", &F::CkBxTransitPlus, {Text(&F::EdTransitPlus)}},
          {"NoAdaptionADPlus", &F::CkBxNoAdaptionADPlus, {Text(&F::EdNoAdaptionADPlus)}},
          {"TransitBaseMov", &F::CkBxTransitBaseMov, {Text(&F::EdTransitBaseMov)}},
          {"TransmitBuild", &F::CkBxTransmitBuild, {Text(&F::EdTransmitBuild)}},
          {"BattleBuild", &F::CkBxBattleBuild, {Text(&F::EdBattleBuild)}},
          {"ArmyBuild", &F::CkBxBuild,
           {Attr("Attr", &F::CbBxBuildAttr), Attr("Po", &F::EdBuildPoAttr),
            Attr("Plus", &F::EdBuildPlus)}},
          {"MoralePlusD", &F::CkBxMoralePlusD,
           {Attr("Threshold", &F::EdMPDThreshold), Text(&F::EdMoralePlusD)}},
          {"MoralePlusA", &F::CkBxMoralePlusA,
           {Attr("Threshold", &F::EdMPAThreshold), Text(&F::EdMoralePlusA)}},
          {"ArmyDef", nullptr,
           {Attr("Attr1", &F::CbBxDefAttr1), Attr("Attr2", &F::CbBxDefAttr2),
            RadioFlag("use", &F::RdBtnDef2, &F::RdBtnDef1), Attr("Po1", &F::EdDefPoAttr1),
            Attr("Po2", &F::EdDefPoAttr2), Attr("Threshold", &F::EdDefThreshold)}},
          {"ArmyAtk", nullptr,
           {Attr("Attr1", &F::CbBxAtkAttr1), Attr("Attr2", &F::CbBxAtkAttr2),
            RadioFlag("use", &F::RdBtnAtk2, &F::RdBtnAtk1), Attr("Po1", &F::EdAtkPoAttr1),
            Attr("Po2", &F::EdAtkPoAttr2), Attr("Threshold", &F::EdAtkThreshold)}},
          // --- 部队容量规则 ---
          {"TRLimit", &F::CkBxTRLimit, {Text(&F::EdTRLimit)}},
          {"TMLimit", &F::CkBxTMLimit, {Text(&F::EdTMLimit)}},
          {"TEqLimit", &F::CkBxTEqLimit, {Text(&F::EdTEqLimit)}},
          {"TSLimit", &F::CkBxTSLimit, {Text(&F::EdTSLimit)}},
          {"ARLimit", &F::CkBxARLimit, {Text(&F::EdARLimit)}},
          {"AMLimit", &F::CkBxAMLimit, {Text(&F::EdAMLimit)}},
          {"ArmyMandatory", &F::CkBxArmyMandatory, {Text(&F::EdArmyMandatory)}},
      }};
  // The group is const and static, so it outlives every caller and cannot change after the first
  // call; a new rule or control means editing this list. In both ArmyDef and ArmyAtk the RadioFlag
  // names the second radio button before the first (RdBtnDef2 then RdBtnDef1, RdBtnAtk2 then
  // RdBtnAtk1), and a new entry of that kind should keep the same order.
  return group;
}

}  // namespace kelm::config
