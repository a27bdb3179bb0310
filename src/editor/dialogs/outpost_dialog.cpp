/*
 * Builds the dialog that passes and ports share. The constructor lays out the controls, watches
 * the byte-limited name and the governor, and BindFields binds every outpost field; name, governor
 * and trained flag are disabled for scenario files. EditOutpost is the single template behind
 * EditPass and EditPort, which differ only in list, table and caption prefix. LoadChoices fills
 * the corps combo, and both the single and the multi-record edit call it before the dialog shows.
 */
#include "editor/dialogs/outpost_dialog.h"

#include <tuple>

#include "common/gbk.h"
#include "editor/dialogs/choice_lists.h"
#include "editor/dialogs/field_kinds.h"
#include "editor/dialogs/multi_edit.h"
#include "editor/dialogs/record_editor.h"
#include "editor/editor_form.h"

namespace kelm {
namespace {

using records::OutpostFields;
using O = OutpostFields;

// A scenario file holds no name, governor or trained flag of a pass or port.
constexpr SourceSet kNotInScenario{EditorSource::Scenario};

// Templated on record type and table size, so the pass and port tables both go through it; the
// record needs name and Id().
template <class Record, std::size_t N>
void EditOutpost(TEditorForm& editor, RecordList kind, RecordSlots<Record, N>& table, const char* prefix) {
  EditSelectedRecord<TEditorPassPortForm>(editor, kind, table, [prefix](TEditorPassPortForm& d, Record& outpost) {
    d.LoadChoices();
    // The stored name is GBK and is converted to UTF-8 for the caption.
    d.SetCaption(prefix + Utf8FromGbk(outpost.name));
    d.EdNumber.SetText(std::to_string(outpost.Id()));
  });
}

}  // namespace

TEditorPassPortForm::TEditorPassPortForm(TEditorForm& editor)
    : TRecordDialog(editor, "EditorPassPortForm", "港关属性"),
      GroupChoice(CbBxGroup, [&editor](std::int32_t id) { return editor.GroupCommanderNameById(id); }) {
  ClientWidth = 560;
  ClientHeight = 420;
  AlphaBlend = 240;
  EdNumber.ReadOnly = true;
  EdName.SetHint("最多输入2个全角字符");
  Watch(EdName, kOutpostNameBytes);
  WatchAll({&EdMayorID});
  // Links the governor ID spin to its name edit and filter list.
  AddPicker(EdMayorID, EdMayorName, AddPickerList(LstBxMayorFilter));
  // Rows of the generated window: each of these starts one.
  for (TControl* first : std::initializer_list<TControl*>{&LblGroup, &LblCitizen, &LblArmyNumber, &LblSolidLimit,
                                                          &LblEQNU, &LblWPCC, &LblWPTS, &LblSPLC})
    first->NewLine = true;
  // Runs after every control member exists, because the bindings keep pointers to them.
  BindFields();
}

void TEditorPassPortForm::BindFields() {
  TRecordDialog& d = *this;
  auto& b = Bindings;
  // The name is disabled for scenario files and is never written by the multi-record edit.
  b.Add(TextField<O>("name", EdName, &O::name)).DisabledBy(kNotInScenario).NotInMultiEdit();
  b.Add(ChoiceField<O>("corps", GroupChoice, &O::corps));
  auto governor = SpinField<O>(d, "governor", EdMayorID, &O::governor);
  // Makes the name edit part of the governor binding, next to the ID spin.
  governor.controls.push_back(&EdMayorName);
  b.Add(std::move(governor)).DisabledBy(kNotInScenario).NotInMultiEdit();
  // Each row binds one spin edit to one integer member under its field name; a new number field
  // needs only a new row.
  const std::tuple<const char*, TSpinEdit*, std::int32_t O::*> numbers[] = {
      {"money", &EdMoney, &O::money},
      {"food", &EdFood, &O::food},
      {"citizens", &EdCitizen, &O::citizens},
      {"villagers", &EdVillage, &O::villagers},
      {"troops", &EdArmyNumber, &O::troops},
      {"durability", &EdSolidNumber, &O::durability},
      {"maxDurability", &EdSolidLimit, &O::maxDurability},
      {"morale", &EdMoral, &O::morale},
      {"spears", &EdEQQA, &O::spears},
      {"halberds", &EdEQJI, &O::halberds},
      {"crossbows", &EdEQNU, &O::crossbows},
      {"horses", &EdEQQI, &O::horses},
      {"batteringRams", &EdWPCC, &O::batteringRams},
      {"siegeTowers", &EdWPJL, &O::siegeTowers},
      {"woodenBeasts", &EdWPMS, &O::woodenBeasts},
      {"catapults", &EdWPTS, &O::catapults},
      {"towerShips", &EdSPLC, &O::towerShips},
      {"warJunks", &EdSPDJ, &O::warJunks},
  };
  for (const auto& [name, spin, field] : numbers) b.Add(SpinField<O>(d, name, *spin, field));
  // The trained flag is disabled for scenario files but, unlike name and governor, is written by
  // the multi-record edit.
  b.Add(CheckField<O>("trained", CkBxTrain, &O::trained)).DisabledBy(kNotInScenario);
}

void TEditorPassPortForm::LoadChoices() {
  // Cleared so the map matches only the rows built now.
  groupMap_.Clear();
  GroupChoice.SetLinkedRows(BuildGroupChoiceList(Editor, groupMap_), groupMap_);
}

// The two lists differ only in table and caption prefix.
void EditPass(TEditorForm& editor) { EditOutpost(editor, RecordList::Pass, editor.Records.PassTable, "关隘 - "); }
void EditPort(TEditorForm& editor) { EditOutpost(editor, RecordList::Port, editor.Records.PortTable, "港口 - "); }

void MultiEditPasses(TEditorForm& editor) {
  // No choices are given, so the frame falls back to LoadChoices for the corps rows.
  MultiEditRecords<TEditorPassPortForm>(editor, RecordList::Pass, editor.Records.PassTable,
                                        {.caption = "关隘多项修改"});
}

void MultiEditPorts(TEditorForm& editor) {
  MultiEditRecords<TEditorPassPortForm>(editor, RecordList::Port, editor.Records.PortTable,
                                        {.caption = "港口多项修改"});
}

}  // namespace kelm
