/*
 * Implements the general pickers of the record dialogs and the filter list they share. A double
 * click on a picker's name edit makes that picker the list's current one and makes the edit
 * writable. Typing then refills the list with the pick-list rows that contain the trimmed text. A
 * click in the list parses the row's leading id into the current picker's id edit, whose change
 * handler shows the name, and then closes the list.
 */
#include "editor/dialogs/general_picker.h"

#include "common/numbers.h"
#include "editor/dialogs/record_dialog.h"
#include "editor/editor_form.h"

namespace kelm {

std::string TrimmedText(const std::string& text) {
  // Every byte at or below a space counts as blank. The cast to unsigned char keeps UTF-8 bytes,
  // all 0x80 or higher, from reading as negative and being trimmed.
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  std::size_t first = 0, last = text.size();
  while (first < last && blank(text[first])) ++first;
  while (last > first && blank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

std::vector<std::string> FilterPickRows(const std::vector<std::string>& rows, const std::string& text) {
  std::vector<std::string> found;
  for (const std::string& row : rows)
    if (row.find(text) != std::string::npos) found.push_back(row);
  return found;
}

PickerList::PickerList(TRecordDialog& dialog, TListView& list) : List(list), dialog_(dialog) {
  // The single column is 4 pixels narrower than the list: 124 - 4 = 120.
  List.SetColumns({TListColumn{"", kFilterListWidth - 4, 0, 0, 0}});
  List.MultiSelect = false;
  List.SetWidth(kFilterListWidth);
  List.SetHeight(kFilterListHeight);
  List.SetVisible(false);
  List.OnClick = [this] { Click(); };
}

void PickerList::Click() {
  const int row = List.Selected;
  // With no current picker or no row selected, nothing is written and the list only closes.
  if (current_ && row >= 0 && row < List.Count()) {
    const std::string& text = List.Item(row).Caption;
    std::int32_t id = -1;
    if (text != "无") {
      // The id is the part before the first colon: for "12:..." it is 12. With no colon, substr
      // takes the whole caption, and a caption that does not parse leaves -1.
      const std::size_t colon = text.find(':');
      try {
        id = StrToInt(text.substr(0, colon));
      } catch (const std::exception&) {
        id = -1;
      }
    }
    current_->Id.SetValue(id);  // its change shows the name and marks the id edit
  }
  Close();
}

void PickerList::Close() {
  List.SetVisible(false);
  List.ClearItems();
  List.Selected = -1;
  if (current_) current_->Name.ReadOnly = true;
  if (current_) current_->Name.Changed.Emit();
}

GeneralPicker::GeneralPicker(TRecordDialog& dialog, TSpinEdit& id, TEdit& name, PickerList& list, bool marksId)
    : Id(id), Name(name), List(list), dialog_(dialog), marksId_(marksId) {
  Id.SetRange(kPickerLowest, kPickerHighest);
  Id.SetHint("范围：-1-2099");
  Id.OnChange = [this] { IdChange(); };
  // Id.OnChange is set before this SetValue, so if SetValue fires the handler, the name edit is
  // filled at construction. Name.OnChange is set only afterwards.
  Id.SetValue(-1);
  Name.ReadOnly = true;
  Name.SetHint("双击过滤选择武将");
  Name.OnChange = [this] { NameChange(); };
}

void GeneralPicker::IdChange() {
  // When KeepInBounds reports true, the name and the mark are left alone.
  if (dialog_.KeepInBounds(Id)) return;
  Name.SetText(dialog_.Editor.GeneralNameById(Id.Value()));
  if (marksId_) dialog_.ChangedMark(Id);
}

void GeneralPicker::NameDblClick() {
  // A list opened for another picker is taken over: that picker's name edit is made read-only
  // again first.
  if (List.current_ && List.current_ != this) {
    List.current_->Name.ReadOnly = true;
    List.current_->Name.Changed.Emit();
  }
  List.current_ = this;
  // A read-only name edit means the list is closed here, so the double click opens it. Otherwise
  // this second double click closes it.
  if (Name.ReadOnly) {
    Name.ReadOnly = false;
    Name.Changed.Emit();
    // The list moves under this name edit, also when it is open already.
    List.List.SetVisible(true);
    List.List.Changed.Emit();
  } else {
    List.Close();
  }
}

void GeneralPicker::NameChange() {
  const std::vector<std::string>& rows = dialog_.PickList();
  const std::string text = TrimmedText(Name.Text());
  // While the edit is read-only, text set by IdChange does not refill the list, and blank text
  // leaves the old rows in place.
  if (Name.ReadOnly || text.empty()) return;
  List.List.ClearItems();
  List.List.Selected = -1;
  for (std::string& row : FilterPickRows(rows, text)) List.List.AddItem(TListItem{std::move(row), {}, false});
  List.List.Changed.Emit();
}

}  // namespace kelm
