#pragma once
// Binds the main window's handlers to its controls.

#include "form/main_form.h"

namespace kelm {

// Binds the start panel, the scan timer, the toolbar and Apply to their
// handlers; every toolbar button and Apply refuse clicks while form.Busy.
// The window calls this once, before it is shown. A tab wires its own
// controls in its own function, called from here.
void WireMainForm(TMainForm& form);

}  // namespace kelm
