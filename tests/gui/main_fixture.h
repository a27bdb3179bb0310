#pragma once
// The program's windows over a fresh main form, for the window tests. The
// form's messages (and the data editor's) go to a recording FakeUi unless
// the test keeps the Qt Ui.
// The form has a program folder of its own, whose settings say that the
// start-up notice was dismissed for good.

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "common/settings_file.h"
#include "common/temp_dir.h"
#include "editor/editor_form.h"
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
    if (recordUi) {
      form.ui = &ui;
      static_cast<TEditorForm&>(*form.EditorForm).ui = nullptr;  // the editor's go to `ui` too
    }
  }

  MainWindow& Main() { return windows->Main(); }

  // Shown, with the start panel clicked away.
  void Start() {
    Main().show();
    form.ImgStart.Click();
  }

  // A widget of the main window by its control's name; the tabs not shown
  // yet are made first when it is on none of those shown.
  template <typename W>
  W* View(const char* name) {
    auto* w = Main().findChild<W*>(name);
    if (!w) {
      Main().Builder().BuildAllPages();
      w = Main().findChild<W*>(name);
    }
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
};

// A child of a window by its control's name.
template <typename W>
W* Find(QWidget* window, const char* name) {
  auto* w = window->findChild<W*>(name);
  EXPECT_NE(w, nullptr) << name;
  return w;
}

// Double-clicks a row of a list view on one of its cells, as a user does it
// (the click that selects, then the double click), and runs `act` on the
// modal dialog that opens.
inline void EditRowInDialog(QTreeWidget* tree, int row, int column, std::function<void(QDialog*)> act) {
  QTreeWidgetItem* item = tree->topLevelItem(row);
  tree->scrollToItem(item);
  const QRect cell = tree->visualItemRect(item);
  QTimer::singleShot(0, [act] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    act(dialog);
  });
  const QPoint at(tree->header()->sectionPosition(column) + 10, cell.center().y());
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
}

// Runs `open`, which shows a modal dialog, and `act` on that dialog once it
// is up; fails when none came up.
inline void RunOnModal(const std::function<void()>& open, std::function<void(QDialog*)> act) {
  bool seen = false;
  QTimer::singleShot(0, [&seen, act] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    seen = true;
    act(dialog);
  });
  open();
  EXPECT_TRUE(seen);
}

// Runs `open`; each modal window that comes up meanwhile (a message box, a
// dialog) is handed to `each`, which closes it, in the order they come.
inline void OnEveryModal(const std::function<void()>& open, const std::function<void(QWidget*)>& each) {
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&each] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible()) each(modal);
  });
  poll.start();
  open();
}

// A picture of a dialog for a person to look at, saved beside the test
// program as `file`; whether it was saved.
inline bool SaveDialogShot(QDialog* dialog, const QString& file) {
  QCoreApplication::processEvents();
  const QImage image = dialog->grab().toImage();
  EXPECT_GT(image.width(), 200);
  return image.save(QStringLiteral(KELM_GUI_ARTEFACTS "/") + file);
}

}  // namespace kelm::gui
