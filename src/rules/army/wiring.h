#pragma once
// Binds the handlers of tab TSArmy that reach beyond the tab's own controls.

namespace kelm {

class TMainForm;

void WireArmyTab(TMainForm& form);

}  // namespace kelm
