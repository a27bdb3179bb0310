#pragma once
// The skill-effect tab's window side beyond what the generated tab shows:
// LstVwSkillEffect filling the page under the button row, the parameter
// editors laid over it, the selection that fills the number box, Enter in
// the number box, and scrolling a row to the top.

#include "form/main_form.h"
#include "gui/view_builder.h"

namespace kelm::gui {

void AttachEffectTabView(ViewBuilder& builder, TMainForm& form);

}  // namespace kelm::gui
