// The technology elements of a configuration: the round trip of the five,
// the reader's number tables (rows by name, missing children and columns),
// the grid rebuilt from CommonTech, and an element that fails changing
// nothing.
#include "tech/tech_config.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "config/catalogue.h"
#include "config/config_file.h"
#include "config/reader.h"
#include "config/writer.h"
#include "tech/tech_fixture.h"

namespace kelm::test {
namespace {

using namespace config;

const ElementGroup* const kGroups[] = {&TechTableElements()};

// Wraps the given element text in an XML declaration and a Config root; the text is pasted in
// verbatim, so callers write any escaping themselves.
std::string Doc(const std::string& elements) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Config>" + elements + "</Config>";
}

using TechConfig = TechFixture;

// The table groups come first: the skills', then the technologies', then
// the other rules.
TEST(TechConfigGroup, ClosesTheTableGroupsAndIsWellFormed) {
  // The neighbour checks assert that the group is neither first nor last before dereferencing at -
  // 1 and at + 1.
  const auto groups = ConfigGroups();
  const auto at = std::find(groups.begin(), groups.end(), &TechTableElements());
  ASSERT_NE(at, groups.end());
  ASSERT_NE(at, groups.begin());
  EXPECT_EQ((*(at - 1))->name, "SkillTableElements");
  ASSERT_NE(at + 1, groups.end());
  EXPECT_EQ((*(at + 1))->name, "OthersRuleElements");
  // An empty list from CatalogueProblems means the group's own catalogue reports no problems.
  EXPECT_EQ(CatalogueProblems(kGroups), std::vector<std::string>{});
}

TEST_F(TechConfig, ChangedTablesAndSwitchesComeBackIdentical) {
  // Adds ten rows, n = 36, 39, …, 63, with the level in 1..6 and a prerequisite of n - 3; for n =
  // 45 the cell parts are 11 + 9/6 = 12 and 9 % 6 + 1 = 4.
  for (int n = 36; n < 64; n += 3)
    form.LstVwTechC.AddItem(CommonRow(n, n % 9, n % 6 + 1, n - 3, CellCode({11 + (n - 36) / 6, (n - 36) % 6 + 1}),
                                      "科技" + std::to_string(n)));
  // Deleting row 7 leaves a gap in the numbering, which the round trip must keep.
  form.LstVwTechC.DeleteItem(FindTechRow(form.LstVwTechC, 7));
  // Adds 26 exclusive rows, n = 0, 5, …, 125; n % 4 picks one of four effect columns, and the
  // description holds <, & and " so writing and reading must escape them.
  for (int n = 0; n < 128; n += 5) {
    TListItem row = ExclusiveRow(n, n % 36, -1);
    row.SubItems[exclusive_col::kEffect1 + n % 4] = std::to_string(1000 + n);
    row.SubItems[exclusive_col::kDescription] = "说明<&\"" + std::to_string(n);
    form.LstVwTechE.AddItem(row);
  }
  form.LstVwTechS.SetSubItem(3, series_col::kName, "铁骑");
  form.LstVwTechS.SetSubItem(3, series_col::kColorIndex, "7");
  form.CkBxExpandTech.SetChecked(true);
  form.CkBxShowExclusiveTech.SetChecked(true);
  // The grid is rebuilt first so its panels show the new cells before the document text is
  // written.
  RebuildTechLayout(form);
  const std::string text = ConfigDocumentText(form, kGroups);

  // The fresh form gets its own FakeUi, so any message it records comes only from this load.
  TMainForm loaded;
  FakeUi loadedUi;
  loaded.ui = &loadedUi;
  LoadConfigBytes(loaded, text, kGroups);
  EXPECT_TRUE(loadedUi.messages.empty());
  EXPECT_EQ(CurrentTechTables(loaded), CurrentTechTables(form));
  EXPECT_TRUE(loaded.CkBxExpandTech.Checked());
  EXPECT_TRUE(loaded.CkBxShowExclusiveTech.Checked());
  // The show switch comes back enabled because the loaded expand switch is on.
  EXPECT_TRUE(loaded.CkBxShowExclusiveTech.Enabled());
  // Panels are compared by index, and the failing panel's code is streamed as context.
  for (std::size_t i = 0; i < form.TechGrid.Panels().size(); ++i) {
    const TechPanel& a = *form.TechGrid.Panels()[i];
    const TechPanel& b = *loaded.TechGrid.Panels()[i];
    EXPECT_EQ(b.Number(), a.Number()) << a.Code();
    EXPECT_EQ(b.Caption(), a.Caption()) << a.Code();
    EXPECT_EQ(b.Color(), a.Color()) << a.Code();
    EXPECT_EQ(b.Visible(), a.Visible()) << a.Code();
  }
  EXPECT_EQ(loaded.TechGrid.Arrows, form.TechGrid.Arrows);
  // Writing the loaded form must reproduce the same text byte for byte.
  EXPECT_EQ(ConfigDocumentText(loaded, kGroups), text);
}

TEST_F(TechConfig, ChildrenAreRowsByExactNameAndMissingOnesDeleteTheirRows) {
  // The empty TechSeries deletes every series row; TechC07 does not match by exact name; the
  // second TechC5, TechC64 and TechE128 leave no rows; rows not named in the document are deleted.
  LoadConfigBytes(form,
                  Doc(R"(<TechSeries/>)"
                      R"(<CommonTech><TechC07 prop0="七"/><TechC5 prop0="五" prop1="x" prop10="extra" prop9="1"/>)"
                      R"(<TechC5 prop0="又五"/><TechC64 prop0="外"/><TechC40 prop0="四十" prop8="0a01" prop9="2"/></CommonTech>)"
                      R"(<ExclusiveTech><TechE128 prop0="外"/><TechE3 prop0="三"/></ExclusiveTech>)"),
                  kGroups);
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.at(0);
  EXPECT_EQ(form.LstVwTechS.Count(), 0);
  EXPECT_EQ(Captions(form.LstVwTechC), (std::vector<std::string>{"5", "40"}));
  // prop0..prop9 fill ten columns, the absent prop2..prop8 come back empty, and prop10 is dropped.
  EXPECT_EQ(Common(5).SubItems, (std::vector<std::string>{"五", "x", "", "", "", "", "", "", "", "1"}));
  EXPECT_EQ(Captions(form.LstVwTechE), std::vector<std::string>{"3"});
  // The lower-case cell finds its panel; with no series rows the colour is white.
  EXPECT_EQ(Panel("0A01").Number(), 40);
  EXPECT_EQ(Panel("0A01").Caption(), "四十");
  EXPECT_EQ(Panel("0A01").Color(), 0xFFFFFF);
  // No loaded row names cell 0101, so its panel is empty.
  EXPECT_TRUE(Panel("0101").Empty());
}

TEST_F(TechConfig, ACommonTechWithAPanelAndNoSeriesChangesNothing) {
  std::string children;
  // Eight children with cells 0105, 0205, …, 0805; child 4 has no prop9, so it has a panel and no
  // series.
  for (int n = 0; n < 8; ++n)
    children += "<TechC" + std::to_string(n) + " prop0=\"新" + std::to_string(n) +
                "\" prop6=\"-1\" prop8=\"0" + std::to_string(n + 1) + "05\"" +
                (n == 4 ? std::string() : " prop9=\"0\"") + "/>";
  const TechTables before = CurrentTechTables(form);
  LoadConfigBytes(form, Doc("<CommonTech>" + children + "</CommonTech><ExpandTech enable=\"true\"/>"),
                  kGroups);
  // A single element error is recorded for CommonTech alone.
  EXPECT_EQ(ui.messages, std::vector<std::string>{ElementErrorMessage("CommonTech")});
  // The tables stay as they were before the load, and the grid stays too: panel 0101 keeps number
  // 0 and panel 0105 stays empty.
  EXPECT_EQ(CurrentTechTables(form), before);
  EXPECT_EQ(Panel("0101").Number(), 0);
  EXPECT_TRUE(Panel("0105").Empty());
  EXPECT_TRUE(form.CkBxExpandTech.Checked());  // the next element is read
}

TEST_F(TechConfig, PanelsTakeTheSeriesColoursAsTheTableStandsWhenRead) {
  // CommonTech comes before TechSeries, so the panel colours are taken from the series table as it
  // stood before this load.
  LoadConfigBytes(form,
                  Doc(R"(<CommonTech><TechC0 prop0="甲" prop8="0101" prop9="0"/><TechC1 prop0="乙" prop8="0102" prop9="9"/>)"
                      R"(<TechC2 prop0="丙" prop8="0103" prop9="-1"/><TechC3 prop0="丁" prop8="0104" prop9="5"/></CommonTech>)"
                      R"(<TechSeries><TechS0 prop0="甲" prop4="8"/></TechSeries>)"),
                  kGroups);
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.at(0);
  EXPECT_EQ(Panel("0101").Color(), 0xF0C0F0);  // series 0's colour before the file's TechSeries
  // Series 9 and series -1 both give white.
  EXPECT_EQ(Panel("0102").Color(), 0xFFFFFF);
  EXPECT_EQ(Panel("0103").Color(), 0xFFFFFF);
  EXPECT_EQ(Panel("0104").Color(), 0x80F0D0);
  // The file's TechSeries then replaces the series table with its one row.
  EXPECT_EQ(form.LstVwTechS.Count(), 1);
}

TEST_F(TechConfig, TheExpandSwitchEnablesTheShowSwitchOnlyWhenItChanges) {
  form.CkBxShowExclusiveTech.SetEnabled(true);  // as a stale state
  // An expand value of false that matches the current state changes nothing, so the stale enabled
  // state survives.
  LoadConfigBytes(form, Doc(R"(<ExpandTech enable="false"/><ShowExclusiveTech enable="true"/>)"), kGroups);
  EXPECT_TRUE(form.CkBxShowExclusiveTech.Enabled());
  EXPECT_TRUE(form.CkBxShowExclusiveTech.Checked());
  // True and then false are two changes, so the show switch ends up disabled.
  LoadConfigBytes(form, Doc(R"(<ExpandTech enable="true"/><ExpandTech enable="false"/>)"), kGroups);
  EXPECT_FALSE(form.CkBxShowExclusiveTech.Enabled());
  // A ShowExclusiveTech with no enable attribute reads as unchecked.
  LoadConfigBytes(form, Doc(R"(<ShowExclusiveTech/>)"), kGroups);
  EXPECT_FALSE(form.CkBxShowExclusiveTech.Checked());
}

}  // namespace
}  // namespace kelm::test
