// The tactics tab's configuration elements: the round trip of every control
// of the tab with distinct values (the grid's 81 cells included), the grid's
// reading, the navy switch's handler and the aptitude threshold list beside
// the level names.
#include "rules/tactics/config.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/general/config.h"
#include "rules/support/config_tab.h"

namespace kelm::config {
namespace {

using test::Doc;

// The tab as the shared round-trip helpers see it: the tactics group, the tactics page as the root
// whose controls they walk, and `after`, which sets the two radio pairs to opposite sides for the
// two values of `flip` and, for the flipped value only, leaves the damage filter with no item
// selected, so the two runs differ in these controls as well.
const test::ConfigTab kTab{
    .groups = {&TacticsRuleElements()},
    .roots = [](TMainForm& f) { return test::Controls{&f.TSTactics}; },
    .after =
        [](TMainForm& f, bool flip) {
          (flip ? f.RdBtnAtkHitsToExA : f.RdBtnAtkHitsToExB).SetChecked(true);
          (flip ? f.RdBtnForestNoAtkNU : f.RdBtnForestNoAtkAll).SetChecked(true);
          if (flip) f.CbBxDamagePlusFilter.SetItemIndex(-1);  // travels as -1
        },
};

// A fresh window is saved with every element at its default, so the checks below pin down those
// defaults and the order in which the group writes its elements.
TEST(TacticsConfig, TheGroupWritesItsFortyFourElementsFromBaseHitsToNaviFree) {
  TMainForm form;
  EXPECT_EQ(TacticsRuleElements().elements.size(), 44u);
  // Compared as a vector rather than tested for emptiness, so a failure prints each problem the
  // catalogue reports.
  EXPECT_EQ(CatalogueProblems(kTab.Groups()), std::vector<std::string>{});
  const std::string text = kTab.Save(form);
  // `find` returns npos for a missing element, and npos is larger than any position: a missing
  // BaseHits fails this check, but a missing NaviFree would pass it, and only the checks below
  // show that each element is present.
  EXPECT_LT(text.find("<BaseHits "), text.find("<NaviFree "));
  EXPECT_NE(text.find(R"(<ForestNoAtk enable="false">0</ForestNoAtk>)"), std::string::npos);
  EXPECT_NE(text.find(R"(<HitsPlusToEx enable="false" toEx="10">0</HitsPlusToEx>)"), std::string::npos);
  EXPECT_NE(text.find(R"(<HitsPlusLv enable="false" lv="1" unit="5"/>)"), std::string::npos);
  EXPECT_NE(text.find(R"(<DamagePlus enable="false" attr="1" threshold="70" mul="50" general="0" scen="0"/>)"),
            std::string::npos);
  // Attributes are named AvsA followed by the column and then the row, so AvsA11 to AvsA14
  // standing side by side shows that rows change fastest within a column.
  EXPECT_NE(text.find(R"(AvsA11="1" AvsA12="1.15" AvsA13="1" AvsA14="0.85")"), std::string::npos)
      << "column 1 first, rows 1 to 9";
  EXPECT_NE(text.find(R"(Atk0="70")"), std::string::npos);
  EXPECT_NE(text.find(R"(Atk31="0"/>)"), std::string::npos);
  EXPECT_NE(text.find(R"(range-reduce="20" Landform0="4000")"), std::string::npos);
}

// ---- Round trip ----------------------------------------------------------

KELM_CONFIG_ROUND_TRIP(BothPatterns, TacticsRoundTrip, kTab);

TEST(TacticsRoundTripFixture, ChangesEveryValueOfTheTab) {
  const test::FixtureRun run = test::ExpectFixtureChangesEveryValue(kTab);
  // `rfind(prefix, 0) == 0` looks only at position 0, so this counts the lines that start with the
  // grid's title prefix.
  const auto gridTitles = std::count_if(run.start.begin(), run.start.end(), [](const std::string& line) {
    return line.rfind("GridArmyVsArmy=title ", 0) == 0;
  });
  EXPECT_EQ(gridTitles, 19) << "the grid's title row and column";
  EXPECT_EQ(run.titles, 19 + 2) << "and the two value lists' title rows";
}

// ---- The counter grid ----------------------------------------------------

TEST(TacticsConfigGrid, AMissingCellKeepsItsTextTheOthersAreReadAndTheElementReportsIt) {
  // Every cell except column 3, row 5 is written, each with a value that depends only on its
  // column; for example, AvsA36 holds "2.3".
  TMainForm form;
  FakeUi ui;
  form.ui = &ui;
  std::string cells;
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r)
      if (!(c == 3 && r == 5)) cells += " AvsA" + std::to_string(c) + std::to_string(r) + "=\"2." + std::to_string(c) + "\"";
  kTab.Load(form, Doc("<ArmyVsArmy enable=\"true\" scen=\"1\"" + cells + "/>"));
  EXPECT_TRUE(form.CkBxArmyVsArmy.Checked());
  // The cell that has no attribute keeps the value the window held before the load.
  EXPECT_EQ(form.GridArmyVsArmy.Cell(3, 5), "1") << "the window's own value";
  EXPECT_EQ(form.GridArmyVsArmy.Cell(3, 6), "2.3");
  EXPECT_EQ(form.GridArmyVsArmy.Cell(9, 9), "2.9");
  EXPECT_EQ(form.CbBxArmyVsArmyScen.ItemIndex(), 1);
  // Exactly one message, and it comes from the missing cell; the eighty cells that are present add
  // none.
  EXPECT_EQ(ui.messages.size(), 1u);
}

// Unlike a missing attribute, an attribute that is present but empty overwrites its cell with ""
// and raises no message.
TEST(TacticsConfigGrid, AnEmptyAttributeEmptiesItsCell) {
  TMainForm form;
  FakeUi ui;
  form.ui = &ui;
  std::string cells;
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r)
      cells += " AvsA" + std::to_string(c) + std::to_string(r) + "=\"" + (c == 3 && r == 5 ? "" : "0.8") + "\"";
  kTab.Load(form, Doc("<ArmyVsArmy enable=\"false\" scen=\"0\"" + cells + "/>"));
  EXPECT_EQ(form.GridArmyVsArmy.Cell(3, 5), "");
  EXPECT_EQ(form.GridArmyVsArmy.Cell(5, 3), "0.8");
  // Column 0 holds the titles, which no attribute addresses, so the load leaves them as they were.
  EXPECT_EQ(form.GridArmyVsArmy.Cell(0, 1), "枪") << "titles stay";
  EXPECT_TRUE(ui.messages.empty());
}

// ---- Handlers and neighbours ---------------------------------------------

TEST(TacticsConfigNavy, TheNavySwitchEnablesItsOptionsWhenItChanges) {
  TMainForm form;
  ASSERT_FALSE(form.CkBxNavyFreeAdv.Enabled());
  kTab.Load(form, Doc(R"(<NaviFree enable="true"/><NoBoatInSea enable="true"/>)"));
  EXPECT_TRUE(form.CkBxNavyFree.Checked());
  for (TCheckBox* box : {&form.CkBxNavyFreeAdv, &form.CkBxNoBoatInSea, &form.CkBxNoShipInStream})
    EXPECT_TRUE(box->Enabled());
  EXPECT_TRUE(form.CkBxNoBoatInSea.Checked());
  // The second load reads into the same window, so NaviFree goes from checked to unchecked; that
  // change is what runs the handler that greys the advanced box.
  kTab.Load(form, Doc(R"(<NaviFree enable="false"/><NaviFreeAdv enable="true"/>)"));
  EXPECT_FALSE(form.CkBxNavyFreeAdv.Enabled());
  EXPECT_TRUE(form.CkBxNavyFreeAdv.Checked()) << "set whether enabled or not";
}

// Both groups are loaded together, so LevelName, which rebuilds the level list, and HitsPlusLv,
// which selects an entry in it, are read in the document's order.
TEST(TacticsConfigLevels, LevelNamesSelectLevelTwoAndTheLaterElementDecides) {
  const ElementGroup* const both[] = {&TacticsRuleElements(), &GeneralRuleElements()};
  std::string names;
  // One attribute per level, lv0name="N0" onward, so each entry can be found by its text.
  for (int level = 0; level < kLevelCount; ++level)
    names += " lv" + std::to_string(level) + "name=\"N" + std::to_string(level) + "\"";
  const std::string levelName = "<LevelName" + names + "/>";
  const std::string hitsPlusLv = R"(<HitsPlusLv enable="true" lv="9" unit="3"/>)";
  {
    TMainForm form;
    // HitsPlusLv comes first here: its lv 9 is selected, then reading the level names rebuilds the
    // list and leaves entry 2 selected.
    LoadConfigBytes(form, Doc(hitsPlusLv + levelName), both);
    EXPECT_EQ(form.CbBxAtkHitsPlusLv.ItemIndex(), 2);
    EXPECT_EQ(form.CbBxAtkHitsPlusLv.Items().at(2), "N2");
  }
  {
    TMainForm form;
    // With the names read first, lv 9 is selected afterwards in the rebuilt list and stays
    // selected.
    LoadConfigBytes(form, Doc(levelName + hitsPlusLv), both);
    EXPECT_EQ(form.CbBxAtkHitsPlusLv.ItemIndex(), 9);
    EXPECT_EQ(form.CbBxAtkHitsPlusLv.Items().size(), 16u);
  }
}

}  // namespace
}  // namespace kelm::config
