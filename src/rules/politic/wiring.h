#pragma once
// Binds the handlers of tab TSPolitic that reach beyond the tab's own controls.

namespace kelm {

class TMainForm;

void WirePoliticTab(TMainForm& form);

}  // namespace kelm
