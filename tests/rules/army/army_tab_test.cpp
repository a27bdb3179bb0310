// The army tab in the main window: its groups and pages, the terrain panel,
// the swatches, the enablers and the morale/command pair, and the key
// filters of its edits.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/wiring.h"
#include "form/main_form.h"
#include "support/fake_ui.h"

namespace kelm {
namespace {

TEST(ArmyTab, GroupsAndPagesInTheTabsOrder) {
  TMainForm form;
  std::vector<std::string> groups;
  for (TControl* c : form.TSArmy.Children())
    if (c->Kind() == ControlKind::GroupBox) groups.push_back(c->Caption());
  EXPECT_EQ(groups, (std::vector<std::string>{" 部队容量规则 ", " 部队气力规则 ", " 部队能力规则 ", " 复合骑兵 ",
                                              " 部队状态 "}));
  std::vector<std::string> pages;
  for (TTabSheet* p : form.PCMoraleAndCommand.Pages()) pages.push_back(p->Caption());
  EXPECT_EQ(pages, (std::vector<std::string>{"士气", "战力"}));
  pages.clear();
  for (TTabSheet* p : form.PCArmyAttr.Pages()) pages.push_back(p->Caption());
  EXPECT_EQ(pages, (std::vector<std::string>{"攻击规则", "防御规则", "建设移动规则", "修正参数"}));
  EXPECT_EQ(form.GroupBox37.Parent(), &form.TSCastle);
  EXPECT_EQ(form.GroupBox37.Caption(), " 耗粮规则 ");
  EXPECT_EQ(form.CkBxKillHorse.Parent(), &form.GroupBox37);
}

TEST(ArmyTab, TheWindowsStartingState) {
  TMainForm form;
  EXPECT_TRUE(form.RdBtnAtk1.Checked());
  EXPECT_TRUE(form.RdBtnDef1.Checked());
  EXPECT_EQ(form.CkLstMoraleDecArea.Count(), 20);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(form.CkLstMoraleDecArea.Checked(i), i == 4) << i;
  EXPECT_EQ(form.CkLstMoraleDecArea.Item(4), "毒泉");
  EXPECT_EQ(form.CkLstMoraleDecArea.Item(19), "小径");
  for (TComboBox* c : {&form.CbBxAtkAttr1, &form.CbBxDefAttr1}) EXPECT_EQ(c->Text(), "统");
  for (TComboBox* c : {&form.CbBxAtkAttr2, &form.CbBxDefAttr2}) EXPECT_EQ(c->Text(), "武");
  for (TComboBox* c : {&form.CbBxBuildAttr, &form.CbBxCommandInitialAttr, &form.CbBxCommandRecoverAttr})
    EXPECT_EQ(c->Text(), "政");
  const std::pair<TColorPanel*, std::uint32_t> swatches[] = {
      {&form.PnlComplexCavalryColor0, 0x808080}, {&form.PnlComplexCavalryColor1, 0x8080C0},
      {&form.PnlComplexCavalryColor2, 0xC08080}, {&form.PnlComplexCavalryColor3, 0x80C080}};
  for (const auto& [swatch, colour] : swatches) {
    EXPECT_EQ(swatch->Color(), colour) << swatch->Name();
    EXPECT_EQ(swatch->Hint(), "点击变换颜色");
  }
  for (TCheckBox* box : {&form.CkBxPikeCCMorale, &form.CkBxArmorCCBlock, &form.CkBxArcherCCRange})
    EXPECT_FALSE(box->Enabled()) << box->Name();
}

TEST(ArmyTab, TheTerrainPanelShowsAloneWithoutHidingOthers) {
  TMainForm form;
  EXPECT_FALSE(form.PnlMoraleDecArea.Visible());
  EXPECT_EQ(form.PnlMoraleDecArea.Caption(), "自定义减气地形");
  EXPECT_TRUE(form.SpBtnMoraleDecAreaShow.Link);
  form.SpBtnNobilityRankShow.Click();
  form.SpBtnMoraleDecAreaShow.Click();
  EXPECT_TRUE(form.PnlMoraleDecArea.Visible());
  EXPECT_TRUE(form.PnlNobilityRank.Visible());
  form.SpBtnMoraleDecAreaClose.Click();
  EXPECT_FALSE(form.PnlMoraleDecArea.Visible());
}

TEST(ArmyTab, TheCavalrySwitchEnablesTheThreeAbilities) {
  TMainForm form;
  form.CkBxComplexCavalry.SetChecked(true);
  for (TCheckBox* box : {&form.CkBxPikeCCMorale, &form.CkBxArmorCCBlock, &form.CkBxArcherCCRange})
    EXPECT_TRUE(box->Enabled()) << box->Name();
  form.CkBxComplexCavalry.SetChecked(false);
  for (TCheckBox* box : {&form.CkBxPikeCCMorale, &form.CkBxArmorCCBlock, &form.CkBxArcherCCRange})
    EXPECT_FALSE(box->Enabled()) << box->Name();
}

TEST(ArmyTab, UncheckingTheSplitPutsMoraleDownAndDisablesCommand) {
  TMainForm form;
  WireMainForm(form);
  EXPECT_FALSE(form.SpBtnCommand.Enabled());
  form.CkBxMoraleAndCommand.SetChecked(true);
  EXPECT_TRUE(form.SpBtnCommand.Enabled());
  form.SpBtnCommand.Click();
  EXPECT_TRUE(form.SpBtnCommand.Down());
  EXPECT_EQ(form.SpBtnCommand.FontColor(), 0x000000);
  form.CkBxMoraleAndCommand.SetChecked(false);
  EXPECT_TRUE(form.SpBtnMorale.Down());
  EXPECT_EQ(form.SpBtnMorale.FontColor(), 0x000000);
  EXPECT_EQ(form.SpBtnCommand.FontColor(), 0x808080);
  EXPECT_FALSE(form.SpBtnCommand.Enabled());
}

TEST(ArmyTab, ASwatchClickTakesTheChosenColourAndCaption) {
  TMainForm form;
  FakeUi ui;
  form.ui = &ui;
  WireMainForm(form);
  ui.colorAnswers.push_back(0x7F7F7F);
  form.PnlComplexCavalryColor2.Click();
  EXPECT_EQ(form.PnlComplexCavalryColor2.Caption(), "#7F7F7F");
  EXPECT_EQ(form.PnlComplexCavalryColor2.Color(), 0x7F7F7F);
  EXPECT_EQ(form.PnlComplexCavalryColor2.FontColor(), 0xFFFFFF);
}

TEST(ArmyTab, KeyFiltersOfTheEdits) {
  TMainForm form;
  // Signed values take "-": the cavalry adjustments and the season rows,
  // whose bounds start at -1; the labels and names take any text.
  const std::vector<TEdit*> signedEdits = {
      &form.EdPikeCCAtk, &form.EdPikeCCDef, &form.EdPikeCCMov, &form.EdArmorCCAtk, &form.EdArmorCCDef,
      &form.EdArmorCCMov, &form.EdArcherCCAtk, &form.EdArcherCCDef, &form.EdArcherCCMov,
      &form.EdMoraleDecWinterY, &form.EdMoraleDecSummerY};
  const std::vector<TEdit*> texts = {&form.EdMoraleText, &form.EdCommandText, &form.EdComplexCavalryText0,
                                     &form.EdComplexCavalryText1, &form.EdComplexCavalryText2,
                                     &form.EdComplexCavalryText3};
  int edits = 0;
  auto check = [&](TControl& c) {
    if (c.Kind() != ControlKind::Edit) return;
    ++edits;
    auto& e = static_cast<TEdit&>(c);
    const bool isSigned = std::find(signedEdits.begin(), signedEdits.end(), &e) != signedEdits.end();
    const bool isText = std::find(texts.begin(), texts.end(), &e) != texts.end();
    EXPECT_EQ(e.Filter, isSigned ? KeyFilter::CCAttr : isText ? KeyFilter::None : KeyFilter::FamousRemark)
        << c.Name();
    if (isText) {
      EXPECT_EQ(e.MaxLength, 2) << c.Name();
    }
  };
  ForEachControl(form.TSArmy, check);
  ForEachControl(form.GroupBox37, check);
  EXPECT_GT(edits, 60);
}

}  // namespace
}  // namespace kelm
