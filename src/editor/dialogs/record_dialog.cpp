/*
 * Implements the base every record dialog shares. Watch installs a change handler per control:
 * once Loaded is set, a change marks the control in marked_, text with a byte limit in textBytes_
 * is cut to fit, and spin edits keep typed values within the bounds remembered in widened_. The
 * pickers and filter lists are owned here, and the general pick list is cached until FormClose.
 * ShowModal runs OnShow, shows the dialog through the editor's Ui, then always runs FormClose.
 */
#include "editor/dialogs/record_dialog.h"

#include <algorithm>

#include "common/gbk.h"
#include "editor/editor_form.h"
#include "form/main_form.h"

namespace kelm {

TRecordDialog::TRecordDialog(TEditorForm& editor, std::string name, std::string caption)
    : TForm(std::move(name), std::move(caption)), Editor(editor) {
  BtnOk.Result = ModalResult::Ok;
  BtnOk.Default = true;
  BtnCancel.Result = ModalResult::Cancel;
  BtnCancel.Cancel = true;
}

void TRecordDialog::ChangedMark(TControl& control) {
  // Filling the dialog runs these same handlers, so changes made while Loaded is false are never
  // marked.
  if (!Loaded) return;
  control.SetColor(kChangedMarkColor);
  // The Marked check keeps marked_ free of duplicates, and a mark is never taken back.
  if (!Marked(control)) marked_.push_back(&control);
}

bool TRecordDialog::Marked(const TControl& control) const {
  return std::find(marked_.begin(), marked_.end(), &control) != marked_.end();
}

// The text as the game can hold it: cut at a whole character, and never
// between the CR and LF of a line break.
bool TRecordDialog::FitText(TControl& control, const std::string& text, std::string& fitted) const {
  const auto limit = textBytes_.find(&control);
  // A control without a byte limit is never cut.
  if (limit == textBytes_.end()) return false;
  fitted = FitGameText(text, limit->second);
  // If the cut ends on a CR whose LF was dropped, the CR goes too. For example, "ab\r\n" cut to
  // "ab\r" becomes "ab".
  if (fitted.size() < text.size() && !fitted.empty() && fitted.back() == '\r' && text[fitted.size()] == '\n')
    fitted.pop_back();
  // True only when the text had to change, so callers write it back just then.
  return fitted != text;
}

void TRecordDialog::EdChange(TEdit& edit) {
  std::string fitted;
  if (FitText(edit, edit.Text(), fitted)) {
    edit.SetText(fitted);  // runs this handler again
    // No mark yet: the rerun with the fitted text finds nothing to cut and marks the control then.
    return;
  }
  ChangedMark(edit);
}

void TRecordDialog::MmChange(TMemo& memo) {
  std::string fitted;
  if (FitText(memo, memo.Text(), fitted)) {
    memo.SetText(fitted);
    return;
  }
  ChangedMark(memo);
}

void TRecordDialog::EdChange(TSpinEdit& spin) {
  // KeepInBounds has already set a clamped value, and that set runs this handler again, which does
  // the marking.
  if (KeepInBounds(spin)) return;
  ChangedMark(spin);
}

void TRecordDialog::CbBxChange(TComboBox& box) { ChangedMark(box); }
void TRecordDialog::CkBxClick(TCheckBox& box) { ChangedMark(box); }

void TRecordDialog::Watch(TEdit& edit, std::size_t gameBytes) {
  // A limit of 0 means no limit. MaxLength counts characters, and a character may take more than
  // one byte, so FitText still cuts by bytes.
  if (gameBytes > 0) {
    textBytes_[&edit] = gameBytes;
    edit.MaxLength = static_cast<int>(gameBytes);
  }
  // The handler captures the dialog and the control by reference, so the control must live as long
  // as the dialog.
  edit.OnChange = [this, &edit] { EdChange(edit); };
}

void TRecordDialog::Watch(TMemo& memo, std::size_t gameBytes) {
  if (gameBytes > 0) {
    textBytes_[&memo] = gameBytes;
    memo.MaxLength = static_cast<int>(gameBytes);
  }
  memo.OnChange = [this, &memo] { MmChange(memo); };
}

void TRecordDialog::Watch(TSpinEdit& spin) {
  spin.OnChange = [this, &spin] { EdChange(spin); };
}

void TRecordDialog::Watch(TComboBox& box) {
  box.OnChange = [this, &box] { CbBxChange(box); };
}

void TRecordDialog::Watch(TCheckBox& box) {
  box.OnClick = [this, &box] { CkBxClick(box); };
}

void TRecordDialog::WatchAll(std::initializer_list<const TControl*> except) {
  ForEachControl(*this, [this, except](TControl& control) {
    // Controls in `except` are matched by address.
    if (std::find(except.begin(), except.end(), &control) != except.end()) return;
    switch (control.Kind()) {
      case ControlKind::ComboBox:
        Watch(static_cast<TComboBox&>(control));
        break;
      case ControlKind::CheckBox:
        Watch(static_cast<TCheckBox&>(control));
        break;
      case ControlKind::SpinEdit: {
        auto& spin = static_cast<TSpinEdit&>(control);
        Watch(spin);
        spin.SetHint("范围：" + std::to_string(spin.MinValue()) + "-" + std::to_string(spin.MaxValue()));
        break;
      }
      default:
        break;
    }
  });
}

void TRecordDialog::ShowValue(TSpinEdit& spin, std::int64_t value) {
  auto kept = widened_.find(&spin);
  // Once a spin edit is widened, its original bounds come from widened_, not from its current,
  // widened range.
  const int lowest = kept != widened_.end() ? kept->second.lowest : std::min(spin.MinValue(), spin.MaxValue());
  const int highest = kept != widened_.end() ? kept->second.highest : std::max(spin.MinValue(), spin.MaxValue());
  // Equal minimum and maximum count as no bounds, so nothing is widened.
  const bool unbounded = spin.MinValue() == spin.MaxValue() && kept == widened_.end();
  const int shown = static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
  if (!unbounded && (shown < lowest || shown > highest)) {
    // Bounds 0-250 and value 300: this records {0, 250, 300} and sets the range to 0-300.
    widened_[&spin] = Bounds{lowest, highest, shown};
    spin.SetRange(std::min(lowest, shown), std::max(highest, shown));
  } else if (kept != widened_.end()) {
    // A later in-bounds value, such as 100, restores the original 0-250 range and forgets the
    // widening.
    widened_.erase(kept);
    spin.SetRange(lowest, highest);
  }
  spin.SetValue(shown);
}

bool TRecordDialog::KeepInBounds(TSpinEdit& spin) {
  const auto kept = widened_.find(&spin);
  if (kept == widened_.end()) return false;
  const int value = spin.Value();
  // The value the range was widened for may stay; with 0-250 widened for 300, a typed 280 becomes
  // 250.
  if (value == kept->second.shown || (value >= kept->second.lowest && value <= kept->second.highest)) return false;
  spin.SetValue(std::clamp(value, kept->second.lowest, kept->second.highest));
  return true;
}

PickerList& TRecordDialog::AddPickerList(TListView& list) {
  // Each entry is held through a unique_ptr, so the reference returned stays valid as the vector
  // grows.
  lists_.push_back(std::make_unique<PickerList>(*this, list));
  return *lists_.back();
}

GeneralPicker& TRecordDialog::AddPicker(TSpinEdit& id, TEdit& name, PickerList& list, bool marksId) {
  pickers_.push_back(std::make_unique<GeneralPicker>(*this, id, name, list, marksId));
  return *pickers_.back();
}

GeneralPicker* TRecordDialog::PickerOfName(const TEdit& name) const {
  for (const auto& picker : pickers_)
    if (&picker->Name == &name) return picker.get();
  return nullptr;
}

const std::vector<std::string>& TRecordDialog::PickList() {
  // An empty list counts as not yet built, so an empty result is rebuilt on the next call.
  if (pickList_.empty()) pickList_ = Editor.BuildGeneralPickList();
  return pickList_;
}

void TRecordDialog::FormClick() {
  if (!ClosesListsOnClick) return;
  for (const auto& list : lists_) list->Close();
}

void TRecordDialog::FormClose() { pickList_.clear(); }

ModalResult TRecordDialog::ShowModal() {
  if (OnShow) OnShow();
  Ui* ui = Editor.UiOrMain();
  // Without a Ui the dialog is never shown and the result is Cancel; FormClose still runs after
  // it.
  const ModalResult result = ui ? ui->ShowModal(*this) : ModalResult::Cancel;
  FormClose();
  return result;
}

void TRecordDialog::Tell(const std::string& text) const {
  if (Ui* ui = Editor.UiOrMain()) ui->ShowMessage(text);
}

}  // namespace kelm
