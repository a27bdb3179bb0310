#pragma once
// Binds the handlers of tab TSDiplomacy that reach beyond the tab's own controls.

namespace kelm {

class TMainForm;

void WireDiplomacyTab(TMainForm& form);

}  // namespace kelm
