#pragma once
// The data editor's last page: the raw grid of the extended bytes at the
// left, the panel of the typed values and the file buttons at the right.

#include <QWidget>

#include "editor/raw_view.h"
#include "gui/view_builder.h"

namespace kelm::gui {

QWidget* BuildRawPage(RawView& raw, ViewBuilder& builder, QWidget* parent);

}  // namespace kelm::gui
