#pragma once
// Marks the main window busy while a configuration is read or written, so
// nothing the pumped window events start can run into it.

#include "form/main_form.h"

namespace kelm::config {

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

}  // namespace kelm::config
