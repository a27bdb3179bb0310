#pragma once
// Binds the handlers of tab TSCastle that reach beyond the tab's own controls.

namespace kelm {

class TMainForm;

void WireCastleTab(TMainForm& form);

}  // namespace kelm
