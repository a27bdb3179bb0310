// The diplomacy tab in the main window: its two group boxes, their options
// and the edits' start values and key filters.
#include <gtest/gtest.h>

#include "form/main_form.h"

namespace kelm {
namespace {

TEST(DiplomacyTab, TwoGroupBoxesWithTheirOptionsInOrder) {
  TMainForm form;
  std::vector<std::string> groups, boxes;
  for (TControl* c : form.TSDiplomacy.Children()) {
    ASSERT_EQ(c->Kind(), ControlKind::GroupBox) << c->Name();
    groups.push_back(c->Caption());
    for (TControl* child : c->Children())
      if (child->Kind() == ControlKind::CheckBox) boxes.push_back(child->Caption());
  }
  EXPECT_EQ(groups, (std::vector<std::string>{"外交规则", "计略规则"}));
  EXPECT_EQ(boxes, (std::vector<std::string>{"每月同盟收益:", "同盟时不会日常降低友好度",
                                             "友好度低时自动解盟", "亲善耗费资金", "计略效果参数:",
                                             "计略耗费资金:"}));
  EXPECT_EQ(form.PageCtrl.Pages().at(7), &form.TSDiplomacy);
}

TEST(DiplomacyTab, TheEditsStartWithTheFormsValuesAndTakeDigitsOnly) {
  TMainForm form;
  std::vector<std::string> values;
  ForEachControl(form.TSDiplomacy, [&](TControl& c) {
    if (c.Kind() != ControlKind::Edit) return;
    auto& edit = static_cast<TEdit&>(c);
    values.push_back(edit.Text());
    EXPECT_EQ(edit.Filter, KeyFilter::FamousRemark) << c.Name();
  });
  EXPECT_EQ(values, (std::vector<std::string>{"20", "10", "20", "10", "50", "50", "50", "1000",
                                              "10", "8", "10", "200", "200", "200"}));
  int notes = 0;
  ForEachControl(form.GroupBox56, [&](TControl& c) { notes += c.Caption() == "（须开启城市特性）"; });
  EXPECT_EQ(notes, 2);
}

}  // namespace
}  // namespace kelm
