#pragma once
// Binds the skill tab's handlers: the popup menu and its entries, the
// double click, the list's sort and the three buttons.

namespace kelm {

class TMainForm;

void WireSkillTab(TMainForm& form);

}  // namespace kelm
