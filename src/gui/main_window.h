#pragma once
// The main window over the TMainForm model: the toolbar with the status
// panel, its progress bar over it and the Apply button; a row for the notice
// under it while that shows; the tabs; the Seal panel at the bottom; the
// start panel over everything until clicked. The caption follows the
// model, and so does the client size until the window is first shown; from
// then on the model's size, Left and Top follow the window.

#include <functional>

#include <QWidget>

#include "form/main_form.h"
#include "gui/view_builder.h"

namespace kelm::gui {

class StartPanel;

class MainWindow : public QWidget {
  Q_OBJECT
 public:
  explicit MainWindow(TMainForm& form, QWidget* parent = nullptr);

  TMainForm& Form() const { return form_; }
  ViewBuilder& Builder() { return builder_; }
  // Runs once, when the window is first shown (the model's FormShow).
  std::function<void()> OnFirstShow;
  // Takes `notice` into a row of its own under the toolbar: while it shows,
  // the tabs move down rather than lie under it.
  void AddNoticeRow(QWidget* notice);

 protected:
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // While Apply or a load runs, closing is put off until it has ended and
  // then done without another request (Apply's wait ends at once, its steps
  // after the one under way, and the game is released first).
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* BuildToolBar();
  void FollowForm();

  TMainForm& form_;
  ViewBuilder builder_;
  StartPanel* start_ = nullptr;
  bool shown_ = false;
};

// The key filters of the model, as the generated edits ask them.
KeyGate MainFormKeys(TMainForm& form);

}  // namespace kelm::gui
