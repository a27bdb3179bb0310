// The generals tab's configuration elements: their names, attributes and
// order as a fresh window writes them, the round trip of every control of
// the tab with distinct values, and the level names (placement, forced
// selections, no partial refill).
#include "rules/general/config.h"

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

const ElementGroup* const kGroups[] = {&GeneralRuleElements()};

std::string SaveText(TMainForm& form) { return ConfigDocumentText(form, kGroups); }
void LoadText(TMainForm& form, const std::string& text) { LoadConfigBytes(form, text, kGroups); }
std::string Doc(const std::string& elements) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Config>" + elements + "</Config>";
}

// The element lines of a fresh window, in file order, as the element table
// gives names, switches, attributes and the form's values.
const char* const kFreshWindow[] = {
    R"(<ExpandGeneralName enable="false"/>)",
    R"(<AbilityLimit enable="false">100</AbilityLimit>)",
    R"(<AbilityExpLimit enable="false">30</AbilityExpLimit>)",
    R"(<AbilityTrainLimit enable="false">20</AbilityTrainLimit>)",
    R"(<LevelName lv0name="Ｃ" lv1name="Ｂ" lv2name="Ａ" lv3name="Ｓ" lv4name="S1" lv5name="S2" lv6name="S3" lv7name="S4" lv8name="S5" lv9name="S6" lv10name="S7" lv11name="S8" lv12name="S9" lv13name="极" lv14name="神" lv15name="圣"/>)",
    R"(<LvLimitAndExp enable="false" lv0exp="150" lv1exp="200" lv2exp="250" lv3exp="250" lv4exp="250" lv5exp="250" lv6exp="250" lv7exp="250" lv8exp="250" lv9exp="250" lv10exp="250" lv11exp="250" lv12exp="250" lv13exp="250" lv14exp="250">3</LvLimitAndExp>)",
    R"(<ABExpGain enable="false" AB0="0" AB1="0" AB2="0" AB3="0" AB4="0"/>)",
    R"(<LvExpGain enable="false" Lv0="0" Lv1="0" Lv2="0" Lv3="0" Lv4="0" Lv5="0"/>)",
    R"(<ABTrainLimit enable="false" Low="70" Medium="80" High="95"/>)",
    R"(<LvTrainLimit enable="false" A="2" B="1"/>)",
    R"(<LvTrainNoCond enable="false"/>)",
    R"(<TrainPeriod enable="false">3</TrainPeriod>)",
    R"(<ContribGain enable="false">100</ContribGain>)",
    R"(<ContribLimit enable="false">60000</ContribLimit>)",
    R"(<OfficialRank enable="false">4000</OfficialRank>)",
    R"(<AIAppoint enable="false" Gao="6" Wen="12" Wu="5"/>)",
    R"(<NobilityRank enable="false" Rank0="24" Rank1="20" Rank2="18" Rank3="14" Rank4="12" Rank5="8" Rank6="6" Rank7="4" Rank8="2"/>)",
    R"(<LoyaltyDownLimit enable="false">4</LoyaltyDownLimit>)",
    R"(<CharmToLoyalty enable="false"/>)",
    R"(<CaptiveCost enable="false">50</CaptiveCost>)",
    R"(<EscapeLocation enable="false">1</EscapeLocation>)",
    R"(<EscapeRatio enable="false">60</EscapeRatio>)",
    R"(<EscapeRelation enable="false"/>)",
    R"(<TreasureAbility enable="false"/>)",
    R"(<TreasureAdaption enable="false"/>)",
    R"(<TreasureSkill enable="false"/>)",
    R"(<TreasureNoConfiscate enable="false"/>)",
    R"(<DTCapture enable="false">80</DTCapture>)",
    R"(<DTDeath enable="false" High="5" Medium="2"/>)",
    R"(<DTMorale enable="false" Win="15" Lost="15" Req="10" Ref="5"/>)",
    R"(<SZOption enable="false"/>)",
    R"(<SZShowCard enable="false"/>)",
};

TEST(GeneralConfig, AFreshWindowWritesTheThirtyTwoElementsInReverseWritingOrder) {
  TMainForm form;
  std::string expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Config>";
  bool first = true;
  for (const char* line : kFreshWindow) {
    expected += (first ? "" : "\r\n  ") + std::string(line);
    first = false;
  }
  expected += "\r\n</Config>\r\n";
  EXPECT_EQ(SaveText(form), expected);
  EXPECT_EQ(GeneralRuleElements().elements.size(), 32u);
}

TEST(GeneralConfig, TheGroupIsRegisteredLastAsTheWriterWritesIt) {
  const Catalogue groups = ConfigGroups();
  ASSERT_FALSE(groups.empty());
  EXPECT_EQ(groups.back(), &GeneralRuleElements());
  EXPECT_EQ(CatalogueProblems(kGroups), std::vector<std::string>{});
}

// ---- Round trip ----------------------------------------------------------

// What the tab's controls and the level dialog hold, one line per value.
std::vector<std::string> Snapshot(TMainForm& form) {
  std::vector<std::string> out;
  ForEachControl(form.TSGeneral, [&](TControl& c) {
    const std::string name = c.Name() + "=";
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
      case ControlKind::ValueListEditor: {
        auto& list = static_cast<TValueListEditor&>(c);
        for (int row = 0; row < list.RowCount(); ++row)
          out.push_back(name + std::to_string(row) + " " + list.Key(row) + "=" + list.Value(row));
        break;
      }
      default:
        break;
    }
  });
  for (int level = 0; level < kLevelCount; ++level)
    out.push_back("EdLv" + std::to_string(level) + "=" + form.LevelForm.EdLv(level).Text());
  return out;
}

// Every value control of the tab gets a value that differs from its start
// value and from the others'; `flip` inverts the check pattern, so a swap of
// two check boxes shows in one of the two runs.
void SetDistinctValues(TMainForm& form, bool flip) {
  LevelNames names;
  for (int level = 0; level < kLevelCount; ++level) names[level] = "级" + std::to_string(level);
  RefillLevelNames(names, form.LevelNameLists, form.LevelNameKeys);
  form.LevelForm.SetNames(names);

  int n = 0;
  ForEachControl(form.TSGeneral, [&](TControl& c) {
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
      default:
        break;
    }
  });
  // A combo without a selection travels as -1.
  if (flip) form.CbBxEscapeLocation.SetItemIndex(-1);
}

class GeneralRoundTrip : public ::testing::TestWithParam<bool> {};

TEST_P(GeneralRoundTrip, EveryControlOfTheTabComesBackInAFreshWindow) {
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

INSTANTIATE_TEST_SUITE_P(BothCheckPatterns, GeneralRoundTrip, ::testing::Bool());

// So that the round trip shows a lost or swapped value anywhere: each value
// differs from the start in at least one of the two patterns (only the title
// rows of the value lists stay), and no two values are alike.
TEST(GeneralRoundTripFixture, ChangesEveryValueOfTheTab) {
  TMainForm start, plain, flipped;
  SetDistinctValues(plain, false);
  SetDistinctValues(flipped, true);
  const auto s = Snapshot(start), a = Snapshot(plain), b = Snapshot(flipped);
  ASSERT_EQ(s.size(), a.size());
  ASSERT_EQ(s.size(), b.size());
  int titles = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i].rfind("VLE", 0) == 0 && s[i].find("=0 ") != std::string::npos) {  // "VLEName=0 title=title"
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

// ---- Level names ---------------------------------------------------------

TEST(GeneralConfigLevelNames, TheFileHoldsLevelNameBeforeTheElementsThatSelectInTheLists) {
  TMainForm form;
  const std::string text = SaveText(form);
  const auto at = [&](const char* name) { return text.find(std::string("<") + name + " "); };
  ASSERT_NE(at("LevelName"), std::string::npos);
  EXPECT_LT(at("LevelName"), at("LvLimitAndExp"));
  EXPECT_LT(at("LevelName"), at("LvTrainLimit"));
}

std::string LevelNameElement(const std::vector<std::string>& names) {
  std::string e = "<LevelName";
  for (std::size_t i = 0; i < names.size(); ++i)
    e += " lv" + std::to_string(i) + "name=\"" + names[i] + "\"";
  return e + "/>";
}

std::vector<std::string> Names(const char* prefix) {
  std::vector<std::string> names;
  for (int i = 0; i < kLevelCount; ++i) names.push_back(prefix + std::to_string(i));
  return names;
}

TEST(GeneralConfigLevelNames, RefillsEveryListTheKeysAndTheDialogThenSelectsTheStartLevels) {
  TMainForm form;
  FakeUi ui;
  form.ui = &ui;
  form.CbBxLvLimit.SetItemIndex(9);
  form.CbBxLvTrainLimitB.SetItemIndex(9);
  form.CbBxLvTrainLimitA.SetItemIndex(9);
  std::vector<std::string> names = Names("N");
  names[3] = "一二三";   // taken whole, longer than the dialog types
  names[4] = "";         // an empty name is a name
  names[5] = "\xF0\x9F\x98\x80";  // no GBK character: through 8-bit text it is "?"
  LoadText(form, Doc(LevelNameElement(names)));
  EXPECT_TRUE(ui.messages.empty());
  names[5] = "?";
  for (TComboBox* list : {&form.CbBxLvLimit, &form.CbBxLvTrainLimitB, &form.CbBxLvTrainLimitA})
    EXPECT_EQ(list->Items(), names) << list->Name();
  EXPECT_EQ(form.CbBxLvLimit.ItemIndex(), 3);
  EXPECT_EQ(form.CbBxLvTrainLimitB.ItemIndex(), 1);
  EXPECT_EQ(form.CbBxLvTrainLimitA.ItemIndex(), 2);
  for (int level = 0; level < kLevelCount; ++level) EXPECT_EQ(form.LevelForm.EdLv(level).Text(), names[level]);
  ASSERT_EQ(form.VLELvExp.RowCount(), 16);
  for (int row = 1; row < 16; ++row) {
    EXPECT_EQ(form.VLELvExp.Key(row), names[row]);
    EXPECT_EQ(form.VLELvExp.Value(row), row == 1 ? "150" : row == 2 ? "200" : "250") << "values stay";
  }
}

TEST(GeneralConfigLevelNames, TheOrderOfTheElementsDecidesWhichSelectionsStay) {
  const std::string names = LevelNameElement(Names("L"));
  const std::string limits = R"(<LvLimitAndExp enable="true" lv0exp="1" lv1exp="2" lv2exp="3" lv3exp="4" lv4exp="5" lv5exp="6" lv6exp="7" lv7exp="8" lv8exp="9" lv9exp="10" lv10exp="11" lv11exp="12" lv12exp="13" lv13exp="14" lv14exp="15">12</LvLimitAndExp><LvTrainLimit enable="true" A="14" B="13"/>)";
  struct Case {
    const char* what;
    std::string elements;
    int limit, b, a;
  };
  const Case cases[] = {
      {"level names first, as the writer puts them: the elements' own levels", names + limits, 12, 13, 14},
      {"level names last: the start levels", limits + names, 3, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TMainForm form;
    FakeUi ui;
    form.ui = &ui;
    LoadText(form, Doc(c.elements));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(form.CbBxLvLimit.ItemIndex(), c.limit);
    EXPECT_EQ(form.CbBxLvTrainLimitB.ItemIndex(), c.b);
    EXPECT_EQ(form.CbBxLvTrainLimitA.ItemIndex(), c.a);
    EXPECT_EQ(form.CbBxLvLimit.Text(), "L" + std::to_string(c.limit));
    EXPECT_EQ(form.VLELvExp.Value(15), "15");
  }
}

TEST(GeneralConfigLevelNames, AMissingNameChangesNothingAndTheNextElementsStillApply) {
  TMainForm form;
  FakeUi ui;
  form.ui = &ui;
  form.CbBxLvLimit.SetItemIndex(7);
  const auto before = Snapshot(form);
  std::string element = LevelNameElement(Names("M"));
  const std::string seventh = " lv7name=\"M7\"";
  element.erase(element.find(seventh), seventh.size());
  LoadText(form, Doc(element + R"(<SZShowCard enable="true"/>)"));
  EXPECT_EQ(ui.messages, std::vector<std::string>{ElementErrorMessage("LevelName")});
  EXPECT_TRUE(form.CkBxSZShowCard.Checked()) << "the next element applies";
  form.CkBxSZShowCard.SetChecked(false);
  EXPECT_EQ(Snapshot(form), before) << "all sixteen lists, keys and edits as they were";
  EXPECT_EQ(form.CbBxLvLimit.Items().size(), 16u);

  // A later save still writes sixteen names.
  const std::string text = SaveText(form);
  EXPECT_NE(text.find("lv15name=\"圣\""), std::string::npos);
}

// ---- Values the reader takes as they stand ------------------------------

TEST(GeneralConfigReading, IndexesOutOfTheListsAndValuesMissingPartWay) {
  struct Case {
    const char* what;
    std::string elements;
    std::vector<std::string> messages;
    std::function<void(TMainForm&)> check;
  };
  const Case cases[] = {
      {"SZOption checks the disabled box", R"(<SZOption enable="true"/>)", {},
       [](TMainForm& f) {
         EXPECT_FALSE(f.CkBxSZOption.Enabled());
         EXPECT_TRUE(f.CkBxSZOption.Checked());
       }},
      {"a cap level of 16 selects nothing", R"(<LvLimitAndExp enable="true" lv0exp="1" lv1exp="2" lv2exp="3" lv3exp="4" lv4exp="5" lv5exp="6" lv6exp="7" lv7exp="8" lv8exp="9" lv9exp="10" lv10exp="11" lv11exp="12" lv12exp="13" lv13exp="14" lv14exp="15">16</LvLimitAndExp>)",
       {},
       [](TMainForm& f) {
         EXPECT_TRUE(f.CkBxLvLimit.Checked());
         EXPECT_EQ(f.CbBxLvLimit.ItemIndex(), -1);
         EXPECT_EQ(f.VLELvExp.Value(15), "15");
       }},
      {"a negative cap level selects nothing", R"(<LvLimitAndExp enable="false" lv0exp="1" lv1exp="2" lv2exp="3" lv3exp="4" lv4exp="5" lv5exp="6" lv6exp="7" lv7exp="8" lv8exp="9" lv9exp="10" lv10exp="11" lv11exp="12" lv12exp="13" lv13exp="14" lv14exp="15">-1</LvLimitAndExp>)",
       {}, [](TMainForm& f) { EXPECT_EQ(f.CbBxLvLimit.ItemIndex(), -1); }},
      {"an appointment of 15 selects nothing in its list only", R"(<AIAppoint enable="true" Gao="15" Wen="0" Wu="14"/>)",
       {},
       [](TMainForm& f) {
         EXPECT_EQ(f.CbBxAppointGao.ItemIndex(), -1);
         EXPECT_EQ(f.CbBxAppointWen.ItemIndex(), 0);
         EXPECT_EQ(f.CbBxAppointWu.ItemIndex(), 14);
       }},
      {"an escape place of 4 selects nothing", R"(<EscapeLocation enable="true">4</EscapeLocation>)", {},
       [](TMainForm& f) {
         EXPECT_TRUE(f.CkBxEscapeLocation.Checked());
         EXPECT_EQ(f.CbBxEscapeLocation.ItemIndex(), -1);
       }},
      {"AB4 missing: four cells set, the fifth kept", R"(<ABExpGain enable="true" AB0="1" AB1="2" AB2="3" AB3="4"/>)",
       {ElementErrorMessage("ABExpGain")},
       [](TMainForm& f) {
         EXPECT_TRUE(f.CkBxABExpGain.Checked());
         for (int row = 1; row <= 4; ++row) EXPECT_EQ(f.VLEABExpGain.Value(row), std::to_string(row));
         EXPECT_EQ(f.VLEABExpGain.Value(5), "7");
       }},
      {"B missing: the switch and A set, B kept", R"(<LvTrainLimit enable="true" A="9"/>)",
       {ElementErrorMessage("LvTrainLimit")},
       [](TMainForm& f) {
         EXPECT_TRUE(f.CkBxLvTrainLimit.Checked());
         EXPECT_EQ(f.CbBxLvTrainLimitA.ItemIndex(), 9);
         EXPECT_EQ(f.CbBxLvTrainLimitB.ItemIndex(), 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TMainForm form;
    FakeUi ui;
    form.ui = &ui;
    form.VLEABExpGain.SetCell(1, 5, "7");
    LoadText(form, Doc(c.elements));
    EXPECT_EQ(ui.messages, c.messages);
    c.check(form);
  }
}

}  // namespace
}  // namespace kelm::config
