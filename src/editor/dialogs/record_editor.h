#pragma once
// The double-click editor that every record list shares: the record of the
// list's selected row (the row's caption is the record's number) in a
// dialog made for it, filled through the dialog's Bindings, with the
// controls of the fields the loaded source lacks disabled. OK writes back
// what was changed, marks the record modified (also without a change) and
// refills the row; Cancel changes nothing.
//
//   void EditCity(TEditorForm& editor) {
//     EditSelectedRecord<TEditorCityForm>(editor, RecordList::City, editor.Records.CityTable,
//                                         [](TEditorCityForm& d, records::CityObject& city) {
//                                           d.LoadChoices();
//                                           d.SetCaption("城市 - " + ...);
//                                         });
//   }

#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <type_traits>

#include "common/numbers.h"
#include "editor/editor_form.h"

namespace kelm {

// The record of the list's row `row` (its caption is the record's
// number); null for no such row, a caption that is no number or an empty
// slot.
template <class Record, std::size_t N>
Record* RecordOfRow(const TListView& list, int row, const RecordSlots<Record, N>& table) {
  if (row < 0 || row >= list.Count()) return nullptr;
  try {
    return SlotOf(table, StrToInt(list.Item(row).Caption));
  } catch (const std::exception&) {
    return nullptr;
  }
}

// `prepare` runs on the new dialog before the fill, `filled` after it.
template <class Dialog, class Record, std::size_t N>
void EditSelectedRecord(TEditorForm& editor, RecordList kind, RecordSlots<Record, N>& table,
                        const std::type_identity_t<std::function<void(Dialog&, Record&)>>& prepare,
                        const std::function<void(Dialog&)>& filled = {}) {
  const TListView& list = editor.ListOf(kind);
  const int row = list.Selected;
  Record* record = RecordOfRow(list, row, table);
  if (!record) return;

  Dialog dialog(editor);
  if (prepare) prepare(dialog, *record);
  dialog.Bindings.Fill(*record);
  if (filled) filled(dialog);
  dialog.Bindings.Disable(editor.Source);
  if (dialog.ShowModal() != ModalResult::Ok) return;
  dialog.Bindings.Commit(*record);
  record->modified = true;
  editor.FillRow(kind, row);
}

}  // namespace kelm
