#pragma once
// TEditorPassPortForm ("港关属性"): the dialog of one pass or port (the two
// share one record shape): name, corps and governor, stores, durability,
// morale, equipment and the trained flag. Bindings holds every field;
// EditPass and EditPort are the double-click editors of the two lists.
//
// The multi-record edit uses the dialog unfilled:
//   TEditorPassPortForm dialog(editor);
//   dialog.LoadChoices();
//   dialog.Bindings.DisableForMultiEdit(editor.Source);
//   dialog.Loaded = true;
//   if (dialog.ShowModal() == ModalResult::Ok)
//     for (each selected pass) dialog.Bindings.ApplyMarked(pass, dialog);

#include <cstddef>

#include "common/id_position_map.h"
#include "editor/dialogs/choice_box.h"
#include "editor/dialogs/field_binding.h"
#include "editor/dialogs/record_dialog.h"
#include "records/outpost_object.h"

namespace kelm {

inline constexpr std::size_t kOutpostNameBytes = 7;

class TEditorPassPortForm : public TRecordDialog {
 public:
  explicit TEditorPassPortForm(TEditorForm& editor);

  TGroupBox GbxBase{this, "GbxBase", "基本"};
  TLabel LblNumber{&GbxBase, "LblNumber", "编号"};
  TEdit EdNumber{&GbxBase, "EdNumber", "0"};
  TLabel LblName{&GbxBase, "LblName", "名称"};
  TEdit EdName{&GbxBase, "EdName"};
  TLabel LblGroup{&GbxBase, "LblGroup", "军团"};
  TComboBox CbBxGroup{&GbxBase, "CbBxGroup"};
  TLabel LblMayor{&GbxBase, "LblMayor", "太守"};
  TSpinEdit EdMayorID{&GbxBase, "EdMayorID", -1, 2099, -1};
  TEdit EdMayorName{&GbxBase, "EdMayorName"};
  TListView LstBxMayorFilter{nullptr, "LstBxMayorFilter"};

  TGroupBox GbxStore{this, "GbxStore", "资源"};
  TLabel LblMoney{&GbxStore, "LblMoney", "金钱"};
  TSpinEdit EdMoney{&GbxStore, "EdMoney", 0, 1000000, 0};
  TLabel LblFood{&GbxStore, "LblFood", "兵粮"};
  TSpinEdit EdFood{&GbxStore, "EdFood", 0, 1000000, 0};
  TLabel LblCitizen{&GbxStore, "LblCitizen", "市民"};
  TSpinEdit EdCitizen{&GbxStore, "EdCitizen", 100, 10000000, 100};
  TLabel LblVillage{&GbxStore, "LblVillage", "村民"};
  TSpinEdit EdVillage{&GbxStore, "EdVillage", 100, 10000000, 100};
  TLabel LblArmyNumber{&GbxStore, "LblArmyNumber", "兵力"};
  TSpinEdit EdArmyNumber{&GbxStore, "EdArmyNumber", 0, 1000000, 0};
  TLabel LblSolidNumber{&GbxStore, "LblSolidNumber", "当前耐久"};
  TSpinEdit EdSolidNumber{&GbxStore, "EdSolidNumber", 0, 1000000, 0};
  TLabel LblSolidLimit{&GbxStore, "LblSolidLimit", "最大耐久"};
  TSpinEdit EdSolidLimit{&GbxStore, "EdSolidLimit", 0, 1000000, 0};
  TLabel LblMoral{&GbxStore, "LblMoral", "士气"};
  TSpinEdit EdMoral{&GbxStore, "EdMoral", 0, 250, 0};
  TCheckBox CkBxTrain{&GbxStore, "CkBxTrain", "已训练"};

  TGroupBox GbxEquip{this, "GbxEquip", "军备"};
  TLabel LblEQQA{&GbxEquip, "LblEQQA", "枪"};
  TSpinEdit EdEQQA{&GbxEquip, "EdEQQA", 0, 1000000, 0};
  TLabel LblEQJI{&GbxEquip, "LblEQJI", "戟"};
  TSpinEdit EdEQJI{&GbxEquip, "EdEQJI", 0, 1000000, 0};
  TLabel LblEQNU{&GbxEquip, "LblEQNU", "弩"};
  TSpinEdit EdEQNU{&GbxEquip, "EdEQNU", 0, 1000000, 0};
  TLabel LblEQQI{&GbxEquip, "LblEQQI", "骑"};
  TSpinEdit EdEQQI{&GbxEquip, "EdEQQI", 0, 1000000, 0};
  TLabel LblWPCC{&GbxEquip, "LblWPCC", "冲车"};
  TSpinEdit EdWPCC{&GbxEquip, "EdWPCC", 0, 250, 0};
  TLabel LblWPJL{&GbxEquip, "LblWPJL", "井栏"};
  TSpinEdit EdWPJL{&GbxEquip, "EdWPJL", 0, 250, 0};
  TLabel LblWPTS{&GbxEquip, "LblWPTS", "投石"};
  TSpinEdit EdWPTS{&GbxEquip, "EdWPTS", 0, 250, 0};
  TLabel LblWPMS{&GbxEquip, "LblWPMS", "木兽"};
  TSpinEdit EdWPMS{&GbxEquip, "EdWPMS", 0, 250, 0};
  TLabel LblSPLC{&GbxEquip, "LblSPLC", "楼船"};
  TSpinEdit EdSPLC{&GbxEquip, "EdSPLC", 0, 250, 0};
  TLabel LblSPDJ{&GbxEquip, "LblSPDJ", "斗舰"};
  TSpinEdit EdSPDJ{&GbxEquip, "EdSPDJ", 0, 250, 0};

  ChoiceBox GroupChoice;
  // Both kinds through their shared fields.
  FieldBindings<records::OutpostFields> Bindings;

  // The corps choice from the loaded corps.
  void LoadChoices();

 private:
  void BindFields();
  IdPositionMap groupMap_;
};

void EditPass(TEditorForm& editor);
void EditPort(TEditorForm& editor);
// The multi-record edits of the selected passes and ports.
void MultiEditPasses(TEditorForm& editor);
void MultiEditPorts(TEditorForm& editor);

}  // namespace kelm
