/*
 * Checks how the view builder lays out a declared tab. SampleTab declares a page of controls, each
 * given its parent as it is built, and sets NewLine, Link and click handlers. It then has
 * ViewBuilder build Qt widgets for the form into `host` and shows them at a fixed size. The tests
 * find the built widgets by object name and compare their places in host coordinates: rows begin
 * at a check box, group boxes fill two columns, and the detail panel floats over the scroll area.
 */
#include "gui/group_layout.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "gui/test_app.h"
#include "gui/view_builder.h"

namespace kelm::gui {
namespace {

// A tab as the rule tabs declare theirs: group boxes of check boxes with
// their values, one wide group, and a detail panel shown from a link.
struct SampleTab {
  // Members are initialised in declaration order, so each parent (form, limits, sheet, detail) is
  // declared before the controls that take its address. The builder and host come last.
  TForm form{"Sample"};
  TPageControl pages{&form, "PageCtrl"};
  TTabSheet sheet{"TSSample", "武将"};
  TGroupBox limits{&sheet, "GrpBxLimits", " 能力上限 "};
  TCheckBox ckMax{&limits, "CkBxABMaximum", "能力上限"};
  TEdit edMax{&limits, "EdABMaximum", "150", KeyFilter::FamousRemark};
  TLabel lblMax{&limits, "LblABMaximum", "（100～255）"};
  TCheckBox ckMerit{&limits, "CkBxContribLimit", "功绩上限"};
  TEdit edMerit{&limits, "EdContribLimit", "60000", KeyFilter::FamousRemark};
  TLabel lblBreak{&limits, "LblBreak", "下一行"};
  TCheckBox ckLv{&limits, "CkBxLvLimit", "适性上限"};
  TComboBox cbLv{&limits, "CbBxLvLimit", {"Ｃ", "Ｂ", "Ａ", "Ｓ"}, 3};
  TSpeedButton show{&limits, "SpBtnLvExpShow", "适性升级经验"};
  TGroupBox training{&sheet, "GrpBxTraining", " 武将培养 "};
  TCheckBox ckTrain{&training, "CkBxTrain", "培养次数"};
  TEdit edTrain{&training, "EdTrain", "3", KeyFilter::FamousRemark};
  TGroupBox captives{&sheet, "GrpBxCaptives", " 俘虏 "};
  TCheckBox ckCapt{&captives, "CkBxCapture", "俘虏概率"};
  TEdit edCapt{&captives, "EdCapture", "30", KeyFilter::FamousRemark};
  TGroupBox wide{&sheet, "GrpBxWide", " 很长的选项 "};
  TCheckBox ckWide{&wide, "CkBxWide",
                   "水军可自由下水上岸，并在研究难所行军后可进入川地形，并且这一行非常非常长"};
  // The panel starts hidden, as DetailPanelFloatsOverTheTabWhenShown checks before clicking the
  // link.
  TPanel detail{&sheet, "PnlLvExp", "自定义适性升级经验", false};
  TSpeedButton close{&detail, "SpBtnLvExpClose", "×"};
  TValueListEditor vle{&detail, "VLELvExp", "适性", "经验",
                       {{"Ｂ", "100"}, {"Ａ", "200"}, {"Ｓ", "300"}}, KeyFilter::FamousRemark};

  ViewBuilder builder;
  QWidget host;

  // TestApp is called before any widget is made. NewLine, Link and the two OnClick handlers are
  // set before BuildChildren builds the widgets from the form. The window is resized, shown and
  // given one pass of events so geometry is final before a test reads it.
  SampleTab() {
    TestApp();
    pages.AddPage(sheet);
    lblBreak.NewLine = true;
    show.Link = true;
    show.OnClick = [this] { detail.SetVisible(true); };
    close.OnClick = [this] { detail.SetVisible(false); };
    builder.BuildChildren(form, &host);
    host.resize(850, 560);
    host.show();
    QCoreApplication::processEvents();
  }

  // A missing widget adds a failure that names it and returns nullptr.
  QWidget* View(const char* name) {
    auto* w = host.findChild<QWidget*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  // Returns the left edge at mid-height mapped into host, so equal y values mean equal centre
  // lines. A missing widget gives QPoint(), which lets the test go on after the failure.
  QPoint At(const char* name) {
    QWidget* w = View(name);
    return w ? w->mapTo(&host, QPoint(0, w->height() / 2)) : QPoint();
  }
};

TEST(GroupLayout, ACheckBoxStartsARowAndItsValuesFollowOnIt) {
  SampleTab t;
  // The centre lines of a row's controls meet.
  EXPECT_NEAR(t.At("EdABMaximum").y(), t.At("CkBxABMaximum").y(), 2);
  EXPECT_NEAR(t.At("LblABMaximum").y(), t.At("CkBxABMaximum").y(), 2);
  // The edit lies to the right of its check box on the same row.
  EXPECT_GT(t.At("EdABMaximum").x(), t.At("CkBxABMaximum").x());
  // The next check box opens a new row more than 10 px lower, at the same left edge.
  EXPECT_GT(t.At("CkBxContribLimit").y(), t.At("CkBxABMaximum").y() + 10);
  EXPECT_NEAR(t.At("CkBxContribLimit").x(), t.At("CkBxABMaximum").x(), 1);
  // NewLine breaks a row that would go on.
  EXPECT_GT(t.At("LblBreak").y(), t.At("EdContribLimit").y() + 10);
  // The combo and the link button follow the third check box on its row.
  EXPECT_NEAR(t.At("CbBxLvLimit").y(), t.At("CkBxLvLimit").y(), 2);
  EXPECT_NEAR(t.At("SpBtnLvExpShow").y(), t.At("CkBxLvLimit").y(), 2);
}

TEST(GroupLayout, GroupBoxesOfATabShareTwoColumnsAndWideOnesSpanBoth) {
  SampleTab t;
  QWidget* limits = t.View("GrpBxLimits");
  QWidget* training = t.View("GrpBxTraining");
  QWidget* captives = t.View("GrpBxCaptives");
  QWidget* wide = t.View("GrpBxWide");
  // All four rectangles are taken in host coordinates so they can be compared across groups.
  const QRect l(limits->mapTo(&t.host, QPoint()), limits->size());
  const QRect tr(training->mapTo(&t.host, QPoint()), training->size());
  const QRect c(captives->mapTo(&t.host, QPoint()), captives->size());
  const QRect w(wide->mapTo(&t.host, QPoint()), wide->size());
  EXPECT_EQ(tr.top(), l.top());      // second group: the other column
  EXPECT_GT(tr.left(), l.right());
  EXPECT_EQ(c.left(), tr.left());    // third: under the shorter one
  EXPECT_GT(c.top(), tr.bottom());
  // The wide group starts below both columns and is wider than the two groups side by side.
  EXPECT_GT(w.top(), std::max(l.bottom(), c.bottom()));
  EXPECT_GT(w.width(), l.width() + tr.width());
}

TEST(GroupLayout, DetailPanelFloatsOverTheTabWhenShown) {
  SampleTab t;
  auto* panel = t.host.findChild<QWidget*>("PnlLvExp");
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->isVisible());
  auto* scroll = t.host.findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  EXPECT_EQ(panel->parentWidget(), scroll);  // over the tab, not inside its rows

  // The wide group's y is kept to show that opening the panel moves nothing.
  const int before = t.View("GrpBxWide")->y();
  QTest::mouseClick(static_cast<QToolButton*>(t.View("SpBtnLvExpShow")), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_TRUE(panel->isVisible());
  // The shown panel lies wholly inside the scroll area's rectangle.
  EXPECT_TRUE(scroll->rect().contains(panel->geometry()));
  EXPECT_EQ(t.View("GrpBxWide")->y(), before);  // nothing moved for it
  auto* title = panel->findChild<QLabel*>();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), "自定义适性升级经验");
  auto* table = panel->findChild<QTableWidget*>("VLELvExp");
  ASSERT_NE(table, nullptr);
  // One table row for each of the three pairs given to the value list editor.
  EXPECT_EQ(table->rowCount(), 3);

  auto* close = panel->findChild<QToolButton*>("SpBtnLvExpClose");
  ASSERT_NE(close, nullptr);
  EXPECT_LT(close->y(), table->mapTo(panel, QPoint()).y());  // in the title strip
  QTest::mouseClick(close, Qt::LeftButton);
  EXPECT_FALSE(panel->isVisible());
  // Closing through the button also clears the declared panel's Visible, since its OnClick calls
  // SetVisible(false).
  EXPECT_FALSE(t.detail.Visible());
}

// Saves a picture of the tab with the detail panel open into the artefacts folder.
TEST(GroupLayout, SampleTabScreenshot) {
  SampleTab t;
  t.detail.SetVisible(true);
  QCoreApplication::processEvents();
  const QImage image = t.host.grab().toImage();
  EXPECT_TRUE(image.save(QStringLiteral(KELM_GUI_ARTEFACTS "/sample_tab.png")));
}

}  // namespace
}  // namespace kelm::gui
