/*
 * Declares every control of the stratagem tab as members of one struct. Each control takes its
 * parent's address (the tab sheet, a group box or a detail panel), a name and a caption, and edits
 * and lists also take a default text and a key filter. The name tables above supply the rows of
 * the value lists and the items of the check lists and combo boxes. Their order is the stratagem,
 * trap, terrain or attribute number that WriteStratagemRules turns into game values. The
 * constructor sets the first checks and ties each show/close button pair to its panel.
 */
#pragma once
// Controls of tab TSStratagem, by group box in the order the tab shows them.
// Read by WriteStratagemRules and by the tab's configuration elements.

#include <string>
#include <utility>
#include <vector>

#include "form/controls.h"
#include "form/option_panels.h"
#include "form/status_names.h"

namespace kelm {
namespace stratagem {

// The nine stratagems, rows 1..9 of the cost and range lists (stratagem 0..8).
inline const std::vector<std::string>& StratagemNames() {
  // A function-local static is built on the first call and lives until exit, so the references
  // returned here stay valid for the controls that keep them. Index i is stratagem i, and
  // KeyedRows makes it value-list row i + 1, which ReadRows reads back as row r + 1.
  static const std::vector<std::string> names = {"火计", "灭火", "伪报", "扰乱", "镇静",
                                                 "伏兵", "内讧", "妖术", "鬼门"};
  return names;
}

// The seven fire traps, rows 1..7 of the two trap damage lists (trap type 0..6).
inline const std::vector<std::string>& FireTrapNames() {
  // Trap type t is row t + 1 of VLEFDA and VLEFDB, and WriteTrapDamage writes it as word t of each
  // trap damage table.
  static const std::vector<std::string> names = {"火种", "火焰种", "火球", "火焰球",
                                                 "火船", "业火球", "业火种"};
  return names;
}

// Terrains 0..19, the items of the ambush terrain list.
inline const std::vector<std::string>& AmbushTerrainNames() {
  // Item i is terrain i and becomes bit i of the ambush area mask, because CheckedMask is called
  // with shift 0. So 森林 at index 5 is bit 5, 0x20. The list holds exactly kAmbushTerrains (20)
  // names.
  static const std::vector<std::string> names = {
      "草地", "土",   "砂地", "湿地", "毒泉", "森林", "川", "河", "海",   "荒地",
      "主径", "栈道", "渡所", "浅滩", "岸",   "崖",   "城市", "关", "港", "小径"};
  return names;
}

// Attributes a unit may resist fire with, in the order of the unit's
// attribute bytes.
inline const std::vector<std::string>& FireReduceAttributes() {
  // The chosen index is added to kFirstAttribute, so 智 at index 2 selects attribute byte 0xC4 + 2
  // = 0xC6. The order here must therefore follow the unit's bytes.
  static const std::vector<std::string> items = {"统", "武", "智", "政", "魅"};
  return items;
}

// Builds one row per key, so keys sets the size: values.at throws std::out_of_range if values is
// shorter, and any surplus values are ignored. The controls below pass exactly nine or seven
// texts.
inline std::vector<std::pair<std::string, std::string>> KeyedRows(
    const std::vector<std::string>& keys, const std::vector<const char*>& values) {
  std::vector<std::pair<std::string, std::string>> rows;
  for (std::size_t i = 0; i < keys.size(); ++i) rows.emplace_back(keys[i], values.at(i));
  return rows;
}

}  // namespace stratagem

// Members are initialized in declaration order, so every parent (tab sheet, group box, panel) is
// declared before the controls that take its address. A control moved above its parent would
// receive a pointer to an object not yet built.
struct StratagemTab {
  TTabSheet TSStratagem{"TSStratagem", "计略"};

  // --- 计略成功率规则 ---
  TGroupBox GroupBox46{&TSStratagem, "GroupBox46", " 计略成功率规则 "};
  TCheckBox CkBxStraHitsLL{&GroupBox46, "CkBxStraHitsLL", "计略成功率下限"};
  // The default texts of the three rate edits, 1, 99 and 10, equal the values SuccessRateOptions
  // writes while their boxes are unchecked.
  TEdit EdStraHitsLL{&GroupBox46, "EdStraHitsLL", "1", KeyFilter::FamousRemark, 3};
  TLabel LblStraHitsLLPercent{&GroupBox46, "LblStraHitsLLPercent", "%"};
  TCheckBox CkBxStraHitsUL{&GroupBox46, "CkBxStraHitsUL", "计略成功率上限"};
  TEdit EdStraHitsUL{&GroupBox46, "EdStraHitsUL", "99", KeyFilter::FamousRemark, 3};
  TLabel LblStraHitsULPercent{&GroupBox46, "LblStraHitsULPercent", "%"};
  TCheckBox CkBxStraHitsToEx{&GroupBox46, "CkBxStraHitsToEx", "对异常状态部队计略成功率增加"};
  TEdit EdStraHitsToEx{&GroupBox46, "EdStraHitsToEx", "10", KeyFilter::FamousRemark, 3};
  TLabel LblStraHitsToExPercent{&GroupBox46, "LblStraHitsToExPercent", "%"};
  TCheckBox CkBxStraFireHitsPlus1{&GroupBox46, "CkBxStraFireHitsPlus1", "火计成功率受地形影响更大"};
  TCheckBox CkBxStraFireHitsPlus2{&GroupBox46, "CkBxStraFireHitsPlus2", "火计对火陷阱不必定成功"};

  // --- 计略施放限制规则 ---
  TGroupBox GroupBox47{&TSStratagem, "GroupBox47", " 计略施放限制规则 "};
  TCheckBox CkBxStraPoint{&GroupBox47, "CkBxStraPoint", "自定义各种计略气力要求"};
  TSpeedButton SpBtnStraPointShow{&GroupBox47, "SpBtnStraPointShow", "计略施放耗气"};
  TCheckBox CkBxStraRange{&GroupBox47, "CkBxStraRange", "自定义各种计略施放距离"};
  TSpeedButton SpBtnStraRangeShow{&GroupBox47, "SpBtnStraRangeShow", "计略施放距离"};
  TCheckBox CkBxCalmStatus{&GroupBox47, "CkBxCalmStatus", "镇定可释放的部队状态"};
  TSpeedButton SpBtnCalmStatus{&GroupBox47, "SpBtnCalmStatus", "镇定适用状态"};
  TCheckBox CkBxStraNHNoLimit{&GroupBox47, "CkBxStraNHNoLimit", "可对兵器部队施放内讧计略"};
  TPanel PnlStraPoint{&GroupBox47, "PnlStraPoint", "自定义计略耗气", false};
  TSpeedButton SpBtnStraPointClose{&PnlStraPoint, "SpBtnStraPointClose", "×"};
  // The default costs are the same numbers as kStraPointDefaults. While CkBxStraPoint is on, each
  // row is read in 0..120 and written both to the cost table and to the skill cost table.
  TValueListEditor VLEStraPoint{
      &PnlStraPoint, "VLEStraPoint", "计略", "耗气",
      stratagem::KeyedRows(stratagem::StratagemNames(),
                           {"10", "10", "15", "15", "10", "10", "20", "50", "50"}),
      KeyFilter::FamousRemark};
  TPanel PnlStraRange{&GroupBox47, "PnlStraRange", "自定义计略施放距离", false};
  TSpeedButton SpBtnStraRangeClose{&PnlStraRange, "SpBtnStraRangeClose", "×"};
  // The default ranges are the same numbers as kRangeDefaults. Rows are read in 1..5, and row s +
  // 1 is written as one byte at kRangeSites[s].
  TValueListEditor VLEStraRange{
      &PnlStraRange, "VLEStraRange", "计略", "施放距离",
      stratagem::KeyedRows(stratagem::StratagemNames(), {"1", "2", "2", "2", "2", "1", "1", "2", "2"}),
      KeyFilter::FamousRemark};
  TPanel PnlCalmStatus{&GroupBox47, "PnlCalmStatus", "自定义镇定状态", false};
  TSpeedButton SpBtnCalmStatusClose{&PnlCalmStatus, "SpBtnCalmStatusClose", "×"};
  // Item i is status row i; the status list keeps the texts in step.
  TCheckListBox CkLstCalmStatus{&PnlCalmStatus, "CkLstCalmStatus", DefaultStatusNames()};

  // --- 伏兵规则 ---
  TGroupBox GroupBox30{&TSStratagem, "GroupBox30", " 伏兵规则 "};
  // Read in 0..400 and written as four bytes at one site.
  TCheckBox CkBxStraFBDamage{&GroupBox30, "CkBxStraFBDamage", "伏兵伤害倍率"};
  TEdit EdStraFBDamage{&GroupBox30, "EdStraFBDamage", "30", KeyFilter::FamousRemark, 3};
  TLabel LblStraFBDamagePercent{&GroupBox30, "LblStraFBDamagePercent", "% "};
  TLabel LblStraFBDamageCritical{&GroupBox30, "LblStraFBDamageCritical", "(爆击加倍)"};
  TCheckBox CkBxStraFBMorale{&GroupBox30, "CkBxStraFBMorale", "伏兵减气"};
  // Read in 0..120 and written as one byte to two sites. While the box is off, 10 is written, the
  // same as this default.
  TEdit EdStraFBMorale{&GroupBox30, "EdStraFBMorale", "10", KeyFilter::FamousRemark, 3};
  TCheckBox CkBxStraFBStatus{&GroupBox30, "CkBxStraFBStatus", "伏兵触发异常状态:"};
  TLabel LblStraFBStat{&GroupBox30, "LblStraFBStat", "状态类型"};
  // Item i is status row i (StatusId i + 1); the status list keeps the texts in step.
  TComboBox CbBxStraFBStat{&GroupBox30, "CbBxStraFBStat", DefaultStatusNames(), 0};
  TLabel LblStraFBProb{&GroupBox30, "LblStraFBProb", "概率"};
  // Read in 0..100 only while CkBxStraFBStatus is checked. Otherwise WriteAmbush writes status 1
  // and probability 30.
  TEdit EdStraFBProb{&GroupBox30, "EdStraFBProb", "30", KeyFilter::FamousRemark, 3};
  TLabel LblStraFBProbPercent{&GroupBox30, "LblStraFBProbPercent", "%"};
  TCheckBox CkBxStraFBArea{&GroupBox30, "CkBxStraFBArea", "自定义伏兵可施放地形"};
  TSpeedButton SpBtnStraFBAreaShow{&GroupBox30, "SpBtnStraFBAreaShow", "伏兵施放地形"};
  TPanel PnlStraFBArea{&GroupBox30, "PnlStraFBArea", "自定义伏兵地形", false};
  TSpeedButton SpBtnStraFBAreaClose{&PnlStraFBArea, "SpBtnStraFBAreaClose", "×"};
  // Consulted only while CkBxStraFBArea is checked. Unchecked, WriteAmbush writes an area mask of
  // 0 whatever is ticked here.
  TCheckListBox CkLstStraFBArea{&PnlStraFBArea, "CkLstStraFBArea",
                                stratagem::AmbushTerrainNames()};

  // --- 火与火陷阱规则 ---
  TGroupBox GroupBox28{&TSStratagem, "GroupBox28", " 火与火陷阱规则 "};
  TCheckBox CkBxFireBaseDamage{&GroupBox28, "CkBxFireBaseDamage", "火计与火陷阱的基础伤害:"};
  TLabel LblFireBaseDamageA{&GroupBox28, "LblFireBaseDamageA", "对部队"};
  // With CkBxFireBaseDamage on, this edit and EdFireBaseDamageB are each read in 0..5000 and
  // written together with their halves. For example, 300 also puts 150 at the second site.
  TEdit EdFireBaseDamageA{&GroupBox28, "EdFireBaseDamageA", "300", KeyFilter::FamousRemark, 4};
  TLabel LblFireBaseDamageB{&GroupBox28, "LblFireBaseDamageB", "对建筑"};
  TEdit EdFireBaseDamageB{&GroupBox28, "EdFireBaseDamageB", "100", KeyFilter::FamousRemark, 4};
  TCheckBox CkBxFireTrapDamage{&GroupBox28, "CkBxFireTrapDamage", "自定义火陷阱的附加伤害"};
  TSpeedButton SpBtnFDAShow{&GroupBox28, "SpBtnFDAShow", "对部队"};
  TSpeedButton SpBtnFDBShow{&GroupBox28, "SpBtnFDBShow", "对建筑"};
  TPanel PnlFDA{&GroupBox28, "PnlFDA", "自定义火陷阱部队伤害", false};
  TSpeedButton SpBtnFDAClose{&PnlFDA, "SpBtnFDAClose", "×"};
  // Defaults are the same as kTrapDamageADefaults. While CkBxFireTrapDamage is on, each row also
  // sets the matching word of the A2 table to half its value.
  TValueListEditor VLEFDA{
      &PnlFDA, "VLEFDA", "火陷阱类型", "伤害参数",
      stratagem::KeyedRows(stratagem::FireTrapNames(), {"300", "400", "300", "400", "400", "500", "500"}),
      KeyFilter::FamousRemark};
  TPanel PnlFDB{&GroupBox28, "PnlFDB", "自定义火陷阱建筑伤害", false};
  TSpeedButton SpBtnFDBClose{&PnlFDB, "SpBtnFDBClose", "×"};
  // Defaults are the same as kTrapDamageBDefaults, and halves go to the B2 table in the same way.
  TValueListEditor VLEFDB{
      &PnlFDB, "VLEFDB", "火陷阱类型", "伤害参数",
      stratagem::KeyedRows(stratagem::FireTrapNames(), {"100", "200", "200", "300", "200", "400", "300"}),
      KeyFilter::FamousRemark};
  TCheckBox CkBxFireDamageReduce1{&GroupBox28, "CkBxFireDamageReduce1", "放火部队少于"};
  // Read in 0..3000 as the reduction routine's threshold. Checking the box also clears the
  // troop-count skip byte in both fire hooks.
  TEdit EdFireDamageReduce1{&GroupBox28, "EdFireDamageReduce1", "500", KeyFilter::FamousRemark, 4};
  TLabel LblFireDamageReduce1{&GroupBox28, "LblFireDamageReduce1", "人时, 火伤害与部队兵力成正比"};
  TCheckBox CkBxFireDamageReduce2{&GroupBox28, "CkBxFireDamageReduce2", "部队"};
  TComboBox CbBxFireDamageReduce2{&GroupBox28, "CbBxFireDamageReduce2",
                                  stratagem::FireReduceAttributes(), 0};
  TLabel LblFireDamageReduce2{&GroupBox28, "LblFireDamageReduce2", "对所受火伤害有衰减作用, 比例为"};
  // Read in 0..100 as the routine's percent. It is written whenever CkBxFireDamageReduce2 is on,
  // even if the combo has no selection and the routine keeps its own attribute.
  TEdit EdFireDamageReduce2{&GroupBox28, "EdFireDamageReduce2", "50", KeyFilter::FamousRemark, 3};
  TLabel LblFireDamageReduce2Percent{&GroupBox28, "LblFireDamageReduce2Percent", "%"};
  TCheckBox CkBxHQExtend{&GroupBox28, "CkBxHQExtend", "火球扩张范围: "};
  TLabel LblHQExtend1{&GroupBox28, "LblHQExtend1", "火球"};
  // The three ball ranges are read in 1..5, and each is written to two sites. Unchecked, 3, 5 and
  // 4 are written, the same as these defaults.
  TEdit EdHQExtend1{&GroupBox28, "EdHQExtend1", "3", KeyFilter::FamousRemark, 1};
  TLabel LblHQExtend2{&GroupBox28, "LblHQExtend2", "火焰球"};
  TEdit EdHQExtend2{&GroupBox28, "EdHQExtend2", "5", KeyFilter::FamousRemark, 1};
  TLabel LblHQExtend3{&GroupBox28, "LblHQExtend3", "业火球"};
  TEdit EdHQExtend3{&GroupBox28, "EdHQExtend3", "4", KeyFilter::FamousRemark, 1};
  TCheckBox CkBxHZExtend{&GroupBox28, "CkBxHZExtend", "火种扩张范围: "};
  TLabel LblHZExtend1{&GroupBox28, "LblHZExtend1", "火种、火船"};
  // Seed ranges are read in 1..4. Each goes to one code site and to the range bytes of two
  // facility records.
  TEdit EdHZExtend1{&GroupBox28, "EdHZExtend1", "1", KeyFilter::FamousRemark, 1};
  TLabel LblHZExtend2{&GroupBox28, "LblHZExtend2", "火焰种、业火种"};
  TEdit EdHZExtend2{&GroupBox28, "EdHZExtend2", "2", KeyFilter::FamousRemark, 1};
  TCheckBox CkBxFireChaos{&GroupBox28, "CkBxFireChaos", "火陷阱致晕概率: "};
  TLabel LblFireChaosYHZ{&GroupBox28, "LblFireChaosYHZ", "业火种"};
  // Both stun rates are read in 0..100. While the box is off, 50 and 25 are written.
  TEdit EdFireChaosYHZ{&GroupBox28, "EdFireChaosYHZ", "50", KeyFilter::FamousRemark, 3};
  TLabel LblFireChaosHC{&GroupBox28, "LblFireChaosHC", "火船"};
  TEdit EdFireChaosHC{&GroupBox28, "EdFireChaosHC", "25", KeyFilter::FamousRemark, 3};
  TCheckBox CkBxFireChaosYHQ{&GroupBox28, "CkBxFireChaosYHQ", "业火球与业火种致晕效果相同"};
  TCheckBox CkBxFireDeath{&GroupBox28, "CkBxFireDeath", "爆药炸死概率: "};
  TLabel LblFireDeathNDM{&GroupBox28, "LblFireDeathNDM", "普通战死"};
  // The normal and high values go to separate sites. While the box is off, they are 2 and 4.
  TEdit EdFireDeathNDM{&GroupBox28, "EdFireDeathNDM", "2", KeyFilter::FamousRemark, 3};
  TLabel LblFireDeathHDM{&GroupBox28, "LblFireDeathHDM", "高战死"};
  TEdit EdFireDeathHDM{&GroupBox28, "EdFireDeathHDM", "4", KeyFilter::FamousRemark, 3};
  TCheckBox CkBxFireInjure{&GroupBox28, "CkBxFireInjure", "爆药炸伤概率: "};
  TEdit EdFireInjure{&GroupBox28, "EdFireInjure", "2", KeyFilter::FamousRemark, 3};

  // --- 其它规则 ---
  TGroupBox GroupBox27{&TSStratagem, "GroupBox27", "其它规则 "};
  TCheckBox CkBxStoneDamage{&GroupBox27, "CkBxStoneDamage", "落石所造成的伤害:"};
  TLabel LblStoneDamageA{&GroupBox27, "LblStoneDamageA", "对部队"};
  // Falling-rock and thunder damage use the same value-and-half scheme as base fire damage, each
  // read in 0..5000.
  TEdit EdStoneDamageA{&GroupBox27, "EdStoneDamageA", "1500", KeyFilter::FamousRemark, 4};
  TLabel LblStoneDamageB{&GroupBox27, "LblStoneDamageB", "对建筑"};
  TEdit EdStoneDamageB{&GroupBox27, "EdStoneDamageB", "800", KeyFilter::FamousRemark, 4};
  TCheckBox CkBxThunderDamage{&GroupBox27, "CkBxThunderDamage", "落雷所造成的伤害:"};
  TLabel LblThunderDamageA{&GroupBox27, "LblThunderDamageA", "对部队"};
  TEdit EdThunderDamageA{&GroupBox27, "EdThunderDamageA", "1500", KeyFilter::FamousRemark, 4};
  TLabel LblThunderDamageB{&GroupBox27, "LblThunderDamageB", "对建筑"};
  TEdit EdThunderDamageB{&GroupBox27, "EdThunderDamageB", "700", KeyFilter::FamousRemark, 4};

  StratagemTab() {
    // Items 0..4 stand for statuses 1..5, the same statuses as the mask the calm block keeps while
    // CkBxCalmStatus is off. CheckedMask shifts by one, so these five checks give 0x3E.
    for (int i = 0; i < 5; ++i) CkLstCalmStatus.SetChecked(i, true);  // statuses 1..5
    CkLstStraFBArea.SetChecked(5, true);                               // 森林
    for (TSpeedButton* show : {&SpBtnStraPointShow, &SpBtnStraRangeShow, &SpBtnCalmStatus,
                               &SpBtnStraFBAreaShow, &SpBtnFDAShow, &SpBtnFDBShow})
      show->Link = true;
    // One group: showing a panel hides the other five.
    WireDetailPanels({{&SpBtnStraRangeShow, &SpBtnStraRangeClose, &PnlStraRange},
                      {&SpBtnStraPointShow, &SpBtnStraPointClose, &PnlStraPoint},
                      {&SpBtnCalmStatus, &SpBtnCalmStatusClose, &PnlCalmStatus},
                      {&SpBtnStraFBAreaShow, &SpBtnStraFBAreaClose, &PnlStraFBArea},
                      {&SpBtnFDAShow, &SpBtnFDAClose, &PnlFDA},
                      {&SpBtnFDBShow, &SpBtnFDBClose, &PnlFDB}});
  }
  // Copying is forbidden because every child holds its parent's address. A copy's controls would
  // still point into the source object.
  StratagemTab(const StratagemTab&) = delete;
  StratagemTab& operator=(const StratagemTab&) = delete;
};

}  // namespace kelm
