#pragma once
// TRecordDialog: what the record dialogs share. A record dialog is a model
// form made for one use; its Qt window comes from the window factory
// registered under the form's name. Its opener builds it, fills it from a
// record through the dialog's field bindings (field_binding.h), shows it
// modally and on OK writes back what the user changed.
//
// The base holds:
// - `Loaded` and the change marks. The multi-record edit sets Loaded once
//   it has shown the dialog unfilled; from then on every change the user
//   makes marks its control (ChangedMark: the mark colour, and Marked() is
//   true). A mark is never removed. The single-record editors leave Loaded
//   false, so nothing is marked.
// - The common change handlers. Watch() gives a control the one its kind
//   uses: a change marks it; a spin edit keeps typed values within its own
//   bounds; a text edit or memo with a byte limit cuts its text to what the
//   game holds, at a whole character, typed, pasted or set.
// - ShowValue for spin edits: a stored value beyond the bounds widens them
//   for this use, so it shows as it is and goes back unchanged; a value the
//   user types still keeps to the bounds.
// - The general pickers, their filter lists and the dialog's pick list
//   (general_picker.h); FormClick and FormClose.
//
//   class TEditorCityForm : public TRecordDialog {
//     TSpinEdit EdMoney{this, "EdMoney", 0, 1000000, 0};
//     ...
//     Watch(EdMoney);
//     Watch(EdName, kCityNameBytes);
//   };

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editor/dialogs/general_picker.h"
#include "form/controls.h"

namespace kelm {

class TEditorForm;

// ChangedMark's colour, a window colour value (red in the low byte).
inline constexpr std::int64_t kChangedMarkColor = 0x99CCFF;
inline constexpr const char* kOkCaption = "确定";
inline constexpr const char* kCancelCaption = "取消";

class TRecordDialog : public TForm {
 public:
  // Lookups and messages through `editor` (and its main window's Ui).
  TRecordDialog(TEditorForm& editor, std::string name, std::string caption);
  TRecordDialog(const TRecordDialog&) = delete;
  TRecordDialog& operator=(const TRecordDialog&) = delete;

  TEditorForm& Editor;
  bool Loaded = false;

  // Marks the control when Loaded is set.
  void ChangedMark(TControl& control);
  bool Marked(const TControl& control) const;

  // The common change handlers, each marking its control; see above for
  // what the spin edit's and the text's add.
  void EdChange(TEdit& edit);
  void EdChange(TSpinEdit& spin);
  void MmChange(TMemo& memo);
  void CbBxChange(TComboBox& box);
  void CkBxClick(TCheckBox& box);

  // Gives the control its common change handler. `gameBytes` limits a text
  // to that many bytes of game text (0: no limit); the typed length is
  // limited to as many characters.
  void Watch(TEdit& edit, std::size_t gameBytes = 0);
  void Watch(TMemo& memo, std::size_t gameBytes = 0);
  void Watch(TSpinEdit& spin);
  void Watch(TComboBox& box);
  void Watch(TCheckBox& box);
  // Watches every combo box, check box and spin edit of the dialog but
  // `except`; each spin edit's hint states its bounds ("范围：0-250").
  void WatchAll(std::initializer_list<const TControl*> except = {});

  // Shows `value` in the spin edit, widening its bounds when it lies beyond
  // them (the bounds it was built with stay the ones typed values keep to).
  void ShowValue(TSpinEdit& spin, std::int64_t value);
  // A value the user typed beyond the spin edit's bounds (and not the one
  // ShowValue widened them for) is set back within them; true when it was,
  // and that change has run the handler again.
  bool KeepInBounds(TSpinEdit& spin);

  // The pickers. A list serves the pickers added with it; both live as
  // long as the dialog.
  PickerList& AddPickerList(TListView& list);
  GeneralPicker& AddPicker(TSpinEdit& id, TEdit& name, PickerList& list, bool marksId = true);
  const std::vector<std::unique_ptr<GeneralPicker>>& Pickers() const { return pickers_; }
  const std::vector<std::unique_ptr<PickerList>>& PickerLists() const { return lists_; }
  // The picker of a name edit; null for another control.
  GeneralPicker* PickerOfName(const TEdit& name) const;
  // The general pick list ("无", then "id: name" for 0-1099), made from the
  // loaded generals the first time it is needed and kept until FormClose.
  const std::vector<std::string>& PickList();

  // A click on the dialog's free surface: closes every filter list (only
  // in the dialogs whose form has the handler; see ClosesListsOnClick).
  void FormClick();
  bool ClosesListsOnClick = true;
  // The dialog closes (after OK or Cancel): the pick list goes.
  void FormClose();

  TButton BtnOk{this, "BtnOk", kOkCaption};
  TButton BtnCancel{this, "BtnCancel", kCancelCaption};

  // Runs just before the dialog shows (FormShow).
  std::function<void()> OnShow;
  // OnShow, then modally through the main window's Ui (Cancel when there
  // is none); FormClose runs after it, whatever the result.
  ModalResult ShowModal();

  // A message box through the main window's Ui.
  void Tell(const std::string& text) const;

 private:
  struct Bounds {
    int lowest;
    int highest;
    std::int64_t shown;  // the value the bounds were widened for
  };
  bool FitText(TControl& control, const std::string& text, std::string& fitted) const;

  std::vector<const TControl*> marked_;
  std::map<const TSpinEdit*, Bounds> widened_;
  std::map<const TControl*, std::size_t> textBytes_;
  std::vector<std::unique_ptr<PickerList>> lists_;
  std::vector<std::unique_ptr<GeneralPicker>> pickers_;
  std::vector<std::string> pickList_;
};

}  // namespace kelm
