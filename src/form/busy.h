#pragma once
// Scopes of the main window's long-running commands: the Busy mark, and the
// waiting window shown over the main window.

#include "form/main_form.h"

namespace kelm {

// Marks the window busy while it lives (as it was before once it ends), so
// that the toolbar and Apply refuse to start another command from the
// events it lets through, and nothing those events start runs into it.
class BusyScope {
 public:
  explicit BusyScope(TMainForm& form) : form_(form), was_(form.Busy) { form_.Busy = true; }
  ~BusyScope() { form_.Busy = was_; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  TMainForm& form_;
  bool was_;
};

// Shows the waiting window centred over the main window while it lives.
class WaitingScope {
 public:
  explicit WaitingScope(TMainForm& form) : form_(form) {
    form_.WaitingForm.PlaceOver(form_);
    form_.WaitingForm.FormShow();
    if (form_.ui) form_.ui->ShowForm(form_.WaitingForm);
  }
  ~WaitingScope() {
    if (form_.ui) form_.ui->CloseForm(form_.WaitingForm);
  }
  WaitingScope(const WaitingScope&) = delete;
  WaitingScope& operator=(const WaitingScope&) = delete;

 private:
  TMainForm& form_;
};

}  // namespace kelm
