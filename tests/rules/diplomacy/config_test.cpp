// The diplomacy tab's configuration elements: names, attributes and order
// as a fresh window writes them, the round trip of every control of the tab
// with distinct values, and values missing part-way.
#include "rules/diplomacy/config.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "config/catalogue.h"
#include "config/config_file.h"
#include "config/reader.h"
#include "config/writer.h"
#include "support/fake_ui.h"

namespace kelm::config {
namespace {

const ElementGroup* const kGroups[] = {&DiplomacyRuleElements()};

std::string SaveText(TMainForm& form) { return ConfigDocumentText(form, kGroups); }
void LoadText(TMainForm& form, const std::string& text) { LoadConfigBytes(form, text, kGroups); }
std::string Doc(const std::string& elements) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Config>" + elements + "</Config>";
}

const char* const kFreshWindow[] = {
    R"(<AllianceProfit enable="false" TC="20" TN="10" MC="20" MN="10" MF="50" scholar="50" commerce="50"/>)",
    R"(<KeepFriendship enable="false"/>)",
    R"(<AllianceBreak enable="false"/>)",
    R"(<AmicableCost enable="false">1000</AmicableCost>)",
    R"(<RuseEffect enable="false" Rumor="10" Rebell="8" Faction="10"/>)",
    R"(<RuseCost enable="false" Rumor="200" Rebell="200" Faction="200"/>)",
};

TEST(DiplomacyConfig, AFreshWindowWritesTheSixElementsInReverseWritingOrder) {
  TMainForm form;
  std::string expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Config>";
  bool first = true;
  for (const char* line : kFreshWindow) {
    expected += (first ? "" : "\r\n  ") + std::string(line);
    first = false;
  }
  expected += "\r\n</Config>\r\n";
  EXPECT_EQ(SaveText(form), expected);
  EXPECT_EQ(DiplomacyRuleElements().elements.size(), 6u);
  EXPECT_EQ(CatalogueProblems(kGroups), std::vector<std::string>{});
}

TEST(DiplomacyConfig, TheGroupIsWrittenFirstOfTheRuleTabs) {
  const Catalogue groups = ConfigGroups();
  ASSERT_GE(groups.size(), 2u);
  EXPECT_EQ(groups[0], &DiplomacyRuleElements());
  EXPECT_EQ(groups[1]->name, "PoliticRuleElements");
}

std::vector<std::string> Snapshot(TMainForm& form) {
  std::vector<std::string> out;
  ForEachControl(form.TSDiplomacy, [&](TControl& c) {
    if (c.Kind() == ControlKind::CheckBox)
      out.push_back(c.Name() + (static_cast<TCheckBox&>(c).Checked() ? "=checked" : "=unchecked"));
    if (c.Kind() == ControlKind::Edit)
      out.push_back(c.Name() + "=[" + static_cast<TEdit&>(c).Text() + "]");
  });
  return out;
}

void SetDistinctValues(TMainForm& form, bool flip) {
  int n = 0;
  ForEachControl(form.TSDiplomacy, [&](TControl& c) {
    ++n;
    if (c.Kind() == ControlKind::CheckBox)
      static_cast<TCheckBox&>(c).SetChecked((n % 2 == 0) != flip);
    if (c.Kind() == ControlKind::Edit) static_cast<TEdit&>(c).SetText(std::to_string(3000 + n));
  });
}

class DiplomacyRoundTrip : public ::testing::TestWithParam<bool> {};

TEST_P(DiplomacyRoundTrip, EveryControlOfTheTabComesBackInAFreshWindow) {
  TMainForm written;
  SetDistinctValues(written, GetParam());
  const std::string text = SaveText(written);
  TMainForm fresh;
  FakeUi ui;
  fresh.ui = &ui;
  ASSERT_NE(Snapshot(fresh), Snapshot(written));
  LoadText(fresh, text);
  EXPECT_EQ(Snapshot(fresh), Snapshot(written));
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
  EXPECT_EQ(SaveText(fresh), text);
}

INSTANTIATE_TEST_SUITE_P(BothCheckPatterns, DiplomacyRoundTrip, ::testing::Bool());

TEST(DiplomacyRoundTripFixture, ChangesEveryValueOfTheTab) {
  TMainForm start, plain, flipped;
  SetDistinctValues(plain, false);
  SetDistinctValues(flipped, true);
  const auto s = Snapshot(start), a = Snapshot(plain), b = Snapshot(flipped);
  ASSERT_EQ(s.size(), 20u);  // 6 check boxes, 14 edits
  for (std::size_t i = 0; i < s.size(); ++i) EXPECT_TRUE(a[i] != s[i] || b[i] != s[i]) << s[i];
}

TEST(DiplomacyConfigReading, ValuesMissingPartWayAndNamesThatDiffer) {
  struct Case {
    const char* what;
    std::string elements;
    std::vector<std::string> messages;
    std::function<void(TMainForm&)> check;
  };
  const Case cases[] = {
      {"MN missing: the switch, TC, TN and MC set, the rest kept",
       R"(<AllianceProfit enable="true" TC="1" TN="2" MC="3" MF="5" scholar="6" commerce="7"/>)",
       {ElementErrorMessage("AllianceProfit")},
       [](TMainForm& f) {
         EXPECT_TRUE(f.CkBxAllianceProfit.Checked());
         EXPECT_EQ(f.EdAllianceProfitMC.Text(), "3");
         EXPECT_EQ(f.EdAllianceProfitMN.Text(), "10");
         EXPECT_EQ(f.EdAllianceProfitMF.Text(), "50");
         EXPECT_EQ(f.EdAPCommerce.Text(), "50");
       }},
      {"Scholar with a capital counts as missing",
       R"(<AllianceProfit enable="false" TC="1" TN="2" MC="3" MN="4" MF="5" Scholar="6" commerce="7"/>)",
       {ElementErrorMessage("AllianceProfit")},
       [](TMainForm& f) {
         EXPECT_EQ(f.EdAllianceProfitMF.Text(), "5");
         EXPECT_EQ(f.EdAPScholar.Text(), "50");
         EXPECT_EQ(f.EdAPCommerce.Text(), "50");
       }},
      {"an empty attribute clears its edit",
       R"(<AmicableCost enable="true"></AmicableCost><RuseEffect enable="true" Rumor="" Rebell="3" Faction="4"/>)",
       {},
       [](TMainForm& f) {
         EXPECT_EQ(f.EdAmicableCost.Text(), "");
         EXPECT_EQ(f.EdRumor.Text(), "");
       }},
      {"RuseEffect and RuseCost set six different edits",
       R"(<RuseEffect enable="true" Rumor="1" Rebell="2" Faction="3"/><RuseCost enable="true" Rumor="4" Rebell="5" Faction="6"/>)",
       {},
       [](TMainForm& f) {
         EXPECT_EQ(f.EdRumor.Text() + f.EdRebell.Text() + f.EdFaction.Text(), "123");
         EXPECT_EQ(f.EdRumorCost.Text() + f.EdRebellCost.Text() + f.EdFactionCost.Text(), "456");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TMainForm form;
    FakeUi ui;
    form.ui = &ui;
    LoadText(form, Doc(c.elements));
    EXPECT_EQ(ui.messages, c.messages);
    c.check(form);
  }
}

}  // namespace
}  // namespace kelm::config
