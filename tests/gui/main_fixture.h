#pragma once
// The program's windows over a fresh main form, for the window tests. The
// form's messages go to a recording FakeUi unless the test keeps the Qt Ui.
// The form has a program folder of its own, whose settings say that the
// start-up notice was dismissed for good.

#include <memory>

#include <gtest/gtest.h>

#include "common/settings_file.h"
#include "common/temp_dir.h"
#include "gui/program_windows.h"
#include "gui/test_app.h"
#include "support/fake_ui.h"

namespace kelm::gui {

struct MainFixture {
  test::TempDir programFolder;
  TMainForm form;
  FakeUi ui;
  std::unique_ptr<ProgramWindows> windows;

  explicit MainFixture(bool recordUi = true) {
    TestApp();
    form.AppDir = programFolder.str();
    SettingsFile(form.AppDir).SetLine(7, "NeverRemind");
    windows = std::make_unique<ProgramWindows>(form);
    if (recordUi) form.ui = &ui;
  }

  MainWindow& Main() { return windows->Main(); }

  // Shown, with the start panel clicked away.
  void Start() {
    Main().show();
    form.ImgStart.Click();
  }

  template <typename W>
  W* View(const char* name) {
    auto* w = Main().findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
};

}  // namespace kelm::gui
