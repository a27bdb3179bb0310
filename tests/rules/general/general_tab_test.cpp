// The generals tab in the main window: its group boxes, detail panels and
// the level names that the level dialog renames.
#include <gtest/gtest.h>

#include "form/main_form.h"
#include "rules/support/detail_panels.h"
#include "support/fake_ui.h"

namespace kelm {
namespace {

// Builds a TMainForm and checks its generals tab: the order and captions of its group boxes, that
// each of four detail panels shows alone and closes with its button, the rows, defaults and key
// filters of the panels' value lists, that every edit takes digits only, one disabled checkbox,
// and how the level-name dialog renames the level combo boxes and the experience keys. Each test
// builds its own form, and only the last installs a FakeUi so that modal dialogs answer without a
// user.
TEST(GeneralTab, GroupBoxesInTheTabsOrder) {
  TMainForm form;
  std::vector<std::string> captions;
  for (TControl* c : form.TSGeneral.Children()) {
    ASSERT_EQ(c->Kind(), ControlKind::GroupBox) << c->Name();
    captions.push_back(c->Caption());
  }
  EXPECT_EQ(captions, (std::vector<std::string>{" 武将情报 ", " 能力适性上限规则 ", " 武将功绩规则 ",
                                                " 武将培养规则 ", " 忠诚与俘虏规则 ", " 单挑和舌战 ",
                                                " 宝物附加属性效果 "}));
  EXPECT_EQ(form.PageCtrl.Pages().front(), &form.TSGeneral);
}

// Each entry gives the shared helper a panel's show button, close button, panel and two caption
// strings, so it can check all four panels against each other.
std::vector<test::DetailPanel> PanelsOf(TMainForm& f) {
  return {{f.SpBtnLvExpShow, f.SpBtnLvExpClose, f.PnlLvExp, "自定义适性升级经验", "适性升级经验"},
          {f.SpBtnNobilityRankShow, f.SpBtnNobilityRankClose, f.PnlNobilityRank, "自定义爵位所需城市",
           "爵位所需城市"},
          {f.SpBtnABExpGainShow, f.SpBtnABExpGainClose, f.PnlABExpGain, "自定义能力经验获取",
           "能力经验获取"},
          {f.SpBtnLvExpGainShow, f.SpBtnLvExpGainClose, f.PnlLvExpGain, "自定义适性经验获取",
           "适性经验获取"}};
}

TEST(GeneralTab, ADetailPanelShowsAloneAndClosesWithItsButton) {
  TMainForm form;
  test::ExpectEachPanelShowsAloneAndClosesWithItsButton(PanelsOf(form));
}

TEST(GeneralTab, ValueListsOfThePanels) {
  TMainForm form;
  // Sixteen rows: row 0 holds the two column titles, and rows 1 to 15 hold one level each.
  EXPECT_EQ(form.VLELvExp.RowCount(), 16);
  EXPECT_EQ(form.VLELvExp.Cell(0, 0), "达到适性");
  EXPECT_EQ(form.VLELvExp.Cell(1, 0), "需要经验");
  for (int row = 1; row <= 15; ++row) {
    EXPECT_EQ(form.VLELvExp.Key(row), DefaultLevelNames()[row]);
    // Worked defaults: row 1 is 150, row 2 is 200, and rows 3 to 15 are 250.
    EXPECT_EQ(form.VLELvExp.Value(row), row == 1 ? "150" : row == 2 ? "200" : "250");
  }
  EXPECT_EQ(form.VLENobilityRank.RowCount(), 10);
  EXPECT_EQ(form.VLENobilityRank.Key(1), "0:皇帝");
  EXPECT_EQ(form.VLENobilityRank.Key(9), "8:州刺史");
  EXPECT_EQ(form.VLENobilityRank.Value(9), "2");
  EXPECT_EQ(form.VLEABExpGain.RowCount(), 6);
  EXPECT_EQ(form.VLELvExpGain.RowCount(), 7);
  EXPECT_EQ(form.VLELvExpGain.Key(6), "水");
  // Gains may be negative; the other lists take digits only.
  EXPECT_EQ(form.VLEABExpGain.Filter, KeyFilter::ExpGain);
  EXPECT_EQ(form.VLELvExpGain.Filter, KeyFilter::ExpGain);
  EXPECT_EQ(form.VLELvExp.Filter, KeyFilter::FamousRemark);
  EXPECT_EQ(form.VLENobilityRank.Filter, KeyFilter::FamousRemark);
}

TEST(GeneralTab, EveryEditOfTheTabTakesDigitsOnly) {
  TMainForm form;
  int edits = 0;
  // ForEachControl visits the tab's controls, and the callback counts and checks only those of
  // Edit kind.
  ForEachControl(form.TSGeneral, [&](TControl& c) {
    if (c.Kind() != ControlKind::Edit) return;
    ++edits;
    EXPECT_EQ(static_cast<TEdit&>(c).Filter, KeyFilter::FamousRemark) << c.Name();
  });
  // Without this check, a tab with no edits would pass vacuously.
  EXPECT_GT(edits, 0);
}

TEST(GeneralTab, TheDebateOptionThatNothingWritesCannotBeTicked) {
  TMainForm form;
  EXPECT_FALSE(form.CkBxSZOption.Enabled());
  EXPECT_TRUE(form.CkBxSZShowCard.Enabled());
  EXPECT_EQ(form.CkBxSZOption.Caption(), "舌战胜利必定出现追加选项");
}

std::vector<std::string> Items(const TComboBox& c) { return c.Items(); }

TEST(GeneralTab, TheLevelDialogRenamesTheLevelListsAndTheExperienceKeys) {
  TMainForm form;
  FakeUi ui;
  form.ui = &ui;
  // The indices 7, 0 and 15 are spread apart, so the check after renaming shows that each combo
  // keeps its own selection.
  form.CbBxLvLimit.SetItemIndex(7);
  form.CbBxLvTrainLimitB.SetItemIndex(0);
  form.CbBxLvTrainLimitA.SetItemIndex(15);
  // The fake UI stands in for the user: it checks that LevelForm is the dialog shown, types L0, L1
  // and so on into every level edit, and confirms with Ok.
  ui.onShowModal = [&](TForm& dialog) {
    EXPECT_EQ(&dialog, &form.LevelForm);
    for (int level = 0; level < kLevelCount; ++level)
      form.LevelForm.EdLv(level).SetText("L" + std::to_string(level));
    return ModalResult::Ok;
  };
  form.BtnDefineLevelName.Click();
  std::vector<std::string> renamed;
  for (int level = 0; level < kLevelCount; ++level) renamed.push_back("L" + std::to_string(level));
  for (TComboBox* c : {&form.CbBxLvLimit, &form.CbBxLvTrainLimitB, &form.CbBxLvTrainLimitA})
    EXPECT_EQ(Items(*c), renamed) << c->Name();
  EXPECT_EQ(form.CbBxLvLimit.ItemIndex(), 7);
  EXPECT_EQ(form.CbBxLvTrainLimitB.ItemIndex(), 0);
  EXPECT_EQ(form.CbBxLvTrainLimitA.ItemIndex(), 15);
  // Level 0 has no experience row, so rows 1 to 15 take renamed[1] to renamed[15].
  for (int row = 1; row <= 15; ++row) EXPECT_EQ(form.VLELvExp.Key(row), renamed[row]);
  EXPECT_EQ(form.VLELvExp.Value(3), "250");  // values stay

  // Cancelled: nothing changes, and the dialog shows the lists' names again.
  ui.onShowModal = [&](TForm&) {
    form.LevelForm.EdLv(2).SetText("zz");
    return ModalResult::Cancel;
  };
  form.BtnDefineLevelName.Click();
  EXPECT_EQ(Items(form.CbBxLvLimit), renamed);
  EXPECT_EQ(form.LevelForm.EdLv(2).Text(), "L2");
}

}  // namespace
}  // namespace kelm
