// The stratagem tab's configuration elements: their names, attributes and
// order as a fresh window writes them, the round trip of every control of
// the tab with distinct values, the flag texts of the two check lists and
// values missing part-way.
#include "rules/stratagem/config.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "config/catalogue.h"
#include "config/config_file.h"
#include "config/reader.h"
#include "config/writer.h"
#include "support/fake_ui.h"

namespace kelm::config {
namespace {

const ElementGroup* const kGroups[] = {&StratagemRuleElements()};

std::string SaveText(TMainForm& form) { return ConfigDocumentText(form, kGroups); }
void LoadText(TMainForm& form, const std::string& text) { LoadConfigBytes(form, text, kGroups); }
std::string Doc(const std::string& elements) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Config>" + elements + "</Config>";
}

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

TEST(StratagemConfig, AFreshWindowWritesTheTwentyFiveElementsInReverseWritingOrder) {
  TMainForm form;
  std::string expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Config>";
  bool first = true;
  for (const char* line : kFreshWindow) {
    expected += (first ? "" : "\r\n  ") + std::string(line);
    first = false;
  }
  expected += "\r\n</Config>\r\n";
  EXPECT_EQ(SaveText(form), expected);
  EXPECT_EQ(StratagemRuleElements().elements.size(), 25u);
  EXPECT_EQ(CatalogueProblems(kGroups), std::vector<std::string>{});
}

TEST(StratagemConfig, TheGroupComesBetweenTheCastleAndTheTacticsGroups) {
  const Catalogue groups = ConfigGroups();
  const auto at = std::find(groups.begin(), groups.end(), &StratagemRuleElements());
  ASSERT_NE(at, groups.end());
  ASSERT_NE(at, groups.begin());
  ASSERT_NE(at + 1, groups.end());
  EXPECT_EQ((*(at - 1))->name, "CastleRuleElements");
  EXPECT_EQ((*(at + 1))->name, "TacticsRuleElements");
}

// ---- Round trip ----------------------------------------------------------

std::vector<std::string> Snapshot(TMainForm& form) {
  std::vector<std::string> out;
  ForEachControl(form.TSStratagem, [&](TControl& c) {
    const std::string name = c.Name() + "=";
    switch (c.Kind()) {
      case ControlKind::CheckBox:
        out.push_back(name + (static_cast<TCheckBox&>(c).Checked() ? "checked" : "unchecked"));
        break;
      case ControlKind::Edit:
        out.push_back(name + "[" + static_cast<TEdit&>(c).Text() + "]");
        break;
      case ControlKind::ComboBox:
        out.push_back(name + std::to_string(static_cast<TComboBox&>(c).ItemIndex()));
        break;
      case ControlKind::ValueListEditor: {
        auto& list = static_cast<TValueListEditor&>(c);
        for (int row = 0; row < list.RowCount(); ++row)
          out.push_back(name + std::to_string(row) + " " + list.Key(row) + "=" + list.Value(row));
        break;
      }
      case ControlKind::CheckListBox: {
        auto& list = static_cast<TCheckListBox&>(c);
        for (int i = 0; i < list.Count(); ++i)
          out.push_back(name + std::to_string(i) + " " + list.Item(i) + (list.Checked(i) ? " x" : " -"));
        break;
      }
      default:
        break;
    }
  });
  return out;
}

// Every value control of the tab gets a value that differs from its start
// value and from the others'; `flip` inverts the check patterns.
void SetDistinctValues(TMainForm& form, bool flip) {
  int n = 0;
  ForEachControl(form.TSStratagem, [&](TControl& c) {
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
      case ControlKind::ValueListEditor: {
        auto& list = static_cast<TValueListEditor&>(c);
        for (int row = 1; row < list.RowCount(); ++row)
          list.SetCell(1, row, std::to_string(-n) + "." + std::to_string(row));
        break;
      }
      case ControlKind::CheckListBox: {
        auto& list = static_cast<TCheckListBox&>(c);
        for (int i = 0; i < list.Count(); ++i) list.SetChecked(i, (i % 3 == 1) != flip);
        break;
      }
      default:
        break;
    }
  });
  // A combo without a selection travels as -1.
  if (flip) form.CbBxStraFBStat.SetItemIndex(-1);
}

class StratagemRoundTrip : public ::testing::TestWithParam<bool> {};

TEST_P(StratagemRoundTrip, EveryControlOfTheTabComesBackInAFreshWindow) {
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

INSTANTIATE_TEST_SUITE_P(BothCheckPatterns, StratagemRoundTrip, ::testing::Bool());

TEST(StratagemRoundTripFixture, ChangesEveryValueOfTheTab) {
  TMainForm start, plain, flipped;
  SetDistinctValues(plain, false);
  SetDistinctValues(flipped, true);
  const auto s = Snapshot(start), a = Snapshot(plain), b = Snapshot(flipped);
  ASSERT_EQ(s.size(), a.size());
  ASSERT_EQ(s.size(), b.size());
  int titles = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i].rfind("VLE", 0) == 0 && s[i].find("=0 ") != std::string::npos) {
      ++titles;
      continue;
    }
    EXPECT_TRUE(a[i] != s[i] || b[i] != s[i]) << s[i];
  }
  EXPECT_EQ(titles, 4);
  std::vector<std::string> values;
  for (const std::string& line : a)
    if (line.find("=[") != std::string::npos) values.push_back(line.substr(line.find("=[")));
  std::sort(values.begin(), values.end());
  EXPECT_EQ(std::adjacent_find(values.begin(), values.end()), values.end()) << "two edits alike";
}

// ---- Reading -------------------------------------------------------------

std::string Flags(const TCheckListBox& list) {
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
    LoadText(form, Doc("<CalmStatus enable=\"true\">" + c.text + "</CalmStatus>"));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(form.CkBxCalmStatus.Checked());
    EXPECT_EQ(Flags(form.CkLstCalmStatus), c.calm);
  }
  TMainForm form;
  LoadText(form, Doc("<StraFBArea enable=\"false\">1</StraFBArea>"));
  EXPECT_EQ(Flags(form.CkLstStraFBArea), "10000000000000000000");
  LoadText(form, Doc("<StraFBArea enable=\"false\">" + std::string(20, '1') + "</StraFBArea>"));
  EXPECT_EQ(Flags(form.CkLstStraFBArea), std::string(20, '1'));
  // The item texts follow the status names; they change nothing in the text.
  form.CkLstCalmStatus.SetItem(0, "其它");
  EXPECT_NE(SaveText(form).find("<CalmStatus enable=\"false\">1111100</CalmStatus>"), std::string::npos);
}

TEST(StratagemConfigReading, ValuesMissingPartWay) {
  struct Case {
    const char* what;
    std::string elements;
    std::vector<std::string> messages;
    std::function<void(TMainForm&)> check;
  };
  const Case cases[] = {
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
         for (int row = 1; row <= 5; ++row) EXPECT_EQ(f.VLEStraPoint.Value(row), std::to_string(row));
         EXPECT_EQ(f.VLEStraPoint.Value(6), "10");
         EXPECT_EQ(f.VLEStraPoint.Value(9), "50");
         EXPECT_EQ(f.VLEStraPoint.Key(1), "火计");
       }},
      {"DamageB3 missing: A rows 1..4 and B rows 1..3 set",
       R"(<FireTrapDamage enable="true" DamageA0="1" DamageB0="2" DamageA1="3" DamageB1="4" DamageA2="5" DamageB2="6" DamageA3="7" DamageA4="9" DamageB4="10"/>)",
       {ElementErrorMessage("FireTrapDamage")},
       [](TMainForm& f) {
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
         EXPECT_EQ(f.EdHQExtend2.Text(), "5");
         EXPECT_EQ(f.EdHQExtend3.Text(), "4");
       }},
      {"a later element wins", R"(<StoneDamage enable="true" DamageA="1" DamageB="2"/><StoneDamage enable="false" DamageA="3" DamageB="4"/>)",
       {},
       [](TMainForm& f) {
         EXPECT_FALSE(f.CkBxStoneDamage.Checked());
         EXPECT_EQ(f.EdStoneDamageA.Text(), "3");
         EXPECT_EQ(f.EdStoneDamageB.Text(), "4");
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
