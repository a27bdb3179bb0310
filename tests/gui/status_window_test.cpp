// The troop status dialog in the window: a double click on a row of the
// army tab's status list opens it with the row's values and its pictured
// animation choices, the restriction boxes keep their interlocks, OK on a
// bad change shows the message and keeps the dialog open with the input,
// and OK with good values stores the row.
#include "gui/status_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "gui/main_fixture.h"

namespace kelm::gui {
namespace {

// Closes the next message box once it is up, keeping its text.
void CloseNextMessage(QString* text) {
  QTimer::singleShot(0, [text] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    *text = box->text();
    box->accept();
  });
}

struct StatusWindowFixture : MainFixture {
  StatusWindowFixture() : MainFixture(false) {
    Start();
    auto* tabs = View<QTabWidget>("PageCtrl");
    for (int i = 0; i < static_cast<int>(form.PageCtrl.Pages().size()); ++i)
      if (form.PageCtrl.Pages()[i] == &form.TSArmy) tabs->setCurrentIndex(i);
    QApplication::processEvents();  // the tab laid out
  }

  // Double-clicks the row (on its attack cell, away from the check box) and
  // runs `act` on the dialog once it is up.
  void EditRow(int row, std::function<void(QDialog*)> act) {
    EditRowInDialog(View<QTreeWidget>("LstVwStatus"), row, 2, std::move(act));
  }
};

TEST(StatusWindow, TheDialogShowsTheRowAndEveryAnimationWithItsPicture) {
  StatusWindowFixture f;
  bool seen = false;
  f.EditRow(4, [&](QDialog* d) {
    seen = true;
    EXPECT_EQ(d->windowTitle(), "状态5");
    EXPECT_EQ(Find<QLineEdit>(d, "EdStatusName")->text(), "激怒");
    EXPECT_EQ(Find<QLineEdit>(d, "EdStatusAtk")->text(), "120");
    auto* ani = Find<QComboBox>(d, "CbBxStatusAni");
    EXPECT_EQ(ani->count(), 16);
    EXPECT_EQ(ani->currentIndex(), 10);
    for (int i = 0; i < ani->count(); ++i) EXPECT_FALSE(ani->itemIcon(i).isNull()) << i;
    EXPECT_TRUE(Find<QCheckBox>(d, "CkBxForce")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>(d, "CkBxForce")->isEnabled());
    QTest::mouseClick(Find<QPushButton>(d, "BtnCancel"), Qt::LeftButton);
  });
  EXPECT_TRUE(seen);
  EXPECT_EQ(f.form.LstVwStatus.Item(4).Caption, "激怒");
}

TEST(StatusWindow, TheFirstTwoRowsOfferOnlyTheFactorsAndTheChanges) {
  StatusWindowFixture f;
  f.EditRow(0, [](QDialog* d) {
    EXPECT_FALSE(Find<QLineEdit>(d, "EdStatusName")->isEnabled());
    EXPECT_FALSE(Find<QComboBox>(d, "CbBxStatusAni")->isEnabled());
    EXPECT_FALSE(Find<QCheckBox>(d, "CkBxDuel")->isEnabled());
    EXPECT_TRUE(Find<QLineEdit>(d, "EdStatusDef")->isEnabled());
    EXPECT_TRUE(Find<QLineEdit>(d, "EdSChange")->isEnabled());
    QTest::mouseClick(Find<QPushButton>(d, "BtnCancel"), Qt::LeftButton);
  });
}

TEST(StatusWindow, TheBoxesInterlockAndABadChangeKeepsTheDialogOpen) {
  StatusWindowFixture f;
  QString moveMessage, changeMessage;
  bool openAfterBadOk = false;
  std::string keptInput;
  f.EditRow(2, [&](QDialog* d) {
    auto* control = Find<QCheckBox>(d, "CkBxControl");
    auto* home = Find<QCheckBox>(d, "CkBxBackHome");
    auto* move = Find<QCheckBox>(d, "CkBxMove");
    EXPECT_TRUE(move->isChecked());  // 禁锢: no movement
    EXPECT_FALSE(home->isEnabled());
    QTest::mouseClick(control, Qt::LeftButton);
    EXPECT_TRUE(home->isEnabled());
    QTest::mouseClick(home, Qt::LeftButton);
    EXPECT_FALSE(move->isChecked());  // back home clears it
    CloseNextMessage(&moveMessage);
    QTest::mouseClick(move, Qt::LeftButton);
    EXPECT_FALSE(move->isChecked());

    QTest::mouseClick(Find<QToolButton>(d, "SpBtnGDec"), Qt::LeftButton);
    auto* gold = Find<QLineEdit>(d, "EdGChange");
    gold->selectAll();
    QTest::keyClicks(gold, "250");
    CloseNextMessage(&changeMessage);
    QTest::mouseClick(Find<QPushButton>(d, "BtnOk"), Qt::LeftButton);
    openAfterBadOk = d->isVisible();
    keptInput = gold->text().toStdString();

    gold->selectAll();
    QTest::keyClicks(gold, "25");
    QTest::mouseClick(Find<QPushButton>(d, "BtnOk"), Qt::LeftButton);
  });
  EXPECT_EQ(moveMessage, "强制回城或攻击攻击状态下，不能禁止移动！");
  EXPECT_EQ(changeMessage, "请正确填写附加效果：金钱变动【0～100】!");
  EXPECT_TRUE(openAfterBadOk);
  EXPECT_EQ(keptInput, "250");
  const TListItem& row = f.form.LstVwStatus.Item(2);
  EXPECT_EQ(row.SubItems[4], "3");  // control lost and back home
  EXPECT_EQ(row.SubItems[0], "不可控制|强制回城");
  EXPECT_EQ(row.SubItems[7], "-25");
  auto* tree = f.View<QTreeWidget>("LstVwStatus");
  EXPECT_EQ(tree->topLevelItem(2)->text(1), "不可控制|强制回城");
}

TEST(StatusWindow, TheNameEditTakesFourBytesOfGameText) {
  StatusWindowFixture f;
  f.form.LstVwStatus.SetChecked(5, true);
  f.EditRow(5, [](QDialog* d) {
    auto* name = Find<QLineEdit>(d, "EdStatusName");
    name->selectAll();
    TypeText(name, "a混乱");
    EXPECT_EQ(name->text(), "a混");
    QTest::mouseClick(Find<QPushButton>(d, "BtnOk"), Qt::LeftButton);
  });
  EXPECT_EQ(f.form.LstVwStatus.Item(5).Caption, "a混");
}

// "+" and "-" of a change are one choice of two, and both look like buttons,
// up or down.
TEST(StatusWindow, ThePlusAndMinusButtonsLookLikeButtonsUpOrDown) {
  StatusWindowFixture f;
  f.EditRow(3, [&](QDialog* d) {
    for (const char* name : {"SpBtnSInc", "SpBtnSDec", "SpBtnMInc", "SpBtnMDec", "SpBtnGInc", "SpBtnGDec",
                             "SpBtnFInc", "SpBtnFDec"}) {
      auto* button = Find<QToolButton>(d, name);
      EXPECT_FALSE(button->autoRaise()) << name << ": a frame whether up or down";
      EXPECT_TRUE(button->isCheckable()) << name;
    }
    EXPECT_TRUE(Find<QToolButton>(d, "SpBtnSInc")->isChecked());
    EXPECT_FALSE(Find<QToolButton>(d, "SpBtnSDec")->isChecked());
    QTest::mouseClick(Find<QPushButton>(d, "BtnCancel"), Qt::LeftButton);
  });
}

// A picture of the dialog for a person to look at, beside the test program.
TEST(StatusWindow, Screenshot) {
  StatusWindowFixture f;
  bool saved = false;
  f.EditRow(3, [&](QDialog* d) {
    saved = SaveDialogShot(d, "status_dialog.png");
    QTest::mouseClick(Find<QPushButton>(d, "BtnCancel"), Qt::LeftButton);
  });
  EXPECT_TRUE(saved);
}

}  // namespace
}  // namespace kelm::gui
