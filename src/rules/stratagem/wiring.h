#pragma once
// Binds the handlers of tab TSStratagem that reach beyond the tab's own controls.

namespace kelm {

class TMainForm;

void WireStratagemTab(TMainForm& form);

}  // namespace kelm
