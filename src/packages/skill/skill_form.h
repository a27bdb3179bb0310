#pragma once
// TSkillForm: the modal dialog that edits one combined skill: its number
// (shown only), name, description, category and level, up to twelve skill
// effects chosen from the effect list and the troop kinds it suits. It holds
// nothing between uses; its user creates one per edit.

#include <array>
#include <string>
#include <vector>

#include "common/id_position_map.h"
#include "common/list_item.h"
#include "form/key_filters.h"
#include "form/controls.h"
#include "form/ui.h"
#include "packages/skill/skill_row.h"

namespace kelm {

// Of game text: the game keeps 9 and 68 bytes, the last one a terminator.
inline constexpr int kSkillNameBytes = 8;
inline constexpr int kSkillDescriptionBytes = 66;
inline constexpr const char* kRepeatedEffectMessage = "重复的选择！";
// What an effect's own row says when the effect list does not offer it.
inline constexpr const char* kEffectNotLoaded = "未加载";

class TSkillForm : public TForm {
 public:
  // The effect choices are made from `effectRows` (the rows of the skill
  // effect list): "无" first, then "number: name" per row in list order.
  // Messages go through `ui` (none when it is null).
  TSkillForm(Ui* ui, const std::vector<TListItem>& effectRows);

  TLabel LblSkillNumber{this, "LblSkillNumber", "特技编号"};
  TEdit EdNumber{this, "EdNumber"};
  TLabel LblSkillName{this, "LblSkillName", "特技名称"};
  TEdit EdName{this, "EdName", "", KeyFilter::None, kSkillNameBytes};
  TLabel LblSkillType{this, "LblSkillType", "特技类别"};
  TComboBox CbBxType{this, "CbBxType", {SkillCategories().begin(), SkillCategories().end()}, 0};
  TLabel LblSkillLevel{this, "LblSkillLevel", "特技等级"};
  TComboBox CbBxLevel{this, "CbBxLevel", {"1", "2", "3", "4"}, 0};
  TLabel LblSkillDescription{this, "LblSkillDescription", "特技说明"};
  TMemo MmDescription{this, "MmDescription"};

  TGroupBox GbxSkillEffects{this, "GbxSkillEffects", " 特技效果组合 "};
  TLabel LblSkill1{&GbxSkillEffects, "LblSkill1", "效果 1"};
  TComboBox CbBxSkill1{&GbxSkillEffects, "CbBxSkill1"};
  TLabel LblSkill2{&GbxSkillEffects, "LblSkill2", "效果 2"};
  TComboBox CbBxSkill2{&GbxSkillEffects, "CbBxSkill2"};
  TLabel LblSkill3{&GbxSkillEffects, "LblSkill3", "效果 3"};
  TComboBox CbBxSkill3{&GbxSkillEffects, "CbBxSkill3"};
  TLabel LblSkill4{&GbxSkillEffects, "LblSkill4", "效果 4"};
  TComboBox CbBxSkill4{&GbxSkillEffects, "CbBxSkill4"};
  TLabel LblSkill5{&GbxSkillEffects, "LblSkill5", "效果 5"};
  TComboBox CbBxSkill5{&GbxSkillEffects, "CbBxSkill5"};
  TLabel LblSkill6{&GbxSkillEffects, "LblSkill6", "效果 6"};
  TComboBox CbBxSkill6{&GbxSkillEffects, "CbBxSkill6"};
  TLabel LblSkill7{&GbxSkillEffects, "LblSkill7", "效果 7"};
  TComboBox CbBxSkill7{&GbxSkillEffects, "CbBxSkill7"};
  TLabel LblSkill8{&GbxSkillEffects, "LblSkill8", "效果 8"};
  TComboBox CbBxSkill8{&GbxSkillEffects, "CbBxSkill8"};
  TLabel LblSkill9{&GbxSkillEffects, "LblSkill9", "效果 9"};
  TComboBox CbBxSkill9{&GbxSkillEffects, "CbBxSkill9"};
  TLabel LblSkill10{&GbxSkillEffects, "LblSkill10", "效果10"};
  TComboBox CbBxSkill10{&GbxSkillEffects, "CbBxSkill10"};
  TLabel LblSkill11{&GbxSkillEffects, "LblSkill11", "效果11"};
  TComboBox CbBxSkill11{&GbxSkillEffects, "CbBxSkill11"};
  TLabel LblSkill12{&GbxSkillEffects, "LblSkill12", "效果12"};
  TComboBox CbBxSkill12{&GbxSkillEffects, "CbBxSkill12"};

  TGroupBox GbxSkillMatch{this, "GbxSkillMatch", " 契合兵种 "};
  TCheckBox CkBxSkillMatchQA{&GbxSkillMatch, "CkBxSkillMatchQA", SkillTroopKinds()[0]};
  TCheckBox CkBxSkillMatchJI{&GbxSkillMatch, "CkBxSkillMatchJI", SkillTroopKinds()[1]};
  TCheckBox CkBxSkillMatchNU{&GbxSkillMatch, "CkBxSkillMatchNU", SkillTroopKinds()[2]};
  TCheckBox CkBxSkillMatchQI{&GbxSkillMatch, "CkBxSkillMatchQI", SkillTroopKinds()[3]};
  TCheckBox CkBxSkillMatchGJ{&GbxSkillMatch, "CkBxSkillMatchGJ", SkillTroopKinds()[4]};
  TCheckBox CkBxSkillMatchJC{&GbxSkillMatch, "CkBxSkillMatchJC", SkillTroopKinds()[5]};

  TButton BtnOK{this, "BtnOK", "确定"};
  TButton BtnCancel{this, "BtnCancel", "取消"};

  // List i is effect i + 1; box m is troop flag m + 1.
  const std::array<TComboBox*, kSkillEffectSlots> EffectLists;
  const std::array<TCheckBox*, kSkillTroopKinds> TroopBoxes;

  // A new skill: its number, no name, the first category and level, no
  // effect, no troop kind.
  void ShowNew(int number);
  // A row as it stands: a category or level that is none of the entries
  // selects nothing, an effect that the list does not offer (not loaded, or
  // no number) gets a row of its own after the offered ones, "text: 未加载",
  // so that OK gives it back as it was; box m is ticked for an "O" at
  // character m of the flags.
  void ShowRow(const TListItem& row);
  // The seventeen fields the dialog holds. A category or level list left
  // without a choice keeps the field of `old` (empty when it has none).
  std::vector<std::string> Fields(const std::vector<std::string>& old = {}) const;

  // The effect at a list position: its number, the field text of a kept
  // row, nothing for position 0 ("无").
  std::string EffectAt(int position) const;

  void EdNameChange();
  void MmDescriptionChange();
  // After an effect list changed: a choice that an earlier list already
  // holds goes back to "无", with a message per such pair.
  void CbBxSkillChange();
  // Runs whenever the dialog closes, OK or not: the chosen effects move to
  // the front in their order, every "无" after them.
  void FormClose();

 private:
  void ShowMessage(const std::string& text) const;
  int EffectPosition(const std::string& effect);

  Ui* ui_;
  IdPositionMap effectPositions_;
  int offered_ = 0;                        // "无" and the effect rows
  std::vector<std::string> keptEffects_;  // the rows after them
};

}  // namespace kelm
