// The skill dialog in the window: a double click on a row of the skill tab
// opens it with the row's values and the effect list's rows as choices;
// what the user types is limited as the game holds it, and OK stores the
// row with its effects packed to the front.
#include "gui/skill_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "gui/main_fixture.h"
#include "packages/skill/skill_list.h"

namespace kelm::gui {
namespace {

struct SkillWindowFixture : MainFixture {
  SkillWindowFixture() : MainFixture(false) {
    Start();  // loads the effect packages, of which the folder has none
    for (const char* number : {"1", "7", "35"})
      form.LstVwSkillEffect.AddItem(TListItem{number, {std::string("效果") + number, ""}, false});
    auto* tabs = View<QTabWidget>("PageCtrl");
    for (int i = 0; i < static_cast<int>(form.PageCtrl.Pages().size()); ++i)
      if (form.PageCtrl.Pages()[i] == &form.TSSkill) tabs->setCurrentIndex(i);
    QApplication::processEvents();
  }

  // On the name cell.
  void EditRow(int row, std::function<void(QDialog*)> act) {
    EditRowInDialog(View<QTreeWidget>("LstVwSkill"), row, 1, std::move(act));
  }
};

TEST(SkillWindow, ADoubleClickEditsTheRowAndOkStoresItPacked) {
  SkillWindowFixture f;
  f.form.LstVwSkill.SetSubItem(3, 4, "");  // 长驱: no effect listed
  f.form.LstVwSkill.SetSubItem(3, 6, "7");
  bool seen = false;
  f.EditRow(3, [&](QDialog* d) {
    seen = true;
    EXPECT_EQ(d->windowTitle(), "特技属性");
    EXPECT_EQ(Find<QLineEdit>(d, "EdNumber")->text(), "3");
    EXPECT_TRUE(Find<QLineEdit>(d, "EdNumber")->isReadOnly());
    EXPECT_EQ(Find<QComboBox>(d, "CbBxType")->currentText(), "行军");
    auto* third = Find<QComboBox>(d, "CbBxSkill3");
    EXPECT_EQ(third->count(), 4);
    EXPECT_EQ(third->maxVisibleItems(), 16);
    EXPECT_EQ(third->currentText(), "7: 效果7");
    EXPECT_TRUE(Find<QCheckBox>(d, "CkBxSkillMatchQI")->isChecked());

    auto* name = Find<QLineEdit>(d, "EdName");
    name->selectAll();
    TypeText(name, "五个全角字");
    EXPECT_EQ(name->text(), "五个全角");
    QTest::keyClick(Find<QComboBox>(d, "CbBxSkill9"), Qt::Key_Down);  // 无 to the first effect
    QTest::mouseClick(Find<QPushButton>(d, "BtnOK"), Qt::LeftButton);
  });
  EXPECT_TRUE(seen);
  const TListItem& row = f.form.LstVwSkill.Item(3);
  EXPECT_EQ(row.SubItems[0], "五个全角");
  EXPECT_EQ(row.SubItems[4], "7");
  EXPECT_EQ(row.SubItems[5], "1");
  EXPECT_EQ(row.SubItems[6], "");
  EXPECT_EQ(f.View<QTreeWidget>("LstVwSkill")->topLevelItem(3)->text(1), "五个全角");
}

TEST(SkillWindow, OkWaitsForANameAndCancelKeepsTheRow) {
  SkillWindowFixture f;
  const TListItem before = f.form.LstVwSkill.Item(5);
  f.EditRow(5, [&](QDialog* d) {
    auto* ok = Find<QPushButton>(d, "BtnOK");
    EXPECT_TRUE(ok->isEnabled());
    Find<QLineEdit>(d, "EdName")->clear();
    EXPECT_FALSE(ok->isEnabled());
    TypeText(Find<QPlainTextEdit>(d, "MmDescription"), "新的说明");
    QTest::mouseClick(Find<QPushButton>(d, "BtnCancel"), Qt::LeftButton);
  });
  EXPECT_EQ(f.form.LstVwSkill.Item(5), before);
}

// A picture of the dialog for a person to look at, beside the test program.
TEST(SkillWindow, Screenshot) {
  SkillWindowFixture f;
  bool saved = false;
  f.EditRow(0, [&](QDialog* d) {
    saved = SaveDialogShot(d, "skill_dialog.png");
    QTest::mouseClick(Find<QPushButton>(d, "BtnCancel"), Qt::LeftButton);
  });
  EXPECT_TRUE(saved);
}

}  // namespace
}  // namespace kelm::gui
