// The internal-affairs tab's configuration elements: the 59 elements in
// their order, the shapes the Parts give (AdminCost's 22 attributes,
// AdminRecoverCity without a switch, the second switches), and the round
// trip of every control of the tab with distinct values.
#include "rules/politic/config.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/support/config_tab.h"

namespace kelm::config {
namespace {

using test::Doc;

// The tab's test description: the politics elements, the TSPolitic page as the root of the
// controls to cover, and an after hook for the round trip.
const test::ConfigTab kTab{
    .groups = {&PoliticRuleElements()},
    .roots = [](TMainForm& f) { return test::Controls{&f.TSPolitic}; },
    .after =
        [](TMainForm& f, bool flip) {
          if (flip) f.CbBx6BSalary.SetItemIndex(-1);  // travels as -1
        },
};

TEST(PoliticConfig, FiftyNineElementsFromDevelopSpeedToKeepBuilding) {
  const auto& elements = PoliticRuleElements().elements;
  // The vector starts at KeepBuilding, yet the saved text below places DevelopSpeed before it.
  ASSERT_EQ(elements.size(), 59u);
  EXPECT_EQ(elements.front().name, "KeepBuilding");
  EXPECT_EQ(elements.back().name, "DevelopSpeed");
  EXPECT_EQ(CatalogueProblems(kTab.Groups()), std::vector<std::string>{});

  TMainForm form;
  // A fresh form saves every element with its default values and enable false.
  const std::string text = kTab.Save(form);
  EXPECT_LT(text.find("<DevelopSpeed enable=\"false\">100</DevelopSpeed>"), text.find("<KeepBuilding"));
  // The 22 attributes are enable, Admin0 to Admin19 and punish.
  EXPECT_NE(text.find(R"(<AdminCost enable="false" Admin0="20" Admin1="10" Admin2="20" Admin3="20" Admin4="20" Admin5="20" Admin6="50" Admin7="20" Admin8="10" Admin9="20" Admin10="20" Admin11="20" Admin12="20" Admin13="5" Admin14="10" Admin15="30" Admin16="30" Admin17="20" Admin18="20" Admin19="10" punish="10"/>)"),
            std::string::npos);
  // No enable attribute: the city recovery rows have no switch of their own.
  EXPECT_NE(text.find(R"(<AdminRecoverCity city0="20" city1="25" city2="28" city3="30" city4="32" city5="34"/>)"),
            std::string::npos);
  EXPECT_NE(text.find(R"(<SixBDiplomacy enable="false" index="3" value="50" all="false"/>)"), std::string::npos);
  EXPECT_NE(text.find(R"(<AdminRecover enable="false" base="10" attr="4" rate="20"/>)"), std::string::npos);
  EXPECT_NE(text.find(R"(<MultipleSearch enable="false"/>)"), std::string::npos);
}

TEST(PoliticConfig, SecondSwitchesFollowTheirOwnBoxes) {
  TMainForm form;
  FakeUi ui;
  form.ui = &ui;
  // Each second switch takes its own attribute, whatever the main switch says. machine="True"
  // leaves its box unchecked, so the capitalised spelling reads as false. The enable of
  // AdminRecoverCity checks no box.
  kTab.Load(form, Doc(R"(<SixBLoyalty enable="false" index="2" value="7" capture="true"/>)"
                     R"(<SixBProduction enable="true" index="1" value="9" machine="True"/>)"
                     R"(<AdminRecoverCity enable="true" city0="1" city1="2" city2="3" city3="4" city4="5" city5="6"/>)"));
  EXPECT_FALSE(form.CkBx6BLoyalty.Checked());
  EXPECT_TRUE(form.CkBx6BLoyaltyToCapture.Checked());
  EXPECT_EQ(form.CbBx6BLoyalty.ItemIndex(), 2);
  EXPECT_TRUE(form.CkBx6BProduction.Checked());
  EXPECT_FALSE(form.CkBx6BProductionToMachine.Checked());
  EXPECT_FALSE(form.CkBxAdminRecover.Checked());
  // The list's rows count from 1 here, so city5 lands in row 6.
  EXPECT_EQ(form.VLEAdminRecoverCity.Value(6), "6");
}

TEST(PoliticConfig, AnAdminCostWithoutARowSetsTheRowsBeforeIt) {
  TMainForm form;
  FakeUi ui;
  form.ui = &ui;
  // Admin3 is empty and Admin07 names no row, so Admin7 is missing.
  kTab.Load(form, Doc(R"(<AdminCost enable="true" Admin0="1" Admin1="2" Admin2="3" Admin3="" Admin4="5" Admin5="6" Admin6="7" Admin07="8" punish="9"/>)"));
  EXPECT_TRUE(form.CkBxAdminCost.Checked());
  // Row 4 shows Admin3's empty text, one row past the attribute index.
  EXPECT_EQ(form.VLEAdminCost.Value(4), "");
  EXPECT_EQ(form.VLEAdminCost.Value(7), "7");
  // Reading stops at the missing Admin7: row 8 and the punish edit keep their defaults, 20 and 10,
  // though punish is given as 9, and one message is shown.
  EXPECT_EQ(form.VLEAdminCost.Value(8), "20");
  EXPECT_EQ(form.EdAdminCostPunish.Text(), "10");
  EXPECT_EQ(ui.messages.size(), 1u);
}

KELM_CONFIG_ROUND_TRIP(BothCheckPatterns, PoliticRoundTrip, kTab);

TEST(PoliticRoundTripFixture, ChangesEveryValueOfTheTab) {
  const test::FixtureRun run = test::ExpectFixtureChangesEveryValue(kTab);
  // Counts the fixture's start lines whose text begins with the prefix; rfind at position 0 serves
  // as a starts-with test.
  const auto count = [&](const char* prefix) {
    return std::count_if(run.start.begin(), run.start.end(),
                         [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
  };
  EXPECT_EQ(count("CkBx"), 61);
  EXPECT_EQ(count("Ed"), 33);
  EXPECT_EQ(count("CbBx"), 28);
  EXPECT_EQ(run.titles, 2) << "the value lists' title rows";
}

}  // namespace
}  // namespace kelm::config
