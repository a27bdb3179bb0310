// The castle tab in the main window: its group boxes in the order the
// writers take them, the stock page control, the radio groups' start
// choices and the key filter of its edits.
#include <gtest/gtest.h>

#include "form/main_form.h"

namespace kelm {
namespace {

// Each direct child of TSCastle must be a group box, and its name plus caption must match the list
// in exactly this order. Adding, removing or moving a box on the tab therefore fails here. The
// captions are compared byte for byte, including the trailing space.
TEST(CastleTab, GroupBoxesInTheWritersOrder) {
  TMainForm form;
  std::vector<std::string> names;
  for (TControl* c : form.TSCastle.Children()) {
    ASSERT_EQ(c->Kind(), ControlKind::GroupBox) << c->Name();
    names.push_back(c->Name() + c->Caption());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"GroupBox13 兵力上限规则 ", "GroupBox6 钱粮兵器上限规则 ",
                                             "GroupBox31 据点攻防规则 ", "GroupBox37 耗粮规则 ",
                                             "GroupBox35 其它规则 ", "GroupBox54 城市特性 "}));
  // CkBxKillHorse must stay in GroupBox37, the box the castle configuration test leaves out of its
  // own round trip.
  EXPECT_EQ(form.CkBxKillHorse.Parent(), &form.GroupBox37);
  EXPECT_NE(std::find(form.PageCtrl.Pages().begin(), form.PageCtrl.Pages().end(), &form.TSCastle),
            form.PageCtrl.Pages().end());
}

// PCResourceLimit sits in GroupBox6 and has exactly two pages, city first and then fort. The
// city's and fort's check boxes of one kind share a caption, so only the page tells them apart.
TEST(CastleTab, TheStockCapsLieOnTheCityAndThePassAndPortPages) {
  TMainForm form;
  ASSERT_EQ(form.PCResourceLimit.Parent(), &form.GroupBox6);
  ASSERT_EQ(form.PCResourceLimit.Pages().size(), 2u);
  EXPECT_EQ(form.PCResourceLimit.Pages()[0], &form.TSCity);
  EXPECT_EQ(form.PCResourceLimit.Pages()[1], &form.TSFort);
  EXPECT_EQ(form.TSCity.Caption(), "城市");
  EXPECT_EQ(form.TSFort.Caption(), "港关");
  EXPECT_EQ(form.CkBxCityMLimit.Parent(), &form.TSCity);
  EXPECT_EQ(form.CkBxFortSLimit.Parent(), &form.TSFort);
  EXPECT_EQ(form.CkBxFortMLimit.Caption(), form.CkBxCityMLimit.Caption());
}

// At the start CAL and COMResINC are checked. Checking a button clears only the other buttons of
// its own group. ALLResINC clears COMResINC but leaves CAL, and SAL clears CAL but leaves
// ALLResINC.
TEST(CastleTab, EachRadioGroupStartsWithOneChoiceAndKeepsToIt) {
  TMainForm form;
  EXPECT_TRUE(form.RdBtnCAL.Checked());
  EXPECT_FALSE(form.RdBtnSAL.Checked());
  EXPECT_TRUE(form.RdBtnCOMResINC.Checked());
  EXPECT_FALSE(form.RdBtnPLYResINC.Checked());
  EXPECT_FALSE(form.RdBtnALLResINC.Checked());
  form.RdBtnALLResINC.SetChecked(true);
  EXPECT_FALSE(form.RdBtnCOMResINC.Checked());
  EXPECT_TRUE(form.RdBtnCAL.Checked()) << "the troop-cap group is another group";
  form.RdBtnSAL.SetChecked(true);
  EXPECT_FALSE(form.RdBtnCAL.Checked());
  EXPECT_TRUE(form.RdBtnALLResINC.Checked());
}

TEST(CastleTab, EveryEditTakesDigitsOnly) {
  TMainForm form;
  int edits = 0;
  ForEachControl(form.TSCastle, [&](TControl& c) {
    // Edits whose direct parent is GroupBox37 are neither counted nor checked. EdKillHorse is
    // checked on its own below.
    if (c.Kind() != ControlKind::Edit || c.Parent() == &form.GroupBox37) return;
    ++edits;
    EXPECT_EQ(static_cast<TEdit&>(c).Filter, KeyFilter::FamousRemark) << c.Name();
  });
  // The 38 counted edits match the edit count of the castle round-trip fixture.
  EXPECT_EQ(edits, 38);
  EXPECT_EQ(form.EdKillHorse.Filter, KeyFilter::FamousRemark);
}

}  // namespace
}  // namespace kelm
