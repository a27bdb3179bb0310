#pragma once
// TEditorArmyForm ("部队属性"): the dialog of one army in the field: its
// kind, direction and three generals, troops and supplies, status, twelve
// equipment slots, second move, the ability maxima of its generals and six
// troop aptitudes. The kind decides which controls its record holds
// (CbBxTypeChange): a transport has slots 3-12, a combat army its combat
// power, turns on campaign and second move. EditArmy is the army list's
// double-click editor; with a save file the ability maxima and aptitudes
// are disabled (the save holds none).
//
// Statuses are "普通" and the main window's troop statuses; aptitude levels
// the main window's level names (LoadChoices). A stored status, level,
// kind or equipment without a row, and an ability maximum below the
// bounds, go back as they were.

#include <array>

#include "editor/dialogs/choice_box.h"
#include "editor/dialogs/field_binding.h"
#include "editor/dialogs/record_dialog.h"
#include "records/army_object.h"

namespace kelm {

class TEditorArmyForm : public TRecordDialog {
 public:
  explicit TEditorArmyForm(TEditorForm& editor);

  TGroupBox GbxBase{this, "GbxBase", "基本"};
  TLabel LblNumber{&GbxBase, "LblNumber", "编号"};
  TEdit EdNumber{&GbxBase, "EdNumber"};
  TLabel LblPOS{&GbxBase, "LblPOS", "坐标(X,Y)"};
  TEdit EdPOSX{&GbxBase, "EdPOSX"};
  TEdit EdPOSY{&GbxBase, "EdPOSY"};
  TLabel LblDirect{&GbxBase, "LblDirect", "方向"};
  TComboBox CbBxDirect{&GbxBase, "CbBxDirect", {"左上", "正上", "右上", "右下", "正下", "左下"}};
  TLabel LblType{&GbxBase, "LblType", "类型"};
  TComboBox CbBxType{&GbxBase, "CbBxType", {"战斗", "运输"}, 0};
  TLabel LblGeneral1{&GbxBase, "LblGeneral1", "主将"};
  TSpinEdit EdGeneral1ID{&GbxBase, "EdGeneral1ID", -1, 2099, -1};
  TEdit EdGeneral1Name{&GbxBase, "EdGeneral1Name"};
  TLabel LblGeneral2{&GbxBase, "LblGeneral2", "副将"};
  TSpinEdit EdGeneral2ID{&GbxBase, "EdGeneral2ID", -1, 2099, -1};
  TEdit EdGeneral2Name{&GbxBase, "EdGeneral2Name"};
  TLabel LblGeneral3{&GbxBase, "LblGeneral3", "副将"};
  TSpinEdit EdGeneral3ID{&GbxBase, "EdGeneral3ID", -1, 2099, -1};
  TEdit EdGeneral3Name{&GbxBase, "EdGeneral3Name"};
  TListView LstBxGeneralFilter{nullptr, "LstBxGeneralFilter"};

  TGroupBox GbxState{this, "GbxState", "状态"};
  TLabel LblQuantity{&GbxState, "LblQuantity", "兵力"};
  TSpinEdit EdQuantity{&GbxState, "EdQuantity", 0, 60000, 0};
  TLabel LblMoney{&GbxState, "LblMoney", "金钱"};
  TSpinEdit EdMoney{&GbxState, "EdMoney", 0, 1000000, 0};
  TLabel LblFood{&GbxState, "LblFood", "兵粮"};
  TSpinEdit EdFood{&GbxState, "EdFood", 0, 10000000, 0};
  TLabel LblMorale{&GbxState, "LblMorale", "士气"};
  TSpinEdit EdMorale{&GbxState, "EdMorale", 0, 250, 0};
  TCheckBox CkBxFinished{&GbxState, "CkBxFinished", "已行动"};
  TLabel LblStatus{&GbxState, "LblStatus", "状态"};
  TComboBox CbBxStatus{&GbxState, "CbBxStatus"};
  TSpinEdit EdCounter{&GbxState, "EdCounter", 0, 10, 0};
  TLabel LblCommand{&GbxState, "LblCommand", "战力"};
  TSpinEdit EdCommand{&GbxState, "EdCommand", 0, 250, 0};
  TLabel LblOutTurn{&GbxState, "LblOutTurn", "出征"};
  TSpinEdit EdOutTurn{&GbxState, "EdOutTurn", 0, 250, 0};
  TLabel LblReAction{&GbxState, "LblReAction", "二动标志"};
  TComboBox CbBxReActionFlag{
      &GbxState, "CbBxReActionFlag", {"完", "激励中", "运筹中", "骑兵中", "无", "无", "无", "骑兵可", "激运可"}};
  TSpinEdit EdReActionMove{&GbxState, "EdReActionMove", 0, 54, 0};

  // Slots in two columns of six, odd slots on the left.
  TGroupBox Panel3{this, "Panel3", "兵装"};
  TLabel LblEquip{&Panel3, "LblEquip", "兵装"};
  TLabel LblAmount{&Panel3, "LblAmount", "数量"};
  TLabel LblEquip2{&Panel3, "LblEquip2", "兵装"};
  TLabel LblAmount2{&Panel3, "LblAmount2", "数量"};
  TComboBox CbBxEQ01{&Panel3, "CbBxEQ01"};
  TSpinEdit EdEQ01{&Panel3, "EdEQ01", 0, 500000, 0};
  TComboBox CbBxEQ02{&Panel3, "CbBxEQ02"};
  TSpinEdit EdEQ02{&Panel3, "EdEQ02", 0, 500000, 0};
  TComboBox CbBxEQ03{&Panel3, "CbBxEQ03"};
  TSpinEdit EdEQ03{&Panel3, "EdEQ03", 0, 500000, 0};
  TComboBox CbBxEQ04{&Panel3, "CbBxEQ04"};
  TSpinEdit EdEQ04{&Panel3, "EdEQ04", 0, 500000, 0};
  TComboBox CbBxEQ05{&Panel3, "CbBxEQ05"};
  TSpinEdit EdEQ05{&Panel3, "EdEQ05", 0, 500000, 0};
  TComboBox CbBxEQ06{&Panel3, "CbBxEQ06"};
  TSpinEdit EdEQ06{&Panel3, "EdEQ06", 0, 500000, 0};
  TComboBox CbBxEQ07{&Panel3, "CbBxEQ07"};
  TSpinEdit EdEQ07{&Panel3, "EdEQ07", 0, 500000, 0};
  TComboBox CbBxEQ08{&Panel3, "CbBxEQ08"};
  TSpinEdit EdEQ08{&Panel3, "EdEQ08", 0, 500000, 0};
  TComboBox CbBxEQ09{&Panel3, "CbBxEQ09"};
  TSpinEdit EdEQ09{&Panel3, "EdEQ09", 0, 500000, 0};
  TComboBox CbBxEQ10{&Panel3, "CbBxEQ10"};
  TSpinEdit EdEQ10{&Panel3, "EdEQ10", 0, 500000, 0};
  TComboBox CbBxEQ11{&Panel3, "CbBxEQ11"};
  TSpinEdit EdEQ11{&Panel3, "EdEQ11", 0, 500000, 0};
  TComboBox CbBxEQ12{&Panel3, "CbBxEQ12"};
  TSpinEdit EdEQ12{&Panel3, "EdEQ12", 0, 500000, 0};

  TGroupBox GbxAbility{this, "GbxAbility", "能力"};
  TLabel LblTS{&GbxAbility, "LblTS", "最高统"};
  TSpinEdit EdTS{&GbxAbility, "EdTS", 1, 250, 1};
  TLabel LblWL{&GbxAbility, "LblWL", "最高武"};
  TSpinEdit EdWL{&GbxAbility, "EdWL", 1, 250, 1};
  TLabel LblZL{&GbxAbility, "LblZL", "最高智"};
  TSpinEdit EdZL{&GbxAbility, "EdZL", 1, 250, 1};
  TLabel LblZZ{&GbxAbility, "LblZZ", "最高政"};
  TSpinEdit EdZZ{&GbxAbility, "EdZZ", 1, 250, 1};
  TLabel LblML{&GbxAbility, "LblML", "最高魅"};
  TSpinEdit EdML{&GbxAbility, "EdML", 1, 250, 1};
  TLabel LblAtk{&GbxAbility, "LblAtk", "攻击力"};
  TSpinEdit EdAtk{&GbxAbility, "EdAtk", 1, 250, 1};
  TLabel LblDef{&GbxAbility, "LblDef", "防御力"};
  TSpinEdit EdDef{&GbxAbility, "EdDef", 1, 250, 1};
  TLabel LblCon{&GbxAbility, "LblCon", "建设力"};
  TSpinEdit EdCon{&GbxAbility, "EdCon", 1, 250, 1};
  TLabel LblMov{&GbxAbility, "LblMov", "移动力"};
  TSpinEdit EdMov{&GbxAbility, "EdMov", 1, 250, 1};
  TLabel LblQA{&GbxAbility, "LblQA", "枪适性"};
  TComboBox CbBxQA{&GbxAbility, "CbBxQA"};
  TLabel LblJI{&GbxAbility, "LblJI", "戟适性"};
  TComboBox CbBxJI{&GbxAbility, "CbBxJI"};
  TLabel LblNU{&GbxAbility, "LblNU", "弩适性"};
  TComboBox CbBxNU{&GbxAbility, "CbBxNU"};
  TLabel LblQI{&GbxAbility, "LblQI", "骑适性"};
  TComboBox CbBxQI{&GbxAbility, "CbBxQI"};
  TLabel LblWP{&GbxAbility, "LblWP", "工适性"};
  TComboBox CbBxWP{&GbxAbility, "CbBxWP"};
  TLabel LblSP{&GbxAbility, "LblSP", "水适性"};
  TComboBox CbBxSP{&GbxAbility, "CbBxSP"};

  ChoiceBox StatusChoice;
  ChoiceBox QAChoice, JIChoice, NUChoice, QIChoice, WPChoice, SPChoice;
  FieldBindings<records::ArmyFields> Bindings;

  // Slot n (1-12) at index n - 1.
  std::array<TComboBox*, 12> EquipmentKinds();
  std::array<TSpinEdit*, 12> EquipmentAmounts();
  std::array<ChoiceBox*, 6> AptitudeChoices();

  // The status and aptitude rows from the main window.
  void LoadChoices();
  // The controls of the chosen kind enabled, the other kind's disabled;
  // marks the kind while Loaded. The second move is never written by the
  // multi-record edit, so it stays disabled there.
  void CbBxTypeChange();

 private:
  void BindFields();
};

void EditArmy(TEditorForm& editor);
// The multi-record edit of the selected armies: everything but the
// generals and the second move.
void MultiEditArmies(TEditorForm& editor);

}  // namespace kelm
