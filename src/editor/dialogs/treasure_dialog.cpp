/*
 * Builds the treasure dialog: the constructor lays out the controls and calls BindFields, which
 * ties each control to a TreasureFields member in Bindings. The editor window uses two entry
 * points. EditTreasure opens the dialog on the selected row. MultiEditTreasures opens it over
 * several rows. EditTreasure's setup callback calls LoadChoices to fill the position and skill
 * boxes before it sets the caption and the number field.
 */
#include "editor/dialogs/treasure_dialog.h"

#include "common/gbk.h"
#include "editor/dialogs/choice_lists.h"
#include "editor/dialogs/field_kinds.h"
#include "editor/dialogs/multi_edit.h"
#include "editor/dialogs/record_editor.h"
#include "editor/editor_form.h"

namespace kelm {
namespace {

using records::TreasureFields;
using T = TreasureFields;

}  // namespace

TEditorTreasureForm::TEditorTreasureForm(TEditorForm& editor)
    : TRecordDialog(editor, "EditorTreasureForm", "宝物属性"),
      PositionChoice(CbBxPosition, [&editor](std::int32_t at) { return editor.PlaceOrArmyNameByIndex(at); }),
      SkillChoice(CbBxSkill, [&editor](std::int32_t skill) { return editor.SkillNameById(skill); }) {
  ClientWidth = 520;
  ClientHeight = 400;
  AlphaBlend = 240;
  for (TTabSheet* page : {&TabSpecial, &TabFire}) PageCtrl.AddPage(*page);
  PnlNotOpen.SetEnabled(false);
  EdNumber.ReadOnly = true;
  EdName.SetHint("最多输入6个全角字符");
  Watch(EdName, kTreasureNameBytes);
  WatchAll({&EdOwnerID});
  AddPicker(EdOwnerID, EdOwnerName, AddPickerList(LstBxOwnerFilter));
  // Each control listed here starts a new layout row.
  for (TControl* first : std::initializer_list<TControl*>{&LblName, &LblStatus, &LblPicture, &LblPosition, &LblOwner,
                                                          &LblTS, &LblZZ, &LblSkill, &Panel1})
    first->NewLine = true;
  // Bindings are made last, once every control above exists and is configured.
  BindFields();
}

void TEditorTreasureForm::BindFields() {
  TRecordDialog& d = *this;
  auto& b = Bindings;
  // Kept out of the multi-record edit, so one name is never written over several treasures.
  b.Add(TextField<T>("name", EdName, &T::name)).NotInMultiEdit();
  b.Add(ItemField<T>("status", CbBxStatus, &T::status));
  b.Add(ItemField<T>("kind", CbBxType, &T::kind));
  b.Add(SpinField<T>(d, "value", EdValue, &T::value));
  b.Add(SpinField<T>(d, "picture", EdPicture, &T::picture));
  b.Add(ChoiceField<T>("position", PositionChoice, &T::position));
  auto owner = SpinField<T>(d, "owner", EdOwnerID, &T::owner);
  // The name edit joins the owner binding's controls before the binding is moved into Bindings;
  // after the move, owner must not be used.
  owner.controls.push_back(&EdOwnerName);
  b.Add(std::move(owner));
  // The array's order decides which bonus index each spin edit writes. For example, EdZL is i = 2,
  // so it edits bonusAbilities[2] under the field name "bonusAbilities2".
  TSpinEdit* const bonuses[] = {&EdTS, &EdWL, &EdZL, &EdZZ, &EdML};
  for (std::size_t i = 0; i < 5; ++i)
    b.Add(SpinField<T>(d, "bonusAbilities" + std::to_string(i), *bonuses[i],
                       [i](auto& t) -> auto& { return t.bonusAbilities[i]; }));
  // Same scheme for the six aptitudes: CkBxQA writes bonusAptitudes[0] and CkBxSP writes
  // bonusAptitudes[5].
  TCheckBox* const aptitudes[] = {&CkBxQA, &CkBxJI, &CkBxNU, &CkBxQI, &CkBxWP, &CkBxSP};
  for (std::size_t i = 0; i < 6; ++i)
    b.Add(CheckField<T>("bonusAptitudes" + std::to_string(i), *aptitudes[i],
                        [i](auto& t) -> auto& { return t.bonusAptitudes[i]; }));
  b.Add(ChoiceField<T>("bonusSkill", SkillChoice, &T::bonusSkill));
}

void TEditorTreasureForm::LoadChoices() {
  PositionChoice.SetCountedRows(BuildPlaceChoiceList(Editor), -1);
  // Cleared first, so each call starts from an empty map before BuildSkillChoiceList receives it.
  // Otherwise a second LoadChoices would start from the previous call's entries.
  skillMap_.Clear();
  SkillChoice.SetLinkedRows(BuildSkillChoiceList(Editor.SkillList, skillMap_), skillMap_);
}

void EditTreasure(TEditorForm& editor) {
  EditSelectedRecord<TEditorTreasureForm>(editor, RecordList::Treasure, editor.Records.TreasureTable,
                                          [](TEditorTreasureForm& d, records::TreasureObject& treasure) {
                                            d.LoadChoices();
                                            // The record keeps its name in GBK, and the caption is
                                            // UTF-8.
                                            d.SetCaption("宝物 - " + Utf8FromGbk(treasure.name));
                                            d.EdNumber.SetText(std::to_string(treasure.Id()));
                                          });
}

void MultiEditTreasures(TEditorForm& editor) {
  MultiEditRecords<TEditorTreasureForm>(editor, RecordList::Treasure, editor.Records.TreasureTable,
                                        {.caption = "宝物多项修改"});
}

}  // namespace kelm
