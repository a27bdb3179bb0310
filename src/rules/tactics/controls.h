#pragma once
// Controls of tab TSTactics, by group box in the order the tab shows them.
// Read by WriteTacticsRules (all but the troop special effects),
// WriteTroopSpecialEffects (group box GroupBox41) and by the tab's
// configuration elements.

#include <string>
#include <utility>
#include <vector>

#include "form/choice_items.h"
#include "form/controls.h"
#include "form/level_names.h"
#include "form/option_panels.h"
#include "form/status_names.h"

namespace kelm {

// The five attributes of a unit or general, in the order of their bytes.
inline std::vector<std::string> ScopeItems() { return {"仅战法", "战法和普攻"}; }


// Row k + 1 holds tactic number k.
inline std::vector<std::pair<std::string, std::string>> TacticBaseHitRows() {
  std::vector<std::pair<std::string, std::string>> rows = {
      {"00-突刺(枪)", "70"},   {"01-螺旋突(枪)", "70"}, {"02-二段突(枪)", "60"},
      {"03-熊手(戟)", "70"},   {"04-横扫(戟)", "70"},   {"05-旋风(戟)", "65"},
      {"06-火矢(弩)", "75"},   {"07-贯射(弩)", "70"},   {"08-乱射(弩)", "65"},
      {"09-突击(骑)", "70"},   {"10-突破(骑)", "65"},   {"11-突进(骑)", "60"},
      {"12-火矢(井栏)", "100"}, {"13-破碎(冲车)", "100"}, {"14-放射(木兽)", "100"},
      {"15-投石(投石)", "100"}, {"16-火矢(船)", "100"},  {"17-猛撞(艨艟)", "65"},
      {"18-投石(斗舰)", "100"}};
  for (int k = 19; k < 32; ++k) rows.emplace_back(std::to_string(k) + "-保留", "0");
  return rows;
}

// Row t + 1 holds terrain t; every key ends in a blank.
inline std::vector<std::pair<std::string, std::string>> FrontWidthRows() {
  const char* names[] = {"草地", "土",   "砂地", "湿地", "毒泉", "森", "川",
                         "河",   "海",   "荒地", "主径", "栈道", "渡所", "浅滩",
                         "岸",   "崖",   "都市", "关所", "港",  "小径"};
  const char* widths[] = {"4000", "4000", "4000", "3000", "3000", "3000", "3000",
                          "4000", "4000", "4000", "4000", "1000", "3000", "3000",
                          "3000", "1000", "4000", "4000", "4000", "2000"};
  std::vector<std::pair<std::string, std::string>> rows;
  for (int t = 0; t < 20; ++t) rows.emplace_back(std::to_string(t) + "-" + names[t] + " ", widths[t]);
  for (int t = 20; t < 32; ++t)
    rows.emplace_back(std::to_string(t) + "-地" + std::to_string(t) + " ", "4000");
  return rows;
}

// The nine troop kinds that head the rows and columns of the counter grid.
inline const std::vector<std::string>& CounterKindNames() {
  static const std::vector<std::string> names = {"枪",   "戟",   "弩",   "骑", "冲车",
                                                 "井栏", "投石", "舰船", "木兽"};
  return names;
}

// The factor of grid row `row` against column `col` (1..9) as the window
// starts with it.
inline std::string DefaultCounterCell(int col, int row) {
  static const char* const rows[9][9] = {
      {"1", "0.85", "1", "1.15", "1", "1", "1", "1", "1"},
      {"1.15", "1", "1", "0.85", "1", "1", "1", "1", "1"},
      {"1", "1", "1", "1", "0.85", "0.85", "0.85", "1", "0.85"},
      {"0.85", "1.15", "1", "1", "1", "1", "1", "1", "1"},
      {"1", "1", "1", "1", "1", "1", "1", "1", "1"},
      {"1", "1", "1", "1", "1", "1", "1", "1", "1"},
      {"1", "1", "1", "1", "1", "1", "1", "1", "1"},
      {"1", "1", "1", "1", "1", "1", "1", "0.8", "1"},
      {"1", "1", "1", "1", "1", "1", "1", "1", "1"},
  };
  return rows[row - 1][col - 1];
}

struct TacticsTab {
  TTabSheet TSTactics{"TSTactics", "战法"};

  // --- 战法成功率规则 ---
  TGroupBox GroupBox42{&TSTactics, "GroupBox42", " 战法成功率规则 "};
  TCheckBox CkBxAtkBHits{&GroupBox42, "CkBxAtkBHits", "自定义各种战法的基本成功率"};
  TSpeedButton SpBtnAtkBHitsShow{&GroupBox42, "SpBtnAtkBHitsShow", "战法成功率"};
  TPanel PnlAtkBHits{&GroupBox42, "PnlAtkBHits", "自定义战法基本成功率", false};
  TSpeedButton SpBtnAtkBHitsClose{&PnlAtkBHits, "SpBtnAtkBHitsClose", "×"};
  TValueListEditor VLEAtkBHits{&PnlAtkBHits, "VLEAtkBHits", "战法", "成功率", TacticBaseHitRows(),
                               KeyFilter::FamousRemark};
  TCheckBox CkBxAtkHitsPlusLv{&GroupBox42, "CkBxAtkHitsPlusLv", "部队适性修正:"};
  TLabel LblAtkHitsPlusLv{&GroupBox42, "LblAtkHitsPlusLv", "适性阈值"};
  TComboBox CbBxAtkHitsPlusLv{&GroupBox42, "CbBxAtkHitsPlusLv", LevelNameItems(), 1};
  TLabel LblAtkHitsPlusLvUnit{&GroupBox42, "LblAtkHitsPlusLvUnit", "加成比例"};
  TEdit EdAtkHitsPlusLv{&GroupBox42, "EdAtkHitsPlusLv", "5", KeyFilter::FamousRemark, 2};
  TCheckBox CkBxAtkHitsToEx{&GroupBox42, "CkBxAtkHitsToEx", "对异常状态部队:"};
  TRadioButton RdBtnAtkHitsToExA{&GroupBox42, "RdBtnAtkHitsToExA", "战法必成功", true};
  TRadioButton RdBtnAtkHitsToExB{&GroupBox42, "RdBtnAtkHitsToExB", "成功率增加"};
  TEdit EdAtkHitsToEx{&GroupBox42, "EdAtkHitsToEx", "10", KeyFilter::FamousRemark, 3};
  TCheckBox CkBxAtkHitsPlusAttr{&GroupBox42, "CkBxAtkHitsPlusAttr", "部队"};
  TComboBox CbBxAtkHitsPlusAttr{&GroupBox42, "CbBxAtkHitsPlusAttr", AttributeItems(), 0};
  TLabel LblAtkHitsPlusAttr{&GroupBox42, "LblAtkHitsPlusAttr", "修正:"};
  TLabel LblAtkHitsPlusAttrH{&GroupBox42, "LblAtkHitsPlusAttrH", "较高加成"};
  TEdit EdAtkHitsPlusAttrH{&GroupBox42, "EdAtkHitsPlusAttrH", "20", KeyFilter::FamousRemark, 3};
  TLabel LblAtkHitsPlusAttrL{&GroupBox42, "LblAtkHitsPlusAttrL", "较低衰减"};
  TEdit EdAtkHitsPlusAttrL{&GroupBox42, "EdAtkHitsPlusAttrL", "10", KeyFilter::FamousRemark, 3};
  TCheckBox CkBxAtkHitsLL{&GroupBox42, "CkBxAtkHitsLL", "战法成功率下限"};
  TEdit EdAtkHitsLL{&GroupBox42, "EdAtkHitsLL", "0", KeyFilter::FamousRemark, 3};
  TCheckBox CkBxAtkHitsUL{&GroupBox42, "CkBxAtkHitsUL", "战法成功率上限"};
  TEdit EdAtkHitsUL{&GroupBox42, "EdAtkHitsUL", "100", KeyFilter::FamousRemark, 3};

  // --- 战法和普攻暴击率规则 ---
  TGroupBox GroupBox40{&TSTactics, "GroupBox40", " 战法和普攻暴击率规则 "};
  TCheckBox CkBxAtkBBurst{&GroupBox40, "CkBxAtkBBurst", "战法基本暴击率"};
  TEdit EdAtkBBurst{&GroupBox40, "EdAtkBBurst", "1", KeyFilter::FamousRemark, 3};
  TCheckBox CkBxAtkBurstPlus1{&GroupBox40, "CkBxAtkBurstPlus1", "每级适性加暴击率"};
  TEdit EdAtkBurstPlus1{&GroupBox40, "EdAtkBurstPlus1", "1", KeyFilter::FamousRemark, 2};
  TCheckBox CkBxAtkBurstPlus2{&GroupBox40, "CkBxAtkBurstPlus2", "部队"};
  TComboBox CbBxAtkBurstPlus2Attr{&GroupBox40, "CbBxAtkBurstPlus2Attr", AttributeItems(), 1};
  TLabel LblAtkBurstPlus2{&GroupBox40, "LblAtkBurstPlus2", "增加暴击率:"};
  TLabel LblAtkBurstPlus2Threshold{&GroupBox40, "LblAtkBurstPlus2Threshold", "阈值"};
  TEdit EdAtkBurstPlus2Threshold{&GroupBox40, "EdAtkBurstPlus2Threshold", "60",
                                 KeyFilter::FamousRemark, 3};
  TLabel LblAtkBurstPlus2Mul{&GroupBox40, "LblAtkBurstPlus2Mul", "加成比例"};
  TEdit EdAtkBurstPlus2Mul{&GroupBox40, "EdAtkBurstPlus2Mul", "5", KeyFilter::FamousRemark, 3};
  TCheckBox CkBxAtkBurstPlus3{&GroupBox40, "CkBxAtkBurstPlus3", "关系修正:"};
  TLabel LblAtkBurstPlus3QM{&GroupBox40, "LblAtkBurstPlus3QM", "亲密＋"};
  TEdit EdAtkBurstPlus3QM{&GroupBox40, "EdAtkBurstPlus3QM", "2", KeyFilter::FamousRemark, 3};
  TLabel LblAtkBurstPlus3ZJ{&GroupBox40, "LblAtkBurstPlus3ZJ", "仲介＋"};
  TEdit EdAtkBurstPlus3ZJ{&GroupBox40, "EdAtkBurstPlus3ZJ", "4", KeyFilter::FamousRemark, 3};
  TLabel LblAtkBurstPlus3YW{&GroupBox40, "LblAtkBurstPlus3YW", "厌恶－"};
  TEdit EdAtkBurstPlus3YW{&GroupBox40, "EdAtkBurstPlus3YW", "5", KeyFilter::FamousRemark, 3};
  TCheckBox CkBxAtkBurstPlus4{&GroupBox40, "CkBxAtkBurstPlus4", "部队士气增加暴击率:"};
  TLabel LblAtkBurstPlus4Threshold{&GroupBox40, "LblAtkBurstPlus4Threshold", "阈值"};
  TEdit EdAtkBurstPlus4Threshold{&GroupBox40, "EdAtkBurstPlus4Threshold", "80",
                                 KeyFilter::FamousRemark, 3};
  TLabel LblAtkBurstPlus4Mul{&GroupBox40, "LblAtkBurstPlus4Mul", "加成比例"};
  TEdit EdAtkBurstPlus4Mul{&GroupBox40, "EdAtkBurstPlus4Mul", "0", KeyFilter::FamousRemark, 3};

  // --- 伤害修正规则 ---
  TGroupBox GroupBox3{&TSTactics, "GroupBox3", " 伤害修正规则 "};
  TCheckBox CkBxBurstDamage{&GroupBox3, "CkBxBurstDamage", "暴击伤害加成:"};
  TLabel LblBurstDamage2Army{&GroupBox3, "LblBurstDamage2Army", "对部队"};
  TEdit EdBurstDamage2Army{&GroupBox3, "EdBurstDamage2Army", "15", KeyFilter::FamousRemark, 3};
  TLabel LblBurstDamage2Arch{&GroupBox3, "LblBurstDamage2Arch", "对建筑"};
  TEdit EdBurstDamage2Arch{&GroupBox3, "EdBurstDamage2Arch", "15", KeyFilter::FamousRemark, 3};
  TCheckBox CkBxDamagePlus{&GroupBox3, "CkBxDamagePlus", "武将"};
  TComboBox CbBxDamagePlusAttr{&GroupBox3, "CbBxDamagePlusAttr", AttributeItems(), 1};
  TLabel LblDamagePlus{&GroupBox3, "LblDamagePlus", "对伤害加成:"};
  TLabel LblDamagePlusThreshold{&GroupBox3, "LblDamagePlusThreshold", "阈值"};
  TEdit EdDamagePlusThreshold{&GroupBox3, "EdDamagePlusThreshold", "70", KeyFilter::FamousRemark, 3};
  TLabel LblDamagePlusMul{&GroupBox3, "LblDamagePlusMul", "加成比例"};
  TEdit EdDamagePlusMul{&GroupBox3, "EdDamagePlusMul", "50", KeyFilter::FamousRemark, 3};
  TLabel LblDamagePlusScen{&GroupBox3, "LblDamagePlusScen", "适用于"};
  TComboBox CbBxDamagePlusScen{&GroupBox3, "CbBxDamagePlusScen", ScopeItems(), 0};
  TLabel LblDamagePlusFilter{&GroupBox3, "LblDamagePlusFilter", "加成武将类型"};
  TComboBox CbBxDamagePlusFilter{&GroupBox3, "CbBxDamagePlusFilter",
                                 {"所有武将", "仅主将", "仅副将"}, 0};
  TCheckBox CkBxReflectDamage{&GroupBox3, "CkBxReflectDamage", "所受反伤倍率:"};
  TLabel LblReflectDamage2Tactis{&GroupBox3, "LblReflectDamage2Tactis", "对战法"};
  TEdit EdReflectDamage2Tactis{&GroupBox3, "EdReflectDamage2Tactis", "40", KeyFilter::FamousRemark, 3};
  TLabel LblReflectDamage2Normal{&GroupBox3, "LblReflectDamage2Normal", "对普攻"};
  TEdit EdReflectDamage2Normal{&GroupBox3, "EdReflectDamage2Normal", "90", KeyFilter::FamousRemark, 3};
  TCheckBox CkBxCoAtk{&GroupBox3, "CkBxCoAtk", "一齐攻击伤害倍率"};
  TEdit EdCoAtk{&GroupBox3, "EdCoAtk", "100", KeyFilter::FamousRemark, 3};
  TCheckBox CkBxHardDec{&GroupBox3, "CkBxHardDec", "超级玩家伤害衰减"};
  TEdit EdHardDec{&GroupBox3, "EdHardDec", "25", KeyFilter::FamousRemark, 3};
  TCheckBox CkBxArmyVsArmy{&GroupBox3, "CkBxArmyVsArmy", "自定义兵种相克"};
  TSpeedButton SpBtnArmyVsArmyShow{&GroupBox3, "SpBtnArmyVsArmyShow", "兵种相克参数"};
  TLabel LblArmyVsArmyScen{&GroupBox3, "LblArmyVsArmyScen", "适用于"};
  TComboBox CbBxArmyVsArmyScen{&GroupBox3, "CbBxArmyVsArmyScen", ScopeItems(), 0};
  TPanel PnlArmyVsArmy{&GroupBox3, "PnlArmyVsArmy", "自定义兵种相克参数", false};
  TSpeedButton SpBtnArmyVsArmyClose{&PnlArmyVsArmy, "SpBtnArmyVsArmyClose", "×"};
  TStringGrid GridArmyVsArmy{&PnlArmyVsArmy, "GridArmyVsArmy", 10, 10, KeyFilter::ArmyVsArmy};

  // --- 新伤害计算规则 ---
  TGroupBox GroupBox17{&TSTactics, "GroupBox17", " 新伤害计算规则 "};
  TCheckBox CkBxNewDamageRule{&GroupBox17, "CkBxNewDamageRule", "启用新伤害公式:"};
  TLabel LblGlobalDamageRatio{&GroupBox17, "LblGlobalDamageRatio", "系数K"};
  TEdit EdGlobalDamageRatio{&GroupBox17, "EdGlobalDamageRatio", "20", KeyFilter::FamousRemark, 4};
  TLabel LblGlobalDamageSlope{&GroupBox17, "LblGlobalDamageSlope", "常数C"};
  TEdit EdGlobalDamageSlope{&GroupBox17, "EdGlobalDamageSlope", "100", KeyFilter::FamousRemark, 4};
  TLabel LblGlobalDamageFloor{&GroupBox17, "LblGlobalDamageFloor", "常数P"};
  TEdit EdGlobalDamageFloor{&GroupBox17, "EdGlobalDamageFloor", "50", KeyFilter::FamousRemark, 3};
  TLabel LblNormalAtk{&GroupBox17, "LblNormalAtk", "普攻威力"};
  TEdit EdNormalAtk{&GroupBox17, "EdNormalAtk", "0", KeyFilter::FamousRemark, 3};
  TSpeedButton SpBtnBattleFrontWidthShow{&GroupBox17, "SpBtnBattleFrontWidthShow", "战线宽度"};
  TLabel LblRangeDamageReduce{&GroupBox17, "LblRangeDamageReduce", "每格远程射击衰减"};
  TEdit EdRangeDamageReduce{&GroupBox17, "EdRangeDamageReduce", "20", KeyFilter::FamousRemark, 2};
  TPanel PnlBattleFrontWidth{&GroupBox17, "PnlBattleFrontWidth", "自定义地形战线宽度", false};
  TSpeedButton SpBtnBattleFrontWidthClose{&PnlBattleFrontWidth, "SpBtnBattleFrontWidthClose", "×"};
  TValueListEditor VLEBattleFrontWidth{&PnlBattleFrontWidth, "VLEBattleFrontWidth", "地形",
                                       "战线宽度", FrontWidthRows(), KeyFilter::FamousRemark};

  // --- 其它规则 ---
  TGroupBox GroupBox20{&TSTactics, "GroupBox20", " 其它规则 "};
  TCheckBox CkBxCaptureBase{&GroupBox20, "CkBxCaptureBase", "基本捕获概率"};
  TEdit EdCaptureBase{&GroupBox20, "EdCaptureBase", "0", KeyFilter::ExpGain, 4};
  TCheckBox CkBxCaptureNoHalf{&GroupBox20, "CkBxCaptureNoHalf", "超级难度玩家捕获率不减半"};
  TCheckBox CkBxHelpAttack{&GroupBox20, "CkBxHelpAttack", "辅助攻击概率:"};
  TLabel LblHelpAttackQM{&GroupBox20, "LblHelpAttackQM", "亲密"};
  TEdit EdHelpAttackQM{&GroupBox20, "EdHelpAttackQM", "30", KeyFilter::FamousRemark, 3};
  TLabel LblHelpAttackZJ{&GroupBox20, "LblHelpAttackZJ", "仲介"};
  TEdit EdHelpAttackZJ{&GroupBox20, "EdHelpAttackZJ", "50", KeyFilter::FamousRemark, 3};
  TLabel LblHelpAttackYZ{&GroupBox20, "LblHelpAttackYZ", "一族"};
  TEdit EdHelpAttackYZ{&GroupBox20, "EdHelpAttackYZ", "20", KeyFilter::FamousRemark, 3};
  TCheckBox CkBxHelpAttackNoHalf{&GroupBox20, "CkBxHelpAttackNoHalf", "辅助攻击伤害不减半"};
  TCheckBox CkBxHelpAttackNoBase{&GroupBox20, "CkBxHelpAttackNoBase", "辅助攻击伤害无下限"};

  // --- 各兵种特效参数 ---
  TGroupBox GroupBox41{&TSTactics, "GroupBox41", " 各兵种特效参数 "};
  TPageControl PCSpecialEffect{&GroupBox41, "PCSpecialEffect"};
  TTabSheet TS1{"TS1", "枪兵"};
  TTabSheet TS2{"TS2", "戟兵"};
  TTabSheet TS3{"TS3", "弩兵"};
  TTabSheet TS4{"TS4", "骑兵"};
  TTabSheet TS5{"TS5", "攻具"};
  TTabSheet TS6{"TS6", "水军"};

  // 枪兵
  TCheckBox CkBxQLevel2Chaos{&TS1, "CkBxQLevel2Chaos", "螺旋突刺施加状态"};
  TComboBox CbBxQLevel2Status{&TS1, "CbBxQLevel2Status", DefaultStatusNames(), 0};
  TLabel LblQLevel2ChaosBase{&TS1, "LblQLevel2ChaosBase", "概率"};
  TEdit EdQLevel2ChaosBase{&TS1, "EdQLevel2ChaosBase", "15", KeyFilter::FamousRemark, 3};
  TLabel LblQLevel2ChaosBurst{&TS1, "LblQLevel2ChaosBurst", "暴击"};
  TEdit EdQLevel2ChaosBurst{&TS1, "EdQLevel2ChaosBurst", "100", KeyFilter::FamousRemark, 3};
  TCheckBox CkBxQLevel3Chaos{&TS1, "CkBxQLevel3Chaos", "突刺撞击施加状态"};
  TComboBox CbBxQLevel3Status{&TS1, "CbBxQLevel3Status", DefaultStatusNames(), 0};
  TLabel LblQLevel3ChaosBase{&TS1, "LblQLevel3ChaosBase", "概率"};
  TEdit EdQLevel3ChaosBase{&TS1, "EdQLevel3ChaosBase", "15", KeyFilter::FamousRemark, 3};
  TLabel LblQLevel3ChaosBurst{&TS1, "LblQLevel3ChaosBurst", "暴击"};
  TEdit EdQLevel3ChaosBurst{&TS1, "EdQLevel3ChaosBurst", "100", KeyFilter::FamousRemark, 3};
  TCheckBox CkBxQATactisDamage{&TS1, "CkBxQATactisDamage", "突刺穿透伤害:"};
  TLabel LblQATactisDamageRate{&TS1, "LblQATactisDamageRate", "为前续伤害的"};
  TEdit EdQATactisDamageRate{&TS1, "EdQATactisDamageRate", "25", KeyFilter::FamousRemark, 3};
  TLabel LblQATactisDamagePercent{&TS1, "LblQATactisDamagePercent", "%"};

  // 戟兵
  TCheckBox CkBxSpecialCapJI{&TS2, "CkBxSpecialCapJI", "戟兵战法增加捕获概率"};
  TEdit EdSpecialCapJI{&TS2, "EdSpecialCapJI", "30", KeyFilter::FamousRemark, 3};

  // 弩兵
  TCheckBox CkBxSpecialInjBase{&TS3, "CkBxSpecialInjBase", "狙伤基本概率:"};
  TLabel LblSpecialInjBase1{&TS3, "LblSpecialInjBase1", "火矢"};
  TEdit EdSpecialInjBase1{&TS3, "EdSpecialInjBase1", "0", KeyFilter::FamousRemark, 3};
  TLabel LblSpecialInjBase2{&TS3, "LblSpecialInjBase2", "贯射"};
  TEdit EdSpecialInjBase2{&TS3, "EdSpecialInjBase2", "1", KeyFilter::FamousRemark, 3};
  TLabel LblSpecialInjBase3{&TS3, "LblSpecialInjBase3", "乱射"};
  TEdit EdSpecialInjBase3{&TS3, "EdSpecialInjBase3", "2", KeyFilter::FamousRemark, 3};
  TCheckBox CkBxSpecialInjBurst{&TS3, "CkBxSpecialInjBurst", "暴击增加狙伤概率"};
  TEdit EdSpecialInjBurst{&TS3, "EdSpecialInjBurst", "1", KeyFilter::FamousRemark, 3};
  TCheckBox CkBxForestNoAtk{&TS3, "CkBxForestNoAtk", "森林地形禁止远程普攻:"};
  TRadioButton RdBtnForestNoAtkNU{&TS3, "RdBtnForestNoAtkNU", "仅弩兵", true};
  TRadioButton RdBtnForestNoAtkAll{&TS3, "RdBtnForestNoAtkAll", "所有兵种"};

  // 骑兵
  TCheckBox CkBxSpecialPKBase{&TS4, "CkBxSpecialPKBase", "强制单挑基本概率"};
  TEdit EdSpecialPKBase{&TS4, "EdSpecialPKBase", "0", KeyFilter::FamousRemark, 3};
  TCheckBox CkBxSpecialPKWithoutCond{&TS4, "CkBxSpecialPKWithoutCond", "必然进入强制单挑计算"};
  TCheckBox CkBxSpecialKillBase{&TS4, "CkBxSpecialKillBase", "讨死基本概率:"};
  TLabel LblSpecialKillBase1{&TS4, "LblSpecialKillBase1", "突击"};
  TEdit EdSpecialKillBase1{&TS4, "EdSpecialKillBase1", "0", KeyFilter::FamousRemark, 3};
  TLabel LblSpecialKillBase2{&TS4, "LblSpecialKillBase2", "突进"};
  TEdit EdSpecialKillBase2{&TS4, "EdSpecialKillBase2", "2", KeyFilter::FamousRemark, 3};
  TCheckBox CkBxSpecialKillPlus{&TS4, "CkBxSpecialKillPlus", "附加讨死概率:"};
  TLabel LblSpecialKillBurst{&TS4, "LblSpecialKillBurst", "暴击"};
  TEdit EdSpecialKillBurst{&TS4, "EdSpecialKillBurst", "2", KeyFilter::FamousRemark, 3};
  TLabel LblSpecialKillHDM{&TS4, "LblSpecialKillHDM", "高战死"};
  TEdit EdSpecialKillHDM{&TS4, "EdSpecialKillHDM", "2", KeyFilter::FamousRemark, 3};
  TCheckBox CkBxQBvsJD{&TS4, "CkBxQBvsJD", "攻击据点兵力倍率"};
  TEdit EdQBvsJD{&TS4, "EdQBvsJD", "100", KeyFilter::FamousRemark, 3};
  TCheckBox CkBxQBvsSS{&TS4, "CkBxQBvsSS", "攻击设施耐久倍率"};
  TEdit EdQBvsSS{&TS4, "EdQBvsSS", "100", KeyFilter::FamousRemark, 3};

  // 攻具
  TCheckBox CkBxJLvsJD{&TS5, "CkBxJLvsJD", "井栏攻击据点兵力"};
  TEdit EdJLvsJD{&TS5, "EdJLvsJD", "180", KeyFilter::FamousRemark, 3};
  TLabel LblJLvsJDPercent{&TS5, "LblJLvsJDPercent", "%"};
  TCheckBox CkBxTSvsJD{&TS5, "CkBxTSvsJD", "投石攻击据点兵力"};
  TEdit EdTSvsJD{&TS5, "EdTSvsJD", "120", KeyFilter::FamousRemark, 3};
  TLabel LblTSvsJDPercent{&TS5, "LblTSvsJDPercent", "%"};
  TCheckBox CkBxSameSpread{&TS5, "CkBxSameSpread", "霹雳波及伤害一致"};

  // 水军
  TCheckBox CkBxNavyFree{&TS6, "CkBxNavyFree", "水军可自由下水上岸，并在研究难所行军后可进入川地形"};
  TLabel LblNavyFreeNote{&TS6, "LblNavyFreeNote",
                         "从港、浅滩、渡所以外的地形下水或上岸消耗所有行动力"};
  TCheckBox CkBxNavyFreeAdv{&TS6, "CkBxNavyFreeAdv", ""};
  TLabel LblNavyFreeAdvNote{&TS6, "LblNavyFreeAdvNote",
                            "高级：使用在全局文件中设定的各兵种在岸和川移动消耗和可施放战法配置"};
  TCheckBox CkBxNoBoatInSea{&TS6, "CkBxNoBoatInSea", "小船不可进入海地形"};
  TCheckBox CkBxNoShipInStream{&TS6, "CkBxNoShipInStream", "大船不可进入川地形"};
  TCheckBox CkBxSpecAreaAllowed{&TS6, "CkBxSpecAreaAllowed", "允许对不可进入地格施展攻击和计策"};

  TacticsTab() {
    for (TTabSheet* page : {&TS1, &TS2, &TS3, &TS4, &TS5, &TS6}) PCSpecialEffect.AddPage(*page);

    for (int i = 1; i < 10; ++i) {
      GridArmyVsArmy.SetCell(i, 0, CounterKindNames()[i - 1]);
      GridArmyVsArmy.SetCell(0, i, CounterKindNames()[i - 1]);
      for (int r = 1; r < 10; ++r) GridArmyVsArmy.SetCell(i, r, DefaultCounterCell(i, r));
    }

    for (TSpeedButton* show : {&SpBtnAtkBHitsShow, &SpBtnBattleFrontWidthShow, &SpBtnArmyVsArmyShow})
      show->Link = true;
    WireDetailPanels({{&SpBtnAtkBHitsShow, &SpBtnAtkBHitsClose, &PnlAtkBHits},
                      {&SpBtnBattleFrontWidthShow, &SpBtnBattleFrontWidthClose, &PnlBattleFrontWidth},
                      {&SpBtnArmyVsArmyShow, &SpBtnArmyVsArmyClose, &PnlArmyVsArmy}});

    // The navy's finer options apply only with the navy rule itself; the
    // advanced box leaves the game's terrain data as it is, and with it the
    // two ship options, which then apply only without it.
    WireEnabler(CkBxNavyFree, {&CkBxNavyFreeAdv});
    ApplyEnabler(CkBxNavyFree, {&CkBxNavyFreeAdv});
    WireEnabledWhile({&CkBxNavyFree, &CkBxNavyFreeAdv}, {&CkBxNoBoatInSea, &CkBxNoShipInStream},
                     [this] { return CkBxNavyFree.Checked() && !CkBxNavyFreeAdv.Checked(); });
    LinkCaptionLabel(CkBxNavyFreeAdv, LblNavyFreeAdvNote);
  }
  TacticsTab(const TacticsTab&) = delete;
  TacticsTab& operator=(const TacticsTab&) = delete;

  // The tab's list of level names (item i = level i), for the level dialog
  // and the configuration reader.
  std::vector<LevelNameList> TacticsLevelNameLists() { return {{&CbBxAtkHitsPlusLv, 0}}; }
};

}  // namespace kelm
