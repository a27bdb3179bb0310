// The navy group of the tactics tab as the window shows it: the label that
// is the advanced box's caption is drawn grey while the box is disabled, and
// the two ship options follow the advanced box, before and after an Apply.
#include <gtest/gtest.h>

#include <algorithm>

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QTest>

#include "gui/main_fixture.h"
#include "platform/memory/memory_process.h"
#include "support/apply_window.h"

namespace kelm::gui {
namespace {

constexpr std::uint32_t kNavyRuleSwitch = 0x8a5e30;  // the game's word the navy rule sets to 1

// The navy page of the tactics tab shown, over an in-memory game with its data loaded.
struct NavyPage {
  MainFixture f;
  platform::MemoryProcessSystem system;
  platform::MemoryProcess& game = test::GameWithItsData(system);

  NavyPage() {
    f.form.Processes = &system;
    f.ui.onProcessMessages = [] { QCoreApplication::processEvents(); };
    f.Start();
    const auto& pages = f.form.PageCtrl.Pages();
    const auto tactics = std::find(pages.begin(), pages.end(), &f.form.TSTactics) - pages.begin();
    f.form.PageCtrl.SetActivePageIndex(static_cast<int>(tactics));
    f.form.PCSpecialEffect.SetActivePageIndex(5);  // 水军
    QCoreApplication::processEvents();
  }

  QCheckBox* Box(const char* name) { return f.View<QCheckBox>(name); }
  QLabel* Caption() { return f.View<QLabel>("LblNavyFreeAdvNote"); }

  void Apply() {
    f.form.TimerScan.Tick();  // finds the game
    f.ui.answers.assign(8, true);
    f.form.BtnApplyClick();
    QCoreApplication::processEvents();
  }
};

// The darkest grey (0 black, 255 white) the widget paints.
int Darkest(QWidget* widget) {
  const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
  int darkest = 255;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) darkest = std::min(darkest, qGray(image.pixel(x, y)));
  return darkest;
}

TEST(NavyOptionsView, TheAdvancedBoxsCaptionLabelIsGreyedWithTheBox) {
  NavyPage page;
  QLabel* caption = page.Caption();
  ASSERT_TRUE(caption->isVisible());
  ASSERT_FALSE(page.Box("CkBxNavyFreeAdv")->isEnabled());
  EXPECT_FALSE(caption->isEnabled());
  const int greyed = Darkest(caption);

  page.Box("CkBxNavyFree")->click();
  ASSERT_TRUE(page.Box("CkBxNavyFreeAdv")->isEnabled());
  EXPECT_TRUE(caption->isEnabled());
  const int shown = Darkest(caption);
  EXPECT_LT(shown, 80) << "dark text";
  EXPECT_GT(greyed, shown + 40) << "grey text";

  page.Box("CkBxNavyFree")->click();
  EXPECT_FALSE(caption->isEnabled());
  EXPECT_EQ(Darkest(caption), greyed);
}

TEST(NavyOptionsView, TheShipOptionsCannotBeTickedWhileTheAdvancedBoxIsOnBeforeAndAfterAnApply) {
  NavyPage page;
  QCheckBox* boat = page.Box("CkBxNoBoatInSea");
  QCheckBox* ship = page.Box("CkBxNoShipInStream");
  page.Box("CkBxNavyFree")->click();
  page.Box("CkBxNavyFreeAdv")->click();
  for (int apply = 0; apply < 2; ++apply) {
    SCOPED_TRACE(apply == 0 ? "before the Apply" : "after the Apply");
    for (QCheckBox* box : {boat, ship}) {
      EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
      QTest::mouseClick(box, Qt::LeftButton);
      EXPECT_FALSE(box->isChecked());
    }
    EXPECT_FALSE(page.f.form.CkBxNoBoatInSea.Checked() || page.f.form.CkBxNoShipInStream.Checked());
    if (apply == 0) page.Apply();
  }
  EXPECT_EQ(page.game.PeekU32(kNavyRuleSwitch), 1u) << "the Apply wrote the navy rule";

  page.Box("CkBxNavyFreeAdv")->click();
  page.Apply();
  for (QCheckBox* box : {boat, ship}) {
    EXPECT_TRUE(box->isEnabled()) << box->objectName().toStdString();
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(box->isChecked());
  }
  EXPECT_TRUE(page.f.form.CkBxNoBoatInSea.Checked() && page.f.form.CkBxNoShipInStream.Checked());
}

}  // namespace
}  // namespace kelm::gui
