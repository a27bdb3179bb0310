// The internal-affairs tab's configuration elements: the 59 elements in
// their order, the shapes the Parts give (AdminCost's 22 attributes,
// AdminRecoverCity without a switch, the second switches), and the round
// trip of every control of the tab with distinct values.
#include "rules/politic/config.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/catalogue.h"
#include "config/config_file.h"
#include "config/reader.h"
#include "config/writer.h"
#include "support/fake_ui.h"

namespace kelm::config {
namespace {

const ElementGroup* const kGroups[] = {&PoliticRuleElements()};

std::string SaveText(TMainForm& form) { return ConfigDocumentText(form, kGroups); }
void LoadText(TMainForm& form, const std::string& text) { LoadConfigBytes(form, text, kGroups); }
std::string Doc(const std::string& elements) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Config>" + elements + "</Config>";
}

TEST(PoliticConfig, FiftyNineElementsFromDevelopSpeedToKeepBuilding) {
  const auto& elements = PoliticRuleElements().elements;
  ASSERT_EQ(elements.size(), 59u);
  EXPECT_EQ(elements.front().name, "KeepBuilding");
  EXPECT_EQ(elements.back().name, "DevelopSpeed");
  EXPECT_EQ(CatalogueProblems(kGroups), std::vector<std::string>{});

  TMainForm form;
  const std::string text = SaveText(form);
  EXPECT_LT(text.find("<DevelopSpeed enable=\"false\">100</DevelopSpeed>"), text.find("<KeepBuilding"));
  EXPECT_NE(text.find(R"(<AdminCost enable="false" Admin0="20" Admin1="10" Admin2="20" Admin3="20" Admin4="20" Admin5="20" Admin6="50" Admin7="20" Admin8="10" Admin9="20" Admin10="20" Admin11="20" Admin12="20" Admin13="5" Admin14="10" Admin15="30" Admin16="30" Admin17="20" Admin18="20" Admin19="10" punish="10"/>)"),
            std::string::npos);
  EXPECT_NE(text.find(R"(<AdminRecoverCity city0="20" city1="25" city2="28" city3="30" city4="32" city5="34"/>)"),
            std::string::npos);
  EXPECT_NE(text.find(R"(<SixBDiplomacy enable="false" index="3" value="50" all="false"/>)"), std::string::npos);
  EXPECT_NE(text.find(R"(<AdminRecover enable="false" base="10" attr="4" rate="20"/>)"), std::string::npos);
  EXPECT_NE(text.find(R"(<MultipleSearch enable="false"/>)"), std::string::npos);
}

TEST(PoliticConfig, SecondSwitchesFollowTheirOwnBoxes) {
  TMainForm form;
  FakeUi ui;
  form.ui = &ui;
  LoadText(form, Doc(R"(<SixBLoyalty enable="false" index="2" value="7" capture="true"/>)"
                     R"(<SixBProduction enable="true" index="1" value="9" machine="True"/>)"
                     R"(<AdminRecoverCity enable="true" city0="1" city1="2" city2="3" city3="4" city4="5" city5="6"/>)"));
  EXPECT_FALSE(form.CkBx6BLoyalty.Checked());
  EXPECT_TRUE(form.CkBx6BLoyaltyToCapture.Checked());
  EXPECT_EQ(form.CbBx6BLoyalty.ItemIndex(), 2);
  EXPECT_TRUE(form.CkBx6BProduction.Checked());
  EXPECT_FALSE(form.CkBx6BProductionToMachine.Checked());
  EXPECT_FALSE(form.CkBxAdminRecover.Checked());
  EXPECT_EQ(form.VLEAdminRecoverCity.Value(6), "6");
}

TEST(PoliticConfig, AnAdminCostWithoutARowSetsTheRowsBeforeIt) {
  TMainForm form;
  FakeUi ui;
  form.ui = &ui;
  LoadText(form, Doc(R"(<AdminCost enable="true" Admin0="1" Admin1="2" Admin2="3" Admin3="" Admin4="5" Admin5="6" Admin6="7" Admin07="8" punish="9"/>)"));
  EXPECT_TRUE(form.CkBxAdminCost.Checked());
  EXPECT_EQ(form.VLEAdminCost.Value(4), "");
  EXPECT_EQ(form.VLEAdminCost.Value(7), "7");
  EXPECT_EQ(form.VLEAdminCost.Value(8), "20");
  EXPECT_EQ(form.EdAdminCostPunish.Text(), "10");
  EXPECT_EQ(ui.messages.size(), 1u);
}

std::vector<std::string> Snapshot(TMainForm& form) {
  std::vector<std::string> out;
  ForEachControl(form.TSPolitic, [&](TControl& c) {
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
      default:
        break;
    }
  });
  return out;
}

void SetDistinctValues(TMainForm& form, bool flip) {
  int n = 0;
  ForEachControl(form.TSPolitic, [&](TControl& c) {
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
        for (int row = 1; row < list.RowCount(); ++row) list.SetCell(1, row, std::to_string(n) + "-" + std::to_string(row));
        break;
      }
      default:
        break;
    }
  });
  if (flip) form.CbBx6BSalary.SetItemIndex(-1);
}

class PoliticRoundTrip : public ::testing::TestWithParam<bool> {};

TEST_P(PoliticRoundTrip, EveryControlOfTheTabComesBackInAFreshWindow) {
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

INSTANTIATE_TEST_SUITE_P(BothCheckPatterns, PoliticRoundTrip, ::testing::Bool());

TEST(PoliticRoundTripFixture, ChangesEveryValueOfTheTab) {
  TMainForm start, plain, flipped;
  SetDistinctValues(plain, false);
  SetDistinctValues(flipped, true);
  const auto s = Snapshot(start), a = Snapshot(plain), b = Snapshot(flipped);
  ASSERT_EQ(s.size(), a.size());
  int checks = 0, edits = 0, combos = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i].find("=0 ") != std::string::npos && s[i].rfind("VLE", 0) == 0) continue;  // title rows
    EXPECT_TRUE(a[i] != s[i] || b[i] != s[i]) << s[i];
    checks += s[i].rfind("CkBx", 0) == 0;
    edits += s[i].rfind("Ed", 0) == 0;
    combos += s[i].rfind("CbBx", 0) == 0;
  }
  EXPECT_EQ(checks, 61);
  EXPECT_EQ(edits, 33);
  EXPECT_EQ(combos, 28);
}

}  // namespace
}  // namespace kelm::config
