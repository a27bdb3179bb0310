#pragma once
// The package tab's window side beyond what the generated tab shows: the
// parameter editors laid over LstVwCMItems.

#include "form/main_form.h"
#include "gui/view_builder.h"

namespace kelm::gui {

void AttachKcpTabView(ViewBuilder& builder, TMainForm& form);

}  // namespace kelm::gui
