// The defensive-works tab's configuration elements: names, attributes and
// order as a fresh window writes them, the round trip of every control of
// the tab with distinct values, and what the reader makes of colours, the
// sixth aura's kind, the base aura's switch and values missing part-way.
#include "rules/shelter/config.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "rules/support/config_tab.h"

namespace kelm::config {
namespace {

using test::Doc;

// The sixth aura's kind is the speed buttons' down state.
const test::ConfigTab kTab{
    .groups = {&ShelterRuleElements()},
    .roots = [](TMainForm& f) { return test::Controls{&f.TSShelter}; },
    .speedButtons = true,
    .after =
        [](TMainForm& f, bool flip) {
          // Base aura on in the first pattern, so the extra auras end enabled there.
          f.CkBxGHBase.SetChecked(!flip);
          // Only the second pattern puts command power down; OnClick makes the button fonts follow
          // as they would after a click, and the base aura is left off there.
          if (flip) {
            f.SpBtnCommand.SetDown(true);
            f.SpBtnCommand.OnClick();
            f.CbBxGH3Prop.SetItemIndex(-1);  // travels as -1
          }
        },
};

// One saved element per line, compared against the whole file a fresh form saves. Colours appear
// as window colours, and GHPlus6's Type "m" comes from morale being down.
const char* const kFreshWindow[] = {
    R"(<BADamage enable="false" JL="300" LN="500" TS="900"/>)",
    R"(<BARange enable="false" JL="2" LN="3" TS="3"/>)",
    R"(<BCDamage enable="false" ZH="400" ZI="600" CS="800"/>)",
    R"(<CampArmyDefend enable="false" ZH="15" ZI="25" CS="35"/>)",
    R"(<CampArmyDining enable="false" ZH="17" ZI="33" CS="50"/>)",
    R"(<CampArchDefend enable="false" ZH="20" ZI="30" CS="40"/>)",
    R"(<WallArchDefend enable="false" TL="10" SQ="30"/>)",
    R"(<BuildingTG enable="false" range="3" effect="20" attack="1"/>)",
    R"(<BuildingJY enable="false" range="2" effect="10"/>)",
    R"(<SBRange enable="false">1</SBRange>)",
    R"(<SBProb enable="false">100</SBProb>)",
    R"(<SBEffect enable="false">0</SBEffect>)",
    R"(<SBEffectMax enable="false">2</SBEffectMax>)",
    R"(<BuildSpeed enable="false">100</BuildSpeed>)",
    R"(<BuildLimit enable="false">410</BuildLimit>)",
    R"(<GHBase enable="false" Prop="0" Range="1" Threshold1="90" Threshold2="96" Threshold3="100" Mul="50" Min="5" Max="50" Color="#80FFFF"/>)",
    R"(<GHPlus1 enable="false" Prop="1" Threshold="90" Mul="80" Min="4" Max="50" Color="#8080FF"/>)",
    R"(<GHPlus2 enable="false" Prop="1" Threshold="90" Mul="80" Min="4" Max="50" Color="#55AAFF"/>)",
    R"(<GHPlus3 enable="false" Prop="2" Threshold="90" Mul="50" Min="5" Max="50" Color="#FFFF80"/>)",
    R"(<GHPlus4 enable="false" Prop="2" Threshold="90" Mul="50" Min="5" Max="50" Color="#FF8080"/>)",
    R"(<GHPlus5 enable="false" Prop="3" Threshold="90" Mul="100" Min="10" Max="100" Color="#FF80FF"/>)",
    R"(<GHPlus6 enable="false" Prop="4" Threshold="90" Mul="40" Min="2" Max="20" Color="#80FF80" Type="m"/>)",
};

TEST(ShelterConfig, AFreshWindowWritesTheTwentyTwoElementsInReverseWritingOrder) {
  TMainForm form;
  EXPECT_EQ(kTab.Save(form), test::FileOfLines(kFreshWindow));
  // 22 is also the number of lines in kFreshWindow.
  EXPECT_EQ(ShelterRuleElements().elements.size(), 22u);
  EXPECT_EQ(CatalogueProblems(kTab.Groups()), std::vector<std::string>{});
}

TEST(ShelterConfig, TheGroupIsRegisteredBetweenThePoliticsAndTheCastleGroups) {
  EXPECT_EQ(test::CatalogueNeighbours(ShelterRuleElements()),
            (std::pair<std::string, std::string>{"PoliticRuleElements", "CastleRuleElements"}));
}

// ---- Round trip ----------------------------------------------------------

KELM_CONFIG_ROUND_TRIP(BothCheckPatterns, ShelterRoundTrip, kTab);

TEST(ShelterRoundTripFixture, ChangesEveryValueOfTheTab) {
  const test::FixtureRun run = test::ExpectFixtureChangesEveryValue(kTab);
  // The extra auras' group starts disabled; the first pattern enables it.
  const auto at = std::find(run.start.begin(), run.start.end(), "GroupBox50(disabled)=");
  ASSERT_NE(at, run.start.end());
  EXPECT_EQ(run.plain[at - run.start.begin()], "GroupBox50=");
}

// ---- Colours ---------------------------------------------------------------

std::string Base(const std::string& color) {
  // All values differ from the fresh GHBase, so only the colour varies between cases, and the
  // element ends enabled.
  return R"(<GHBase enable="true" Prop="2" Range="2" Threshold1="91" Threshold2="97" Threshold3="101" Mul="60" Min="6" Max="60" Color=")" +
         color + R"("/>)";
}

// The caption is kept as read. The colour comes unswapped from up to six hex digits after the
// first character, and the font is black when the mean of the three bytes is at least 128,
// otherwise white. For example "#80FFF" is 0x080FFF, with bytes 8, 15 and 255 and mean 92, so its
// font is white.
TEST(ShelterConfigColours, TheDigitsAfterTheFirstCharacterSetTheColourAndAReadableFont) {
  struct Case {
    const char* color;
    std::int64_t value;
    std::int64_t font;
  };
  const Case cases[] = {
      {"#80FFFF", 0x80FFFF, 0x000000},   // mean 212: black
      {"#808080", 0x808080, 0x000000},   // mean exactly 128: black
      {"#7F7F7F", 0x7F7F7F, 0xFFFFFF},   // mean 127: white
      {"#000000", 0x000000, 0xFFFFFF},
      {"#a0b0c0", 0xA0B0C0, 0x000000},   // either case; the caption keeps it
      {"#80FFFF00", 0x80FFFF, 0x000000},  // its second to seventh characters
      {"80FFFF", 0x0FFFF, 0x000000},      // the first character is dropped, whatever it is
      {"#80FFF", 0x80FFF, 0xFFFFFF},
      {"#", 0x000000, 0xFFFFFF},
      {"", 0x000000, 0xFFFFFF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.color);
    // A fresh form for each case, so no case starts from the last one's colour.
    TMainForm form;
    FakeUi ui;
    form.ui = &ui;
    kTab.Load(form, Doc(Base(c.color)));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(form.PnlGHBaseColor.Caption(), c.color);
    EXPECT_EQ(form.PnlGHBaseColor.Color(), c.value);
    EXPECT_EQ(form.PnlGHBaseColor.FontColor(), c.font);
  }
}

TEST(ShelterConfigColours, ANonDigitFailsTheElementWithTheCaptionShowingIt) {
  // In " #80FFFF" the space is the first character, so '#' falls among the digits and fails; in
  // "#80FFFG" the G fails.
  for (const char* bad : {" #80FFFF", "#80FFFG"}) {
    SCOPED_TRACE(std::string("\"") + bad + "\"");
    TMainForm form;
    FakeUi ui;
    form.ui = &ui;
    // Remembered from the fresh form to show that a failing colour changes neither.
    const std::int64_t color = form.PnlGHBaseColor.Color(), font = form.PnlGHBaseColor.FontColor();
    // The BuildSpeed element after it shows that one failed element does not stop the rest of the
    // document.
    kTab.Load(form, Doc(Base(bad) + R"(<BuildSpeed enable="true">7</BuildSpeed>)"));
    EXPECT_EQ(ui.messages, std::vector<std::string>{ElementErrorMessage("GHBase")});
    EXPECT_EQ(form.PnlGHBaseColor.Caption(), bad);
    EXPECT_EQ(form.PnlGHBaseColor.Color(), color);
    EXPECT_EQ(form.PnlGHBaseColor.FontColor(), font);
    EXPECT_TRUE(form.CkBxGHBase.Checked()) << "what came before the colour stays";
    EXPECT_EQ(form.EdGHBaseMax.Text(), "60");
    EXPECT_EQ(form.EdBuildSpeed.Text(), "7") << "the next element applies";
  }
}

// ---- The sixth aura's kind ---------------------------------------------------

std::string Plus6(const std::string& tail) {
  // The tail follows Color, so Type is read last.
  return R"(<GHPlus6 enable="true" Prop="1" Threshold="80" Mul="30" Min="3" Max="30" Color="#102030")" + tail + "/>";
}

TEST(ShelterConfigKind, OnlyCPutsCommandPowerDown) {
  struct Case {
    const char* tail;
    bool command;
  };
  // Only lower-case "c" counts; "C", an empty Type and a missing Type all leave morale down.
  const Case cases[] = {{R"( Type="c")", true}, {R"( Type="m")", false}, {R"( Type="C")", false},
                        {R"( Type="")", false},  {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tail);
    TMainForm form;
    FakeUi ui;
    form.ui = &ui;
    // Start from the other button down, with its fonts.
    (c.command ? form.SpBtnMorale : form.SpBtnCommand).SetDown(true);
    (c.command ? form.SpBtnMorale : form.SpBtnCommand).OnClick();
    kTab.Load(form, Doc(Plus6(c.tail)));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(form.SpBtnCommand.Down(), c.command);
    EXPECT_EQ(form.SpBtnMorale.Down(), !c.command);
    // The down button's font is black, the other's 0x808080.
    EXPECT_EQ(form.SpBtnCommand.FontColor(), c.command ? 0x000000 : 0x808080);
    EXPECT_EQ(form.SpBtnMorale.FontColor(), c.command ? 0x808080 : 0x000000);
    EXPECT_EQ(form.PnlGH6Color.Caption(), "#102030");
  }
}

TEST(ShelterConfigKind, ABadColourLeavesTheButtonsAsTheyWere) {
  TMainForm form;
  FakeUi ui;
  form.ui = &ui;
  // Color comes before Type, so reading stops at the bad colour and Type="c" is never applied,
  // while Max, read before the colour, is.
  kTab.Load(form, Doc(R"(<GHPlus6 enable="true" Prop="1" Threshold="80" Mul="30" Min="3" Max="30" Color="#10203X" Type="c"/>)"));
  EXPECT_EQ(ui.messages, std::vector<std::string>{ElementErrorMessage("GHPlus6")});
  EXPECT_TRUE(form.SpBtnMorale.Down());
  EXPECT_EQ(form.SpBtnMorale.FontColor(), 0x000000);
  EXPECT_EQ(form.EdGH6Max.Text(), "30");
  // 0x80FF80 is the fresh window's sixth colour.
  EXPECT_EQ(form.PnlGH6Color.Color(), 0x80FF80);
}

// ---- The base aura's switch and values missing part-way ----------------------

std::vector<bool> ExtrasEnabled(TMainForm& f) {
  // The group box and six checkboxes, in that order.
  return {f.GroupBox50.Enabled(), f.CkBxGH1.Enabled(), f.CkBxGH2.Enabled(), f.CkBxGH3.Enabled(),
          f.CkBxGH4.Enabled(),    f.CkBxGH5.Enabled(), f.CkBxGH6.Enabled()};
}

TEST(ShelterConfigReading, TheBaseAurasSwitchEnablesTheExtraAuras) {
  TMainForm form;
  FakeUi ui;
  form.ui = &ui;
  const std::vector<bool> none(7, false), all(7, true);
  EXPECT_EQ(ExtrasEnabled(form), none) << "as the window starts";
  // Switching on the base aura enables all seven.
  kTab.Load(form, Doc(Base("#80FFFF")));
  EXPECT_EQ(ExtrasEnabled(form), all);
  kTab.Load(form, Doc(R"(<GHPlus2 enable="true" Prop="0" Threshold="1" Mul="2" Min="3" Max="4" Color="#000001"/>)"));
  EXPECT_TRUE(form.CkBxGH2.Checked());
  // Switching off the base aura disables them again but leaves each checkbox's state.
  kTab.Load(form, Doc(R"(<GHBase enable="false" Prop="0" Range="1" Threshold1="90" Threshold2="96" Threshold3="100" Mul="50" Min="5" Max="50" Color="#80FFFF"/>)"));
  EXPECT_EQ(ExtrasEnabled(form), none);
  EXPECT_TRUE(form.CkBxGH2.Checked()) << "disabled, still set";
  // Loading an extra aura while disabled still sets it and leaves it disabled.
  kTab.Load(form, Doc(R"(<GHPlus1 enable="true" Prop="0" Threshold="1" Mul="2" Min="3" Max="4" Color="#000001"/>)"));
  EXPECT_TRUE(form.CkBxGH1.Checked()) << "a disabled control is set";
  EXPECT_FALSE(form.CkBxGH1.Enabled());
  EXPECT_TRUE(ui.messages.empty());
}

TEST(ShelterConfigReading, IndexesAsTheyStandAndValuesMissingPartWay) {
  const test::ReadCase cases[] = {
      {"attack 3 selects 30%", R"(<BuildingTG enable="true" range="4" effect="30" attack="3"/>)", {},
       [](TMainForm& f) { EXPECT_EQ(f.CbBxBuildingTGAttack.Text(), "30%"); }},
      {"attack x ends after both edits", R"(<BuildingTG enable="true" range="4" effect="30" attack="x"/>)",
       {ElementErrorMessage("BuildingTG")},
       [](TMainForm& f) {
         EXPECT_EQ(f.EdBuildingTGRange.Text(), "4");
         EXPECT_EQ(f.EdBuildingTGEffect.Text(), "30");
         // The index stays at the fresh window's 1, since attack="1" there.
         EXPECT_EQ(f.CbBxBuildingTGAttack.ItemIndex(), 1);
       }},
      {"SBEffect 1 selects the second status", R"(<SBEffect enable="true">1</SBEffect>)", {},
       [](TMainForm& f) {
         EXPECT_TRUE(f.CkBxBuildingSBEffect.Checked());
         EXPECT_EQ(f.CbBxBuildingSBEffect.ItemIndex(), 1);
       }},
      {"SBEffect 7 selects nothing", R"(<SBEffect enable="true">7</SBEffect>)", {},
       [](TMainForm& f) { EXPECT_EQ(f.CbBxBuildingSBEffect.ItemIndex(), -1); }},
      {"Prop 4 selects 魅力", R"(<GHPlus1 enable="false" Prop="4" Threshold="1" Mul="2" Min="3" Max="4" Color="#000001"/>)",
       {}, [](TMainForm& f) { EXPECT_EQ(f.CbBxGH1Prop.Text(), "魅力"); }},
      {"Prop x ends after the switch", R"(<GHPlus3 enable="true" Prop="x" Threshold="1" Mul="2" Min="3" Max="4" Color="#000001"/>)",
       {ElementErrorMessage("GHPlus3")},
       [](TMainForm& f) {
         EXPECT_TRUE(f.CkBxGH3.Checked());
         // 2 is the fresh window's Prop; the Threshold after Prop is never reached and keeps 90.
         EXPECT_EQ(f.CbBxGH3Prop.ItemIndex(), 2);
         EXPECT_EQ(f.EdGH3Threshold.Text(), "90");
       }},
      {"BADamage without TS", R"(<BADamage enable="true" JL="1" LN="2"/>)", {ElementErrorMessage("BADamage")},
       [](TMainForm& f) {
         EXPECT_TRUE(f.CkBxBuildingADamage.Checked());
         EXPECT_EQ(f.EdJLADamage.Text(), "1");
         EXPECT_EQ(f.EdLNADamage.Text(), "2");
         // Attributes read before the gap are applied; TS keeps the fresh 900.
         EXPECT_EQ(f.EdTSADamage.Text(), "900");
       }},
      {"an empty TS is a value", R"(<BADamage enable="true" JL="1" LN="2" TS=""/>)", {},
       [](TMainForm& f) { EXPECT_EQ(f.EdTSADamage.Text(), ""); }},
      {"BuildSpeed without text", R"(<BuildSpeed enable="true"></BuildSpeed>)", {},
       [](TMainForm& f) {
         EXPECT_TRUE(f.CkBxBuildSpeed.Checked());
         EXPECT_EQ(f.EdBuildSpeed.Text(), "");
       }},
      {"texts are taken whole", R"(<WallArchDefend enable="true" TL="12345abc" SQ="-7"/>)", {},
       [](TMainForm& f) {
         // Edits take their text with no check when read; checks come only when writing.
         EXPECT_EQ(f.EdArchDefEarth.Text(), "12345abc");
         EXPECT_EQ(f.EdArchDefStone.Text(), "-7");
       }},
      {"GHBase without Max keeps the colour", R"(<GHBase enable="true" Prop="1" Range="2" Threshold1="91" Threshold2="97" Threshold3="101" Mul="60" Min="6" Color="#000000"/>)",
       {ElementErrorMessage("GHBase")},
       [](TMainForm& f) {
         EXPECT_EQ(f.EdGHBaseMin.Text(), "6");
         EXPECT_EQ(f.EdGHBaseMax.Text(), "50");
         // Color comes after Max and is never reached, so the fresh caption stays.
         EXPECT_EQ(f.PnlGHBaseColor.Caption(), "#80FFFF");
       }},
  };
  test::ExpectReadCases(kTab, cases);
}

}  // namespace
}  // namespace kelm::config
