#pragma once
// The multi-record edit ("多项修改") that every record list shares: the
// kind's own dialog shown unfilled, and on OK what the user changed written
// into every selected record.
//
// The frame, for the list of `kind` and the table its rows index:
// - nothing happens while no row is selected;
// - the dialog is made, its choice lists loaded (the kind's `choices`, or
//   the dialog's LoadChoices() when it has one), its caption set to the
//   kind's, its EdNumber emptied when it has one; no control shows a record;
// - the controls of the fields the loaded source lacks and of the fields
//   the multi-record edit never writes are disabled (the bindings'
//   DisableForMultiEdit), then whatever the kind's `disable` adds;
// - Loaded is set, so from here on every change the user makes marks its
//   control (also a value changed and set back);
// - Cancel changes nothing. On OK, for every selected row, in display
//   order, whose record the table holds: every binding one of whose enabled
//   controls is marked stores its value (ApplyMarked, the dialog's own
//   table), the kind's `setRules` run, the record is marked modified (also
//   when nothing was marked: a save then writes it back unchanged) and its
//   row is refilled. The list is not sorted again. No message is shown.
//
// A kind is one function in its dialog's file, declared in its header:
//
//   // city_dialog.cpp
//   void MultiEditCities(TEditorForm& editor) {
//     MultiEditRecords<TEditorCityForm>(editor, RecordList::City, editor.Records.CityTable,
//                                       {.caption = "城市多项修改"});
//   }
//
// and one line in the editor's constructor (editor_form.cpp):
//
//   MultiEditors[static_cast<std::size_t>(RecordList::City)] = [this] { MultiEditCities(*this); };
//
// Fields the multi-record edit must never write are NotInMultiEdit() in the
// dialog's bindings; a field with a rule of its own (a word made of two
// edits) has AppliedBy(). What is not a binding goes in the kind, for
// example (TechBox standing for the dialog's own lookup):
//
//   MultiEditRecords<TEditorCountryForm>(editor, RecordList::Country, editor.Records.CountryTable,
//       {.caption = "势力多项修改",
//        .disable = [](TEditorCountryForm& d, EditorSource source) {
//          DisableControls({&d.EdPlayerNo, &d.CkBxAlliance});
//          if (source == EditorSource::Memory) DisableControls({&d.MmIntro});
//        },
//        .setRules = [](TEditorCountryForm& d, records::CountryObject& force) {
//          for (int bit = 0; bit < 64; ++bit)
//            if (EnabledMarks(d).Marked(d.TechBox(bit))) force.SetTech(bit, d.TechBox(bit).Checked());
//        }});

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>

#include "editor/dialogs/record_dialog.h"
#include "editor/dialogs/record_editor.h"
#include "editor/editor_form.h"

namespace kelm {

// What differs between the kinds.
template <class Dialog, class Record>
struct MultiEditKind {
  std::string caption{};
  // Fills the choice lists; unset: the dialog's LoadChoices(), when it has one.
  std::function<void(Dialog&)> choices{};
  // Disables what the bindings do not: controls outside them, and controls
  // the kind disables for a source beyond the bindings' own sources.
  std::function<void(Dialog&, EditorSource)> disable{};
  // Runs for each record after the marked bindings were stored.
  std::function<void(Dialog&, Record&)> setRules{};
};

inline void DisableControls(std::initializer_list<TControl*> controls) {
  for (TControl* control : controls) control->SetEnabled(false);
}

// The marks of a dialog as the multi-record edit reads them: a control that
// is disabled counts as unmarked, whatever has set its value.
class EnabledMarks {
 public:
  explicit EnabledMarks(const TRecordDialog& dialog) : dialog_(dialog) {}
  bool Marked(const TControl& control) const { return control.Enabled() && dialog_.Marked(control); }

 private:
  const TRecordDialog& dialog_;
};

template <class Dialog, class Record, std::size_t N>
void MultiEditRecords(TEditorForm& editor, RecordList kind, RecordSlots<Record, N>& table,
                      const std::type_identity_t<MultiEditKind<Dialog, Record>>& how) {
  TListView& list = editor.ListOf(kind);
  if (list.SelCount() < 1) return;

  Dialog dialog(editor);
  if (how.choices) {
    how.choices(dialog);
  } else if constexpr (requires { dialog.LoadChoices(); }) {
    dialog.LoadChoices();
  }
  dialog.SetCaption(how.caption);
  if constexpr (requires { dialog.EdNumber.SetText(std::string()); }) dialog.EdNumber.SetText("");
  dialog.Bindings.DisableForMultiEdit(editor.Source);
  if (how.disable) how.disable(dialog, editor.Source);
  dialog.Loaded = true;
  if (dialog.ShowModal() != ModalResult::Ok) return;

  const EnabledMarks marks(dialog);
  for (int row : list.SelectedRows()) {
    Record* record = RecordOfRow(list, row, table);
    if (!record) continue;
    dialog.Bindings.ApplyMarked(*record, marks);
    if (how.setRules) how.setRules(dialog, *record);
    record->modified = true;
    editor.FillRow(kind, row);
  }
}

}  // namespace kelm
