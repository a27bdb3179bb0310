#pragma once
// Scopes of the main window's long-running commands.

#include <string>

#include "config/busy_scope.h"
#include "form/main_form.h"

namespace kelm {

// Marks the window busy while it lives, so that the toolbar and Apply
// refuse to start another command from the events it lets through.
using BusyScope = config::BusyScope;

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

// Upper- or lower-cased ASCII letters; other bytes (UTF-8 included) stay.
inline std::string UpperAscii(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

inline std::string LowerAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

}  // namespace kelm
