// The defensive-works tab's configuration elements: names, attributes and
// order as a fresh window writes them, the round trip of every control of
// the tab with distinct values, and what the reader makes of colours, the
// sixth aura's kind, the base aura's switch and values missing part-way.
#include "rules/shelter/config.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "config/catalogue.h"
#include "config/config_file.h"
#include "config/reader.h"
#include "config/writer.h"
#include "form/option_panels.h"
#include "support/fake_ui.h"

namespace kelm::config {
namespace {

const ElementGroup* const kGroups[] = {&ShelterRuleElements()};

std::string SaveText(TMainForm& form) { return ConfigDocumentText(form, kGroups); }
void LoadText(TMainForm& form, const std::string& text) { LoadConfigBytes(form, text, kGroups); }
std::string Doc(const std::string& elements) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Config>" + elements + "</Config>";
}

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
  std::string expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Config>";
  bool first = true;
  for (const char* line : kFreshWindow) {
    expected += (first ? "" : "\r\n  ") + std::string(line);
    first = false;
  }
  expected += "\r\n</Config>\r\n";
  EXPECT_EQ(SaveText(form), expected);
  EXPECT_EQ(ShelterRuleElements().elements.size(), 22u);
  EXPECT_EQ(CatalogueProblems(kGroups), std::vector<std::string>{});
}

TEST(ShelterConfig, TheGroupIsRegisteredBetweenThePoliticsAndTheCastleGroups) {
  const Catalogue groups = ConfigGroups();
  const auto at = std::find(groups.begin(), groups.end(), &ShelterRuleElements());
  ASSERT_NE(at, groups.end());
  ASSERT_NE(at + 1, groups.end());
  EXPECT_EQ((*(at - 1))->name, "PoliticRuleElements");
  EXPECT_EQ((*(at + 1))->name, "CastleRuleElements");
}

// ---- Round trip ----------------------------------------------------------

std::string Hex(std::int64_t v) {
  char text[16];
  std::snprintf(text, sizeof text, "%06llX", static_cast<long long>(v));
  return text;
}

// What the tab's controls hold, one line per control.
std::vector<std::string> Snapshot(TMainForm& form) {
  std::vector<std::string> out;
  ForEachControl(form.TSShelter, [&](TControl& c) {
    const std::string name = c.Name() + (c.Enabled() ? "=" : "(disabled)=");
    switch (c.Kind()) {
      case ControlKind::CheckBox:
        out.push_back(name + (static_cast<TCheckBox&>(c).Checked() ? "checked" : "unchecked"));
        break;
      case ControlKind::Edit:
        out.push_back(name + "[" + static_cast<TEdit&>(c).Text() + "]");
        break;
      case ControlKind::ComboBox: {
        auto& combo = static_cast<TComboBox&>(c);
        std::string items;
        for (const std::string& i : combo.Items()) items += i + "|";
        out.push_back(name + std::to_string(combo.ItemIndex()) + " of " + items);
        break;
      }
      case ControlKind::ColorPanel:
        out.push_back(name + c.Caption() + " colour " + Hex(c.Color()) + " font " + Hex(c.FontColor()));
        break;
      case ControlKind::SpeedButton:
        out.push_back(name + (static_cast<TSpeedButton&>(c).Down() ? "down" : "up") + " font " +
                      Hex(c.FontColor()));
        break;
      case ControlKind::GroupBox:
        out.push_back(name);
        break;
      default:
        break;
    }
  });
  return out;
}

// Every value control of the tab gets a value that differs from its start
// value and from the others'; `flip` inverts the check pattern, so that a
// swap of two check boxes shows in one of the two runs.
void SetDistinctValues(TMainForm& form, bool flip) {
  int n = 0;
  ForEachControl(form.TSShelter, [&](TControl& c) {
    ++n;
    switch (c.Kind()) {
      case ControlKind::CheckBox:
        static_cast<TCheckBox&>(c).SetChecked((n % 2 == 0) != flip);
        break;
      case ControlKind::Edit:
        static_cast<TEdit&>(c).SetText(std::to_string(1000 + n));
        break;
      case ControlKind::ComboBox: {
        auto& combo = static_cast<TComboBox&>(c);
        const int count = static_cast<int>(combo.Items().size());
        combo.SetItemIndex((combo.ItemIndex() + 1 + n % (count - 1)) % count);
        break;
      }
      case ControlKind::ColorPanel: {
        // As the colour dialog leaves a swatch: colour and caption together.
        const std::uint32_t color = (flip ? 0x10305u : 0xF0E0D0u) * static_cast<std::uint32_t>(n) & 0xFFFFFF;
        SetPanelColor(form, color, c);
        c.SetCaption(ColorCaption(color));
        break;
      }
      default:
        break;
    }
  });
  // Base aura on in the first pattern, so the extra auras end enabled there.
  form.CkBxGHBase.SetChecked(!flip);
  if (flip) {
    form.SpBtnCommand.SetDown(true);
    form.SpBtnCommand.OnClick();
    form.CbBxGH3Prop.SetItemIndex(-1);  // a combo without a selection travels as -1
  }
}

class ShelterRoundTrip : public ::testing::TestWithParam<bool> {};

TEST_P(ShelterRoundTrip, EveryControlOfTheTabComesBackInAFreshWindow) {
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

INSTANTIATE_TEST_SUITE_P(BothCheckPatterns, ShelterRoundTrip, ::testing::Bool());

TEST(ShelterRoundTripFixture, ChangesEveryValueOfTheTab) {
  TMainForm start, plain, flipped;
  SetDistinctValues(plain, false);
  SetDistinctValues(flipped, true);
  const auto s = Snapshot(start), a = Snapshot(plain), b = Snapshot(flipped);
  ASSERT_EQ(s.size(), a.size());
  ASSERT_EQ(s.size(), b.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i].rfind("GroupBox", 0) == 0 && s[i] != "GroupBox50(disabled)=") continue;  // always enabled
    EXPECT_TRUE(a[i] != s[i] || b[i] != s[i]) << s[i];
  }
  std::vector<std::string> values;
  for (const std::string& line : a)
    if (line.find("=[") != std::string::npos) values.push_back(line.substr(line.find("=[")));
  std::sort(values.begin(), values.end());
  EXPECT_EQ(std::adjacent_find(values.begin(), values.end()), values.end()) << "two edits alike";
}

// ---- Colours ---------------------------------------------------------------

std::string Base(const std::string& color) {
  return R"(<GHBase enable="true" Prop="2" Range="2" Threshold1="91" Threshold2="97" Threshold3="101" Mul="60" Min="6" Max="60" Color=")" +
         color + R"("/>)";
}

TEST(ShelterConfigColours, SixDigitsSetCaptionColourAndAReadableFont) {
  struct Case {
    const char* color;
    std::int64_t value;
    std::int64_t font;
  };
  const Case cases[] = {
      {"#80FFFF", 0x80FFFF, 0x000000},  // mean 212: black
      {"#808080", 0x808080, 0x000000},  // mean exactly 128: black
      {"#7F7F7F", 0x7F7F7F, 0xFFFFFF},  // mean 127: white
      {"#000000", 0x000000, 0xFFFFFF},
      {"#a0b0c0", 0xA0B0C0, 0x000000},  // either case; the caption keeps it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.color);
    TMainForm form;
    FakeUi ui;
    form.ui = &ui;
    LoadText(form, Doc(Base(c.color)));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(form.PnlGHBaseColor.Caption(), c.color);
    EXPECT_EQ(form.PnlGHBaseColor.Color(), c.value);
    EXPECT_EQ(form.PnlGHBaseColor.FontColor(), c.font);
  }
}

TEST(ShelterConfigColours, AnyOtherTextFailsTheElementAndLeavesTheSwatch) {
  for (const char* bad : {"80FFFF", "#", "", " #80FFFF", "#80FFFG", "#80FFFF00", "#80FFF"}) {
    SCOPED_TRACE(std::string("\"") + bad + "\"");
    TMainForm form;
    FakeUi ui;
    form.ui = &ui;
    const std::string caption = form.PnlGHBaseColor.Caption();
    const std::int64_t color = form.PnlGHBaseColor.Color(), font = form.PnlGHBaseColor.FontColor();
    LoadText(form, Doc(Base(bad) + R"(<BuildSpeed enable="true">7</BuildSpeed>)"));
    EXPECT_EQ(ui.messages, std::vector<std::string>{ElementErrorMessage("GHBase")});
    EXPECT_EQ(form.PnlGHBaseColor.Caption(), caption);
    EXPECT_EQ(form.PnlGHBaseColor.Color(), color);
    EXPECT_EQ(form.PnlGHBaseColor.FontColor(), font);
    EXPECT_TRUE(form.CkBxGHBase.Checked()) << "what came before the colour stays";
    EXPECT_EQ(form.EdGHBaseMax.Text(), "60");
    EXPECT_EQ(form.EdBuildSpeed.Text(), "7") << "the next element applies";
  }
}

// ---- The sixth aura's kind ---------------------------------------------------

std::string Plus6(const std::string& tail) {
  return R"(<GHPlus6 enable="true" Prop="1" Threshold="80" Mul="30" Min="3" Max="30" Color="#102030")" + tail + "/>";
}

TEST(ShelterConfigKind, OnlyCPutsCommandPowerDown) {
  struct Case {
    const char* tail;
    bool command;
  };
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
    LoadText(form, Doc(Plus6(c.tail)));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(form.SpBtnCommand.Down(), c.command);
    EXPECT_EQ(form.SpBtnMorale.Down(), !c.command);
    EXPECT_EQ(form.SpBtnCommand.FontColor(), c.command ? 0x000000 : 0x808080);
    EXPECT_EQ(form.SpBtnMorale.FontColor(), c.command ? 0x808080 : 0x000000);
    EXPECT_EQ(form.PnlGH6Color.Caption(), "#102030");
  }
}

TEST(ShelterConfigKind, ABadColourLeavesTheButtonsAsTheyWere) {
  TMainForm form;
  FakeUi ui;
  form.ui = &ui;
  LoadText(form, Doc(R"(<GHPlus6 enable="true" Prop="1" Threshold="80" Mul="30" Min="3" Max="30" Color="#10203" Type="c"/>)"));
  EXPECT_EQ(ui.messages, std::vector<std::string>{ElementErrorMessage("GHPlus6")});
  EXPECT_TRUE(form.SpBtnMorale.Down());
  EXPECT_EQ(form.SpBtnMorale.FontColor(), 0x000000);
  EXPECT_EQ(form.EdGH6Max.Text(), "30");
  EXPECT_EQ(form.PnlGH6Color.Caption(), "#80FF80");
}

// ---- The base aura's switch and values missing part-way ----------------------

std::vector<bool> ExtrasEnabled(TMainForm& f) {
  return {f.GroupBox50.Enabled(), f.CkBxGH1.Enabled(), f.CkBxGH2.Enabled(), f.CkBxGH3.Enabled(),
          f.CkBxGH4.Enabled(),    f.CkBxGH5.Enabled(), f.CkBxGH6.Enabled()};
}

TEST(ShelterConfigReading, TheBaseAurasSwitchEnablesTheExtraAuras) {
  TMainForm form;
  FakeUi ui;
  form.ui = &ui;
  const std::vector<bool> none(7, false), all(7, true);
  EXPECT_EQ(ExtrasEnabled(form), none) << "as the window starts";
  LoadText(form, Doc(Base("#80FFFF")));
  EXPECT_EQ(ExtrasEnabled(form), all);
  LoadText(form, Doc(R"(<GHPlus2 enable="true" Prop="0" Threshold="1" Mul="2" Min="3" Max="4" Color="#000001"/>)"));
  EXPECT_TRUE(form.CkBxGH2.Checked());
  LoadText(form, Doc(R"(<GHBase enable="false" Prop="0" Range="1" Threshold1="90" Threshold2="96" Threshold3="100" Mul="50" Min="5" Max="50" Color="#80FFFF"/>)"));
  EXPECT_EQ(ExtrasEnabled(form), none);
  EXPECT_TRUE(form.CkBxGH2.Checked()) << "disabled, still set";
  LoadText(form, Doc(R"(<GHPlus1 enable="true" Prop="0" Threshold="1" Mul="2" Min="3" Max="4" Color="#000001"/>)"));
  EXPECT_TRUE(form.CkBxGH1.Checked()) << "a disabled control is set";
  EXPECT_FALSE(form.CkBxGH1.Enabled());
  EXPECT_TRUE(ui.messages.empty());
}

TEST(ShelterConfigReading, IndexesAsTheyStandAndValuesMissingPartWay) {
  struct Case {
    const char* what;
    std::string elements;
    std::vector<std::string> messages;
    std::function<void(TMainForm&)> check;
  };
  const Case cases[] = {
      {"attack 3 selects 30%", R"(<BuildingTG enable="true" range="4" effect="30" attack="3"/>)", {},
       [](TMainForm& f) { EXPECT_EQ(f.CbBxBuildingTGAttack.Text(), "30%"); }},
      {"attack x ends after both edits", R"(<BuildingTG enable="true" range="4" effect="30" attack="x"/>)",
       {ElementErrorMessage("BuildingTG")},
       [](TMainForm& f) {
         EXPECT_EQ(f.EdBuildingTGRange.Text(), "4");
         EXPECT_EQ(f.EdBuildingTGEffect.Text(), "30");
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
         EXPECT_EQ(f.CbBxGH3Prop.ItemIndex(), 2);
         EXPECT_EQ(f.EdGH3Threshold.Text(), "90");
       }},
      {"BADamage without TS", R"(<BADamage enable="true" JL="1" LN="2"/>)", {ElementErrorMessage("BADamage")},
       [](TMainForm& f) {
         EXPECT_TRUE(f.CkBxBuildingADamage.Checked());
         EXPECT_EQ(f.EdJLADamage.Text(), "1");
         EXPECT_EQ(f.EdLNADamage.Text(), "2");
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
         EXPECT_EQ(f.EdArchDefEarth.Text(), "12345abc");
         EXPECT_EQ(f.EdArchDefStone.Text(), "-7");
       }},
      {"GHBase without Max keeps the colour", R"(<GHBase enable="true" Prop="1" Range="2" Threshold1="91" Threshold2="97" Threshold3="101" Mul="60" Min="6" Color="#000000"/>)",
       {ElementErrorMessage("GHBase")},
       [](TMainForm& f) {
         EXPECT_EQ(f.EdGHBaseMin.Text(), "6");
         EXPECT_EQ(f.EdGHBaseMax.Text(), "50");
         EXPECT_EQ(f.PnlGHBaseColor.Caption(), "#80FFFF");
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
