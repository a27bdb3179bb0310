/*
 * Declares the generals tab as one struct that owns all its form controls by value. Each control
 * is built from its parent (the tab sheet, a group box or a detail panel), its name, and a caption
 * or default text; edits also take a key filter and a maximum length. Members are initialised in
 * declaration order, so every parent is declared above its children, and the group boxes follow
 * the order the tab shows them in. Helpers at the top supply the appointment items and the default
 * experience rows. The constructor ties each of the four show buttons to its detail panel, and the
 * option tables in options.cpp and the writers reach the controls by member name.
 */
#pragma once
// Controls of tab TSGeneral, by group box in the order the tab shows them.
// Read by WriteGeneralRules, WriteExpGainRules and WriteTreasureRules and by
// the tab's configuration elements.

#include <string>
#include <utility>
#include <vector>

#include "form/controls.h"
#include "form/level_names.h"
#include "form/option_panels.h"

namespace kelm {

// Items of the three appointment lists: one ability or the sum of two.
inline const std::vector<std::string>& AppointItems() {
  // Built once on first call and shared by all three appointment combo boxes. The order must match
  // AppointPairs in options.cpp, because the chosen index is looked up there: item 5, "统+武", maps
  // to pair {0, 1}, and items 0 to 4 map to an ability paired with itself.
  static const std::vector<std::string> items = {
      "统", "武", "智", "政", "魅", "统+武", "统+智", "统+政",
      "统+魅", "武+智", "武+政", "武+魅", "智+政", "智+魅", "政+魅"};
  return items;
}

// Rows of the experience table: row i is the experience needed to reach level i.
inline std::vector<std::pair<std::string, std::string>> LevelExpRows() {
  std::vector<std::pair<std::string, std::string>> rows;
  // Starts at 1, so level 0 gets no row. Editor row k then feeds entry k-1 of the table in
  // WriteLevelLimit, and DefaultAptitudeExp gives the same defaults there: 150 for entry 0, 200
  // for entry 1 and 250 for the rest.
  for (int level = 1; level < kLevelCount; ++level)
    rows.emplace_back(DefaultLevelNames()[level],
                      level == 1 ? "150" : level == 2 ? "200" : "250");
  return rows;
}

// The option tables in options.cpp and GainOption name these members directly, and
// general_sites.cpp builds one instance of its own only to read addresses. Renaming or removing a
// control therefore means changing those tables as well.
struct GeneralTab {
  // The root control, which every group box names as its parent.
  TTabSheet TSGeneral{"TSGeneral", "武将"};

  // --- 武将情报 ---
  TGroupBox GroupBox5{&TSGeneral, "GroupBox5", " 武将情报 "};
  // When ticked, WriteNames installs both name hooks, loads the Enable UI data file and writes
  // each width class's wide byte.
  TCheckBox CkBxExpandGeneralName{&GroupBox5, "CkBxExpandGeneralName", "扩展武将姓名为各4个汉字"};

  // --- 能力适性上限规则 ---
  TGroupBox GroupBox2{&TSGeneral, "GroupBox2", " 能力适性上限规则 "};
  TCheckBox CkBxABMaximum{&GroupBox2, "CkBxABMaximum", "能力最大上限"};
  // A maximum length of 3 covers the 1 to 250 range that WriteAbilityMaximum accepts.
  TEdit EdABMaximum{&GroupBox2, "EdABMaximum", "100", KeyFilter::FamousRemark, 3};
  TCheckBox CkBxABExpLimit{&GroupBox2, "CkBxABExpLimit", "能力成长上限"};
  TEdit EdABExpLimit{&GroupBox2, "EdABExpLimit", "30", KeyFilter::FamousRemark, 3};
  TCheckBox CkBxABTrainExpLimit{&GroupBox2, "CkBxABTrainExpLimit", "能力培养上限"};
  TEdit EdABTrainExpLimit{&GroupBox2, "EdABTrainExpLimit", "20", KeyFilter::FamousRemark, 3};
  TCheckBox CkBxLvLimit{&GroupBox2, "CkBxLvLimit", "适性成长上限"};
  TComboBox CbBxLvLimit{&GroupBox2, "CbBxLvLimit", LevelNameItems(), 3};
  TSpeedButton SpBtnLvExpShow{&GroupBox2, "SpBtnLvExpShow", "适性升级经验"};
  TButton BtnDefineLevelName{&GroupBox2, "BtnDefineLevelName", "适性名称"};
  // This panel and its close button are wired to SpBtnLvExpShow by WireDetailPanels in the
  // constructor.
  TPanel PnlLvExp{&GroupBox2, "PnlLvExp", "自定义适性升级经验", false};
  TSpeedButton SpBtnLvExpClose{&PnlLvExp, "SpBtnLvExpClose", "×"};
  // WriteLevelLimit reads these values by 1-based row and checks each against 1 to 250, but only
  // when CkBxLvLimit is ticked.
  TValueListEditor VLELvExp{&PnlLvExp, "VLELvExp", "达到适性", "需要经验", LevelExpRows(),
                            KeyFilter::FamousRemark};

  // --- 武将功绩规则 ---
  TGroupBox GroupBox44{&TSGeneral, "GroupBox44", " 武将功绩规则 "};
  TCheckBox CkBxContribGain{&GroupBox44, "CkBxContribGain", "功绩获取倍率"};
  TEdit EdContribGain{&GroupBox44, "EdContribGain", "100", KeyFilter::FamousRemark, 3};
  TLabel LblContribGainPercent{&GroupBox44, "LblContribGainPercent", "%"};
  TCheckBox CkBxContribLimit{&GroupBox44, "CkBxContribLimit", "功绩上限"};
  // Five characters cover the upper bound of 60000 that MeritOptions checks.
  TEdit EdContribLimit{&GroupBox44, "EdContribLimit", "60000", KeyFilter::FamousRemark, 5};
  TCheckBox CkBxPerOfficialRank{&GroupBox44, "CkBxPerOfficialRank", "每级官阶所需功绩"};
  TEdit EdPerOfficialRank{&GroupBox44, "EdPerOfficialRank", "4000", KeyFilter::FamousRemark, 4};
  TCheckBox CkBxAIAppoint{&GroupBox44, "CkBxAIAppoint", "封官规则:"};
  TLabel LblAppointWu{&GroupBox44, "LblAppointWu", "武官"};
  // The selected index is the position passed to AppointValue. AppointPosition ignores it and
  // returns -1 whenever CkBxAIAppoint is unticked.
  TComboBox CbBxAppointWu{&GroupBox44, "CbBxAppointWu", AppointItems(), 5};
  TLabel LblAppointWen{&GroupBox44, "LblAppointWen", "文官"};
  TComboBox CbBxAppointWen{&GroupBox44, "CbBxAppointWen", AppointItems(), 12};
  TLabel LblAppointGao{&GroupBox44, "LblAppointGao", "最高"};
  TComboBox CbBxAppointGao{&GroupBox44, "CbBxAppointGao", AppointItems(), 6};
  TCheckBox CkBxNobilityRank{&GroupBox44, "CkBxNobilityRank", "爵位规则"};
  TSpeedButton SpBtnNobilityRankShow{&GroupBox44, "SpBtnNobilityRankShow", "爵位所需城市"};
  TPanel PnlNobilityRank{&GroupBox44, "PnlNobilityRank", "自定义爵位所需城市", false};
  TSpeedButton SpBtnNobilityRankClose{&PnlNobilityRank, "SpBtnNobilityRankClose", "×"};
  // WriteNobility reads only the values, by row, so the nine rows must stay in the order of the
  // nobility table. Each value is checked against 1 to 42.
  TValueListEditor VLENobilityRank{&PnlNobilityRank, "VLENobilityRank", "爵位", "需要城市",
                                   {{"0:皇帝", "24"}, {"1:王", "20"}, {"2:公", "18"},
                                    {"3:大司马", "14"}, {"4:大将军", "12"}, {"5:五官", "8"},
                                    {"6:羽林", "6"}, {"7:州牧", "4"}, {"8:州刺史", "2"}},
                                   KeyFilter::FamousRemark};

  // --- 武将培养规则 ---
  TGroupBox GroupBox39{&TSGeneral, "GroupBox39", " 武将培养规则 "};
  // The three edits below hold the low, middle and high limits. AbilityTrainLimit writes each of
  // them for all five abilities, checked against 0 to 250.
  TCheckBox CkBxABTrainLimit{&GroupBox39, "CkBxABTrainLimit", "能力培养相应上限:"};
  TLabel LblABTrainLimitL{&GroupBox39, "LblABTrainLimitL", "低"};
  TEdit EdABTrainLimitL{&GroupBox39, "EdABTrainLimitL", "70", KeyFilter::FamousRemark, 3};
  TLabel LblABTrainLimitM{&GroupBox39, "LblABTrainLimitM", "中"};
  TEdit EdABTrainLimitM{&GroupBox39, "EdABTrainLimitM", "80", KeyFilter::FamousRemark, 3};
  TLabel LblABTrainLimitH{&GroupBox39, "LblABTrainLimitH", "高"};
  TEdit EdABTrainLimitH{&GroupBox39, "EdABTrainLimitH", "95", KeyFilter::FamousRemark, 3};
  TCheckBox CkBxLvTrainLimit{&GroupBox39, "CkBxLvTrainLimit", "适性培养相应上限:"};
  TLabel LblLvTrainLimitB{&GroupBox39, "LblLvTrainLimitB", "Ｂ"};
  // The selected index is written as a 32-bit value for every aptitude. If the box is unticked or
  // nothing valid is selected, WriteTraining uses kTrainLimitOffB instead.
  TComboBox CbBxLvTrainLimitB{&GroupBox39, "CbBxLvTrainLimitB", LevelNameItems(), 1};
  TLabel LblLvTrainLimitA{&GroupBox39, "LblLvTrainLimitA", "Ａ"};
  TComboBox CbBxLvTrainLimitA{&GroupBox39, "CbBxLvTrainLimitA", LevelNameItems(), 2};
  TCheckBox CkBxLvTrainNoCond{&GroupBox39, "CkBxLvTrainNoCond",
                              "可以跨越多个适性等级进行适性培养"};
  TCheckBox CkBxTrainPeriod{&GroupBox39, "CkBxTrainPeriod", "能力、适性和特技培养周期"};
  // Two characters cover the 1 to 10 range that TrainPeriod checks.
  TEdit EdTrainPeriod{&GroupBox39, "EdTrainPeriod", "3", KeyFilter::FamousRemark, 2};
  TLabel LblTrainPeriodUnit{&GroupBox39, "LblTrainPeriodUnit", "旬"};
  TCheckBox CkBxABExpGain{&GroupBox39, "CkBxABExpGain", "能力经验获取增益／衰减"};
  TSpeedButton SpBtnABExpGainShow{&GroupBox39, "SpBtnABExpGainShow", "能力经验获取"};
  TCheckBox CkBxLvExpGain{&GroupBox39, "CkBxLvExpGain", "适性经验获取增益／衰减"};
  TSpeedButton SpBtnLvExpGainShow{&GroupBox39, "SpBtnLvExpGainShow", "适性经验获取"};
  TPanel PnlABExpGain{&GroupBox39, "PnlABExpGain", "自定义能力经验获取", false};
  TSpeedButton SpBtnABExpGainClose{&PnlABExpGain, "SpBtnABExpGainClose", "×"};
  // These five rows fill gain table bytes 0 to 4. A value from -10 to 10 is stored as a byte, so
  // -3 becomes 0xFD.
  TValueListEditor VLEABExpGain{&PnlABExpGain, "VLEABExpGain", "能力", "增益／衰减",
                                {{"统率", "0"}, {"武力", "0"}, {"智力", "0"}, {"政治", "0"},
                                 {"魅力", "0"}},
                                KeyFilter::ExpGain};
  TPanel PnlLvExpGain{&GroupBox39, "PnlLvExpGain", "自定义适性经验获取", false};
  TSpeedButton SpBtnLvExpGainClose{&PnlLvExpGain, "SpBtnLvExpGainClose", "×"};
  // These six rows fill table bytes 6 to 11; byte 5 stays zero.
  TValueListEditor VLELvExpGain{&PnlLvExpGain, "VLELvExpGain", "兵科适性", "增益／衰减",
                                {{"枪", "0"}, {"戟", "0"}, {"弩", "0"}, {"骑", "0"},
                                 {"攻", "0"}, {"水", "0"}},
                                KeyFilter::ExpGain};

  // --- 忠诚与俘虏规则 ---
  TGroupBox GroupBox8{&TSGeneral, "GroupBox8", " 忠诚与俘虏规则 "};
  TCheckBox CkBxLoyaltyDownLimit{&GroupBox8, "CkBxLoyaltyDownLimit", "忠诚下降基数上限"};
  TEdit EdLoyaltyDownLimit{&GroupBox8, "EdLoyaltyDownLimit", "4", KeyFilter::FamousRemark, 3};
  TCheckBox CkBxCharmToLoyalty{&GroupBox8, "CkBxCharmToLoyalty", "君主魅力对忠诚下降概率有影响"};
  TCheckBox CkBxCaptiveCost{&GroupBox8, "CkBxCaptiveCost", "俘虏每月支出"};
  TEdit EdCaptiveCost{&GroupBox8, "EdCaptiveCost", "50", KeyFilter::FamousRemark, 3};
  TCheckBox CkBxEscapeLocation{&GroupBox8, "CkBxEscapeLocation", "俘虏逃脱:"};
  // The index selects a row of kEscapeLocationBytes in WriteCaptives, so these four items must
  // stay aligned with that table.
  TComboBox CbBxEscapeLocation{&GroupBox8, "CbBxEscapeLocation",
                               {"禁止逃走", "仅据点", "仅部队", "都会逃走"}, 1};
  TCheckBox CkBxEscapeRelation{&GroupBox8, "CkBxEscapeRelation", "逃脱概率与被俘时长无关"};
  TCheckBox CkBxEscapeRatio{&GroupBox8, "CkBxEscapeRatio", "逃脱概率系数"};
  // Five characters cover the upper bound of 10000 that EscapeRatio checks.
  TEdit EdEscapeRatio{&GroupBox8, "EdEscapeRatio", "60", KeyFilter::FamousRemark, 5};

  // --- 单挑和舌战 ---
  TGroupBox GroupBox38{&TSGeneral, "GroupBox38", " 单挑和舌战 "};
  TCheckBox CkBxDTDeath{&GroupBox38, "CkBxDTDeath", "单挑失败死亡概率:"};
  TLabel LblDTDeathMedium{&GroupBox38, "LblDTDeathMedium", "一般战死"};
  // The default 2, and the 5 below, match the off values that DuelDeath writes when the box is
  // unticked.
  TEdit EdDTDeathMedium{&GroupBox38, "EdDTDeathMedium", "2", KeyFilter::FamousRemark, 3};
  TLabel LblDTDeathHigh{&GroupBox38, "LblDTDeathHigh", "高战死"};
  TEdit EdDTDeathHigh{&GroupBox38, "EdDTDeathHigh", "5", KeyFilter::FamousRemark, 3};
  TLabel LblDTDeathPercent{&GroupBox38, "LblDTDeathPercent", "%"};
  TCheckBox CkBxDTCapture{&GroupBox38, "CkBxDTCapture", "单挑失败被捕概率:"};
  TEdit EdDTCapture{&GroupBox38, "EdDTCapture", "80", KeyFilter::FamousRemark, 3};
  TLabel LblDTCapturePercent{&GroupBox38, "LblDTCapturePercent", "%"};
  TCheckBox CkBxDTMorale{&GroupBox38, "CkBxDTMorale", "单挑结果影响气力:"};
  TLabel LblDTMoraleWin{&GroupBox38, "LblDTMoraleWin", "胜利＋气"};
  // The four morale edits map to DuelMorale's fields in this order: win, lost, request, refusal.
  TEdit EdDTMoraleWin{&GroupBox38, "EdDTMoraleWin", "15", KeyFilter::FamousRemark, 3};
  TLabel LblDTMoraleLost{&GroupBox38, "LblDTMoraleLost", "失败－气"};
  TEdit EdDTMoraleLost{&GroupBox38, "EdDTMoraleLost", "15", KeyFilter::FamousRemark, 3};
  TLabel LblDTMoraleReq{&GroupBox38, "LblDTMoraleReq", "被拒＋气"};
  TEdit EdDTMoraleReq{&GroupBox38, "EdDTMoraleReq", "10", KeyFilter::FamousRemark, 3};
  TLabel LblDTMoraleRef{&GroupBox38, "LblDTMoraleRef", "拒绝－气"};
  TEdit EdDTMoraleRef{&GroupBox38, "EdDTMoraleRef", "5", KeyFilter::FamousRemark, 3};
  TCheckBox CkBxSZOption{&GroupBox38, "CkBxSZOption", "舌战胜利必定出现追加选项"};
  TCheckBox CkBxSZShowCard{&GroupBox38, "CkBxSZShowCard", "舌战时显示对手的牌"};

  // --- 宝物附加属性效果 ---
  TGroupBox GroupBox48{&TSGeneral, "GroupBox48", " 宝物附加属性效果 "};
  TLabel LblTreasureNote{&GroupBox48, "LblTreasureNote", "（可在编辑工具中设定附加属性）"};
  TCheckBox CkBxTreasureAbility{&GroupBox48, "CkBxTreasureAbility", "宝物可以附加能力"};
  TCheckBox CkBxTreasureSkill{&GroupBox48, "CkBxTreasureSkill", "宝物可以附加特技"};
  TCheckBox CkBxTreasureAdaption{&GroupBox48, "CkBxTreasureAdaption", "宝物可以附加适性"};
  TCheckBox CkBxTreasureNoConfiscate{&GroupBox48, "CkBxTreasureNoConfiscate",
                                     "不自动没收被俘武将宝物"};

  GeneralTab() {
    // Only the four show buttons get Link set; the close buttons are left as built.
    for (TSpeedButton* show :
         {&SpBtnLvExpShow, &SpBtnNobilityRankShow, &SpBtnABExpGainShow, &SpBtnLvExpGainShow})
      show->Link = true;
    // One group: showing a panel hides the other three.
    WireDetailPanels({{&SpBtnLvExpShow, &SpBtnLvExpClose, &PnlLvExp},
                      {&SpBtnNobilityRankShow, &SpBtnNobilityRankClose, &PnlNobilityRank},
                      {&SpBtnABExpGainShow, &SpBtnABExpGainClose, &PnlABExpGain},
                      {&SpBtnLvExpGainShow, &SpBtnLvExpGainClose, &PnlLvExpGain}});
    // No apply step writes the debate option: it only travels with the
    // configurations, so the user cannot tick it here.
    CkBxSZOption.SetEnabled(false);
  }
  // Copying is disabled. Children are constructed with the addresses of sibling members, so each
  // tab object stays at the place it was built.
  GeneralTab(const GeneralTab&) = delete;
  GeneralTab& operator=(const GeneralTab&) = delete;

  // The tab's lists of level names (item i = level i) and the value list
  // keyed by them, for the level dialog and the configuration reader.
  std::vector<LevelNameList> GeneralLevelNameLists() {
    // All three combo boxes list level names with item i as level i. WriteLevelNames reads the
    // names from CbBxLvLimit alone.
    return {{&CbBxLvLimit, 0}, {&CbBxLvTrainLimitB, 0}, {&CbBxLvTrainLimitA, 0}};
  }
};

}  // namespace kelm
