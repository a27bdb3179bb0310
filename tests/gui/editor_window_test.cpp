// The data editor's window: the toolbar's button opens it modeless and
// closing only hides it; its tabs stand at the left as icons; a load from
// the stand-in fills the lists, which sort by a header click, take the
// selection from the user and pass a row's double click on; and its
// picture as a person sees it.
#include "gui/editor_window.h"

#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "app/attach.h"
#include "gui/editor_list_view.h"
#include "gui/main_fixture.h"
#include "standin/standin_runner.h"
#include "support/deadline.h"

namespace kelm::gui {
namespace {

std::vector<std::string> Captions(const TListView& list) {
  std::vector<std::string> out;
  for (const TListItem& row : list.Items()) out.push_back(row.Caption);
  return out;
}

struct EditorWindowFixture : MainFixture {
  EditorWindowFixture() : MainFixture(false) { Start(); }

  TEditorForm& Editor() { return static_cast<TEditorForm&>(*form.EditorForm); }
  EditorWindow* Window() { return Main().findChild<EditorWindow*>("EditorWindow"); }
  EditorListView* List(const char* name) { return Window()->findChild<EditorListView*>(name); }
  QString Cell(EditorListView* view, int row, int column) {
    return view->model()->data(view->model()->index(row, column)).toString();
  }
};

TEST(EditorWindow, ToolbarOpensItModelessAndClosingOnlyHidesIt) {
  EditorWindowFixture f;
  EditorWindow* window = f.Window();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->isVisible());  // made hidden at start-up

  f.form.SpBtnEditor.Click();
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->isModal());
  EXPECT_EQ(window->windowTitle(), "内置修改工具");
  EXPECT_GE(window->width(), 1080);

  auto* tabs = window->findChild<QTabWidget*>("PageCtrl");
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->tabPosition(), QTabWidget::West);
  ASSERT_EQ(tabs->count(), 11);
  for (int i = 0; i < tabs->count(); ++i) {
    EXPECT_TRUE(tabs->tabText(i).isEmpty()) << i;
    EXPECT_FALSE(tabs->tabIcon(i).isNull()) << i;
  }
  auto* save = window->findChild<QToolButton*>("SpBtnSave");
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->text(), "保存修改");
  EXPECT_TRUE(save->font().underline());

  f.Editor().LstVwGeneral.AddItem({"7", {"张甲"}});
  window->close();
  QApplication::processEvents();
  EXPECT_FALSE(window->isVisible());
  f.form.SpBtnEditor.Click();
  QApplication::processEvents();
  EXPECT_TRUE(window->isVisible());
  ASSERT_EQ(f.List("LstVwGeneral")->model()->rowCount(), 1);
  EXPECT_EQ(f.Cell(f.List("LstVwGeneral"), 0, 1), "张甲");
}

TEST(EditorWindow, MemoryLoadFillsTheListsThatSortAndSelect) {
  test::StandIn game({.records = true});
  EditorWindowFixture f;
  f.form.Processes = &game.Processes();
  ASSERT_EQ(AttachToGame(f.form, true), kAttached);
  f.form.SpBtnEditor.Click();
  EditorWindow* window = f.Window();
  auto* load = window->findChild<QToolButton*>("SpBtnReadMemory");
  ASSERT_NE(load, nullptr);
  load->click();
  QApplication::processEvents();

  EditorListView* generals = f.List("LstVwGeneral");
  ASSERT_EQ(generals->model()->rowCount(), 4);
  ASSERT_EQ(generals->model()->columnCount(), 50);  // the hidden keys are not shown
  EXPECT_EQ(generals->model()->headerData(9, Qt::Horizontal).toString(), "统");
  EXPECT_EQ(f.Cell(generals, 0, 1), "张甲");
  EXPECT_EQ(generals->columnWidth(48), 150);
  EXPECT_EQ(f.List("LstVwCity")->model()->rowCount(), 42);

  // Two clicks on "统": ascending, then descending.
  QHeaderView* header = generals->header();
  const QPoint onLeadership(header->sectionViewportPosition(9) + 5, header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, onLeadership);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, onLeadership);
  QApplication::processEvents();
  EXPECT_EQ(Captions(f.Editor().LstVwGeneral), (std::vector<std::string>{"3", "2", "1", "0"}));
  EXPECT_EQ(f.Cell(generals, 0, 0), "3");

  // A click selects and counts; a double click runs the row's editor.
  int edits = 0;
  f.Editor().RowEditors[0] = [&] { ++edits; };
  const QRect second = generals->visualRect(generals->model()->index(1, 2));
  QTest::mouseClick(generals->viewport(), Qt::LeftButton, {}, second.center());
  EXPECT_EQ(f.Editor().LstVwGeneral.SelectedRows(), std::vector<int>{1});
  EXPECT_EQ(f.Editor().StsBar.PanelText(1), "选中1个对象");
  QTest::mouseDClick(generals->viewport(), Qt::LeftButton, {}, second.center());
  EXPECT_EQ(edits, 1);

  // As a person sees it, on the forces' tab.
  f.Editor().PageCtrl.SetActivePageIndex(1);
  QApplication::processEvents();
  const QImage image = window->grab().toImage();
  ASSERT_TRUE(image.save(QStringLiteral(KELM_GUI_ARTEFACTS "/editor_window.png")));
  bool varied = false;
  for (int y = 0; y < image.height() && !varied; y += 7)
    for (int x = 0; x < image.width() && !varied; x += 7) varied = image.pixel(x, y) != image.pixel(0, 0);
  EXPECT_TRUE(varied);
  auto* tabs = window->findChild<QTabWidget*>("PageCtrl");
  EXPECT_EQ(tabs->currentIndex(), 1);
}

// A box or a dialog the editor shows opens over the editor's window, so
// that window stays in front, not the main window under it.
TEST(EditorWindow, ItsBoxesAndDialogsOpenOverItsWindow) {
  EditorWindowFixture f;
  f.form.SpBtnEditor.Click();
  EditorWindow* window = f.Window();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window, test::kDeadlineMs));
  TEditorForm& e = f.Editor();
  auto& general = e.Records.GeneralTable[4];
  general = std::make_unique<records::GeneralObject>(4, false);
  general->surname = "Zhang";
  e.Source = EditorSource::Memory;
  e.ListRecords();

  std::vector<std::pair<std::string, QWidget*>> shown;  // what came up, over which window
  const auto answer = [&shown](QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      shown.emplace_back(box->text().toStdString(), box->parentWidget());
      box->done(QMessageBox::Ok);
    } else if (auto* dialog = qobject_cast<FormWindow*>(modal)) {
      shown.emplace_back(dialog->Form().Name(), dialog->parentWidget());
      dialog->reject();
    }
  };
  OnEveryModal(
      [&e] {
        e.LstVwGeneral.Select(0);
        e.LstVwGeneral.DblClick();
      },
      answer);
  OnEveryModal([&e] { e.SpBtnSave.Click(); }, answer);  // no game: "未连接到DORV8内存区！"
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown.back().first, "未连接到DORV8内存区！");
  bool dialog = false;
  for (const auto& [what, parent] : shown) {
    EXPECT_EQ(parent, window) << what;
    dialog = dialog || what == "EditorGeneralForm";
  }
  EXPECT_TRUE(dialog);
}

// The text of the selected rows stays readable while the window is not the
// active one (under the "多项修改" menu, after a dialog closed): it keeps its
// contrast to the selection's colour.
TEST(EditorWindow, SelectedRowsKeepTheirTextWhileTheWindowIsInactive) {
  EditorWindowFixture f;
  f.form.SpBtnEditor.Click();
  EditorWindow* window = f.Window();
  TEditorForm& e = f.Editor();
  for (const char* name : {"张甲", "李乙", "王丙"}) e.LstVwGeneral.AddItem({"1", {name}});
  e.LstVwGeneral.Select(1);
  EditorListView* list = f.List("LstVwGeneral");
  list->Refresh();
  const QRect row = list->visualRect(list->model()->index(1, 1));
  // The most a pixel of the row differs from the row's most common colour.
  const auto contrast = [&] {
    QApplication::processEvents();
    const QImage image = list->viewport()->grab().toImage();
    std::map<QRgb, int> counts;
    for (int y = row.top(); y <= row.bottom(); ++y)
      for (int x = row.left(); x <= row.right(); ++x) ++counts[image.pixel(x, y)];
    const QRgb ground =
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    int most = 0;
    for (const auto& [colour, count] : counts)
      most = std::max(most, std::abs(qGray(colour) - qGray(ground)));
    return most;
  };
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window, test::kDeadlineMs));
  EXPECT_GE(contrast(), 100) << "active";
  QWidget other;  // another window takes the focus
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other, test::kDeadlineMs));
  ASSERT_FALSE(window->isActiveWindow());
  EXPECT_GE(contrast(), 100) << "inactive";
  EXPECT_TRUE(list->viewport()->grab().save(QStringLiteral(KELM_GUI_ARTEFACTS "/editor_selection_inactive.png")));
}

}  // namespace
}  // namespace kelm::gui
