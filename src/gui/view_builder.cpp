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

QWidget* ViewBuilder::Build(TControl& control, QWidget* parent) {
  QWidget* widget = nullptr;
  for (const auto& view : kViews) {
    if (view.kind == control.Kind()) {
      widget = view.make(control, *this, parent);
      break;
    }
  }
  if (widget) {
    views_[&control] = widget;
    if (control.PopupMenu) AttachPopupMenu(widget, *control.PopupMenu);
  }
  return widget;
}

void ViewBuilder::BuildChildren(TControl& container, QWidget* host) {
  LayOutChildren(container, host, *this);
}

QWidget* ViewBuilder::ViewOf(const TControl& control) const {
  auto it = views_.find(&control);
  return it == views_.end() ? nullptr : it->second.data();
}

}  // namespace kelm::gui
