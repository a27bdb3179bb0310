// The hints of the granting-technology spin edits over a list of common
// technologies.
#include "tech/params/tech_hints.h"

#include <gtest/gtest.h>

#include "form/main_form.h"
#include "tech/tech_tables.h"

namespace kelm::tech {
namespace {

// Rows of number caption, name and kind. The "x" row has no number, and number 5 stands after it,
// in the fourth row.
void FillCommonTechs(TListView& list) {
  list.AddItem({"0", {"锻炼枪兵", "枪兵"}, false});
  list.AddItem({"12", {"骑射", "骑兵"}, false});
  list.AddItem({"x", {"坏行", ""}, false});
  list.AddItem({"5", {"袭击兵粮", "枪兵"}, false});
}

TEST(TechNumberHint, NamesTheRowWithThatNumberWhereverItStands) {
  TListView list(nullptr, "LstVwTechC");
  FillCommonTechs(list);
  // 64 has no row yet gets its own hint, "无须科技".
  EXPECT_EQ(TechNumberHint(list, 64), "无须科技");
  EXPECT_EQ(TechNumberHint(list, 12), "骑射");
  EXPECT_EQ(TechNumberHint(list, 5), "袭击兵粮") << "by number, not by position";
  EXPECT_EQ(TechNumberHint(list, 0), "锻炼枪兵");
  // Any number with no matching row gets "无", both 1, which is missing from the list, and -1.
  EXPECT_EQ(TechNumberHint(list, 1), "无");
  EXPECT_EQ(TechNumberHint(list, -1), "无");
  const TListView empty(nullptr, "empty");
  // An empty list also answers "无" rather than failing.
  EXPECT_EQ(TechNumberHint(empty, 3), "无");
}

TEST(TechNumberHint, RefreshGivesEverySpinEditTheHintOfItsNumber) {
  TMainForm form;
  TListView list(nullptr, "LstVwTechC");
  FillCommonTechs(list);
  form.EdSpinTechQAAtk.SetValue(12);
  form.EdSpinTechMilitaryFarm.SetValue(5);
  // One call sets the hint of each spin edit from its current number.
  RefreshTechHints(form, list);
  EXPECT_EQ(form.EdSpinTechQAAtk.Hint(), "骑射");
  EXPECT_EQ(form.EdSpinTechMilitaryFarm.Hint(), "袭击兵粮");
  // Navigation's spin keeps its fresh value 64, so its hint is the one for 64.
  EXPECT_EQ(form.EdSpinTechNavigation.Hint(), "无须科技");
  // QAPierce's fresh number matches none of the four rows.
  EXPECT_EQ(form.EdSpinTechQAPierce.Hint(), "无");
}

}  // namespace
}  // namespace kelm::tech

namespace kelm::tech {
namespace {

// Once wired, the hints follow value changes, added rows and renamed rows with no explicit refresh
// call.
TEST(TechNumberHint, AWiredTabKeepsTheHintsAsValuesAndRowsChange) {
  TMainForm form;
  WireTechnicalTab(form);
  form.EdSpinTechQAAtk.SetValue(0);
  // The row with number 0 of the form's own common list, whose first sub-item is the name shown.
  EXPECT_EQ(form.EdSpinTechQAAtk.Hint(), form.LstVwTechC.Item(0).SubItems.front());
  form.EdSpinTechQAAtk.SetValue(40);
  EXPECT_EQ(form.EdSpinTechQAAtk.Hint(), "无");
  form.LstVwTechC.AddItem({"40", {"新科技"}, false});
  // The added row's number matches the spin value already set, so the hint follows the row list as
  // well as the value.
  EXPECT_EQ(form.EdSpinTechQAAtk.Hint(), "新科技");
  // Renaming the sub-item of that row changes the hint at once.
  form.LstVwTechC.SetSubItem(form.LstVwTechC.Count() - 1, 0, "改名");
  EXPECT_EQ(form.EdSpinTechQAAtk.Hint(), "改名");
}

}  // namespace
}  // namespace kelm::tech
