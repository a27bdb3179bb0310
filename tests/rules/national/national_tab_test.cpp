// The population tab in the main window: its six group boxes and their
// options in order, the edits' start values, limits and key filters, and
// the hints that state what the writer takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/main_form.h"

namespace kelm {
namespace {

// Every direct child of the population tab must be a group box, and check-box captions are
// gathered group by group in child order, so adding, moving or renaming a check box changes the
// expected caption list below.
TEST(NationalTab, SixGroupBoxesWithTheirOptionsInOrder) {
  TMainForm form;
  std::vector<std::string> groups, boxes;
  for (TControl* c : form.TSNational.Children()) {
    // ASSERT stops the test at the first child that is not a group box and prints its name.
    ASSERT_EQ(c->Kind(), ControlKind::GroupBox) << c->Name();
    groups.push_back(c->Name());
    for (TControl* child : c->Children())
      if (child->Kind() == ControlKind::CheckBox) boxes.push_back(child->Caption());
  }
  EXPECT_EQ(groups, (std::vector<std::string>{"GroupBox10", "GroupBox11", "GroupBox14", "GroupBox15", "GroupBox16",
                                              "GroupBox36"}));
  EXPECT_EQ(boxes, (std::vector<std::string>{
                       "开启人口系统:", "城市人口上限:", "农村人口上限:", "港关独立税收", "城市人口税收系数:",
                       "农村人口税收系数:", "市场修正:", "农场修正:", "全局增长系数", "太守关联属性", "治安基线:",
                       "开发系数:", "大城市增益", "丰收增益:", "城市农村人口互转:", "港关人口迁徙入城:",
                       "征兵损耗倍率:", "破城保留城市人口比例: 部队魅力的", "破坏设施农村人口损耗比例",
                       "围城断粮城市人口损耗比例", "蝗灾损耗:", "瘟疫损耗:", "人口技巧系数:", "城市技巧倍率:",
                       "学术城市额外增加技巧", "换季治安下降上限", "巡查效果倍率", "巡查费用:"}));
  // The tab must be the ninth page (index 8); at() throws if the page control has fewer pages.
  EXPECT_EQ(form.PageCtrl.Pages().at(8), &form.TSNational);
  // ForEachControl reaches nested controls too, so every check box anywhere on the tab must start
  // unchecked.
  ForEachControl(form.TSNational, [&](TControl& c) {
    if (c.Kind() == ControlKind::CheckBox) {
      EXPECT_FALSE(static_cast<TCheckBox&>(c).Checked()) << c.Name();
    }
  });
}

// Edit texts are collected in ForEachControl's visiting order, so the expected value list below
// depends on where each edit sits in the tab.
TEST(NationalTab, EditsStartWithTheFormsValuesAndTakeDigitsWhereTheyShould) {
  TMainForm form;
  std::vector<std::string> values;
  ForEachControl(form.TSNational, [&](TControl& c) {
    if (c.Kind() != ControlKind::Edit) return;
    auto& edit = static_cast<TEdit&>(c);
    values.push_back(edit.Text());
    // Edits are told apart by address: these four take any key, and every other edit must use the
    // FamousRemark filter.
    const bool free = &edit == &form.EdPopuAText || &edit == &form.EdPopuBText || &edit == &form.EdPopuConqDecMul ||
                      &edit == &form.EdPopuConqDecMin;
    EXPECT_EQ(edit.Filter, free ? KeyFilter::None : KeyFilter::FamousRemark) << c.Name();
    // An empty hint fails with the edit's name, so every edit needs one.
    EXPECT_FALSE(edit.Hint().empty()) << c.Name();
  });
  EXPECT_EQ(values, (std::vector<std::string>{
                        "城市人口", "农村人口", "1500000", "100000", "500000", "7500000", "500000", "2500000",
                        "10",       "10",       "10",      "50",     "50",     "50",      "1000",   "10",
                        "150",      "4000",     "10",      "150",    "20",     "80",      "60",     "100",
                        "0",        "20",       "20",      "5",      "25",     "80",      "10",     "20",
                        "10",       "100",      "50",      "30",     "50",     "2",       "5",      "0",
                        "2",        "0",        "4",       "2",      "4",      "4",       "8",      "5",
                        "2",        "200",      "50",      "100",    "5",      "100",     "100",    "100000"}));
  // The limit of 4 matches the hint's four Chinese characters.
  EXPECT_EQ(form.EdPopuAText.MaxLength, 4);
  EXPECT_EQ(form.EdPopuAText.Hint(), "最长4个汉字");
  EXPECT_EQ(form.EdCitizenULPort.MaxLength, 8);
  EXPECT_EQ(form.EdPatrolFeeUnit.MaxLength, 8);
  // The hints give what the writer takes: a divisor from 1, a highest percentage to 1000.
  EXPECT_EQ(form.EdMarketPopuModifierUnit.Hint(), "范围：1-10000");
  EXPECT_EQ(form.EdFarmPopuModifierUL.Hint(), "范围：0-1000");
  // A length of 4 is just enough for the hint's top value, 1000.
  EXPECT_EQ(form.EdFarmPopuModifierUL.MaxLength, 4);
  EXPECT_EQ(form.EdPopuMigrateRatio.Hint(), "范围：1-100");
  EXPECT_EQ(form.EdPopuPlunDec.Hint(), "范围：0-20");
  EXPECT_EQ(form.EdPopuBesgDec.Hint(), "范围：0-20");
  EXPECT_EQ(form.CbBxPopuIncMayorAttr.Text(), "政");
  EXPECT_EQ(form.CbBxPatrolFeeType.Items(), (std::vector<std::string>{"固定费用", "单位人口费用"}));
  // Index 0 selects the fixed fee, the first of the two items.
  EXPECT_EQ(form.CbBxPatrolFeeType.ItemIndex(), 0);
}

}  // namespace
}  // namespace kelm
