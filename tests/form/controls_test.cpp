#include "form/controls.h"

#include <gtest/gtest.h>

#include "form/main_form.h"

namespace kelm {
namespace {

TEST(Controls, CheckBoxClickRunsOnlyOnRealChange) {
  TGroupBox box(nullptr, "Box", "");
  TCheckBox ck(&box, "CkBxA", "a");
  int clicks = 0;
  ck.OnClick = [&] { ++clicks; };
  ck.SetChecked(false);
  EXPECT_EQ(clicks, 0);
  ck.SetChecked(true);
  ck.SetChecked(true);
  EXPECT_EQ(clicks, 1);
  ck.SetChecked(false);
  EXPECT_EQ(clicks, 2);
}

TEST(Controls, SpinEditClampsUnlessRangeIsEmpty) {
  struct Case { int lo, hi, set, shown; } cases[] = {
      {-1, 64, 100, 64}, {-1, 64, -5, -1}, {-1, 64, 10, 10}, {0, 0, 12345, 12345}};
  for (const auto& c : cases) {
    TSpinEdit sp(nullptr, "EdSpin", c.lo, c.hi, 0);
    sp.SetValue(c.set);
    EXPECT_EQ(sp.Value(), c.shown) << c.lo << ".." << c.hi << " set " << c.set;
    EXPECT_EQ(sp.Text(), std::to_string(c.shown));
  }
}

TEST(Controls, ComboIndexOutsideItemsGivesNoSelection) {
  TComboBox cb(nullptr, "CbBx", {"a", "b", "c"}, 1);
  for (int bad : {-1, 3, 99}) {
    cb.SetItemIndex(1);
    cb.SetItemIndex(bad);
    EXPECT_EQ(cb.ItemIndex(), -1);
    EXPECT_EQ(cb.Text(), "");
  }
  cb.SetItemIndex(2);
  EXPECT_EQ(cb.Text(), "c");
}

TEST(Controls, RadioButtonsOfOneParentExcludeEachOther) {
  TGroupBox g1(nullptr, "G1", ""), g2(nullptr, "G2", "");
  TRadioButton a(&g1, "A", "", true), b(&g1, "B", ""), c(&g2, "C", "", true);
  int bClicks = 0;
  b.OnClick = [&] { ++bClicks; };
  b.SetChecked(true);
  EXPECT_FALSE(a.Checked());
  EXPECT_TRUE(b.Checked());
  EXPECT_TRUE(c.Checked());
  EXPECT_EQ(bClicks, 1);
  b.SetChecked(false);  // unchecking checks no other and runs nothing
  EXPECT_FALSE(a.Checked());
  EXPECT_EQ(bClicks, 1);
}

TEST(Controls, SpeedButtonGroups) {
  TPanel bar(nullptr, "Bar");
  TSpeedButton s(&bar, "S", "", 1, true), t(&bar, "T", "", 1), log(&bar, "L", "", 2, false, true);
  t.Click();
  EXPECT_TRUE(t.Down());
  EXPECT_FALSE(s.Down());
  t.Click();  // no all-up state in this group
  EXPECT_TRUE(t.Down());
  log.Click();
  EXPECT_TRUE(log.Down());
  log.Click();
  EXPECT_FALSE(log.Down());
  EXPECT_TRUE(t.Down());
}

TEST(Controls, ValueListRowsAndListViewSort) {
  TValueListEditor vle(nullptr, "VLE", "等级", "经验", {{"Ｃ", "0"}, {"Ｂ", "100"}});
  EXPECT_EQ(vle.RowCount(), 3);
  EXPECT_EQ(vle.Cell(0, 0), "等级");
  EXPECT_EQ(vle.Value(2), "100");
  vle.SetCell(1, 1, "7");
  EXPECT_EQ(vle.Cell(1, 1), "7");
  EXPECT_THROW(vle.Cell(1, 3), std::out_of_range);

  TListView lv(nullptr, "LstVw", {{"编号"}}, true);
  for (auto c : {"10", "9", "100"}) lv.AddItem({c, {}, false});
  std::vector<int> changed;
  lv.OnChange = [&](int row) { changed.push_back(row); };
  lv.CustomSort([](const TListItem& a, const TListItem& b) {
    return std::stoi(a.Caption) - std::stoi(b.Caption);
  });
  EXPECT_EQ(lv.Item(0).Caption, "9");
  EXPECT_EQ(lv.Item(2).Caption, "100");
  lv.SetChecked(1, true);
  lv.SetChecked(1, true);
  lv.SetCaption(2, "101");
  EXPECT_EQ(changed, (std::vector<int>{1, 2}));
}

TEST(MainForm, FourteenTabsInOrder) {
  TMainForm form;
  std::vector<std::string> names;
  for (auto* p : form.PageCtrl.Pages()) names.push_back(p->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"TSGeneral", "TSArmy", "TSTactics", "TSStratagem",
                                             "TSShelter", "TSCastle", "TSPolitic", "TSDiplomacy",
                                             "TSNational", "TSTechnical", "TSSkill", "TSEffect",
                                             "TSOthers", "TSKCP"}));
  EXPECT_EQ(FindControl(form, "TSOthers"), &form.TSOthers);
  EXPECT_TRUE(form.SpBtnSChn.Down());
}

}  // namespace
}  // namespace kelm
