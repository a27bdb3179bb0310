// The stratagem tab's configuration elements: their names, attributes and
// order as a fresh window writes them, the round trip of every control of
// the tab with distinct values, the flag texts of the two check lists and
// values missing part-way.
#include "rules/stratagem/config.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "rules/support/config_tab.h"

namespace kelm::config {
namespace {

using test::Doc;

// This is the tab's description for the shared config helpers: its one element group, the tab
// sheet as the root of its controls, and a step run after them with a flip flag.
const test::ConfigTab kTab{
    .groups = {&StratagemRuleElements()},
    .roots = [](TMainForm& f) { return test::Controls{&f.TSStratagem}; },
    .after =
        [](TMainForm& f, bool flip) {
          if (flip) f.CbBxStraFBStat.SetItemIndex(-1);  // travels as -1
        },
};

// The element lines of a fresh window, in file order.
const char* const kFreshWindow[] = {
    R"(<StraHitsLL enable="false">1</StraHitsLL>)",
    R"(<StraHitsUL enable="false">99</StraHitsUL>)",
    R"(<StraHitsToEx enable="false">10</StraHitsToEx>)",
    R"(<StraFireHitsPlus1 enable="false"/>)",
    R"(<StraFireHitsPlus2 enable="false"/>)",
    R"(<StraPoint enable="false" Stra0="10" Stra1="10" Stra2="15" Stra3="15" Stra4="10" Stra5="10" Stra6="20" Stra7="50" Stra8="50"/>)",
    R"(<StraRange enable="false" Range0="1" Range1="2" Range2="2" Range3="2" Range4="2" Range5="1" Range6="1" Range7="2" Range8="2"/>)",
    R"(<StraNHNoLimit enable="false"/>)",
    R"(<CalmStatus enable="false">1111100</CalmStatus>)",
    R"(<StraFBDamage enable="false">30</StraFBDamage>)",
    R"(<StraFBMorale enable="false">10</StraFBMorale>)",
    R"(<StraFBStatus enable="false" stat="0" prob="30"/>)",
    R"(<StraFBArea enable="false">00000100000000000000</StraFBArea>)",
    R"(<FireBaseDamage enable="false" DamageA="300" DamageB="100"/>)",
    R"(<FireTrapDamage enable="false" DamageA0="300" DamageB0="100" DamageA1="400" DamageB1="200" DamageA2="300" DamageB2="200" DamageA3="400" DamageB3="300" DamageA4="400" DamageB4="200" DamageA5="500" DamageB5="400" DamageA6="500" DamageB6="300"/>)",
    R"(<FireDamageReduce1 enable="false">500</FireDamageReduce1>)",
    R"(<FireDamageReduce2 enable="false" Property="0">50</FireDamageReduce2>)",
    R"(<HQExtend enable="false" HQ1="3" HQ2="5" HQ3="4"/>)",
    R"(<HZExtend enable="false" HZ1="1" HZ2="2"/>)",
    R"(<FireChaos enable="false" YHZ="50" HC="25"/>)",
    R"(<FireChaosYHQ enable="false"/>)",
    R"(<FireDeath enable="false" NDM="2" HDM="4"/>)",
    R"(<FireInjure enable="false">2</FireInjure>)",
    R"(<StoneDamage enable="false" DamageA="1500" DamageB="800"/>)",
    R"(<ThunderDamage enable="false" DamageA="1500" DamageB="700"/>)",
};

// The save of an untouched window must match `kFreshWindow` line for line. The group has 25
// elements, and the catalogue check reports no problems.
TEST(StratagemConfig, AFreshWindowWritesTheTwentyFiveElementsInReverseWritingOrder) {
  TMainForm form;
  EXPECT_EQ(kTab.Save(form), test::FileOfLines(kFreshWindow));
  EXPECT_EQ(StratagemRuleElements().elements.size(), 25u);
  EXPECT_EQ(CatalogueProblems(kTab.Groups()), std::vector<std::string>{});
}

// The group's place in the catalogue is fixed between these two neighbours.
TEST(StratagemConfig, TheGroupComesBetweenTheCastleAndTheTacticsGroups) {
  EXPECT_EQ(test::CatalogueNeighbours(StratagemRuleElements()),
            (std::pair<std::string, std::string>{"CastleRuleElements", "TacticsRuleElements"}));
}

// ---- Round trip ----------------------------------------------------------

KELM_CONFIG_ROUND_TRIP(BothCheckPatterns, StratagemRoundTrip, kTab);

TEST(StratagemRoundTripFixture, ChangesEveryValueOfTheTab) {
  // The fixture must change every value of the tab. The four title rows of its value lists are
  // counted apart, since they are not values.
  EXPECT_EQ(test::ExpectFixtureChangesEveryValue(kTab).titles, 4) << "the value lists' title rows";
}

// ---- Reading -------------------------------------------------------------

std::string Flags(const TCheckListBox& list) {
  // This gives one character per list item in item order, '1' when checked and '0' otherwise,
  // which is the same form as the element text.
  std::string flags;
  for (int i = 0; i < list.Count(); ++i) flags += list.Checked(i) ? '1' : '0';
  return flags;
}

TEST(StratagemConfigReading, FlagTextsSetTheFlagsTheyHaveAndClearTheRest) {
  struct Case {
    const char* what;
    std::string text;
    std::string calm;
  };
  // Flags are set by position. A '1' sets its item and any other character clears it, including a
  // space, a letter or a full-width '１'. For example, "1 a１1x01" sets items 1 and 5, and its
  // eighth character falls past the seven items. A text shorter than the list clears the remaining
  // items.
  const Case cases[] = {
      {"101", "101", "1010000"},
      {"ten characters: the first seven", "0000001111", "0000001"},
      {"other characters clear", "1 a１1x01", "1000100"},
      {"a double-byte character is one flag", "1混1", "1010000"},
      {"seven ones", "1111111", "1111111"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TMainForm form;
    FakeUi ui;
    form.ui = &ui;
    kTab.Load(form, Doc("<CalmStatus enable=\"true\">" + c.text + "</CalmStatus>"));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(form.CkBxCalmStatus.Checked());
    EXPECT_EQ(Flags(form.CkLstCalmStatus), c.calm);
  }
  TMainForm form;
  kTab.Load(form, Doc("<StraFBArea enable=\"false\">1</StraFBArea>"));
  // A one-character text on the 20-item area list sets the first item and clears the other
  // nineteen.
  EXPECT_EQ(Flags(form.CkLstStraFBArea), "10000000000000000000");
  kTab.Load(form, Doc("<StraFBArea enable=\"false\">" + std::string(20, '1') + "</StraFBArea>"));
  EXPECT_EQ(Flags(form.CkLstStraFBArea), std::string(20, '1'));
  // The item texts follow the status names; they change nothing in the text.
  form.CkLstCalmStatus.SetItem(0, "其它");
  // After renaming item 0, the saved text still reads the fresh flags, so item texts play no part
  // in the flag string.
  EXPECT_NE(kTab.Save(form).find("<CalmStatus enable=\"false\">1111100</CalmStatus>"), std::string::npos);
}

TEST(StratagemConfigReading, ValuesMissingPartWay) {
  // Attributes are read in order, and the first missing or bad one stops the element. The values
  // before it are set, the ones after it keep their current values, and one element error names
  // the element. The switch is read first, so it is checked in each failing case.
  const test::ReadCase cases[] = {
      {"a check list without text keeps its flags", R"(<CalmStatus enable="true"/>)",
       {ElementErrorMessage("CalmStatus")},
       [](TMainForm& f) {
         EXPECT_TRUE(f.CkBxCalmStatus.Checked());
         EXPECT_EQ(Flags(f.CkLstCalmStatus), "1111100");
       }},
      {"Stra5 missing: five rows set, four kept",
       R"(<StraPoint enable="true" Stra0="1" Stra1="2" Stra2="3" Stra3="4" Stra4="5"/>)",
       {ElementErrorMessage("StraPoint")},
       [](TMainForm& f) {
         EXPECT_TRUE(f.CkBxStraPoint.Checked());
         // The value rows start at 1, below the title row, so `Stra0`…`Stra4` fill rows 1–5 while
         // row 6 keeps the fresh 10.
         for (int row = 1; row <= 5; ++row) EXPECT_EQ(f.VLEStraPoint.Value(row), std::to_string(row));
         EXPECT_EQ(f.VLEStraPoint.Value(6), "10");
         EXPECT_EQ(f.VLEStraPoint.Value(9), "50");
         EXPECT_EQ(f.VLEStraPoint.Key(1), "火计");
       }},
      {"DamageB3 missing: A rows 1..4 and B rows 1..3 set",
       R"(<FireTrapDamage enable="true" DamageA0="1" DamageB0="2" DamageA1="3" DamageB1="4" DamageA2="5" DamageB2="6" DamageA3="7" DamageA4="9" DamageB4="10"/>)",
       {ElementErrorMessage("FireTrapDamage")},
       [](TMainForm& f) {
         // Attributes are read as A0, B0, A1, B1 and so on. The missing `DamageB3` therefore stops
         // before `DamageA4`, and A row 5 keeps 400 while B row 4 keeps 300.
         EXPECT_EQ(f.VLEFDA.Value(4), "7");
         EXPECT_EQ(f.VLEFDA.Value(5), "400");
         EXPECT_EQ(f.VLEFDB.Value(3), "6");
         EXPECT_EQ(f.VLEFDB.Value(4), "300");
       }},
      {"stat 3 selects the fourth status", R"(<StraFBStatus enable="true" stat="3" prob="44"/>)", {},
       [](TMainForm& f) {
         EXPECT_EQ(f.CbBxStraFBStat.ItemIndex(), 3);
         EXPECT_EQ(f.EdStraFBProb.Text(), "44");
       }},
      {"stat x ends the element before prob", R"(<StraFBStatus enable="true" stat="x" prob="44"/>)",
       {ElementErrorMessage("StraFBStatus")},
       [](TMainForm& f) {
         EXPECT_TRUE(f.CkBxStraFBStatus.Checked());
         // A non-numeric stat stops the read, so the combo keeps index 0 and the probability edit
         // keeps 30, even though `prob` is present.
         EXPECT_EQ(f.CbBxStraFBStat.ItemIndex(), 0);
         EXPECT_EQ(f.EdStraFBProb.Text(), "30");
       }},
      {"stat 7 selects nothing", R"(<StraFBStatus enable="false" stat="7" prob="1"/>)", {},
       [](TMainForm& f) { EXPECT_EQ(f.CbBxStraFBStat.ItemIndex(), -1); }},
      {"Property 4 selects 魅, then the text", R"(<FireDamageReduce2 enable="true" Property="4">77</FireDamageReduce2>)",
       {},
       [](TMainForm& f) {
         EXPECT_EQ(f.CbBxFireDamageReduce2.Text(), "魅");
         EXPECT_EQ(f.EdFireDamageReduce2.Text(), "77");
       }},
      {"HQ2 missing: HQ1 set, HQ2 and HQ3 kept", R"(<HQExtend enable="true" HQ1="2" HQ3="1"/>)",
       {ElementErrorMessage("HQExtend")},
       [](TMainForm& f) {
         EXPECT_EQ(f.EdHQExtend1.Text(), "2");
         // `HQ3` is present but comes after the missing `HQ2`, so it is not read either.
         EXPECT_EQ(f.EdHQExtend2.Text(), "5");
         EXPECT_EQ(f.EdHQExtend3.Text(), "4");
       }},
      {"a later element wins", R"(<StoneDamage enable="true" DamageA="1" DamageB="2"/><StoneDamage enable="false" DamageA="3" DamageB="4"/>)",
       {},
       [](TMainForm& f) {
         // When an element appears twice, the second one is read last and its values stand.
         EXPECT_FALSE(f.CkBxStoneDamage.Checked());
         EXPECT_EQ(f.EdStoneDamageA.Text(), "3");
         EXPECT_EQ(f.EdStoneDamageB.Text(), "4");
       }},
  };
  test::ExpectReadCases(kTab, cases);
}

}  // namespace
}  // namespace kelm::config
