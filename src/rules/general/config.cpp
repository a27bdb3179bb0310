// The generals tab's configuration elements, in writing order.
//
// LevelName is written after LvLimitAndExp and LvTrainLimit (and after the
// tactics tab's HitsPlusLv, whose group comes earlier), so that a file lists
// it before them: reading it refills the level lists and resets their
// selections, and their own elements then select in the new lists.
#include "rules/general/config.h"

#include <string>

namespace kelm::config {
namespace {

constexpr int kLevelExpRows = 15;

std::string LevelNameAttr(int level) { return "lv" + std::to_string(level) + "name"; }

void WriteLevelNames(TMainForm& form, ElementWriter& out) {
  const auto& items = form.CbBxLvLimit.Items();
  for (int level = 0; level < kLevelCount; ++level)
    out.SetAttr(LevelNameAttr(level),
                static_cast<std::size_t>(level) < items.size() ? items[level] : std::string());
}

// The selection each level list shows after the names are replaced: the
// levels the lists show when the window is created, but for the tactics
// tab's CbBxAtkHitsPlusLv, which takes level 2.
struct LevelSelection {
  TComboBox TMainForm::*list;
  int level;
};
const LevelSelection kLevelSelections[] = {
    {&TMainForm::CbBxLvLimit, 3},
    {&TMainForm::CbBxLvTrainLimitB, 1},
    {&TMainForm::CbBxLvTrainLimitA, 2},
    {&TMainForm::CbBxAtkHitsPlusLv, 2},
};

// All sixteen names are read before anything changes: an element that
// lacks one leaves every list, key and dialog edit as it was.
void ReadLevelNames(TMainForm& form, const ElementReader& in) {
  LevelNames names;
  for (int level = 0; level < kLevelCount; ++level)
    names[level] = Through8Bit(in.AttrText(LevelNameAttr(level)));
  RefillLevelNames(names, form.LevelNameLists, form.LevelNameKeys);
  form.LevelForm.SetNames(names);
  for (const LevelSelection& s : kLevelSelections) (form.*s.list).SetItemIndex(s.level);
}

}  // namespace

const ElementGroup& GeneralRuleElements() {
  using F = TMainForm;
  static const ElementGroup group{
      "GeneralRuleElements",
      {
          // --- 单挑和舌战 ---
          {"SZShowCard", &F::CkBxSZShowCard},
          {"SZOption", &F::CkBxSZOption},
          {"DTMorale", &F::CkBxDTMorale,
           {Attr("Win", &F::EdDTMoraleWin), Attr("Lost", &F::EdDTMoraleLost),
            Attr("Req", &F::EdDTMoraleReq), Attr("Ref", &F::EdDTMoraleRef)}},
          {"DTDeath", &F::CkBxDTDeath,
           {Attr("High", &F::EdDTDeathHigh), Attr("Medium", &F::EdDTDeathMedium)}},
          {"DTCapture", &F::CkBxDTCapture, {Text(&F::EdDTCapture)}},
          // --- 宝物附加属性效果 ---
          {"TreasureNoConfiscate", &F::CkBxTreasureNoConfiscate},
          {"TreasureSkill", &F::CkBxTreasureSkill},
          {"TreasureAdaption", &F::CkBxTreasureAdaption},
          {"TreasureAbility", &F::CkBxTreasureAbility},
          // --- 忠诚与俘虏规则 ---
          {"EscapeRelation", &F::CkBxEscapeRelation},
          {"EscapeRatio", &F::CkBxEscapeRatio, {Text(&F::EdEscapeRatio)}},
          {"EscapeLocation", &F::CkBxEscapeLocation, {Text(&F::CbBxEscapeLocation)}},
          {"CaptiveCost", &F::CkBxCaptiveCost, {Text(&F::EdCaptiveCost)}},
          {"CharmToLoyalty", &F::CkBxCharmToLoyalty},
          {"LoyaltyDownLimit", &F::CkBxLoyaltyDownLimit, {Text(&F::EdLoyaltyDownLimit)}},
          // --- 武将功绩规则 ---
          {"NobilityRank", &F::CkBxNobilityRank, {Cells("Rank", &F::VLENobilityRank, 9)}},
          {"AIAppoint", &F::CkBxAIAppoint,
           {Attr("Gao", &F::CbBxAppointGao), Attr("Wen", &F::CbBxAppointWen),
            Attr("Wu", &F::CbBxAppointWu)}},
          {"OfficialRank", &F::CkBxPerOfficialRank, {Text(&F::EdPerOfficialRank)}},
          {"ContribLimit", &F::CkBxContribLimit, {Text(&F::EdContribLimit)}},
          {"ContribGain", &F::CkBxContribGain, {Text(&F::EdContribGain)}},
          // --- 武将培养规则 ---
          {"TrainPeriod", &F::CkBxTrainPeriod, {Text(&F::EdTrainPeriod)}},
          {"LvTrainNoCond", &F::CkBxLvTrainNoCond},
          {"LvTrainLimit", &F::CkBxLvTrainLimit,
           {Attr("A", &F::CbBxLvTrainLimitA), Attr("B", &F::CbBxLvTrainLimitB)}},
          {"ABTrainLimit", &F::CkBxABTrainLimit,
           {Attr("Low", &F::EdABTrainLimitL), Attr("Medium", &F::EdABTrainLimitM),
            Attr("High", &F::EdABTrainLimitH)}},
          {"LvExpGain", &F::CkBxLvExpGain, {Cells("Lv", &F::VLELvExpGain, 6)}},
          {"ABExpGain", &F::CkBxABExpGain, {Cells("AB", &F::VLEABExpGain, 5)}},
          // --- 能力适性上限规则 ---
          {"LvLimitAndExp", &F::CkBxLvLimit,
           {Text(&F::CbBxLvLimit), Cells("lv", &F::VLELvExp, kLevelExpRows, "exp")}},
          {"LevelName", nullptr, {Hook(WriteLevelNames, ReadLevelNames)}},
          {"AbilityTrainLimit", &F::CkBxABTrainExpLimit, {Text(&F::EdABTrainExpLimit)}},
          {"AbilityExpLimit", &F::CkBxABExpLimit, {Text(&F::EdABExpLimit)}},
          {"AbilityLimit", &F::CkBxABMaximum, {Text(&F::EdABMaximum)}},
          // --- 武将情报 ---
          {"ExpandGeneralName", &F::CkBxExpandGeneralName},
      }};
  return group;
}

}  // namespace kelm::config
