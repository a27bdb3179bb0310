/*
 * Tests the main window that ProgramWindows builds over a TMainForm. Each test makes a
 * MainFixture, then drives either the model's controls (SetText, SetDown, SetActivePageIndex,
 * Busy) or the Qt widgets (clicks, key presses, tab changes) and checks that the other side
 * follows. Widgets are looked up by their control's name: View builds every tab not yet made when
 * a name is missing, while findChild sees only what already exists, so the lazy-tab test keeps to
 * findChild. Messages and opened forms go to the fixture's FakeUi and are checked through its
 * recorded lists; only the level-dialog test keeps the Qt Ui and runs the real dialog.
 */
#include "gui/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "gui/main_fixture.h"
#include "gui/start_panel.h"
#include "packages/seal/seal_panel.h"
#include "support/deadline.h"

namespace kelm::gui {
namespace {

// Buttons must stand left to right in the listed order, each 24 by 24 with an icon and the model's
// Hint as its tooltip. The status label and the Apply button must come after the last button,
// without overlapping, with Apply ending near the window's right edge.
TEST(MainWindow, ToolbarRunsLeftToRightWithIconsHintsAndApplyAtTheRight) {
  MainFixture f;
  f.Main().show();
  const char* order[] = {"SpBtnGame", "SpBtnLoad",   "SpBtnSave",   "SpBtnDefault",
                         "SpBtnSChn", "SpBtnTChn",   "SpBtnEditor", "SpBtnCypher",
                         "SpBtnSeal", "SpBtnLog",    "SpBtnFAQ",    "SpBtnAbout"};
  // Starts at -1 so that a first button at x 0 still passes the strictly-greater check.
  int lastX = -1;
  for (const char* name : order) {
    auto* button = f.View<QToolButton>(name);
    ASSERT_NE(button, nullptr);
    EXPECT_GT(button->x(), lastX) << name;
    lastX = button->x();
    EXPECT_FALSE(button->icon().isNull()) << name;
    EXPECT_EQ(button->size(), QSize(24, 24)) << name;
    // The static_cast means each name in the list must name a TSpeedButton in the model.
    auto* model = static_cast<TSpeedButton*>(FindControl(f.form, name));
    EXPECT_EQ(button->toolTip().toStdString(), model->Hint()) << name;
  }
  EXPECT_EQ(f.View<QToolButton>("SpBtnGame")->toolTip(), "打开游戏并自动加载修改");
  for (const char* name : {"SpBtnLoad", "SpBtnEditor", "SpBtnCypher", "SpBtnSeal"})
    EXPECT_TRUE(f.View<QToolButton>(name)->isEnabled()) << name;

  auto* status = f.View<QLabel>("PnlStatus");
  auto* apply = f.View<QPushButton>("BtnApply");
  EXPECT_GT(status->x(), lastX);
  // status->x() + status->width() - 1 is the label's last pixel column, so Apply must start past
  // it.
  EXPECT_GT(apply->x(), status->x() + status->width() - 1);
  EXPECT_EQ(apply->width(), 80);
  EXPECT_EQ(apply->text(), "应用修改");
  // At most 8 pixels may lie between Apply's right edge and the window's right edge.
  EXPECT_LE(f.Main().width() - (apply->x() + apply->width()), 8);
}

// SpBtnSChn starts down and the others up. Pressing TChn down through the model unchecks SChn, so
// the two edition buttons behave as one group, while Log goes down and up on its own.
TEST(MainWindow, EditionAndLogButtonsShowTheModelsDownState) {
  MainFixture f;
  f.Main().show();
  auto* schn = f.View<QToolButton>("SpBtnSChn");
  auto* tchn = f.View<QToolButton>("SpBtnTChn");
  auto* log = f.View<QToolButton>("SpBtnLog");
  EXPECT_TRUE(schn->isChecked());
  EXPECT_FALSE(tchn->isChecked());
  EXPECT_FALSE(log->isChecked());
  f.form.SpBtnTChn.SetDown(true);
  EXPECT_TRUE(tchn->isChecked());
  EXPECT_FALSE(schn->isChecked());
  f.form.SpBtnLog.SetDown(true);
  EXPECT_TRUE(log->isChecked());
  f.form.SpBtnLog.SetDown(false);
  EXPECT_FALSE(log->isChecked());
}

// While Busy is set, clicks move no button and open no form, so modalForms stays empty. Once Busy
// is cleared, the same About click records exactly one "AboutForm".
TEST(MainWindow, ARefusedClickWhileBusyMovesNoButton) {
  MainFixture f;
  f.Start();
  f.form.Busy = true;
  auto* tchn = f.View<QToolButton>("SpBtnTChn");
  auto* log = f.View<QToolButton>("SpBtnLog");
  QTest::mouseClick(tchn, Qt::LeftButton);
  QTest::mouseClick(log, Qt::LeftButton);
  EXPECT_FALSE(tchn->isChecked());
  EXPECT_TRUE(f.View<QToolButton>("SpBtnSChn")->isChecked());
  EXPECT_FALSE(log->isChecked());
  QTest::mouseClick(f.View<QToolButton>("SpBtnAbout"), Qt::LeftButton);
  EXPECT_TRUE(f.ui.modalForms.empty());
  f.form.Busy = false;
  QTest::mouseClick(f.View<QToolButton>("SpBtnAbout"), Qt::LeftButton);
  EXPECT_EQ(f.ui.modalForms, std::vector<std::string>{"AboutForm"});
}

// The bar is hidden through the model before the window is first shown, so it must stay hidden
// after show.
TEST(MainWindow, ProgressBarCoversTheStatusPanelOnlyWhileShown) {
  MainFixture f;
  f.form.ProgBar.SetVisible(false);
  f.Main().show();
  auto* status = f.View<QLabel>("PnlStatus");
  auto* bar = f.View<QProgressBar>("ProgBar");
  EXPECT_EQ(bar->parentWidget(), status);
  EXPECT_FALSE(bar->isVisible());
  f.form.PnlStatus.SetCaption("已连接游戏");
  // The colour value keeps red in its low byte: 0x50CF86 is red 0x86, green 0xCF, blue 0x50, which
  // is the QColor the palette check expects.
  f.form.PnlStatus.SetColor(0x50CF86);
  EXPECT_EQ(status->text(), "已连接游戏");
  EXPECT_EQ(status->palette().color(QPalette::Window), QColor(0x86, 0xCF, 0x50));
  f.form.ProgBar.SetVisible(true);
  f.form.ProgBar.SetPosition(40);
  // An event pass lets the queued show and geometry changes reach the bar before it is checked.
  QCoreApplication::processEvents();
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->value(), 40);
  // The bar must cover the label's width to within 8 pixels.
  EXPECT_GE(bar->width(), status->width() - 8);
}

// Each page of the model has a tab, with the page's caption, in the model's order, even before the
// page's widgets are made.
TEST(MainWindow, TabsFollowThePageControlInOrder) {
  MainFixture f;
  auto* tabs = f.View<QTabWidget>("PageCtrl");
  ASSERT_EQ(tabs->count(), static_cast<int>(f.form.PageCtrl.Pages().size()));
  for (int i = 0; i < tabs->count(); ++i)
    EXPECT_EQ(tabs->tabText(i).toStdString(), f.form.PageCtrl.Pages()[i]->Caption());
  EXPECT_EQ(tabs->tabText(0), "武将");
}

// Only the current tab's widgets come with the window; another tab's come
// when it is first shown (chosen on the tab bar, chosen by the controls, or
// one of its widgets asked for) and show its controls as they are by then,
// changed or not while the tab was not made.
TEST(MainWindow, ATabsWidgetsAreMadeWhenTheTabIsFirstShown) {
  // Only findChild is used here, never View: View would build every tab and hide exactly what is
  // being checked.
  MainFixture f;
  f.Start();
  auto* tabs = f.Main().findChild<QTabWidget*>("PageCtrl");
  ASSERT_NE(tabs, nullptr);
  const auto& pages = f.form.PageCtrl.Pages();
  auto indexOf = [&](const char* name) {
    for (std::size_t i = 0; i < pages.size(); ++i)
      if (pages[i]->Name() == name) return static_cast<int>(i);
    return -1;
  };
  // Before any other tab is shown, the current tab's check box exists, but the edits and the check
  // box on other tabs do not.
  EXPECT_NE(f.Main().findChild<QCheckBox*>("CkBxABMaximum"), nullptr);  // on the tab shown
  for (const char* name : {"EdRSEmployed", "EdBCArmyLimit"})
    EXPECT_EQ(f.Main().findChild<QLineEdit*>(name), nullptr) << name;
  EXPECT_EQ(f.Main().findChild<QCheckBox*>("CkBxAllianceProfit"), nullptr);

  // The text is set in the model while the Others tab has no widgets yet. The edit made later must
  // show "64".
  f.form.EdRSEmployed.SetText("64");
  // Changing the tab from the Qt side also sets the model's ActivePageIndex.
  tabs->setCurrentIndex(indexOf("TSOthers"));  // as a click on the tab bar does
  auto* employed = f.Main().findChild<QLineEdit*>("EdRSEmployed");
  ASSERT_NE(employed, nullptr);
  EXPECT_EQ(employed->text(), "64");
  EXPECT_EQ(f.form.PageCtrl.ActivePageIndex(), indexOf("TSOthers"));

  f.form.EdBCArmyLimit.SetText("123456");
  // Choosing the tab through the model builds it with the "123456" set beforehand and moves the Qt
  // tab bar along with it.
  f.form.PageCtrl.SetActivePageIndex(indexOf("TSCastle"));
  auto* limit = f.Main().findChild<QLineEdit*>("EdBCArmyLimit");
  ASSERT_NE(limit, nullptr);
  EXPECT_EQ(limit->text(), "123456");
  EXPECT_EQ(tabs->currentIndex(), indexOf("TSCastle"));

  f.form.CkBxAllianceProfit.SetChecked(!f.form.CkBxAllianceProfit.Checked());
  // ViewOf builds a control's widget without switching tabs. The box must show the state flipped
  // in the model before it was made.
  auto* profit = qobject_cast<QCheckBox*>(f.Main().Builder().ViewOf(f.form.CkBxAllianceProfit));
  ASSERT_NE(profit, nullptr);
  EXPECT_EQ(profit->isChecked(), f.form.CkBxAllianceProfit.Checked());
  EXPECT_EQ(tabs->currentIndex(), indexOf("TSCastle"));  // asking made it, not showed it
  const bool before = f.form.CkBxAllianceProfit.Checked();
  // A click on a widget made this way still writes back to the model.
  profit->click();  // bound both ways like any other
  EXPECT_NE(f.form.CkBxAllianceProfit.Checked(), before);
}

// The title follows ProgramTitle and then the current configuration file. Resizing and moving the
// Qt window update the model's ClientWidth, ClientHeight, Left and Top.
TEST(MainWindow, CaptionSizeAndPositionFollow) {
  MainFixture f;
  EXPECT_EQ(f.Main().windowTitle().toStdString(), f.form.ProgramTitle);
  f.Main().show();  // no configuration yet: the program's name alone
  EXPECT_EQ(f.Main().windowTitle(), "Dorv8 KELM v2.08e");
  // 850 by 600 is the window's size when it is first shown.
  EXPECT_EQ(f.Main().size(), QSize(850, 600));
  f.form.CurrentConfigFile = "/tmp/a.kelm";
  f.form.UpdateCaption();
  EXPECT_EQ(f.Main().windowTitle(), "Dorv8 KELM v2.08e - [/tmp/a.kelm]");
  f.Main().resize(900, 640);  // as the user drags it
  EXPECT_EQ(f.form.ClientWidth, 900);
  EXPECT_EQ(f.form.ClientHeight, 640);
  f.Main().move(40, 30);
  EXPECT_EQ(f.form.Left, f.Main().x());
  EXPECT_EQ(f.form.Top, f.Main().y());
}

// Loading a configuration or a bundle lays the window out: it keeps the
// size the user gave it. The Seal panel takes no room without a bundle;
// folded it is its bar under the tabs, unfolded its picture takes the tabs'
// place.
TEST(MainWindow, ALoadKeepsTheUsersSizeAndTheSealPanelFoldsUnderTheTabs) {
  MainFixture f;
  f.Start();
  auto* seal = f.Main().findChild<QWidget*>("PnlSeal");
  auto* tabs = f.View<QTabWidget>("PageCtrl");
  ASSERT_NE(seal, nullptr);
  EXPECT_FALSE(seal->isVisible());
  // The size the user gives the window; every load below must leave it at 1000 by 760.
  f.Main().resize(1000, 760);
  // Processes the queued events, then activates the layout, so the geometry read afterwards is the
  // new one.
  const auto layout = [&f] {
    QApplication::processEvents();
    f.Main().layout()->activate();
  };

  // A scale of 1.0 fixes the pixel sizes the checks below rely on, such as the folded bar's 30
  // pixels.
  f.form.UiScale = 1.0f;
  UnfoldSealPanel(f.form);
  layout();
  EXPECT_EQ(f.Main().size(), QSize(1000, 760));
  EXPECT_TRUE(seal->isVisible());
  EXPECT_FALSE(tabs->isVisible());
  // Unfolded, the panel takes the tabs' place and nearly the window's whole height.
  EXPECT_GE(seal->height(), 700) << "the picture where the tabs were";

  FoldSealPanel(f.form);
  layout();
  EXPECT_EQ(f.Main().size(), QSize(1000, 760));
  EXPECT_TRUE(tabs->isVisible());
  EXPECT_EQ(seal->height(), 30);
  // 760 - 30 - 30 - 10 = 690 is the least height the tabs may have once the 30-pixel bar is folded
  // under them.
  EXPECT_GE(tabs->height(), 760 - 30 - 30 - 10) << "the tabs take the rest";

  // A configuration file: no Seal panel, the window as it was.
  f.form.PnlSeal.SetHeight(0);
  // A client height of 600 from the model, as a configuration load gives, must not shrink the
  // window the user sized.
  f.form.SetClientSize(f.form.ClientWidth, 600);
  layout();
  EXPECT_EQ(f.Main().size(), QSize(1000, 760));
  EXPECT_FALSE(seal->isVisible());
  EXPECT_TRUE(tabs->isVisible());
}

// After show, the start panel covers the whole window, the toolbar's corner included. A click
// anywhere on it hides it in the model and in the view, and uncovers the toolbar.
TEST(MainWindow, StartPanelCoversEverythingUntilClicked) {
  MainFixture f;
  f.Main().show();  // FormShow puts the start panel up
  auto* start = f.Main().findChild<StartPanel*>();
  ASSERT_NE(start, nullptr);
  EXPECT_TRUE(f.form.PnlStart.Visible());
  EXPECT_TRUE(start->isVisible());
  EXPECT_EQ(start->geometry(), f.Main().rect());
  EXPECT_EQ(f.Main().childAt(QPoint(20, 12)), start);  // over the toolbar too
  EXPECT_EQ(f.Main().childAt(QPoint(400, 300)), start);
  QTest::mouseClick(start, Qt::LeftButton, {}, QPoint(30, 30));
  EXPECT_FALSE(f.form.PnlStart.Visible());
  EXPECT_FALSE(start->isVisible());
  EXPECT_NE(f.Main().childAt(QPoint(20, 12)), start);
}

TEST(MainWindow, ClickingTheBlinkingWordingAlsoStarts) {
  MainFixture f;
  f.Main().show();
  EXPECT_TRUE(f.form.ImgFlashWording.Animated());
  auto* start = f.Main().findChild<StartPanel*>();
  ASSERT_NE(start, nullptr);
  // The point is the panel's horizontal centre at 70% of its height plus 10 pixels. A click there
  // hides the start panel as any other click does.
  QTest::mouseClick(start, Qt::LeftButton, {}, QPoint(start->width() / 2, start->height() * 7 / 10 + 10));
  EXPECT_FALSE(f.form.PnlStart.Visible());
}

// Shortening the interval to 5 ms lets a tick run within the deadline. The label then shows the
// model's caption, and Apply stays disabled because no game process is present.
TEST(MainWindow, ScanTimerTicksShowTheGamesStateInTheStatusPanel) {
  MainFixture f;
  f.Main().show();
  auto* status = f.View<QLabel>("PnlStatus");
  f.form.TimerScan.SetInterval(5);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !status->text().isEmpty(); }, test::kDeadlineMs));
  EXPECT_EQ(status->text().toStdString(), f.form.PnlStatus.Caption());
  EXPECT_FALSE(f.View<QPushButton>("BtnApply")->isEnabled());  // no game here
}

// Employed, discovered and unfound split one total. Typing "7x0" over the selection refuses the
// "x" with one message and keeps "70", so discovered becomes 30 and the read-only unfound 0.
// Setting discovered to 10 then leaves unfound 20 (70 + 10 + 20).
TEST(MainWindow, OfficerSplitEditsAreBoundAndFiltered) {
  MainFixture f;
  f.Main().show();
  auto* employed = f.View<QLineEdit>("EdRSEmployed");
  auto* unfound = f.View<QLineEdit>("EdRSUnfound");
  EXPECT_EQ(employed->text(), "50");
  EXPECT_TRUE(unfound->isReadOnly());
  employed->setFocus();
  employed->selectAll();
  QTest::keyClicks(employed, "7x0");
  EXPECT_EQ(f.ui.messages, std::vector<std::string>{"只能输入数字！"});
  EXPECT_EQ(f.form.EdRSEmployed.Text(), "70");
  EXPECT_EQ(f.form.EdRSDiscovered.Text(), "30");
  EXPECT_EQ(unfound->text(), "0");
  f.form.EdRSDiscovered.SetText("10");
  EXPECT_EQ(unfound->text(), "20");
}

TEST(MainWindow, GeneralTabControlsAreBoundBothWays) {
  MainFixture f;
  f.Start();

  auto* box = f.View<QCheckBox>("CkBxABMaximum");
  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_TRUE(f.form.CkBxABMaximum.Checked());
  f.form.CkBxABMaximum.SetChecked(false);
  EXPECT_FALSE(box->isChecked());

  // A Chinese character in a numeric edit: refused with the message.
  auto* edit = f.View<QLineEdit>("EdABMaximum");
  edit->setFocus();
  edit->setCursorPosition(edit->text().size());
  // TypeText, not keyClicks, is used for a character no key press gives. The edit refuses it with
  // the message, and the model keeps "100".
  TypeText(edit, "中");
  EXPECT_EQ(f.ui.messages, std::vector<std::string>{"只能输入数字！"});
  EXPECT_EQ(f.form.EdABMaximum.Text(), "100");
  f.form.EdABMaximum.SetText("120");
  EXPECT_EQ(edit->text(), "120");

  auto* combo = f.View<QComboBox>("CbBxLvLimit");
  // activated is emitted by hand as a user's choice does; setCurrentIndex alone does not emit it.
  emit combo->activated(5);
  EXPECT_EQ(f.form.CbBxLvLimit.ItemIndex(), 5);
  f.form.CbBxLvLimit.SetItemIndex(0);
  EXPECT_EQ(combo->currentIndex(), 0);

  auto* table = f.View<QTableWidget>("VLELvExp");
  ASSERT_EQ(table->rowCount(), 15);
  table->item(2, 1)->setText("333");
  // Table rows count from 0, while the model's Value and SetCell count from 1: table row 2 is
  // Value(3), and SetCell(1, 1) is item(0, 1).
  EXPECT_EQ(f.form.VLELvExp.Value(3), "333");
  f.form.VLELvExp.SetCell(1, 1, "111");
  EXPECT_EQ(table->item(0, 1)->text(), "111");
}

// Showing one detail panel of the group hides the other, and its close button hides it.
TEST(MainWindow, DetailPanelsOfAGroupShowOneAtATime) {
  MainFixture f;
  f.Start();
  auto* lvExp = f.View<QWidget>("PnlLvExp");
  auto* nobility = f.View<QWidget>("PnlNobilityRank");
  QTest::mouseClick(f.View<QToolButton>("SpBtnLvExpShow"), Qt::LeftButton);
  EXPECT_TRUE(lvExp->isVisible());
  QTest::mouseClick(f.View<QToolButton>("SpBtnNobilityRankShow"), Qt::LeftButton);
  EXPECT_TRUE(nobility->isVisible());
  EXPECT_FALSE(lvExp->isVisible());
  QTest::mouseClick(f.View<QToolButton>("SpBtnNobilityRankClose"), Qt::LeftButton);
  EXPECT_FALSE(nobility->isVisible());
}

// Escape closes a pop-up panel as its "×" does, wherever the focus is in
// the window; with none shown it does nothing.
TEST(MainWindow, EscapeClosesTheDetailPanelShown) {
  MainFixture f;
  f.Start();
  // The window must be active for the key events below to reach the focused widget.
  f.Main().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f.Main(), test::kDeadlineMs));
  auto* nobility = f.View<QWidget>("PnlNobilityRank");
  auto* show = f.View<QToolButton>("SpBtnNobilityRankShow");
  QTest::mouseClick(show, Qt::LeftButton);
  ASSERT_TRUE(nobility->isVisible());
  // The focus goes to an edit outside the panel, so Escape must work wherever the focus is.
  f.View<QLineEdit>("EdContribLimit")->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(f.form.PnlNobilityRank.Visible());
  EXPECT_FALSE(nobility->isVisible());
  // A second Escape with no panel shown changes nothing, and the panel still opens again
  // afterwards.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(nobility->isVisible());
  QTest::mouseClick(show, Qt::LeftButton);
  EXPECT_TRUE(nobility->isVisible()) << "and it opens again";
}

// A tab that has no controls yet says so, like the tools that are not there.
TEST(MainWindow, ATabWithoutControlsSaysThisVersionDoesNotProvideIt) {
  // A tab whose model sheet has no children must carry a TabNotProvided label naming its caption;
  // a tab with children must have none.
  MainFixture f;
  f.Start();
  auto* tabs = f.View<QTabWidget>("PageCtrl");
  int empty = 0;
  for (int i = 0; i < tabs->count(); ++i) {
    const TTabSheet& sheet = *f.form.PageCtrl.Pages()[i];
    auto* note = tabs->widget(i)->findChild<QLabel*>("TabNotProvided");
    if (!sheet.Children().empty()) {
      EXPECT_EQ(note, nullptr) << sheet.Name();
      continue;
    }
    ++empty;
    ASSERT_NE(note, nullptr) << sheet.Name();
    EXPECT_EQ(note->text().toStdString(), "此版本尚未提供“" + sheet.Caption() + "”页的功能。");
  }
  // With no empty tab there is nothing to check, so the test is skipped rather than passed.
  if (empty == 0) GTEST_SKIP() << "every tab has its controls";
}

// The level dialog end to end: the real dialog over the real handler.
TEST(MainWindow, LevelNamesDialogRenamesEveryListOnOk) {
  // The real QtUi runs the level dialog here, so nothing is recorded in the fixture's FakeUi.
  MainFixture f(false);  // the real dialog
  f.Start();  // no settings file here: no notice
  auto* combo = f.View<QComboBox>("CbBxLvTrainLimitA");
  auto* keys = f.View<QTableWidget>("VLELvExp");

  // The first round cancels and the second confirms; the combo's item and the table's key change
  // only after OK.
  for (bool ok : {false, true}) {
    // The zero timer fires inside the modal loop that the click below starts, so it finds the
    // dialog as the active modal widget.
    QTimer::singleShot(0, [ok] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      auto* edit = dialog->findChild<QLineEdit*>("EdLv3");
      edit->selectAll();
      TypeText(edit, "超");
      QTest::mouseClick(dialog->findChild<QPushButton*>(ok ? "BtnOK" : "BtnCancel"),
                        Qt::LeftButton);
    });
    QTest::mouseClick(f.View<QPushButton>("BtnDefineLevelName"), Qt::LeftButton);
    EXPECT_EQ(combo->itemText(3), ok ? "超" : "Ｓ") << ok;
    EXPECT_EQ(keys->item(2, 0)->text(), ok ? "超" : "Ｓ") << ok;  // row 3 is level 3
  }
  // Renaming the items must not move the combo's selected index.
  EXPECT_EQ(combo->currentIndex(), 2);  // the choice kept
}

// Pasting through the edit's context menu goes through the same digit filter: "4x" is refused,
// with a message, and leaves the text empty, while "45" is taken as it is. Both cases together
// give one message. Drops are switched off on the edit.
TEST(MainWindow, ContextMenuPasteGoesThroughTheFilter) {
  MainFixture f;
  f.Start();
  auto* edit = f.View<QLineEdit>("EdABExpLimit");
  edit->setFocus();
  f.form.EdABExpLimit.SetText("");
  struct Case { const char* clip; const char* text; } cases[] = {{"4x", ""}, {"45", "45"}};
  for (const auto& c : cases) {
    QApplication::clipboard()->setText(QString::fromUtf8(c.clip));
    QTimer::singleShot(0, [] {
      // The timer runs inside the menu's own loop, which the context-menu event below starts, so
      // the menu is the active pop-up by then.
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr);
      QAction* paste = nullptr;
      // The paste action is found by its object name, not by its text.
      for (QAction* a : menu->actions())
        if (a->objectName() == "edit-paste") paste = a;
      ASSERT_NE(paste, nullptr);
      paste->trigger();
      menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
    // sendEvent returns only after the menu has closed, so the model's text is already up to date
    // when it is checked.
    QApplication::sendEvent(edit, &event);
    EXPECT_EQ(f.form.EdABExpLimit.Text(), c.text) << c.clip;
  }
  EXPECT_EQ(f.ui.messages, std::vector<std::string>{"只能输入数字！"});
  EXPECT_FALSE(edit->acceptDrops());
}

}  // namespace
}  // namespace kelm::gui
