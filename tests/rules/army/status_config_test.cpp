// ArmyStatus: the element a fresh window writes, the round trip of all seven
// rows, and the reader's rules (rows by name, missing cells, a missing name,
// the first two rows kept checked, descriptions rebuilt).
#include "rules/army/status_config.h"

#include <gtest/gtest.h>

#include "config/catalogue.h"
#include "config/config_file.h"
#include "config/reader.h"
#include "config/writer.h"
#include "rules/army/status_fixture.h"
#include "rules/army/status_form.h"

namespace kelm::test {
namespace {

using namespace config;

// The army group holds the element; here it stands alone.
const ElementGroup& StatusGroup() {
  // The function-local static builds the group once on first use, so kGroups can keep a stable
  // address to it. A group holding only this element means documents written and read in this file
  // contain nothing but ArmyStatus.
  static const ElementGroup group{"StatusOnly", {ArmyStatusElement()}};
  return group;
}
// Every write, load and catalogue check in this file goes through this one-entry array.
const ElementGroup* const kGroups[] = {&StatusGroup()};

// Wraps child XML in the declaration and the Config root with no line breaks, so the reader is fed
// a compact form rather than the writer's CRLF-indented layout.
std::string Doc(const std::string& elements) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Config>" + elements + "</Config>";
}

using StatusConfig = StatusFixture;

// Pins the exact bytes a fresh fixture window writes: the seven default rows in list order, each
// cell as an attribute.
TEST_F(StatusConfig, AFreshWindowWritesTheSevenRowsInListOrder) {
  const char* const rows[] = {
      R"(<Status0 name="混乱" enable="true" prop1="80" prop2="80" prop3="1" prop4="4089" prop5="0" prop6="0" prop7="0" prop8="0"/>)",
      R"(<Status1 name="伪报" enable="true" prop1="100" prop2="100" prop3="2" prop4="3451" prop5="0" prop6="0" prop7="0" prop8="0"/>)",
      R"(<Status2 name="禁锢" enable="false" prop1="100" prop2="100" prop3="13" prop4="128" prop5="0" prop6="0" prop7="0" prop8="0"/>)",
      R"(<Status3 name="沉默" enable="false" prop1="100" prop2="100" prop3="9" prop4="2168" prop5="0" prop6="0" prop7="0" prop8="0"/>)",
      R"(<Status4 name="激怒" enable="false" prop1="120" prop2="80" prop3="10" prop4="1349" prop5="0" prop6="0" prop7="0" prop8="0"/>)",
      R"(<Status5 name="破甲" enable="false" prop1="100" prop2="50" prop3="6" prop4="0" prop5="0" prop6="0" prop7="0" prop8="0"/>)",
      R"(<Status6 name="中毒" enable="false" prop1="50" prop2="100" prop3="3" prop4="2048" prop5="-2" prop6="0" prop7="0" prop8="0"/>)",
  };
  // The first row follows the opening tag directly, later rows start after CRLF plus four spaces,
  // and the closing tag gets its own CRLF plus two-space line. The loop below builds that layout.
  std::string expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Config><ArmyStatus>";
  for (int i = 0; i < 7; ++i) expected += (i == 0 ? "" : "\r\n    ") + std::string(rows[i]);
  expected += "\r\n  </ArmyStatus>\r\n</Config>\r\n";
  EXPECT_EQ(ConfigDocumentText(form, kGroups), expected);
  // An empty problem list means the catalogue check accepts this one-group array.
  EXPECT_EQ(CatalogueProblems(kGroups), std::vector<std::string>{});
}

// Every cell gets a distinct value so a swapped row or cell would show. For row 2, n is 3, so
// cells 1..8 are 103, 203, 3, 111, -3, 3, empty and x3. Rows 3 and 5 are left unchecked so both
// check states go through the round trip.
TEST_F(StatusConfig, AllSevenRowsComeBackAsTheyWere) {
  for (int row = 0; row < 7; ++row) {
    List().SetCaption(row, "状" + std::to_string(row));
    List().SetChecked(row, row != 3 && row != 5);
    const int n = row + 1;
    SetValues(row, {std::to_string(100 + n), std::to_string(200 + n), std::to_string(n),
                    std::to_string(n * 37), std::to_string(-n), std::to_string(n), "", "x" + std::to_string(n)});
    // Cell 0 is set to the dialog's wording of the mask, so a reader that rebuilds descriptions
    // leaves it unchanged.
    List().SetSubItem(row, 0, TStatusForm::GetStatusDescription(n * 37));
  }
  const std::string text = ConfigDocumentText(form, kGroups);

  // A second window with its own fake UI loads the text, so any reader message is caught apart
  // from the fixture's UI.
  TMainForm loaded;
  FakeUi loadedUi;
  loaded.ui = &loadedUi;
  LoadConfigBytes(loaded, text, kGroups);
  EXPECT_TRUE(loadedUi.messages.empty());
  for (int row = 0; row < 7; ++row) EXPECT_EQ(loaded.LstVwStatus.Item(row), Row(row)) << row;
  // Writing the loaded window again must give identical text, including the empty cell and the
  // non-numeric x cells.
  EXPECT_EQ(ConfigDocumentText(loaded, kGroups), text);
}

// Rows are matched by element name. Status7 and Other match no row, the first Status3 is read, the
// second Status3 is skipped, and prop0 is not a cell.
TEST_F(StatusConfig, ChildrenAreFoundByNameAndTheFirstOfANameCounts) {
  LoadConfigBytes(form,
                  Doc(R"(<ArmyStatus>)"
                      R"(<Status7 name="七"/><Other name="别"/>)"
                      R"(<Status3 name="三" enable="true" prop1="1" prop2="2" prop3="3" prop4="1349" prop5="5" prop6="6" prop7="7" prop8="8" prop0="z"/>)"
                      R"(<Status3 name="又三" enable="false"/>)"
                      R"(</ArmyStatus>)"),
                  kGroups);
  EXPECT_TRUE(ui.messages.empty());
  // The description comes from the prop4 mask 1349, not from the document.
  EXPECT_EQ(Row(3), (TListItem{"三",
                               {"不可控制|强制攻击|计策不可|建设不可|补给不可", "1", "2", "3", "1349", "5",
                                "6", "7", "8"},
                               true}));
  EXPECT_EQ(comboA.Items()[3], "三");
  // A row with no matching element keeps its default.
  EXPECT_EQ(Row(6).Caption, "中毒");
}

// Only the attributes present are written. Status2 lacks prop2 and prop4, so just those cells
// become empty, and the others take the text unparsed, as "abc" shows.
TEST_F(StatusConfig, MissingCellsEmptyOnlyThemAndADescriptionFallsBackToNone) {
  LoadConfigBytes(form,
                  Doc(R"(<ArmyStatus><Status2 name="禁锢" enable="true" prop1="abc" prop3="13" prop5="0" prop6="0" prop7="0" prop8="0"/>)"
                      R"(<Status5 name="破甲" prop4="4096"/><Status6 name="中毒" prop4="-1"/></ArmyStatus>)"),
                  kGroups);
  EXPECT_TRUE(ui.messages.empty());
  // With prop4 missing, the description falls back to 无, as for a mask with no bits set.
  EXPECT_EQ(Row(2), (TListItem{"禁锢", {"无", "abc", "", "13", "", "0", "0", "0", "0"}, true}));
  EXPECT_EQ(Row(5).SubItems[0], "无");
  // 4096 has no bit among 0..11, so the description is 无 while the raw cell keeps 4096.
  EXPECT_EQ(Row(5).SubItems[4], "4096");
  // prop4 of -1 is described as the all-ones mask.
  EXPECT_EQ(Row(6).SubItems[0], TStatusForm::GetStatusDescription(0xFFFFFFFFu));
  EXPECT_FALSE(Row(6).Checked);  // no enable: unchecked
}

// Row 4 is checked first, so that unchecking it on load must push its placeholder into the choice
// lists. Rows 0 and 1 stay checked whatever enable says.
TEST_F(StatusConfig, TheFirstTwoRowsStayCheckedAndAnUncheckedRowShowsItsPlaceholder) {
  List().SetChecked(4, true);
  LoadConfigBytes(form,
                  Doc(R"(<ArmyStatus><Status0 name="混乱" enable="false" prop4="4089"/>)"
                      R"(<Status1 name="伪报" enable="TRUE" prop4="3451"/>)"
                      R"(<Status4 name="激怒" enable="false" prop4="1349"/></ArmyStatus>)"),
                  kGroups);
  EXPECT_TRUE(Row(0).Checked);
  EXPECT_TRUE(Row(1).Checked);
  EXPECT_FALSE(Row(4).Checked);
  // The placeholder is the one-based row number between dashes, so row 4 gives "- 5 -".
  EXPECT_EQ(comboA.Items()[4], "- 5 -");
  EXPECT_EQ(checks.Item(4), "- 5 -");
  // comboA was built with index 4 selected, and rewriting that item keeps the selection.
  EXPECT_EQ(comboA.ItemIndex(), 4);
}

// A row without a name ends the element: the rows before it are read
// whole, it and the later rows keep everything, descriptions included.
TEST_F(StatusConfig, AStatusWithoutANameStopsTheElementThere) {
  // Rows 3..6 get marked descriptions so the test can tell whether the reader rebuilt them. The
  // snapshot is taken after the marking.
  for (int row = 3; row < 7; ++row) List().SetSubItem(row, 0, "旧" + std::to_string(row));
  std::vector<TListItem> before;
  for (int row = 0; row < 7; ++row) before.push_back(Row(row));
  std::string children;
  for (int row = 0; row < 7; ++row) {
    // Only row 3 lacks a name attribute; every row carries the same values.
    const std::string name = row == 3 ? "" : " name=\"新" + std::to_string(row) + "\"";
    children += "<Status" + std::to_string(row) + name +
                " enable=\"true\" prop1=\"9\" prop2=\"9\" prop3=\"9\" prop4=\"128\" prop5=\"9\" prop6=\"9\" prop7=\"9\" prop8=\"9\"/>";
  }
  LoadConfigBytes(form, Doc("<ArmyStatus>" + children + "</ArmyStatus>"), kGroups);
  // A nameless row yields exactly one error message for the element.
  EXPECT_EQ(ui.messages, std::vector<std::string>{ElementErrorMessage("ArmyStatus")});
  for (int row = 0; row < 3; ++row)
    EXPECT_EQ(Row(row), (TListItem{"新" + std::to_string(row),
                                   {"移动不可", "9", "9", "9", "128", "9", "9", "9", "9"},
                                   true}))
        << row;
  // Reading stopped before row 3, so it and the later rows keep every cell, marked descriptions
  // included.
  for (int row = 3; row < 7; ++row) EXPECT_EQ(Row(row), before[row]) << row;
  // Row 2 was read before the stop and is checked, so its new name already reached the choice
  // lists.
  EXPECT_EQ(comboA.Items()[2], "新2");
}

// An element with no rows changes no names or values but still rewrites each description from the
// row's mask.
TEST_F(StatusConfig, AnElementWithoutRowsOnlyRewordsTheDescriptions) {
  LoadConfigBytes(form, Doc("<ArmyStatus/>"), kGroups);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(Row(0).Caption, "混乱");
  EXPECT_EQ(Row(0).SubItems[0], TStatusForm::GetStatusDescription(4089));
  EXPECT_EQ(Row(5).SubItems[0], "无");
  // Row 3's default mask 2168 holds bits 3, 4, 5, 6 and 11, so five captions appear in bit order.
  EXPECT_EQ(Row(3).SubItems[0], "反击/还射不可|普攻/齐攻不可|战法不可|计策不可|单挑不可");
}

}  // namespace
}  // namespace kelm::test
