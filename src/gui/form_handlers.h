#pragma once
// Puts the main form's handlers on their controls (the toolbar, Apply, the
// start panel's pictures, the scan timer). A control that already has a
// handler keeps it.

#include "form/main_form.h"

namespace kelm::gui {

void BindFormHandlers(TMainForm& form);

}  // namespace kelm::gui
