/*
 * Turns a control tree into widgets by looking up each control's kind in a table of factories. It
 * records every widget it builds against its control's address so that ViewOf can find it later.
 * Page contents can be registered through Defer as makers that run once. BuildPage, ViewOf and
 * BuildAllPages run these makers on demand, and each maker is dropped from the map before it runs.
 */
#include "gui/view_builder.h"

#include "gui/group_layout.h"
#include "gui/views.h"

namespace kelm::gui {
namespace {

struct KindView {
  ControlKind kind;
  ViewFactory make;
};

constexpr KindView kViews[] = {
    {ControlKind::PageControl, MakePageControl},
    {ControlKind::TabSheet, MakeTabSheet},
    {ControlKind::GroupBox, MakeGroupBox},
    {ControlKind::Panel, MakePanel},
    {ControlKind::ColorPanel, MakeColorPanel},
    {ControlKind::Label, MakeLabel},
    {ControlKind::CheckBox, MakeCheckBox},
    {ControlKind::Edit, MakeEdit},
    {ControlKind::SpinEdit, MakeSpinEdit},
    {ControlKind::ComboBox, MakeComboBox},
    {ControlKind::RadioButton, MakeRadioButton},
    {ControlKind::SpeedButton, MakeSpeedButton},
    {ControlKind::Button, MakeButton},
    {ControlKind::ValueListEditor, MakeValueListEditor},
    {ControlKind::CheckListBox, MakeCheckListBox},
    {ControlKind::StringGrid, MakeStringGrid},
    {ControlKind::ListView, MakeListView},
    {ControlKind::ProgressBar, MakeProgressBar},
    {ControlKind::Timer, MakeTimer},
    {ControlKind::Image, MakeImage},
    {ControlKind::Form, MakePanel},  // a form inside another window shows as a panel
    {ControlKind::Memo, MakeMemo},
    {ControlKind::StatusBar, MakeStatusBar},
    {ControlKind::PopupMenu, MakePopupMenu},
};

}  // namespace

ViewBuilder::ViewBuilder(KeyGate keys) : keys_(std::move(keys)) {}

ViewBuilder::~ViewBuilder() = default;

// The first entry with a matching kind wins. A kind that is not in the table gives nullptr, and
// nothing is recorded for it.
QWidget* ViewBuilder::Build(TControl& control, QWidget* parent) {
  QWidget* widget = nullptr;
  for (const auto& view : kViews) {
    if (view.kind == control.Kind()) {
      widget = view.make(control, *this, parent);
      break;
    }
  }
  if (widget) {
    // The map holds a QPointer, so a widget that is deleted later reads back as nullptr.
    views_[&control] = widget;
    if (control.PopupMenu) AttachPopupMenu(widget, *control.PopupMenu);
  }
  return widget;
}

void ViewBuilder::BuildChildren(TControl& container, QWidget* host) {
  LayOutChildren(container, host, *this);
}

// When the control has no widget yet, its ancestors are walked upward. The nearest one with a
// pending maker is built, and the lookup is repeated once.
QWidget* ViewBuilder::ViewOf(const TControl& control) {
  auto it = views_.find(&control);
  if (it != views_.end()) return it->second.data();
  if (deferred_.empty()) return nullptr;
  for (const TControl* up = control.Parent(); up; up = up->Parent()) {
    if (deferred_.count(up)) {
      BuildPage(*up);
      it = views_.find(&control);
      return it == views_.end() ? nullptr : it->second.data();
    }
  }
  return nullptr;
}

void ViewBuilder::Defer(const TControl& page, std::function<void()> make) { deferred_[&page] = std::move(make); }

void ViewBuilder::BuildAllPages() {
  while (!deferred_.empty()) BuildPage(*deferred_.begin()->first);
}

void ViewBuilder::BuildPage(const TControl& page) {
  auto it = deferred_.find(&page);
  if (it == deferred_.end()) return;
  // The maker is moved out and its entry erased before it runs. A ViewOf or BuildPage call made
  // from inside it then cannot run it a second time, and a Defer call from inside it cannot
  // disturb the iterator.
  std::function<void()> make = std::move(it->second);
  deferred_.erase(it);
  make();
}

}  // namespace kelm::gui
