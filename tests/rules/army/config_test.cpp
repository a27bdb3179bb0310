// The army tab's configuration elements: their order as a fresh window
// writes them, the round trip of every control of the tab and of the food
// group with distinct values, and the reading rules of the attack and
// defence pairs, the terrain flags, the colours and the two switches with
// handlers.
#include "rules/army/config.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/army/wiring.h"
#include "rules/support/config_tab.h"

namespace kelm::config {
namespace {

using test::Doc;

// The tab and the food group, whose elements the army group writes.
const test::ConfigTab kTab{
    .groups = {&ArmyRuleElements()},
    .roots = [](TMainForm& f) { return test::Controls{&f.TSArmy, &f.GroupBox37}; },
    .after =
        [](TMainForm& f, bool flip) {
          // The second button of each pair in one pattern, the first in the other.
          (flip ? f.RdBtnAtk1 : f.RdBtnAtk2).SetChecked(true);
          (flip ? f.RdBtnDef2 : f.RdBtnDef1).SetChecked(true);
          if (flip) f.CbBxBuildAttr.SetItemIndex(-1);  // travels as -1
        },
};

// The names of the root's elements in file order (the reverse of the
// writing order); their children are indented further.
std::vector<std::string> ElementNames(const std::string& text) {
  std::vector<std::string> names;
  for (std::size_t at = text.find("\r\n  <"); at != std::string::npos; at = text.find("\r\n  <", at + 1)) {
    const std::size_t start = at + 5;
    if (text[start] == '/') continue;  // the end of an element with children
    names.push_back(text.substr(start, text.find_first_of(" />", start) - start));
  }
  return names;
}

TEST(ArmyConfig, AFreshWindowWritesTheGroupInTheOrderOfTheTable) {
  TMainForm form;
  const std::vector<std::string> writing = {
      "ArcherCCRange", "ArmorCCBlock", "PikeCCMorale", "ComplexCavalry", "ArmyStatus",
      "CommandInitial", "CommandRecover", "CommandLimit", "CommandText", "MoraleDecOther",
      "MoraleDecSeason", "MoraleDecAtSavageryCity", "MoraleDecTurn", "MoraleInc", "MoraleAtWarriorCity",
      "MoraleLimit", "MoraleText", "MoraleAndCommand", "KillHorse", "Logistic", "HorseEat", "FortEat",
      "TransmitEatNoHalf", "SoldierEat", "ArmyShareAbility", "LvADPlus", "TransitPlus",
      "NoAdaptionADPlus", "TransitBaseMov", "TransmitBuild", "BattleBuild", "ArmyBuild", "MoralePlusD",
      "MoralePlusA", "ArmyDef", "ArmyAtk", "TRLimit", "TMLimit", "TEqLimit", "TSLimit", "ARLimit",
      "AMLimit", "ArmyMandatory"};
  std::vector<std::string> inFile(writing.rbegin(), writing.rend());
  const std::string text = kTab.Save(form);
  // The first element follows <Config> on its line, the others one a line.
  const std::size_t first = text.find("<Config>") + 8;
  std::vector<std::string> names = ElementNames("\r\n  " + text.substr(first));
  EXPECT_EQ(names, inFile);
  EXPECT_EQ(ArmyRuleElements().elements.size(), 43u);
  EXPECT_EQ(CatalogueProblems(kTab.Groups()), std::vector<std::string>{});
}

TEST(ArmyConfig, AFreshWindowWritesTheFormsValues) {
  TMainForm form;
  const std::string text = kTab.Save(form);
  for (const char* line : {
           R"(<ArmyMandatory enable="false">1</ArmyMandatory>)",
           R"(<ArmyAtk Attr1="0" Attr2="1" use="0" Po1="0" Po2="100" Threshold="5000"/>)",
           R"(<ArmyDef Attr1="0" Attr2="1" use="0" Po1="100" Po2="0" Threshold="5000"/>)",
           R"(<ArmyBuild enable="false" Attr="3" Po="67" Plus="50"/>)",
           R"(<Logistic enable="false" range="20" remain="20000" rate="50"/>)",
           R"(<MoraleDecOther enable="false" fire="5" landform="5" area="00001000000000000000" nof="10" nol="3"/>)",
           R"(<MoraleDecSeason enable="false" winter="2" winter-y="99" summer="2" summer-y="100"/>)",
           R"(<CommandInitial enable="false" attr="3" morale="15">20</CommandInitial>)",
           R"(<CommandRecover enable="false" attr="3">10</CommandRecover>)",
           R"(<ComplexCavalry enable="false" Text0="轻骑" Text1="突骑" Text2="甲骑" Text3="弓骑" Color0="#808080" Color1="#8080C0" Color2="#C08080" Color3="#80C080" PikeAtk="5" PikeDef="0" PikeMov="-2" ArmorAtk="0" ArmorDef="10" ArmorMov="-5" ArcherAtk="0" ArcherDef="0" ArcherMov="0"/>)",
           R"(<ArcherCCRange enable="false"/>)",
           R"(<KillHorse enable="false">100</KillHorse>)",
       })
    EXPECT_NE(text.find(line), std::string::npos) << line;
}

// ---- Round trip ----------------------------------------------------------

KELM_CONFIG_ROUND_TRIP(BothPatterns, ArmyRoundTrip, kTab);

TEST(ArmyRoundTripFixture, ChangesEveryValueOfTheTab) { test::ExpectFixtureChangesEveryValue(kTab); }

// ---- ArmyReading rules -------------------------------------------------------

struct ArmyReading : ::testing::Test {
  TMainForm form;
  FakeUi ui;
  ArmyReading() { form.ui = &ui; }
  void Load(const std::string& elements) { kTab.Load(form, Doc(elements)); }
  std::string Flags() const {
    std::string flags;
    for (int i = 0; i < form.CkLstMoraleDecArea.Count(); ++i) flags += form.CkLstMoraleDecArea.Checked(i) ? '1' : '0';
    return flags;
  }
};

TEST_F(ArmyReading, UseOneChecksTheSecondButtonAnyOtherNumberTheFirst) {
  const std::string rest = R"( Po1="1" Po2="2" Threshold="3"/>)";
  Load(R"(<ArmyAtk Attr1="2" Attr2="3" use="1")" + rest);
  EXPECT_TRUE(form.RdBtnAtk2.Checked());
  EXPECT_FALSE(form.RdBtnAtk1.Checked());
  for (const char* use : {"0", "2", "-1"}) {
    form.RdBtnAtk2.SetChecked(true);
    Load(std::string(R"(<ArmyAtk Attr1="2" Attr2="3" use=")") + use + "\"" + rest);
    EXPECT_TRUE(form.RdBtnAtk1.Checked()) << use;
    EXPECT_FALSE(form.RdBtnAtk2.Checked()) << use;
  }
  Load(R"(<ArmyDef Attr1="4" Attr2="0" use="1" Po1="7" Po2="8" Threshold="9"/>)");
  EXPECT_TRUE(form.RdBtnDef2.Checked());
  EXPECT_EQ(form.CbBxDefAttr1.ItemIndex(), 4);
  EXPECT_EQ(form.EdDefThreshold.Text(), "9");
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ArmyReading, AUseThatIsNoNumberEndsTheElementAfterTheTwoLists) {
  form.RdBtnAtk2.SetChecked(true);
  Load(R"(<ArmyAtk Attr1="7" Attr2="3" use="yes" Po1="11" Po2="22" Threshold="33"/>)");
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(form.CbBxAtkAttr1.ItemIndex(), -1) << "7 is no item";
  EXPECT_EQ(form.CbBxAtkAttr2.ItemIndex(), 3);
  EXPECT_TRUE(form.RdBtnAtk2.Checked());
  EXPECT_EQ(form.EdAtkPoAttr1.Text(), "0");
}

TEST_F(ArmyReading, TheTerrainFlagsAreSetFromTheTextsFirstTwentyBytes) {
  Load(R"(<MoraleDecOther enable="true" fire="1" landform="2" area="0101" nof="3" nol="4"/>)");
  EXPECT_EQ(Flags(), "01010000000000000000");
  Load(R"(<MoraleDecOther enable="true" fire="1" landform="2" area="1111111111111111111111111" nof="3" nol="4"/>)");
  EXPECT_EQ(Flags(), "11111111111111111111");
  Load(R"(<MoraleDecOther enable="true" fire="1" landform="2" area="" nof="3" nol="4"/>)");
  EXPECT_EQ(Flags(), "00000000000000000000");
  Load(R"(<MoraleDecOther enable="true" fire="1" landform="2" area="1x1" nof="3" nol="4"/>)");
  EXPECT_EQ(Flags(), "10100000000000000000");
  EXPECT_TRUE(ui.messages.empty());
  // No area: the element ends after fire and landform.
  Load(R"(<MoraleDecOther enable="false" fire="8" landform="9" nof="30" nol="40"/>)");
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(form.EdMoraleDecLandform.Text(), "9");
  EXPECT_EQ(Flags(), "10100000000000000000");
  EXPECT_EQ(form.EdMoraleDecNoFood.Text(), "3");
}

std::string Cavalry(const std::string& colour1) {
  return R"(<ComplexCavalry enable="true" Text0="a" Text1="b" Text2="c" Text3="d" Color0="#000000" Color1=")" +
         colour1 +
         R"(" Color2="#c08080" Color3="#80C080" PikeAtk="1" PikeDef="2" PikeMov="3" ArmorAtk="4" ArmorDef="5" ArmorMov="6" ArcherAtk="7" ArcherDef="8" ArcherMov="9"/>)";
}

TEST_F(ArmyReading, ColoursComeFromTheirSixDigitsAndTheCaptionStaysAsWritten) {
  Load(Cavalry("#8080C0"));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(form.PnlComplexCavalryColor1.Caption(), "#8080C0");
  EXPECT_EQ(form.PnlComplexCavalryColor1.Color(), 0x8080C0);
  EXPECT_EQ(form.PnlComplexCavalryColor1.FontColor(), 0x000000);  // mean 149: black
  EXPECT_EQ(form.PnlComplexCavalryColor0.Color(), 0x000000);
  EXPECT_EQ(form.PnlComplexCavalryColor0.FontColor(), 0xFFFFFF);
  EXPECT_EQ(form.PnlComplexCavalryColor2.Caption(), "#c08080");
  EXPECT_EQ(form.PnlComplexCavalryColor2.Color(), 0xC08080);
  EXPECT_EQ(form.EdArcherCCMov.Text(), "9");
}

// As every swatch is read: the characters after the first, up to six, as
// hexadecimal digits; a shorter caption gives what it holds. The later
// panels and the nine modifier edits load after it.
TEST_F(ArmyReading, AColourOfAnyLengthLoadsAndSoDoTheLaterPanels) {
  const struct {
    const char* text;
    std::int64_t colour;
  } cases[] = {{"#FF", 0xFF}, {"#80FF", 0x80FF}, {"808080", 0x08080}, {"#8080C0FF", 0x8080C0}, {"#", 0}, {"", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TMainForm f;
    FakeUi seen;
    f.ui = &seen;
    kTab.Load(f, Doc(Cavalry(c.text)));
    EXPECT_TRUE(seen.messages.empty());
    EXPECT_EQ(f.PnlComplexCavalryColor1.Caption(), c.text);
    EXPECT_EQ(f.PnlComplexCavalryColor1.Color(), c.colour);
    EXPECT_EQ(f.PnlComplexCavalryColor2.Caption(), "#c08080");
    EXPECT_EQ(f.PnlComplexCavalryColor3.Color(), 0x80C080);
    EXPECT_EQ(f.EdArcherCCMov.Text(), "9");
  }
}

TEST_F(ArmyReading, ADigitThatIsNoneFailsTheElementWithTheCaptionShowingIt) {
  Load(Cavalry("#8080G0"));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].find("ComplexCavalry"), std::string::npos) << ui.messages[0];
  EXPECT_EQ(form.PnlComplexCavalryColor1.Caption(), "#8080G0");
  EXPECT_EQ(form.PnlComplexCavalryColor1.Color(), 0x8080C0) << "the colour stays";
  EXPECT_EQ(form.PnlComplexCavalryColor0.Color(), 0x000000) << "the panel before it is set";
  EXPECT_EQ(form.PnlComplexCavalryColor2.Caption(), "#C08080") << "the later panels keep theirs";
  EXPECT_EQ(form.EdPikeCCAtk.Text(), "5");
}

TEST_F(ArmyReading, TheCavalrySwitchEnablesItsAbilitiesWhichAreReadAlsoWhileDisabled) {
  EXPECT_FALSE(form.CkBxPikeCCMorale.Enabled());
  Load(Cavalry("#8080C0"));
  for (TCheckBox* box : {&form.CkBxPikeCCMorale, &form.CkBxArmorCCBlock, &form.CkBxArcherCCRange})
    EXPECT_TRUE(box->Enabled()) << box->Name();
  Load(R"(<ComplexCavalry enable="false" Text0="a" Text1="b" Text2="c" Text3="d" Color0="#000000" Color1="#000000" Color2="#000000" Color3="#000000" PikeAtk="1" PikeDef="2" PikeMov="3" ArmorAtk="4" ArmorDef="5" ArmorMov="6" ArcherAtk="7" ArcherDef="8" ArcherMov="9"/>)"
       R"(<PikeCCMorale enable="true">7</PikeCCMorale><ArcherCCRange enable="true"/>)");
  for (TCheckBox* box : {&form.CkBxPikeCCMorale, &form.CkBxArmorCCBlock, &form.CkBxArcherCCRange})
    EXPECT_FALSE(box->Enabled()) << box->Name();
  EXPECT_TRUE(form.CkBxPikeCCMorale.Checked());
  EXPECT_TRUE(form.CkBxArcherCCRange.Checked());
  EXPECT_EQ(form.EdPikeCCMorale.Text(), "7");
}

TEST_F(ArmyReading, TheSplitSwitchDecidesWhetherCommandPowerCanBeChosen) {
  WireArmyTab(form);
  EXPECT_FALSE(form.SpBtnCommand.Enabled());
  Load(R"(<MoraleAndCommand enable="true"/>)");
  EXPECT_TRUE(form.SpBtnCommand.Enabled());
  form.SpBtnCommand.Click();
  EXPECT_TRUE(form.SpBtnCommand.Down());
  Load(R"(<MoraleAndCommand enable="true"/>)");
  EXPECT_TRUE(form.SpBtnCommand.Down()) << "no change, no handler";
  Load(R"(<MoraleAndCommand enable="false"/>)");
  EXPECT_TRUE(form.SpBtnMorale.Down());
  EXPECT_FALSE(form.SpBtnCommand.Down());
  EXPECT_FALSE(form.SpBtnCommand.Enabled());
  EXPECT_EQ(form.SpBtnMorale.FontColor(), 0x000000);
  EXPECT_EQ(form.SpBtnCommand.FontColor(), 0x808080);
}

TEST_F(ArmyReading, TheCommandElementsReadTheirTextBeforeTheirAttributes) {
  // A missing attr ends the element after its text: the text is read first.
  Load(R"(<CommandInitial enable="true">44</CommandInitial><CommandRecover enable="true">55</CommandRecover>)");
  EXPECT_EQ(ui.messages.size(), 2u);
  EXPECT_TRUE(form.CkBxCommandInitial.Checked());
  EXPECT_EQ(form.EdCommandInitial.Text(), "44");
  EXPECT_EQ(form.EdCommandRecover.Text(), "55");
  EXPECT_EQ(form.CbBxCommandInitialAttr.ItemIndex(), 3);
}

}  // namespace
}  // namespace kelm::config
