// The diplomacy tab's configuration elements: names, attributes and order
// as a fresh window writes them, the round trip of every control of the tab
// with distinct values, and values missing part-way.
#include "rules/diplomacy/config.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "rules/support/config_tab.h"

namespace kelm::config {
namespace {

// No leftOut and no after are given. Every control under TSDiplomacy is therefore covered by the
// diplomacy group, and no radio state needs setting between runs.
const test::ConfigTab kTab{
    .groups = {&DiplomacyRuleElements()},
    .roots = [](TMainForm& f) { return test::Controls{&f.TSDiplomacy}; },
};

const char* const kFreshWindow[] = {
    R"(<AllianceProfit enable="false" TC="20" TN="10" MC="20" MN="10" MF="50" scholar="50" commerce="50"/>)",
    R"(<KeepFriendship enable="false"/>)",
    R"(<AllianceBreak enable="false"/>)",
    R"(<AmicableCost enable="false">1000</AmicableCost>)",
    R"(<RuseEffect enable="false" Rumor="10" Rebell="8" Faction="10"/>)",
    R"(<RuseCost enable="false" Rumor="200" Rebell="200" Faction="200"/>)",
};

// The whole text of a fresh window must equal the six lines, which fixes names, attribute order
// and defaults. The count of 6 must agree with those lines.
TEST(DiplomacyConfig, AFreshWindowWritesTheSixElementsInReverseWritingOrder) {
  TMainForm form;
  EXPECT_EQ(kTab.Save(form), test::FileOfLines(kFreshWindow));
  EXPECT_EQ(DiplomacyRuleElements().elements.size(), 6u);
  EXPECT_EQ(CatalogueProblems(kTab.Groups()), std::vector<std::string>{});
}

// After the tables' groups.
TEST(DiplomacyConfig, TheGroupIsWrittenFirstOfTheRuleTabs) {
  // CatalogueNeighbours gives the groups just before and after this one in the catalogue.
  // Diplomacy must sit between PackageOrderElements and PoliticRuleElements.
  EXPECT_EQ(test::CatalogueNeighbours(DiplomacyRuleElements()),
            (std::pair<std::string, std::string>{"PackageOrderElements", "PoliticRuleElements"}));
}

KELM_CONFIG_ROUND_TRIP(BothCheckPatterns, DiplomacyRoundTrip, kTab);

TEST(DiplomacyRoundTripFixture, ChangesEveryValueOfTheTab) {
  const test::FixtureRun run = test::ExpectFixtureChangesEveryValue(kTab);
  // The fixture's starting values cover all 22 controls: 2 group boxes, 6 check boxes and 14
  // edits. 14 edits were changed.
  EXPECT_EQ(run.start.size(), 22u) << "2 group boxes, 6 check boxes, 14 edits";
  EXPECT_EQ(run.edits, 14);
}

TEST(DiplomacyConfigReading, ValuesMissingPartWayAndNamesThatDiffer) {
  const test::ReadCase cases[] = {
      {"MN missing: the switch, TC, TN and MC set, the rest kept",
       R"(<AllianceProfit enable="true" TC="1" TN="2" MC="3" MF="5" scholar="6" commerce="7"/>)",
       {ElementErrorMessage("AllianceProfit")},
       [](TMainForm& f) {
         // Reading stops at the missing MN with an error. enable, TC, TN and MC are already set,
         // while MN and everything after it keep their fresh values (10, 50, 50).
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
         // Attribute names are case-sensitive. "Scholar" counts as missing scholar, so MF before
         // it is read, and scholar and commerce keep their fresh 50.
         EXPECT_EQ(f.EdAllianceProfitMF.Text(), "5");
         EXPECT_EQ(f.EdAPScholar.Text(), "50");
         EXPECT_EQ(f.EdAPCommerce.Text(), "50");
       }},
      {"an empty attribute clears its edit",
       R"(<AmicableCost enable="true"></AmicableCost><RuseEffect enable="true" Rumor="" Rebell="3" Faction="4"/>)",
       {},
       [](TMainForm& f) {
         // Empty element text and an empty attribute both set an empty edit rather than keeping
         // the default, and neither reports an error.
         EXPECT_EQ(f.EdAmicableCost.Text(), "");
         EXPECT_EQ(f.EdRumor.Text(), "");
       }},
      {"RuseEffect and RuseCost set six different edits",
       R"(<RuseEffect enable="true" Rumor="1" Rebell="2" Faction="3"/><RuseCost enable="true" Rumor="4" Rebell="5" Faction="6"/>)",
       {},
       [](TMainForm& f) {
         // RuseEffect and RuseCost share attribute names but fill different edits. Concatenating
         // the texts checks all three edits of each element in one comparison.
         EXPECT_EQ(f.EdRumor.Text() + f.EdRebell.Text() + f.EdFaction.Text(), "123");
         EXPECT_EQ(f.EdRumorCost.Text() + f.EdRebellCost.Text() + f.EdFactionCost.Text(), "456");
       }},
  };
  test::ExpectReadCases(kTab, cases);
}

}  // namespace
}  // namespace kelm::config
