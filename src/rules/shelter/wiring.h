#pragma once
// Binds the handlers of tab TSShelter that reach beyond the tab's own controls.

namespace kelm {

class TMainForm;

void WireShelterTab(TMainForm& form);

}  // namespace kelm
