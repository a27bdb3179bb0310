#pragma once
// Binds the handlers of tab TSArmy that reach beyond the tab's own
// controls: the morale/command split and the pair of the extra aura, and the
// colour swatches of the combined cavalry.

namespace kelm {

class TMainForm;

void WireArmyTab(TMainForm& form);

}  // namespace kelm
