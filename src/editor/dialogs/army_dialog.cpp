/*
 * Builds and drives the army dialog. The constructor sets up the controls, the equipment rows, the
 * general pickers and the combat-army starting state. BindFields then ties each ArmyFields member
 * to its control in Bindings, marking which bindings the multi-record edit skips and which a save
 * file disables. EditArmy opens the dialog on the selected army record: its fill callback loads
 * the status and aptitude rows, sets the caption and shows the read-only number and position, and
 * its second callback reruns CbBxTypeChange so the enabled controls match the stored kind.
 * MultiEditArmies opens the same dialog over several selected armies.
 */
#include "editor/dialogs/army_dialog.h"

#include <tuple>

#include "editor/dialogs/field_kinds.h"
#include "editor/dialogs/multi_edit.h"
#include "editor/dialogs/record_editor.h"
#include "editor/editor_form.h"
#include "form/main_form.h"

namespace kelm {
namespace {

using records::ArmyFields;
using A = ArmyFields;

// A save file holds neither the ability maxima nor the aptitudes of an army.
constexpr SourceSet kNotInSave{EditorSource::Save};

const std::vector<std::string> kEquipmentItems{"无",   "剑",   "枪",   "戟",   "弩",   "骑",  "冲车",
                                               "井栏", "投石", "木兽", "走舸", "楼船", "斗舰"};

}  // namespace

// Members are built in declaration order, so each ChoiceBox wraps a combo box that already exists.
// The status and aptitude boxes have no rows yet, so their ChoiceBoxes stand for nothing until
// LoadChoices.
TEditorArmyForm::TEditorArmyForm(TEditorForm& editor)
    : TRecordDialog(editor, "EditorArmyForm", "部队属性"),
      StatusChoice(CbBxStatus),
      QAChoice(CbBxQA),
      JIChoice(CbBxJI),
      NUChoice(CbBxNU),
      QIChoice(CbBxQI),
      WPChoice(CbBxWP),
      SPChoice(CbBxSP) {
  ClientWidth = 720;
  ClientHeight = 520;
  AlphaBlend = 240;
  ClosesListsOnClick = false;
  // Number and position are shown only; BindFields gives them no binding.
  for (TEdit* edit : {&EdNumber, &EdPOSX, &EdPOSY}) edit->ReadOnly = true;
  for (TComboBox* box : EquipmentKinds()) box->SetItems(kEquipmentItems);
  WatchAll({&CbBxType, &EdGeneral1ID, &EdGeneral2ID, &EdGeneral3ID});
  CbBxType.OnChange = [this] { CbBxTypeChange(); };
  // One picker list serves all three general slots.
  PickerList& generals = AddPickerList(LstBxGeneralFilter);
  AddPicker(EdGeneral1ID, EdGeneral1Name, generals);
  AddPicker(EdGeneral2ID, EdGeneral2Name, generals);
  AddPicker(EdGeneral3ID, EdGeneral3Name, generals);
  // As the form starts: a combat army.
  for (std::size_t slot = 2; slot < 12; ++slot) {
    EquipmentKinds()[slot]->SetEnabled(false);
    EquipmentAmounts()[slot]->SetEnabled(false);
  }
  // Each of these controls starts a new layout line.
  for (TControl* first : std::initializer_list<TControl*>{&LblDirect, &LblGeneral1, &LblGeneral2, &LblGeneral3,
                                                          &LblFood, &CkBxFinished, &LblCommand, &LblReAction,
                                                          &LblZL, &LblML, &LblCon, &LblQA, &LblQI})
    first->NewLine = true;
  BindFields();
}

std::array<TComboBox*, 12> TEditorArmyForm::EquipmentKinds() {
  return {&CbBxEQ01, &CbBxEQ02, &CbBxEQ03, &CbBxEQ04, &CbBxEQ05, &CbBxEQ06,
          &CbBxEQ07, &CbBxEQ08, &CbBxEQ09, &CbBxEQ10, &CbBxEQ11, &CbBxEQ12};
}

std::array<TSpinEdit*, 12> TEditorArmyForm::EquipmentAmounts() {
  return {&EdEQ01, &EdEQ02, &EdEQ03, &EdEQ04, &EdEQ05, &EdEQ06, &EdEQ07, &EdEQ08, &EdEQ09, &EdEQ10, &EdEQ11, &EdEQ12};
}

std::array<ChoiceBox*, 6> TEditorArmyForm::AptitudeChoices() {
  return {&QAChoice, &JIChoice, &NUChoice, &QIChoice, &WPChoice, &SPChoice};
}

void TEditorArmyForm::BindFields() {
  TRecordDialog& d = *this;
  auto& b = Bindings;
  b.Add(ItemField<A>("kind", CbBxType, &A::kind));
  b.Add(ItemField<A>("direction", CbBxDirect, &A::direction));
  const std::tuple<const char*, TSpinEdit*, TEdit*, std::int32_t A::*> generals[] = {
      {"leader", &EdGeneral1ID, &EdGeneral1Name, &A::leader},
      {"firstDeputy", &EdGeneral2ID, &EdGeneral2Name, &A::firstDeputy},
      {"secondDeputy", &EdGeneral3ID, &EdGeneral3Name, &A::secondDeputy},
  };
  // Each general binding also holds its name edit as a control, and the multi-record edit writes
  // none of the three.
  for (const auto& [name, id, shown, field] : generals) {
    auto general = SpinField<A>(d, name, *id, field);
    general.controls.push_back(shown);
    b.Add(std::move(general)).NotInMultiEdit();
  }
  const std::tuple<const char*, TSpinEdit*, std::int32_t A::*> state[] = {
      {"troops", &EdQuantity, &A::troops},
      {"money", &EdMoney, &A::money},
      {"food", &EdFood, &A::food},
      {"morale", &EdMorale, &A::morale},
  };
  for (const auto& [name, spin, field] : state) b.Add(SpinField<A>(d, name, *spin, field));
  b.Add(CheckField<A>("done", CkBxFinished, &A::done));
  b.Add(ChoiceField<A>("status", StatusChoice, &A::status));
  b.Add(SpinField<A>(d, "statusCounter", EdCounter, &A::statusCounter));
  b.Add(SpinField<A>(d, "combatPower", EdCommand, &A::combatPower));
  b.Add(SpinField<A>(d, "campaignTurns", EdOutTurn, &A::campaignTurns));
  b.Add(ItemField<A>("secondMove", CbBxReActionFlag, &A::secondMove)).NotInMultiEdit();
  b.Add(SpinField<A>(d, "secondMoveMovement", EdReActionMove, &A::secondMoveMovement)).NotInMultiEdit();
  // One binding a slot's kind and one its amount: the multi-record edit
  // sets them one by one.
  for (std::size_t slot = 0; slot < 12; ++slot) {
    // Names run from equipmentKinds0 to equipmentKinds11. Each lambda captures its own slot by
    // value, so binding n reads and writes element n of the record's arrays.
    b.Add(ItemField<A>("equipmentKinds" + std::to_string(slot), *EquipmentKinds()[slot],
                       [slot](auto& a) -> auto& { return a.equipmentKinds[slot]; }, -1));
    b.Add(SpinField<A>(d, "equipmentAmounts" + std::to_string(slot), *EquipmentAmounts()[slot],
                       [slot](auto& a) -> auto& { return a.equipmentAmounts[slot]; }));
  }
  // Order fixes the index: EdTS is abilityMaxima[0] and EdML is abilityMaxima[4].
  TSpinEdit* const maxima[] = {&EdTS, &EdWL, &EdZL, &EdZZ, &EdML};
  for (std::size_t i = 0; i < 5; ++i)
    b.Add(SpinField<A>(d, "abilityMaxima" + std::to_string(i), *maxima[i],
                       [i](auto& a) -> auto& { return a.abilityMaxima[i]; }))
        .DisabledBy(kNotInSave);
  const std::tuple<const char*, TSpinEdit*, std::int32_t A::*> powers[] = {
      {"attack", &EdAtk, &A::attack},
      {"defence", &EdDef, &A::defence},
      {"construction", &EdCon, &A::construction},
      {"movement", &EdMov, &A::movement},
  };
  for (const auto& [name, spin, field] : powers) b.Add(SpinField<A>(d, name, *spin, field)).DisabledBy(kNotInSave);
  // Aptitude i follows AptitudeChoices order: QA is aptitudes[0] and SP is aptitudes[5].
  for (std::size_t i = 0; i < 6; ++i)
    b.Add(ChoiceField<A>("aptitudes" + std::to_string(i), *AptitudeChoices()[i],
                         [i](auto& a) -> auto& { return a.aptitudes[i]; }))
        .DisabledBy(kNotInSave);
}

void TEditorArmyForm::LoadChoices() {
  // With counted rows from 0, "普通" stands for status 0, and the main window's n-th status
  // (counting from 0) stands for n + 1.
  std::vector<std::string> statuses{"普通"};
  const std::vector<std::string>& named = Editor.Main.CbBxStraFBStat.Items();
  statuses.insert(statuses.end(), named.begin(), named.end());
  StatusChoice.SetCountedRows(std::move(statuses));
  // Aptitude rows are the main window's level names, row r standing for level r.
  for (ChoiceBox* aptitude : AptitudeChoices()) aptitude->SetCountedRows(Editor.Main.CbBxLvLimit.Items());
}

void TEditorArmyForm::CbBxTypeChange() {
  ChangedMark(CbBxType);
  // Any row but 0 counts as transport, including -1 with nothing chosen.
  const bool transport = CbBxType.ItemIndex() != 0;
  for (std::size_t slot = 2; slot < 12; ++slot) {
    EquipmentKinds()[slot]->SetEnabled(transport);
    EquipmentAmounts()[slot]->SetEnabled(transport);
  }
  EdCommand.SetEnabled(!transport);
  EdOutTurn.SetEnabled(!transport);
  // The second-move controls are enabled only for a combat kind while Loaded is false.
  CbBxReActionFlag.SetEnabled(!transport && !Loaded);
  EdReActionMove.SetEnabled(!transport && !Loaded);
}

void EditArmy(TEditorForm& editor) {
  EditSelectedRecord<TEditorArmyForm>(
      editor, RecordList::Army, editor.Records.ArmyTable,
      [](TEditorArmyForm& d, records::ArmyObject& army) {
        d.LoadChoices();
        // The caption names the army by its leader's name.
        d.SetCaption("部队 - " + d.Editor.GeneralNameById(army.leader) + "队");
        d.EdNumber.SetText(std::to_string(army.Id()));
        d.EdPOSX.SetText(std::to_string(army.x));
        d.EdPOSY.SetText(std::to_string(army.y));
      },
      [](TEditorArmyForm& d) { d.CbBxTypeChange(); });
}

void MultiEditArmies(TEditorForm& editor) {
  MultiEditRecords<TEditorArmyForm>(editor, RecordList::Army, editor.Records.ArmyTable, {.caption = "部队多项修改"});
}

}  // namespace kelm
