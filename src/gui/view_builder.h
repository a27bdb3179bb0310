#pragma once
// Generates Qt widgets from a control tree and binds them both ways: a
// user's change goes to the model's setter (which runs the model's handler),
// a model change shows at once. Each widget takes its control's name as
// object name. The model outlives the widgets.

#include <unordered_map>

#include <QPointer>
#include <QWidget>

#include "form/controls.h"
#include "gui/key_gate.h"

namespace kelm::gui {

class ViewBuilder {
 public:
  explicit ViewBuilder(KeyGate keys = {});

  // The widget of `control` with its children, under `parent`; nullptr for
  // controls without a widget of their own (a timer lives as a QTimer).
  QWidget* Build(TControl& control, QWidget* parent);
  // Lays the children of `container` out in `host` (see group_layout.h).
  void BuildChildren(TControl& container, QWidget* host);

  QWidget* ViewOf(const TControl& control) const;
  const KeyGate& Keys() const { return keys_; }

  // Panels hidden at build time inside this widget float over it when shown.
  QWidget* OverlayHost() const { return overlayHost_; }
  void SetOverlayHost(QWidget* host) { overlayHost_ = host; }

 private:
  KeyGate keys_;
  std::unordered_map<const TControl*, QPointer<QWidget>> views_;
  QWidget* overlayHost_ = nullptr;
};

}  // namespace kelm::gui
