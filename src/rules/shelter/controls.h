#pragma once
// Controls of tab TSShelter, by group box in the order the tab shows them.
// Read by WriteShelterRules (the works groups) and WriteAuraRules (the two
// aura groups) and by the tab's configuration elements.

#include <string>
#include <vector>

#include "form/controls.h"
#include "form/option_panels.h"
#include "form/status_names.h"

namespace kelm {

// The general's attributes an aura depends on; item i is the game's attribute i.
inline std::vector<std::string> AuraAttributeItems() {
  return {"统率", "武力", "智力", "政治", "魅力"};
}

struct ShelterTab {
  TTabSheet TSShelter{"TSShelter", "防御设施"};

  // --- 攻击性工事规则 ---
  TGroupBox GroupBox32{&TSShelter, "GroupBox32", " 攻击性工事规则 "};
  TCheckBox CkBxBuildingADamage{&GroupBox32, "CkBxBuildingADamage", "工事攻击伤害:"};
  TLabel LblJLADamage{&GroupBox32, "LblJLADamage", "箭楼"};
  TEdit EdJLADamage{&GroupBox32, "EdJLADamage", "300", KeyFilter::FamousRemark, 4};
  TLabel LblLNADamage{&GroupBox32, "LblLNADamage", "连弩"};
  TEdit EdLNADamage{&GroupBox32, "EdLNADamage", "500", KeyFilter::FamousRemark, 4};
  TLabel LblTSADamage{&GroupBox32, "LblTSADamage", "投石"};
  TEdit EdTSADamage{&GroupBox32, "EdTSADamage", "900", KeyFilter::FamousRemark, 4};
  TCheckBox CkBxBuildingARange{&GroupBox32, "CkBxBuildingARange", "工事攻击范围:"};
  TLabel LblJLARange{&GroupBox32, "LblJLARange", "箭楼"};
  TEdit EdJLARange{&GroupBox32, "EdJLARange", "2", KeyFilter::FamousRemark, 1};
  TLabel LblLNARange{&GroupBox32, "LblLNARange", "连弩"};
  TEdit EdLNARange{&GroupBox32, "EdLNARange", "3", KeyFilter::FamousRemark, 1};
  TLabel LblTSARange{&GroupBox32, "LblTSARange", "投石"};
  TEdit EdTSARange{&GroupBox32, "EdTSARange", "3", KeyFilter::FamousRemark, 1};

  // --- 防御性工事规则 ---
  TGroupBox GroupBox33{&TSShelter, "GroupBox33", " 防御性工事规则 "};
  TCheckBox CkBxBuildingCDamage{&GroupBox33, "CkBxBuildingCDamage", "工事反击伤害:"};
  TLabel LblZHCDamage{&GroupBox33, "LblZHCDamage", "阵"};
  TEdit EdZHCDamage{&GroupBox33, "EdZHCDamage", "400", KeyFilter::FamousRemark, 4};
  TLabel LblZICDamage{&GroupBox33, "LblZICDamage", "砦"};
  TEdit EdZICDamage{&GroupBox33, "EdZICDamage", "600", KeyFilter::FamousRemark, 4};
  TLabel LblCSCDamage{&GroupBox33, "LblCSCDamage", "城塞"};
  TEdit EdCSCDamage{&GroupBox33, "EdCSCDamage", "800", KeyFilter::FamousRemark, 4};
  TCheckBox CkBxCampArmyDefend{&GroupBox33, "CkBxCampArmyDefend", "周边部队减伤比例:"};
  TLabel LblArmyDefCamp1{&GroupBox33, "LblArmyDefCamp1", "阵"};
  TEdit EdArmyDefCamp1{&GroupBox33, "EdArmyDefCamp1", "15", KeyFilter::FamousRemark, 3};
  TLabel LblArmyDefCamp2{&GroupBox33, "LblArmyDefCamp2", "砦"};
  TEdit EdArmyDefCamp2{&GroupBox33, "EdArmyDefCamp2", "25", KeyFilter::FamousRemark, 3};
  TLabel LblArmyDefCamp3{&GroupBox33, "LblArmyDefCamp3", "城塞"};
  TEdit EdArmyDefCamp3{&GroupBox33, "EdArmyDefCamp3", "35", KeyFilter::FamousRemark, 3};
  TLabel LblArmyDefCampPercent{&GroupBox33, "LblArmyDefCampPercent", "%"};
  TCheckBox CkBxCampArmyDining{&GroupBox33, "CkBxCampArmyDining", "周边部队省粮比例:"};
  TLabel LblArmyDineCamp1{&GroupBox33, "LblArmyDineCamp1", "阵"};
  TEdit EdArmyDineCamp1{&GroupBox33, "EdArmyDineCamp1", "17", KeyFilter::FamousRemark, 3};
  TLabel LblArmyDineCamp2{&GroupBox33, "LblArmyDineCamp2", "砦"};
  TEdit EdArmyDineCamp2{&GroupBox33, "EdArmyDineCamp2", "33", KeyFilter::FamousRemark, 3};
  TLabel LblArmyDineCamp3{&GroupBox33, "LblArmyDineCamp3", "城塞"};
  TEdit EdArmyDineCamp3{&GroupBox33, "EdArmyDineCamp3", "50", KeyFilter::FamousRemark, 3};
  TLabel LblArmyDineCampPercent{&GroupBox33, "LblArmyDineCampPercent", "%"};
  TCheckBox CkBxCampArchDefend{&GroupBox33, "CkBxCampArchDefend", "工事耐久减伤比例:"};
  TLabel LblArchDefCamp1{&GroupBox33, "LblArchDefCamp1", "阵"};
  TEdit EdArchDefCamp1{&GroupBox33, "EdArchDefCamp1", "20", KeyFilter::FamousRemark, 3};
  TLabel LblArchDefCamp2{&GroupBox33, "LblArchDefCamp2", "砦"};
  TEdit EdArchDefCamp2{&GroupBox33, "EdArchDefCamp2", "30", KeyFilter::FamousRemark, 3};
  TLabel LblArchDefCamp3{&GroupBox33, "LblArchDefCamp3", "城塞"};
  TEdit EdArchDefCamp3{&GroupBox33, "EdArchDefCamp3", "40", KeyFilter::FamousRemark, 3};
  TLabel LblArchDefCampPercent{&GroupBox33, "LblArchDefCampPercent", "%"};
  TCheckBox CkBxWallArchDefend{&GroupBox33, "CkBxWallArchDefend", "障碍类工事耐久减伤比例:"};
  TLabel LblArchDefEarth{&GroupBox33, "LblArchDefEarth", "土垒"};
  TEdit EdArchDefEarth{&GroupBox33, "EdArchDefEarth", "10", KeyFilter::FamousRemark, 3};
  TLabel LblArchDefStone{&GroupBox33, "LblArchDefStone", "石墙"};
  TEdit EdArchDefStone{&GroupBox33, "EdArchDefStone", "30", KeyFilter::FamousRemark, 3};
  TLabel LblArchDefWallPercent{&GroupBox33, "LblArchDefWallPercent", "%"};

  // --- 辅助性工事规则 ---
  TGroupBox GroupBox34{&TSShelter, "GroupBox34", " 辅助性工事规则 "};
  TCheckBox CkBxBuildingTG{&GroupBox34, "CkBxBuildingTG", "太鼓台:"};
  TLabel LblBuildingTGRange{&GroupBox34, "LblBuildingTGRange", "范围"};
  TEdit EdBuildingTGRange{&GroupBox34, "EdBuildingTGRange", "3", KeyFilter::FamousRemark, 1};
  TLabel LblBuildingTGAttack{&GroupBox34, "LblBuildingTGAttack", "加攻击力"};
  TComboBox CbBxBuildingTGAttack{&GroupBox34, "CbBxBuildingTGAttack",
                                 {"0%", "10%", "20%", "30%", "40%", "50%"}, 1};
  TLabel LblBuildingTGEffect{&GroupBox34, "LblBuildingTGEffect", "加单挑率"};
  TEdit EdBuildingTGEffect{&GroupBox34, "EdBuildingTGEffect", "20", KeyFilter::FamousRemark, 3};
  TLabel LblBuildingTGEffectPercent{&GroupBox34, "LblBuildingTGEffectPercent", "%"};
  TCheckBox CkBxBuildingJY{&GroupBox34, "CkBxBuildingJY", "军乐台:"};
  TLabel LblBuildingJYRange{&GroupBox34, "LblBuildingJYRange", "范围"};
  TEdit EdBuildingJYRange{&GroupBox34, "EdBuildingJYRange", "2", KeyFilter::FamousRemark, 1};
  TLabel LblBuildingJYEffect{&GroupBox34, "LblBuildingJYEffect", "回复气力"};
  TEdit EdBuildingJYEffect{&GroupBox34, "EdBuildingJYEffect", "10", KeyFilter::FamousRemark, 3};
  TCheckBox CkBxBuildingSBRange{&GroupBox34, "CkBxBuildingSBRange", "石兵八阵影响范围"};
  TEdit EdBuildingSBRange{&GroupBox34, "EdBuildingSBRange", "1", KeyFilter::FamousRemark, 1};
  TCheckBox CkBxBuildingSBProb{&GroupBox34, "CkBxBuildingSBProb", "石兵八阵基础概率"};
  TEdit EdBuildingSBProb{&GroupBox34, "EdBuildingSBProb", "100", KeyFilter::FamousRemark, 3};
  TLabel LblBuildingSBProbPercent{&GroupBox34, "LblBuildingSBProbPercent", "%"};
  TCheckBox CkBxBuildingSBEffect{&GroupBox34, "CkBxBuildingSBEffect", "石兵八阵效果"};
  // Item i is troop status row i; the status list keeps the names in step.
  TComboBox CbBxBuildingSBEffect{&GroupBox34, "CbBxBuildingSBEffect", DefaultStatusNames(), 0};
  TCheckBox CkBxBuildingSBEffectMax{&GroupBox34, "CkBxBuildingSBEffectMax", "石兵八阵最大回合"};
  TEdit EdBuildingSBEffectMax{&GroupBox34, "EdBuildingSBEffectMax", "2", KeyFilter::FamousRemark, 1};

  // --- 工事建设规则 ---
  TGroupBox GroupBox51{&TSShelter, "GroupBox51", " 工事建设规则 "};
  TCheckBox CkBxBuildSpeed{&GroupBox51, "CkBxBuildSpeed", "工事建设速度倍率"};
  TEdit EdBuildSpeed{&GroupBox51, "EdBuildSpeed", "100", KeyFilter::FamousRemark, 3};
  TLabel LblBuildSpeedPercent{&GroupBox51, "LblBuildSpeedPercent", "%"};
  TCheckBox CkBxBuildLimit{&GroupBox51, "CkBxBuildLimit", "工事单次建设上限"};
  TLabel LblBuildLimitFix{&GroupBox51, "LblBuildLimitFix", "固定值"};
  TEdit EdBuildLimitFix{&GroupBox51, "EdBuildLimitFix", "410", KeyFilter::FamousRemark, 4};

  // --- 基础光环 ---
  TGroupBox GroupBox49{&TSShelter, "GroupBox49", " 基础光环 "};
  TCheckBox CkBxGHBase{&GroupBox49, "CkBxGHBase", "部队攻防"};
  TLabel LblGHBaseProp{&GroupBox49, "LblGHBaseProp", "光环基础属性"};
  TComboBox CbBxGHBaseProp{&GroupBox49, "CbBxGHBaseProp", AuraAttributeItems(), 0};
  TLabel LblGHRange{&GroupBox49, "LblGHRange", "光环基本范围"};
  TEdit EdGHRange{&GroupBox49, "EdGHRange", "1", KeyFilter::FamousRemark, 1};
  TLabel LblGHThreshold1{&GroupBox49, "LblGHThreshold1", "一级"};
  TEdit EdGHThreshold1{&GroupBox49, "EdGHThreshold1", "90", KeyFilter::FamousRemark, 3};
  TLabel LblGHThreshold2{&GroupBox49, "LblGHThreshold2", "二级"};
  TEdit EdGHThreshold2{&GroupBox49, "EdGHThreshold2", "96", KeyFilter::FamousRemark, 3};
  TLabel LblGHThreshold3{&GroupBox49, "LblGHThreshold3", "三级"};
  TEdit EdGHThreshold3{&GroupBox49, "EdGHThreshold3", "100", KeyFilter::FamousRemark, 3};
  TLabel LblGHBaseMul{&GroupBox49, "LblGHBaseMul", "系数"};
  TEdit EdGHBaseMul{&GroupBox49, "EdGHBaseMul", "50", KeyFilter::FamousRemark, 3};
  TLabel LblGHBaseMin{&GroupBox49, "LblGHBaseMin", "下限"};
  TEdit EdGHBaseMin{&GroupBox49, "EdGHBaseMin", "5", KeyFilter::FamousRemark, 3};
  TLabel LblGHBaseMax{&GroupBox49, "LblGHBaseMax", "上限"};
  TEdit EdGHBaseMax{&GroupBox49, "EdGHBaseMax", "50", KeyFilter::FamousRemark, 3};
  TColorPanel PnlGHBaseColor{&GroupBox49, "PnlGHBaseColor", "#80FFFF"};

  // --- 附加光环 ---
  TGroupBox GroupBox50{&TSShelter, "GroupBox50", " 附加光环 "};
  // What the sixth aura restores; one of the two is always down.
  TSpeedButton SpBtnMorale{&GroupBox50, "SpBtnMorale", "士气", 1, true};
  TSpeedButton SpBtnCommand{&GroupBox50, "SpBtnCommand", "战力", 1};
  TLabel LblGHThreshold{&GroupBox50, "LblGHThreshold", "属性阈值"};
  TLabel LblGHMul{&GroupBox50, "LblGHMul", "系数"};
  TLabel LblGHMin{&GroupBox50, "LblGHMin", "最小值"};
  TLabel LblGHMax{&GroupBox50, "LblGHMax", "最大值"};
  TCheckBox CkBxGH1{&GroupBox50, "CkBxGH1", "战法暴击率"};
  TComboBox CbBxGH1Prop{&GroupBox50, "CbBxGH1Prop", AuraAttributeItems(), 1};
  TEdit EdGH1Threshold{&GroupBox50, "EdGH1Threshold", "90", KeyFilter::FamousRemark, 3};
  TEdit EdGH1Mul{&GroupBox50, "EdGH1Mul", "80", KeyFilter::FamousRemark, 3};
  TEdit EdGH1Min{&GroupBox50, "EdGH1Min", "4", KeyFilter::FamousRemark, 3};
  TEdit EdGH1Max{&GroupBox50, "EdGH1Max", "50", KeyFilter::FamousRemark, 3};
  TColorPanel PnlGH1Color{&GroupBox50, "PnlGH1Color", "#8080FF"};
  TCheckBox CkBxGH2{&GroupBox50, "CkBxGH2", "暴击伤害"};
  TComboBox CbBxGH2Prop{&GroupBox50, "CbBxGH2Prop", AuraAttributeItems(), 1};
  TEdit EdGH2Threshold{&GroupBox50, "EdGH2Threshold", "90", KeyFilter::FamousRemark, 3};
  TEdit EdGH2Mul{&GroupBox50, "EdGH2Mul", "80", KeyFilter::FamousRemark, 3};
  TEdit EdGH2Min{&GroupBox50, "EdGH2Min", "4", KeyFilter::FamousRemark, 3};
  TEdit EdGH2Max{&GroupBox50, "EdGH2Max", "50", KeyFilter::FamousRemark, 3};
  TColorPanel PnlGH2Color{&GroupBox50, "PnlGH2Color", "#55AAFF"};
  TCheckBox CkBxGH3{&GroupBox50, "CkBxGH3", "计策成功率"};
  TComboBox CbBxGH3Prop{&GroupBox50, "CbBxGH3Prop", AuraAttributeItems(), 2};
  TEdit EdGH3Threshold{&GroupBox50, "EdGH3Threshold", "90", KeyFilter::FamousRemark, 3};
  TEdit EdGH3Mul{&GroupBox50, "EdGH3Mul", "50", KeyFilter::FamousRemark, 3};
  TEdit EdGH3Min{&GroupBox50, "EdGH3Min", "5", KeyFilter::FamousRemark, 3};
  TEdit EdGH3Max{&GroupBox50, "EdGH3Max", "50", KeyFilter::FamousRemark, 3};
  TColorPanel PnlGH3Color{&GroupBox50, "PnlGH3Color", "#FFFF80"};
  TCheckBox CkBxGH4{&GroupBox50, "CkBxGH4", "计策识破率"};
  TComboBox CbBxGH4Prop{&GroupBox50, "CbBxGH4Prop", AuraAttributeItems(), 2};
  TEdit EdGH4Threshold{&GroupBox50, "EdGH4Threshold", "90", KeyFilter::FamousRemark, 3};
  TEdit EdGH4Mul{&GroupBox50, "EdGH4Mul", "50", KeyFilter::FamousRemark, 3};
  TEdit EdGH4Min{&GroupBox50, "EdGH4Min", "5", KeyFilter::FamousRemark, 3};
  TEdit EdGH4Max{&GroupBox50, "EdGH4Max", "50", KeyFilter::FamousRemark, 3};
  TColorPanel PnlGH4Color{&GroupBox50, "PnlGH4Color", "#FF8080"};
  TCheckBox CkBxGH5{&GroupBox50, "CkBxGH5", "辅助攻击"};
  TComboBox CbBxGH5Prop{&GroupBox50, "CbBxGH5Prop", AuraAttributeItems(), 3};
  TEdit EdGH5Threshold{&GroupBox50, "EdGH5Threshold", "90", KeyFilter::FamousRemark, 3};
  TEdit EdGH5Mul{&GroupBox50, "EdGH5Mul", "100", KeyFilter::FamousRemark, 3};
  TEdit EdGH5Min{&GroupBox50, "EdGH5Min", "10", KeyFilter::FamousRemark, 3};
  TEdit EdGH5Max{&GroupBox50, "EdGH5Max", "100", KeyFilter::FamousRemark, 3};
  TColorPanel PnlGH5Color{&GroupBox50, "PnlGH5Color", "#FF80FF"};
  TCheckBox CkBxGH6{&GroupBox50, "CkBxGH6", "气力回复"};
  TComboBox CbBxGH6Prop{&GroupBox50, "CbBxGH6Prop", AuraAttributeItems(), 4};
  TEdit EdGH6Threshold{&GroupBox50, "EdGH6Threshold", "90", KeyFilter::FamousRemark, 3};
  TEdit EdGH6Mul{&GroupBox50, "EdGH6Mul", "40", KeyFilter::FamousRemark, 3};
  TEdit EdGH6Min{&GroupBox50, "EdGH6Min", "2", KeyFilter::FamousRemark, 3};
  TEdit EdGH6Max{&GroupBox50, "EdGH6Max", "20", KeyFilter::FamousRemark, 3};
  TColorPanel PnlGH6Color{&GroupBox50, "PnlGH6Color", "#80FF80"};

  // One extra aura's controls, slot 1 to 6.
  struct ExtraAura {
    TCheckBox& check;
    TComboBox& attribute;
    TEdit& threshold;
    TEdit& mul;
    TEdit& min;
    TEdit& max;
    TColorPanel& color;
  };
  std::vector<ExtraAura> ExtraAuras() {
    return {{CkBxGH1, CbBxGH1Prop, EdGH1Threshold, EdGH1Mul, EdGH1Min, EdGH1Max, PnlGH1Color},
            {CkBxGH2, CbBxGH2Prop, EdGH2Threshold, EdGH2Mul, EdGH2Min, EdGH2Max, PnlGH2Color},
            {CkBxGH3, CbBxGH3Prop, EdGH3Threshold, EdGH3Mul, EdGH3Min, EdGH3Max, PnlGH3Color},
            {CkBxGH4, CbBxGH4Prop, EdGH4Threshold, EdGH4Mul, EdGH4Min, EdGH4Max, PnlGH4Color},
            {CkBxGH5, CbBxGH5Prop, EdGH5Threshold, EdGH5Mul, EdGH5Min, EdGH5Max, PnlGH5Color},
            {CkBxGH6, CbBxGH6Prop, EdGH6Threshold, EdGH6Mul, EdGH6Min, EdGH6Max, PnlGH6Color}};
  }

  // The seven swatches, base aura first.
  std::vector<TColorPanel*> AuraSwatches() {
    return {&PnlGHBaseColor, &PnlGH1Color, &PnlGH2Color, &PnlGH3Color,
            &PnlGH4Color,    &PnlGH5Color, &PnlGH6Color};
  }

  ShelterTab() {
    EdGHRange.SetHint("范围：0-2");
    for (TEdit* e : {&EdGHThreshold1, &EdGHThreshold2, &EdGHThreshold3}) e->SetHint("范围：0-120");
    EdGHBaseMul.SetHint("范围：0-200");
    for (TEdit* e : {&EdGHBaseMin, &EdGHBaseMax}) e->SetHint("范围：0-100");
    for (const ExtraAura& a : ExtraAuras()) {
      a.threshold.SetHint("范围：0-120");
      a.mul.SetHint("范围：0-200");
      a.min.SetHint("范围：0-100");
      a.max.SetHint("范围：0-100");
    }
    for (TColorPanel* swatch : AuraSwatches()) swatch->SetHint("点击变换颜色");
    // Rows of the generated window that would run past its width.
    LblBuildingTGEffect.NewLine = true;
    LblGHThreshold1.NewLine = true;
    LblGHThreshold.NewLine = true;

    // The extra auras take their range from the base aura: they can be
    // switched on only while it is.
    std::vector<TControl*> extras = {&GroupBox50, &CkBxGH1, &CkBxGH2, &CkBxGH3,
                                     &CkBxGH4,    &CkBxGH5, &CkBxGH6};
    WireEnabler(CkBxGHBase, extras);
    ApplyEnabler(CkBxGHBase, extras);

    WireDownPair(SpBtnMorale, SpBtnCommand);
    MarkDownButton(SpBtnMorale, SpBtnCommand);
  }
  ShelterTab(const ShelterTab&) = delete;
  ShelterTab& operator=(const ShelterTab&) = delete;
};

}  // namespace kelm
