/*
 * Declares the population tab as a single struct whose members form a control tree: one tab sheet,
 * six group boxes, and their check boxes, labels, edits and combo boxes. Each control is
 * constructed with a pointer to its parent, a name, and a caption or default text. Members are
 * built in declaration order, which puts every parent before its children. The constructor body
 * then attaches range hints to the edits. PopulationRuleElements reads these controls by member
 * pointer, but lists the groups in the reverse of this order.
 */
#pragma once
// Controls of tab TSNational (the population system), by group box in the
// order the tab shows them. Read by WritePopulationRules and by the tab's
// configuration elements.

#include <string>
#include <vector>

#include "form/choice_items.h"
#include "form/controls.h"

namespace kelm {

// Builds a new vector on each call. Its strings are CbBxPatrolFeeType's choices, in this order.
inline std::vector<std::string> PatrolFeeItems() { return {"固定费用", "单位人口费用"}; }

// Every control after TSNational is given the address of an earlier member as its parent. Since
// members are initialized in declaration order, moving a control above its group box would hand it
// an object that is not yet built.
struct NationalTab {
  TTabSheet TSNational{"TSNational", "人口"};

  // --- 人口系统基础 ---
  TGroupBox GroupBox10{&TSNational, "GroupBox10", " 人口系统基础 "};
  // This box is saved as the PopulationOverall element, with the two text edits below as its
  // labelA and labelB attributes.
  TCheckBox CkBxEnablePopulation{&GroupBox10, "CkBxEnablePopulation", "开启人口系统:"};
  TLabel LblPopuAText{&GroupBox10, "LblPopuAText", "标签Ａ"};
  // The last argument, 4, is the same length that the constructor's hint gives for both label
  // edits.
  TEdit EdPopuAText{&GroupBox10, "EdPopuAText", "城市人口", KeyFilter::None, 4};
  TLabel LblPopuBText{&GroupBox10, "LblPopuBText", "标签Ｂ"};
  TEdit EdPopuBText{&GroupBox10, "EdPopuBText", "农村人口", KeyFilter::None, 4};
  TLabel LblPopuNote{&GroupBox10, "LblPopuNote", "（可在编辑工具中设定据点的人口和发展度）"};
  // Each limit row has one edit per site kind, all hinted 50000-10000000. The village defaults are
  // five times the citizen ones: 7500000 = 5 × 1500000.
  TCheckBox CkBxCitizenUL{&GroupBox10, "CkBxCitizenUL", "城市人口上限:"};
  TLabel LblCitizenULCity{&GroupBox10, "LblCitizenULCity", "城"};
  // In every numeric edit on this tab, the last argument equals the digit count of the top of its
  // hinted range: 8 for 10000000, 3 for 100, 2 for 20.
  TEdit EdCitizenULCity{&GroupBox10, "EdCitizenULCity", "1500000", KeyFilter::FamousRemark, 8};
  TLabel LblCitizenULPass{&GroupBox10, "LblCitizenULPass", "关"};
  TEdit EdCitizenULPass{&GroupBox10, "EdCitizenULPass", "100000", KeyFilter::FamousRemark, 8};
  TLabel LblCitizenULPort{&GroupBox10, "LblCitizenULPort", "港"};
  TEdit EdCitizenULPort{&GroupBox10, "EdCitizenULPort", "500000", KeyFilter::FamousRemark, 8};
  TCheckBox CkBxVillageUL{&GroupBox10, "CkBxVillageUL", "农村人口上限:"};
  TLabel LblVillageULCity{&GroupBox10, "LblVillageULCity", "城"};
  TEdit EdVillageULCity{&GroupBox10, "EdVillageULCity", "7500000", KeyFilter::FamousRemark, 8};
  TLabel LblVillageULPass{&GroupBox10, "LblVillageULPass", "关"};
  TEdit EdVillageULPass{&GroupBox10, "EdVillageULPass", "500000", KeyFilter::FamousRemark, 8};
  TLabel LblVillageULPort{&GroupBox10, "LblVillageULPort", "港"};
  TEdit EdVillageULPort{&GroupBox10, "EdVillageULPort", "2500000", KeyFilter::FamousRemark, 8};

  // --- 人口税收 ---
  TGroupBox GroupBox11{&TSNational, "GroupBox11", " 人口税收 "};
  // This is the only row in PopulationRuleElements that has no values besides its check box.
  TCheckBox CkBxIndependentTaxes{&GroupBox11, "CkBxIndependentTaxes", "港关独立税收"};
  TLabel LblIndependentTaxesNote{&GroupBox11, "LblIndependentTaxesNote",
                                 "（选中后使“非占领城之港关也有收入”选项无效）"};
  // The citizen and village tax rows share the three-site layout of the limits. All six edits are
  // hinted 0-1000, with defaults of 10 and 50.
  TCheckBox CkBxCitizenTaxRate{&GroupBox11, "CkBxCitizenTaxRate", "城市人口税收系数:"};
  TLabel LblCitizenTaxRateCity{&GroupBox11, "LblCitizenTaxRateCity", "城"};
  TEdit EdCitizenTaxRateCity{&GroupBox11, "EdCitizenTaxRateCity", "10", KeyFilter::FamousRemark, 4};
  TLabel LblCitizenTaxRatePass{&GroupBox11, "LblCitizenTaxRatePass", "关"};
  TEdit EdCitizenTaxRatePass{&GroupBox11, "EdCitizenTaxRatePass", "10", KeyFilter::FamousRemark, 4};
  TLabel LblCitizenTaxRatePort{&GroupBox11, "LblCitizenTaxRatePort", "港"};
  TEdit EdCitizenTaxRatePort{&GroupBox11, "EdCitizenTaxRatePort", "10", KeyFilter::FamousRemark, 4};
  TCheckBox CkBxVillageTaxRate{&GroupBox11, "CkBxVillageTaxRate", "农村人口税收系数:"};
  TLabel LblVillageTaxRateCity{&GroupBox11, "LblVillageTaxRateCity", "城"};
  TEdit EdVillageTaxRateCity{&GroupBox11, "EdVillageTaxRateCity", "50", KeyFilter::FamousRemark, 4};
  TLabel LblVillageTaxRatePass{&GroupBox11, "LblVillageTaxRatePass", "关"};
  TEdit EdVillageTaxRatePass{&GroupBox11, "EdVillageTaxRatePass", "50", KeyFilter::FamousRemark, 4};
  TLabel LblVillageTaxRatePort{&GroupBox11, "LblVillageTaxRatePort", "港"};
  TEdit EdVillageTaxRatePort{&GroupBox11, "EdVillageTaxRatePort", "50", KeyFilter::FamousRemark, 4};
  // The market and farm modifiers are built alike: a unit edit hinted 1-10000, a lower limit
  // hinted 0-100 and an upper limit hinted 0-1000. Config saves them as unit, llimit and ulimit.
  TCheckBox CkBxMarketPopuModifier{&GroupBox11, "CkBxMarketPopuModifier", "市场修正:"};
  TLabel LblMarketPopuModifierUnit{&GroupBox11, "LblMarketPopuModifierUnit", "单位城市人口"};
  TEdit EdMarketPopuModifierUnit{&GroupBox11, "EdMarketPopuModifierUnit", "1000", KeyFilter::FamousRemark, 5};
  TLabel LblMarketPopuModifierLL{&GroupBox11, "LblMarketPopuModifierLL", "下限"};
  TEdit EdMarketPopuModifierLL{&GroupBox11, "EdMarketPopuModifierLL", "10", KeyFilter::FamousRemark, 3};
  // Each % sign is a separate label placed after its percentage edit.
  TLabel LblMarketPopuModifierLLPercent{&GroupBox11, "LblMarketPopuModifierLLPercent", "%"};
  TLabel LblMarketPopuModifierUL{&GroupBox11, "LblMarketPopuModifierUL", "上限"};
  TEdit EdMarketPopuModifierUL{&GroupBox11, "EdMarketPopuModifierUL", "150", KeyFilter::FamousRemark, 4};
  TLabel LblMarketPopuModifierULPercent{&GroupBox11, "LblMarketPopuModifierULPercent", "%"};
  TCheckBox CkBxFarmPopuModifier{&GroupBox11, "CkBxFarmPopuModifier", "农场修正:"};
  TLabel LblFarmPopuModifierUnit{&GroupBox11, "LblFarmPopuModifierUnit", "单位农村人口"};
  TEdit EdFarmPopuModifierUnit{&GroupBox11, "EdFarmPopuModifierUnit", "4000", KeyFilter::FamousRemark, 5};
  TLabel LblFarmPopuModifierLL{&GroupBox11, "LblFarmPopuModifierLL", "下限"};
  TEdit EdFarmPopuModifierLL{&GroupBox11, "EdFarmPopuModifierLL", "10", KeyFilter::FamousRemark, 3};
  TLabel LblFarmPopuModifierLLPercent{&GroupBox11, "LblFarmPopuModifierLLPercent", "%"};
  TLabel LblFarmPopuModifierUL{&GroupBox11, "LblFarmPopuModifierUL", "上限"};
  TEdit EdFarmPopuModifierUL{&GroupBox11, "EdFarmPopuModifierUL", "150", KeyFilter::FamousRemark, 4};
  TLabel LblFarmPopuModifierULPercent{&GroupBox11, "LblFarmPopuModifierULPercent", "%"};

  // --- 人口增长 ---
  TGroupBox GroupBox14{&TSNational, "GroupBox14", " 人口增长 "};
  // This row has no caption label of its own. Config saves its edit, hinted 0-1000 with a default
  // of 20, as the row's Text.
  TCheckBox CkBxPopuIncGlobalRatio{&GroupBox14, "CkBxPopuIncGlobalRatio", "全局增长系数"};
  TEdit EdPopuIncGlobalRatio{&GroupBox14, "EdPopuIncGlobalRatio", "20", KeyFilter::FamousRemark, 4};
  TCheckBox CkBxPopuIncMayorAttr{&GroupBox14, "CkBxPopuIncMayorAttr", "太守关联属性"};
  // The choices come from AttributeItems. Config saves this combo through Text, the same way as a
  // single-value edit.
  TComboBox CbBxPopuIncMayorAttr{&GroupBox14, "CbBxPopuIncMayorAttr", AttributeItems(), 3};
  TCheckBox CkBxPopuIncSafety{&GroupBox14, "CkBxPopuIncSafety", "治安基线:"};
  TLabel LblCitizenIncSafety{&GroupBox14, "LblCitizenIncSafety", "城市人口"};
  TEdit EdCitizenIncSafety{&GroupBox14, "EdCitizenIncSafety", "80", KeyFilter::FamousRemark, 3};
  TLabel LblVillageIncSafety{&GroupBox14, "LblVillageIncSafety", "农村人口"};
  TEdit EdVillageIncSafety{&GroupBox14, "EdVillageIncSafety", "60", KeyFilter::FamousRemark, 3};
  // The pass default of 0 lies within the 0-100 hint that all three develop edits share.
  TCheckBox CkBxPopuIncDevelop{&GroupBox14, "CkBxPopuIncDevelop", "开发系数:"};
  TLabel LblPopuIncDevelopCity{&GroupBox14, "LblPopuIncDevelopCity", "城"};
  TEdit EdPopuIncDevelopCity{&GroupBox14, "EdPopuIncDevelopCity", "100", KeyFilter::FamousRemark, 3};
  TLabel LblPopuIncDevelopPass{&GroupBox14, "LblPopuIncDevelopPass", "关"};
  TEdit EdPopuIncDevelopPass{&GroupBox14, "EdPopuIncDevelopPass", "0", KeyFilter::FamousRemark, 3};
  TLabel LblPopuIncDevelopPort{&GroupBox14, "LblPopuIncDevelopPort", "港"};
  TEdit EdPopuIncDevelopPort{&GroupBox14, "EdPopuIncDevelopPort", "20", KeyFilter::FamousRemark, 3};
  // This edit and the two harvest edits are the only ones on the tab hinted 0-200.
  TCheckBox CkBxPopuIncBigCityRatio{&GroupBox14, "CkBxPopuIncBigCityRatio", "大城市增益"};
  TEdit EdPopuIncBigCityRatio{&GroupBox14, "EdPopuIncBigCityRatio", "20", KeyFilter::FamousRemark, 3};
  TLabel LblPopuIncBigCityPercent{&GroupBox14, "LblPopuIncBigCityPercent", "%"};
  TCheckBox CkBxPopuIncHarvestRatio{&GroupBox14, "CkBxPopuIncHarvestRatio", "丰收增益:"};
  TLabel LblCitizenHarvestRatio{&GroupBox14, "LblCitizenHarvestRatio", "城市人口"};
  TEdit EdCitizenHarvestRatio{&GroupBox14, "EdCitizenHarvestRatio", "5", KeyFilter::FamousRemark, 3};
  // This caption begins with the % of the citizen edit before it. The recruit, locust, plague and
  // TP ratio rows repeat the pattern.
  TLabel LblVillageHarvestRatio{&GroupBox14, "LblVillageHarvestRatio", "% 农村人口"};
  TEdit EdVillageHarvestRatio{&GroupBox14, "EdVillageHarvestRatio", "25", KeyFilter::FamousRemark, 3};
  TLabel LblHarvestRatioPercent{&GroupBox14, "LblHarvestRatioPercent", "%"};
  TCheckBox CkBxPopuConvert{&GroupBox14, "CkBxPopuConvert", "城市农村人口互转:"};
  TLabel LblPopuConvertSafety{&GroupBox14, "LblPopuConvertSafety", "治安阈值"};
  TEdit EdPopuConvertSafety{&GroupBox14, "EdPopuConvertSafety", "80", KeyFilter::FamousRemark, 3};
  TLabel LblPopuConvertRatio{&GroupBox14, "LblPopuConvertRatio", "转换系数"};
  TEdit EdPopuConvertRatio{&GroupBox14, "EdPopuConvertRatio", "10", KeyFilter::FamousRemark, 3};
  // The migration ratio alone is hinted 1-100, while its scale keeps 0-100.
  TCheckBox CkBxPopuMigrate{&GroupBox14, "CkBxPopuMigrate", "港关人口迁徙入城:"};
  TLabel LblPopuMigrateScale{&GroupBox14, "LblPopuMigrateScale", "比例阈值"};
  TEdit EdPopuMigrateScale{&GroupBox14, "EdPopuMigrateScale", "20", KeyFilter::FamousRemark, 3};
  TLabel LblPopuMigrateRatio{&GroupBox14, "LblPopuMigrateRatio", "转换系数"};
  TEdit EdPopuMigrateRatio{&GroupBox14, "EdPopuMigrateRatio", "10", KeyFilter::FamousRemark, 3};

  // --- 人口损耗 ---
  TGroupBox GroupBox15{&TSNational, "GroupBox15", " 人口损耗"};
  // The player and computer multipliers are saved as PLY and COM, both hinted 0-100, with defaults
  // of 100 and 50.
  TCheckBox CkBxPopuRecruitDec{&GroupBox15, "CkBxPopuRecruitDec", "征兵损耗倍率:"};
  TLabel LblPopuRecruitDecPLY{&GroupBox15, "LblPopuRecruitDecPLY", "玩家"};
  TEdit EdPopuRecruitDecPLY{&GroupBox15, "EdPopuRecruitDecPLY", "100", KeyFilter::FamousRemark, 3};
  TLabel LblPopuRecruitDecCOM{&GroupBox15, "LblPopuRecruitDecCOM", "% 电脑"};
  TEdit EdPopuRecruitDecCOM{&GroupBox15, "EdPopuRecruitDecCOM", "50", KeyFilter::FamousRemark, 3};
  TLabel LblPopuRecruitDecPercent{&GroupBox15, "LblPopuRecruitDecPercent", "%"};
  // LblPopuConqDecMin continues this caption, so the two edits read as one percentage plus a base.
  // Config saves them as mul and min.
  TCheckBox CkBxPopuConqDec{&GroupBox15, "CkBxPopuConqDec", "破城保留城市人口比例: 部队魅力的"};
  TEdit EdPopuConqDecMul{&GroupBox15, "EdPopuConqDecMul", "30", KeyFilter::None, 3};
  TLabel LblPopuConqDecMin{&GroupBox15, "LblPopuConqDecMin", "% + 基础值"};
  TEdit EdPopuConqDecMin{&GroupBox15, "EdPopuConqDecMin", "50", KeyFilter::None, 3};
  TLabel LblPopuConqDecPercent{&GroupBox15, "LblPopuConqDecPercent", "%"};
  // The plunder and besiege losses take one percentage each, hinted 0-20 like the disaster bounds.
  TCheckBox CkBxPopuPlunDec{&GroupBox15, "CkBxPopuPlunDec", "破坏设施农村人口损耗比例"};
  TEdit EdPopuPlunDec{&GroupBox15, "EdPopuPlunDec", "2", KeyFilter::FamousRemark, 2};
  TLabel LblPopuPlunDecPercent{&GroupBox15, "LblPopuPlunDecPercent", "%"};
  TCheckBox CkBxPopuBesgDec{&GroupBox15, "CkBxPopuBesgDec", "围城断粮城市人口损耗比例"};
  TEdit EdPopuBesgDec{&GroupBox15, "EdPopuBesgDec", "5", KeyFilter::FamousRemark, 2};
  TLabel LblPopuBesgDecPercent{&GroupBox15, "LblPopuBesgDecPercent", "%"};
  // Each disaster row has a min and a max edit for citizens and for villages, saved as CitizenMin
  // through VillageMax. The defaults keep min at or below max: 0-2 and 0-4 here, 2-4 and 4-8 for
  // plague.
  TCheckBox CkBxPopuLocustDec{&GroupBox15, "CkBxPopuLocustDec", "蝗灾损耗:"};
  TLabel LblCitizenLocustDec{&GroupBox15, "LblCitizenLocustDec", "城市"};
  TEdit EdCitizenLocustDecMin{&GroupBox15, "EdCitizenLocustDecMin", "0", KeyFilter::FamousRemark, 2};
  TLabel LblCitizenLocustDecTo{&GroupBox15, "LblCitizenLocustDecTo", "～"};
  TEdit EdCitizenLocustDecMax{&GroupBox15, "EdCitizenLocustDecMax", "2", KeyFilter::FamousRemark, 2};
  TLabel LblVillageLocustDec{&GroupBox15, "LblVillageLocustDec", "% 农村"};
  TEdit EdVillageLocustDecMin{&GroupBox15, "EdVillageLocustDecMin", "0", KeyFilter::FamousRemark, 2};
  TLabel LblVillageLocustDecTo{&GroupBox15, "LblVillageLocustDecTo", "～"};
  TEdit EdVillageLocustDecMax{&GroupBox15, "EdVillageLocustDecMax", "4", KeyFilter::FamousRemark, 2};
  TLabel LblLocustDecPercent{&GroupBox15, "LblLocustDecPercent", "%"};
  TCheckBox CkBxPopuPlagueDec{&GroupBox15, "CkBxPopuPlagueDec", "瘟疫损耗:"};
  TLabel LblCitizenPlagueDec{&GroupBox15, "LblCitizenPlagueDec", "城市"};
  TEdit EdCitizenPlagueDecMin{&GroupBox15, "EdCitizenPlagueDecMin", "2", KeyFilter::FamousRemark, 2};
  TLabel LblCitizenPlagueDecTo{&GroupBox15, "LblCitizenPlagueDecTo", "～"};
  TEdit EdCitizenPlagueDecMax{&GroupBox15, "EdCitizenPlagueDecMax", "4", KeyFilter::FamousRemark, 2};
  TLabel LblVillagePlagueDec{&GroupBox15, "LblVillagePlagueDec", "% 农村"};
  TEdit EdVillagePlagueDecMin{&GroupBox15, "EdVillagePlagueDecMin", "4", KeyFilter::FamousRemark, 2};
  TLabel LblVillagePlagueDecTo{&GroupBox15, "LblVillagePlagueDecTo", "～"};
  TEdit EdVillagePlagueDecMax{&GroupBox15, "EdVillagePlagueDecMax", "8", KeyFilter::FamousRemark, 2};
  TLabel LblPlagueDecPercent{&GroupBox15, "LblPlagueDecPercent", "%"};

  // --- 人口技巧 ---
  TGroupBox GroupBox16{&TSNational, "GroupBox16", " 人口技巧"};
  // These are hinted 0-100, while the capital row below uses 0-1000.
  TCheckBox CkBxPopuTPRatio{&GroupBox16, "CkBxPopuTPRatio", "人口技巧系数:"};
  TLabel LblCitizenTPRatio{&GroupBox16, "LblCitizenTPRatio", "城市人口"};
  TEdit EdCitizenTPRatio{&GroupBox16, "EdCitizenTPRatio", "5", KeyFilter::FamousRemark, 3};
  TLabel LblVillageTPRatio{&GroupBox16, "LblVillageTPRatio", "农村人口"};
  TEdit EdVillageTPRatio{&GroupBox16, "EdVillageTPRatio", "2", KeyFilter::FamousRemark, 3};
  TCheckBox CkBxCapitalTPRatio{&GroupBox16, "CkBxCapitalTPRatio", "城市技巧倍率:"};
  TLabel LblCapitalTPRatio{&GroupBox16, "LblCapitalTPRatio", "都城"};
  TEdit EdCapitalTPRatio{&GroupBox16, "EdCapitalTPRatio", "200", KeyFilter::FamousRemark, 4};
  TLabel LblNormalTPRatio{&GroupBox16, "LblNormalTPRatio", "% 非都城"};
  TEdit EdNormalTPRatio{&GroupBox16, "EdNormalTPRatio", "50", KeyFilter::FamousRemark, 4};
  TLabel LblTPRatioPercent{&GroupBox16, "LblTPRatioPercent", "%"};
  // Saved as ScholarCity, with its edit under the attribute plus rather than as Text.
  TCheckBox CkBxScholarCity{&GroupBox16, "CkBxScholarCity", "学术城市额外增加技巧"};
  TEdit EdScholarCity{&GroupBox16, "EdScholarCity", "100", KeyFilter::FamousRemark, 3};
  TLabel LblScholarCityPercent{&GroupBox16, "LblScholarCityPercent", "%"};
  TLabel LblScholarCityNote{&GroupBox16, "LblScholarCityNote", "（须开启城市特性）"};

  // --- 治安规则 ---
  TGroupBox GroupBox36{&TSNational, "GroupBox36", " 治安规则 "};
  // The safety rows are declared last here but are the first rows that PopulationRuleElements
  // writes.
  TCheckBox CkBxPeaceDownLimit{&GroupBox36, "CkBxPeaceDownLimit", "换季治安下降上限"};
  TEdit EdPeaceDownLimit{&GroupBox36, "EdPeaceDownLimit", "5", KeyFilter::FamousRemark, 3};
  TCheckBox CkBxPatrolEffi{&GroupBox36, "CkBxPatrolEffi", "巡查效果倍率"};
  TEdit EdPatrolEffi{&GroupBox36, "EdPatrolEffi", "100", KeyFilter::FamousRemark, 3};
  TLabel LblPatrolEffiPercent{&GroupBox36, "LblPatrolEffiPercent", "%"};
  // Config writes the fee edit as Text, and the combo and the unit edit as type and unit. The fee
  // is hinted 0-5000 and the unit 10000-10000000.
  TCheckBox CkBxPatrolFee{&GroupBox36, "CkBxPatrolFee", "巡查费用:"};
  TComboBox CbBxPatrolFeeType{&GroupBox36, "CbBxPatrolFeeType", PatrolFeeItems(), 0};
  TEdit EdPatrolFee{&GroupBox36, "EdPatrolFee", "100", KeyFilter::FamousRemark, 4};
  TLabel LblPatrolFeeUnit{&GroupBox36, "LblPatrolFeeUnit", "单位人口"};
  TEdit EdPatrolFeeUnit{&GroupBox36, "EdPatrolFeeUnit", "100000", KeyFilter::FamousRemark, 8};

  // Runs after every member is constructed, so each edit exists when its hint is set. Edits are
  // grouped here by the range text they share.
  NationalTab() {
    EdPopuAText.SetHint("最长4个汉字");
    EdPopuBText.SetHint("最长4个汉字");
    for (TEdit* e : {&EdCitizenULCity, &EdCitizenULPass, &EdCitizenULPort, &EdVillageULCity,
                     &EdVillageULPass, &EdVillageULPort})
      e->SetHint("范围：50000-10000000");
    for (TEdit* e : {&EdCitizenTaxRateCity, &EdCitizenTaxRatePass, &EdCitizenTaxRatePort,
                     &EdVillageTaxRateCity, &EdVillageTaxRatePass, &EdVillageTaxRatePort,
                     &EdPopuIncGlobalRatio, &EdCapitalTPRatio, &EdNormalTPRatio,
                     // the modifiers' highest percentage: as far as the writer takes it
                     &EdMarketPopuModifierUL, &EdFarmPopuModifierUL})
      e->SetHint("范围：0-1000");
    // A divisor of 0 would divide by zero in the game: the writer refuses it.
    EdMarketPopuModifierUnit.SetHint("范围：1-10000");
    EdFarmPopuModifierUnit.SetHint("范围：1-10000");
    // The largest group: thresholds and percentages hinted 0-100, including both modifier lower
    // limits.
    for (TEdit* e : {&EdMarketPopuModifierLL, &EdFarmPopuModifierLL, &EdCitizenIncSafety,
                     &EdVillageIncSafety, &EdPopuIncDevelopCity, &EdPopuIncDevelopPass,
                     &EdPopuIncDevelopPort, &EdPopuConvertSafety, &EdPopuConvertRatio,
                     &EdPopuMigrateScale, &EdPopuRecruitDecPLY, &EdPopuRecruitDecCOM, &EdPopuConqDecMul,
                     &EdPopuConqDecMin, &EdCitizenTPRatio, &EdVillageTPRatio, &EdScholarCity,
                     &EdPeaceDownLimit})
      e->SetHint("范围：0-100");
    // A migration coefficient of 0 would draw from an empty range.
    EdPopuMigrateRatio.SetHint("范围：1-100");
    for (TEdit* e : {&EdPopuIncBigCityRatio, &EdCitizenHarvestRatio, &EdVillageHarvestRatio})
      e->SetHint("范围：0-200");
    for (TEdit* e : {&EdCitizenLocustDecMin, &EdCitizenLocustDecMax, &EdVillageLocustDecMin,
                     &EdVillageLocustDecMax, &EdCitizenPlagueDecMin, &EdCitizenPlagueDecMax,
                     &EdVillagePlagueDecMin, &EdVillagePlagueDecMax, &EdPopuPlunDec, &EdPopuBesgDec})
      e->SetHint("范围：0-20");
    EdPatrolEffi.SetHint("范围：0-500");
    EdPatrolFee.SetHint("范围：0-5000");
    EdPatrolFeeUnit.SetHint("范围：10000-10000000");
  }
  // Copy and assignment are deleted, so every parent pointer handed to a control names a member of
  // the same object that holds that control.
  NationalTab(const NationalTab&) = delete;
  NationalTab& operator=(const NationalTab&) = delete;
};

}  // namespace kelm
