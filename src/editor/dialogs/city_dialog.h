#pragma once
// TEditorCityForm ("城市属性"): the dialog of one city: name, corps and
// governor, its stores, equipment, specialties and properties, its state,
// the empty facilities, and lp7E (commerce and farming as one word) and
// lp80. Bindings holds every field; EditCity is the city list's
// double-click editor.
//
// Commerce, farming and lp7E are one field: with CkBxLP7E ticked, lp7E
// gives commerce (its low byte) and farming (its high byte); otherwise the
// two edits give lp7E. lp80 changes only while CkBxLP80 is ticked. In
// MultiEditCities ("城市多项修改") the same rule runs for every selected
// city, marked or not, so the three always agree after OK: with CkBxLP7E
// ticked from each city's own lp7E unless EdLP7E is marked.

#include <cstddef>

#include "common/id_position_map.h"
#include "editor/dialogs/choice_box.h"
#include "editor/dialogs/field_binding.h"
#include "editor/dialogs/record_dialog.h"
#include "records/city_object.h"

namespace kelm {

inline constexpr std::size_t kCityNameBytes = 5;

class TEditorCityForm : public TRecordDialog {
 public:
  explicit TEditorCityForm(TEditorForm& editor);

  TGroupBox GbxBase{this, "GbxBase", "基本"};
  TLabel LblNumber{&GbxBase, "LblNumber", "编号"};
  TEdit EdNumber{&GbxBase, "EdNumber"};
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
  TLabel LblArmyLimit{&GbxStore, "LblArmyLimit", "最大兵力"};
  TSpinEdit EdArmyLimit{&GbxStore, "EdArmyLimit", 0, 1000000, 0};
  TLabel LblSolidNumber{&GbxStore, "LblSolidNumber", "耐久"};
  TSpinEdit EdSolidNumber{&GbxStore, "EdSolidNumber", 0, 1000000, 0};
  TLabel LblSolidLimit{&GbxStore, "LblSolidLimit", "最大耐久"};
  TSpinEdit EdSolidLimit{&GbxStore, "EdSolidLimit", 0, 1000000, 0};
  TLabel LblMoral{&GbxStore, "LblMoral", "士气"};
  TSpinEdit EdMoral{&GbxStore, "EdMoral", 0, 250, 0};
  TLabel LblSafety{&GbxStore, "LblSafety", "治安"};
  TSpinEdit EdSafety{&GbxStore, "EdSafety", 0, 100, 0};
  TLabel LblCommerce{&GbxStore, "LblCommerce", "商业"};
  TSpinEdit EdCommerce{&GbxStore, "EdCommerce", 0, 250, 0};
  TLabel LblFarming{&GbxStore, "LblFarming", "农业"};
  TSpinEdit EdFarming{&GbxStore, "EdFarming", 0, 250, 0};
  TLabel LblPrice{&GbxStore, "LblPrice", "相场"};
  TSpinEdit EdPrice{&GbxStore, "EdPrice", 0, 250, 0};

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

  TGroupBox GbxFeature{this, "GbxFeature", "特色与特性"};
  TLabel LblSpecialty{&GbxFeature, "LblSpecialty", "城市特色:"};
  TCheckBox CkBxQA{&GbxFeature, "CkBxQA", "枪"};
  TCheckBox CkBxJI{&GbxFeature, "CkBxJI", "戟"};
  TCheckBox CkBxNU{&GbxFeature, "CkBxNU", "弩"};
  TCheckBox CkBxQI{&GbxFeature, "CkBxQI", "骑"};
  TCheckBox CkBxWP{&GbxFeature, "CkBxWP", "工"};
  TCheckBox CkBxSP{&GbxFeature, "CkBxSP", "水"};
  TButton BtnBigCity{&GbxFeature, "BtnBigCity", "大都市"};
  TLabel LblProperty{&GbxFeature, "LblProperty", "城市特性:"};
  TCheckBox CkBxPropSM{&GbxFeature, "CkBxPropSM", "商贸"};
  TCheckBox CkBxPropSG{&GbxFeature, "CkBxPropSG", "水港"};
  TCheckBox CkBxPropXS{&GbxFeature, "CkBxPropXS", "学术"};
  TCheckBox CkBxPropXM{&GbxFeature, "CkBxPropXM", "畜牧"};
  TCheckBox CkBxPropJZ{&GbxFeature, "CkBxPropJZ", "匠造"};
  TCheckBox CkBxPropYS{&GbxFeature, "CkBxPropYS", "要塞"};
  TCheckBox CkBxPropJY{&GbxFeature, "CkBxPropJY", "劲勇"};
  TCheckBox CkBxPropMH{&GbxFeature, "CkBxPropMH", "蛮荒"};

  TGroupBox GbxState{this, "GbxState", "状态"};
  TLabel LblStat{&GbxState, "LblStat", "状态:"};
  TCheckBox CkBxStatPlag{&GbxState, "CkBxStatPlag", "瘟疫"};
  TCheckBox CkBxStatLcst{&GbxState, "CkBxStatLcst", "蝗虫"};
  TCheckBox CkBxStatHvst{&GbxState, "CkBxStatHvst", "丰收"};
  TLabel LblBook{&GbxState, "LblBook", "预定:"};
  TCheckBox CkBxBookPlag{&GbxState, "CkBxBookPlag", "瘟疫"};
  TCheckBox CkBxBookLcst{&GbxState, "CkBxBookLcst", "蝗虫"};
  TCheckBox CkBxBookHvst{&GbxState, "CkBxBookHvst", "丰收"};
  TLabel LblDone{&GbxState, "LblDone", "标志:"};
  TCheckBox CkBxCheck{&GbxState, "CkBxCheck", "已巡查"};
  TCheckBox CkBxTrade{&GbxState, "CkBxTrade", "已交易"};
  TCheckBox CkBxTrain{&GbxState, "CkBxTrain", "已训练"};
  TCheckBox CkBxUseless{&GbxState, "CkBxUseless", "不可战斗"};

  TGroupBox GbxFacility{this, "GbxFacility", "设施"};
  TLabel LblEmptyBY{&GbxFacility, "LblEmptyBY", "空兵营"};
  TSpinEdit EdEmptyBY{&GbxFacility, "EdEmptyBY", 0, 30, 0};
  TLabel LblEmptyDZ{&GbxFacility, "LblEmptyDZ", "空锻造"};
  TSpinEdit EdEmptyDZ{&GbxFacility, "EdEmptyDZ", 0, 30, 0};
  TLabel LblEmptyJS{&GbxFacility, "LblEmptyJS", "空厩舍"};
  TSpinEdit EdEmptyJS{&GbxFacility, "EdEmptyJS", 0, 30, 0};
  TLabel LblEmptyGF{&GbxFacility, "LblEmptyGF", "空工房"};
  TSpinEdit EdEmptyGF{&GbxFacility, "EdEmptyGF", 0, 30, 0};
  TLabel LblEmptyCC{&GbxFacility, "LblEmptyCC", "空船厂"};
  TSpinEdit EdEmptyCC{&GbxFacility, "EdEmptyCC", 0, 30, 0};

  TGroupBox GbxRaw{this, "GbxRaw", "原始数据"};
  // The raw words at +0x7E (commerce and farming) and +0x80 of the record,
  // named so that a player can tell them.
  TCheckBox CkBxLP7E{&GbxRaw, "CkBxLP7E", "商业农业原始值(+7E)"};
  TSpinEdit EdLP7E{&GbxRaw, "EdLP7E", 0, 60000, 0};
  TCheckBox CkBxLP80{&GbxRaw, "CkBxLP80", "原始值(+80)"};
  TSpinEdit EdLP80{&GbxRaw, "EdLP80", 0, 60000, 0};

  ChoiceBox GroupChoice;
  FieldBindings<records::CityObject> Bindings;

  // The corps choice from the loaded corps.
  void LoadChoices();

  void CkBxLP7EClick();
  void CkBxLP80Click();
  // "大都市": no specialty.
  void BtnBigCityClick();

 private:
  void BindFields();
  IdPositionMap groupMap_;
};

void EditCity(TEditorForm& editor);
// The city list's multi-record edit: the marked fields into every selected
// city; the name and the governor are never written.
void MultiEditCities(TEditorForm& editor);

}  // namespace kelm
