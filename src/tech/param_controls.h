/*
 * Declares, as members of one struct, every control of the technique-point rules and of the eleven
 * fixed-parameter pages of the technology tab. Each control is built from its parent's address,
 * its name and its caption. Members are constructed in declaration order, so each tab sheet, group
 * box and page control sits above the controls placed on it. Each page lists its rows in the same
 * order: check box, spin edit, caption label, then any value edits with their unit and note
 * labels.
 */
#pragma once
// The fixed technology parameters of tab TSTechnical and the technique-point
// rules: the group boxes "技巧研究规则" and "固定科技参数" with its eleven
// pages. The technology tables of the tab are in tech/controls.h, which
// derives from this.
//
// Every parameter is a row: its check box "科技", the spin edit with the
// number of the technology that grants it, its caption and its value
// controls. What the rows hold when the window opens (spin numbers, edit
// texts, bounds, hints, filters) comes from the parameter table
// (tech/params/tech_params.h), which also drives the writer and the
// configuration elements.
//
// Some edits here are also Tag hand-overs: the rule writers that install the
// blocks these parameters fill set the edits' Tags to the values they
// committed (the morale cap, the mounted-archery range test, the ranged
// reduction per hex, the spear pierce rate, the base caps of passes and
// ports), and the technology parameter writer reads them.

#include "form/controls.h"
#include "form/status_names.h"

namespace kelm {

// Holds only members and the constructor. A control built from the address of an earlier member
// relies on that member already being constructed, so a parent must never move below its children.
struct TechParamControls {
  // Root of this part: it takes no parent argument, and both group boxes are built on it.
  TTabSheet TSTechnical{"TSTechnical", "科技"};

  // --- 技巧研究规则 ---
  TGroupBox GroupBox4{&TSTechnical, "GroupBox4", " 技巧研究规则 "};
  // Technique-gain multiplier in percent. Its edit starts at "50" and uses the key filter that
  // every edit of this box uses.
  TCheckBox CkBxSPGain{&GroupBox4, "CkBxSPGain", "技巧获取速度倍率"};
  // The trailing 3 is also given to the three monthly-gain edits, while EdSPLimit, whose start
  // text 10000 has five digits, gets 5.
  TEdit EdSPGain{&GroupBox4, "EdSPGain", "50", KeyFilter::FamousRemark, 3};
  TLabel LblSPGainPercent{&GroupBox4, "LblSPGainPercent", "%"};
  // Upper bound on technique points, switched on by its check box, with its edit starting at
  // "10000".
  TCheckBox CkBxSPLimit{&GroupBox4, "CkBxSPLimit", "技巧点上限"};
  TEdit EdSPLimit{&GroupBox4, "EdSPLimit", "10000", KeyFilter::FamousRemark, 5};
  // One check box governs three edits: the monthly points from the emperor, the imperial seal and
  // the Bronze Sparrow Terrace, starting at 2, 2 and 5.
  TCheckBox CkBxSPAutoGain{&GroupBox4, "CkBxSPAutoGain", "每月获得技巧:"};
  TLabel LblHDSkill{&GroupBox4, "LblHDSkill", "皇帝"};
  TEdit EdHDSkill{&GroupBox4, "EdHDSkill", "2", KeyFilter::FamousRemark, 3};
  TLabel LblYXSkill{&GroupBox4, "LblYXSkill", "玉玺"};
  TEdit EdYXSkill{&GroupBox4, "EdYXSkill", "2", KeyFilter::FamousRemark, 3};
  TLabel LblTQSkill{&GroupBox4, "LblTQSkill", "铜雀台"};
  TEdit EdTQSkill{&GroupBox4, "EdTQSkill", "5", KeyFilter::FamousRemark, 3};
  // Technique points from military actions: normal, halved or cleared, chosen by the three radio
  // buttons that follow.
  TCheckBox CkBxMilitarySPGain{&GroupBox4, "CkBxMilitarySPGain", "军事行动获得技巧:"};
  // Only this button of the three is built with the extra true argument.
  TRadioButton RdBtnMilitarySPGainNrml{&GroupBox4, "RdBtnMilitarySPGainNrml", "正常", true};
  TRadioButton RdBtnMilitarySPGainHalf{&GroupBox4, "RdBtnMilitarySPGainHalf", "减半"};
  TRadioButton RdBtnMilitarySPGainZero{&GroupBox4, "RdBtnMilitarySPGainZero", "清零"};

  // --- 固定科技参数 ---
  TGroupBox GroupBox55{&TSTechnical, "GroupBox55", " 固定科技参数 "};
  // Holds the eleven pages declared next, which are built before any row control that names them.
  TPageControl PCTechEffect{&GroupBox55, "PCTechEffect"};
  // The pages take only a name and a caption here (spear, halberd, crossbow, cavalry, siege
  // weapons, water, troops, city, government and two construction pages), unlike the group boxes,
  // which take their parent.
  TTabSheet TSTech01{"TSTech01", "枪"};
  TTabSheet TSTech02{"TSTech02", "戟"};
  TTabSheet TSTech03{"TSTech03", "弩"};
  TTabSheet TSTech04{"TSTech04", "骑"};
  TTabSheet TSTech05{"TSTech05", "攻"};
  TTabSheet TSTech06{"TSTech06", "水"};
  TTabSheet TSTech07{"TSTech07", "兵"};
  TTabSheet TSTech08{"TSTech08", "城"};
  TTabSheet TSTech09{"TSTech09", "政"};
  TTabSheet TSTech10{"TSTech10", "建1"};
  TTabSheet TSTech11{"TSTech11", "建2"};

  // --- 枪 ---
  TCheckBox CkBxTechQAAtk{&TSTech01, "CkBxTechQAAtk", "科技"};
  // Every row's spin edit gets the same -1, 64, -1, so a change of range has to be made on every
  // row alike.
  TSpinEdit EdSpinTechQAAtk{&TSTech01, "EdSpinTechQAAtk", -1, 64, -1};
  TLabel LblTechQAAtk{&TSTech01, "LblTechQAAtk", "攻＋"};
  // Value edits of the rows get no start text, key filter or trailing number, unlike the
  // technique-rule edits; they take nothing after their name.
  TEdit EdTechQAAtk{&TSTech01, "EdTechQAAtk"};
  TCheckBox CkBxTechQADef{&TSTech01, "CkBxTechQADef", "科技"};
  TSpinEdit EdSpinTechQADef{&TSTech01, "EdSpinTechQADef", -1, 64, -1};
  TLabel LblTechQADef{&TSTech01, "LblTechQADef", "防＋"};
  TEdit EdTechQADef{&TSTech01, "EdTechQADef"};
  TCheckBox CkBxTechQAMov{&TSTech01, "CkBxTechQAMov", "科技"};
  TSpinEdit EdSpinTechQAMov{&TSTech01, "EdSpinTechQAMov", -1, 64, -1};
  TLabel LblTechQAMov{&TSTech01, "LblTechQAMov", "移＋"};
  TEdit EdTechQAMov{&TSTech01, "EdTechQAMov"};
  // Each unit page has two damage rows. The second, per its note label, stacks with the first, and
  // each has its own check box and technology.
  TCheckBox CkBxTechQADamage1{&TSTech01, "CkBxTechQADamage1", "科技"};
  TSpinEdit EdSpinTechQADamage1{&TSTech01, "EdSpinTechQADamage1", -1, 64, -1};
  TLabel LblTechQADamage1{&TSTech01, "LblTechQADamage1", "对部队伤害增加"};
  TEdit EdTechQADamage1{&TSTech01, "EdTechQADamage1"};
  TLabel LblTechQADamage1Percent{&TSTech01, "LblTechQADamage1Percent", "%"};
  TCheckBox CkBxTechQADamage2{&TSTech01, "CkBxTechQADamage2", "科技"};
  TSpinEdit EdSpinTechQADamage2{&TSTech01, "EdSpinTechQADamage2", -1, 64, -1};
  TLabel LblTechQADamage2{&TSTech01, "LblTechQADamage2", "对部队伤害增加"};
  TEdit EdTechQADamage2{&TSTech01, "EdTechQADamage2"};
  TLabel LblTechQADamage2Percent{&TSTech01, "LblTechQADamage2Percent", "%"};
  TLabel LblTechQADamage2Note{&TSTech01, "LblTechQADamage2Note", "（与上一项叠加）"};
  // A row with no value edit is a switch, where only the check box and the technology number
  // matter. This row's note label sends its settings to an effect configured elsewhere.
  TCheckBox CkBxTechQASteal{&TSTech01, "CkBxTechQASteal", "科技"};
  TSpinEdit EdSpinTechQASteal{&TSTech01, "EdSpinTechQASteal", -1, 64, -1};
  TLabel LblTechQASteal{&TSTech01, "LblTechQASteal", "攻击获取敌军兵粮"};
  TLabel LblTechQAStealNote{&TSTech01, "LblTechQAStealNote", "（请在309号效果处进行配置）"};
  // Switch row: spear units in forest take no counterattack.
  TCheckBox CkBxTechQAForest{&TSTech01, "CkBxTechQAForest", "科技"};
  TSpinEdit EdSpinTechQAForest{&TSTech01, "EdSpinTechQAForest", -1, 64, -1};
  TLabel LblTechQAForest{&TSTech01, "LblTechQAForest", "在森林地形不受反击"};
  // Pierce damage added in percent; its note label says the thrust pierce-damage option must be
  // selected.
  TCheckBox CkBxTechQAPierce{&TSTech01, "CkBxTechQAPierce", "科技"};
  TSpinEdit EdSpinTechQAPierce{&TSTech01, "EdSpinTechQAPierce", -1, 64, -1};
  TLabel LblTechQAPierce{&TSTech01, "LblTechQAPierce", "增加穿透伤害"};
  TEdit EdTechQAPierce{&TSTech01, "EdTechQAPierce"};
  TLabel LblTechQAPiercePercent{&TSTech01, "LblTechQAPiercePercent", "%"};
  TLabel LblTechQAPierceNote{&TSTech01, "LblTechQAPierceNote", "（须选中突刺穿透伤害）"};
  // This row has three value controls: the status kind in a combo box, a rate in percent and a
  // number of turns.
  TCheckBox CkBxTechQAStatus{&TSTech01, "CkBxTechQAStatus", "科技"};
  TSpinEdit EdSpinTechQAStatus{&TSTech01, "EdSpinTechQAStatus", -1, 64, -1};
  TLabel LblTechQAStatus{&TSTech01, "LblTechQAStatus", "对向己方施展近身战法的部队施加特殊状态:"};
  TLabel LblTechQAStatusType{&TSTech01, "LblTechQAStatusType", "状态"};
  // Its items are the list DefaultStatusNames returns, given at construction.
  TComboBox CbBxTechQAStatusType{&TSTech01, "CbBxTechQAStatusType", DefaultStatusNames()};
  TLabel LblTechQAStatusRate{&TSTech01, "LblTechQAStatusRate", "概率"};
  TEdit EdTechQAStatusRate{&TSTech01, "EdTechQAStatusRate"};
  TLabel LblTechQAStatusRatePercent{&TSTech01, "LblTechQAStatusRatePercent", "%"};
  TLabel LblTechQAStatusTurn{&TSTech01, "LblTechQAStatusTurn", "回合"};
  TEdit EdTechQAStatusTurn{&TSTech01, "EdTechQAStatusTurn"};

  // --- 戟 ---
  TCheckBox CkBxTechJIAtk{&TSTech02, "CkBxTechJIAtk", "科技"};
  // The halberd page opens with the same attack, defence, movement and two damage rows as the
  // spear page, under JI names.
  TSpinEdit EdSpinTechJIAtk{&TSTech02, "EdSpinTechJIAtk", -1, 64, -1};
  TLabel LblTechJIAtk{&TSTech02, "LblTechJIAtk", "攻＋"};
  TEdit EdTechJIAtk{&TSTech02, "EdTechJIAtk"};
  TCheckBox CkBxTechJIDef{&TSTech02, "CkBxTechJIDef", "科技"};
  TSpinEdit EdSpinTechJIDef{&TSTech02, "EdSpinTechJIDef", -1, 64, -1};
  TLabel LblTechJIDef{&TSTech02, "LblTechJIDef", "防＋"};
  TEdit EdTechJIDef{&TSTech02, "EdTechJIDef"};
  TCheckBox CkBxTechJIMov{&TSTech02, "CkBxTechJIMov", "科技"};
  TSpinEdit EdSpinTechJIMov{&TSTech02, "EdSpinTechJIMov", -1, 64, -1};
  TLabel LblTechJIMov{&TSTech02, "LblTechJIMov", "移＋"};
  TEdit EdTechJIMov{&TSTech02, "EdTechJIMov"};
  TCheckBox CkBxTechJIDamage1{&TSTech02, "CkBxTechJIDamage1", "科技"};
  TSpinEdit EdSpinTechJIDamage1{&TSTech02, "EdSpinTechJIDamage1", -1, 64, -1};
  TLabel LblTechJIDamage1{&TSTech02, "LblTechJIDamage1", "对部队伤害增加"};
  TEdit EdTechJIDamage1{&TSTech02, "EdTechJIDamage1"};
  TLabel LblTechJIDamage1Percent{&TSTech02, "LblTechJIDamage1Percent", "%"};
  TCheckBox CkBxTechJIDamage2{&TSTech02, "CkBxTechJIDamage2", "科技"};
  TSpinEdit EdSpinTechJIDamage2{&TSTech02, "EdSpinTechJIDamage2", -1, 64, -1};
  TLabel LblTechJIDamage2{&TSTech02, "LblTechJIDamage2", "对部队伤害增加"};
  TEdit EdTechJIDamage2{&TSTech02, "EdTechJIDamage2"};
  TLabel LblTechJIDamage2Percent{&TSTech02, "LblTechJIDamage2Percent", "%"};
  TLabel LblTechJIDamage2Note{&TSTech02, "LblTechJIDamage2Note", "（与上一项叠加）"};
  // Block chances in percent, one row against ranged and one against melee normal attacks, each
  // with its own technology.
  TCheckBox CkBxTechJILongBlock{&TSTech02, "CkBxTechJILongBlock", "科技"};
  TSpinEdit EdSpinTechJILongBlock{&TSTech02, "EdSpinTechJILongBlock", -1, 64, -1};
  TLabel LblTechJILongBlock{&TSTech02, "LblTechJILongBlock", "远程普攻格挡概率"};
  TEdit EdTechJILongBlock{&TSTech02, "EdTechJILongBlock"};
  TLabel LblTechJILongBlockPercent{&TSTech02, "LblTechJILongBlockPercent", "%"};
  TCheckBox CkBxTechJINearBlock{&TSTech02, "CkBxTechJINearBlock", "科技"};
  TSpinEdit EdSpinTechJINearBlock{&TSTech02, "EdSpinTechJINearBlock", -1, 64, -1};
  TLabel LblTechJINearBlock{&TSTech02, "LblTechJINearBlock", "近战普攻格挡概率"};
  TEdit EdTechJINearBlock{&TSTech02, "EdTechJINearBlock"};
  TLabel LblTechJINearBlockPercent{&TSTech02, "LblTechJINearBlockPercent", "%"};

  // --- 弩 ---
  TCheckBox CkBxTechNUAtk{&TSTech03, "CkBxTechNUAtk", "科技"};
  // Crossbow page, with the same five opening rows under NU names.
  TSpinEdit EdSpinTechNUAtk{&TSTech03, "EdSpinTechNUAtk", -1, 64, -1};
  TLabel LblTechNUAtk{&TSTech03, "LblTechNUAtk", "攻＋"};
  TEdit EdTechNUAtk{&TSTech03, "EdTechNUAtk"};
  TCheckBox CkBxTechNUDef{&TSTech03, "CkBxTechNUDef", "科技"};
  TSpinEdit EdSpinTechNUDef{&TSTech03, "EdSpinTechNUDef", -1, 64, -1};
  TLabel LblTechNUDef{&TSTech03, "LblTechNUDef", "防＋"};
  TEdit EdTechNUDef{&TSTech03, "EdTechNUDef"};
  TCheckBox CkBxTechNUMov{&TSTech03, "CkBxTechNUMov", "科技"};
  TSpinEdit EdSpinTechNUMov{&TSTech03, "EdSpinTechNUMov", -1, 64, -1};
  TLabel LblTechNUMov{&TSTech03, "LblTechNUMov", "移＋"};
  TEdit EdTechNUMov{&TSTech03, "EdTechNUMov"};
  TCheckBox CkBxTechNUDamage1{&TSTech03, "CkBxTechNUDamage1", "科技"};
  TSpinEdit EdSpinTechNUDamage1{&TSTech03, "EdSpinTechNUDamage1", -1, 64, -1};
  TLabel LblTechNUDamage1{&TSTech03, "LblTechNUDamage1", "对部队伤害增加"};
  TEdit EdTechNUDamage1{&TSTech03, "EdTechNUDamage1"};
  TLabel LblTechNUDamage1Percent{&TSTech03, "LblTechNUDamage1Percent", "%"};
  TCheckBox CkBxTechNUDamage2{&TSTech03, "CkBxTechNUDamage2", "科技"};
  TSpinEdit EdSpinTechNUDamage2{&TSTech03, "EdSpinTechNUDamage2", -1, 64, -1};
  TLabel LblTechNUDamage2{&TSTech03, "LblTechNUDamage2", "对部队伤害增加"};
  TEdit EdTechNUDamage2{&TSTech03, "EdTechNUDamage2"};
  TLabel LblTechNUDamage2Percent{&TSTech03, "LblTechNUDamage2Percent", "%"};
  TLabel LblTechNUDamage2Note{&TSTech03, "LblTechNUDamage2Note", "（与上一项叠加）"};
  // Two switch rows follow: counter ranged attacks, and range plus one hex.
  TCheckBox CkBxTechNUCounter{&TSTech03, "CkBxTechNUCounter", "科技"};
  TSpinEdit EdSpinTechNUCounter{&TSTech03, "EdSpinTechNUCounter", -1, 64, -1};
  TLabel LblTechNUCounter{&TSTech03, "LblTechNUCounter", "可对远程攻击予以还击"};
  TCheckBox CkBxTechNURange{&TSTech03, "CkBxTechNURange", "科技"};
  TSpinEdit EdSpinTechNURange{&TSTech03, "EdSpinTechNURange", -1, 64, -1};
  TLabel LblTechNURange{&TSTech03, "LblTechNURange", "射程＋1格"};

  // --- 骑 ---
  TCheckBox CkBxTechQIAtk{&TSTech04, "CkBxTechQIAtk", "科技"};
  // Cavalry page. Unlike the other unit pages it has two movement rows, Mov1 and Mov2, each
  // granted by its own technology.
  TSpinEdit EdSpinTechQIAtk{&TSTech04, "EdSpinTechQIAtk", -1, 64, -1};
  TLabel LblTechQIAtk{&TSTech04, "LblTechQIAtk", "攻＋"};
  TEdit EdTechQIAtk{&TSTech04, "EdTechQIAtk"};
  TCheckBox CkBxTechQIDef{&TSTech04, "CkBxTechQIDef", "科技"};
  TSpinEdit EdSpinTechQIDef{&TSTech04, "EdSpinTechQIDef", -1, 64, -1};
  TLabel LblTechQIDef{&TSTech04, "LblTechQIDef", "防＋"};
  TEdit EdTechQIDef{&TSTech04, "EdTechQIDef"};
  TCheckBox CkBxTechQIMov1{&TSTech04, "CkBxTechQIMov1", "科技"};
  TSpinEdit EdSpinTechQIMov1{&TSTech04, "EdSpinTechQIMov1", -1, 64, -1};
  TLabel LblTechQIMov1{&TSTech04, "LblTechQIMov1", "移＋"};
  TEdit EdTechQIMov1{&TSTech04, "EdTechQIMov1"};
  TCheckBox CkBxTechQIMov2{&TSTech04, "CkBxTechQIMov2", "科技"};
  TSpinEdit EdSpinTechQIMov2{&TSTech04, "EdSpinTechQIMov2", -1, 64, -1};
  TLabel LblTechQIMov2{&TSTech04, "LblTechQIMov2", "移＋"};
  TEdit EdTechQIMov2{&TSTech04, "EdTechQIMov2"};
  TCheckBox CkBxTechQIDamage1{&TSTech04, "CkBxTechQIDamage1", "科技"};
  TSpinEdit EdSpinTechQIDamage1{&TSTech04, "EdSpinTechQIDamage1", -1, 64, -1};
  TLabel LblTechQIDamage1{&TSTech04, "LblTechQIDamage1", "对部队伤害增加"};
  TEdit EdTechQIDamage1{&TSTech04, "EdTechQIDamage1"};
  TLabel LblTechQIDamage1Percent{&TSTech04, "LblTechQIDamage1Percent", "%"};
  TCheckBox CkBxTechQIDamage2{&TSTech04, "CkBxTechQIDamage2", "科技"};
  TSpinEdit EdSpinTechQIDamage2{&TSTech04, "EdSpinTechQIDamage2", -1, 64, -1};
  TLabel LblTechQIDamage2{&TSTech04, "LblTechQIDamage2", "对部队伤害增加"};
  TEdit EdTechQIDamage2{&TSTech04, "EdTechQIDamage2"};
  TLabel LblTechQIDamage2Percent{&TSTech04, "LblTechQIDamage2Percent", "%"};
  TLabel LblTechQIDamage2Note{&TSTech04, "LblTechQIDamage2Note", "（与上一项叠加）"};
  // Tactic damage added per hex moved, in percent.
  TCheckBox CkBxTechQICharge{&TSTech04, "CkBxTechQICharge", "科技"};
  TSpinEdit EdSpinTechQICharge{&TSTech04, "EdSpinTechQICharge", -1, 64, -1};
  TLabel LblTechQICharge{&TSTech04, "LblTechQICharge", "每格移动增加战法伤害"};
  TEdit EdTechQICharge{&TSTech04, "EdTechQICharge"};
  TLabel LblTechQIChargePercent{&TSTech04, "LblTechQIChargePercent", "%"};
  // Switch row: the unit may move after attacking.
  TCheckBox CkBxTechQIHitRun{&TSTech04, "CkBxTechQIHitRun", "科技"};
  TSpinEdit EdSpinTechQIHitRun{&TSTech04, "EdSpinTechQIHitRun", -1, 64, -1};
  TLabel LblTechQIHitRun{&TSTech04, "LblTechQIHitRun", "攻击后可移动"};
  // Switch row: no front-line sharing; its note requires the new damage formula.
  TCheckBox CkBxTechQINoDivide{&TSTech04, "CkBxTechQINoDivide", "科技"};
  TSpinEdit EdSpinTechQINoDivide{&TSTech04, "EdSpinTechQINoDivide", -1, 64, -1};
  TLabel LblTechQINoDivide{&TSTech04, "LblTechQINoDivide", "不分摊战线"};
  TLabel LblTechQINoDivideNote{&TSTech04, "LblTechQINoDivideNote", "（须选中启用新伤害公式）"};
  // Normal attack range plus one. Its note says the row has no effect when the composite-cavalry
  // horse-archer range bonus is on.
  TCheckBox CkBxTechQIArcher{&TSTech04, "CkBxTechQIArcher", "科技"};
  TSpinEdit EdSpinTechQIArcher{&TSTech04, "EdSpinTechQIArcher", -1, 64, -1};
  TLabel LblTechQIArcher{&TSTech04, "LblTechQIArcher", "普攻射程＋1格"};
  TLabel LblTechQIArcherNote{&TSTech04, "LblTechQIArcherNote", "（若开启复合骑兵弓骑普攻射程＋1则本科技失效）"};

  // --- 攻 ---
  TCheckBox CkBxTechWPAtk{&TSTech05, "CkBxTechWPAtk", "科技"};
  // Siege page, with the same five opening rows under WP names.
  TSpinEdit EdSpinTechWPAtk{&TSTech05, "EdSpinTechWPAtk", -1, 64, -1};
  TLabel LblTechWPAtk{&TSTech05, "LblTechWPAtk", "攻＋"};
  TEdit EdTechWPAtk{&TSTech05, "EdTechWPAtk"};
  TCheckBox CkBxTechWPDef{&TSTech05, "CkBxTechWPDef", "科技"};
  TSpinEdit EdSpinTechWPDef{&TSTech05, "EdSpinTechWPDef", -1, 64, -1};
  TLabel LblTechWPDef{&TSTech05, "LblTechWPDef", "防＋"};
  TEdit EdTechWPDef{&TSTech05, "EdTechWPDef"};
  TCheckBox CkBxTechWPMov{&TSTech05, "CkBxTechWPMov", "科技"};
  TSpinEdit EdSpinTechWPMov{&TSTech05, "EdSpinTechWPMov", -1, 64, -1};
  TLabel LblTechWPMov{&TSTech05, "LblTechWPMov", "移＋"};
  TEdit EdTechWPMov{&TSTech05, "EdTechWPMov"};
  TCheckBox CkBxTechWPDamage1{&TSTech05, "CkBxTechWPDamage1", "科技"};
  TSpinEdit EdSpinTechWPDamage1{&TSTech05, "EdSpinTechWPDamage1", -1, 64, -1};
  TLabel LblTechWPDamage1{&TSTech05, "LblTechWPDamage1", "对部队伤害增加"};
  TEdit EdTechWPDamage1{&TSTech05, "EdTechWPDamage1"};
  TLabel LblTechWPDamage1Percent{&TSTech05, "LblTechWPDamage1Percent", "%"};
  TCheckBox CkBxTechWPDamage2{&TSTech05, "CkBxTechWPDamage2", "科技"};
  TSpinEdit EdSpinTechWPDamage2{&TSTech05, "EdSpinTechWPDamage2", -1, 64, -1};
  TLabel LblTechWPDamage2{&TSTech05, "LblTechWPDamage2", "对部队伤害增加"};
  TEdit EdTechWPDamage2{&TSTech05, "EdTechWPDamage2"};
  TLabel LblTechWPDamage2Percent{&TSTech05, "LblTechWPDamage2Percent", "%"};
  TLabel LblTechWPDamage2Note{&TSTech05, "LblTechWPDamage2Note", "（与上一项叠加）"};
  // Three switch rows follow: unlock the wooden beast, unlock the catapult, and splash for
  // catapult tactics.
  TCheckBox CkBxTechWPMS{&TSTech05, "CkBxTechWPMS", "科技"};
  TSpinEdit EdSpinTechWPMS{&TSTech05, "EdSpinTechWPMS", -1, 64, -1};
  TLabel LblTechWPMS{&TSTech05, "LblTechWPMS", "解锁木兽"};
  TCheckBox CkBxTechWPTS{&TSTech05, "CkBxTechWPTS", "科技"};
  TSpinEdit EdSpinTechWPTS{&TSTech05, "EdSpinTechWPTS", -1, 64, -1};
  TLabel LblTechWPTS{&TSTech05, "LblTechWPTS", "解锁投石"};
  TCheckBox CkBxTechWPPL{&TSTech05, "CkBxTechWPPL", "科技"};
  TSpinEdit EdSpinTechWPPL{&TSTech05, "EdSpinTechWPPL", -1, 64, -1};
  TLabel LblTechWPPL{&TSTech05, "LblTechWPPL", "投石战法溅射效果"};

  // --- 水 ---
  TCheckBox CkBxTechSPAtk{&TSTech06, "CkBxTechSPAtk", "科技"};
  // Water page, with the same five opening rows under SP names.
  TSpinEdit EdSpinTechSPAtk{&TSTech06, "EdSpinTechSPAtk", -1, 64, -1};
  TLabel LblTechSPAtk{&TSTech06, "LblTechSPAtk", "攻＋"};
  TEdit EdTechSPAtk{&TSTech06, "EdTechSPAtk"};
  TCheckBox CkBxTechSPDef{&TSTech06, "CkBxTechSPDef", "科技"};
  TSpinEdit EdSpinTechSPDef{&TSTech06, "EdSpinTechSPDef", -1, 64, -1};
  TLabel LblTechSPDef{&TSTech06, "LblTechSPDef", "防＋"};
  TEdit EdTechSPDef{&TSTech06, "EdTechSPDef"};
  TCheckBox CkBxTechSPMov{&TSTech06, "CkBxTechSPMov", "科技"};
  TSpinEdit EdSpinTechSPMov{&TSTech06, "EdSpinTechSPMov", -1, 64, -1};
  TLabel LblTechSPMov{&TSTech06, "LblTechSPMov", "移＋"};
  TEdit EdTechSPMov{&TSTech06, "EdTechSPMov"};
  TCheckBox CkBxTechSPDamage1{&TSTech06, "CkBxTechSPDamage1", "科技"};
  TSpinEdit EdSpinTechSPDamage1{&TSTech06, "EdSpinTechSPDamage1", -1, 64, -1};
  TLabel LblTechSPDamage1{&TSTech06, "LblTechSPDamage1", "对部队伤害增加"};
  TEdit EdTechSPDamage1{&TSTech06, "EdTechSPDamage1"};
  TLabel LblTechSPDamage1Percent{&TSTech06, "LblTechSPDamage1Percent", "%"};
  TCheckBox CkBxTechSPDamage2{&TSTech06, "CkBxTechSPDamage2", "科技"};
  TSpinEdit EdSpinTechSPDamage2{&TSTech06, "EdSpinTechSPDamage2", -1, 64, -1};
  TLabel LblTechSPDamage2{&TSTech06, "LblTechSPDamage2", "对部队伤害增加"};
  TEdit EdTechSPDamage2{&TSTech06, "EdTechSPDamage2"};
  TLabel LblTechSPDamage2Percent{&TSTech06, "LblTechSPDamage2Percent", "%"};
  TLabel LblTechSPDamage2Note{&TSTech06, "LblTechSPDamage2Note", "（与上一项叠加）"};
  // Two switch rows follow: unlock the war junk, and enter sea terrain.
  TCheckBox CkBxTechSPDJ{&TSTech06, "CkBxTechSPDJ", "科技"};
  TSpinEdit EdSpinTechSPDJ{&TSTech06, "EdSpinTechSPDJ", -1, 64, -1};
  TLabel LblTechSPDJ{&TSTech06, "LblTechSPDJ", "解锁斗舰"};
  TCheckBox CkBxTechNavigation{&TSTech06, "CkBxTechNavigation", "科技"};
  TSpinEdit EdSpinTechNavigation{&TSTech06, "EdSpinTechNavigation", -1, 64, -1};
  TLabel LblTechNavigation{&TSTech06, "LblTechNavigation", "可以进入海地形"};

  // --- 兵 ---
  TCheckBox CkBxTechTransmitMov{&TSTech07, "CkBxTechTransmitMov", "科技"};
  // Troops page: transport-unit movement plus, one edit. The rows that follow mix single edits,
  // paired edits and switches.
  TSpinEdit EdSpinTechTransmitMov{&TSTech07, "EdSpinTechTransmitMov", -1, 64, -1};
  TLabel LblTechTransmitMov{&TSTech07, "LblTechTransmitMov", "运输队移＋"};
  TEdit EdTechTransmitMov{&TSTech07, "EdTechTransmitMov"};
  // Supply-line food use cut in percent; its note requires supply lines to be on.
  TCheckBox CkBxTechLogistics{&TSTech07, "CkBxTechLogistics", "科技"};
  TSpinEdit EdSpinTechLogistics{&TSTech07, "EdSpinTechLogistics", -1, 64, -1};
  TLabel LblTechLogistics{&TSTech07, "LblTechLogistics", "粮道补给耗粮减少"};
  TEdit EdTechLogistics{&TSTech07, "EdTechLogistics"};
  TLabel LblTechLogisticsPercent{&TSTech07, "LblTechLogisticsPercent", "%"};
  TLabel LblTechLogisticsNote{&TSTech07, "LblTechLogisticsNote", "（须开启粮道）"};
  // Morale cap increase, a plain number with no percent label.
  TCheckBox CkBxTechMorale{&TSTech07, "CkBxTechMorale", "科技"};
  TSpinEdit EdSpinTechMorale{&TSTech07, "EdSpinTechMorale", -1, 64, -1};
  TLabel LblTechMorale{&TSTech07, "LblTechMorale", "士气上限＋"};
  TEdit EdTechMorale{&TSTech07, "EdTechMorale"};
  // Starting strength plus, in percent; its note requires the morale/strength split option.
  TCheckBox CkBxTechCommand{&TSTech07, "CkBxTechCommand", "科技"};
  TSpinEdit EdSpinTechCommand{&TSTech07, "EdSpinTechCommand", -1, 64, -1};
  TLabel LblTechCommand{&TSTech07, "LblTechCommand", "初始战力＋"};
  TEdit EdTechCommand{&TSTech07, "EdTechCommand"};
  TLabel LblTechCommandPercent{&TSTech07, "LblTechCommandPercent", "%"};
  TLabel LblTechCommandNote{&TSTech07, "LblTechCommandNote", "（须选中士气战力拆分）"};
  // Two switch rows follow: enter special terrain, and no loss on plank roads.
  TCheckBox CkBxTechToughMarch{&TSTech07, "CkBxTechToughMarch", "科技"};
  TSpinEdit EdSpinTechToughMarch{&TSTech07, "EdSpinTechToughMarch", -1, 64, -1};
  TLabel LblTechToughMarch{&TSTech07, "LblTechToughMarch", "进入特殊地形"};
  TCheckBox CkBxTechNoAttrition{&TSTech07, "CkBxTechNoAttrition", "科技"};
  TSpinEdit EdSpinTechNoAttrition{&TSTech07, "EdSpinTechNoAttrition", -1, 64, -1};
  TLabel LblTechNoAttrition{&TSTech07, "LblTechNoAttrition", "栈道无损耗"};
  // Troop size of a unit increased, one edit.
  TCheckBox CkBxTechArmyLimit{&TSTech07, "CkBxTechArmyLimit", "科技"};
  TSpinEdit EdSpinTechArmyLimit{&TSTech07, "EdSpinTechArmyLimit", -1, 64, -1};
  TLabel LblTechArmyLimit{&TSTech07, "LblTechArmyLimit", "部队兵力＋"};
  TEdit EdTechArmyLimit{&TSTech07, "EdTechArmyLimit"};
  // Damage bonus against bases in two edits under one check box and technology: one for general
  // units and one for siege weapons and ships, both in percent.
  TCheckBox CkBxTechLadder{&TSTech07, "CkBxTechLadder", "科技"};
  TSpinEdit EdSpinTechLadder{&TSTech07, "EdSpinTechLadder", -1, 64, -1};
  TLabel LblTechLadder{&TSTech07, "LblTechLadder", "对据点伤害加成:"};
  TLabel LblTechLadderOther{&TSTech07, "LblTechLadderOther", "一般部队"};
  TEdit EdTechLadderOther{&TSTech07, "EdTechLadderOther"};
  TLabel LblTechLadderOtherPercent{&TSTech07, "LblTechLadderOtherPercent", "%"};
  TLabel LblTechLadderWPSP{&TSTech07, "LblTechLadderWPSP", "攻具舰船"};
  TEdit EdTechLadderWPSP{&TSTech07, "EdTechLadderWPSP"};
  TLabel LblTechLadderWPSPPercent{&TSTech07, "LblTechLadderWPSPPercent", "%"};
  // Switch row halving ranged damage falloff; like NoDivide it needs the new damage formula.
  TCheckBox CkBxTechRangeAccurate{&TSTech07, "CkBxTechRangeAccurate", "科技"};
  TSpinEdit EdSpinTechRangeAccurate{&TSTech07, "EdSpinTechRangeAccurate", -1, 64, -1};
  TLabel LblTechRangeAccurate{&TSTech07, "LblTechRangeAccurate", "远程伤害衰减减半"};
  TLabel LblTechRangeAccurateNote{&TSTech07, "LblTechRangeAccurateNote", "（须选中启用新伤害公式）"};
  // Fire tactic casting distance plus, one edit.
  TCheckBox CkBxTechFireRange{&TSTech07, "CkBxTechFireRange", "科技"};
  TSpinEdit EdSpinTechFireRange{&TSTech07, "EdSpinTechFireRange", -1, 64, -1};
  TLabel LblTechFireRange{&TSTech07, "LblTechFireRange", "火计释放距离＋"};
  TEdit EdTechFireRange{&TSTech07, "EdTechFireRange"};
  // Switch row: base fire damage doubled.
  TCheckBox CkBxTechFireDamage{&TSTech07, "CkBxTechFireDamage", "科技"};
  TSpinEdit EdSpinTechFireDamage{&TSTech07, "EdSpinTechFireDamage", -1, 64, -1};
  TLabel LblTechFireDamage{&TSTech07, "LblTechFireDamage", "基础火伤害翻倍"};
  // Fire-trap damage increase, with one edit for units (A) and one for buildings (B).
  TCheckBox CkBxTechFireTrapDmg{&TSTech07, "CkBxTechFireTrapDmg", "科技"};
  TSpinEdit EdSpinTechFireTrapDmg{&TSTech07, "EdSpinTechFireTrapDmg", -1, 64, -1};
  TLabel LblTechFireTrapDmg{&TSTech07, "LblTechFireTrapDmg", "增加火陷阱伤害:"};
  TLabel LblTechFireTrapDmgA{&TSTech07, "LblTechFireTrapDmgA", "部队"};
  TEdit EdTechFireTrapDmgA{&TSTech07, "EdTechFireTrapDmgA"};
  TLabel LblTechFireTrapDmgB{&TSTech07, "LblTechFireTrapDmgB", "建筑"};
  TEdit EdTechFireTrapDmgB{&TSTech07, "EdTechFireTrapDmgB"};

  // --- 城 ---
  TCheckBox CkBxTechWallRepair{&TSTech08, "CkBxTechWallRepair", "科技"};
  // City page: durability recovery in percent, with one edit for bases (A) and one for facilities
  // (B).
  TSpinEdit EdSpinTechWallRepair{&TSTech08, "EdSpinTechWallRepair", -1, 64, -1};
  TLabel LblTechWallRepair{&TSTech08, "LblTechWallRepair", "增加耐久回复:"};
  TLabel LblTechWallRepairA{&TSTech08, "LblTechWallRepairA", "据点"};
  TEdit EdTechWallRepairA{&TSTech08, "EdTechWallRepairA"};
  TLabel LblTechWallRepairAPercent{&TSTech08, "LblTechWallRepairAPercent", "%"};
  TLabel LblTechWallRepairB{&TSTech08, "LblTechWallRepairB", "设施"};
  TEdit EdTechWallRepairB{&TSTech08, "EdTechWallRepairB"};
  TLabel LblTechWallRepairBPercent{&TSTech08, "LblTechWallRepairBPercent", "%"};
  // Base durability increase, one edit.
  TCheckBox CkBxTechWallStrength{&TSTech08, "CkBxTechWallStrength", "科技"};
  TSpinEdit EdSpinTechWallStrength{&TSTech08, "EdSpinTechWallStrength", -1, 64, -1};
  TLabel LblTechWallStrength{&TSTech08, "LblTechWallStrength", "增加据点耐久:"};
  TEdit EdTechWallStrength{&TSTech08, "EdTechWallStrength"};
  // Storage caps of passes and ports for troops, money and food, all under one technology.
  TCheckBox CkBxTechFortLimit1{&TSTech08, "CkBxTechFortLimit1", "科技"};
  TSpinEdit EdSpinTechFortLimit1{&TSTech08, "EdSpinTechFortLimit1", -1, 64, -1};
  TLabel LblTechFortLimit1{&TSTech08, "LblTechFortLimit1", "增加港关资源存放上限:"};
  TLabel LblTechFortALimit{&TSTech08, "LblTechFortALimit", "兵力"};
  TEdit EdTechFortALimit{&TSTech08, "EdTechFortALimit"};
  TLabel LblTechFortMLimit{&TSTech08, "LblTechFortMLimit", "资金"};
  TEdit EdTechFortMLimit{&TSTech08, "EdTechFortMLimit"};
  TLabel LblTechFortRLimit{&TSTech08, "LblTechFortRLimit", "兵粮"};
  TEdit EdTechFortRLimit{&TSTech08, "EdTechFortRLimit"};
  // Second storage row, for equipment, horses, siege weapons and ships, with its own technology.
  TCheckBox CkBxTechFortLimit2{&TSTech08, "CkBxTechFortLimit2", "科技"};
  TSpinEdit EdSpinTechFortLimit2{&TSTech08, "EdSpinTechFortLimit2", -1, 64, -1};
  TLabel LblTechFortLimit2{&TSTech08, "LblTechFortLimit2", "增加港关兵器存放上限:"};
  TLabel LblTechFortELimit{&TSTech08, "LblTechFortELimit", "兵装"};
  TEdit EdTechFortELimit{&TSTech08, "EdTechFortELimit"};
  TLabel LblTechFortHLimit{&TSTech08, "LblTechFortHLimit", "马匹"};
  TEdit EdTechFortHLimit{&TSTech08, "EdTechFortHLimit"};
  TLabel LblTechFortWLimit{&TSTech08, "LblTechFortWLimit", "攻具"};
  TEdit EdTechFortWLimit{&TSTech08, "EdTechFortWLimit"};
  TLabel LblTechFortSLimit{&TSTech08, "LblTechFortSLimit", "舰船"};
  TEdit EdTechFortSLimit{&TSTech08, "EdTechFortSLimit"};
  // Base attack multiplier, in percent.
  TCheckBox CkBxTechDefEnhence{&TSTech08, "CkBxTechDefEnhence", "科技"};
  TSpinEdit EdSpinTechDefEnhence{&TSTech08, "EdSpinTechDefEnhence", -1, 64, -1};
  TLabel LblTechDefEnhence{&TSTech08, "LblTechDefEnhence", "据点攻击倍率:"};
  TEdit EdTechDefEnhence{&TSTech08, "EdTechDefEnhence"};
  TLabel LblTechDefEnhencePercent{&TSTech08, "LblTechDefEnhencePercent", "%"};
  // Switch row: base attack range plus one; its note needs automatic base attack selected.
  TCheckBox CkBxTechFortRange{&TSTech08, "CkBxTechFortRange", "科技"};
  TSpinEdit EdSpinTechFortRange{&TSTech08, "EdSpinTechFortRange", -1, 64, -1};
  TLabel LblTechFortRange{&TSTech08, "LblTechFortRange", "据点攻击射程＋1格"};
  TLabel LblTechFortRangeNote{&TSTech08, "LblTechFortRangeNote", "（须选中据点自动攻击）"};
  // Extra movement cost for enemies on land hexes inside a base's range.
  TCheckBox CkBxTechFortSlow{&TSTech08, "CkBxTechFortSlow", "科技"};
  TSpinEdit EdSpinTechFortSlow{&TSTech08, "EdSpinTechFortSlow", -1, 64, -1};
  TLabel LblTechFortSlow{&TSTech08, "LblTechFortSlow", "增加敌军在据点范围陆上地格移动力消耗"};
  TEdit EdTechFortSlow{&TSTech08, "EdTechFortSlow"};

  // --- 政 ---
  TCheckBox CkBxTechSecurity{&TSTech09, "CkBxTechSecurity", "科技"};
  // Government page: five rows of one edit each. The first four are in percent (preventing
  // security and loyalty drops, population growth, action-point use) and the last is a count of
  // directly governed cities.
  TSpinEdit EdSpinTechSecurity{&TSTech09, "EdSpinTechSecurity", -1, 64, -1};
  TLabel LblTechSecurity{&TSTech09, "LblTechSecurity", "防止治安下降概率"};
  TEdit EdTechSecurity{&TSTech09, "EdTechSecurity"};
  TLabel LblTechSecurityPercent{&TSTech09, "LblTechSecurityPercent", "%"};
  TCheckBox CkBxTechLoyalty{&TSTech09, "CkBxTechLoyalty", "科技"};
  TSpinEdit EdSpinTechLoyalty{&TSTech09, "EdSpinTechLoyalty", -1, 64, -1};
  TLabel LblTechLoyalty{&TSTech09, "LblTechLoyalty", "防止忠诚下降概率"};
  TEdit EdTechLoyalty{&TSTech09, "EdTechLoyalty"};
  TLabel LblTechLoyaltyPercent{&TSTech09, "LblTechLoyaltyPercent", "%"};
  TCheckBox CkBxTechPopulation{&TSTech09, "CkBxTechPopulation", "科技"};
  TSpinEdit EdSpinTechPopulation{&TSTech09, "EdSpinTechPopulation", -1, 64, -1};
  TLabel LblTechPopulation{&TSTech09, "LblTechPopulation", "提升人口增长"};
  TEdit EdTechPopulation{&TSTech09, "EdTechPopulation"};
  TLabel LblTechPopulationPercent{&TSTech09, "LblTechPopulationPercent", "%"};
  TCheckBox CkBxTechAdminPoint{&TSTech09, "CkBxTechAdminPoint", "科技"};
  TSpinEdit EdSpinTechAdminPoint{&TSTech09, "EdSpinTechAdminPoint", -1, 64, -1};
  TLabel LblTechAdminPoint{&TSTech09, "LblTechAdminPoint", "减少行动力消耗"};
  TEdit EdTechAdminPoint{&TSTech09, "EdTechAdminPoint"};
  TLabel LblTechAdminPointPercent{&TSTech09, "LblTechAdminPointPercent", "%"};
  TCheckBox CkBxTechDirectGC{&TSTech09, "CkBxTechDirectGC", "科技"};
  TSpinEdit EdSpinTechDirectGC{&TSTech09, "EdSpinTechDirectGC", -1, 64, -1};
  TLabel LblTechDirectGC{&TSTech09, "LblTechDirectGC", "增加直辖城市数量"};
  TEdit EdTechDirectGC{&TSTech09, "EdTechDirectGC"};

  // --- 建1 ---
  TCheckBox CkBxTechZhai{&TSTech10, "CkBxTechZhai", "科技"};
  // Construction page 1 holds only switch rows, each unlocking one structure, starting with fort,
  // citadel, repeating-crossbow tower, catapult platform, stone wall and stone sentinel maze.
  TSpinEdit EdSpinTechZhai{&TSTech10, "EdSpinTechZhai", -1, 64, -1};
  TLabel LblTechZhai{&TSTech10, "LblTechZhai", "解锁砦"};
  TCheckBox CkBxTechCSai{&TSTech10, "CkBxTechCSai", "科技"};
  TSpinEdit EdSpinTechCSai{&TSTech10, "EdSpinTechCSai", -1, 64, -1};
  TLabel LblTechCSai{&TSTech10, "LblTechCSai", "解锁城塞"};
  TCheckBox CkBxTechJLou{&TSTech10, "CkBxTechJLou", "科技"};
  TSpinEdit EdSpinTechJLou{&TSTech10, "EdSpinTechJLou", -1, 64, -1};
  TLabel LblTechJLou{&TSTech10, "LblTechJLou", "解锁连弩楼"};
  TCheckBox CkBxTechTShi{&TSTech10, "CkBxTechTShi", "科技"};
  TSpinEdit EdSpinTechTShi{&TSTech10, "EdSpinTechTShi", -1, 64, -1};
  TLabel LblTechTShi{&TSTech10, "LblTechTShi", "解锁投石台"};
  TCheckBox CkBxTechShiQ{&TSTech10, "CkBxTechShiQ", "科技"};
  TSpinEdit EdSpinTechShiQ{&TSTech10, "EdSpinTechShiQ", -1, 64, -1};
  TLabel LblTechShiQ{&TSTech10, "LblTechShiQ", "解锁石墙"};
  TCheckBox CkBxTechShiB{&TSTech10, "CkBxTechShiB", "科技"};
  TSpinEdit EdSpinTechShiB{&TSTech10, "EdSpinTechShiB", -1, 64, -1};
  TLabel LblTechShiB{&TSTech10, "LblTechShiB", "解锁石兵八阵"};
  // Then four fire items follow: fire seed, fire ball, hellfire seed and hellfire ball, each with
  // its own technology.
  TCheckBox CkBxTechHuoZ1{&TSTech10, "CkBxTechHuoZ1", "科技"};
  TSpinEdit EdSpinTechHuoZ1{&TSTech10, "EdSpinTechHuoZ1", -1, 64, -1};
  TLabel LblTechHuoZ1{&TSTech10, "LblTechHuoZ1", "解锁火焰种"};
  TCheckBox CkBxTechHuoQ1{&TSTech10, "CkBxTechHuoQ1", "科技"};
  TSpinEdit EdSpinTechHuoQ1{&TSTech10, "EdSpinTechHuoQ1", -1, 64, -1};
  TLabel LblTechHuoQ1{&TSTech10, "LblTechHuoQ1", "解锁火焰球"};
  TCheckBox CkBxTechHuoZ2{&TSTech10, "CkBxTechHuoZ2", "科技"};
  TSpinEdit EdSpinTechHuoZ2{&TSTech10, "EdSpinTechHuoZ2", -1, 64, -1};
  TLabel LblTechHuoZ2{&TSTech10, "LblTechHuoZ2", "解锁业火种"};
  TCheckBox CkBxTechHuoQ2{&TSTech10, "CkBxTechHuoQ2", "科技"};
  TSpinEdit EdSpinTechHuoQ2{&TSTech10, "EdSpinTechHuoQ2", -1, 64, -1};
  TLabel LblTechHuoQ2{&TSTech10, "LblTechHuoQ2", "解锁业火球"};

  // --- 建2 ---
  TLabel LblTechLevelNote{&TSTech11, "LblTechLevelNote", "以下10项须选中禁止吸收合并及科技解锁二、三级设施"};
  // The ten rows under the note label above unlock level 2 or 3 of the market, farm, barracks,
  // smithy and stable, in that order.
  TCheckBox CkBxTechMarketLv2{&TSTech11, "CkBxTechMarketLv2", "科技"};
  TSpinEdit EdSpinTechMarketLv2{&TSTech11, "EdSpinTechMarketLv2", -1, 64, -1};
  TLabel LblTechMarketLv2{&TSTech11, "LblTechMarketLv2", "解锁市场Lv2"};
  TCheckBox CkBxTechMarketLv3{&TSTech11, "CkBxTechMarketLv3", "科技"};
  TSpinEdit EdSpinTechMarketLv3{&TSTech11, "EdSpinTechMarketLv3", -1, 64, -1};
  TLabel LblTechMarketLv3{&TSTech11, "LblTechMarketLv3", "解锁市场Lv3"};
  TCheckBox CkBxTechFarmLv2{&TSTech11, "CkBxTechFarmLv2", "科技"};
  TSpinEdit EdSpinTechFarmLv2{&TSTech11, "EdSpinTechFarmLv2", -1, 64, -1};
  TLabel LblTechFarmLv2{&TSTech11, "LblTechFarmLv2", "解锁农场Lv2"};
  TCheckBox CkBxTechFarmLv3{&TSTech11, "CkBxTechFarmLv3", "科技"};
  TSpinEdit EdSpinTechFarmLv3{&TSTech11, "EdSpinTechFarmLv3", -1, 64, -1};
  TLabel LblTechFarmLv3{&TSTech11, "LblTechFarmLv3", "解锁农场Lv3"};
  TCheckBox CkBxTechCampLv2{&TSTech11, "CkBxTechCampLv2", "科技"};
  TSpinEdit EdSpinTechCampLv2{&TSTech11, "EdSpinTechCampLv2", -1, 64, -1};
  TLabel LblTechCampLv2{&TSTech11, "LblTechCampLv2", "解锁兵营Lv2"};
  TCheckBox CkBxTechCampLv3{&TSTech11, "CkBxTechCampLv3", "科技"};
  TSpinEdit EdSpinTechCampLv3{&TSTech11, "EdSpinTechCampLv3", -1, 64, -1};
  TLabel LblTechCampLv3{&TSTech11, "LblTechCampLv3", "解锁兵营Lv3"};
  TCheckBox CkBxTechSmithyLv2{&TSTech11, "CkBxTechSmithyLv2", "科技"};
  TSpinEdit EdSpinTechSmithyLv2{&TSTech11, "EdSpinTechSmithyLv2", -1, 64, -1};
  TLabel LblTechSmithyLv2{&TSTech11, "LblTechSmithyLv2", "解锁锻造Lv2"};
  TCheckBox CkBxTechSmithyLv3{&TSTech11, "CkBxTechSmithyLv3", "科技"};
  TSpinEdit EdSpinTechSmithyLv3{&TSTech11, "EdSpinTechSmithyLv3", -1, 64, -1};
  TLabel LblTechSmithyLv3{&TSTech11, "LblTechSmithyLv3", "解锁锻造Lv3"};
  TCheckBox CkBxTechStableLv2{&TSTech11, "CkBxTechStableLv2", "科技"};
  TSpinEdit EdSpinTechStableLv2{&TSTech11, "EdSpinTechStableLv2", -1, 64, -1};
  TLabel LblTechStableLv2{&TSTech11, "LblTechStableLv2", "解锁厩舍Lv2"};
  TCheckBox CkBxTechStableLv3{&TSTech11, "CkBxTechStableLv3", "科技"};
  TSpinEdit EdSpinTechStableLv3{&TSTech11, "EdSpinTechStableLv3", -1, 64, -1};
  TLabel LblTechStableLv3{&TSTech11, "LblTechStableLv3", "解锁厩舍Lv3"};
  // Note label heading the six rows that follow, which need the option that unlocks the six
  // offices by technology.
  TLabel LblTechSixBuildingNote{&TSTech11, "LblTechSixBuildingNote", "以下6项须选中科技解锁六府"};
  // Each of the six rows unlocks one office, and all are switch rows with no value edit.
  TCheckBox CkBxTechSixBuilding1{&TSTech11, "CkBxTechSixBuilding1", "科技"};
  TSpinEdit EdSpinTechSixBuilding1{&TSTech11, "EdSpinTechSixBuilding1", -1, 64, -1};
  TLabel LblTechSixBuilding1{&TSTech11, "LblTechSixBuilding1", "解锁符节台"};
  TCheckBox CkBxTechSixBuilding2{&TSTech11, "CkBxTechSixBuilding2", "科技"};
  TSpinEdit EdSpinTechSixBuilding2{&TSTech11, "EdSpinTechSixBuilding2", -1, 64, -1};
  TLabel LblTechSixBuilding2{&TSTech11, "LblTechSixBuilding2", "解锁军事府"};
  TCheckBox CkBxTechSixBuilding3{&TSTech11, "CkBxTechSixBuilding3", "科技"};
  TSpinEdit EdSpinTechSixBuilding3{&TSTech11, "EdSpinTechSixBuilding3", -1, 64, -1};
  TLabel LblTechSixBuilding3{&TSTech11, "LblTechSixBuilding3", "解锁人才府"};
  TCheckBox CkBxTechSixBuilding4{&TSTech11, "CkBxTechSixBuilding4", "科技"};
  TSpinEdit EdSpinTechSixBuilding4{&TSTech11, "EdSpinTechSixBuilding4", -1, 64, -1};
  TLabel LblTechSixBuilding4{&TSTech11, "LblTechSixBuilding4", "解锁外交府"};
  TCheckBox CkBxTechSixBuilding5{&TSTech11, "CkBxTechSixBuilding5", "科技"};
  TSpinEdit EdSpinTechSixBuilding5{&TSTech11, "EdSpinTechSixBuilding5", -1, 64, -1};
  TLabel LblTechSixBuilding5{&TSTech11, "LblTechSixBuilding5", "解锁计略府"};
  TCheckBox CkBxTechSixBuilding6{&TSTech11, "CkBxTechSixBuilding6", "科技"};
  TSpinEdit EdSpinTechSixBuilding6{&TSTech11, "EdSpinTechSixBuilding6", -1, 64, -1};
  TLabel LblTechSixBuilding6{&TSTech11, "LblTechSixBuilding6", "解锁练兵所"};
  // Note label heading the last three rows: the matching facility's build limit must be set to
  // unlock by technology.
  TLabel LblTechCityUniqueNote{&TSTech11, "LblTechCityUniqueNote", "以下3项须将对应设施建设限制选为科技解锁"};
  // Unlock the great market, the fish market and the military farm, switch rows like the rest of
  // this page.
  TCheckBox CkBxTechBigMarket{&TSTech11, "CkBxTechBigMarket", "科技"};
  TSpinEdit EdSpinTechBigMarket{&TSTech11, "EdSpinTechBigMarket", -1, 64, -1};
  TLabel LblTechBigMarket{&TSTech11, "LblTechBigMarket", "解锁大市场"};
  TCheckBox CkBxTechFishMarket{&TSTech11, "CkBxTechFishMarket", "科技"};
  TSpinEdit EdSpinTechFishMarket{&TSTech11, "EdSpinTechFishMarket", -1, 64, -1};
  TLabel LblTechFishMarket{&TSTech11, "LblTechFishMarket", "解锁鱼市"};
  TCheckBox CkBxTechMilitaryFarm{&TSTech11, "CkBxTechMilitaryFarm", "科技"};
  TSpinEdit EdSpinTechMilitaryFarm{&TSTech11, "EdSpinTechMilitaryFarm", -1, 64, -1};
  TLabel LblTechMilitaryFarm{&TSTech11, "LblTechMilitaryFarm", "解锁军屯农"};


  // Its body runs after every member above has been constructed in declaration order, so it may
  // touch any control.
  TechParamControls();
  // Controls are built from the addresses of earlier members, and a member-wise copy would not
  // rebuild those links inside the new object, so copying and assignment are removed.
  TechParamControls(const TechParamControls&) = delete;
  TechParamControls& operator=(const TechParamControls&) = delete;
};

}  // namespace kelm

// The start values of the rows come from the parameter table.
#include "tech/params/tech_params.h"
