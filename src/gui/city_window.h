#pragma once
// The city dialog's window: the record dialog's window with the market
// rate stepping by 10.

#include "editor/dialogs/city_dialog.h"
#include "gui/dialog_window.h"

namespace kelm::gui {

class CityWindow : public RecordDialogWindow {
  Q_OBJECT
 public:
  CityWindow(TEditorCityForm& form, ViewBuilder& builder, QWidget* parent);
};

}  // namespace kelm::gui
