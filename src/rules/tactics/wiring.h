#pragma once
// Binds the handlers of tab TSTactics that reach beyond the tab's own controls.

namespace kelm {

class TMainForm;

void WireTacticsTab(TMainForm& form);

}  // namespace kelm
