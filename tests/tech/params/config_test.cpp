// The technology parameter elements: what a fresh window writes (switch,
// number, attributes in their own names and order), the round trip of every
// control of the two group boxes with distinct values, and the reader's
// clamping of numbers, radio choice and status choice.
#include "tech/params/config.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/reader.h"
#include "rules/support/config_tab.h"
#include "tech/params/tech_params.h"

namespace kelm::config {
namespace {

// The spin edits are no kind the shared walk sets: they get values of their
// own here, as lines of the snapshot.
void SetSpins(TMainForm& f, bool flip) {
  // The value is (i * 7 + 5) % 66 - 1, or with 33 in place of 5 when `flip` is set, so it always
  // lies in -1..64. The first spin gets 4 or 32 and the second 11 or 39. The two patterns differ
  // by 28, never a multiple of 66, so every spin changes between them.
  int i = 0;
  for (const tech::TechParam& p : tech::TechParams()) (f.*p.spin).SetValue((i++ * 7 + (flip ? 33 : 5)) % 66 - 1);
}
// One "Name=Value" line per spin edit, in TechParams order, so the snapshot compares the spin
// values too.
void SpinLines(TMainForm& f, std::vector<std::string>& out) {
  for (const tech::TechParam& p : tech::TechParams())
    out.push_back((f.*p.spin).Name() + "=" + std::to_string((f.*p.spin).Value()));
}

// The tab that the shared helpers save, read and walk: the elements of TechParameterElements over
// the controls under GroupBox4 and GroupBox55.
const test::ConfigTab kTab{
    .groups = {&TechParameterElements()},
    .roots = [](TMainForm& f) { return test::Controls{&f.GroupBox4, &f.GroupBox55}; },
    // The technology tables and their switches, in the same group box.
    .leftOut = [](TMainForm& f) {
      // Returned as the controls left out of the walk, although they stand under the roots.
      return test::Controls{&f.CkBxExpandTech, &f.CkBxShowExclusiveTech, &f.PnlTechSL, &f.PCTech};
    },
    .moreLines = SpinLines,
    .after =
        [](TMainForm& f, bool flip) {
          // Runs after the shared values are set. Zero or Half is checked, never the Nrml a fresh
          // window has, so the select attribute differs from the fresh file and between the two
          // patterns.
          SetSpins(f, flip);
          (flip ? f.RdBtnMilitarySPGainZero : f.RdBtnMilitarySPGainHalf).SetChecked(true);
        },
};

// The whole text kTab writes for the form as it stands.
std::string Saved(TMainForm& form) { return kTab.Save(form); }

// Where `line` stands in the file, npos when it is not there.
std::size_t At(const std::string& text, const std::string& line) { return text.find(line); }

TEST(TechParameterConfig, AFreshWindowWritesEveryElementWithItsSwitchNumberAndAttributes) {
  TMainForm form;
  const std::string text = Saved(form);
  // The count pins the catalogue size: adding or removing an element must change this number.
  EXPECT_EQ(TechParameterElements().elements.size(), 105u);
  // The catalogue checker finds nothing wrong with the groups of the tab.
  EXPECT_EQ(CatalogueProblems(kTab.Groups()), std::vector<std::string>{});
  // In file order: the technique rules, then the pages from 枪 to 建2, each
  // from its top row down.
  const char* const lines[] = {
      R"(<SPGain enable="false">50</SPGain>)",
      R"(<SPLimit enable="false">10000</SPLimit>)",
      R"(<SPAutoGain enable="false" HDSkill="2" YXSkill="2" TQSkill="5"/>)",
      R"(<MilitarySPGain enable="false" select="nrml"/>)",
      R"(<TechQAAtk enable="false" atk="10">3</TechQAAtk>)",
      R"(<TechQAStatus enable="false" type="5" rate="50" turn="3">-1</TechQAStatus>)",
      R"(<TechJILongBlock enable="false" rate="30">5</TechJILongBlock>)",
      R"(<TechQIMov1 enable="false" mov="4">13</TechQIMov1>)",
      R"(<TechQIMov2 enable="false" mov="2">15</TechQIMov2>)",
      R"(<TechQICharge enable="false" charge="5">-1</TechQICharge>)",
      R"(<TechQIArcher enable="false">-1</TechQIArcher>)",
      R"(<TechWPMS enable="false">28</TechWPMS>)",
      R"(<TechSPDJ enable="false">22</TechSPDJ>)",
      R"(<TechNavigation enable="false">64</TechNavigation>)",
      R"(<TechLogistics enable="false" rate="50">-1</TechLogistics>)",
      R"(<TechTransmitMov enable="false" mov="3">32</TechTransmitMov>)",
      R"(<TechMorale enable="false" morale="20">16</TechMorale>)",
      R"(<TechLadder enable="false" wpsp="20" other="40">19</TechLadder>)",
      R"(<TechFireTrapDmg enable="false" DmgA="300" DmgB="100">31</TechFireTrapDmg>)",
      R"(<TechWallRepair enable="false" RepairA="150" RepairB="100">24</TechWallRepair>)",
      R"(<TechFortLimit1 enable="false" ExpandA="30000" ExpandM="30000" ExpandR="300000">33</TechFortLimit1>)",
      R"(<TechFortLimit2 enable="false" ExpandE="30000" ExpandH="30000" ExpandW="0" ExpandS="0">33</TechFortLimit2>)",
      R"(<TechDefEnhence enable="false" damage="200">27</TechDefEnhence>)",
      R"(<TechFortSlow enable="false" movement="2">-1</TechFortSlow>)",
      R"(<TechSecurity enable="false" prob="50">34</TechSecurity>)",
      R"(<TechLoyalty enable="false" prob="67">35</TechLoyalty>)",
      R"(<TechPopulation enable="false" modifier="20">-1</TechPopulation>)",
      R"(<TechAdminPoint enable="false" modifier="10">-1</TechAdminPoint>)",
      R"(<TechDirectGC enable="false" modifier="2">-1</TechDirectGC>)",
      R"(<TechZhai enable="false">25</TechZhai>)",
      R"(<TechHuoQ2 enable="false">31</TechHuoQ2>)",
      R"(<TechMarketLv2 enable="false">32</TechMarketLv2>)",
      R"(<TechSixBuilding6 enable="false">34</TechSixBuilding6>)",
      R"(<TechMilitaryFarm enable="false">-1</TechMilitaryFarm>)",
  };
  // Starting from 0 with a strict check means the first listed line must also not open the text.
  std::size_t last = 0;
  for (const char* line : lines) {
    const std::size_t at = At(text, line);
    // ASSERT ends the test at the first missing line, since an npos position would spoil the order
    // check that follows.
    ASSERT_NE(at, std::string::npos) << line;
    // Each line must stand after the one before it, which proves the file order and not only that
    // the line is present.
    EXPECT_GT(at, last) << line;
    last = at;
  }
}

TEST(TechParameterConfig, TheRadioPickIsLeftOutWhenNoButtonIsChecked) {
  TMainForm form;
  // With the default button unchecked no button is checked, and the select attribute is dropped
  // while the switch is still written.
  form.RdBtnMilitarySPGainNrml.SetChecked(false);
  EXPECT_NE(At(Saved(form), R"(<MilitarySPGain enable="false"/>)"), std::string::npos);
  // Checking Zero and the switch together gives both the true switch and the "zero" pick in one
  // element.
  form.RdBtnMilitarySPGainZero.SetChecked(true);
  form.CkBxMilitarySPGain.SetChecked(true);
  EXPECT_NE(At(Saved(form), R"(<MilitarySPGain enable="true" select="zero"/>)"), std::string::npos);
  // Unlike the radio pick, a combo box with no selection is not left out: its index -1 is written
  // as type, and rate and turn keep their defaults.
  form.CbBxTechQAStatusType.SetItemIndex(-1);
  EXPECT_NE(At(Saved(form), R"(<TechQAStatus enable="false" type="-1" rate="50" turn="3">-1</TechQAStatus>)"),
            std::string::npos);
}

// Adds the shared round-trip tests over kTab.
KELM_CONFIG_ROUND_TRIP(BothPatterns, TechParameterRoundTrip, kTab);

TEST(TechParameterRoundTripFixture, ChangesEveryValueOfTheTwoGroupBoxes) {
  const test::FixtureRun run = test::ExpectFixtureChangesEveryValue(kTab);
  // The spin edits are set through `after` and not by the shared walk, so they are not among these
  // counted edits.
  EXPECT_EQ(run.edits, 69) << "the 64 value edits of the parameters and the five of the technique rules";
}

// Each case gives a name, the text read, the error messages expected and the checks on the form
// afterwards.
TEST(TechParameterConfigReading, NumbersChoicesAndAttributesAsTheReaderTakesThem) {
  const test::ReadCase cases[] = {
      {"a number above 64 shows 64", R"(<TechQAAtk enable="true" atk="7">70</TechQAAtk>)", {},
       [](TMainForm& f) {
         EXPECT_TRUE(f.CkBxTechQAAtk.Checked());
         // 70 is held to the top of the range, 64, while the attribute is taken as written.
         EXPECT_EQ(f.EdSpinTechQAAtk.Value(), 64);
         EXPECT_EQ(f.EdTechQAAtk.Text(), "7");
       }},
      {"a number below -1 shows -1", R"(<TechQAAtk enable="true" atk="7">-3</TechQAAtk>)", {},
       [](TMainForm& f) { EXPECT_EQ(f.EdSpinTechQAAtk.Value(), -1); }},
      {"an enable other than true unchecks, the rest still comes", R"(<TechQADef enable="True" def="9">12</TechQADef>)", {},
       [](TMainForm& f) {
         // The switch is compared exactly, so "True" unchecks, yet the number and the def
         // attribute are still read.
         EXPECT_FALSE(f.CkBxTechQADef.Checked());
         EXPECT_EQ(f.EdSpinTechQADef.Value(), 12);
         EXPECT_EQ(f.EdTechQADef.Text(), "9");
       }},
      {"a number of letters stops the element after its switch",
       R"(<TechNavigation enable="true">ab</TechNavigation>)", {ElementErrorMessage("TechNavigation")},
       [](TMainForm& f) {
         // The switch is already taken when the error stops the element. The spin keeps 64, the
         // value a fresh window writes for TechNavigation.
         EXPECT_TRUE(f.CkBxTechNavigation.Checked());
         EXPECT_EQ(f.EdSpinTechNavigation.Value(), 64);
       }},
      {"SPAutoGain without its second attribute", R"(<SPAutoGain enable="true" HDSkill="9" TQSkill="8"/>)",
       {ElementErrorMessage("SPAutoGain")},
       [](TMainForm& f) {
         // Reading stops at the missing YXSkill: HDSkill is taken, YXSkill keeps its default 2,
         // and TQSkill keeps 5 although the text gives 8.
         EXPECT_EQ(f.EdHDSkill.Text(), "9");
         EXPECT_EQ(f.EdYXSkill.Text(), "2");
         EXPECT_EQ(f.EdTQSkill.Text(), "5");
       }},
      {"select half", R"(<MilitarySPGain enable="true" select="half"/>)", {},
       [](TMainForm& f) {
         // Only the button named by select is checked, and Nrml, checked in a fresh window, is
         // cleared.
         EXPECT_TRUE(f.CkBxMilitarySPGain.Checked());
         EXPECT_FALSE(f.RdBtnMilitarySPGainNrml.Checked());
         EXPECT_TRUE(f.RdBtnMilitarySPGainHalf.Checked());
         EXPECT_FALSE(f.RdBtnMilitarySPGainZero.Checked());
       }},
      {"select in capitals checks none", R"(<MilitarySPGain enable="true" select="HALF"/>)", {},
       [](TMainForm& f) {
         // The match is case-sensitive: "HALF" names no button, and all three end unchecked, Nrml
         // included.
         EXPECT_FALSE(f.RdBtnMilitarySPGainNrml.Checked());
         EXPECT_FALSE(f.RdBtnMilitarySPGainHalf.Checked());
         EXPECT_FALSE(f.RdBtnMilitarySPGainZero.Checked());
       }},
      {"no select checks none and is no error", R"(<MilitarySPGain enable="false"/>)", {},
       [](TMainForm& f) { EXPECT_FALSE(f.RdBtnMilitarySPGainNrml.Checked()); }},
      {"type 1 selects the second status", R"(<TechQAStatus enable="true" type="1" rate="40" turn="2">9</TechQAStatus>)", {},
       [](TMainForm& f) {
         // The type number is taken as the combo box index, so 1 selects its second item.
         EXPECT_EQ(f.CbBxTechQAStatusType.ItemIndex(), 1);
         EXPECT_EQ(f.EdTechQAStatusRate.Text(), "40");
         EXPECT_EQ(f.EdTechQAStatusTurn.Text(), "2");
       }},
      {"type 7 leaves no selection", R"(<TechQAStatus enable="true" type="7" rate="40" turn="2">9</TechQAStatus>)", {},
       [](TMainForm& f) { EXPECT_EQ(f.CbBxTechQAStatusType.ItemIndex(), -1); }},
      {"type of letters stops after the spin edit", R"(<TechQAStatus enable="true" type="x" rate="40" turn="2">9</TechQAStatus>)",
       {ElementErrorMessage("TechQAStatus")},
       [](TMainForm& f) {
         // The order is spin, then type, then the rest: the spin has 9, the bad type leaves the
         // fresh index 5, and rate keeps 50.
         EXPECT_EQ(f.EdSpinTechQAStatus.Value(), 9);
         EXPECT_EQ(f.CbBxTechQAStatusType.ItemIndex(), 5);
         EXPECT_EQ(f.EdTechQAStatusRate.Text(), "50");
       }},
      {"the siege factors by their names", R"(<TechLadder enable="true" wpsp="1" other="2">3</TechLadder>)", {},
       [](TMainForm& f) {
         // The two factors go to their edits by attribute name, not by their place in the element.
         EXPECT_EQ(f.EdTechLadderWPSP.Text(), "1");
         EXPECT_EQ(f.EdTechLadderOther.Text(), "2");
       }},
      {"a modifier goes to its own element's edit", R"(<TechAdminPoint enable="true" modifier="33">4</TechAdminPoint>)", {},
       [](TMainForm& f) {
         // Three elements share the attribute name "modifier": only TechAdminPoint's edit takes
         // 33, while TechDirectGC and TechPopulation keep their defaults 2 and 20.
         EXPECT_EQ(f.EdTechAdminPoint.Text(), "33");
         EXPECT_EQ(f.EdTechDirectGC.Text(), "2");
         EXPECT_EQ(f.EdTechPopulation.Text(), "20");
       }},
      {"values are taken as they stand", R"(<SPGain enable="true">999</SPGain><TechDefEnhence enable="true" damage="ab">1</TechDefEnhence>)",
       {},
       [](TMainForm& f) {
         // Attribute values go into the edits as text without any check: 999 and "ab" stand, and
         // no error is reported, unlike letters in an element's number.
         EXPECT_EQ(f.EdSPGain.Text(), "999");
         EXPECT_EQ(f.EdTechDefEnhence.Text(), "ab");
       }},
      {"a name spelt otherwise is ignored", R"(<TechDefEnhance enable="true" damage="300">1</TechDefEnhance>)", {},
       [](TMainForm& f) { EXPECT_FALSE(f.CkBxTechDefEnhence.Checked()); }},
  };
  // Each case is read into a form, and its error messages and checks are compared.
  test::ExpectReadCases(kTab, cases);
}

}  // namespace
}  // namespace kelm::config
