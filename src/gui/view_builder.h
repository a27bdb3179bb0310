#pragma once
// Generates Qt widgets from a control tree and binds them both ways: a
// user's change goes to the model's setter (which runs the model's handler),
// a model change shows at once. Each widget takes its control's name as
// object name. The model outlives the widgets.

#include <functional>
#include <memory>
#include <unordered_map>

#include <QPointer>
#include <QWidget>

#include "form/controls.h"
#include "gui/key_gate.h"

namespace kelm::gui {

class ViewBuilder {
 public:
  explicit ViewBuilder(KeyGate keys = {});
  ~ViewBuilder();
  ViewBuilder(const ViewBuilder&) = delete;
  ViewBuilder& operator=(const ViewBuilder&) = delete;

  // The widget of `control` with its children, under `parent`; nullptr for
  // controls without a widget of their own (a timer lives as a QTimer).
  QWidget* Build(TControl& control, QWidget* parent);
  // Lays the children of `container` out in `host` (see group_layout.h).
  void BuildChildren(TControl& container, QWidget* host);

  // The widget of `control`; one on a tab not shown yet has its tab made now.
  QWidget* ViewOf(const TControl& control);
  const KeyGate& Keys() const { return keys_; }

  // While on, a page control built (not one inside a tab) makes the widgets
  // of each tab but the current one when that tab is first shown, or when
  // ViewOf asks for one of them. The controls themselves are whole all the
  // while: a tab made late shows the state they have then.
  void SetDeferPages(bool on) { deferPages_ = on; }
  bool DeferPages() const { return deferPages_; }
  // For the tab sheet's view: whether the sheet being built is to wait, and
  // its content's maker, run once when it is wanted.
  bool DeferringPage() const { return deferringPage_; }
  void SetDeferringPage(bool on) { deferringPage_ = on; }
  void Defer(const TControl& page, std::function<void()> make);
  // Makes the tab's widgets now, if they are still to be made.
  void BuildPage(const TControl& page);
  // Every tab still to be made, made now (a search by widget name needs them).
  void BuildAllPages();
  // A token that lives as long as this builder, for views that call back.
  std::weak_ptr<void> Alive() const { return alive_; }

  // Panels hidden at build time inside this widget float over it when shown.
  QWidget* OverlayHost() const { return overlayHost_; }
  void SetOverlayHost(QWidget* host) { overlayHost_ = host; }

 private:
  KeyGate keys_;
  std::unordered_map<const TControl*, QPointer<QWidget>> views_;
  std::unordered_map<const TControl*, std::function<void()>> deferred_;
  QWidget* overlayHost_ = nullptr;
  bool deferPages_ = false;
  bool deferringPage_ = false;
  std::shared_ptr<void> alive_ = std::make_shared<int>(0);
};

}  // namespace kelm::gui
