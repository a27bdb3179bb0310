/*
 * Declares the army tab's controls, all but the troop status group, as members of one struct, each
 * built from its parent (tab sheets have none), its name, its caption and, for edits, a default, a
 * key filter and a number. Group boxes are declared ahead of the controls that name them, so C++
 * member order constructs each parent before its children. The six inner pages start without a
 * parent, and the constructor body attaches them to their page controls. The constructor then sets
 * row breaks, the default terrain, the terrain panel's buttons, the swatch hints and the enabling
 * of the cavalry abilities.
 */
#pragma once
// Controls of tab TSArmy but the troop status group (rules/army/controls.h),
// by group box in the order the tab shows them. Read by WriteArmyRules and
// by the army configuration elements; the food rules the writer reads too
// sit on TSCastle (rules/castle/food_controls.h).

#include <initializer_list>
#include <string>
#include <vector>

#include "form/choice_items.h"
#include "form/controls.h"
#include "form/option_panels.h"

namespace kelm {

// The terrains of the morale-loss list, item i the game's terrain i.
inline const std::vector<std::string>& MoraleTerrainItems() {
  // Twenty terrains whose positions are the game's terrain numbers, so reordering or inserting one
  // moves every check of CkLstMoraleDecArea onto another terrain and moves the default that
  // SetChecked(4, ...) sets in the constructor. The function-local static is built once, on the
  // first call, and C++ makes that first initialisation thread-safe.
  static const std::vector<std::string> items = {
      "草地", "土", "砂地", "湿地", "毒泉", "森林", "川", "河", "海", "荒地",
      "主径", "栈道", "渡所", "浅滩", "岸",   "崖",   "城市", "关", "港", "小径"};
  // Returns a reference to the static, so every caller sees the same vector, and it lives until
  // the program ends.
  return items;
}

// Holds each control by value; controls name their parents and pages by address, so the object
// must stay where it was built, which is why copying is deleted at the end.
struct ArmyRuleControls {
  // The root of the tab: it has no parent, and the four group boxes and the terrain panel hang
  // from it.
  TTabSheet TSArmy{"TSArmy", "部队"};

  // --- 部队容量规则 ---
  TGroupBox GroupBox9{&TSArmy, "GroupBox9", " 部队容量规则 "};
  // Each rule in this group is a check box with the edit beside it. The options in
  // rules/army/options.h read such pairs: SortieMinimum builds its value option from the tab, and
  // CapacityLimits builds one for each carrying and transport limit.
  TCheckBox CkBxArmyMandatory{&GroupBox9, "CkBxArmyMandatory", "部队出征最小兵力"};
  TEdit EdArmyMandatory{&GroupBox9, "EdArmyMandatory", "1", KeyFilter::FamousRemark, 4};
  TCheckBox CkBxAMLimit{&GroupBox9, "CkBxAMLimit", "携带资金上限"};
  TEdit EdAMLimit{&GroupBox9, "EdAMLimit", "10000", KeyFilter::FamousRemark, 6};
  TCheckBox CkBxARLimit{&GroupBox9, "CkBxARLimit", "携带兵粮上限"};
  TEdit EdARLimit{&GroupBox9, "EdARLimit", "50000", KeyFilter::FamousRemark, 7};
  TCheckBox CkBxTSLimit{&GroupBox9, "CkBxTSLimit", "运输兵力上限"};
  TEdit EdTSLimit{&GroupBox9, "EdTSLimit", "60000", KeyFilter::FamousRemark, 5};
  TCheckBox CkBxTEqLimit{&GroupBox9, "CkBxTEqLimit", "运输兵装上限"};
  TEdit EdTEqLimit{&GroupBox9, "EdTEqLimit", "100000", KeyFilter::FamousRemark, 6};
  TCheckBox CkBxTMLimit{&GroupBox9, "CkBxTMLimit", "运输资金上限"};
  TEdit EdTMLimit{&GroupBox9, "EdTMLimit", "100000", KeyFilter::FamousRemark, 7};
  TCheckBox CkBxTRLimit{&GroupBox9, "CkBxTRLimit", "运输兵粮上限"};
  TEdit EdTRLimit{&GroupBox9, "EdTRLimit", "500000", KeyFilter::FamousRemark, 8};

  // --- 部队气力规则 ---
  TGroupBox GroupBox45{&TSArmy, "GroupBox45", " 部队气力规则 "};
  // The split switch sits above the two pages whose rules it governs; Label448 below it lists the
  // effects that go with command power once energy is split.
  TCheckBox CkBxMoraleAndCommand{&GroupBox45, "CkBxMoraleAndCommand", "气力拆分为士气和战力"};
  TLabel Label448{&GroupBox45, "Label448",
                  "拆分后计策、战法、军乐台、奏乐、诗想、昂扬、威风、扫荡与战力绑定。"};
  // Empty until the constructor adds TSArmyMorale and then TSArmyCommand, and that call order
  // fixes the order of the pages.
  TPageControl PCMoraleAndCommand{&GroupBox45, "PCMoraleAndCommand"};

  // Declared without a parent, unlike the controls on it; it joins the group box only through the
  // AddPage call in the constructor.
  TTabSheet TSArmyMorale{"TSArmyMorale", "士气"};
  TCheckBox CkBxMoraleText{&TSArmyMorale, "CkBxMoraleText", "士气标签"};
  // Label edits use KeyFilter::None because they take text, not numbers.
  TEdit EdMoraleText{&TSArmyMorale, "EdMoraleText", "士气", KeyFilter::None, 2};
  TCheckBox CkBxMoraleLimit{&TSArmyMorale, "CkBxMoraleLimit", "士气上限"};
  TEdit EdMoraleLimit{&TSArmyMorale, "EdMoraleLimit", "100", KeyFilter::FamousRemark, 3};
  TCheckBox CkBxWarriorCity{&TSArmyMorale, "CkBxWarriorCity", "劲勇城市新征兵满士气"};
  // The three increases default to 2, 1 and 5, one edit for each event its label names.
  TCheckBox CkBxMoraleInc{&TSArmyMorale, "CkBxMoraleInc", "攻击影响:"};
  TLabel LblMoraleIncA{&TSArmyMorale, "LblMoraleIncA", "战法成功 ＋"};
  TEdit EdMoraleIncA{&TSArmyMorale, "EdMoraleIncA", "2", KeyFilter::FamousRemark, 3};
  TLabel LblMoraleIncB{&TSArmyMorale, "LblMoraleIncB", "暴击 ＋"};
  TEdit EdMoraleIncB{&TSArmyMorale, "EdMoraleIncB", "1", KeyFilter::FamousRemark, 3};
  TLabel LblMoraleIncD{&TSArmyMorale, "LblMoraleIncD", "灭队 ＋"};
  TEdit EdMoraleIncD{&TSArmyMorale, "EdMoraleIncD", "5", KeyFilter::FamousRemark, 3};
  // The enemy-territory loss comes with two further edits, the turn count and the cap, whose
  // defaults are 20, 5 and 20.
  TCheckBox CkBxMoraleDecTurn{&TSArmyMorale, "CkBxMoraleDecTurn", "出征影响:"};
  TLabel LblMoraleDecTurnRate{&TSArmyMorale, "LblMoraleDecTurnRate", "敌方领地 －"};
  TEdit EdMoraleDecTurnRate{&TSArmyMorale, "EdMoraleDecTurnRate", "20", KeyFilter::FamousRemark, 3};
  TLabel LblMoraleDecTurnPercent{&TSArmyMorale, "LblMoraleDecTurnPercent", "%"};
  TLabel LblMoraleDecTurnBegin{&TSArmyMorale, "LblMoraleDecTurnBegin", "回合数"};
  TEdit EdMoraleDecTurnBegin{&TSArmyMorale, "EdMoraleDecTurnBegin", "5", KeyFilter::FamousRemark, 2};
  TLabel LblMoraleDecTurnLimit{&TSArmyMorale, "LblMoraleDecTurnLimit", "上限"};
  TEdit EdMoraleDecTurnLimit{&TSArmyMorale, "EdMoraleDecTurnLimit", "20", KeyFilter::FamousRemark, 3};
  // Its note ties it to the city features being switched on; nothing in this struct enforces that.
  TCheckBox CkBxSavageryCity{&TSArmyMorale, "CkBxSavageryCity", "蛮荒城市敌领地额外 －"};
  TEdit EdSavageryCity{&TSArmyMorale, "EdSavageryCity", "2", KeyFilter::FamousRemark, 3};
  TLabel LblSavageryCityNote{&TSArmyMorale, "LblSavageryCityNote", "（须开启城市特性）"};
  TCheckBox CkBxMoraleDecSeason{&TSArmyMorale, "CkBxMoraleDecSeason", "季节影响:"};
  TLabel LblMoraleDecWinterY{&TSArmyMorale, "LblMoraleDecWinterY", "纵坐标小于(含)"};
  // The bounds start at -1 (the rule switched off), so "-" can be typed.
  TEdit EdMoraleDecWinterY{&TSArmyMorale, "EdMoraleDecWinterY", "99", KeyFilter::CCAttr, 3};
  TLabel LblMoraleDecWinter{&TSArmyMorale, "LblMoraleDecWinter", "地区的冬季 －"};
  TEdit EdMoraleDecWinter{&TSArmyMorale, "EdMoraleDecWinter", "2", KeyFilter::FamousRemark, 3};
  TLabel LblMoraleDecSummerY{&TSArmyMorale, "LblMoraleDecSummerY", "纵坐标大于(含)"};
  // Also CCAttr, for the same reason as the winter bound. With the defaults 99 and 100 the two
  // bands meet without overlap: a y of 99 falls under winter (less than or equal), a y of 100
  // under summer (greater than or equal).
  TEdit EdMoraleDecSummerY{&TSArmyMorale, "EdMoraleDecSummerY", "100", KeyFilter::CCAttr, 3};
  TLabel LblMoraleDecSummer{&TSArmyMorale, "LblMoraleDecSummer", "地区的夏季 －"};
  TEdit EdMoraleDecSummer{&TSArmyMorale, "EdMoraleDecSummer", "2", KeyFilter::FamousRemark, 3};
  TCheckBox CkBxMoraleDecOther{&TSArmyMorale, "CkBxMoraleDecOther", "其它影响:"};
  TLabel LblMoraleDecInFire{&TSArmyMorale, "LblMoraleDecInFire", "着火 －"};
  TEdit EdMoraleDecInFire{&TSArmyMorale, "EdMoraleDecInFire", "5", KeyFilter::FamousRemark, 3};
  // WireDetailPanels in the constructor makes this button open PnlMoraleDecArea, where the
  // terrains for the specific-terrain loss are chosen.
  TSpeedButton SpBtnMoraleDecAreaShow{&TSArmyMorale, "SpBtnMoraleDecAreaShow", "减气地形"};
  TLabel LblMoraleDecLandform{&TSArmyMorale, "LblMoraleDecLandform", "特定地形 －"};
  TEdit EdMoraleDecLandform{&TSArmyMorale, "EdMoraleDecLandform", "5", KeyFilter::FamousRemark, 3};
  TLabel LblMoraleDecNoFood{&TSArmyMorale, "LblMoraleDecNoFood", "断粮 －"};
  TEdit EdMoraleDecNoFood{&TSArmyMorale, "EdMoraleDecNoFood", "10", KeyFilter::FamousRemark, 3};
  TLabel LblMoraleDecNoLogistic{&TSArmyMorale, "LblMoraleDecNoLogistic", "粮道不通 －"};
  TEdit EdMoraleDecNoLogistic{&TSArmyMorale, "EdMoraleDecNoLogistic", "3", KeyFilter::FamousRemark, 3};
  // Like the savagery note, a reminder only: this struct does not tie the edit to the supply-line
  // switch.
  TLabel LblMoraleDecNoLogisticNote{&TSArmyMorale, "LblMoraleDecNoLogisticNote", "（须开启粮道）"};

  TTabSheet TSArmyCommand{"TSArmyCommand", "战力"};
  TCheckBox CkBxCommandText{&TSArmyCommand, "CkBxCommandText", "战力标签"};
  TEdit EdCommandText{&TSArmyCommand, "EdCommandText", "战力", KeyFilter::None, 2};
  TCheckBox CkBxCommandLimit{&TSArmyCommand, "CkBxCommandLimit", "战力上限"};
  TEdit EdCommandLimit{&TSArmyCommand, "EdCommandLimit", "100", KeyFilter::FamousRemark, 3};
  // Initial command power reads as attribute × the first percent + morale × the second: with
  // defaults 20 and 15, an attribute of 80 and a morale of 100 give 16 + 15 = 31.
  TCheckBox CkBxCommandInitial{&TSArmyCommand, "CkBxCommandInitial", "出征初始化:"};
  TComboBox CbBxCommandInitialAttr{&TSArmyCommand, "CbBxCommandInitialAttr", AttributeItems(), 3};
  TLabel LblCommandInitialTimes{&TSArmyCommand, "LblCommandInitialTimes", "×"};
  TEdit EdCommandInitial{&TSArmyCommand, "EdCommandInitial", "20", KeyFilter::FamousRemark, 3};
  TLabel LblCommandInitialMorale{&TSArmyCommand, "LblCommandInitialMorale", "% ＋ 士气×"};
  TEdit EdCommandInitialM{&TSArmyCommand, "EdCommandInitialM", "15", KeyFilter::FamousRemark, 3};
  TLabel LblCommandInitialPercent{&TSArmyCommand, "LblCommandInitialPercent", "%"};
  // Recovery reads as attribute × the percent each turn: an attribute of 70 at the default 10
  // gives 7.
  TCheckBox CkBxCommandRecover{&TSArmyCommand, "CkBxCommandRecover", "每回合恢复:"};
  TComboBox CbBxCommandRecoverAttr{&TSArmyCommand, "CbBxCommandRecoverAttr", AttributeItems(), 3};
  TLabel LblCommandRecoverTimes{&TSArmyCommand, "LblCommandRecoverTimes", "×"};
  TEdit EdCommandRecover{&TSArmyCommand, "EdCommandRecover", "10", KeyFilter::FamousRemark, 3};
  TLabel LblCommandRecoverPercent{&TSArmyCommand, "LblCommandRecoverPercent", "%"};

  // Parented to TSArmy, not to the morale page, and opened and closed only through the two speed
  // buttons wired in the constructor.
  TPanel PnlMoraleDecArea{&TSArmy, "PnlMoraleDecArea", "自定义减气地形", false};
  TSpeedButton SpBtnMoraleDecAreaClose{&PnlMoraleDecArea, "SpBtnMoraleDecAreaClose", "×"};
  // Built from MoraleTerrainItems, so check i stands for the game's terrain i.
  TCheckListBox CkLstMoraleDecArea{&PnlMoraleDecArea, "CkLstMoraleDecArea", MoraleTerrainItems()};

  // --- 部队能力规则 ---
  TGroupBox GroupBox1{&TSArmy, "GroupBox1", " 部队能力规则 "};
  // Receives its pages in the constructor in the order attack, defence, build and movement, then
  // correction parameters.
  TPageControl PCArmyAttr{&GroupBox1, "PCArmyAttr"};

  TTabSheet TSAtk{"TSAtk", "攻击规则"};
  TLabel LblAtkAttr1{&TSAtk, "LblAtkAttr1", "属性1"};
  TComboBox CbBxAtkAttr1{&TSAtk, "CbBxAtkAttr1", AttributeItems(), 0};
  TLabel LblAtkAttr2{&TSAtk, "LblAtkAttr2", "属性2"};
  TComboBox CbBxAtkAttr2{&TSAtk, "CbBxAtkAttr2", AttributeItems(), 1};
  // The default static shares give attack = attribute 1 × 0% + attribute 2 × 100%, so only
  // attribute 2 counts; the defence page mirrors this with 100% and 0%.
  TRadioButton RdBtnAtk1{&TSAtk, "RdBtnAtk1", "静态比例:", true};
  TLabel LblAtkPoAttr1{&TSAtk, "LblAtkPoAttr1", "属性1×"};
  TEdit EdAtkPoAttr1{&TSAtk, "EdAtkPoAttr1", "0", KeyFilter::FamousRemark, 3};
  TLabel LblAtkPoAttr2{&TSAtk, "LblAtkPoAttr2", "% ＋ 属性2×"};
  TEdit EdAtkPoAttr2{&TSAtk, "EdAtkPoAttr2", "100", KeyFilter::FamousRemark, 3};
  TLabel LblAtkPoPercent{&TSAtk, "LblAtkPoPercent", "%"};
  // The alternative to the static shares. Formulas in options.h reads each page's two radio
  // buttons, its soldier threshold and its morale check into one FormulaOption, attack first.
  TRadioButton RdBtnAtk2{&TSAtk, "RdBtnAtk2", "动态调整:"};
  TLabel LblAtkThreshold{&TSAtk, "LblAtkThreshold", "兵力低于"};
  TEdit EdAtkThreshold{&TSAtk, "EdAtkThreshold", "5000", KeyFilter::FamousRemark, 5};
  // By default, attack loses at most 50% while morale is below 100.
  TCheckBox CkBxMoralePlusA{&TSAtk, "CkBxMoralePlusA", "士气低于"};
  TEdit EdMPAThreshold{&TSAtk, "EdMPAThreshold", "100", KeyFilter::FamousRemark, 3};
  TLabel LblMoralePlusA{&TSAtk, "LblMoralePlusA", "时攻击最多衰减"};
  TEdit EdMoralePlusA{&TSAtk, "EdMoralePlusA", "50", KeyFilter::FamousRemark, 3};
  TLabel LblMoralePlusAPercent{&TSAtk, "LblMoralePlusAPercent", "%"};

  TTabSheet TSDef{"TSDef", "防御规则"};
  TLabel LblDefAttr1{&TSDef, "LblDefAttr1", "属性1"};
  TComboBox CbBxDefAttr1{&TSDef, "CbBxDefAttr1", AttributeItems(), 0};
  TLabel LblDefAttr2{&TSDef, "LblDefAttr2", "属性2"};
  TComboBox CbBxDefAttr2{&TSDef, "CbBxDefAttr2", AttributeItems(), 1};
  TRadioButton RdBtnDef1{&TSDef, "RdBtnDef1", "静态比例:", true};
  TLabel LblDefPoAttr1{&TSDef, "LblDefPoAttr1", "属性1×"};
  TEdit EdDefPoAttr1{&TSDef, "EdDefPoAttr1", "100", KeyFilter::FamousRemark, 3};
  TLabel LblDefPoAttr2{&TSDef, "LblDefPoAttr2", "% ＋ 属性2×"};
  TEdit EdDefPoAttr2{&TSDef, "EdDefPoAttr2", "0", KeyFilter::FamousRemark, 3};
  TLabel LblDefPoPercent{&TSDef, "LblDefPoPercent", "%"};
  TRadioButton RdBtnDef2{&TSDef, "RdBtnDef2", "动态调整:"};
  TLabel LblDefThreshold{&TSDef, "LblDefThreshold", "兵力低于"};
  TEdit EdDefThreshold{&TSDef, "EdDefThreshold", "5000", KeyFilter::FamousRemark, 5};
  TCheckBox CkBxMoralePlusD{&TSDef, "CkBxMoralePlusD", "士气低于"};
  TEdit EdMPDThreshold{&TSDef, "EdMPDThreshold", "100", KeyFilter::FamousRemark, 3};
  TLabel LblMoralePlusD{&TSDef, "LblMoralePlusD", "时防御最多衰减"};
  TEdit EdMoralePlusD{&TSDef, "EdMoralePlusD", "50", KeyFilter::FamousRemark, 3};
  TLabel LblMoralePlusDPercent{&TSDef, "LblMoralePlusDPercent", "%"};

  TTabSheet TSBuild{"TSBuild", "建设移动规则"};
  // Build power reads as attribute × percent + constant: at the defaults 67 and 50, an attribute
  // of 80 gives 53.6 + 50 = 103.6.
  TCheckBox CkBxBuild{&TSBuild, "CkBxBuild", "建设力 = "};
  TComboBox CbBxBuildAttr{&TSBuild, "CbBxBuildAttr", AttributeItems(), 3};
  TLabel LblBuildPoAttr{&TSBuild, "LblBuildPoAttr", "×"};
  TEdit EdBuildPoAttr{&TSBuild, "EdBuildPoAttr", "67", KeyFilter::FamousRemark, 3};
  TLabel LblBuildPlus{&TSBuild, "LblBuildPlus", "% ＋"};
  TEdit EdBuildPlus{&TSBuild, "EdBuildPlus", "50", KeyFilter::FamousRemark, 3};
  // The two unit kinds get separate build factors, 100% for battle units and 40% for transports by
  // default.
  TCheckBox CkBxBattleBuild{&TSBuild, "CkBxBattleBuild", "战斗部队建设系数"};
  TEdit EdBattleBuild{&TSBuild, "EdBattleBuild", "100", KeyFilter::FamousRemark, 3};
  TLabel LblBattleBuildPercent{&TSBuild, "LblBattleBuildPercent", "%"};
  TCheckBox CkBxTransmitBuild{&TSBuild, "CkBxTransmitBuild", "运输部队建设系数"};
  TEdit EdTransmitBuild{&TSBuild, "EdTransmitBuild", "40", KeyFilter::FamousRemark, 3};
  TLabel LblTransmitBuildPercent{&TSBuild, "LblTransmitBuildPercent", "%"};
  TCheckBox CkBxTransitBaseMov{&TSBuild, "CkBxTransitBaseMov", "运输队初始移动力"};
  TEdit EdTransitBaseMov{&TSBuild, "EdTransitBaseMov", "25", KeyFilter::FamousRemark, 2};

  TTabSheet TSGlobel{"TSGlobel", "修正参数"};
  // The three corrections are percentages: 60 for no aptitude, 40 for transports and 10 for each
  // aptitude level by default.
  TCheckBox CkBxNoAdaptionADPlus{&TSGlobel, "CkBxNoAdaptionADPlus", "无适性攻防衰减"};
  TEdit EdNoAdaptionADPlus{&TSGlobel, "EdNoAdaptionADPlus", "60", KeyFilter::FamousRemark, 3};
  TLabel LblNoAdaptionADPlusPercent{&TSGlobel, "LblNoAdaptionADPlusPercent", "%"};
  TCheckBox CkBxTransitPlus{&TSGlobel, "CkBxTransitPlus", "运输队攻防衰减"};
  TEdit EdTransitPlus{&TSGlobel, "EdTransitPlus", "40", KeyFilter::FamousRemark, 3};
  TLabel LblTransitPlusPercent{&TSGlobel, "LblTransitPlusPercent", "%"};
  TCheckBox CkBxLvADPlus{&TSGlobel, "CkBxLvADPlus", "每一级适性加成"};
  TEdit EdLvADPlus{&TSGlobel, "EdLvADPlus", "10", KeyFilter::FamousRemark, 2};
  TLabel LblLvADPlusPercent{&TSGlobel, "LblLvADPlusPercent", "%"};
  TCheckBox CkBxShareAb{&TSGlobel, "CkBxShareAb", "部队攻防使用最高武、统值计算(厌恶关系除外)"};

  // --- 复合骑兵 ---
  TGroupBox GroupBox23{&TSArmy, "GroupBox23", " 复合骑兵 "};
  // Governs the enabling of the three variant abilities through WireEnabler and ApplyEnabler in
  // the constructor.
  TCheckBox CkBxComplexCavalry{&GroupBox23, "CkBxComplexCavalry", "启用复合骑兵"};
  TLabel LblComplexCavalry0{&GroupBox23, "LblComplexCavalry0", "剑＋马展示"};
  // Variants in options.h reads the name edits and colour swatches as sword, spear, halberd,
  // crossbow, the order of the digits 0 to 3 in these names.
  TEdit EdComplexCavalryText0{&GroupBox23, "EdComplexCavalryText0", "轻骑", KeyFilter::None, 2};
  TColorPanel PnlComplexCavalryColor0{&GroupBox23, "PnlComplexCavalryColor0", "#808080"};
  TLabel LblComplexCavalry1{&GroupBox23, "LblComplexCavalry1", "枪＋马展示"};
  TEdit EdComplexCavalryText1{&GroupBox23, "EdComplexCavalryText1", "突骑", KeyFilter::None, 2};
  TColorPanel PnlComplexCavalryColor1{&GroupBox23, "PnlComplexCavalryColor1", "#8080C0"};
  TLabel LblPikeCCAtk{&GroupBox23, "LblPikeCCAtk", "攻"};
  // CCAttr lets a minus sign be typed, which the movement edits need for their negative defaults
  // of -2 and -5. The sword variant has no such edits; Adjustments covers the other three, attack,
  // defence and movement each.
  TEdit EdPikeCCAtk{&GroupBox23, "EdPikeCCAtk", "5", KeyFilter::CCAttr, 3};
  TLabel LblPikeCCDef{&GroupBox23, "LblPikeCCDef", "防"};
  TEdit EdPikeCCDef{&GroupBox23, "EdPikeCCDef", "0", KeyFilter::CCAttr, 3};
  TLabel LblPikeCCMov{&GroupBox23, "LblPikeCCMov", "移"};
  TEdit EdPikeCCMov{&GroupBox23, "EdPikeCCMov", "-2", KeyFilter::CCAttr, 3};
  TLabel LblPikeCC{&GroupBox23, "LblPikeCC", "枪＋马特性:"};
  TCheckBox CkBxPikeCCMorale{&GroupBox23, "CkBxPikeCCMorale", "战法减敌气"};
  TEdit EdPikeCCMorale{&GroupBox23, "EdPikeCCMorale", "5", KeyFilter::FamousRemark, 3};
  TLabel LblComplexCavalry2{&GroupBox23, "LblComplexCavalry2", "戟＋马展示"};
  TEdit EdComplexCavalryText2{&GroupBox23, "EdComplexCavalryText2", "甲骑", KeyFilter::None, 2};
  TColorPanel PnlComplexCavalryColor2{&GroupBox23, "PnlComplexCavalryColor2", "#C08080"};
  TLabel LblArmorCCAtk{&GroupBox23, "LblArmorCCAtk", "攻"};
  TEdit EdArmorCCAtk{&GroupBox23, "EdArmorCCAtk", "0", KeyFilter::CCAttr, 3};
  TLabel LblArmorCCDef{&GroupBox23, "LblArmorCCDef", "防"};
  TEdit EdArmorCCDef{&GroupBox23, "EdArmorCCDef", "10", KeyFilter::CCAttr, 3};
  TLabel LblArmorCCMov{&GroupBox23, "LblArmorCCMov", "移"};
  TEdit EdArmorCCMov{&GroupBox23, "EdArmorCCMov", "-5", KeyFilter::CCAttr, 3};
  TLabel LblArmorCC{&GroupBox23, "LblArmorCC", "戟＋马特性:"};
  TCheckBox CkBxArmorCCBlock{&GroupBox23, "CkBxArmorCCBlock", "格挡概率"};
  TEdit EdArmorCCBlock{&GroupBox23, "EdArmorCCBlock", "20", KeyFilter::FamousRemark, 3};
  TLabel LblArmorCCBlockPercent{&GroupBox23, "LblArmorCCBlockPercent", "%"};
  TLabel LblComplexCavalry3{&GroupBox23, "LblComplexCavalry3", "弩＋马展示"};
  TEdit EdComplexCavalryText3{&GroupBox23, "EdComplexCavalryText3", "弓骑", KeyFilter::None, 2};
  TColorPanel PnlComplexCavalryColor3{&GroupBox23, "PnlComplexCavalryColor3", "#80C080"};
  TLabel LblArcherCCAtk{&GroupBox23, "LblArcherCCAtk", "攻"};
  TEdit EdArcherCCAtk{&GroupBox23, "EdArcherCCAtk", "0", KeyFilter::CCAttr, 3};
  TLabel LblArcherCCDef{&GroupBox23, "LblArcherCCDef", "防"};
  TEdit EdArcherCCDef{&GroupBox23, "EdArcherCCDef", "0", KeyFilter::CCAttr, 3};
  TLabel LblArcherCCMov{&GroupBox23, "LblArcherCCMov", "移"};
  TEdit EdArcherCCMov{&GroupBox23, "EdArcherCCMov", "0", KeyFilter::CCAttr, 3};
  TLabel LblArcherCC{&GroupBox23, "LblArcherCC", "弩＋马特性:"};
  TCheckBox CkBxArcherCCRange{&GroupBox23, "CkBxArcherCCRange", "普攻距离＋1"};

  // The body runs after every member is constructed, so the addresses passed here are of finished
  // controls.
  ArmyRuleControls() {
    PCMoraleAndCommand.AddPage(TSArmyMorale);
    PCMoraleAndCommand.AddPage(TSArmyCommand);
    for (TTabSheet* page : {&TSAtk, &TSDef, &TSBuild, &TSGlobel}) PCArmyAttr.AddPage(*page);

    // Radio buttons and leading labels start a row of their own (check boxes always do).
    for (TControl* c : std::initializer_list<TControl*>{
             &LblAtkAttr1, &RdBtnAtk1, &RdBtnAtk2, &LblDefAttr1, &RdBtnDef1, &RdBtnDef2,
             &LblComplexCavalry0, &LblComplexCavalry1, &LblPikeCCAtk, &LblPikeCC,
             &LblComplexCavalry2, &LblArmorCCAtk, &LblArmorCC, &LblComplexCavalry3,
             &LblArcherCCAtk, &LblArcherCC})
      c->NewLine = true;

    // Index 4 of MoraleTerrainItems is 毒泉, the one terrain checked by default; it moves if that
    // list is reordered.
    CkLstMoraleDecArea.SetChecked(4, true);  // 毒泉
    SpBtnMoraleDecAreaShow.Link = true;
    // A panel of its own: showing it hides nothing.
    WireDetailPanels({{&SpBtnMoraleDecAreaShow, &SpBtnMoraleDecAreaClose, &PnlMoraleDecArea}});

    // All four swatches get the same hint, so a new variant's swatch must be added to this list.
    for (TColorPanel* swatch : {&PnlComplexCavalryColor0, &PnlComplexCavalryColor1,
                                &PnlComplexCavalryColor2, &PnlComplexCavalryColor3})
      swatch->SetHint("点击变换颜色");
    // The three abilities of the variants follow the combined-cavalry switch.
    WireEnabler(CkBxComplexCavalry, {&CkBxPikeCCMorale, &CkBxArmorCCBlock, &CkBxArcherCCRange});
    // Run once here as well as wired, so the three boxes start in the state that fits the switch's
    // initial value, not only after its first change.
    ApplyEnabler(CkBxComplexCavalry, {&CkBxPikeCCMorale, &CkBxArmorCCBlock, &CkBxArcherCCRange});
  }
  // A copy would keep pointers into the source object, because each control holds its parent's
  // address and the pages were added by address.
  ArmyRuleControls(const ArmyRuleControls&) = delete;
  ArmyRuleControls& operator=(const ArmyRuleControls&) = delete;
};

}  // namespace kelm
