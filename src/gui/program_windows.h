#pragma once
// Every window of the program over one main form, created in the program's
// order (main, about, level names, waiting, notice), and the Qt Ui that the
// model reaches them through (the data editor has one of its own, over its
// window). The form must outlive this object; it is
// given the Ui and its handlers here, and runs FormShow on the first showing.

#include <memory>

#include "form/main_form.h"
#include "gui/form_window.h"
#include "gui/main_window.h"
#include "gui/qt_ui.h"
#include "gui/secondary_windows.h"

namespace kelm::gui {

class ProgramWindows {
 public:
  explicit ProgramWindows(TMainForm& form);
  ~ProgramWindows();

  MainWindow& Main() { return *main_; }
  QtUi& Ui() { return ui_; }
  FormWindow& About() { return *about_; }
  LevelWindow& Level() { return *level_; }
  WaitingWindow& Waiting() { return *waiting_; }
  NoticeWindow& Notify() { return *notify_; }

 private:
  TMainForm& form_;
  std::unique_ptr<MainWindow> main_;
  // Owned by the main window, as Qt children.
  FormWindow* about_;
  LevelWindow* level_;
  WaitingWindow* waiting_;
  NoticeWindow* notify_;
  QtUi ui_;
  std::unique_ptr<QtUi> editorUi_;  // the data editor's, over its window
};

}  // namespace kelm::gui
