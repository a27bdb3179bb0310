// The other-rules tab's configuration elements: the 41 elements in their
// order, the shapes the Parts give (RebellionType's ten attributes, the nine
// of RandomScenario), the readings of their values, the random scenario's
// shares as the change handler keeps them, and the round trip of every
// control of the tab with distinct values.
#include "rules/others/config.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/support/config_tab.h"

namespace kelm::config {
namespace {

using test::Doc;

// Every test in this file goes through this one description. Its group is checked as a catalogue
// and its controls are walked from TSOthers. moreLines adds lines for the two spin edits, and
// after sets the spin values and two share edits, with flip choosing between two distinct sets.
const test::ConfigTab kTab{
    .groups = {&OthersRuleElements()},
    .roots = [](TMainForm& f) { return test::Controls{&f.TSOthers}; },
    .moreLines =
        [](TMainForm& f, std::vector<std::string>& out) {
          // Spin edits are no kind the walk takes.
          out.push_back("EdSpinEGStart=" + f.EdSpinEGStart.Text());
          // Both names begin with Ed, so ChangesEveryValueOfTheTab counts these two lines with the
          // edits, as 25 + 2.
          out.push_back("EdSpinEGEnd=" + f.EdSpinEGEnd.Text());
        },
    .after =
        [](TMainForm& f, bool flip) {
          // Both pairs differ from each other and from the saved defaults 700 and 799. The flipped
          // pair puts the start after the end, 777 against 745.
          f.EdSpinEGStart.SetValue(flip ? 777 : 712);
          f.EdSpinEGEnd.SetValue(flip ? 745 : 798);
          // Shares the handler lets through as they stand; it sets the third.
          f.EdRSEmployed.SetText(flip ? "44" : "37");
          // The handler gives the third share 100 - 37 - 41 = 22 plainly and 100 - 44 - 19 = 37
          // flipped. Neither pair goes above 100, so neither is cut.
          f.EdRSDiscovered.SetText(flip ? "19" : "41");
          if (flip) f.CbBxRebellionTS4.SetItemIndex(-1);  // travels as -1
        },
};

TEST(OthersConfig, FortyOneElementsFromAIInitResToRealRandom) {
  const auto& elements = OthersRuleElements().elements;
  // This is asserted rather than expected, so the indexed reads below never run past a shorter
  // list.
  ASSERT_EQ(elements.size(), 41u);
  EXPECT_EQ(elements.front().name, "AIInitRes");
  // Elements 15 and 16 pin the middle of the order, so a move inside the list fails here and not
  // only at its ends.
  EXPECT_EQ(elements[15].name, "AIAtkAndTrans");
  EXPECT_EQ(elements[16].name, "RebellionType");
  EXPECT_EQ(elements.back().name, "RealRandom");
  // An empty list means the catalogue check of the tab's groups found nothing to report.
  EXPECT_EQ(CatalogueProblems(kTab.Groups()), std::vector<std::string>{});
  // After the tables.
  EXPECT_EQ(test::CatalogueNeighbours(OthersRuleElements()),
            (std::pair<std::string, std::string>{"TechTableElements", "TechParameterElements"}));

  // A fresh form saves its defaults with every box unchecked, hence enable="false" on each line
  // checked below.
  TMainForm form;
  const std::string text = kTab.Save(form);
  // The saved text puts RealRandom, the last element, ahead of AIInitRes, the first, so the
  // writing order is not the element order.
  EXPECT_LT(text.find("<RealRandom enable=\"false\"/>"), text.find("<AIInitRes"));
  // RebellionType's ten attributes and RandomScenario's nine each sit on one line. The default
  // shares 50, 30 and 20 already add up to 100.
  for (const char* line : {
           R"(<RebellionType enable="false" TypeL1="4" TypeL2="1" TypeL3="4" TypeL4="2" TypeL5="0" TypeS1="0" TypeS2="2" TypeS3="0" TypeS4="2" TypeS5="0"/>)",
           R"(<RandomScenario enable="false" PofE="50" PofD="30" PofU="20" LoyaltyB="90" LoyaltyR="30" ContributionB="2" ContributionR="2" resource="10" adjust="25"/>)",
           R"(<RebellionGeneral enable="false" Geranal1="2" Geranal2="1"/>)",
           R"(<RebellionArmy enable="false">8000</RebellionArmy>)",
           R"(<EventGeneral enable="false" EgStart="700" EgEnd="799"/>)",
           R"(<AIArmyPolicy enable="false">0</AIArmyPolicy>)",
           R"(<AISoldierLimitDef enable="false">1000</AISoldierLimitDef>)",
           R"(<AIInitRes enable="false" normal="50" weapon="2"/>)",
           R"(<TreasurePicture enable="false">2100</TreasurePicture>)",
           R"(<SpecialPhoto enable="false"/>)",
       })
    EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST(OthersConfig, EmptyEditsAndListsWithoutAnItemAreSavedAsTheyStand) {
  TMainForm form;
  form.EdGeneralIntro.SetText("");
  form.EdNGContribution2.SetText("");
  // Index -1 is a list with no item selected, and it is saved as the text -1.
  form.CbBxUseEditedData.SetItemIndex(-1);
  const std::string text = kTab.Save(form);
  // An empty element text closes the element at once; it reads back as "".
  EXPECT_NE(text.find(R"(<GeneralIntro enable="false"/>)"), std::string::npos);
  EXPECT_NE(text.find(R"(Contribution2="")"), std::string::npos);
  EXPECT_NE(text.find(R"(<UseEditedData enable="false">-1</UseEditedData>)"), std::string::npos);
  // A fresh form holds the defaults again, so the checks below show that Load put the empty texts
  // and -1 in their place.
  TMainForm fresh;
  kTab.Load(fresh, text);
  EXPECT_EQ(fresh.EdGeneralIntro.Text(), "");
  EXPECT_EQ(fresh.EdNGContribution2.Text(), "");
  EXPECT_EQ(fresh.CbBxUseEditedData.ItemIndex(), -1);
}

// EgStart 650 and EgEnd 800 are not what the spin edits end with; the first read case expects 700
// and 799.
const std::string kEveryOther =
    R"(<EventGeneral enable="true" EgStart="650" EgEnd="800"/>)"
    R"(<UseEditedData enable="true">2</UseEditedData>)"
    R"(<RebellionType enable="true" TypeL1="0" TypeL2="1" TypeL3="2" TypeL4="3" TypeL5="5" TypeS1="2" TypeS2="1" TypeS3="0" TypeS4="2" TypeS5="1"/>)"
    R"(<GeneralIntro enable="true">abc</GeneralIntro>)";

TEST(OthersConfig, ReadingsOfTheirValues) {
  // Each case gives its name, the text to read, the messages it must raise and a check on the form
  // afterwards.
  const test::ReadCase cases[] = {
      {"values held by the controls", kEveryOther, {},
       [](TMainForm& f) {
         EXPECT_TRUE(f.CkBxEventGeneral.Checked());
         // The file's 650 and 800 come out as 700 and 799.
         EXPECT_EQ(f.EdSpinEGStart.Value(), 700);
         EXPECT_EQ(f.EdSpinEGEnd.Value(), 799);
         EXPECT_EQ(f.CbBxUseEditedData.Text(), "禁用有效");
         // TypeL5="5" selects item 5 of the list, and that item's text is checked here.
         EXPECT_EQ(f.CbBxRebellionTL5.Text(), "随机");
         EXPECT_EQ(f.CbBxRebellionTL4.ItemIndex(), 3);
         EXPECT_EQ(f.CbBxRebellionTS5.ItemIndex(), 1);
         EXPECT_EQ(f.EdGeneralIntro.Text(), "abc");  // only Apply refuses it
       }},
      {"an attribute missing", R"(<NGContribution enable="true" Contribution1="12"/>)",
       {ElementErrorMessage("NGContribution")},
       [](TMainForm& f) {
         // NGContribution lacks Contribution2, so the element is reported. Even so, the check box
         // and Contribution1 are taken, and the second edit keeps its default 1000.
         EXPECT_TRUE(f.CkBxNGContribution.Checked());
         EXPECT_EQ(f.EdNGContribution1.Text(), "12");
         EXPECT_EQ(f.EdNGContribution2.Text(), "1000");
       }},
  };
  test::ExpectReadCases(kTab, cases);
}

// The undiscovered share follows the other two as the change handler keeps
// them, whatever the file says: the three always add up to 100.
TEST(OthersConfig, TheRandomScenarioSharesAddUpToHundred) {
  // Traced through the cases: PofE 150 is cut to 100, which leaves 0 for the other two. 60 and 50
  // leave Discovered at 100 - 60 = 40. A pair within 100 sets Unfound to 100 minus their sum, so
  // after 10 and 20 the file's PofU 5 becomes 70.
  const test::ReadCase cases[] = {
      {"employed above 100",
       R"(<RandomScenario enable="true" PofE="150" PofD="30" PofU="20" LoyaltyB="1" LoyaltyR="2" ContributionB="3" ContributionR="4" resource="5" adjust="6"/>)",
       {},
       [](TMainForm& f) {
         EXPECT_EQ(f.EdRSEmployed.Text(), "100");
         EXPECT_EQ(f.EdRSDiscovered.Text(), "0");
         EXPECT_EQ(f.EdRSUnfound.Text(), "0");
         EXPECT_EQ(f.EdRSResourceAdjust.Text(), "6");
       }},
      {"a pair above 100",
       R"(<RandomScenario enable="true" PofE="60" PofD="50" PofU="5" LoyaltyB="1" LoyaltyR="2" ContributionB="3" ContributionR="4" resource="5" adjust="6"/>)",
       {},
       [](TMainForm& f) {
         EXPECT_EQ(f.EdRSDiscovered.Text(), "40");
         EXPECT_EQ(f.EdRSUnfound.Text(), "0");
       }},
      {"a third share that does not fit",
       R"(<RandomScenario enable="true" PofE="10" PofD="20" PofU="5" LoyaltyB="1" LoyaltyR="2" ContributionB="3" ContributionR="4" resource="5" adjust="6"/>)",
       {},
       [](TMainForm& f) { EXPECT_EQ(f.EdRSUnfound.Text(), "70"); }},
      {"the texts the edits already hold",
       R"(<RandomScenario enable="true" PofE="50" PofD="30" PofU="20" LoyaltyB="1" LoyaltyR="2" ContributionB="3" ContributionR="4" resource="5" adjust="6"/>)",
       {},
       [](TMainForm& f) { EXPECT_EQ(f.EdRSUnfound.Text(), "20"); }},
      {"a share that is no number",
       R"(<RandomScenario enable="true" PofE="x" PofD="30" PofU="20" LoyaltyB="1" LoyaltyR="2" ContributionB="3" ContributionR="4" resource="5" adjust="6"/>)",
       {},
       [](TMainForm& f) {
         // A share that is no number stays in its edit as written and counts as 0 for the rest:
         // 100 - 0 - 30 = 70.
         EXPECT_EQ(f.EdRSEmployed.Text(), "x");
         EXPECT_EQ(f.EdRSUnfound.Text(), "70");
       }},
      {"without PofU", R"(<RandomScenario enable="true" PofE="10" PofD="20" LoyaltyB="1"/>)",
       {ElementErrorMessage("RandomScenario")},
       [](TMainForm& f) {
         // Without PofU the element is reported. PofE and PofD, which come before it in the saved
         // order, are taken. LoyaltyB comes after it and keeps the default 90 although the text
         // gives 1.
         EXPECT_EQ(f.EdRSEmployed.Text(), "10");
         EXPECT_EQ(f.EdRSUnfound.Text(), "70");
         EXPECT_EQ(f.EdRSLoyaltyBase.Text(), "90");
       }},
  };
  test::ExpectReadCases(kTab, cases);
}

KELM_CONFIG_ROUND_TRIP(BothCheckPatterns, OthersRoundTrip, kTab);

TEST(OthersRoundTripFixture, ChangesEveryValueOfTheTab) {
  const test::FixtureRun run = test::ExpectFixtureChangesEveryValue(kTab);
  // rfind from position 0 can only match at the start, so this counts the lines whose name begins
  // with the prefix.
  const auto count = [&](const char* prefix) {
    return std::count_if(run.start.begin(), run.start.end(),
                         [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
  };
  // There is one check box per element, 41, which agrees with the element count checked in the
  // first test.
  EXPECT_EQ(count("CkBx"), 41);
  // The spin edits' names start with Ed too, so their two lines from moreLines add to the 25
  // edits.
  EXPECT_EQ(count("Ed"), 25 + 2) << "the edits and the two spin edits";
  // The twelve lists include UseEditedData and the ten rebel lists TL1..TL5 and TS1..TS5.
  EXPECT_EQ(count("CbBx"), 12);
}

}  // namespace
}  // namespace kelm::config
