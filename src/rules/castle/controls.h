/*
 * Declares the castle tab's controls as members of one struct. Each control is built with its
 * parent, its name, its caption or default text and, for edits, a key filter and a number. Members
 * are created in declaration order, base first, so the food group box from CastleFoodControls
 * exists before the groups declared here. The constructor then adds the resource pages, moves
 * three group boxes to the end and marks row starts. The option tables in options.cpp take a
 * CastleTab, which lets castle_sites build its table from a standalone instance.
 */
#pragma once
// Controls of tab TSCastle, by group box in the order the tab shows them:
// troop caps, stock caps, base attack and durability, the food rules
// (GroupBox37, rules/castle/food_controls.h; CkBxKillHorse and its
// coefficient are declared here, as WriteCastleRules reads them), the other
// city rules and the city properties. Read by WriteCastleRules, by
// WriteShelterRules (the two damage-reduction rows of GroupBox31) and by the
// tab's configuration elements.

#include <initializer_list>

#include "form/controls.h"
#include "rules/castle/food_controls.h"

namespace kelm {

// Derives from the food controls, so TSCastle and GroupBox37 are created first and every group
// here hangs off the inherited TSCastle.
struct CastleTab : CastleFoodControls {
  // --- 兵力上限规则 ---
  TGroupBox GroupBox13{&TSCastle, "GroupBox13", " 兵力上限规则 "};
  // The true argument marks this radio as the default of the pair, as RdBtnCOMResINC does for the
  // owner radios.
  TRadioButton RdBtnCAL{&GroupBox13, "RdBtnCAL", "城市兵力固定上限:", true};
  TLabel LblBCArmyLimit{&GroupBox13, "LblBCArmyLimit", "大城市"};
  // The defaults of 150000 and 100000 keep the normal cap at or below the big one, which
  // WriteTroopCaps requires. Both must lie within kTroopCapMin..kTroopCapMax.
  TEdit EdBCArmyLimit{&GroupBox13, "EdBCArmyLimit", "150000", KeyFilter::FamousRemark, 7};
  TLabel LblNCArmyLimit{&GroupBox13, "LblNCArmyLimit", "普通城市"};
  TEdit EdNCArmyLimit{&GroupBox13, "EdNCArmyLimit", "100000", KeyFilter::FamousRemark, 7};
  TRadioButton RdBtnSAL{&GroupBox13, "RdBtnSAL", "城市兵力使用剧本中设定的上限"};
  TCheckBox CkBxFortALimit{&GroupBox13, "CkBxFortALimit", "港关兵力上限"};
  // The default of 30000 equals FortTroopCap's off value; the accepted range is 0..500000.
  TEdit EdFortALimit{&GroupBox13, "EdFortALimit", "30000", KeyFilter::FamousRemark, 6};

  // --- 钱粮兵器上限规则 ---
  TGroupBox GroupBox6{&TSCastle, "GroupBox6", " 钱粮兵器上限规则 "};
  // Its two pages are created without a parent and added in the constructor.
  TPageControl PCResourceLimit{&GroupBox6, "PCResourceLimit"};
  TTabSheet TSCity{"TSCity", "城市"};
  TCheckBox CkBxCityMLimit{&TSCity, "CkBxCityMLimit", "存放资金上限"};
  // Defaults match CityMoneyFoodCaps' off values: 100000 money and 1000000 food.
  TEdit EdCityMLimit{&TSCity, "EdCityMLimit", "100000", KeyFilter::FamousRemark, 7};
  TCheckBox CkBxCityRLimit{&TSCity, "CkBxCityRLimit", "存放兵粮上限"};
  TEdit EdCityRLimit{&TSCity, "EdCityRLimit", "1000000", KeyFilter::FamousRemark, 8};
  TCheckBox CkBxCityELimit{&TSCity, "CkBxCityELimit", "存放兵装上限"};
  TEdit EdCityELimit{&TSCity, "EdCityELimit", "100000", KeyFilter::FamousRemark, 7};
  TCheckBox CkBxCityHLimit{&TSCity, "CkBxCityHLimit", "存放马匹上限"};
  TEdit EdCityHLimit{&TSCity, "EdCityHLimit", "100000", KeyFilter::FamousRemark, 7};
  TCheckBox CkBxCityWLimit{&TSCity, "CkBxCityWLimit", "存放攻具上限"};
  // The siege and ship caps default to 100, the same as their off values in CityClassCaps.
  TEdit EdCityWLimit{&TSCity, "EdCityWLimit", "100", KeyFilter::FamousRemark, 7};
  TCheckBox CkBxCitySLimit{&TSCity, "CkBxCitySLimit", "存放舰船上限"};
  TEdit EdCitySLimit{&TSCity, "EdCitySLimit", "100", KeyFilter::FamousRemark, 7};
  TTabSheet TSFort{"TSFort", "港关"};
  TCheckBox CkBxFortMLimit{&TSFort, "CkBxFortMLimit", "存放资金上限"};
  // Fort defaults follow the off values in FortMoneyFoodCaps and FortClassCaps: 10000 money,
  // 100000 food, 30000 arms and horses, 100 siege and ships.
  TEdit EdFortMLimit{&TSFort, "EdFortMLimit", "10000", KeyFilter::FamousRemark, 6};
  TCheckBox CkBxFortRLimit{&TSFort, "CkBxFortRLimit", "存放兵粮上限"};
  TEdit EdFortRLimit{&TSFort, "EdFortRLimit", "100000", KeyFilter::FamousRemark, 7};
  TCheckBox CkBxFortELimit{&TSFort, "CkBxFortELimit", "存放兵装上限"};
  TEdit EdFortELimit{&TSFort, "EdFortELimit", "30000", KeyFilter::FamousRemark, 6};
  TCheckBox CkBxFortHLimit{&TSFort, "CkBxFortHLimit", "存放马匹上限"};
  TEdit EdFortHLimit{&TSFort, "EdFortHLimit", "30000", KeyFilter::FamousRemark, 6};
  TCheckBox CkBxFortWLimit{&TSFort, "CkBxFortWLimit", "存放攻具上限"};
  TEdit EdFortWLimit{&TSFort, "EdFortWLimit", "100", KeyFilter::FamousRemark, 6};
  TCheckBox CkBxFortSLimit{&TSFort, "CkBxFortSLimit", "存放舰船上限"};
  TEdit EdFortSLimit{&TSFort, "EdFortSLimit", "100", KeyFilter::FamousRemark, 6};

  // --- 据点攻防规则 ---
  TGroupBox GroupBox31{&TSCastle, "GroupBox31", " 据点攻防规则 "};
  TCheckBox CkBxAutoAttack{&GroupBox31, "CkBxAutoAttack", "据点自动攻击"};
  TCheckBox CkBxDefAtkMul{&GroupBox31, "CkBxDefAtkMul", "据点攻击伤害倍率"};
  // 80 maps to 0.8, the same float BaseDamage leaves when unchecked; the range is 0..500.
  TEdit EdDefAtkMul{&GroupBox31, "EdDefAtkMul", "80", KeyFilter::FamousRemark, 3};
  TLabel LblDefAtkMulPercent{&GroupBox31, "LblDefAtkMulPercent", "%"};
  TCheckBox CkBxDefenceToGJMul{&GroupBox31, "CkBxDefenceToGJMul", "对攻具的伤害衰减"};
  // 20 maps to 1 - 0.2 = 0.8 through SiegeDamage, again equal to the off value.
  TEdit EdDefenceToGJMul{&GroupBox31, "EdDefenceToGJMul", "20", KeyFilter::FamousRemark, 3};
  TLabel LblDefenceToGJMulPercent{&GroupBox31, "LblDefenceToGJMulPercent", "%"};
  // A switch of its own; WriteBaseAttack writes it regardless of CkBxDefenceToGJMul.
  TCheckBox CkBxDefenceToSJMul{&GroupBox31, "CkBxDefenceToSJMul", "对舰船同样伤害衰减"};
  TCheckBox CkBxFortressCity{&GroupBox31, "CkBxFortressCity", "要塞城市据点与工事攻击伤害加成"};
  // Range 0..100, stored as one byte inside the fortress bonus block.
  TEdit EdFortressCity{&GroupBox31, "EdFortressCity", "20", KeyFilter::FamousRemark, 3};
  TLabel LblFortressCityPercent{&GroupBox31, "LblFortressCityPercent", "%"};
  // WriteBaseAttack reads only CkBxFortressCity for this bonus; the note states the dependence on
  // CkBxCityProperty to the user.
  TLabel LblFortressCityNote{&GroupBox31, "LblFortressCityNote", "（须开启城市特性）"};
  // The two damage-reduction rows, written by WriteShelterRules.
  TCheckBox CkBxFortArchDefend{&GroupBox31, "CkBxFortArchDefend", "据点耐久减伤比例:"};
  TLabel LblArchDefCity{&GroupBox31, "LblArchDefCity", "城"};
  // The city, pass and port edits of this row and the next are stored under city, pass and dock by
  // CastleRuleElements.
  TEdit EdArchDefCity{&GroupBox31, "EdArchDefCity", "30", KeyFilter::FamousRemark, 3};
  TLabel LblArchDefPass{&GroupBox31, "LblArchDefPass", "关"};
  TEdit EdArchDefPass{&GroupBox31, "EdArchDefPass", "40", KeyFilter::FamousRemark, 3};
  TLabel LblArchDefPort{&GroupBox31, "LblArchDefPort", "港"};
  TEdit EdArchDefPort{&GroupBox31, "EdArchDefPort", "20", KeyFilter::FamousRemark, 3};
  TCheckBox CkBxFortArmyDefend{&GroupBox31, "CkBxFortArmyDefend", "据点部队减伤比例:"};
  TLabel LblArmyDefCity{&GroupBox31, "LblArmyDefCity", "城"};
  TEdit EdArmyDefCity{&GroupBox31, "EdArmyDefCity", "45", KeyFilter::FamousRemark, 3};
  TLabel LblArmyDefPass{&GroupBox31, "LblArmyDefPass", "关"};
  TEdit EdArmyDefPass{&GroupBox31, "EdArmyDefPass", "55", KeyFilter::FamousRemark, 3};
  TLabel LblArmyDefPort{&GroupBox31, "LblArmyDefPort", "港"};
  TEdit EdArmyDefPort{&GroupBox31, "EdArmyDefPort", "40", KeyFilter::FamousRemark, 3};
  TCheckBox CkBxBuildingRepair{&GroupBox31, "CkBxBuildingRepair", "据点耐久恢复: "};
  TLabel LblBuildingRepairMul{&GroupBox31, "LblBuildingRepairMul", "系数"};
  // Recovery accepts a coefficient of 0..50 (one byte) and bounds of 0..5000. The defaults 9, 450
  // and 150 equal the off values.
  TEdit EdBuildingRepairMul{&GroupBox31, "EdBuildingRepairMul", "9", KeyFilter::FamousRemark, 2};
  TLabel LblBuildingRepairMax{&GroupBox31, "LblBuildingRepairMax", "上限"};
  TEdit EdBuildingRepairMax{&GroupBox31, "EdBuildingRepairMax", "450", KeyFilter::FamousRemark, 4};
  TLabel LblBuildingRepairMin{&GroupBox31, "LblBuildingRepairMin", "下限"};
  TEdit EdBuildingRepairMin{&GroupBox31, "EdBuildingRepairMin", "150", KeyFilter::FamousRemark, 4};

  // --- 耗粮规则 (the rest of the group: rules/castle/food_controls.h) ---
  TCheckBox CkBxKillHorse{&GroupBox37, "CkBxKillHorse", "据点缺粮时以马匹替代粮食:"};
  TLabel LblKillHorse{&GroupBox37, "LblKillHorse", "替代系数"};
  // Defaults to 100, while HorsesForFood leaves 50 when unchecked; the accepted range is 0..200.
  TEdit EdKillHorse{&GroupBox37, "EdKillHorse", "100", KeyFilter::FamousRemark, 3};

  // --- 其它规则 ---
  TGroupBox GroupBox35{&TSCastle, "GroupBox35", " 其它规则 "};
  TCheckBox CkBxAllGGIncome{&GroupBox35, "CkBxAllGGIncome", "非占领城之港关也有收入"};
  TCheckBox CkBxNoneIncome{&GroupBox35, "CkBxNoneIncome", "兵临城下时无钱粮收入"};
  TCheckBox CkBxNormalRecover{&GroupBox35, "CkBxNormalRecover", "兵临城下据点耐久恢复正常"};
  TCheckBox CkBxNormalRecruit{&GroupBox35, "CkBxNormalRecruit", "兵临城下征兵数量正常"};
  TCheckBox CkBxNoneRunaway{&GroupBox35, "CkBxNoneRunaway", "兵临城下守兵不会溃逃"};
  TCheckBox CkBxDestoryCity{&GroupBox35, "CkBxDestoryCity", "破城保留资源比例: 部队魅力的"};
  // The multiplier is 0..100 in one byte. The minimum is 0..100 and goes both to the game's site
  // and into the block.
  TEdit EdDestoryCityMul{&GroupBox35, "EdDestoryCityMul", "10", KeyFilter::FamousRemark, 3};
  TLabel LblDestoryCityMulPercent{&GroupBox35, "LblDestoryCityMulPercent", "%"};
  TLabel LblDestoryCityMin{&GroupBox35, "LblDestoryCityMin", "最小值"};
  TEdit EdDestoryCityMin{&GroupBox35, "EdDestoryCityMin", "5", KeyFilter::FamousRemark, 3};
  TLabel LblDestoryCityMinPercent{&GroupBox35, "LblDestoryCityMinPercent", "%"};
  TCheckBox CkBxCaptureGeneral{&GroupBox35, "CkBxCaptureGeneral", "灭势力不必定俘获武将"};
  TCheckBox CkBxCaptureTech{&GroupBox35, "CkBxCaptureTech", "灭势力获得科技:"};
  TLabel LblCaptureTech{&GroupBox35, "LblCaptureTech", "系数"};
  // Accepted range is 0..kCaptureCoefficientMax; CaptureThreshold scales every threshold by this
  // value.
  TEdit EdCaptureTech{&GroupBox35, "EdCaptureTech", "4", KeyFilter::FamousRemark, 2};
  TCheckBox CkBxAutoResINC{&GroupBox35, "CkBxAutoResINC", "每回合自动增加资源:"};
  TRadioButton RdBtnPLYResINC{&GroupBox35, "RdBtnPLYResINC", "玩家"};
  // OwnerConditions maps each of these radios to two condition bytes, and WriteAutoResources keeps
  // the last checked one.
  TRadioButton RdBtnCOMResINC{&GroupBox35, "RdBtnCOMResINC", "电脑", true};
  TRadioButton RdBtnALLResINC{&GroupBox35, "RdBtnALLResINC", "全部"};
  TLabel LblSINC{&GroupBox35, "LblSINC", "士兵"};
  // Each amount accepts 0..10000. The city, pass and port shares below (0..100) scale the amounts
  // per base kind.
  TEdit EdSINC{&GroupBox35, "EdSINC", "2000", KeyFilter::FamousRemark, 5};
  TLabel LblMINC{&GroupBox35, "LblMINC", "钱"};
  TEdit EdMINC{&GroupBox35, "EdMINC", "1000", KeyFilter::FamousRemark, 5};
  TLabel LblRINC{&GroupBox35, "LblRINC", "粮"};
  TEdit EdRINC{&GroupBox35, "EdRINC", "5000", KeyFilter::FamousRemark, 5};
  TLabel LblEINC{&GroupBox35, "LblEINC", "兵装"};
  TEdit EdEINC{&GroupBox35, "EdEINC", "1000", KeyFilter::FamousRemark, 5};
  TLabel LblHINC{&GroupBox35, "LblHINC", "马匹"};
  TEdit EdHINC{&GroupBox35, "EdHINC", "1000", KeyFilter::FamousRemark, 5};
  TLabel LblResINCShare{&GroupBox35, "LblResINCShare", "资源增加比例:"};
  TLabel LblResINCCity{&GroupBox35, "LblResINCCity", "城"};
  TEdit EdResINCCity{&GroupBox35, "EdResINCCity", "100", KeyFilter::FamousRemark, 3};
  TLabel LblResINCPass{&GroupBox35, "LblResINCPass", "关"};
  TEdit EdResINCPass{&GroupBox35, "EdResINCPass", "50", KeyFilter::FamousRemark, 3};
  TLabel LblResINCPort{&GroupBox35, "LblResINCPort", "港"};
  TEdit EdResINCPort{&GroupBox35, "EdResINCPort", "50", KeyFilter::FamousRemark, 3};
  TLabel LblResINCPercent{&GroupBox35, "LblResINCPercent", "%"};

  // --- 城市特性 ---
  TGroupBox GroupBox54{&TSCastle, "GroupBox54", " 城市特性 "};
  // This one check box drives CityPropertyViews, CityWindowHook and the property test jumps
  // together.
  TCheckBox CkBxCityProperty{&GroupBox54, "CkBxCityProperty", "启用城市特性"};
  TLabel LblPropertyTrade{&GroupBox54, "LblPropertyTrade", "- 商贸: 内政、外交页"};
  TLabel LblPropertyLearning{&GroupBox54, "LblPropertyLearning", "- 学术: 民生、外交页"};
  TLabel LblPropertyFortress{&GroupBox54, "LblPropertyFortress", "- 要塞: 城关页"};
  TLabel LblPropertyWaterPort{&GroupBox54, "LblPropertyWaterPort", "- 水港: 内政页"};
  TLabel LblPropertyWilds{&GroupBox54, "LblPropertyWilds", "- 蛮荒: 部队页"};
  TLabel LblPropertyCrafts{&GroupBox54, "LblPropertyCrafts", "- 匠造: 内政页"};
  TLabel LblPropertyHerding{&GroupBox54, "LblPropertyHerding", "- 畜牧: 内政页"};
  TLabel LblPropertyValour{&GroupBox54, "LblPropertyValour", "- 劲勇: 部队页"};

  // City page first, then fort.
  CastleTab() {
    PCResourceLimit.AddPage(TSCity);
    PCResourceLimit.AddPage(TSFort);
    // The food rules come fourth on the tab, as the writers take them.
    for (TControl* group : std::initializer_list<TControl*>{&GroupBox37, &GroupBox35, &GroupBox54}) {
      // Re-parenting in this order leaves TSCastle's children as GroupBox13, GroupBox6,
      // GroupBox31, GroupBox37, GroupBox35, GroupBox54, since GroupBox37 was created first as a
      // base member.
      group->SetParent(nullptr);  // taken out and put back last
      group->SetParent(&TSCastle);
    }
    // Sets NewLine on the scenario radio, the soldier label, the share label and all eight
    // property labels.
    for (TControl* row : std::initializer_list<TControl*>{
             &RdBtnSAL, &LblSINC, &LblResINCShare, &LblPropertyTrade, &LblPropertyLearning,
             &LblPropertyFortress, &LblPropertyWaterPort, &LblPropertyWilds, &LblPropertyCrafts,
             &LblPropertyHerding, &LblPropertyValour})
      row->NewLine = true;
  }
  // Copies are barred because the controls hold addresses of sibling members, such as &GroupBox13,
  // and a copy would leave them pointing into the original.
  CastleTab(const CastleTab&) = delete;
  CastleTab& operator=(const CastleTab&) = delete;
};

}  // namespace kelm
