#pragma once
// The general picker of the record dialogs: an id spin edit (-1..2099), the
// name edit beside it, and a filter list under it that one or more pickers
// of a dialog share. The pairs are declared explicitly (AddPicker), never
// found by their names.
//
// Closed, the name edit is read-only and the list hidden and empty. A double
// click on the name edit opens the list under it and makes it writable;
// typing then lists every row of the dialog's pick list that contains the
// trimmed text (whole characters: the texts are UTF-8). A click in the list
// takes the clicked row's id into the id edit and closes the list, as does
// a second double click or a click on the dialog's free surface.
//
//   PickerList& leaders = AddPickerList(LstBxLeaderFilter);
//   AddPicker(EdPreferLeaderID, EdPreferLeaderName, leaders);
//   AddPicker(EdForbidLeaderID, EdForbidLeaderName, leaders);

#include <cstdint>
#include <string>
#include <vector>

#include "form/controls.h"

namespace kelm {

class TRecordDialog;
class GeneralPicker;

inline constexpr int kPickerLowest = -1;
inline constexpr int kPickerHighest = 2099;
inline constexpr int kFilterListWidth = 124;
inline constexpr int kFilterListHeight = 96;

// One filter list and the picker it is open for. The list is a one-column
// list view whose row captions are pick-list rows.
class PickerList {
 public:
  PickerList(TRecordDialog& dialog, TListView& list);
  PickerList(const PickerList&) = delete;
  PickerList& operator=(const PickerList&) = delete;

  TListView& List;

  // The picker whose name edit the list was last opened for (none at first).
  GeneralPicker* Current() const { return current_; }
  bool IsOpen() const { return List.Visible(); }

  // A click in the list: the selected row's id (-1 for "无") goes to the
  // current picker's id edit; the list closes whether a row was selected
  // or not.
  void Click();
  // Hides and empties the list and makes the current name edit read-only.
  void Close();

 private:
  friend class GeneralPicker;
  TRecordDialog& dialog_;
  GeneralPicker* current_ = nullptr;
};

class GeneralPicker {
 public:
  // `marksId`: whether a change of the id marks the id edit while the
  // dialog is Loaded (the force, corps and scenario dialogs' do not).
  // Sets the id edit's range, value -1 and hint, and the name edit's
  // read-only state and hint; the edits' change handlers are set here.
  GeneralPicker(TRecordDialog& dialog, TSpinEdit& id, TEdit& name, PickerList& list, bool marksId = true);
  GeneralPicker(const GeneralPicker&) = delete;
  GeneralPicker& operator=(const GeneralPicker&) = delete;

  TSpinEdit& Id;
  TEdit& Name;
  PickerList& List;

  // The id edit's change: shows the general's name (nothing for -1, the
  // number for a slot without a present general).
  void IdChange();
  // Opens the list under this name edit, or closes it when it is open here.
  void NameDblClick();
  // The name edit's text changed: refills the open list.
  void NameChange();

 private:
  TRecordDialog& dialog_;
  bool marksId_;
};

// Text with leading and trailing blanks and control characters removed.
std::string TrimmedText(const std::string& text);

// The rows of `rows` that contain `text`, in order.
std::vector<std::string> FilterPickRows(const std::vector<std::string>& rows, const std::string& text);

}  // namespace kelm
