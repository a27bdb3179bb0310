// Each parameter element holds its switch, its number as text and its value
// edits as attributes; the attribute names and the combo of TechQAStatus
// come from the parameter table. The group writes the pages from "建2" back
// to "枪", each from its bottom row up (so that a file lists the tab in
// reading order), then the technique-point rules.
#include "tech/params/config.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "tech/params/tech_params.h"

namespace kelm::config {
namespace {

constexpr std::string_view kWritingOrder[] = {
    // --- 建2 ---
    "TechMilitaryFarm", "TechFishMarket", "TechBigMarket", "TechSixBuilding6", "TechSixBuilding5",
    "TechSixBuilding4", "TechSixBuilding3", "TechSixBuilding2", "TechSixBuilding1", "TechStableLv3",
    "TechStableLv2", "TechSmithyLv3", "TechSmithyLv2", "TechCampLv3", "TechCampLv2", "TechFarmLv3",
    "TechFarmLv2", "TechMarketLv3", "TechMarketLv2",
    // --- 建1 ---
    "TechHuoQ2", "TechHuoZ2", "TechHuoQ1", "TechHuoZ1", "TechShiB", "TechShiQ", "TechTShi", "TechJLou",
    "TechCSai", "TechZhai",
    // --- 政 ---
    "TechDirectGC", "TechAdminPoint", "TechPopulation", "TechLoyalty", "TechSecurity",
    // --- 城 ---
    "TechFortSlow", "TechFortRange", "TechDefEnhence", "TechFortLimit2", "TechFortLimit1",
    "TechWallStrength", "TechWallRepair",
    // --- 兵 ---
    "TechFireTrapDmg", "TechFireDamage", "TechFireRange", "TechRangeAccurate", "TechNoAttrition",
    "TechToughMarch", "TechLadder", "TechArmyLimit", "TechCommand", "TechMorale", "TechTransmitMov",
    "TechLogistics",
    // --- 水 ---
    "TechNavigation", "TechSPDJ", "TechSPDamage2", "TechSPDamage1", "TechSPMov", "TechSPDef",
    "TechSPAtk",
    // --- 攻 ---
    "TechWPPL", "TechWPTS", "TechWPMS", "TechWPDamage2", "TechWPDamage1", "TechWPMov", "TechWPDef",
    "TechWPAtk",
    // --- 骑 ---
    "TechQIArcher", "TechQINoDivide", "TechQIHitRun", "TechQICharge", "TechQIDamage2", "TechQIDamage1",
    "TechQIMov2", "TechQIMov1", "TechQIDef", "TechQIAtk",
    // --- 弩 ---
    "TechNURange", "TechNUCounter", "TechNUDamage2", "TechNUDamage1", "TechNUMov", "TechNUDef",
    "TechNUAtk",
    // --- 戟 ---
    "TechJINearBlock", "TechJILongBlock", "TechJIDamage2", "TechJIDamage1", "TechJIMov", "TechJIDef",
    "TechJIAtk",
    // --- 枪 ---
    "TechQAStatus", "TechQAPierce", "TechQAForest", "TechQASteal", "TechQADamage2", "TechQADamage1",
    "TechQAMov", "TechQADef", "TechQAAtk",
};

Element ParamElement(const tech::TechParam& p) {
  Element e{p.name, Member<TCheckBox>(p.check), {Text(Member<TSpinEdit>(p.spin))}};
  std::vector<Step> attrs;
  for (const tech::TechValue& v : p.values)
    attrs.push_back(v.choice ? Attr(v.attr, Member<TComboBox>(v.choice)) : Attr(v.attr, Member<TEdit>(v.edit)));
  if (p.attrsReversed) std::reverse(attrs.begin(), attrs.end());
  e.steps.insert(e.steps.end(), attrs.begin(), attrs.end());
  return e;
}

}  // namespace

const ElementGroup& TechParameterElements() {
  using F = TMainForm;
  static const ElementGroup group = [] {
    ElementGroup g{"TechParameterElements", {}};
    for (std::string_view name : kWritingOrder) g.elements.push_back(ParamElement(*tech::FindTechParam(name)));
    // --- 技巧研究规则 ---
    g.elements.push_back({"MilitarySPGain", &F::CkBxMilitarySPGain,
                          {RadioByLiteral("select", {{&F::RdBtnMilitarySPGainNrml, "nrml"},
                                                     {&F::RdBtnMilitarySPGainHalf, "half"},
                                                     {&F::RdBtnMilitarySPGainZero, "zero"}})}});
    g.elements.push_back({"SPAutoGain", &F::CkBxSPAutoGain,
                          {Attr("HDSkill", &F::EdHDSkill), Attr("YXSkill", &F::EdYXSkill),
                           Attr("TQSkill", &F::EdTQSkill)}});
    g.elements.push_back({"SPLimit", &F::CkBxSPLimit, {Text(&F::EdSPLimit)}});
    g.elements.push_back({"SPGain", &F::CkBxSPGain, {Text(&F::EdSPGain)}});
    return g;
  }();
  return group;
}

}  // namespace kelm::config
