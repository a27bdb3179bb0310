// The stratagem tab in the main window: its group boxes, the six detail
// panels of one group, the value lists and check lists they hold.
#include <gtest/gtest.h>

#include "form/main_form.h"
#include "rules/support/detail_panels.h"

namespace kelm {
namespace {

// Only the sheet's direct children are walked. The ASSERT ends the test at the first child that is
// not a group box and names it, before any caption is compared.
TEST(StratagemTab, GroupBoxesInTheTabsOrder) {
  TMainForm form;
  std::vector<std::string> captions;
  for (TControl* c : form.TSStratagem.Children()) {
    ASSERT_EQ(c->Kind(), ControlKind::GroupBox) << c->Name();
    captions.push_back(c->Caption());
  }
  // Captions are compared with their spaces, so padding matters: the last caption has only a
  // trailing space, while the first four have spaces on both sides.
  EXPECT_EQ(captions, (std::vector<std::string>{" 计略成功率规则 ", " 计略施放限制规则 ",
                                                " 伏兵规则 ", " 火与火陷阱规则 ", "其它规则 "}));
  // The sheet must be the fourth page, at index 3. at() throws if the page control has fewer
  // pages.
  EXPECT_EQ(form.PageCtrl.Pages().at(3), &form.TSStratagem);
  EXPECT_EQ(form.TSStratagem.Caption(), "计略");
}

// The six panels of one group, in the order the shared helper clicks them. For each panel, the
// helper first shows the next one in this list (the last panel wraps round to the first), so
// hiding can be observed.
std::vector<test::DetailPanel> PanelsOf(TMainForm& f) {
  return {{f.SpBtnStraRangeShow, f.SpBtnStraRangeClose, f.PnlStraRange, "自定义计略施放距离", "计略施放距离"},
          {f.SpBtnStraPointShow, f.SpBtnStraPointClose, f.PnlStraPoint, "自定义计略耗气", "计略施放耗气"},
          {f.SpBtnCalmStatus, f.SpBtnCalmStatusClose, f.PnlCalmStatus, "自定义镇定状态", "镇定适用状态"},
          {f.SpBtnStraFBAreaShow, f.SpBtnStraFBAreaClose, f.PnlStraFBArea, "自定义伏兵地形", "伏兵施放地形"},
          {f.SpBtnFDAShow, f.SpBtnFDAClose, f.PnlFDA, "自定义火陷阱部队伤害", "对部队"},
          {f.SpBtnFDBShow, f.SpBtnFDBClose, f.PnlFDB, "自定义火陷阱建筑伤害", "对建筑"}};
}

TEST(StratagemTab, ADetailPanelShowsAloneAndClosesWithItsButton) {
  TMainForm form;
  // Each show button must leave only its own panel visible, and each close button must leave all
  // six hidden.
  test::ExpectEachPanelShowsAloneAndClosesWithItsButton(PanelsOf(form));
}

TEST(StratagemTab, ValueListsOfThePanels) {
  TMainForm form;
  // The entry holds a reference into the form, so the form must outlive the lists array.
  struct List {
    TValueListEditor& list;
    const char* keyTitle;
    const char* valueTitle;
    std::vector<std::string> keys, values;
  };
  const std::vector<std::string> stratagems = {"火计", "灭火", "伪报", "扰乱", "镇静",
                                               "伏兵", "内讧", "妖术", "鬼门"};
  const std::vector<std::string> traps = {"火种", "火焰种", "火球", "火焰球", "火船", "业火球", "业火种"};
  const List lists[] = {
      {form.VLEStraPoint, "计略", "耗气", stratagems, {"10", "10", "15", "15", "10", "10", "20", "50", "50"}},
      {form.VLEStraRange, "计略", "施放距离", stratagems, {"1", "2", "2", "2", "2", "1", "1", "2", "2"}},
      {form.VLEFDA, "火陷阱类型", "伤害参数", traps, {"300", "400", "300", "400", "400", "500", "500"}},
      {form.VLEFDB, "火陷阱类型", "伤害参数", traps, {"100", "200", "200", "300", "200", "400", "300"}},
  };
  for (const List& l : lists) {
    SCOPED_TRACE(l.list.Name());
    // Row 0 is the title row, so nine stratagems give 10 rows. The ASSERT stops the case before
    // the row loop could read past the end.
    ASSERT_EQ(l.list.RowCount(), static_cast<int>(l.keys.size()) + 1);
    EXPECT_EQ(l.list.Cell(0, 0), l.keyTitle);
    EXPECT_EQ(l.list.Cell(1, 0), l.valueTitle);
    for (std::size_t r = 0; r < l.keys.size(); ++r) {
      // Data rows start at 1; entry r is compared with row r + 1.
      EXPECT_EQ(l.list.Key(static_cast<int>(r) + 1), l.keys[r]);
      EXPECT_EQ(l.list.Value(static_cast<int>(r) + 1), l.values[r]);
    }
    EXPECT_EQ(l.list.Filter, KeyFilter::FamousRemark);
  }
}

TEST(StratagemTab, CheckListsAndCombosStartAsTheWindowIsCreated) {
  TMainForm form;
  ASSERT_EQ(form.CkLstCalmStatus.Count(), 7);
  for (int i = 0; i < 7; ++i) {
    // The check list and the combo must hold the same seven items in the same order. at(i) throws
    // if the combo has fewer.
    EXPECT_EQ(form.CkLstCalmStatus.Item(i), form.CbBxStraFBStat.Items().at(i));
    EXPECT_EQ(form.CkLstCalmStatus.Checked(i), i < 5) << i;
  }
  EXPECT_EQ(form.CkLstCalmStatus.Item(0), "混乱");
  EXPECT_EQ(form.CkLstCalmStatus.Item(1), "伪报");
  EXPECT_EQ(form.CbBxStraFBStat.ItemIndex(), 0);
  ASSERT_EQ(form.CkLstStraFBArea.Count(), 20);
  // Exactly one of the twenty terrains starts checked, the one at index 5.
  for (int t = 0; t < 20; ++t) EXPECT_EQ(form.CkLstStraFBArea.Checked(t), t == 5) << t;
  EXPECT_EQ(form.CkLstStraFBArea.Item(5), "森林");
  EXPECT_EQ(form.CkLstStraFBArea.Item(19), "小径");
  EXPECT_EQ(form.CbBxFireDamageReduce2.Items(),
            (std::vector<std::string>{"统", "武", "智", "政", "魅"}));
  EXPECT_EQ(form.CbBxFireDamageReduce2.ItemIndex(), 0);
}

TEST(StratagemTab, EveryEditTakesDigitsOnly) {
  TMainForm form;
  int edits = 0;
  // ForEachControl reaches nested controls, so edits inside the detail panels are counted along
  // with the rest.
  ForEachControl(form.TSStratagem, [&](TControl& c) {
    if (c.Kind() != ControlKind::Edit) return;
    ++edits;
    EXPECT_EQ(static_cast<TEdit&>(c).Filter, KeyFilter::FamousRemark) << c.Name();
  });
  // The fixed count of 24 makes an added or removed edit fail here, even when its filter is
  // correct.
  EXPECT_EQ(edits, 24);
}

}  // namespace
}  // namespace kelm
