// The tactics tab's configuration elements: the round trip of every control
// of the tab with distinct values (the grid's 81 cells included), the grid's
// reading, the navy switch's handler and the aptitude threshold list beside
// the level names.
#include "rules/tactics/config.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/catalogue.h"
#include "config/config_file.h"
#include "config/reader.h"
#include "config/writer.h"
#include "rules/general/config.h"
#include "support/fake_ui.h"

namespace kelm::config {
namespace {

const ElementGroup* const kGroups[] = {&TacticsRuleElements()};

std::string SaveText(TMainForm& form) { return ConfigDocumentText(form, kGroups); }
void LoadText(TMainForm& form, const std::string& text) { LoadConfigBytes(form, text, kGroups); }
std::string Doc(const std::string& elements) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Config>" + elements + "</Config>";
}

TEST(TacticsConfig, TheGroupWritesItsFortyFourElementsFromBaseHitsToNaviFree) {
  TMainForm form;
  EXPECT_EQ(TacticsRuleElements().elements.size(), 44u);
  EXPECT_EQ(CatalogueProblems(kGroups), std::vector<std::string>{});
  const std::string text = SaveText(form);
  EXPECT_LT(text.find("<BaseHits "), text.find("<NaviFree "));
  EXPECT_NE(text.find(R"(<ForestNoAtk enable="false">0</ForestNoAtk>)"), std::string::npos);
  EXPECT_NE(text.find(R"(<HitsPlusToEx enable="false" toEx="10">0</HitsPlusToEx>)"), std::string::npos);
  EXPECT_NE(text.find(R"(<HitsPlusLv enable="false" lv="1" unit="5"/>)"), std::string::npos);
  EXPECT_NE(text.find(R"(<DamagePlus enable="false" attr="1" threshold="70" mul="50" general="0" scen="0"/>)"),
            std::string::npos);
  EXPECT_NE(text.find(R"(AvsA11="1" AvsA12="1.15" AvsA13="1" AvsA14="0.85")"), std::string::npos)
      << "column 1 first, rows 1 to 9";
  EXPECT_NE(text.find(R"(Atk0="70")"), std::string::npos);
  EXPECT_NE(text.find(R"(Atk31="0"/>)"), std::string::npos);
  EXPECT_NE(text.find(R"(range-reduce="20" Landform0="4000")"), std::string::npos);
}

// ---- Round trip ----------------------------------------------------------

std::vector<std::string> Snapshot(TMainForm& form) {
  std::vector<std::string> out;
  ForEachControl(form.TSTactics, [&](TControl& c) {
    const std::string name = c.Name() + "=";
    switch (c.Kind()) {
      case ControlKind::CheckBox:
        out.push_back(name + (static_cast<TCheckBox&>(c).Checked() ? "checked" : "unchecked"));
        break;
      case ControlKind::RadioButton:
        out.push_back(name + (static_cast<TRadioButton&>(c).Checked() ? "checked" : "unchecked"));
        break;
      case ControlKind::Edit:
        out.push_back(name + "[" + static_cast<TEdit&>(c).Text() + "]");
        break;
      case ControlKind::ComboBox:
        out.push_back(name + std::to_string(static_cast<TComboBox&>(c).ItemIndex()));
        break;
      case ControlKind::ValueListEditor: {
        auto& list = static_cast<TValueListEditor&>(c);
        for (int row = 1; row < list.RowCount(); ++row)
          out.push_back(name + std::to_string(row) + " " + list.Key(row) + "=" + list.Value(row));
        break;
      }
      case ControlKind::StringGrid: {
        auto& grid = static_cast<TStringGrid&>(c);
        for (int col = 0; col < grid.ColCount(); ++col)
          for (int row = 0; row < grid.RowCount(); ++row)
            out.push_back(name + std::to_string(col) + "," + std::to_string(row) + "=" + grid.Cell(col, row));
        break;
      }
      default:
        break;
    }
  });
  return out;
}

void SetDistinctValues(TMainForm& form, bool flip) {
  int n = 0;
  ForEachControl(form.TSTactics, [&](TControl& c) {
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
        for (int row = 1; row < list.RowCount(); ++row) list.SetCell(1, row, std::to_string(n) + "." + std::to_string(row));
        break;
      }
      case ControlKind::StringGrid: {
        auto& grid = static_cast<TStringGrid&>(c);
        for (int col = 1; col < 10; ++col)
          for (int row = 1; row < 10; ++row) grid.SetCell(col, row, std::to_string(col) + "." + std::to_string(row));
        break;
      }
      default:
        break;
    }
  });
  (flip ? form.RdBtnAtkHitsToExA : form.RdBtnAtkHitsToExB).SetChecked(true);
  (flip ? form.RdBtnForestNoAtkNU : form.RdBtnForestNoAtkAll).SetChecked(true);
  if (flip) form.CbBxDamagePlusFilter.SetItemIndex(-1);  // travels as -1
}

class TacticsRoundTrip : public ::testing::TestWithParam<bool> {};

TEST_P(TacticsRoundTrip, EveryControlOfTheTabComesBackInAFreshWindow) {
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

INSTANTIATE_TEST_SUITE_P(BothPatterns, TacticsRoundTrip, ::testing::Bool());

TEST(TacticsRoundTripFixture, ChangesEveryValueOfTheTab) {
  TMainForm start, plain, flipped;
  SetDistinctValues(plain, false);
  SetDistinctValues(flipped, true);
  const auto s = Snapshot(start), a = Snapshot(plain), b = Snapshot(flipped);
  ASSERT_EQ(s.size(), a.size());
  int titles = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i].rfind("GridArmyVsArmy=0,", 0) == 0 || (s[i].rfind("GridArmyVsArmy=", 0) == 0 &&
                                                     s[i].find(",0=") != std::string::npos)) {
      ++titles;  // the grid's title row and column stay
      EXPECT_EQ(a[i], s[i]);
      continue;
    }
    EXPECT_TRUE(a[i] != s[i] || b[i] != s[i]) << s[i];
  }
  EXPECT_EQ(titles, 19);
}

// ---- The counter grid ----------------------------------------------------

TEST(TacticsConfigGrid, AMissingCellKeepsItsTextTheOthersAreReadAndTheElementReportsIt) {
  TMainForm form;
  FakeUi ui;
  form.ui = &ui;
  std::string cells;
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r)
      if (!(c == 3 && r == 5)) cells += " AvsA" + std::to_string(c) + std::to_string(r) + "=\"2." + std::to_string(c) + "\"";
  LoadText(form, Doc("<ArmyVsArmy enable=\"true\" scen=\"1\"" + cells + "/>"));
  EXPECT_TRUE(form.CkBxArmyVsArmy.Checked());
  EXPECT_EQ(form.GridArmyVsArmy.Cell(3, 5), "1") << "the window's own value";
  EXPECT_EQ(form.GridArmyVsArmy.Cell(3, 6), "2.3");
  EXPECT_EQ(form.GridArmyVsArmy.Cell(9, 9), "2.9");
  EXPECT_EQ(form.CbBxArmyVsArmyScen.ItemIndex(), 1);
  EXPECT_EQ(ui.messages.size(), 1u);
}

TEST(TacticsConfigGrid, AnEmptyAttributeEmptiesItsCell) {
  TMainForm form;
  FakeUi ui;
  form.ui = &ui;
  std::string cells;
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r)
      cells += " AvsA" + std::to_string(c) + std::to_string(r) + "=\"" + (c == 3 && r == 5 ? "" : "0.8") + "\"";
  LoadText(form, Doc("<ArmyVsArmy enable=\"false\" scen=\"0\"" + cells + "/>"));
  EXPECT_EQ(form.GridArmyVsArmy.Cell(3, 5), "");
  EXPECT_EQ(form.GridArmyVsArmy.Cell(5, 3), "0.8");
  EXPECT_EQ(form.GridArmyVsArmy.Cell(0, 1), "枪") << "titles stay";
  EXPECT_TRUE(ui.messages.empty());
}

// ---- Handlers and neighbours ---------------------------------------------

TEST(TacticsConfigNavy, TheNavySwitchEnablesItsOptionsWhenItChanges) {
  TMainForm form;
  ASSERT_FALSE(form.CkBxNavyFreeAdv.Enabled());
  LoadText(form, Doc(R"(<NaviFree enable="true"/><NoBoatInSea enable="true"/>)"));
  EXPECT_TRUE(form.CkBxNavyFree.Checked());
  for (TCheckBox* box : {&form.CkBxNavyFreeAdv, &form.CkBxNoBoatInSea, &form.CkBxNoShipInStream})
    EXPECT_TRUE(box->Enabled());
  EXPECT_TRUE(form.CkBxNoBoatInSea.Checked());
  LoadText(form, Doc(R"(<NaviFree enable="false"/><NaviFreeAdv enable="true"/>)"));
  EXPECT_FALSE(form.CkBxNavyFreeAdv.Enabled());
  EXPECT_TRUE(form.CkBxNavyFreeAdv.Checked()) << "set whether enabled or not";
}

TEST(TacticsConfigLevels, LevelNamesSelectLevelTwoAndTheLaterElementDecides) {
  const ElementGroup* const both[] = {&TacticsRuleElements(), &GeneralRuleElements()};
  std::string names;
  for (int level = 0; level < kLevelCount; ++level)
    names += " lv" + std::to_string(level) + "name=\"N" + std::to_string(level) + "\"";
  const std::string levelName = "<LevelName" + names + "/>";
  const std::string hitsPlusLv = R"(<HitsPlusLv enable="true" lv="9" unit="3"/>)";
  {
    TMainForm form;
    LoadConfigBytes(form, Doc(hitsPlusLv + levelName), both);
    EXPECT_EQ(form.CbBxAtkHitsPlusLv.ItemIndex(), 2);
    EXPECT_EQ(form.CbBxAtkHitsPlusLv.Items().at(2), "N2");
  }
  {
    TMainForm form;
    LoadConfigBytes(form, Doc(levelName + hitsPlusLv), both);
    EXPECT_EQ(form.CbBxAtkHitsPlusLv.ItemIndex(), 9);
    EXPECT_EQ(form.CbBxAtkHitsPlusLv.Items().size(), 16u);
  }
}

}  // namespace
}  // namespace kelm::config
