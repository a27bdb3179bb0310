#pragma once
// The troop status dialog: name and animation, the two factors, the twelve
// restriction boxes in a grid, the four per-turn changes in rows, and the
// buttons. The animation choices are drawn with a picture each. OK closes
// the window only once the model accepted the values.

#include <QIcon>

#include "gui/form_window.h"
#include "rules/army/status_form.h"

namespace kelm::gui {

class StatusWindow : public FormWindow {
  Q_OBJECT
 public:
  StatusWindow(TStatusForm& form, ViewBuilder& builder, QWidget* parent);
};

// The picture of animation choice `index` (0..15) of the status dialog.
QIcon StatusAnimationIcon(int index);

}  // namespace kelm::gui
