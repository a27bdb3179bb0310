/*
 * Tests the in-place editor for a package item's parameter cells. The fixture writes package E
 * with one item of six parameters, then lists and opens it. Column 0 of the item row is the
 * caption and column k+1 holds parameter k, so OpenAt(k+1) edits what P(k) reads and what
 * CellOf(k) shows. OpenAt returns the control left open, or null when none is. Close writes the
 * typed value back; when the value is refused it returns false and leaves the editor open.
 */
#include "packages/kcp/kcp_fixture.h"

namespace kelm {
namespace {

namespace fs = std::filesystem;

using test::Item;
using test::NumberParam;
using test::Package;
using test::Param;

struct KcpEditor : test::KcpFixture {
  KcpEditor() {
    AddPackage("e.kcp", Package("E", {Item("i", true, {},
                                           {NumberParam("兵力", "500000", 20, 0, 100, "人"),
                                            Param("Float", "倍率", "500004", 4,
                                                  "<Value>0.5</Value><Min>0.1</Min><Max>1</Max>"),
                                            Param("String", "名", "500008", 3, "<Value>ab</Value>"),
                                            Param("ValueList", "选", "50000C", 1,
                                                  "<Value>0</Value><ValueList><Item name=\"甲\">01</Item>"
                                                  "<Item name=\"乙\">02</Item></ValueList>"),
                                            Param("Color", "色", "500010", 4, "<Value>#0000FF</Value>"),
                                            Param("number", "?", "500014", 4, "")})}));
    ListCustomPackages(form);
    Open("e");
  }
  // Reads the stored parameter straight from the opened package, so tests see exactly what Close
  // wrote.
  CustomModifyParam& P(int k) { return form.OpenedCMPackage->package.Items[0].Params[static_cast<std::size_t>(k)]; }
  std::string CellOf(int k) const { return form.LstVwCMItems.Item(0).SubItems.at(static_cast<std::size_t>(k)); }
  TControl* OpenAt(int column, int top = 40) {
    // The cell rectangle is 120 by 18 at the given top. The 500 is the bottom limit that the check
    // list is fitted against.
    return OpenCMPParamEditor(form, 0, column, {100, top, 120, 18}, 500);
  }
  ParamEditor& Editor() { return form.CMPParamEditor; }
};

TEST_F(KcpEditor, NumberOutsideItsRangeIsRefusedAndTheEditorStays) {
  ASSERT_EQ(OpenAt(1), &Editor().Single);
  EXPECT_EQ(Editor().Single.Text(), "20");
  EXPECT_EQ(Editor().Single.Hint(), "设置参数：兵力, 范围：0~100");
  EXPECT_TRUE(Editor().Single.Visible());
  Editor().Single.SetText("150");
  // 150 exceeds the range 0 to 100, so Close refuses it, shows the message and keeps the old value
  // 20.
  EXPECT_FALSE(Editor().Close(&ui));
  EXPECT_EQ(ui.messages, std::vector<std::string>{"请正确填写兵力【0～100】!"});
  EXPECT_EQ(P(0).IntValue, 20);
  EXPECT_EQ(Editor().OpenControl(), &Editor().Single);
  Editor().Single.SetText("15");
  EXPECT_TRUE(Editor().Close(&ui));
  EXPECT_EQ(P(0).IntValue, 15);
  // The cell text puts the unit after the value.
  EXPECT_EQ(CellOf(0), "兵力 = 15人");
  EXPECT_FALSE(Editor().Single.Visible());
}

TEST_F(KcpEditor, FloatsAreRoundedToFloatBeforeTheirRange) {
  ASSERT_EQ(OpenAt(2), &Editor().Single);
  EXPECT_EQ(Editor().Single.Hint(), "设置参数：倍率, 范围：0.1~1");
  Editor().Single.SetText("1.5");
  // 1.5 is above the maximum of 1.
  EXPECT_FALSE(Editor().Close(&ui));
  EXPECT_EQ(ui.messages, std::vector<std::string>{"请正确填写倍率【0.1～1】!"});
  // 0.1 typed is the float 0.1, not below the float bound 0.1.
  Editor().Single.SetText("0.1");
  EXPECT_TRUE(Editor().Close(&ui));
  EXPECT_EQ(P(1).FloatValue, 0.1f);
  EXPECT_EQ(CellOf(1), "倍率 = 0.1");
}

TEST_F(KcpEditor, StringsAreHeldToTheirGameBytesAndCommasRefused) {
  ASSERT_EQ(OpenAt(3), &Editor().Single);
  EXPECT_EQ(Editor().Single.Hint(), "设置参数：名, 长度：3");
  bool closed = false;
  // A comma key is refused with a message. A return of true lets the key through, as for x.
  EXPECT_FALSE(Editor().SingleKeyPress(U',', &ui, &closed));
  EXPECT_EQ(ui.messages, std::vector<std::string>{kCommaRefused});
  EXPECT_FALSE(closed);
  EXPECT_TRUE(Editor().SingleKeyPress(U'x', &ui, &closed));
  Editor().Single.SetText("a中文");  // 1 + 2 + 2 bytes of game text
  // Enter closes the editor and is consumed. The 5 bytes of a中文 are cut to the 3-byte length,
  // which keeps a and one two-byte character.
  EXPECT_FALSE(Editor().SingleKeyPress(U'\r', &ui, &closed));
  EXPECT_TRUE(closed);
  EXPECT_EQ(P(2).TextValue, "a中");
}

TEST_F(KcpEditor, ValueListLeftWithoutAChoiceStoresMinusOne) {
  ASSERT_EQ(OpenAt(4), &Editor().List);
  EXPECT_EQ(Editor().List.Items(), (std::vector<std::string>{"甲", "乙"}));
  EXPECT_EQ(Editor().List.ItemIndex(), 0);
  EXPECT_EQ(Editor().List.Hint(), "选择参数：选");
  // Clearing the choice is accepted, not refused.
  Editor().List.SetItemIndex(-1);
  EXPECT_TRUE(Editor().Close(&ui));
  EXPECT_EQ(P(3).IntValue, -1);
  EXPECT_EQ(CellOf(3), "选 = -1");
}

TEST_F(KcpEditor, ColourRunsTheDialogAtOnce) {
  // The queued answer is what the fake colour dialog returns. When none is queued, as at the
  // second open, the dialog counts as cancelled.
  ui.colorAnswers.push_back(0x112233);
  // Colour opens no control. The dialog runs inside OpenAt, starting from the stored #0000FF, and
  // its answer goes straight to the parameter, the cell and the form's dialog colour.
  EXPECT_EQ(OpenAt(5), nullptr);
  EXPECT_EQ(ui.colorDialogs, std::vector<std::uint32_t>{0x0000FF});
  EXPECT_EQ(P(4).TextValue, "#112233");
  EXPECT_EQ(CellOf(4), "色 = #112233");
  EXPECT_EQ(form.ColorDialogGH.Color, 0x112233u);
  EXPECT_EQ(OpenAt(5), nullptr);  // cancelled: nothing changes
  EXPECT_EQ(P(4).TextValue, "#112233");
}

TEST_F(KcpEditor, OtherColumnsOpenNothing) {
  EXPECT_EQ(OpenAt(0), nullptr);  // the caption
  // Parameter 5 has the type number in lower case, which opens no editor.
  EXPECT_EQ(OpenAt(6), nullptr);  // a type without an editor
  EXPECT_EQ(OpenAt(9), nullptr);  // past the parameters
}

TEST_F(KcpEditor, CheckListsAreAtMost134HighAndOpenUpwardNearTheBottom) {
  std::string items;
  // Builds twenty options with only o3 checked.
  for (int i = 0; i < 20; ++i) items += "<Item name=\"o" + std::to_string(i) + "\">" + (i == 3 ? "1" : "0") + "</Item>";
  AddPackage("m.kcp", Package("M", {Item("i", true, {}, {Param("MultiCheck", "多", "500000", 3,
                                                                 "<CheckList>" + items + "</CheckList>")})}));
  ListCustomPackages(form);
  Open("m");
  ASSERT_EQ(OpenAt(1, 40), &Editor().Multi);
  // Twenty rows would be taller than this, so the list is capped at 134 and opens at the cell's
  // top when there is room.
  EXPECT_EQ(Editor().Place().height, 134);
  EXPECT_EQ(Editor().Place().top, 40);
  EXPECT_EQ(Editor().Multi.Count(), 20);
  EXPECT_TRUE(Editor().Multi.Item(3).Checked);
  Editor().Multi.SetChecked(0, true);
  EXPECT_TRUE(Editor().Close(&ui));
  EXPECT_EQ(P(0).ItemValues[0], "1");
  EXPECT_EQ(P(0).ItemValues[3], "1");
  EXPECT_EQ(P(0).ItemValues[1], "0");
  // From top 400 the list would end at 534, past 500 - 20 = 480. It therefore opens upward with
  // its bottom at the cell's bottom: 400 + 18 - 134 = 284.
  ASSERT_EQ(OpenAt(1, 400), &Editor().Multi);  // 400 + 134 reaches 500 - 20
  EXPECT_EQ(Editor().Place().top, 400 - 134 + 18);
}

TEST_F(KcpEditor, OpeningAnotherPackageDropsTheOpenEditor) {
  ASSERT_EQ(OpenAt(1), &Editor().Single);
  Open("e");
  // Opening a package again drops the open control, after which Close has nothing to refuse.
  EXPECT_EQ(Editor().OpenControl(), nullptr);
  EXPECT_TRUE(Editor().Close(&ui));
}

TEST(ParamEditorColumns, TheColumnUnderTheMouse) {
  const std::vector<int> widths = {150, 120, 120};
  int left = 0, width = 0;
  // Column 0 spans x 0 to 150 with its right edge included; column 1 spans 151 to 270.
  EXPECT_EQ(ColumnAtX(widths, 0, 10, &left, &width), 0);
  EXPECT_EQ(ColumnAtX(widths, 0, 150, &left, &width), 0);  // the right edge still counts
  EXPECT_EQ(ColumnAtX(widths, 0, 151, &left, &width), 1);
  EXPECT_EQ(left, 150);
  EXPECT_EQ(width, 120);
  // Scrolled so that column 1 starts left of the list: clipped to its edge.
  EXPECT_EQ(ColumnAtX(widths, 200, 30, &left, &width), 1);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(width, 70);
  // Past the last column, which ends at 390, the result is -1.
  EXPECT_EQ(ColumnAtX(widths, 0, 500, &left, &width), -1);
}

}  // namespace
}  // namespace kelm
