/*
 * Builds the corps dialog. The constructor lays out the controls and binds force, commander,
 * number and action points. LoadChoices fills the force rows and then the free numbers for the
 * corps' force, and choosing another force reloads the numbers. EditGroup fills a dialog for the
 * selected corps, and MultiEditGroups reuses the dialog unfilled. LoadChoices must run before any
 * force change, because LoadNumbers passes the corps_ it stores.
 */
#include "editor/dialogs/group_dialog.h"

#include "editor/dialogs/choice_lists.h"
#include "editor/dialogs/field_kinds.h"
#include "editor/dialogs/multi_edit.h"
#include "editor/dialogs/record_editor.h"
#include "editor/editor_form.h"
#include "form/main_form.h"

namespace kelm {
namespace {

using records::GroupFields;
using C = GroupFields;

// Game memory and save files do not move a corps to another force; a
// scenario file holds no action points.
constexpr SourceSet kForceFixed{EditorSource::Memory, EditorSource::Save};
// Only the action-point binding uses this set.
constexpr SourceSet kNotInScenario{EditorSource::Scenario};

// Red, green, blue of numbers 1-8.
constexpr std::uint8_t kNumberColors[8][3] = {
    {148, 130, 4}, {128, 182, 102}, {174, 62, 56}, {68, 86, 168},
    {212, 132, 86}, {60, 162, 168}, {150, 86, 166}, {0, 132, 60},
};

}  // namespace

std::int64_t CorpsNumberColor(std::int32_t number) {
  // Out of range, including 0 and negative numbers, gives -1.
  if (number < 1 || number > 8) return -1;
  const std::uint8_t* rgb = kNumberColors[number - 1];
  // Red goes in the low byte; number 1 gives 148 | 130 << 8 | 4 << 16 = 295,572.
  return rgb[0] | (rgb[1] << 8) | (rgb[2] << 16);
}

TEditorGroupForm::TEditorGroupForm(TEditorForm& editor)
    : TRecordDialog(editor, "EditorGroupForm", "军团属性"),
      CountryChoice(CbBxCountry, [&editor](std::int32_t id) { return editor.CountryNameById(id); }),
      IndexChoice(CbBxIndex) {
  ClientWidth = 320;
  ClientHeight = 200;
  AlphaBlend = 240;
  ClosesListsOnClick = false;
  EdNumber.ReadOnly = true;
  EdActionPoint.SetHint("范围：0-255");
  CbBxCountry.OnChange = [this] { CbBxCountryChange(); };
  EdActionPoint.OnChange = [this] { EdActionPointChange(); };
  AddPicker(EdCommanderID, EdCommanderName, AddPickerList(LstBxCommanderFilter), false);
  for (TControl* first : std::initializer_list<TControl*>{&LblCountry, &LblCommander, &LblIndex})
    first->NewLine = true;

  TRecordDialog& d = *this;
  auto& b = Bindings;
  // The force is disabled for memory and save sources and is never written by the multi-record
  // edit.
  b.Add(ChoiceField<C>("force", CountryChoice, &C::force)).DisabledBy(kForceFixed).NotInMultiEdit();
  auto commander = SpinField<C>(d, "commander", EdCommanderID, &C::commander);
  // Makes the name edit part of the commander binding, next to the ID spin.
  commander.controls.push_back(&EdCommanderName);
  b.Add(std::move(commander)).NotInMultiEdit();
  b.Add(ChoiceField<C>("number", IndexChoice, &C::number)).NotInMultiEdit();
  b.Add(SpinField<C>(d, "actionPoints", EdActionPoint, &C::actionPoints)).DisabledBy(kNotInScenario);
}

void TEditorGroupForm::LoadChoices(std::int32_t corps, std::int32_t force) {
  // Stored because every later LoadNumbers, including those from force changes, passes it to
  // FreeCorpsNumbers.
  corps_ = corps;
  // Cleared first so the map holds only the rows being built.
  countryMap_.Clear();
  CountryChoice.SetLinkedRows(BuildCountryChoiceList(Editor, countryMap_), countryMap_);
  LoadNumbers(force);
}

void TEditorGroupForm::LoadNumbers(std::int32_t force) {
  IdPositionMap numbers;
  std::vector<std::string> rows = FreeCorpsNumbers(Editor, corps_, force, numbers);
  std::vector<std::int32_t> values;
  // Maps each row position to its number, so values[i] is the number shown in row i.
  for (std::size_t row = 0; row < rows.size(); ++row)
    values.push_back(numbers.IdAtPosition(static_cast<std::int32_t>(row)));
  IndexChoice.SetRows(std::move(rows), std::move(values));
}

std::int64_t TEditorGroupForm::IndexColor(int row) const { return CorpsNumberColor(IndexChoice.ValueAt(row)); }

void TEditorGroupForm::CbBxCountryChange() {
  LoadNumbers(CountryChoice.Value());
  // The force has a free number only when at least one number row was built.
  const bool free = !CbBxIndex.Items().empty();
  // Selects the first row, or clears the selection when there is none.
  CbBxIndex.SetItemIndex(free ? 0 : -1);
  BtnOk.SetEnabled(free);
  if (!free) Tell(kForceFullMessage);
}

void TEditorGroupForm::EdActionPointChange() { EdChange(EdActionPoint); }

void EditGroup(TEditorForm& editor) {
  const records::GroupObject* corps =
      RecordOfRow(editor.LstVwGroup, editor.LstVwGroup.Selected, editor.Records.GroupTable);
  if (!corps) return;
  // A corps with force -1 is refused only in game memory; other sources open it.
  if (corps->force == -1 && editor.Source == EditorSource::Memory) {
    if (Ui* ui = editor.UiOrMain()) ui->ShowMessage(kAbsentCorpsMessage);
    return;
  }
  EditSelectedRecord<TEditorGroupForm>(editor, RecordList::Group, editor.Records.GroupTable,
                                       [](TEditorGroupForm& d, records::GroupObject& group) {
                                         // LoadChoices runs before the caption and number are set,
                                         // and the bindings then show the record.
                                         d.LoadChoices(group.Id(), group.force);
                                         d.SetCaption("军团 - " + d.Editor.GeneralNameById(group.commander));
                                         d.EdNumber.SetText(std::to_string(group.Id()));
                                       });
}

// No choice rows: the force, number and commander are not written.
void MultiEditGroups(TEditorForm& editor) {
  // Setting choices skips the dialog's LoadChoices, so corps_ stays -1 and both combos have no
  // rows.
  MultiEditRecords<TEditorGroupForm>(editor, RecordList::Group, editor.Records.GroupTable,
                                     {.caption = "军团多项修改", .choices = [](TEditorGroupForm&) {}});
}

}  // namespace kelm
