// The castle tab's configuration elements: names, attributes and order as a
// fresh window writes them, the round trip of every control of the tab with
// distinct values, and the two radio groups as the reader sets them.
#include "rules/castle/config.h"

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

const ElementGroup* const kGroups[] = {&CastleRuleElements()};

std::string SaveText(TMainForm& form) { return ConfigDocumentText(form, kGroups); }
void LoadText(TMainForm& form, const std::string& text) { LoadConfigBytes(form, text, kGroups); }
std::string Doc(const std::string& elements) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Config>" + elements + "</Config>";
}

// The element lines of a fresh window, in file order.
const char* const kFreshWindow[] = {
    R"(<CityALimit use="0" NCAL="100000" BCAL="150000"/>)",
    R"(<FortALimit enable="false">30000</FortALimit>)",
    R"(<CityMLimit enable="false">100000</CityMLimit>)",
    R"(<CityRLimit enable="false">1000000</CityRLimit>)",
    R"(<FortMLimit enable="false">10000</FortMLimit>)",
    R"(<FortRLimit enable="false">100000</FortRLimit>)",
    R"(<CityELimit enable="false">100000</CityELimit>)",
    R"(<CityHLimit enable="false">100000</CityHLimit>)",
    R"(<CityWLimit enable="false">100</CityWLimit>)",
    R"(<CitySLimit enable="false">100</CitySLimit>)",
    R"(<FortELimit enable="false">30000</FortELimit>)",
    R"(<FortHLimit enable="false">30000</FortHLimit>)",
    R"(<FortWLimit enable="false">100</FortWLimit>)",
    R"(<FortSLimit enable="false">100</FortSLimit>)",
    R"(<FortArmyDefend enable="false" city="45" pass="55" dock="40"/>)",
    R"(<FortArchDefend enable="false" city="30" pass="40" dock="20"/>)",
    R"(<DefenceToSJ enable="false"/>)",
    R"(<DefenceToGJ enable="false">20</DefenceToGJ>)",
    R"(<DefAtkMul enable="false">80</DefAtkMul>)",
    R"(<FortressCity enable="false">20</FortressCity>)",
    R"(<AreaAutoAttack enable="false"/>)",
    R"(<BuildingRecover enable="false" mul="9" max="450" min="150"/>)",
    R"(<NormalRecover enable="false"/>)",
    R"(<AllGGIncome enable="false"/>)",
    R"(<NoneIncome enable="false"/>)",
    R"(<NormalRecruit enable="false"/>)",
    R"(<NoneRunaway enable="false"/>)",
    R"(<DestoryCity enable="false" mul="10" min="5"/>)",
    R"(<CaptureTech enable="false">4</CaptureTech>)",
    R"(<CaptureGeneral enable="false"/>)",
    R"(<ResINC enable="false" select="COM" MINC="1000" RINC="5000" SINC="2000" EINC="1000" HINC="1000" city="100" pass="50" port="50"/>)",
    R"(<CityProperty enable="false"/>)",
};

TEST(CastleConfig, AFreshWindowWritesTheThirtyTwoElementsInReverseWritingOrder) {
  TMainForm form;
  std::string expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Config>";
  bool first = true;
  for (const char* line : kFreshWindow) {
    expected += (first ? "" : "\r\n  ") + std::string(line);
    first = false;
  }
  expected += "\r\n</Config>\r\n";
  EXPECT_EQ(SaveText(form), expected);
  EXPECT_EQ(CastleRuleElements().elements.size(), 32u);
  EXPECT_EQ(CatalogueProblems(kGroups), std::vector<std::string>{});
}

TEST(CastleConfig, TheRadioChoicesAsTheWriterPutsThem) {
  TMainForm form;
  form.RdBtnSAL.SetChecked(true);
  form.RdBtnPLYResINC.SetChecked(true);
  std::string text = SaveText(form);
  EXPECT_NE(text.find(R"(<CityALimit use="1" NCAL="100000" BCAL="150000"/>)"), std::string::npos);
  EXPECT_NE(text.find(R"(<ResINC enable="false" select="PLY" MINC="1000")"), std::string::npos);

  form.RdBtnPLYResINC.SetChecked(false);
  form.EdMINC.SetText("");
  text = SaveText(form);
  EXPECT_NE(text.find(R"(<ResINC enable="false" MINC="" RINC="5000")"), std::string::npos) << "no select at all";
}

// ---- Round trip ----------------------------------------------------------

// The tab's value controls, one line each.
std::vector<std::string> Snapshot(TMainForm& form) {
  std::vector<std::string> out;
  ForEachControl(form.TSCastle, [&](TControl& c) {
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
      default:
        break;
    }
  });
  return out;
}

// Every value control of the tab gets a value that differs from its start
// value and from the others'; `flip` inverts the check pattern and the
// radio choices, so a swap shows in one of the two runs.
void SetDistinctValues(TMainForm& form, bool flip) {
  int n = 0;
  ForEachControl(form.TSCastle, [&](TControl& c) {
    ++n;
    if (c.Parent() == &form.GroupBox37) return;  // the food rules travel with the army elements
    if (c.Kind() == ControlKind::CheckBox) static_cast<TCheckBox&>(c).SetChecked((n % 2 == 0) != flip);
    if (c.Kind() == ControlKind::Edit) static_cast<TEdit&>(c).SetText(std::to_string(1000 + n));
  });
  (flip ? form.RdBtnCAL : form.RdBtnSAL).SetChecked(true);
  (flip ? form.RdBtnPLYResINC : form.RdBtnALLResINC).SetChecked(true);
}

// The food rules of GroupBox37 (KillHorse among them) are the army
// elements'; the round trip here covers the tab's own 32.
std::vector<std::string> WithoutFood(TMainForm& form, std::vector<std::string> lines) {
  std::vector<std::string> out;
  for (const std::string& l : lines) {
    const std::string name = l.substr(0, l.find('='));
    TControl* c = FindControl(form.TSCastle, name);
    if (c && c->Parent() == &form.GroupBox37) continue;
    out.push_back(l);
  }
  return out;
}

class CastleRoundTrip : public ::testing::TestWithParam<bool> {};

TEST_P(CastleRoundTrip, EveryControlOfTheTabComesBackInAFreshWindow) {
  TMainForm written;
  SetDistinctValues(written, GetParam());
  const std::string text = SaveText(written);

  TMainForm fresh;
  FakeUi ui;
  fresh.ui = &ui;
  ASSERT_NE(WithoutFood(fresh, Snapshot(fresh)), WithoutFood(written, Snapshot(written)));
  LoadText(fresh, text);
  EXPECT_EQ(WithoutFood(fresh, Snapshot(fresh)), WithoutFood(written, Snapshot(written)));
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
  EXPECT_EQ(SaveText(fresh), text);
}

INSTANTIATE_TEST_SUITE_P(BothPatterns, CastleRoundTrip, ::testing::Bool());

TEST(CastleRoundTripFixture, ChangesEveryValueOfTheTab) {
  TMainForm start, plain, flipped;
  SetDistinctValues(plain, false);
  SetDistinctValues(flipped, true);
  const auto s = WithoutFood(start, Snapshot(start));
  const auto a = WithoutFood(plain, Snapshot(plain));
  const auto b = WithoutFood(flipped, Snapshot(flipped));
  ASSERT_EQ(s.size(), a.size());
  ASSERT_EQ(s.size(), b.size());
  for (std::size_t i = 0; i < s.size(); ++i) EXPECT_TRUE(a[i] != s[i] || b[i] != s[i]) << s[i];
  std::vector<std::string> values;
  for (const std::string& line : a)
    if (line.find("=[") != std::string::npos) values.push_back(line.substr(line.find("=[")));
  std::sort(values.begin(), values.end());
  EXPECT_EQ(std::adjacent_find(values.begin(), values.end()), values.end()) << "two edits alike";
  EXPECT_EQ(values.size(), 38u) << "the edits of the 32 elements";
}

// ---- The reader's radio groups and attribute names ----------------------

TEST(CastleConfigReading, RadioGroupsAndAttributesAsTheReaderTakesThem) {
  struct Case {
    const char* what;
    std::string elements;
    std::vector<std::string> messages;
    std::function<void(TMainForm&)> check;
  };
  const std::string incomes = R"(MINC="1" RINC="2" SINC="3" EINC="4" HINC="5" city="6" pass="7")";
  const Case cases[] = {
      {"use 1 checks RdBtnSAL", R"(<CityALimit use="1" NCAL="11" BCAL="22"/>)", {},
       [](TMainForm& f) {
         EXPECT_FALSE(f.RdBtnCAL.Checked());
         EXPECT_TRUE(f.RdBtnSAL.Checked());
         EXPECT_EQ(f.EdNCArmyLimit.Text(), "11");
         EXPECT_EQ(f.EdBCArmyLimit.Text(), "22");
       }},
      {"use 2 changes neither button, the caps still come", R"(<CityALimit use="2" NCAL="11" BCAL="22"/>)", {},
       [](TMainForm& f) {
         EXPECT_TRUE(f.RdBtnCAL.Checked());
         EXPECT_FALSE(f.RdBtnSAL.Checked());
         EXPECT_EQ(f.EdBCArmyLimit.Text(), "22");
       }},
      {"use -1 changes neither", R"(<CityALimit use="-1" NCAL="11" BCAL="22"/>)", {},
       [](TMainForm& f) { EXPECT_TRUE(f.RdBtnCAL.Checked()); }},
      {"use yes: nothing changes", R"(<CityALimit use="yes" NCAL="11" BCAL="22"/>)",
       {ElementErrorMessage("CityALimit")},
       [](TMainForm& f) {
         EXPECT_TRUE(f.RdBtnCAL.Checked());
         EXPECT_EQ(f.EdNCArmyLimit.Text(), "100000");
       }},
      {"an enable on CityALimit is ignored", R"(<CityALimit enable="true" use="0" NCAL="11" BCAL="22"/>)", {},
       [](TMainForm& f) { EXPECT_EQ(f.EdNCArmyLimit.Text(), "11"); }},
      {"BCAL missing: the choice and NCAL are set", R"(<CityALimit use="1" NCAL="11"/>)",
       {ElementErrorMessage("CityALimit")},
       [](TMainForm& f) {
         EXPECT_TRUE(f.RdBtnSAL.Checked());
         EXPECT_EQ(f.EdNCArmyLimit.Text(), "11");
         EXPECT_EQ(f.EdBCArmyLimit.Text(), "150000");
       }},
      {"select PLY", R"(<ResINC enable="true" select="PLY" )" + incomes + R"( port="8"/>)", {},
       [](TMainForm& f) {
         EXPECT_TRUE(f.CkBxAutoResINC.Checked());
         EXPECT_FALSE(f.RdBtnCOMResINC.Checked());
         EXPECT_TRUE(f.RdBtnPLYResINC.Checked());
         EXPECT_FALSE(f.RdBtnALLResINC.Checked());
         EXPECT_EQ(f.EdMINC.Text(), "1");
         EXPECT_EQ(f.EdResINCPort.Text(), "8");
       }},
      {"select com matches no literal", R"(<ResINC enable="true" select="com" )" + incomes + R"( port="8"/>)", {},
       [](TMainForm& f) {
         EXPECT_FALSE(f.RdBtnCOMResINC.Checked());
         EXPECT_FALSE(f.RdBtnPLYResINC.Checked());
         EXPECT_FALSE(f.RdBtnALLResINC.Checked());
         EXPECT_EQ(f.EdHINC.Text(), "5");
       }},
      {"no select: none checked, the edits set", R"(<ResINC enable="false" )" + incomes + R"( port="8"/>)", {},
       [](TMainForm& f) {
         EXPECT_FALSE(f.RdBtnCOMResINC.Checked());
         EXPECT_EQ(f.EdResINCPort.Text(), "8");
       }},
      {"dock instead of port ends the element after pass",
       R"(<ResINC enable="true" select="ALL" )" + incomes + R"( dock="8"/>)", {ElementErrorMessage("ResINC")},
       [](TMainForm& f) {
         EXPECT_TRUE(f.RdBtnALLResINC.Checked());
         EXPECT_EQ(f.EdResINCPass.Text(), "7");
         EXPECT_EQ(f.EdResINCPort.Text(), "50");
       }},
      {"port instead of dock ends the element after pass",
       R"(<FortArmyDefend enable="true" city="1" pass="2" port="3"/>)", {ElementErrorMessage("FortArmyDefend")},
       [](TMainForm& f) {
         EXPECT_TRUE(f.CkBxFortArmyDefend.Checked());
         EXPECT_EQ(f.EdArmyDefCity.Text(), "1");
         EXPECT_EQ(f.EdArmyDefPass.Text(), "2");
         EXPECT_EQ(f.EdArmyDefPort.Text(), "40");
       }},
      {"dock is the port of FortArchDefend", R"(<FortArchDefend enable="true" city="1" pass="2" dock="3"/>)", {},
       [](TMainForm& f) { EXPECT_EQ(f.EdArchDefPort.Text(), "3"); }},
      {"an enable other than true unchecks", R"(<DefenceToSJ enable="TRUE"/>)", {},
       [](TMainForm& f) { EXPECT_FALSE(f.CkBxDefenceToSJMul.Checked()); }},
      {"a repeated element: the later one wins",
       R"(<CaptureTech enable="true">3</CaptureTech><CaptureTech enable="false">9</CaptureTech>)", {},
       [](TMainForm& f) {
         EXPECT_FALSE(f.CkBxCaptureTech.Checked());
         EXPECT_EQ(f.EdCaptureTech.Text(), "9");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TMainForm form;
    FakeUi ui;
    form.ui = &ui;
    form.CkBxDefenceToSJMul.SetChecked(true);
    LoadText(form, Doc(c.elements));
    EXPECT_EQ(ui.messages, c.messages);
    c.check(form);
  }
}

}  // namespace
}  // namespace kelm::config
