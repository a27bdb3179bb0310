// The defensive-works tab in the main window: its group boxes, the extra
// auras that follow the base aura's switch, the morale/command pair and the
// colour swatches; and Apply's steps 12 and 13 into the stand-in game.
#include <gtest/gtest.h>


#include "app/apply.h"
#include "app/apply_steps.h"
#include "app/wiring.h"
#include "form/main_form.h"
#include "patch/blocks.h"
#include "patch/installed.h"
#include "patch/originals.h"
#include "rules/support/stand_in_test.h"
#include "support/fake_ui.h"

namespace kelm {
namespace {

// Every child of the tab must be a group box. The captions, including their surrounding spaces,
// must come in this order.
TEST(ShelterTab, GroupBoxesInTheTabsOrder) {
  TMainForm form;
  std::vector<std::string> captions;
  for (TControl* c : form.TSShelter.Children()) {
    ASSERT_EQ(c->Kind(), ControlKind::GroupBox) << c->Name();
    captions.push_back(c->Caption());
  }
  EXPECT_EQ(captions, (std::vector<std::string>{" 攻击性工事规则 ", " 防御性工事规则 ", " 辅助性工事规则 ",
                                                " 工事建设规则 ", " 基础光环 ", " 附加光环 "}));
  const auto& pages = form.PageCtrl.Pages();
  // The tab must be one of the page control's pages.
  EXPECT_NE(std::find(pages.begin(), pages.end(), &form.TSShelter), pages.end());
  EXPECT_EQ(form.TSShelter.Caption(), "防御设施");
}

// The group box and the six extra switches start disabled, and they follow the base aura's switch
// both on and off.
TEST(ShelterTab, TheExtraAurasFollowTheBaseAurasSwitch) {
  TMainForm form;
  const std::vector<TControl*> extras = {&form.GroupBox50, &form.CkBxGH1, &form.CkBxGH2, &form.CkBxGH3,
                                         &form.CkBxGH4,    &form.CkBxGH5, &form.CkBxGH6};
  for (TControl* c : extras) EXPECT_FALSE(c->Enabled()) << c->Name();
  form.CkBxGHBase.SetChecked(true);
  for (TControl* c : extras) EXPECT_TRUE(c->Enabled()) << c->Name();
  form.CkBxGHBase.SetChecked(false);
  for (TControl* c : extras) EXPECT_FALSE(c->Enabled()) << c->Name();
}

// The two buttons act as a pair. Clicking one puts it down and lifts the other, and the down one's
// caption is black (0x000000) while the other's is grey (0x808080).
TEST(ShelterTab, TheDownButtonOfThePairHasTheBlackCaption) {
  TMainForm form;
  EXPECT_TRUE(form.SpBtnMorale.Down());
  EXPECT_EQ(form.SpBtnMorale.FontColor(), 0x000000);
  EXPECT_EQ(form.SpBtnCommand.FontColor(), 0x808080);
  form.SpBtnCommand.Click();
  EXPECT_TRUE(form.SpBtnCommand.Down());
  EXPECT_FALSE(form.SpBtnMorale.Down());
  EXPECT_EQ(form.SpBtnCommand.FontColor(), 0x000000);
  EXPECT_EQ(form.SpBtnMorale.FontColor(), 0x808080);
  form.SpBtnMorale.Click();
  EXPECT_EQ(form.SpBtnMorale.FontColor(), 0x000000);
  EXPECT_EQ(form.SpBtnCommand.FontColor(), 0x808080);
}

TEST(ShelterTab, ASwatchShowsItsColourAndTakesTheColourPicked) {
  TMainForm form;
  FakeUi ui;
  form.ui = &ui;
  // The swatches' click handlers only exist after wiring, which is why this test wires the form
  // while the others don't.
  WireMainForm(form);
  const std::pair<TColorPanel*, const char*> swatches[] = {
      {&form.PnlGHBaseColor, "#80FFFF"}, {&form.PnlGH1Color, "#8080FF"}, {&form.PnlGH2Color, "#55AAFF"},
      {&form.PnlGH3Color, "#FFFF80"},    {&form.PnlGH4Color, "#FF8080"}, {&form.PnlGH5Color, "#FF80FF"},
      {&form.PnlGH6Color, "#80FF80"}};
  for (const auto& [swatch, caption] : swatches) {
    EXPECT_EQ(swatch->Caption(), caption);
    EXPECT_EQ(swatch->Hint(), "点击变换颜色");
  }
  EXPECT_EQ(form.PnlGH2Color.Color(), 0x55AAFF);
  // One queued answer serves the first colour dialog. The second click finds the queue empty and
  // behaves as a cancel.
  ui.colorAnswers.push_back(0x7F7F7F);
  form.PnlGH4Color.Click();
  EXPECT_EQ(form.PnlGH4Color.Caption(), "#7F7F7F");
  EXPECT_EQ(form.PnlGH4Color.Color(), 0x7F7F7F);
  // This checks the caption's font colour after the pick of 0x7F7F7F.
  EXPECT_EQ(form.PnlGH4Color.FontColor(), 0xFFFFFF);
  form.PnlGH5Color.Click();  // cancelled: nothing changes
  EXPECT_EQ(form.PnlGH5Color.Caption(), "#FF80FF");
  // Each dialog opens on the swatch's current colour: 0xFF8080 for GH4 before its change, and
  // 0xFF80FF for GH5.
  EXPECT_EQ(ui.colorDialogs, (std::vector<std::uint32_t>{0xFF8080, 0xFF80FF})) << "the dialog opens on the swatch's colour";
}

TEST(ShelterTab, TheRangeHintsOfTheAuraEdits) {
  TMainForm form;
  EXPECT_EQ(form.EdGHRange.Hint(), "范围：0-2");
  EXPECT_EQ(form.EdGHThreshold3.Hint(), "范围：0-120");
  EXPECT_EQ(form.EdGH6Threshold.Hint(), "范围：0-120");
  EXPECT_EQ(form.EdGHBaseMul.Hint(), "范围：0-200");
  EXPECT_EQ(form.EdGH1Mul.Hint(), "范围：0-200");
  EXPECT_EQ(form.EdGH5Min.Hint(), "范围：0-100");
  EXPECT_EQ(form.EdGHBaseMax.Hint(), "范围：0-100");
}

using ShelterInStandIn = test::StandInTest<>;

// Only the two steps picked by name from `ApplySteps` run, so any write that depends on another
// step's work cannot complete.
TEST_F(ShelterInStandIn, ApplyWritesTheWorksAndTheAurasIntoTheGame) {
  std::vector<ApplyStep> steps;
  for (const ApplyStep& s : ApplySteps())
    if (std::string(s.name) == "WriteShelterRules" || std::string(s.name) == "WriteAuraRules") steps.push_back(s);
  ASSERT_EQ(steps.size(), 2u);

  form.CkBxBuildLimit.SetChecked(true);
  form.EdBuildLimitFix.SetText("777");
  form.CkBxGHBase.SetChecked(true);
  form.EdGHRange.SetText("2");
  // Running without the army step produces the one partial-apply message below, while the limit,
  // the speed slot and the blocks still reach the game.
  RunApply(form, steps);
  // The auras' writes into the army's code are skipped without its step.
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"应用修改未完成：防御设施·光环未完整写入游戏，其余各项已写入。"}));
  // The limit's 777 is written at its operand.
  EXPECT_EQ(game.WordAt(0x5a3568), 777u);
  EXPECT_EQ(game.WordAt(0x5a3572), 0x8e8218u);
  EXPECT_EQ(game.WordAt(0x8e8218), 0x3E000000u);  // 0.125
  // The aura range edit's 2 is written at 0x9123c9.
  EXPECT_EQ(game.WordAt(0x9123c9), 2u);
  EXPECT_EQ(game.WordAt(0x912340) & 0xFF, 0u) << "统率";
  EXPECT_EQ(game.WordAt(0x5a1772), 7880u);
  EXPECT_EQ(game.WordAt(0x5a17de) & 0xFF, 0xE9u) << "the display hook";
  // Both blocks are installed at their addresses, checked by their first words.
  EXPECT_EQ(game.WordAt(0x912400), test::BlockWord(blocks::aura_value, 0));
  EXPECT_EQ(game.WordAt(0x8ea560), test::BlockWord(blocks::drum_tower_attack, 0));
}

}  // namespace
}  // namespace kelm
