// The generals tab's configuration elements: their names, attributes and
// order as a fresh window writes them, the round trip of every control of
// the tab with distinct values, and the level names (placement, forced
// selections, no partial refill).
#include "rules/general/config.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/support/config_tab.h"

namespace kelm::config {
namespace {

// The walk covers the tab; the level dialog's edits follow it, and level
// names of their own make the refilled lists and keys part of the values.
const test::ConfigTab kTab{
    .groups = {&GeneralRuleElements()},
    .roots = [](TMainForm& f) { return test::Controls{&f.TSGeneral}; },
    .moreLines =
        [](TMainForm& f, std::vector<std::string>& out) {
          for (int level = 0; level < kLevelCount; ++level)
            out.push_back("EdLv" + std::to_string(level) + "=" + f.LevelForm.EdLv(level).Text());
        },
    .before =
        [](TMainForm& f, bool) {
          LevelNames names;
          for (int level = 0; level < kLevelCount; ++level) names[level] = "级" + std::to_string(level);
          RefillLevelNames(names, f.LevelNameLists, f.LevelNameKeys);
          f.LevelForm.SetNames(names);
        },
    .after =
        [](TMainForm& f, bool flip) {
          if (flip) f.CbBxEscapeLocation.SetItemIndex(-1);  // travels as -1
        },
};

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
  EXPECT_EQ(kTab.Save(form), test::FileOfLines(kFreshWindow));
  EXPECT_EQ(GeneralRuleElements().elements.size(), 32u);
}

TEST(GeneralConfig, TheGroupIsRegisteredLastAsTheWriterWritesIt) {
  EXPECT_EQ(test::CatalogueNeighbours(GeneralRuleElements()).second, "");
  EXPECT_EQ(CatalogueProblems(kTab.Groups()), std::vector<std::string>{});
}

// ---- Round trip ----------------------------------------------------------

KELM_CONFIG_ROUND_TRIP(BothCheckPatterns, GeneralRoundTrip, kTab);

TEST(GeneralRoundTripFixture, ChangesEveryValueOfTheTab) {
  EXPECT_EQ(test::ExpectFixtureChangesEveryValue(kTab).titles, 4) << "the value lists' title rows";
}

// ---- Level names ---------------------------------------------------------

TEST(GeneralConfigLevelNames, TheFileHoldsLevelNameBeforeTheElementsThatSelectInTheLists) {
  TMainForm form;
  const std::string text = kTab.Save(form);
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
  kTab.Load(form, test::Doc(LevelNameElement(names)));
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
    kTab.Load(form, test::Doc(c.elements));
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
  const auto before = kTab.Snapshot(form);
  std::string element = LevelNameElement(Names("M"));
  const std::string seventh = " lv7name=\"M7\"";
  element.erase(element.find(seventh), seventh.size());
  kTab.Load(form, test::Doc(element + R"(<SZShowCard enable="true"/>)"));
  EXPECT_EQ(ui.messages, std::vector<std::string>{ElementErrorMessage("LevelName")});
  EXPECT_TRUE(form.CkBxSZShowCard.Checked()) << "the next element applies";
  form.CkBxSZShowCard.SetChecked(false);
  EXPECT_EQ(kTab.Snapshot(form), before) << "all sixteen lists, keys and edits as they were";
  EXPECT_EQ(form.CbBxLvLimit.Items().size(), 16u);

  // A later save still writes sixteen names.
  const std::string text = kTab.Save(form);
  EXPECT_NE(text.find("lv15name=\"圣\""), std::string::npos);
}

// ---- Values the reader takes as they stand ------------------------------

TEST(GeneralConfigReading, IndexesOutOfTheListsAndValuesMissingPartWay) {
  const test::ReadCase cases[] = {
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
  test::ExpectReadCases(kTab, cases, [](TMainForm& f) { f.VLEABExpGain.SetCell(1, 5, "7"); });
}

}  // namespace
}  // namespace kelm::config
