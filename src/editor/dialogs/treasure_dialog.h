#pragma once
// TEditorTreasureForm ("宝物属性"): the dialog of one treasure: name,
// status, kind, picture, value, where it lies and its owner, and on the
// page 附加属性 the bonus abilities, aptitudes and skill (the page 宝物淬炼
// is closed). Every source that holds treasures holds every field.
// EditTreasure is the treasure list's double-click editor.
//
// A place without a row (an army) and a skill the main window does not
// list go back as they were.

#include <cstddef>

#include "common/id_position_map.h"
#include "editor/dialogs/choice_box.h"
#include "editor/dialogs/field_binding.h"
#include "editor/dialogs/record_dialog.h"
#include "records/treasure_object.h"

namespace kelm {

inline constexpr std::size_t kTreasureNameBytes = 13;

class TEditorTreasureForm : public TRecordDialog {
 public:
  explicit TEditorTreasureForm(TEditorForm& editor);

  TGroupBox GbxBase{this, "GbxBase", "基本"};
  TLabel LblNumber{&GbxBase, "LblNumber", "编号"};
  TEdit EdNumber{&GbxBase, "EdNumber"};
  TLabel LblName{&GbxBase, "LblName", "名称"};
  TEdit EdName{&GbxBase, "EdName"};
  TLabel LblStatus{&GbxBase, "LblStatus", "状态"};
  TComboBox CbBxStatus{&GbxBase, "CbBxStatus", {"未发现", "已发现", "不存在"}};
  TLabel LblType{&GbxBase, "LblType", "类型"};
  TComboBox CbBxType{&GbxBase, "CbBxType", {"坐骑", "短柄", "长柄", "暗器", "弓弩", "书籍", "珍品", "耗材"}};
  TLabel LblPicture{&GbxBase, "LblPicture", "图像"};
  TSpinEdit EdPicture{&GbxBase, "EdPicture", 0, 100, 0};
  TLabel LblValue{&GbxBase, "LblValue", "价值"};
  TSpinEdit EdValue{&GbxBase, "EdValue", 0, 100, 0};
  TLabel LblPosition{&GbxBase, "LblPosition", "位置"};
  TComboBox CbBxPosition{&GbxBase, "CbBxPosition"};
  TLabel LblOwner{&GbxBase, "LblOwner", "归属"};
  TSpinEdit EdOwnerID{&GbxBase, "EdOwnerID", -1, 2099, -1};
  TEdit EdOwnerName{&GbxBase, "EdOwnerName"};
  TListView LstBxOwnerFilter{nullptr, "LstBxOwnerFilter"};

  TPageControl PageCtrl{this, "PageCtrl"};
  TTabSheet TabSpecial{"TabSpecial", "附加属性"};
  TTabSheet TabFire{"TabFire", "宝物淬炼"};
  TLabel LblSpecialNote{&TabSpecial, "LblSpecialNote", "此处设置只有当开启宝物附加属性、特技和适性时生效。"};
  TLabel LblTS{&TabSpecial, "LblTS", "附加统"};
  TSpinEdit EdTS{&TabSpecial, "EdTS", 0, 20, 0};
  TLabel LblWL{&TabSpecial, "LblWL", "附加武"};
  TSpinEdit EdWL{&TabSpecial, "EdWL", 0, 20, 0};
  TLabel LblZL{&TabSpecial, "LblZL", "附加智"};
  TSpinEdit EdZL{&TabSpecial, "EdZL", 0, 20, 0};
  TLabel LblZZ{&TabSpecial, "LblZZ", "附加政"};
  TSpinEdit EdZZ{&TabSpecial, "EdZZ", 0, 20, 0};
  TLabel LblML{&TabSpecial, "LblML", "附加魅"};
  TSpinEdit EdML{&TabSpecial, "EdML", 0, 20, 0};
  TLabel LblSkill{&TabSpecial, "LblSkill", "附加特技"};
  TComboBox CbBxSkill{&TabSpecial, "CbBxSkill"};
  TPanel Panel1{&TabSpecial, "Panel1"};
  TLabel LblAptitude{&Panel1, "LblAptitude", "附加适性:"};
  TCheckBox CkBxQA{&Panel1, "CkBxQA", "枪"};
  TCheckBox CkBxJI{&Panel1, "CkBxJI", "戟"};
  TCheckBox CkBxNU{&Panel1, "CkBxNU", "弩"};
  TCheckBox CkBxQI{&Panel1, "CkBxQI", "骑"};
  TCheckBox CkBxWP{&Panel1, "CkBxWP", "工"};
  TCheckBox CkBxSP{&Panel1, "CkBxSP", "水"};
  TLabel LblFireNote{&TabFire, "LblFireNote", "此处设置需要配合自定义包使用。"};
  TPanel PnlNotOpen{&TabFire, "PnlNotOpen", "暂未开放"};

  ChoiceBox PositionChoice;
  ChoiceBox SkillChoice;
  FieldBindings<records::TreasureFields> Bindings;

  // The place rows and the main window's skills.
  void LoadChoices();

 private:
  void BindFields();
  IdPositionMap skillMap_;
};

void EditTreasure(TEditorForm& editor);
// The multi-record edit of the selected treasures: everything but the name.
void MultiEditTreasures(TEditorForm& editor);

}  // namespace kelm
