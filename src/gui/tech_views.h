#pragma once
// The technology tab's own views: the layout grid (the picture with its
// arrows and the 96 panels over it, dragging a technology to another cell,
// revealing an empty cell under the mouse, the panels' menu), the three
// editing dialogs, and the hint of the granting-technology spin edits.

#include <QWidget>

#include "form/main_form.h"
#include "gui/qt_ui.h"
#include "gui/view_builder.h"

namespace kelm::gui {

// The picture of the layout page with the grid's panels over it.
class TechLayoutCanvas : public QWidget {
  Q_OBJECT
 public:
  TechLayoutCanvas(TMainForm& form, QWidget* parent);
  // The view of a panel of the grid.
  QWidget* PanelView(const TechPanel& panel) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  TMainForm& form_;
  std::vector<QWidget*> panels_;
};

// Puts the canvas in the place of ImgTechLayout's generated view and
// arranges the tab (tech_tab_layout.h), makes the dialogs' windows when the
// model shows them, and shows the spin edits' hints as the mouse reaches
// them.
void RegisterTechViews(QtUi& ui, ViewBuilder& builder, TMainForm& form);

}  // namespace kelm::gui
