#pragma once
// Binds the skill-effect tab's handlers to its controls.

namespace kelm {

class TMainForm;

void WireEffectTab(TMainForm& form);

}  // namespace kelm
