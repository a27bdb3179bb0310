// The population tab's configuration elements: the 28 elements as a fresh
// window writes them and their place among the groups, the round trip of
// every control of the tab with distinct values, and values read in part.
#include "rules/national/config.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "rules/support/config_tab.h"

namespace kelm::config {
namespace {

// Binds the population element group to the controls under the TSNational tab; when the after hook
// gets flip set, it clears the mayor attribute combo's selection, so index -1 also gets a pass.
const test::ConfigTab kTab{
    .groups = {&PopulationRuleElements()},
    .roots = [](TMainForm& f) { return test::Controls{&f.TSNational}; },
    .after =
        [](TMainForm& f, bool flip) {
          if (flip) f.CbBxPopuIncMayorAttr.SetItemIndex(-1);  // travels as -1
        },
};

// The file a fresh window saves, one line per element in the order written; each enable is false
// and each value is the control's starting value, which the read cases below expect to survive.
const char* const kFreshWindow[] = {
    R"(<PopulationOverall enable="false" labelA="城市人口" labelB="农村人口"/>)",
    R"(<PopulationCitizenUL enable="false" city="1500000" pass="100000" port="500000"/>)",
    R"(<PopulationVillageUL enable="false" city="7500000" pass="500000" port="2500000"/>)",
    R"(<IndependentTaxes enable="false"/>)",
    R"(<CitizenTaxRate enable="false" city="10" pass="10" port="10"/>)",
    R"(<VillageTaxRate enable="false" city="50" pass="50" port="50"/>)",
    R"(<MarketPopuModifier enable="false" unit="1000" llimit="10" ulimit="150"/>)",
    R"(<FarmPopuModifier enable="false" unit="4000" llimit="10" ulimit="150"/>)",
    R"(<PopuIncGlobalRatio enable="false">20</PopuIncGlobalRatio>)",
    R"(<PopuIncMayorAttr enable="false">3</PopuIncMayorAttr>)",
    R"(<PopuIncSafety enable="false" citizen="80" village="60"/>)",
    R"(<PopuIncDevelop enable="false" city="100" pass="0" port="20"/>)",
    R"(<PopuIncBigCity enable="false">20</PopuIncBigCity>)",
    R"(<PopuIncHarvest enable="false" citizen="5" village="25"/>)",
    R"(<PopuConvert enable="false" safety="80" ratio="10"/>)",
    R"(<PopuMigrate enable="false" scale="20" ratio="10"/>)",
    R"(<PopuRecruitDec enable="false" PLY="100" COM="50"/>)",
    R"(<PopuConqDec enable="false" mul="30" min="50"/>)",
    R"(<PopuPlunDec enable="false">2</PopuPlunDec>)",
    R"(<PopuBesgDec enable="false">5</PopuBesgDec>)",
    R"(<PopuLocustDec enable="false" CitizenMin="0" CitizenMax="2" VillageMin="0" VillageMax="4"/>)",
    R"(<PopuPlagueDec enable="false" CitizenMin="2" CitizenMax="4" VillageMin="4" VillageMax="8"/>)",
    R"(<PopuTPRatio enable="false" citizen="5" village="2"/>)",
    R"(<CapitalTPRatio enable="false" capital="200" normal="50"/>)",
    R"(<ScholarCity enable="false" plus="100"/>)",
    R"(<PeaceDownLimit enable="false">5</PeaceDownLimit>)",
    R"(<PatrolEffi enable="false">100</PatrolEffi>)",
    R"(<PatrolFee enable="false" type="0" unit="100000">100</PatrolFee>)",
};

TEST(PopulationConfig, AFreshWindowWritesTheTwentyEightElementsFromPopulationOverallToPatrolFee) {
  TMainForm form;
  // The whole file is compared, so a moved element, a renamed attribute or a changed starting
  // value fails here.
  EXPECT_EQ(kTab.Save(form), test::FileOfLines(kFreshWindow));
  // Matches the 28 lines of kFreshWindow; an element added to the group must be added to both.
  EXPECT_EQ(PopulationRuleElements().elements.size(), 28u);
  // The catalogue check over the tab's groups must report no problem at all.
  EXPECT_EQ(CatalogueProblems(kTab.Groups()), std::vector<std::string>{});
}

TEST(PopulationConfig, TheGroupIsWrittenJustBeforeDiplomacy) {
  // The second name from CatalogueNeighbours is the group written right after this one.
  EXPECT_EQ(test::CatalogueNeighbours(PopulationRuleElements()).second, "DiplomacyRuleElements");
}

KELM_CONFIG_ROUND_TRIP(BothCheckPatterns, PopulationRoundTrip, kTab);

TEST(PopulationRoundTripFixture, ChangesEveryValueOfTheTab) {
  const test::FixtureRun run = test::ExpectFixtureChangesEveryValue(kTab);
  // Pins the number of edits made by the fixture run, so a control added to or dropped from the
  // tab changes this count.
  EXPECT_EQ(run.edits, 56);
}

// Each element sets what it holds and stops at the first value it lacks.
TEST(PopulationConfig, ElementsReadInPartKeepTheRest) {
  // Each case gives a title, the element read, the error messages it must raise (empty when none)
  // and checks on the window afterwards.
  const test::ReadCase cases[] = {
      {"names longer than the edits take",
       R"(<PopulationOverall enable="true" labelA="一二三四五六" labelB="农村人口"/>)",
       {},
       [](TMainForm& f) {
         EXPECT_TRUE(f.CkBxEnablePopulation.Checked());
         // All six characters are kept, even though the title calls them longer than the edit
         // takes.
         EXPECT_EQ(f.EdPopuAText.Text(), "一二三四五六");
       }},
      {"a cap group without its port",
       R"(<PopulationCitizenUL enable="true" city="60000" pass="70000"/>)",
       {ElementErrorMessage("PopulationCitizenUL")},
       [](TMainForm& f) {
         EXPECT_TRUE(f.CkBxCitizenUL.Checked());
         EXPECT_EQ(f.EdCitizenULPass.Text(), "70000");
         // With port missing, city and pass are still read, but the port edit keeps the 500000 it
         // started with.
         EXPECT_EQ(f.EdCitizenULPort.Text(), "500000");
       }},
      {"an empty port is a value", R"(<PopulationCitizenUL enable="false" city="1" pass="2" port=""/>)", {},
       [](TMainForm& f) { EXPECT_EQ(f.EdCitizenULPort.Text(), ""); }},
      {"the mayor's attribute by index", R"(<PopuIncMayorAttr enable="true">1</PopuIncMayorAttr>)", {},
       [](TMainForm& f) { EXPECT_EQ(f.CbBxPopuIncMayorAttr.Text(), "武"); }},
      {"an attribute that is no number", R"(<PopuIncMayorAttr enable="true">x</PopuIncMayorAttr>)",
       {ElementErrorMessage("PopuIncMayorAttr")},
       [](TMainForm& f) {
         EXPECT_TRUE(f.CkBxPopuIncMayorAttr.Checked());
         // "x" stops the read after the switch, so the combo keeps its starting index 3 from
         // kFreshWindow.
         EXPECT_EQ(f.CbBxPopuIncMayorAttr.ItemIndex(), 3);
       }},
      {"the patrol fee: text, kind, unit", R"(<PatrolFee enable="true" type="1" unit="120000">300</PatrolFee>)", {},
       [](TMainForm& f) {
         EXPECT_EQ(f.EdPatrolFee.Text(), "300");
         // type="1" selects the second entry of the fee kind combo by index.
         EXPECT_EQ(f.CbBxPatrolFeeType.Text(), "单位人口费用");
         EXPECT_EQ(f.EdPatrolFeeUnit.Text(), "120000");
       }},
      {"a patrol fee kind that is no number", R"(<PatrolFee enable="true" type="abc" unit="120000">300</PatrolFee>)",
       {ElementErrorMessage("PatrolFee")},
       [](TMainForm& f) {
         EXPECT_EQ(f.EdPatrolFee.Text(), "300");
         // "abc" stops the read at type: the text 300 was already taken, but the kind stays at
         // index 0 and the unit keeps 100000 although 120000 was given.
         EXPECT_EQ(f.CbBxPatrolFeeType.ItemIndex(), 0);
         EXPECT_EQ(f.EdPatrolFeeUnit.Text(), "100000");
       }},
      {"locusts without VillageMin",
       R"(<PopuLocustDec enable="true" CitizenMin="5" CitizenMax="6" VillageMax="7"/>)",
       {ElementErrorMessage("PopuLocustDec")},
       [](TMainForm& f) {
         EXPECT_EQ(f.EdCitizenLocustDecMax.Text(), "6");
         // The read stops at the missing VillageMin: CitizenMin and CitizenMax are set, VillageMin
         // stays 0, and VillageMax stays 4 even though 7 is present.
         EXPECT_EQ(f.EdVillageLocustDecMin.Text(), "0");
         EXPECT_EQ(f.EdVillageLocustDecMax.Text(), "4");
       }},
      {"independent taxes read their switch only", R"(<IndependentTaxes enable="true" city="1">x</IndependentTaxes>)",
       {}, [](TMainForm& f) { EXPECT_TRUE(f.CkBxIndependentTaxes.Checked()); }},
  };
  // Runs every case against kTab, checking both the reported errors and the window state.
  test::ExpectReadCases(kTab, cases);
}

}  // namespace
}  // namespace kelm::config
