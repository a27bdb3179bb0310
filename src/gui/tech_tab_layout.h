#pragma once
// The technology tab's arrangement beyond the generated one: the group
// " 技巧研究规则 " spans the tab, its rules stand in a column at the left and
// the page control with the tables and the layout grid beside them takes
// the rest of the width. Each page of that control is at least as wide as
// its content: a list as its columns (and its scroll bar), the layout page
// as the grid's picture; a list fills its page's height.

#include "form/main_form.h"
#include "gui/view_builder.h"

namespace kelm::gui {

// Run once the tab's widgets are made and the layout page holds its canvas.
void ArrangeTechnicalTab(ViewBuilder& builder, TMainForm& form);

}  // namespace kelm::gui
