#pragma once
// The state-title dialog's window: its two pages with the technology boxes
// at their places.

#include "editor/dialogs/mixer_dialog.h"
#include "gui/dialog_window.h"

namespace kelm::gui {

class MixerWindow : public RecordDialogWindow {
  Q_OBJECT
 public:
  MixerWindow(TEditorMixerForm& form, ViewBuilder& builder, QWidget* parent);
};

}  // namespace kelm::gui
