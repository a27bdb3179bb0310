/*
 * Declares the internal-affairs tab as one struct of control members, whose initialisers build the
 * control tree. Each control gives its parent, its name and then its caption, its items and
 * starting index, or its default text. Members are built in declaration order, and the constructor
 * then adds the tab sheets to their page controls and wires the two detail panels. OfficeItems
 * feeds every six-office combo box, and the two row lists fill the value-list editors, whose row
 * counts config.cpp repeats. The struct cannot be copied, since its controls point at sibling
 * members.
 */
#pragma once
// Controls of tab TSPolitic, by group box in the order the tab shows them.
// Read by WritePoliticRules and by the tab's configuration elements.

#include <string>
#include <utility>
#include <vector>

#include "form/choice_items.h"
#include "form/controls.h"
#include "form/option_panels.h"

namespace kelm {

// The items of every office list; item i stands for OfficeKinds()[i].
inline std::vector<std::string> OfficeItems() {
  // Seven items, each a number, a colon and a name. The last, "63:无", is index 6, the none choice
  // on which four of the five 新增效果 boxes start.
  return {"40:符节台", "41:军事府", "42:人材府", "43:外交府", "44:计略府", "45:练兵所", "63:无"};
}


// Rows of the command-cost list: the game's twenty commands and their default costs.
inline std::vector<std::pair<std::string, std::string>> AdminCostRows() {
  // Twenty rows of command name and default cost, both as text, e.g. the fourteenth row "褒赏" costs
  // 5. config.cpp reads VLEAdminCost as 20 cells, so the row count is tied to that number.
  return {{"开发", "20"},   {"吸收合并", "10"}, {"征兵", "20"},     {"生产", "20"},
          {"巡查", "20"},   {"商人", "20"},     {"研究", "50"},     {"训练", "20"},
          {"出征输送", "10"}, {"移动", "20"},   {"召唤", "20"},     {"探索", "20"},
          {"登用", "20"},   {"褒赏", "5"},      {"授予没收", "10"}, {"外交", "30"},
          {"计略", "30"},   {"研究能力", "20"}, {"武将培养", "20"}, {"撤除", "10"}};
}

// Six rows, "1城" to "6城", with defaults rising 20, 25, 28, 30, 32, 34; config.cpp reads six cells.
inline std::vector<std::pair<std::string, std::string>> AdminRecoverCityRows() {
  return {{"1城", "20"}, {"2城", "25"}, {"3城", "28"}, {"4城", "30"}, {"5城", "32"}, {"6城", "34"}};
}

struct PoliticTab {
  // Root of the tab; each group box names it as its parent.
  TTabSheet TSPolitic{"TSPolitic", "内政"};

  // --- 内政设施建设规则 ---
  TGroupBox GroupBox22{&TSPolitic, "GroupBox22", " 内政设施建设规则 "};
  // The tab sheets below are built without a parent; the constructor adds all three to this page
  // control.
  TPageControl PCCommonBuilding{&GroupBox22, "PCCommonBuilding"};
  TTabSheet TSBuildindSpeed{"TSBuildindSpeed", "建设速度"};
  // Like most rules here, a check box turns the rule on and the edit beside it holds its value;
  // here it is "100" with a percent label.
  TCheckBox CkBxDevelopSpeed{&TSBuildindSpeed, "CkBxDevelopSpeed", "设施建设速度倍率"};
  TEdit EdDevelopSpeed{&TSBuildindSpeed, "EdDevelopSpeed", "100", KeyFilter::FamousRemark, 3};
  TLabel LblDevelopSpeedPercent{&TSBuildindSpeed, "LblDevelopSpeedPercent", "%"};
  // These three check boxes have no value; config.cpp lists them without inputs.
  TCheckBox CkBxDevelopLimit{&TSBuildindSpeed, "CkBxDevelopLimit", "取消设施建设时间上限"};
  TCheckBox CkBxProtectUnbuilt{&TSBuildindSpeed, "CkBxProtectUnbuilt", "未建成设施不会一击必破"};
  TCheckBox CkBxCombineForbidden{&TSBuildindSpeed, "CkBxCombineForbidden", "禁止吸收合并功能"};
  TTabSheet TSBuildingLimit1{"TSBuildingLimit1", "通用建设限制"};
  TCheckBox CkBxUpgradeBuilding{&TSBuildingLimit1, "CkBxUpgradeBuilding", "科技解锁二三级设施"};
  TCheckBox CkBxPlusBuilding{&TSBuildingLimit1, "CkBxPlusBuilding", "科技解锁六府"};
  TCheckBox CkBxWorkshopLimit{&TSBuildingLimit1, "CkBxWorkshopLimit", "工坊"};
  // Three choices, starting on index 0, "无限制".
  TComboBox CbBxWorkshopLimit{&TSBuildingLimit1, "CbBxWorkshopLimit",
                              {"无限制", "匠造特性无限", "匠造特性唯一"}, 0};
  TCheckBox CkBxDockLimit{&TSBuildingLimit1, "CkBxDockLimit", "船厂"};
  // Four choices, also starting on "无限制".
  TComboBox CbBxDockLimit{&TSBuildingLimit1, "CbBxDockLimit",
                          {"无限制", "港口城市唯一", "水港特性无限", "水港特性唯一"}, 0};
  TTabSheet TSBuildingLimit2{"TSBuildingLimit2", "特殊建设限制"};
  TCheckBox CkBxBigMarketLimit{&TSBuildingLimit2, "CkBxBigMarketLimit", "大市场"};
  // Starts on index 0, "大都市唯一".
  TComboBox CbBxBigMarketLimit{&TSBuildingLimit2, "CbBxBigMarketLimit",
                               {"大都市唯一", "商贸特性唯一", "科技解锁城市唯一"}, 0};
  TCheckBox CkBxFishMarketLimit{&TSBuildingLimit2, "CkBxFishMarketLimit", "鱼市"};
  // Starts on index 1, "港口城市唯一"; it is the only building-limit list that does not start on its
  // first item.
  TComboBox CbBxFishMarketLimit{&TSBuildingLimit2, "CbBxFishMarketLimit",
                                {"城市唯一", "港口城市唯一", "水港特性唯一", "科技解锁城市唯一"}, 1};
  TCheckBox CkBxMilitaryFarmLimit{&TSBuildingLimit2, "CkBxMilitaryFarmLimit", "军屯农"};
  TComboBox CbBxMilitaryFarmLimit{&TSBuildingLimit2, "CbBxMilitaryFarmLimit",
                                  {"城市唯一", "科技解锁城市唯一"}, 0};
  TCheckBox CkBxTongQueLimit{&TSBuildingLimit2, "CkBxTongQueLimit", "铜雀台"};
  // Six choices, starting on "持有特定宝物".
  TComboBox CbBxTongQueLimit{&TSBuildingLimit2, "CbBxTongQueLimit",
                             {"持有特定宝物", "无限制", "城市唯一", "大都市唯一", "学术特性无限",
                              "学术特性唯一"},
                             0};

  // --- 经济收入规则 ---
  TGroupBox GroupBox7{&TSPolitic, "GroupBox7", " 经济收入规则 "};
  // Four rules that are check boxes only.
  TCheckBox CkBxBigMarketMul{&GroupBox7, "CkBxBigMarketMul", "造币对大市场和鱼市有效"};
  TCheckBox CkBxArmyStoreMul{&GroupBox7, "CkBxArmyStoreMul", "谷仓对军屯农有效"};
  TCheckBox CkBxAllEcoMul{&GroupBox7, "CkBxAllEcoMul", "造币对不邻接设施有效"};
  TCheckBox CkBxAllAgrMul{&GroupBox7, "CkBxAllAgrMul", "谷仓对不邻接设施有效"};
  TCheckBox CkBxSoldLimit{&GroupBox7, "CkBxSoldLimit", "单次商人买卖兵粮上限"};
  // Defaults to 50000.
  TEdit EdSoldLimit{&GroupBox7, "EdSoldLimit", "50000", KeyFilter::FamousRemark, 7};
  TCheckBox CkBxTradeCenter{&GroupBox7, "CkBxTradeCenter", "非商贸城市出现商人概率"};
  // Defaults to 25 percent; the note label beside it says city traits must be on.
  TEdit EdTradeCenter{&GroupBox7, "EdTradeCenter", "25", KeyFilter::FamousRemark, 3};
  TLabel LblTradeCenterPercent{&GroupBox7, "LblTradeCenterPercent", "%"};
  TLabel LblTradeCenterNote{&GroupBox7, "LblTradeCenterNote", "（须开启城市特性）"};

  // --- 军备生产规则 ---
  TGroupBox GroupBox21{&TSPolitic, "GroupBox21", " 军备生产规则 "};
  TCheckBox CkBxProduceAttr{&GroupBox21, "CkBxProduceAttr", "各种兵装生产的产量和速度由"};
  // Items from AttributeItems, starting on index 2; config.cpp reads the choice as "attr".
  TComboBox CbBxProduceAttr{&GroupBox21, "CbBxProduceAttr", AttributeItems(), 2};
  TLabel LblProduceAttr{&GroupBox21, "LblProduceAttr", "决定"};
  // Two edits, ordinary city first and special city second, read by config.cpp as "NonSpec" and
  // "Spec"; the horse row below has the same layout.
  TCheckBox CkBxSmithProduce{&GroupBox21, "CkBxSmithProduce", "锻造产量倍率:"};
  TLabel LblSmithNoneSpec{&GroupBox21, "LblSmithNoneSpec", "普通城市"};
  TEdit EdSmithNoneSpec{&GroupBox21, "EdSmithNoneSpec", "100", KeyFilter::FamousRemark, 3};
  TLabel LblSmithSpecial{&GroupBox21, "LblSmithSpecial", "% 匠造城市"};
  TEdit EdSmithSpecial{&GroupBox21, "EdSmithSpecial", "100", KeyFilter::FamousRemark, 3};
  TLabel LblSmithPercent{&GroupBox21, "LblSmithPercent", "%"};
  TCheckBox CkBxHorseProduce{&GroupBox21, "CkBxHorseProduce", "厩舍产量倍率:"};
  TLabel LblHorseNoneSpec{&GroupBox21, "LblHorseNoneSpec", "普通城市"};
  TEdit EdHorseNoneSpec{&GroupBox21, "EdHorseNoneSpec", "100", KeyFilter::FamousRemark, 3};
  TLabel LblHorseSpecial{&GroupBox21, "LblHorseSpecial", "% 畜牧城市"};
  TEdit EdHorseSpecial{&GroupBox21, "EdHorseSpecial", "100", KeyFilter::FamousRemark, 3};
  TLabel LblHorsePercent{&GroupBox21, "LblHorsePercent", "%"};
  TCheckBox CkBxMachDockBase{&GroupBox21, "CkBxMachDockBase", "攻具舰船基准耗时"};
  // Defaults to 10, with 旬 as its unit label.
  TEdit EdMachDockBase{&GroupBox21, "EdMachDockBase", "10", KeyFilter::FamousRemark, 2};
  TLabel LblMachDockBaseUnit{&GroupBox21, "LblMachDockBaseUnit", "旬"};
  TCheckBox CkBxMachDockProd{&GroupBox21, "CkBxMachDockProd", "攻具舰船单次产量"};
  TEdit EdMachDockProd{&GroupBox21, "EdMachDockProd", "1", KeyFilter::FamousRemark, 2};
  TCheckBox CkBxSpecialOff{&GroupBox21, "CkBxSpecialOff", "特产城市生产费用"};
  TEdit EdSpecialOff{&GroupBox21, "EdSpecialOff", "80", KeyFilter::FamousRemark, 3};
  TLabel LblSpecialOffPercent{&GroupBox21, "LblSpecialOffPercent", "%"};
  TCheckBox CkBxSpecialFree{&GroupBox21, "CkBxSpecialFree", "特产城市自动生产"};
  TEdit EdSpecialFree{&GroupBox21, "EdSpecialFree", "100", KeyFilter::FamousRemark, 3};
  TLabel LblSpecialFreePercent{&GroupBox21, "LblSpecialFreePercent", "%"};
  // Big-city edit first and normal-city edit second, read as "BigCity" and "NormalCity".
  TCheckBox CkBxBarracks{&GroupBox21, "CkBxBarracks", "兵营征兵倍率:"};
  TLabel LblBarracksBC{&GroupBox21, "LblBarracksBC", "大都市"};
  TEdit EdBarracksBC{&GroupBox21, "EdBarracksBC", "100", KeyFilter::FamousRemark, 3};
  TLabel LblBarracksNC{&GroupBox21, "LblBarracksNC", "% 普通城市"};
  TEdit EdBarracksNC{&GroupBox21, "EdBarracksNC", "100", KeyFilter::FamousRemark, 3};
  TLabel LblBarracksPercent{&GroupBox21, "LblBarracksPercent", "%"};
  TCheckBox CkBxRecruitFee{&GroupBox21, "CkBxRecruitFee", "征兵费用"};
  // Defaults to 300, with no percent label.
  TEdit EdRecruitFee{&GroupBox21, "EdRecruitFee", "300", KeyFilter::FamousRemark, 4};
  TCheckBox CkBxTraining{&GroupBox21, "CkBxTraining", "训练效果倍率"};
  TEdit EdTraining{&GroupBox21, "EdTraining", "100", KeyFilter::FamousRemark, 3};
  TLabel LblTrainingPercent{&GroupBox21, "LblTrainingPercent", "%"};

  // --- 行动力规则 ---
  TGroupBox GroupBox26{&TSPolitic, "GroupBox26", " 行动力规则 "};
  // The labels lay out the recovery as a base + the leader's chosen attribute × rate % + the city
  // factor opened by SpBtnAdminRecoverCityShow. The defaults are 10, index 4 and 20.
  TCheckBox CkBxAdminRecover{&GroupBox26, "CkBxAdminRecover", "行动力恢复:"};
  TEdit EdAdminRecoverBase{&GroupBox26, "EdAdminRecoverBase", "10", KeyFilter::FamousRemark, 3};
  TLabel LblAdminRecoverLeader{&GroupBox26, "LblAdminRecoverLeader", "+ 军团长"};
  TComboBox CbBxAdminRecoverLeaderAttr{&GroupBox26, "CbBxAdminRecoverLeaderAttr", AttributeItems(), 4};
  TLabel LblAdminRecoverMul{&GroupBox26, "LblAdminRecoverMul", "×"};
  TEdit EdAdminRecoverLeaderRate{&GroupBox26, "EdAdminRecoverLeaderRate", "20",
                                 KeyFilter::FamousRemark, 3};
  TLabel LblAdminRecoverPlus{&GroupBox26, "LblAdminRecoverPlus", "% +"};
  TSpeedButton SpBtnAdminRecoverCityShow{&GroupBox26, "SpBtnAdminRecoverCityShow", "城市系数"};
  // The advisor rule starts on attribute index 2, with threshold 60 and rate 50 percent.
  TCheckBox CkBxAdminRecoverAdvisor{&GroupBox26, "CkBxAdminRecoverAdvisor", "军师"};
  TComboBox CbBxAdminRecoverAdvisorAttr{&GroupBox26, "CbBxAdminRecoverAdvisorAttr", AttributeItems(), 2};
  TLabel LblAdminRecoverAdvisorThd{&GroupBox26, "LblAdminRecoverAdvisorThd", "阈值"};
  TEdit EdAdminRecoverAdvisorThd{&GroupBox26, "EdAdminRecoverAdvisorThd", "60",
                                 KeyFilter::FamousRemark, 3};
  TLabel LblAdminRecoverAdvisorRate{&GroupBox26, "LblAdminRecoverAdvisorRate", "加成比例"};
  TEdit EdAdminRecoverAdvisorRate{&GroupBox26, "EdAdminRecoverAdvisorRate", "50",
                                  KeyFilter::FamousRemark, 3};
  TLabel LblAdminRecoverAdvisorPercent{&GroupBox26, "LblAdminRecoverAdvisorPercent", "%"};
  TCheckBox CkBxAdminRemain{&GroupBox26, "CkBxAdminRemain", "上回合行动力保留"};
  // Defaults to 50 percent kept.
  TEdit EdAdminRemain{&GroupBox26, "EdAdminRemain", "50", KeyFilter::FamousRemark, 3};
  TLabel LblAdminRemainPercent{&GroupBox26, "LblAdminRemainPercent", "%"};
  // Check box, a button that opens the cost list, and a penalty edit defaulting to 10 percent;
  // config.cpp reads these as 20 cells plus "punish".
  TCheckBox CkBxAdminCost{&GroupBox26, "CkBxAdminCost", "各项命令行动力消耗"};
  TSpeedButton SpBtnAdminCostShow{&GroupBox26, "SpBtnAdminCostShow", "基准行动力消耗"};
  TLabel LblAdminCostPunish{&GroupBox26, "LblAdminCostPunish", "超直辖惩罚"};
  TEdit EdAdminCostPunish{&GroupBox26, "EdAdminCostPunish", "10", KeyFilter::FamousRemark, 2};
  TLabel LblAdminCostPunishPercent{&GroupBox26, "LblAdminCostPunishPercent", "%"};
  TCheckBox CkBxAdminCityLimit{&GroupBox26, "CkBxAdminCityLimit", "军团直辖城市限制"};
  // Defaults to 6 cities.
  TEdit EdAdminCityLimit{&GroupBox26, "EdAdminCityLimit", "6", KeyFilter::FamousRemark, 2};
  // Opened by SpBtnAdminRecoverCityShow and closed by its × button, through the wiring in the
  // constructor.
  TPanel PnlAdminRecoverCity{&GroupBox26, "PnlAdminRecoverCity", "自定义城市系数", false};
  TSpeedButton SpBtnAdminRecoverCityClose{&PnlAdminRecoverCity, "SpBtnAdminRecoverCityClose", "×"};
  // The key column is 城数 and the value column 行动力恢复, filled from AdminRecoverCityRows. It uses
  // KeyFilter::ExpGain, while the other edits of the tab use KeyFilter::FamousRemark.
  TValueListEditor VLEAdminRecoverCity{&PnlAdminRecoverCity, "VLEAdminRecoverCity", "城数",
                                       "行动力恢复", AdminRecoverCityRows(), KeyFilter::ExpGain};
  // Same shape for the twenty command costs, opened by SpBtnAdminCostShow.
  TPanel PnlAdminCost{&GroupBox26, "PnlAdminCost", "自定义基准行动力消耗", false};
  TSpeedButton SpBtnAdminCostClose{&PnlAdminCost, "SpBtnAdminCostClose", "×"};
  TValueListEditor VLEAdminCost{&PnlAdminCost, "VLEAdminCost", "命令", "行动力", AdminCostRows(),
                                KeyFilter::FamousRemark};

  // --- 六府的效果 ---
  TGroupBox GroupBox53{&TSPolitic, "GroupBox53", " 六府的效果 "};
  TPageControl PCSixBuilding{&GroupBox53, "PCSixBuilding"};
  TTabSheet TS6BOrigin1{"TS6BOrigin1", "原有效果1"};
  // Each six-office rule has an empty-caption check box, a label holding its text and a combo box
  // choosing the office from OfficeItems. This one starts on index 2, "42:人材府".
  TCheckBox CkBx6BCmdTS{&TS6BOrigin1, "CkBx6BCmdTS", ""};
  TLabel Lbl6BCmdTS{&TS6BOrigin1, "Lbl6BCmdTS", "探索减半"};
  TComboBox CbBx6BCmdTS{&TS6BOrigin1, "CbBx6BCmdTS", OfficeItems(), 2};
  TCheckBox CkBx6BCmdDY{&TS6BOrigin1, "CkBx6BCmdDY", ""};
  TLabel Lbl6BCmdDY{&TS6BOrigin1, "Lbl6BCmdDY", "登用减半"};
  // Index 2, "42:人材府".
  TComboBox CbBx6BCmdDY{&TS6BOrigin1, "CbBx6BCmdDY", OfficeItems(), 2};
  TCheckBox CkBx6BCmdWJ{&TS6BOrigin1, "CkBx6BCmdWJ", ""};
  TLabel Lbl6BCmdWJ{&TS6BOrigin1, "Lbl6BCmdWJ", "外交减半"};
  // Index 3, "43:外交府".
  TComboBox CbBx6BCmdWJ{&TS6BOrigin1, "CbBx6BCmdWJ", OfficeItems(), 3};
  TCheckBox CkBx6BCmdJL{&TS6BOrigin1, "CkBx6BCmdJL", ""};
  TLabel Lbl6BCmdJL{&TS6BOrigin1, "Lbl6BCmdJL", "计略减半"};
  // Index 4, "44:计略府".
  TComboBox CbBx6BCmdJL{&TS6BOrigin1, "CbBx6BCmdJL", OfficeItems(), 4};
  TCheckBox CkBx6BCmdCZ{&TS6BOrigin1, "CkBx6BCmdCZ", ""};
  TLabel Lbl6BCmdCZ{&TS6BOrigin1, "Lbl6BCmdCZ", "出征输送减半"};
  // Index 1, "41:军事府", as for the training rule below.
  TComboBox CbBx6BCmdCZ{&TS6BOrigin1, "CbBx6BCmdCZ", OfficeItems(), 1};
  TCheckBox CkBx6BCmdXL{&TS6BOrigin1, "CkBx6BCmdXL", ""};
  TLabel Lbl6BCmdXL{&TS6BOrigin1, "Lbl6BCmdXL", "训练减半"};
  TComboBox CbBx6BCmdXL{&TS6BOrigin1, "CbBx6BCmdXL", OfficeItems(), 1};
  TCheckBox CkBx6BAdministrator{&TS6BOrigin1, "CkBx6BAdministrator", ""};
  TLabel Lbl6BAdministrator{&TS6BOrigin1, "Lbl6BAdministrator", "增加行动力恢复"};
  // Index 0, "40:符节台", with a value of 5.
  TComboBox CbBx6BAdministrator{&TS6BOrigin1, "CbBx6BAdministrator", OfficeItems(), 0};
  TEdit Ed6BAdministrator{&TS6BOrigin1, "Ed6BAdministrator", "5", KeyFilter::FamousRemark, 2};
  TCheckBox CkBx6BResearch{&TS6BOrigin1, "CkBx6BResearch", ""};
  TLabel Lbl6BResearch{&TS6BOrigin1, "Lbl6BResearch", "减少研究耗时"};
  // Index 2, "42:人材府", at 20 percent.
  TComboBox CbBx6BResearch{&TS6BOrigin1, "CbBx6BResearch", OfficeItems(), 2};
  TEdit Ed6BResearch{&TS6BOrigin1, "Ed6BResearch", "20", KeyFilter::FamousRemark, 3};
  TLabel Lbl6BResearchPercent{&TS6BOrigin1, "Lbl6BResearchPercent", "%"};
  TCheckBox CkBx6BProduction{&TS6BOrigin1, "CkBx6BProduction", ""};
  TLabel Lbl6BProduction{&TS6BOrigin1, "Lbl6BProduction", "减少造船耗时"};
  // Index 5, "45:练兵所", at 20 percent. The check box below is read as "machine".
  TComboBox CbBx6BProduction{&TS6BOrigin1, "CbBx6BProduction", OfficeItems(), 5};
  TEdit Ed6BProduction{&TS6BOrigin1, "Ed6BProduction", "20", KeyFilter::FamousRemark, 3};
  TLabel Lbl6BProductionPercent{&TS6BOrigin1, "Lbl6BProductionPercent", "%"};
  TCheckBox CkBx6BProductionToMachine{&TS6BOrigin1, "CkBx6BProductionToMachine", "对攻具也有效"};
  TTabSheet TS6BOrigin2{"TS6BOrigin2", "原有效果2"};
  TCheckBox CkBx6BTraining{&TS6BOrigin2, "CkBx6BTraining", ""};
  TLabel Lbl6BTraining{&TS6BOrigin2, "Lbl6BTraining", "提升训练效率"};
  // Index 5, "45:练兵所", at 50 percent.
  TComboBox CbBx6BTraining{&TS6BOrigin2, "CbBx6BTraining", OfficeItems(), 5};
  TEdit Ed6BTraining{&TS6BOrigin2, "Ed6BTraining", "50", KeyFilter::FamousRemark, 3};
  TLabel Lbl6BTrainingPercent{&TS6BOrigin2, "Lbl6BTrainingPercent", "%"};
  TCheckBox CkBx6BFortification{&TS6BOrigin2, "CkBx6BFortification", ""};
  TLabel Lbl6BFortification{&TS6BOrigin2, "Lbl6BFortification", "减少工事费用"};
  // Index 1, "41:军事府", at 20 percent.
  TComboBox CbBx6BFortification{&TS6BOrigin2, "CbBx6BFortification", OfficeItems(), 1};
  TEdit Ed6BFortification{&TS6BOrigin2, "Ed6BFortification", "20", KeyFilter::FamousRemark, 3};
  TLabel Lbl6BFortificationPercent{&TS6BOrigin2, "Lbl6BFortificationPercent", "%"};
  TCheckBox CkBx6BLoyalty{&TS6BOrigin2, "CkBx6BLoyalty", ""};
  TLabel Lbl6BLoyalty{&TS6BOrigin2, "Lbl6BLoyalty", "增加忠诚下降"};
  // Index 0, "40:符节台", with a value of 2. The capture check box below is read as "capture".
  TComboBox CbBx6BLoyalty{&TS6BOrigin2, "CbBx6BLoyalty", OfficeItems(), 0};
  TEdit Ed6BLoyalty{&TS6BOrigin2, "Ed6BLoyalty", "2", KeyFilter::FamousRemark, 2};
  TCheckBox CkBx6BLoyaltyToCapture{&TS6BOrigin2, "CkBx6BLoyaltyToCapture", "仅对俘虏有效"};
  TCheckBox CkBx6BDiplomacy{&TS6BOrigin2, "CkBx6BDiplomacy", ""};
  TLabel Lbl6BDiplomacy{&TS6BOrigin2, "Lbl6BDiplomacy", "减少亲善费用"};
  // Index 3, "43:外交府", at 50 percent. The check box for all diplomacy is read as "all".
  TComboBox CbBx6BDiplomacy{&TS6BOrigin2, "CbBx6BDiplomacy", OfficeItems(), 3};
  TEdit Ed6BDiplomacy{&TS6BOrigin2, "Ed6BDiplomacy", "50", KeyFilter::FamousRemark, 2};
  TLabel Lbl6BDiplomacyPercent{&TS6BOrigin2, "Lbl6BDiplomacyPercent", "%"};
  TCheckBox CkBx6BDiplomacyToAll{&TS6BOrigin2, "CkBx6BDiplomacyToAll", "对所有外交有效"};
  TCheckBox CkBx6BStratagem{&TS6BOrigin2, "CkBx6BStratagem", ""};
  TLabel Lbl6BStratagem{&TS6BOrigin2, "Lbl6BStratagem", "增加计略成功系数"};
  // Index 4, "44:计略府", with a value of 2.
  TComboBox CbBx6BStratagem{&TS6BOrigin2, "CbBx6BStratagem", OfficeItems(), 4};
  TEdit Ed6BStratagem{&TS6BOrigin2, "Ed6BStratagem", "2", KeyFilter::FamousRemark, 2};
  TLabel Lbl6BStratagemNote{&TS6BOrigin2, "Lbl6BStratagemNote", "(不包括二虎、驱虎)"};
  TTabSheet TS6BNew{"TS6BNew", "新增效果"};
  TCheckBox CkBx6BCommand{&TS6BNew, "CkBx6BCommand", ""};
  TLabel Lbl6BCommand{&TS6BNew, "Lbl6BCommand", "初始战力＋"};
  // Index 1, "41:军事府", at 10 percent. The note says the morale and strength split must be on.
  TComboBox CbBx6BCommand{&TS6BNew, "CbBx6BCommand", OfficeItems(), 1};
  TEdit Ed6BCommand{&TS6BNew, "Ed6BCommand", "10", KeyFilter::FamousRemark, 3};
  TLabel Lbl6BCommandPercent{&TS6BNew, "Lbl6BCommandPercent", "%"};
  TLabel Lbl6BCommandNote{&TS6BNew, "Lbl6BCommandNote", "（须选中士气战力拆分）"};
  TCheckBox CkBx6BSafety{&TS6BNew, "CkBx6BSafety", ""};
  TLabel Lbl6BSafety{&TS6BNew, "Lbl6BSafety", "每月治安＋"};
  // Index 6, "63:无"; the salary, population and friendship boxes start there too.
  TComboBox CbBx6BSafety{&TS6BNew, "CbBx6BSafety", OfficeItems(), 6};
  TEdit Ed6BSafety{&TS6BNew, "Ed6BSafety", "2", KeyFilter::FamousRemark, 2};
  TCheckBox CkBx6BSalary{&TS6BNew, "CkBx6BSalary", ""};
  TLabel Lbl6BSalary{&TS6BNew, "Lbl6BSalary", "俸禄节省"};
  TComboBox CbBx6BSalary{&TS6BNew, "CbBx6BSalary", OfficeItems(), 6};
  TEdit Ed6BSalary{&TS6BNew, "Ed6BSalary", "50", KeyFilter::FamousRemark, 3};
  TLabel Lbl6BSalaryPercent{&TS6BNew, "Lbl6BSalaryPercent", "%"};
  TCheckBox CkBx6BPopulation{&TS6BNew, "CkBx6BPopulation", ""};
  TLabel Lbl6BPopulation{&TS6BNew, "Lbl6BPopulation", "人口增长以满治安计算"};
  TComboBox CbBx6BPopulation{&TS6BNew, "CbBx6BPopulation", OfficeItems(), 6};
  TLabel Lbl6BPopulationNote{&TS6BNew, "Lbl6BPopulationNote", "（须开启人口系统）"};
  TCheckBox CkBx6BFriendship{&TS6BNew, "CkBx6BFriendship", ""};
  TLabel Lbl6BFriendship{&TS6BNew, "Lbl6BFriendship", "日常邻接势力友好度不下降"};
  TComboBox CbBx6BFriendship{&TS6BNew, "CbBx6BFriendship", OfficeItems(), 6};

  // --- 其它规则 ---
  TGroupBox GroupBox25{&TSPolitic, "GroupBox25", " 其它规则 "};
  // Six plain check boxes; config.cpp puts them first in its group.
  TCheckBox CkBxSearchLocalOnly{&GroupBox25, "CkBxSearchLocalOnly", "只能搜索所属地区武将"};
  TCheckBox CkBxMultiSearch{&GroupBox25, "CkBxMultiSearch", "搜索支持多选"};
  TCheckBox CkBxAdviseNoLimit{&GroupBox25, "CkBxAdviseNoLimit", "军师推荐人数无限制"};
  TCheckBox CkBxCommission{&GroupBox25, "CkBxCommission", "允许控制委任军团"};
  TCheckBox CkBxKeepGeneral{&GroupBox25, "CkBxKeepGeneral", "委任军团不移动武将"};
  TCheckBox CkBxKeepBuilding{&GroupBox25, "CkBxKeepBuilding", "委任军团不拆内政设施"};

  PoliticTab() {
    // Pages are added in the order the tab shows them.
    for (TTabSheet* page : {&TSBuildindSpeed, &TSBuildingLimit1, &TSBuildingLimit2})
      PCCommonBuilding.AddPage(*page);
    for (TTabSheet* page : {&TS6BOrigin1, &TS6BOrigin2, &TS6BNew}) PCSixBuilding.AddPage(*page);
    // Both show buttons get Link set before the panels are wired.
    for (TSpeedButton* show : {&SpBtnAdminCostShow, &SpBtnAdminRecoverCityShow}) show->Link = true;
    // One group: showing a panel hides the other.
    WireDetailPanels({{&SpBtnAdminCostShow, &SpBtnAdminCostClose, &PnlAdminCost},
                      {&SpBtnAdminRecoverCityShow, &SpBtnAdminRecoverCityClose,
                       &PnlAdminRecoverCity}});
  }
  // Copying is deleted because each control holds a pointer to a sibling member, such as
  // &GroupBox26, which a copy would share with the original.
  PoliticTab(const PoliticTab&) = delete;
  PoliticTab& operator=(const PoliticTab&) = delete;
};

}  // namespace kelm
