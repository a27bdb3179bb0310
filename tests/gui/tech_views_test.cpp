// The technology tab in the window: the tables and the grid beside the
// rules, whole at the window's size; the layout page's canvas with the
// grid's panels where the model puts them, the hover reveal, the grid's
// menu as the model enables it, and the common-technology dialog opened
// from the list, which stores the row on OK.
#include "gui/tech_views.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "gui/form_window.h"
#include "gui/main_fixture.h"
#include "tech/tech_tables.h"

namespace kelm::gui {
namespace {

// Opens the main window with the technology tab current. The loop finds the tab by comparing page
// pointers, and relies on the model's page index matching the QTabWidget index. processEvents lets
// the tab lay out before any test reads sizes or visibility.
struct TechTabFixture : MainFixture {
  TechTabFixture() : MainFixture(false) {
    Start();
    auto* tabs = View<QTabWidget>("PageCtrl");
    for (int i = 0; i < static_cast<int>(form.PageCtrl.Pages().size()); ++i)
      if (form.PageCtrl.Pages()[i] == &form.TSTechnical) tabs->setCurrentIndex(i);
    QApplication::processEvents();
  }

  // Shows one page of the inner PCTech page control, using the same pointer lookup. The events are
  // processed afterwards so the page's widgets have their geometry and visibility before the
  // caller checks them.
  void ShowPage(TTabSheet& page) {
    auto* tabs = View<QTabWidget>("PCTech");
    for (int i = 0; i < static_cast<int>(form.PCTech.Pages().size()); ++i)
      if (form.PCTech.Pages()[i] == &page) tabs->setCurrentIndex(i);
    QApplication::processEvents();
  }
};

TEST(TechViews, TheLayoutPageShowsThePanelsOverTheArrows) {
  TechTabFixture f;
  f.ShowPage(f.form.TSTechLayout);
  auto* canvas = f.View<TechLayoutCanvas>("ImgTechLayout");
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->size(), QSize(kImageWidth, kImageHeight));
  int visible = 0;
  // Each panel's view sits at the panel's model rectangle moved by the image origin. For example,
  // a panel with left kImageLeft + 10 lands at x 10 on the canvas. A view is shown only if its
  // panel is not Empty.
  for (const auto& panel : f.form.TechGrid.Panels()) {
    QWidget* view = canvas->PanelView(*panel);
    ASSERT_NE(view, nullptr);
    const PanelRect r = panel->Rect();
    EXPECT_EQ(view->geometry(), QRect(r.left - kImageLeft, r.top - kImageTop, r.width, r.height));
    EXPECT_EQ(view->isVisible(), !panel->Empty()) << panel->Code();
    visible += view->isVisible();
  }
  EXPECT_EQ(visible, 36);
  EXPECT_EQ(static_cast<QLabel*>(canvas->PanelView(*f.form.TechGrid.FindTechPanel("0101")))->text(),
            "锻炼枪兵");
  EXPECT_EQ(f.form.TechGrid.Arrows.size(), 27u * 3);
}

TEST(TechViews, TheMouseOverAnEmptyCellRevealsItsPanel) {
  TechTabFixture f;
  f.ShowPage(f.form.TSTechLayout);
  auto* canvas = f.View<TechLayoutCanvas>("ImgTechLayout");
  TechPanel& empty = *f.form.TechGrid.FindTechPanel("0A03");
  const PanelRect r = empty.Rect();
  // Sends a plain mouse move with no button held. The point is in canvas coordinates, and
  // mapToGlobal gives the matching screen point.
  const auto move = [canvas](QPoint at) {
    QMouseEvent event(QEvent::MouseMove, at, canvas->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(canvas, &event);
  };
  // A point 20 right of and 8 below the empty panel's top-left corner lies inside it, so hovering
  // there shows the panel.
  move(QPoint(r.left - kImageLeft + 20, r.top - kImageTop + 8));
  EXPECT_TRUE(canvas->PanelView(empty)->isVisible());
  // Three pixels left of the panel's edge is outside it, and the panel hides again. The reveal
  // lasts only while the mouse is over the cell.
  move(QPoint(r.left - kImageLeft - 3, r.top - kImageTop + 8));
  EXPECT_FALSE(canvas->PanelView(empty)->isVisible());
}

TEST(TechViews, ThePanelsMenuIsEnabledByItsTechnology) {
  TechTabFixture f;
  f.ShowPage(f.form.TSTechLayout);
  auto* canvas = f.View<TechLayoutCanvas>("ImgTechLayout");
  QWidget* view = canvas->PanelView(*f.form.TechGrid.FindTechPanel("0102"));
  std::vector<std::pair<std::string, bool>> entries;
  // The context menu runs its own event loop inside sendEvent. This zero-delay timer fires inside
  // that loop and records each action's name and enabled state. It then closes the menu so that
  // sendEvent returns.
  QTimer::singleShot(0, [&entries] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) entries.emplace_back(action->objectName().toStdString(), action->isEnabled());
    menu->close();
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), view->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(view, &event);
  EXPECT_EQ(entries, (std::vector<std::pair<std::string, bool>>{
                         {"NTechDCreate", false}, {"NTechDModify", true}, {"NTechDDelete", false}}));
  // Opening the menu also records which panel it was opened on.
  EXPECT_EQ(f.form.TechGrid.ContextTechPanel, f.form.TechGrid.FindTechPanel("0102"));
}

TEST(TechViews, TheCommonDialogOpensFromTheListAndStoresTheRowOnOk) {
  TechTabFixture f;
  f.ShowPage(f.form.TSCommonTech);
  auto* tree = f.View<QTreeWidget>("LstVwTechC");
  // The click point is 10 pixels into column 1, at the vertical centre of row 9, so it lands on
  // that row's name cell.
  const QRect cell = tree->visualItemRect(tree->topLevelItem(9));
  const QPoint at(tree->header()->sectionPosition(1) + 10, cell.center().y());
  bool seen = false;
  // The dialog is modal, so the double click returns only after the dialog closes. The checks and
  // the OK click therefore run from a timer inside the dialog's event loop.
  QTimer::singleShot(0, [&seen] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    seen = true;
    EXPECT_EQ(dialog->windowTitle(), "公共科技属性");
    auto* name = dialog->findChild<QLineEdit*>("EdName");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "还射");
    EXPECT_EQ(dialog->findChild<QComboBox*>("CbBxPreTech")->currentText(), "8: 锻炼弩兵");
    name->setText(QStringLiteral("反射"));
    QTest::mouseClick(dialog->findChild<QPushButton*>("BtnOK"), Qt::LeftButton);
  });
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
  EXPECT_TRUE(seen);
  // The row edited in the list is the technology shown on panel 0302. OK updates both the list row
  // and the panel caption.
  EXPECT_EQ(f.form.LstVwTechC.Item(9).SubItems[0], "反射");
  EXPECT_EQ(f.form.TechGrid.FindTechPanel("0302")->Caption(), "反射");
}

// A widget's rectangle in the coordinates of `to`, one of its ancestors.
QRect RectIn(QWidget* widget, QWidget* to) { return QRect(widget->mapTo(to, QPoint()), widget->size()); }

// At the main window's own size the group with the tables spans the tab as
// the group under it does, its rules at the left and the page control
// beside them; every list shows all its columns and the layout page its
// whole grid, with no scrolling across, and the tab needs none either.
TEST(TechViews, TheTablesAndTheGridShareTheTabsWidthAndShowWhole) {
  // The layout checks below hold only if the main window fits inside kWindowRoom.
  TechTabFixture f;
  EXPECT_LE(f.Main().width(), kWindowRoom.width());
  EXPECT_LE(f.Main().height(), kWindowRoom.height());
  auto* tab = f.View<QScrollArea>("TSTechnical");
  QWidget* content = tab->widget();
  const QRect rules = RectIn(f.View<QWidget>("GroupBox4"), content);
  const QRect fixed = RectIn(f.View<QWidget>("GroupBox55"), content);
  EXPECT_EQ(rules.left(), fixed.left());
  EXPECT_EQ(rules.right(), fixed.right());
  // The group must take more than nine tenths of the viewport's width. For a viewport 1000 pixels
  // wide, the group must be wider than 900.
  EXPECT_GT(rules.width(), tab->viewport()->width() * 9 / 10);
  const QRect tables = RectIn(f.View<QWidget>("PCTech"), content);
  for (const char* row : {"CkBxSPGain", "CkBxExpandTech", "PnlTechSL"}) {
    const QRect r = RectIn(f.View<QWidget>(row), content);
    // Each rule row ends left of the page control and starts no higher than its top, so the rules
    // stand beside the tables rather than above them.
    EXPECT_LT(r.right(), tables.left()) << row;
    EXPECT_GE(r.top(), tables.top()) << row;
  }
  // The page control's right edge is within 16 pixels of the group's right edge, so it fills the
  // rest of the row.
  EXPECT_GT(tables.right(), rules.right() - 16);
  // A horizontal scroll bar maximum of 0 means the content fits with no scrolling across.
  EXPECT_EQ(tab->horizontalScrollBar()->maximum(), 0);

  for (TListView* model : {&f.form.LstVwTechC, &f.form.LstVwTechE, &f.form.LstVwTechS}) {
    SCOPED_TRACE(model->Name());
    // Each list's Parent is its tab sheet, and the cast relies on that. The page is shown first so
    // the list has been laid out before its widths are read.
    f.ShowPage(*static_cast<TTabSheet*>(model->Parent()));
    auto* list = f.View<QTreeWidget>(model->Name().c_str());
    int columns = 0;
    for (int c = 0; c < list->columnCount(); ++c) {
      // Each column must be at least as wide as the model asks. The sum of the widths must then
      // fit in the viewport.
      EXPECT_GE(list->columnWidth(c), model->Columns[static_cast<std::size_t>(c)].width);
      columns += list->columnWidth(c);
    }
    EXPECT_GE(list->viewport()->width(), columns);
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
    // The list fills its page's height.
    EXPECT_GT(list->height(), list->parentWidget()->height() - 24);
  }
  f.ShowPage(f.form.TSTechLayout);
  auto* page = f.View<QScrollArea>("TSTechLayout");
  auto* canvas = f.View<TechLayoutCanvas>("ImgTechLayout");
  // The canvas's rectangle, mapped into the viewport, must lie wholly inside it, so the whole grid
  // is visible at once.
  EXPECT_TRUE(page->viewport()->rect().contains(RectIn(canvas, page->viewport())));
  EXPECT_EQ(page->horizontalScrollBar()->maximum(), 0);
}

// Pictures of the layout page and of the dialogs for a person to look at.
TEST(TechViews, Screenshots) {
  TechTabFixture f;
  f.ShowPage(f.form.TSTechLayout);
  EXPECT_TRUE(f.Main().grab().toImage().save(QStringLiteral(KELM_GUI_ARTEFACTS "/tech_layout.png")));
  // Each entry opens a dialog through the same handlers the window uses, paired with the file name
  // for its picture.
  const std::pair<std::function<void(TMainForm&)>, const char*> dialogs[] = {
      {[](TMainForm& form) {
         form.LstVwTechC.Select(9);
         NTechCModifyClick(form);
       }, "/tech_common_dialog.png"},
      {NTechECreateClick, "/tech_exclusive_dialog.png"},
      {[](TMainForm& form) {
         form.LstVwTechS.Select(2);
         LstVwTechSDblClick(form);
       }, "/tech_series_dialog.png"},
  };
  for (const auto& [open, file] : dialogs) {
    bool saved = false;
    // The init-capture copies the structured binding, which a C++17 lambda cannot capture
    // directly.
    QTimer::singleShot(0, [&saved, file = file] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      // Pending events are processed so the dialog finishes its layout before it is grabbed.
      QCoreApplication::processEvents();
      saved = dialog->grab().toImage().save(QStringLiteral(KELM_GUI_ARTEFACTS) + file);
      // Cancel closes the modal dialog without storing anything. open(f.form) then returns and the
      // loop moves to the next dialog.
      QTest::mouseClick(dialog->findChild<QPushButton*>("BtnCancel"), Qt::LeftButton);
    });
    open(f.form);
    EXPECT_TRUE(saved) << file;
  }
}

}  // namespace
}  // namespace kelm::gui
