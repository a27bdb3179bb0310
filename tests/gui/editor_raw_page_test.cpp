// The raw view's page on screen: only the cells in view are painted, so a
// whole save block changes and flashes at once; the mouse moves the current
// cell and selects ranges, keys type bytes and move through them, the
// popup's shortcuts run while the grid has the focus, and the panel's edits
// let through only what their handlers keep; the whole grid shows in the
// window as it opens; a save or a refused open keeps the page; and its
// picture.
#include <functional>

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include "gui/editor_window.h"
#include "gui/main_fixture.h"
#include "gui/raw_grid_view.h"
#include "gui/raw_line_edit.h"
#include "records/sample_files.h"
#include "support/deadline.h"

namespace kelm::gui {
namespace {

constexpr std::size_t kSaveBlock = 0xC0000;

struct RawPageFixture : MainFixture {
  RawPageFixture() {
    Start();
    Window()->show();  // the recording Ui shows no window, and at the size it opens at
  }
  TEditorForm& Editor() { return static_cast<TEditorForm&>(*form.EditorForm); }
  RawView& Raw() { return Editor().Raw; }
  EditorWindow* Window() { return Main().findChild<EditorWindow*>("EditorWindow"); }
  RawGridView* Grid() { return Window()->findChild<RawGridView*>("StrGridExtend"); }
  RawLineEdit* Edit(const char* name) { return Window()->findChild<RawLineEdit*>(name); }

  // A block of `size` bytes counting up, on its page, the grid focused.
  void ShowBlock(std::size_t size) {
    Editor().ExtendedBytes.resize(size);
    for (std::size_t i = 0; i < size; ++i) Editor().ExtendedBytes[i] = static_cast<std::uint8_t>(i);
    Editor().PageCtrl.SetActivePageIndex(kExtendPage);
    QApplication::setActiveWindow(Window());
    Grid()->setFocus();
    QApplication::processEvents();
  }
  void Click(RawCell cell, Qt::KeyboardModifiers keys = {}) {
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, keys, Grid()->CellRect(cell).center());
  }
  QRgb PixelIn(RawCell cell) {
    const QImage image = Grid()->viewport()->grab().toImage();
    const QRect rect = Grid()->CellRect(cell);
    return image.pixel(rect.left() + 3, rect.top() + 2);  // beside the text and the box
  }
};

TEST(RawPage, AWholeBlockChangesAtOnceAndOnlyTheCellsInViewArePainted) {
  RawPageFixture f;
  f.ShowBlock(kSaveBlock);
  RawGridView* grid = f.Grid();
  ASSERT_NE(grid, nullptr);
  EXPECT_TRUE(grid->isEnabled());
  EXPECT_EQ(grid->verticalScrollBar()->maximum() + grid->verticalScrollBar()->pageStep(), 24576);

  QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);  // select all
  EXPECT_EQ(f.Edit("EdSelCount")->text(), "786432");
  f.Raw().NFillFFClick();
  EXPECT_EQ(f.Editor().ExtendedBytes, std::vector<std::uint8_t>(kSaveBlock, 0xFF));
  grid->viewport()->repaint();
  const QSize view = grid->viewport()->size();
  const int inView = (view.height() / 20 + 1) * (view.width() / 32 + 1);
  EXPECT_GT(grid->PaintedCells(), 0);
  EXPECT_LE(grid->PaintedCells(), inView);

  // The changed cells flash in their colours, then are drawn as before.
  EXPECT_EQ(QColor(f.PixelIn({2, 3})), QColor(0x18, 0xA4, 0x18));
  f.Raw().TmrExtendFlash.Tick();
  EXPECT_EQ(QColor(f.PixelIn({2, 3})), QColor(0x1E, 0xCC, 0x1E));
  for (int i = 0; i < 8; ++i) f.Raw().TmrExtendFlash.Tick();
  EXPECT_EQ(QColor(f.PixelIn({2, 3})), QColor(Qt::white));
  // The timer view runs the steps by itself.
  f.Raw().NFill00Click();
  EXPECT_NE(f.Raw().FlashStep(), -1);
  EXPECT_TRUE(QTest::qWaitFor([&] { return f.Raw().FlashStep() == -1; }, test::kDeadlineMs));
  EXPECT_EQ(QColor(f.PixelIn({2, 3})), QColor(Qt::white));
}

TEST(RawPage, TheMouseMovesTheCurrentCellAndSelectsRanges) {
  RawPageFixture f;
  f.ShowBlock(0x40000);
  f.Click({3, 2});
  EXPECT_EQ(f.Raw().StrGridExtend.Current(), (RawCell{3, 2}));
  EXPECT_EQ(f.Edit("EdAddress")->text(), "00000022");
  EXPECT_EQ(f.Edit("EdNumUB")->text(), "34");  // the byte 0x22

  RawGridView* grid = f.Grid();
  QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, grid->CellRect({2, 2}).center());
  QTest::mouseMove(grid->viewport(), grid->CellRect({20, 1}).center());
  QTest::mouseMove(grid->viewport(), grid->CellRect({30, 1}).center());
  QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, grid->CellRect({30, 1}).center());
  EXPECT_EQ(f.Edit("EdSelCount")->text(), "5");
  EXPECT_EQ(f.Raw().StrGridExtend.Current(), (RawCell{30, 1}));  // the grid's own drag
  f.Click({32, 1}, Qt::ShiftModifier);  // from the anchor at (2, 2)
  EXPECT_EQ(f.Edit("EdSelCount")->text(), "3");

  // Released over the address column: the range ends on the row's first byte.
  QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, grid->CellRect({4, 3}).center());
  QTest::mouseMove(grid->viewport(), QPoint(5, grid->CellRect({4, 3}).center().y()));
  QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, QPoint(5, grid->CellRect({4, 3}).center().y()));
  EXPECT_EQ(f.Edit("EdSelCount")->text(), "4");
}

TEST(RawPage, KeysTypeBytesAndMoveThroughThem) {
  RawPageFixture f;
  f.ShowBlock(0x40000);
  RawGridView* grid = f.Grid();
  QTest::keyClicks(grid, "a7");
  EXPECT_EQ(f.Editor().ExtendedBytes[0], 0xA7);
  EXPECT_EQ(f.Raw().StrGridExtend.Current(), (RawCell{2, 1}));

  const struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    RawCell cell;
  } steps[] = {
      {Qt::Key_Right, {}, {3, 1}},
      {Qt::Key_Down, {}, {3, 2}},
      {Qt::Key_End, {}, {32, 2}},
      {Qt::Key_Tab, {}, {1, 3}},
      {Qt::Key_Backtab, Qt::ShiftModifier, {32, 2}},
      {Qt::Key_Home, {}, {1, 2}},
      {Qt::Key_End, Qt::ControlModifier, {32, 8192}},
      {Qt::Key_Up, {}, {32, 8191}},
      {Qt::Key_Home, Qt::ControlModifier, {1, 1}},
  };
  for (const Step& s : steps) {
    QTest::keyClick(grid, s.key, s.modifiers);
    EXPECT_EQ(f.Raw().StrGridExtend.Current(), s.cell) << s.key;
    EXPECT_FALSE(grid->CellRect(s.cell).isEmpty()) << s.key;  // scrolled into view
  }
  EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
}

TEST(RawPage, PanelEditsTakeOnlyWhatTheirHandlersKeep) {
  RawPageFixture f;
  f.ShowBlock(0x40000);
  RawLineEdit* address = f.Edit("EdAddress");
  ASSERT_NE(address, nullptr);
  address->setFocus();
  address->clear();
  QTest::keyClicks(address, "1g f");
  EXPECT_EQ(address->text(), "1F");
  QTest::keyClick(address, Qt::Key_Return);
  EXPECT_EQ(f.Raw().StrGridExtend.Current(), (RawCell{32, 1}));
  EXPECT_EQ(address->text(), "0000001F");

  struct Case {
    const char* edit;
    const char* typed;
    const char* shown;
  } cases[] = {
      {"EdNumUB", "300", "255"},    {"EdNumUB", "-5", "5"},      {"EdNumB", "--1-", "-1"},
      {"EdNumW", "-40000", "-32768"}, {"EdNumFloat", "-1.5.-2", "-1.52"}, {"EdNumDW", "-", "-"},
  };
  for (const Case& c : cases) {
    RawLineEdit* edit = f.Edit(c.edit);
    ASSERT_NE(edit, nullptr) << c.edit;
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, c.typed);
    EXPECT_EQ(edit->text().toStdString(), c.shown) << c.edit << " " << c.typed;
  }
  // A paste goes in whole or not at all.
  RawLineEdit* signedWord = f.Edit("EdNumW");
  signedWord->clear();
  QGuiApplication::clipboard()->setText(QStringLiteral("-12"));
  signedWord->PasteKept();
  EXPECT_EQ(signedWord->text(), "-12");
  QGuiApplication::clipboard()->setText(QStringLiteral("3-4"));
  signedWord->PasteKept();
  EXPECT_EQ(signedWord->text(), "-12");
  EXPECT_TRUE(f.ui.messages.empty());
}

// The window as it opens fits the screen and shows the whole grid: the
// address column and the 32 byte columns in the viewport, no horizontal
// scrolling; the panel beside it shows the longest float and the status
// line the largest count.
TEST(RawPage, TheWholeGridShowsInTheWindowAsItOpens) {
  RawPageFixture f;
  f.ShowBlock(kSaveBlock);
  EditorWindow* window = f.Window();
  EXPECT_LE(window->width(), kWindowRoom.width());
  EXPECT_LE(window->height(), kWindowRoom.height());
  const TExtendGrid& model = f.Raw().StrGridExtend;
  EXPECT_EQ(model.ColWidth(0), 2 * model.DefaultColWidth);
  RawGridView* grid = f.Grid();
  int columns = 0;
  for (int col = 0; col < model.ColCount(); ++col) columns += model.ColWidth(col);
  EXPECT_GE(grid->viewport()->width(), columns);
  EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
  EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
  for (int col = 1; col < model.ColCount(); ++col) {
    const QRect cell = grid->CellRect({col, 1});
    EXPECT_EQ(cell.width(), model.ColWidth(col)) << "column " << col;
  }
  QWidget* panel = window->findChild<QWidget*>("PnlExtendData");
  EXPECT_LE(panel->mapTo(window, QPoint(panel->width(), 0)).x(), window->width());

  // Scrolled to its end, the longest float still begins in view.
  RawLineEdit* number = f.Edit("EdNumFloat");
  number->setText(QStringLiteral("-3.4028235E+38"));
  number->end(false);
  EXPECT_EQ(number->cursorPositionAt(QPoint(3, number->height() / 2)), 0);

  QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);  // select all
  auto* status = window->findChild<QWidget*>("StsBar");
  ASSERT_NE(status, nullptr);
  QList<QLabel*> panels = status->findChildren<QLabel*>();
  ASSERT_GE(panels.size(), 2);
  EXPECT_EQ(panels[1]->text(), "选中786432个字节");
  EXPECT_LE(panels[1]->fontMetrics().horizontalAdvance(panels[1]->text()), panels[1]->contentsRect().width());
}

TEST(RawPage, AnEmptyBlockLeavesThePageDisabled) {
  RawPageFixture f;
  f.ShowBlock(0);
  EXPECT_FALSE(f.Grid()->isEnabled());
  EXPECT_FALSE(f.Window()->findChild<QWidget*>("PnlExtendData")->isEnabled());
  EXPECT_EQ(f.Editor().StsBar.PanelText(0), "共0个字节");
}

// A save, and an open that is refused, keep the page the user was on, the
// raw page too: while they run its tab stays current, greyed.
TEST(RawPage, ASaveOrARefusedOpenStaysOnThePage) {
  RawPageFixture f;
  test::TempDir folder;
  const std::vector<std::string> files = records::WriteSampleFiles(folder.str());
  const std::string save = files.at(0);
  ASSERT_TRUE(save.ends_with("save001.dr8"));
  f.ui.openAnswers.push_back(save);
  f.Editor().SpBtnReadSave.Click();
  ASSERT_EQ(f.Editor().Source, EditorSource::Save);
  auto* tabs = f.Window()->findChild<QTabWidget*>("PageCtrl");
  struct Case {
    const char* what;
    std::function<void()> run;
    std::string message;
  } cases[] = {
      {"save", [&f] { f.Editor().SpBtnSave.Click(); }, "保存成功！"},
      {"a save opened as a scenario",
       [&f, save] {
         f.ui.openAnswers.push_back(save);
         f.Editor().SpBtnReadScen.Click();
       },
       "剧本文件类型不匹配，无法打开！"},
  };
  for (const Case& c : cases) {
    for (int page : {3, kExtendPage}) {
      SCOPED_TRACE(std::string(c.what) + " from page " + std::to_string(page));
      tabs->setCurrentIndex(page);  // as a click on the tab does it
      QApplication::processEvents();
      ASSERT_EQ(f.Editor().PageCtrl.ActivePageIndex(), page);
      f.ui.messages.clear();
      bool seen = false;
      f.ui.onMessage = [&](const std::string&) {
        seen = true;
        EXPECT_EQ(tabs->currentIndex(), page);
        EXPECT_FALSE(tabs->widget(kExtendPage)->isEnabled());
      };
      c.run();
      f.ui.onMessage = nullptr;
      EXPECT_TRUE(seen);
      EXPECT_EQ(f.ui.messages, std::vector<std::string>{c.message});
      EXPECT_EQ(tabs->currentIndex(), page);
      EXPECT_EQ(f.Editor().PageCtrl.ActivePageIndex(), page);
      EXPECT_TRUE(tabs->widget(kExtendPage)->isEnabled());
      EXPECT_TRUE(tabs->isTabEnabled(kExtendPage));
    }
  }
}

// As a person sees it: a scenario block with a selection and a typed byte.
TEST(RawPage, Screenshot) {
  RawPageFixture f;
  f.ShowBlock(0x40000);
  f.Click({3, 2});
  QTest::mousePress(f.Grid()->viewport(), Qt::LeftButton, {}, f.Grid()->CellRect({5, 3}).center());
  QTest::mouseRelease(f.Grid()->viewport(), Qt::LeftButton, {}, f.Grid()->CellRect({12, 4}).center());
  QTest::keyClicks(f.Grid(), "B");
  QApplication::processEvents();
  const QImage image = f.Window()->grab().toImage();
  ASSERT_TRUE(image.save(QStringLiteral(KELM_GUI_ARTEFACTS "/editor_raw_page.png")));
  bool varied = false;
  for (int y = 0; y < image.height() && !varied; y += 7)
    for (int x = 0; x < image.width() && !varied; x += 7) varied = image.pixel(x, y) != image.pixel(0, 0);
  EXPECT_TRUE(varied);
  EXPECT_EQ(f.Window()->findChild<QTabWidget*>("PageCtrl")->currentIndex(), kExtendPage);
}

}  // namespace
}  // namespace kelm::gui
