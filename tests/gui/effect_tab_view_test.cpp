// The skill-effect tab's window: the effects loaded at start-up, the
// parameter editor laid over a cell, the number box, and the line naming
// the packages that are not there.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "gui/main_fixture.h"

namespace kelm::gui {
namespace {

namespace fs = std::filesystem;

// The customised package with effects of the given numbers (10 to 600 by
// default), one parameter each.
void WriteEffects(const std::string& appDir, std::vector<int> numbers = {}) {
  if (numbers.empty())
    for (int n = 1; n <= 60; ++n) numbers.push_back(n * 10);
  fs::create_directories(fs::path(appDir) / "effect-conf");
  std::string effects;
  for (int n : numbers)
    effects += "<SkillEffectItem><SkillEffectIndex>" + std::to_string(n) +
               "</SkillEffectIndex><SkillEffectName>效果" + std::to_string(n) +
               "</SkillEffectName><Params><Param><Name>n</Name><Address>9A00000</Address><Length>4</Length>"
               "<Type>Number</Type><Value>5</Value><Min>0</Min><Max>100</Max></Param></Params></SkillEffectItem>";
  std::ofstream(fs::path(appDir) / "effect-conf" / "CustomizeEffect.kcp")
      << "<P><SkillEffectItems>" << effects << "</SkillEffectItems></P>";
}

// The overlay edit, not the tab's own (the number box), which has its control's name.
QLineEdit* ShownEditor(QWidget* page) {
  for (QLineEdit* edit : page->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
    if (!edit->isHidden() && edit->objectName().isEmpty()) return edit;
  return nullptr;
}

TEST(EffectTabView, TheEffectsLoadedAtStartAreEditedInPlace) {
  MainFixture f;
  WriteEffects(f.form.AppDir);
  f.Start();
  EXPECT_TRUE(f.ui.messages.empty());
  auto* list = f.View<QTreeWidget>("LstVwSkillEffect");
  ASSERT_EQ(list->topLevelItemCount(), 60);
  EXPECT_EQ(list->columnCount(), 4);
  EXPECT_EQ(list->headerItem()->text(3), "参数1");
  EXPECT_EQ(list->topLevelItem(1)->text(3), "n = 5");
  auto* missing = f.View<QLabel>("LbEffectMissing");
  EXPECT_FALSE(missing->isHidden());
  EXPECT_TRUE(missing->text().contains("OriginalEffect.kcp"));
  EXPECT_FALSE(missing->text().contains("CustomizeEffect.kcp"));

  emit list->itemDoubleClicked(list->topLevelItem(1), 2);  // the description: no editor
  auto* page = f.View<QScrollArea>("TSEffect")->widget();
  EXPECT_EQ(ShownEditor(page), nullptr);
  emit list->itemDoubleClicked(list->topLevelItem(1), 3);
  QLineEdit* editor = ShownEditor(page);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), "5");
  EXPECT_EQ(editor->toolTip(), "设置参数：n, 范围：0~100");
  editor->setText("150");
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(f.ui.messages, std::vector<std::string>{"请正确填写n【0～100】!"});
  EXPECT_FALSE(editor->isHidden());
  editor->setText("42");
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_TRUE(editor->isHidden());
  EXPECT_EQ(f.form.SkillEffects.Find(20)->Params[0].IntValue, 42);
  EXPECT_EQ(list->topLevelItem(1)->text(3), "n = 42");
}

TEST(EffectTabView, TheNumberBoxFollowsTheSelectionAndJumpsOnEnter) {
  MainFixture f;
  WriteEffects(f.form.AppDir);
  f.Start();
  auto* list = f.View<QTreeWidget>("LstVwSkillEffect");
  auto* number = f.View<QLineEdit>("EdItemNumber");
  list->setCurrentItem(list->topLevelItem(4));
  EXPECT_EQ(number->text(), "50");
  number->setText("330");
  QTest::keyClick(number, Qt::Key_Return);
  EXPECT_EQ(list->currentItem(), list->topLevelItem(32));
  EXPECT_EQ(f.form.LstVwSkillEffect.Selected, 32);
  QTest::keyClicks(number, "x");  // digits only
  EXPECT_EQ(number->text(), "330");
}

// Five-digit numbers show whole, and the notice of the packages that are
// not there spans the tab, its paths written as the system writes them.
TEST(EffectTabView, NumbersAndTheMissingPackagesNoticeShowWhole) {
  MainFixture f;
  WriteEffects(f.form.AppDir, {7, 59999});
  f.Main().resize(850, 600);
  f.Start();
  const auto& pages = f.form.PageCtrl.Pages();
  f.form.PageCtrl.SetActivePageIndex(
      static_cast<int>(std::find(pages.begin(), pages.end(), &f.form.TSEffect) - pages.begin()));
  auto* list = f.View<QTreeWidget>("LstVwSkillEffect");
  auto* missing = f.View<QLabel>("LbEffectMissing");
  QApplication::processEvents();
  ASSERT_EQ(list->topLevelItemCount(), 2);
  // A cell's text has the style's text margin at either side.
  const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
  EXPECT_GE(list->columnWidth(0), list->fontMetrics().horizontalAdvance("59999") + 2 * margin);
  EXPECT_TRUE(missing->text().contains(QDir::toNativeSeparators("effect-conf/OriginalEffect.kcp")));
  EXPECT_FALSE(missing->text().contains(QDir::separator() == '/' ? '\\' : '/'));
  EXPECT_GE(missing->width(), list->width() - 20) << "as wide as the list under it";
  EXPECT_TRUE(f.Main().grab().save(QStringLiteral(KELM_GUI_ARTEFACTS "/effect_tab.png")));
}

}  // namespace
}  // namespace kelm::gui
