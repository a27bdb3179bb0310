// The skill-effect tab's editors over the list's cells, the number box and
// the buttons that move the selection.
#include "packages/effect/effect_tab.h"

#include "effect_tab_fixture.h"

namespace kelm {
namespace {

using test::CheckBody;
using test::Effect;
using test::EffectParam;
using test::ListBody;
using test::NumberBody;

struct EffectTab : test::EffectFixture {
  EffectTab() {
    std::vector<std::pair<std::string, std::string>> twelve;
    // Odd options are "1" and even options are "0", so option 1 starts checked and option 0 does
    // not.
    for (int i = 0; i < 12; ++i) twelve.emplace_back("项" + std::to_string(i), i % 2 ? "1" : "0");
    WritePackage(0, {Effect(8, "八",
                            {EffectParam("Number", "兵力", NumberBody(20, 0, 100, "人")),
                             EffectParam("Float", "倍率", "<Value>0.5</Value><Min>0.1</Min><Max>1</Max>"),
                             EffectParam("ValueList", "选", ListBody(1, {{"甲", "01"}, {"乙", "02"}}), 1),
                             EffectParam("MultiCheck", "多", CheckBody(twelve), 2),
                             EffectParam("String", "名", "<Value>ab</Value>", 3),
                             EffectParam("Color", "色", "<Value>#0000FF</Value>")}),
                     Effect(9, "九")});
    // The effects are loaded here, once the package file exists, so every test starts with effects
    // 8 and 9 listed.
    LoadEffectPackages(form);
  }
  ParamEditor& Editor() { return form.SkillEffectParamEditor; }
  TControl* OpenAt(int number, int column, int top = 40) {
    // The cell rectangle is {100, top, 120, 18} and the page height is 500, the values the
    // upward-opening check depends on.
    return OpenEffectParamEditor(form, RowOf(number), column, {100, top, 120, 18}, 500);
  }
};

TEST_F(EffectTab, OnlyParameterCellsOpenAnEditor) {
  // Column c edits parameter c - 3, so columns 3 to 8 map to effect 8's six parameters. Columns 0
  // to 2 are not parameters, and column 9 lies past the last one.
  for (int column : {0, 1, 2, 9}) EXPECT_EQ(OpenAt(8, column), nullptr) << column;
  EXPECT_EQ(OpenAt(9, 3), nullptr);  // the effect has no parameters
  EXPECT_EQ(Editor().OpenControl(), nullptr);
  // While Busy is set, no editor opens. Once it is cleared, the same cell opens the number editor.
  form.Busy = true;  // Apply, a load or a save runs
  EXPECT_EQ(OpenAt(8, 3), nullptr);
  form.Busy = false;
  EXPECT_EQ(OpenAt(8, 3), &Editor().Single);
}

TEST_F(EffectTab, ANumberOutsideItsRangeIsRefusedAndEnterStoresAGoodOne) {
  ASSERT_EQ(OpenAt(8, 3), &Editor().Single);
  EXPECT_EQ(Editor().Single.Text(), "20");
  EXPECT_EQ(Editor().Single.Hint(), "设置参数：兵力, 范围：0~100");
  Editor().Single.SetText("150");
  // Close returns false when it refuses a value. The stored value and the cell stay at 20, and the
  // editor stays visible so the value can be corrected.
  EXPECT_FALSE(Editor().Close(&ui));
  EXPECT_EQ(ui.messages, std::vector<std::string>{"请正确填写兵力【0～100】!"});
  EXPECT_EQ(P(8, 0).IntValue, 20);
  EXPECT_EQ(Cell(8, 0), "兵力 = 20人");
  EXPECT_TRUE(Editor().Single.Visible());
  // A comma typed into the number box is rejected with its own message, so the comma cannot be
  // taken as a decimal point.
  EXPECT_FALSE(Editor().SingleKeyPress(U',', &ui));
  EXPECT_EQ(ui.messages.back(), kCommaRefused);
  Editor().Single.SetText("50");
  bool closed = false;
  // Enter is swallowed (false), closes the editor through the out flag and stores 50. The cell
  // then shows the unit again.
  EXPECT_FALSE(Editor().SingleKeyPress(U'\r', &ui, &closed));
  EXPECT_TRUE(closed);
  EXPECT_EQ(P(8, 0).IntValue, 50);
  EXPECT_EQ(Cell(8, 0), "兵力 = 50人");
}

TEST_F(EffectTab, AFloatTypedWithFiveDecimalsIsStoredAsTyped) {
  ASSERT_EQ(OpenAt(8, 4), &Editor().Single);
  EXPECT_EQ(Editor().Single.Hint(), "设置参数：倍率, 范围：0.1~1");
  Editor().Single.SetText("0.12345");
  EXPECT_TRUE(Editor().Close(&ui));
  EXPECT_EQ(P(8, 1).FloatValue, 0.12345f);
  // The cell rounds to four decimals while the parameter keeps the full float that was typed.
  EXPECT_EQ(Cell(8, 1), "倍率 = 0.1235");
  // Opened and left unchanged, the value stays what was typed.
  ASSERT_EQ(OpenAt(8, 4), &Editor().Single);
  // Closing an unchanged editor must not write back the rounded text shown in the cell.
  EXPECT_TRUE(Editor().Close(&ui));
  EXPECT_EQ(P(8, 1).FloatValue, 0.12345f);
}

TEST_F(EffectTab, AListLeftWithoutAChoiceStoresMinusOneAndShowsIt) {
  ASSERT_EQ(OpenAt(8, 5), &Editor().List);
  EXPECT_EQ(Editor().List.Items(), (std::vector<std::string>{"甲", "乙"}));
  // The list opens on the stored choice 1, which is the second entry.
  EXPECT_EQ(Editor().List.ItemIndex(), 1);
  EXPECT_EQ(Editor().List.Hint(), "选择参数：选");
  Editor().List.SetItemIndex(-1);
  EXPECT_TRUE(Editor().Close(&ui));
  EXPECT_EQ(P(8, 2).IntValue, -1);
  EXPECT_EQ(Cell(8, 2), "选 = -1");
}

TEST_F(EffectTab, ATwelveOptionCheckListIsHeldTo134AndStoresOneFlagPerOption) {
  ASSERT_EQ(OpenAt(8, 6, 40), &Editor().Multi);
  // The place's height is fixed at 134 for twelve options, regardless of the 18-pixel cell height.
  EXPECT_EQ(Editor().Place().height, 134);
  EXPECT_EQ(Editor().Place().top, 40);
  EXPECT_EQ(Editor().Multi.Count(), 12);
  EXPECT_TRUE(Editor().Multi.Item(1).Checked);
  Editor().Multi.SetChecked(0, true);
  Editor().Multi.SetChecked(1, false);
  EXPECT_TRUE(Editor().Close(&ui));
  EXPECT_EQ(P(8, 3).ItemValues[0], "1");
  EXPECT_EQ(P(8, 3).ItemValues[1], "0");
  EXPECT_EQ(Cell(8, 3), "多 = 项0|项3|项5|项7|项9|项11");
  // Near the page's bottom it opens upward.
  ASSERT_EQ(OpenAt(8, 6, 400), &Editor().Multi);
  // 400 + 134 overruns the 500-pixel page, so the editor's bottom is aligned with the cell's
  // bottom at 418: 418 - 134 = 284.
  EXPECT_EQ(Editor().Place().top, 400 - 134 + 18);
}

TEST_F(EffectTab, AColourIsChosenAtOnce) {
  ui.colorAnswers.push_back(0x00FF80);
  // The colour cell opens the colour dialog and stores the answer at once, so no editor control is
  // returned.
  EXPECT_EQ(OpenAt(8, 8), nullptr);  // no editor stays open
  // The dialog is given the stored #0000FF as 0x0000FF, and the answer 0x00FF80 comes back as
  // #00FF80, with the digits in the same order both ways.
  EXPECT_EQ(ui.colorDialogs, std::vector<std::uint32_t>{0x0000FF});
  EXPECT_EQ(P(8, 5).TextValue, "#00FF80");
  EXPECT_EQ(Cell(8, 5), "色 = #00FF80");
}

TEST_F(EffectTab, AnEditorOfAReloadedEffectStoresNothing) {
  ASSERT_EQ(OpenAt(8, 7), &Editor().Single);
  // MaxLength comes from the parameter's length of 3.
  EXPECT_EQ(Editor().Single.MaxLength, 3);
  // The true answer confirms the refresh prompt, so the packages are reloaded while the editor is
  // still open.
  ui.answers.push_back(true);
  form.SpBtnEffectRefresh.Click();
  EXPECT_EQ(Editor().OpenControl(), nullptr);
  EXPECT_FALSE(Editor().Single.Visible());
  // After the reload, the editor is closed without storing, and the reloaded value "ab" stands.
  EXPECT_EQ(P(8, 4).TextValue, "ab");
}

struct EffectMoves : test::EffectFixture {
  std::vector<int> scrolled;
  EffectMoves() {
    std::vector<std::string> effects;
    // There are 500 effects numbered 0, 2, ..., 998, so row r holds number 2r.
    for (int n = 0; n < 500; ++n) effects.push_back(test::Effect(n * 2, "e"));
    WritePackage(0, effects);
    LoadEffectPackages(form);
    // Records every row the form asks to scroll to the top, so the test can check each move.
    form.ScrollEffectRowToTop = [this](int row) { scrolled.push_back(row); };
  }
};

TEST_F(EffectMoves, TheButtonsMoveByRowsWithinTheList) {
  // The presses run in order, starting from row 0. The B buttons move 100 rows, as 499 to 399 and
  // 0 to 100 show. The others reach an end of the list and stop there.
  const std::pair<TSpeedButton*, int> presses[] = {
      {&form.SpBtnItemDownW, 499}, {&form.SpBtnItemUpB, 399}, {&form.SpBtnItemUpQ, 0},
      {&form.SpBtnItemDownB, 100}, {&form.SpBtnItemDownQ, 499}, {&form.SpBtnItemUpW, 0},
  };
  for (const auto& [button, row] : presses) {
    button->Click();
    EXPECT_EQ(List().Selected, row) << button->Name();
    // The number box follows the selection and shows the effect's number, twice the row.
    EXPECT_EQ(form.EdItemNumber.Text(), std::to_string(row * 2)) << button->Name();
    EXPECT_EQ(scrolled.back(), row) << button->Name();
  }
}

TEST_F(EffectMoves, TheNumberBoxFindsTheExactNumberText) {
  EXPECT_EQ(form.EdItemNumber.Text(), "0");
  EXPECT_EQ(form.EdItemNumber.MaxLength, 5);
  form.EdItemNumber.SetText("12");
  EdItemNumberEnter(form);
  // Number 12 is at row 6, because 12 / 2 = 6.
  EXPECT_EQ(List().Selected, 6);
  EXPECT_EQ(scrolled, std::vector<int>{6});
  // "012" fails because the match is on the exact text, "13" because no odd number exists, and ""
  // because it is empty. Each gives one message and leaves the selection on row 6.
  for (const char* missing : {"012", "13", ""}) {
    form.EdItemNumber.SetText(missing);
    EdItemNumberEnter(form);
    EXPECT_EQ(List().Selected, 6) << missing;
  }
  EXPECT_EQ(ui.messages, std::vector<std::string>(3, kEffectNotFound));
}

}  // namespace
}  // namespace kelm
