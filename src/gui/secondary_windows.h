#pragma once
// The secondary windows whose layout is not the standard one of FormWindow.

#include <QPointer>

#include "form/level_names.h"
#include "form/notify_form.h"
#include "form/waiting_form.h"
#include "gui/form_window.h"

namespace kelm::gui {

// The busy window: its animated picture in the middle; the animation starts
// each time it is shown.
class WaitingWindow : public FormWindow {
  Q_OBJECT
 public:
  WaitingWindow(TWaitingForm& form, ViewBuilder& builder, QWidget* parent);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TWaitingForm& waiting_;
};

// The level-names dialog: its label and edit pairs in two columns of eight.
class LevelWindow : public FormWindow {
  Q_OBJECT
 public:
  LevelWindow(TLevelForm& form, ViewBuilder& builder, QWidget* parent);
};

// The start-up notice: a strip in the main window's notice row (see
// MainWindow::AddNoticeRow), just under the button it recommends (the
// toolbar's game button), its arrow pointing up at it. It covers no control:
// while it shows, the tabs make room for it. Its buttons close it, as they
// would close a window.
class NoticeWindow : public FormWindow {
  Q_OBJECT
 public:
  NoticeWindow(TNotifyForm& form, ViewBuilder& builder, QWidget* parent, QWidget* target);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TNotifyForm& notice_;
  QPointer<QWidget> target_;
};

}  // namespace kelm::gui
