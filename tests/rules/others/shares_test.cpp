// The three shares of the random scenarios: the change handler of the
// employed and discovered edits keeps them at a sum of 100, each held to
// 0..100, an empty edit counting as 0; and the tab's layout of its group
// boxes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "form/main_form.h"
#include "support/fake_ui.h"

namespace kelm {
namespace {

struct Split {
  std::string employed, discovered, unfound;
  bool operator==(const Split&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Split& s) {
  return os << s.employed << "/" << s.discovered << "/" << s.unfound;
}

Split SplitOf(const TMainForm& form) {
  return {form.EdRSEmployed.Text(), form.EdRSDiscovered.Text(), form.EdRSUnfound.Text()};
}

TEST(RandomScenarioShares, KeepTheThreeAtHundred) {
  // Texts set in this order, as a user or the configuration reader would.
  struct Case { const char* first; const char* second; bool employedFirst; Split result; };
  const Case cases[] = {
      {"30", "120", false, {"100", "0", "0"}},   // discovered 30, then employed 120
      {"70", "50", true, {"70", "30", "0"}},     // employed 70, then discovered 50
      {"20", "10", true, {"20", "10", "70"}},
      {"0", "0", true, {"0", "0", "100"}},
      {"100", "0", true, {"100", "0", "0"}},
      {"-10", "30", true, {"0", "30", "70"}},    // held to 0
      {"30", "-1", true, {"30", "0", "70"}},
      {"50", "2147483647", true, {"50", "50", "0"}},
      {"99999999999", "0", true, {"100", "0", "0"}},  // past 32 bits, still past 100
      {"+40", "20", true, {"+40", "20", "40"}},
  };
  for (const Case& c : cases) {
    TMainForm form;
    TEdit& a = c.employedFirst ? form.EdRSEmployed : form.EdRSDiscovered;
    TEdit& b = c.employedFirst ? form.EdRSDiscovered : form.EdRSEmployed;
    a.SetText(c.first);
    b.SetText(c.second);
    EXPECT_EQ(SplitOf(form), c.result) << c.first << ", " << c.second;
  }
}

TEST(RandomScenarioShares, AnEmptiedEditCountsAsZero) {
  TMainForm form;
  FakeUi ui;
  form.ui = &ui;
  form.EdRSEmployed.SetText("");
  EXPECT_EQ(SplitOf(form), (Split{"", "30", "70"}));
  form.EdRSDiscovered.SetText("");
  EXPECT_EQ(SplitOf(form), (Split{"", "", "100"}));
  EXPECT_TRUE(ui.messages.empty());
}

// A text that is no number (a configuration can set one) counts as 0 and
// stays, for Apply to refuse; no conversion error reaches the user.
TEST(RandomScenarioShares, TextThatIsNoNumberCountsAsZeroAndStays) {
  TMainForm form;
  FakeUi ui;
  form.ui = &ui;
  form.EdRSDiscovered.SetText("x");
  EXPECT_EQ(SplitOf(form), (Split{"50", "x", "50"}));
  form.EdRSEmployed.SetText("150");
  EXPECT_EQ(SplitOf(form), (Split{"100", "x", "0"}));
  form.EdRSEmployed.SetText("1a");
  EXPECT_EQ(SplitOf(form), (Split{"1a", "x", "100"}));
  EXPECT_TRUE(ui.messages.empty());
}

TEST(OthersTab, ShowsItsFourGroupBoxesInOrder) {
  TMainForm form;
  std::vector<std::string> boxes;
  for (TControl* c : form.TSOthers.Children())
    if (c->Kind() == ControlKind::GroupBox) boxes.push_back(c->Caption());
  EXPECT_EQ(boxes, (std::vector<std::string>{" 随机模式 ", " MOD支持 ", " 贼与异族暴动 ", " AI强化 "}));
  EXPECT_EQ(form.TSOthers.Parent(), &form.PageCtrl);
  EXPECT_EQ(form.PageCtrl.Pages()[12], &form.TSOthers);
  EXPECT_EQ(SplitOf(form), (Split{"50", "30", "20"}));
  EXPECT_TRUE(form.EdRSUnfound.ReadOnly);
  EXPECT_FALSE(form.EdRSEmployed.ReadOnly);
  EXPECT_EQ(form.EdRSEmployed.Parent(), &form.GroupBox19);
  EXPECT_EQ(form.CbBxAIArmyPolicy.Parent(), &form.GroupBox29);
  EXPECT_EQ(form.EdSpinEGStart.MinValue(), 700);
  EXPECT_EQ(form.EdSpinEGStart.MaxValue(), 800);
  EXPECT_EQ(form.EdSpinEGEnd.MaxValue(), 799);
  EXPECT_EQ(form.CbBxRebellionTL5.Items().back(), "随机");
  EXPECT_EQ(form.CbBxRebellionTL4.Items().size(), 5u);
}

}  // namespace
}  // namespace kelm
