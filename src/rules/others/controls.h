/*
 * Declares the other-rules tab's controls as members, each built by its initializer from its
 * parent, name, caption or items, and defaults, and gathers them with the AI group's controls in
 * OthersTab. Declaration order matters: the sheet comes first, the sheet pointer before the group
 * boxes, and each group box before its children. The OthersRuleControls constructor sets hints,
 * widths and layout flags once every member exists. OthersTab wires the two editable share edits
 * to EdRSEmployedChange, which fills the third, read-only share.
 */
#pragma once
// Controls of tab TSOthers, by group box in the order the tab shows them:
// random mode, support for modified game data (with the random scenarios),
// bandits and barbarian uprisings, then the AI rules (GroupBox29,
// rules/others/ai_controls.h). Read by WriteOthersRules, WriteAiRules and
// the tab's configuration elements.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "form/controls.h"
#include "rules/others/ai_controls.h"
#include "rules/others/shares.h"

namespace kelm {

// The five land kinds. A combo box's default is an index into this list, so the land defaults
// below run from 0 to 4.
inline std::vector<std::string> RebelLandItems() { return {"剑兵", "枪兵", "戟兵", "弩兵", "骑兵"}; }
inline std::vector<std::string> RebelShipItems() { return {"走舸", "楼船", "斗舰"}; }
// The bandits' list adds 随机 as a sixth item, index 5, which the tribes' lists do not have.
inline std::vector<std::string> RebelBanditLandItems() {
  std::vector<std::string> items = RebelLandItems();
  items.push_back("随机");
  return items;
}

// A base of its own, so that the tab sheet is built before OthersRuleControls and OthersAiControls
// are handed it.
struct OthersSheet {
  TTabSheet TSOthers{"TSOthers", "其他规则"};
};

struct OthersRuleControls {
  // Sheet is set before any group box is built. The body runs only after all members exist, so
  // every control it touches is already live.
  explicit OthersRuleControls(TControl& sheet) : Sheet(&sheet) {
    // Three characters are enough for the spin edits' largest values, 800 and 799.
    EdSpinEGStart.MaxLength = 3;
    EdSpinEGEnd.MaxLength = 3;
    // Only the start gets a hint. Its spin edit allows up to 800, while the end's stops at 799.
    EdSpinEGStart.SetHint("范围：700-800");
    for (TEdit* e : {&EdGeneralIntro, &EdTreasureIntro, &EdFamousRemark}) e->SetHint("范围：0-40000");
    EdTreasureCGExpand.SetHint("范围：0-3000");
    // The five-character limits given to these edits below fit the largest values of their ranges,
    // 40000 and 60000.
    for (TEdit* e : {&EdNGContribution1, &EdNGContribution2}) e->SetHint("范围：0-60000");
    for (TEdit* e : {&EdRSEmployed, &EdRSDiscovered, &EdRSUnfound, &EdRSFortResource, &EdRSResourceAdjust,
                     &EdRebellionCond})
      e->SetHint("范围：0-100");
    for (TEdit* e : {&EdRSLoyaltyBase, &EdRSLoyaltyRand}) e->SetHint("范围：0-120");
    // The contribution edits count in thousands, as LblRSContributionUnit shows; their
    // two-character limit fits 20.
    for (TEdit* e : {&EdRSContributionBase, &EdRSContributionRand}) e->SetHint("范围：0-20");
    EdRebellionArmy.SetHint("范围：5000-50000");
    EdRebellionGeneral1.SetHint("范围：1-6");
    EdRebellionGeneral2.SetHint("范围：1-16");
    // The undiscovered share follows the other two; only the handler sets it.
    EdRSUnfound.ReadOnly = true;
    // Greyed like a read-only edit, so the edit looks as inert as ReadOnly makes it.
    EdRSUnfound.SetColor(kInactiveColor);
    // 0x0000FF is red in the window colours' blue, green, red byte order, which makes the note
    // stand out.
    LblRandomScenarioNote.SetFontColor(0x0000FF);
    // Each of these labels has NewLine set, so each begins a row: the shares, loyalty,
    // contribution, the two resource rows, and the three rows of the rebel grid.
    for (TLabel* l : {&LblRSEmployed, &LblRSLoyaltyBase, &LblRSContributionBase, &LblRSFortResource,
                      &LblRSResourceAdjust, &LblRebelCorner, &LblRebelLand, &LblRebelShip})
      l->NewLine = true;
    // The kinds stand in five columns under their tribes' names.
    for (TLabel* l : {&LblRebelCorner, &LblRebelLand, &LblRebelShip}) l->SetWidth(24);
    // The explicit initializer_list<TControl*> is needed because the list mixes TLabel and
    // TComboBox pointers, which a braced list cannot deduce to one type. Width 72 sets the tribe
    // names over their combo boxes.
    for (TControl* c : std::initializer_list<TControl*>{
             &LblRebelXiQiang, &LblRebelShanYue, &LblRebelWuHuan, &LblRebelNanMan, &LblRebelBandit,
             &CbBxRebellionTL1, &CbBxRebellionTL2, &CbBxRebellionTL3, &CbBxRebellionTL4, &CbBxRebellionTL5,
             &CbBxRebellionTS1, &CbBxRebellionTS2, &CbBxRebellionTS3, &CbBxRebellionTS4, &CbBxRebellionTS5})
      c->SetWidth(72);
  }
  // Deleted because the controls hold each other's addresses and Sheet's; a copy would still point
  // into the original.
  OthersRuleControls(const OthersRuleControls&) = delete;
  OthersRuleControls& operator=(const OthersRuleControls&) = delete;

  // The window's colour of inactive captions, as a read-only edit shows.
  static constexpr std::int64_t kInactiveColor = 0xDBCDBF;

 private:
  // Declared before every group box, so it is initialized first. Members are built in declaration
  // order, and the group boxes below read Sheet when they are built.
  TControl* Sheet;

 public:
  // --- 随机模式 ---
  TGroupBox GroupBox12{Sheet, "GroupBox12", " 随机模式 "};
  // Children take their group box's address, so a group box must be declared before them.
  TCheckBox CkBxRealRandom{&GroupBox12, "CkBxRealRandom", "真随机模式"};
  TCheckBox CkBxShowRate{&GroupBox12, "CkBxShowRate", "显示成功率"};
  TCheckBox CkBxPerfectRate{&GroupBox12, "CkBxPerfectRate", "显示随机结果"};

  // --- MOD支持 ---
  TGroupBox GroupBox19{Sheet, "GroupBox19", " MOD支持 "};
  TCheckBox CkBxEventGeneral{&GroupBox19, "CkBxEventGeneral", "事件武将范围"};
  // Start from 700 to 800, shown as 700. Together with the end's default of 799 this is the range
  // kEventStartOff to kEventEndOff in options.h.
  TSpinEdit EdSpinEGStart{&GroupBox19, "EdSpinEGStart", 700, 800, 700};
  TLabel LblEGDash{&GroupBox19, "LblEGDash", "-"};
  TSpinEdit EdSpinEGEnd{&GroupBox19, "EdSpinEGEnd", 700, 799, 799};
  TCheckBox CkBxRemoveSpecial{&GroupBox19, "CkBxRemoveSpecial", "去除原版特殊处理"};
  TCheckBox CkBxGeneralIntro{&GroupBox19, "CkBxGeneralIntro", "武将列传编号"};
  // Default text, key filter and length limit. Five characters fit the 0-40000 hint, and 10000 is
  // the default start.
  TEdit EdGeneralIntro{&GroupBox19, "EdGeneralIntro", "10000", KeyFilter::FamousRemark, 5};
  TLabel LblGeneralIntro{&GroupBox19, "LblGeneralIntro", "起，共1000条"};
  TCheckBox CkBxExpandGeneral{&GroupBox19, "CkBxExpandGeneral", "古武将扩展到50个"};
  TCheckBox CkBxTreasureIntro{&GroupBox19, "CkBxTreasureIntro", "宝物列传编号"};
  TEdit EdTreasureIntro{&GroupBox19, "EdTreasureIntro", "11140", KeyFilter::FamousRemark, 5};
  TLabel LblTreasureIntro{&GroupBox19, "LblTreasureIntro", "起，共100条"};
  TCheckBox CkBxExpandTreasure{&GroupBox19, "CkBxExpandTreasure", "剧本宝物扩展到100个"};
  TCheckBox CkBxTreasureCGExpand{&GroupBox19, "CkBxTreasureCGExpand", "宝物图片编号"};
  // Four characters fit the 0-3000 hint; the default 2100 equals kTreasurePictureOff.
  TEdit EdTreasureCGExpand{&GroupBox19, "EdTreasureCGExpand", "2100", KeyFilter::FamousRemark, 4};
  TLabel LblTreasureCGExpand{&GroupBox19, "LblTreasureCGExpand", "起，共100张"};
  TCheckBox CkBxSpecialPhotoExpand{&GroupBox19, "CkBxSpecialPhotoExpand", "暴击图扩展到223张"};
  TCheckBox CkBxEndlessGame{&GroupBox19, "CkBxEndlessGame", "取消游戏强制结束年份"};
  TCheckBox CkBxEnableBC{&GroupBox19, "CkBxEnableBC", "使用公元前年份"};
  TCheckBox CkBxAvailableYear{&GroupBox19, "CkBxAvailableYear", "登场年对无视寿命剧本有效"};
  TCheckBox CkBxUseEditedData{&GroupBox19, "CkBxUseEditedData", "反应编辑设定"};
  // Four items, with the first chosen by default.
  TComboBox CbBxUseEditedData{&GroupBox19, "CbBxUseEditedData", {"默认有效", "默认无效", "禁用有效", "禁用无效"}, 0};
  TCheckBox CkBxSpecialKidney{&GroupBox19, "CkBxSpecialKidney", "使用150以上的特殊相性"};
  TCheckBox CkBxUseDefaultCName{&GroupBox19, "CkBxUseDefaultCName", "称帝使用预设的国号"};
  TCheckBox CkBxNGContribution{&GroupBox19, "CkBxNGContribution", "剧本开局为新武将设定勋功:"};
  TLabel LblNGContribution1{&GroupBox19, "LblNGContribution1", "血缘"};
  TEdit EdNGContribution1{&GroupBox19, "EdNGContribution1", "3000", KeyFilter::FamousRemark, 5};
  TLabel LblNGContribution2{&GroupBox19, "LblNGContribution2", "非血缘"};
  TEdit EdNGContribution2{&GroupBox19, "EdNGContribution2", "1000", KeyFilter::FamousRemark, 5};
  TCheckBox CkBxFamousRemark{&GroupBox19, "CkBxFamousRemark", "回合话痨: "};
  TLabel LblFamousRemark{&GroupBox19, "LblFamousRemark", "消息编号"};
  TEdit EdFamousRemark{&GroupBox19, "EdFamousRemark", "20000", KeyFilter::FamousRemark, 5};
  TLabel LblFamousRemarkCount{&GroupBox19, "LblFamousRemarkCount", "起，共1000条"};
  // The random scenarios (a scenario the data editor marked random).
  TCheckBox CkBxRandomScenario{&GroupBox19, "CkBxRandomScenario", "随机剧本: "};
  TLabel LblRandomScenarioNote{&GroupBox19, "LblRandomScenarioNote", "（需在内置编辑器中设定剧本为随机剧本）"};
  TLabel LblRSEmployed{&GroupBox19, "LblRSEmployed", "武将分布＝"};
  TLabel LblRSEmployedName{&GroupBox19, "LblRSEmployedName", "仕官"};
  // The defaults 50, 30 and 20 add up to 100.
  TEdit EdRSEmployed{&GroupBox19, "EdRSEmployed", "50", KeyFilter::FamousRemark, 3};
  TLabel LblRSEmployedPercent{&GroupBox19, "LblRSEmployedPercent", "%"};
  TLabel LblRSDiscovered{&GroupBox19, "LblRSDiscovered", "＋在野"};
  TEdit EdRSDiscovered{&GroupBox19, "EdRSDiscovered", "30", KeyFilter::FamousRemark, 3};
  TLabel LblRSDiscoveredPercent{&GroupBox19, "LblRSDiscoveredPercent", "%"};
  TLabel LblRSUnfound{&GroupBox19, "LblRSUnfound", "＋未发现"};
  // Only the change handler fills this edit; its default of 20 is 100 - 50 - 30.
  TEdit EdRSUnfound{&GroupBox19, "EdRSUnfound", "20", KeyFilter::FamousRemark, 3};
  TLabel LblRSUnfoundPercent{&GroupBox19, "LblRSUnfoundPercent", "%"};
  TLabel LblRSLoyaltyBase{&GroupBox19, "LblRSLoyaltyBase", "忠诚＝"};
  TEdit EdRSLoyaltyBase{&GroupBox19, "EdRSLoyaltyBase", "90", KeyFilter::FamousRemark, 3};
  TLabel LblRSLoyaltyRand{&GroupBox19, "LblRSLoyaltyRand", "＋浮动"};
  TEdit EdRSLoyaltyRand{&GroupBox19, "EdRSLoyaltyRand", "30", KeyFilter::FamousRemark, 3};
  TLabel LblRSContributionBase{&GroupBox19, "LblRSContributionBase", "功绩＝"};
  TEdit EdRSContributionBase{&GroupBox19, "EdRSContributionBase", "2", KeyFilter::FamousRemark, 2};
  TLabel LblRSContributionRand{&GroupBox19, "LblRSContributionRand", "＋浮动"};
  TEdit EdRSContributionRand{&GroupBox19, "EdRSContributionRand", "2", KeyFilter::FamousRemark, 2};
  TLabel LblRSContributionUnit{&GroupBox19, "LblRSContributionUnit", "（千）"};
  TLabel LblRSFortResource{&GroupBox19, "LblRSFortResource", "港关城市资源比例 "};
  TEdit EdRSFortResource{&GroupBox19, "EdRSFortResource", "10", KeyFilter::FamousRemark, 3};
  TLabel LblRSFortResourcePercent{&GroupBox19, "LblRSFortResourcePercent", "%"};
  TLabel LblRSResourceAdjust{&GroupBox19, "LblRSResourceAdjust", "据点资源浮动比例 ±"};
  TEdit EdRSResourceAdjust{&GroupBox19, "EdRSResourceAdjust", "25", KeyFilter::FamousRemark, 3};
  TLabel LblRSResourceAdjustPercent{&GroupBox19, "LblRSResourceAdjustPercent", "%"};

  // --- 贼与异族暴动 ---
  TGroupBox GroupBox43{Sheet, "GroupBox43", " 贼与异族暴动 "};
  TCheckBox CkBxRebellionCond{&GroupBox43, "CkBxRebellionCond", "出现暴动的治安阈值"};
  // Default 80, inside the 0-100 hint.
  TEdit EdRebellionCond{&GroupBox43, "EdRebellionCond", "80", KeyFilter::FamousRemark, 3};
  TCheckBox CkBxNoRebellion{&GroupBox43, "CkBxNoRebellion", "电脑势力不出现暴动"};
  TCheckBox CkBxRebellionArmy{&GroupBox43, "CkBxRebellionArmy", "暴动兵力"};
  // Default 8000, inside the 5000-50000 hint; five characters fit 50000.
  TEdit EdRebellionArmy{&GroupBox43, "EdRebellionArmy", "8000", KeyFilter::FamousRemark, 5};
  TCheckBox CkBxRebellionGeneral{&GroupBox43, "CkBxRebellionGeneral", "将领随机:"};
  TLabel LblRebellionGeneral1{&GroupBox43, "LblRebellionGeneral1", "异族"};
  // One character fits the tribes' range of 1-6; the bandits' range of 1-16 needs two.
  TEdit EdRebellionGeneral1{&GroupBox43, "EdRebellionGeneral1", "2", KeyFilter::FamousRemark, 1};
  TLabel LblRebellionGeneral2{&GroupBox43, "LblRebellionGeneral2", "贼"};
  TEdit EdRebellionGeneral2{&GroupBox43, "EdRebellionGeneral2", "1", KeyFilter::FamousRemark, 2};
  TCheckBox CkBxRebellionType{&GroupBox43, "CkBxRebellionType", "暴动兵种:"};
  // Columns: the four tribes of the game, then the bandits.
  TLabel LblRebelCorner{&GroupBox43, "LblRebelCorner", ""};
  TLabel LblRebelXiQiang{&GroupBox43, "LblRebelXiQiang", "西羌"};
  TLabel LblRebelShanYue{&GroupBox43, "LblRebelShanYue", "山越"};
  TLabel LblRebelWuHuan{&GroupBox43, "LblRebelWuHuan", "乌丸"};
  TLabel LblRebelNanMan{&GroupBox43, "LblRebelNanMan", "南蛮"};
  TLabel LblRebelBandit{&GroupBox43, "LblRebelBandit", "贼"};
  TLabel LblRebelLand{&GroupBox43, "LblRebelLand", "陆"};
  // The defaults 4, 1, 4 and 2 equal kTribeLandOff in options.h, the tribes' land kinds when the
  // troop kinds are not chosen.
  TComboBox CbBxRebellionTL1{&GroupBox43, "CbBxRebellionTL1", RebelLandItems(), 4};
  TComboBox CbBxRebellionTL2{&GroupBox43, "CbBxRebellionTL2", RebelLandItems(), 1};
  TComboBox CbBxRebellionTL3{&GroupBox43, "CbBxRebellionTL3", RebelLandItems(), 4};
  TComboBox CbBxRebellionTL4{&GroupBox43, "CbBxRebellionTL4", RebelLandItems(), 2};
  // Index 0 of the bandits' list; index 5 would be 随机.
  TComboBox CbBxRebellionTL5{&GroupBox43, "CbBxRebellionTL5", RebelBanditLandItems(), 0};
  TLabel LblRebelShip{&GroupBox43, "LblRebelShip", "水"};
  // The ship defaults 0, 2, 0, 2 and 0 are indexes into RebelShipItems.
  TComboBox CbBxRebellionTS1{&GroupBox43, "CbBxRebellionTS1", RebelShipItems(), 0};
  TComboBox CbBxRebellionTS2{&GroupBox43, "CbBxRebellionTS2", RebelShipItems(), 2};
  TComboBox CbBxRebellionTS3{&GroupBox43, "CbBxRebellionTS3", RebelShipItems(), 0};
  TComboBox CbBxRebellionTS4{&GroupBox43, "CbBxRebellionTS4", RebelShipItems(), 2};
  TComboBox CbBxRebellionTS5{&GroupBox43, "CbBxRebellionTS5", RebelShipItems(), 0};
};

// Bases are built in the order listed here, not in the order of the initializer list: OthersSheet
// comes first, so TSOthers exists when the other two bases receive it.
struct OthersTab : OthersSheet, OthersRuleControls, OthersAiControls {
  OthersTab() : OthersRuleControls(TSOthers), OthersAiControls(TSOthers) {
    // Both edits share one handler. The lambdas hold this, which the deleted copy keeps from
    // passing into another object.
    EdRSEmployed.OnChange = [this] { EdRSEmployedChange(); };
    EdRSDiscovered.OnChange = [this] { EdRSEmployedChange(); };
  }
  OthersTab(const OthersTab&) = delete;
  OthersTab& operator=(const OthersTab&) = delete;

  // The change handler of EdRSEmployed and EdRSDiscovered: keeps the three
  // shares of the random scenarios at a sum of 100 (see shares.h). Setting
  // a text here runs it again for that change; the nested run ends in the
  // same state.
  void EdRSEmployedChange() {
    const Share employed = ParseShare(EdRSEmployed.Text());
    // Employed is corrected first, so when its SetText runs the handler again, that run already
    // sees the corrected text.
    if (employed.corrected) EdRSEmployed.SetText(*employed.corrected);
    Share discovered = ParseShare(EdRSDiscovered.Text());
    // Only the discovered share gives way; the employed share is never clipped here.
    if (employed.value + discovered.value > 100) {
      discovered.value = 100 - employed.value;
      discovered.corrected = std::to_string(discovered.value);
    }
    // A text is set only where ParseShare or the clip above supplied a correction, which limits
    // the nested runs.
    if (discovered.corrected) EdRSDiscovered.SetText(*discovered.corrected);
    // The remainder goes to the read-only edit, the one share that the user never types.
    EdRSUnfound.SetText(std::to_string(100 - employed.value - discovered.value));
  }
};

}  // namespace kelm
