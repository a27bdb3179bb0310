#include "form/window_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "form/controls.h"
#include "support/window_dump.h"

namespace kelm {
namespace {

// A small window with one control of each kind that holds a value.
struct Window : TForm {
  Window() : TForm("Window") {}
  TPageControl Pages{this, "Pages"};
  TGroupBox Box{this, "Box", "box"};
  TCheckBox Check{&Box, "Check", "check"};
  TRadioButton RadioA{&Box, "RadioA", "a", true};
  TRadioButton RadioB{&Box, "RadioB", "b"};
  TEdit Edit{&Box, "Edit", "10"};
  TSpinEdit Spin{&Box, "Spin", 0, 64, 3};
  TComboBox Combo{&Box, "Combo", {"一", "二", "三"}, 1};
  TSpeedButton Button{&Box, "Button", "", 0, false, true};
  TValueListEditor Values{&Box, "Values", "key", "value", {{"甲", "1"}, {"乙", "2"}}};
  TCheckListBox Checks{&Box, "Checks", {"x", "y"}};
  TStringGrid Grid{&Box, "Grid", 3, 3};
  TListView List{&Box, "List", {{"no"}, {"name"}}, true};
  TMemo Memo{&Box, "Memo", "line"};
  TProgressBar Progress{&Box, "Progress"};
  TColorPanel Swatch{&Box, "Swatch", "#102030"};

};

// Every kind changed through its setters, as a user or the configuration
// reader would.
void ChangeAll(Window& w) {
  w.Check.SetChecked(true);
  w.RadioB.SetChecked(true);
  w.Edit.SetText("x");
  w.Spin.SetRange(0, 9);
  w.Spin.SetValue(7);
  w.Combo.SetItems({"四"});
  w.Combo.SetItemIndex(0);
  w.Button.SetDown(true);
  w.Values.SetCell(1, 2, "");
  w.Values.SetRows({{"丙", "9"}});
  w.Checks.SetChecked(1, true);
  w.Checks.SetItemEnabled(0, false);
  w.Grid.SetCell(1, 1, "甲😀乙€");
  w.List.AddItem({"1", {"a"}, false});
  w.List.AddItem({"2", {"b"}, true});
  w.List.Select(1);
  w.List.SetSubItem(0, 0, "c");
  w.Memo.SetText("other");
  w.Progress.SetPosition(50);
  w.Swatch.SetColor(0x405060);
  w.Box.SetCaption("changed");
  w.Box.SetEnabled(false);
  w.Edit.SetVisible(false);
}

TEST(WindowState, PutsEveryKindBackAsItWasWithoutAHandlerOrAViewHearingOfIt) {
  Window w;
  w.List.AddItem({"5", {"e"}, true});
  w.List.Select(0);
  const test::WindowDump before = test::DumpWindow(w);
  const WindowState saved = WindowState::Of(w);
  ChangeAll(w);
  ASSERT_TRUE(test::FirstDifference(before, test::DumpWindow(w)));

  int handlers = 0;
  int told = 0;
  ForEachControl(w, [&](TControl& c) { c.Changed.Connect([&] { ++told; }); });
  w.Check.OnClick = w.RadioA.OnClick = [&] { ++handlers; };
  w.Edit.OnChange = w.Spin.OnChange = w.Memo.OnChange = [&] { ++handlers; };
  w.List.OnChange = [&](int) { ++handlers; };
  saved.RestoreInto(w);
  EXPECT_EQ(test::FirstDifference(before, test::DumpWindow(w)), std::nullopt);
  EXPECT_EQ(handlers, 0);
  EXPECT_EQ(told, 0);
}

// The hand-overs between writers are not the window's: a state put back
// keeps the Tags that were set since.
TEST(WindowState, KeepsTheTagsSetSince) {
  Window w;
  const WindowState saved = WindowState::Of(w);
  w.Edit.Tag = 120;
  w.Spin.Tag = 1;
  w.Edit.SetText("x");
  saved.RestoreInto(w);
  EXPECT_EQ(w.Edit.Text(), "10");
  EXPECT_EQ(w.Edit.Tag, 120);
  EXPECT_EQ(w.Spin.Tag, 1);
}

// A list's rows come back with the stamps they had, so that what a reader
// made of them is found again, and the stamps of the rows as changed are
// not reused.
TEST(WindowState, AListsRowsComeBackWithTheirStamps) {
  Window w;
  w.List.AddItem({"1", {"a"}, false});
  const std::uint64_t list = w.List.Revision();
  const std::uint64_t row = w.List.RowRevision(0);
  const WindowState saved = WindowState::Of(w);
  w.List.SetSubItem(0, 0, "b");
  const std::uint64_t changed = w.List.Revision();
  saved.RestoreInto(w);
  EXPECT_EQ(w.List.Revision(), list);
  EXPECT_EQ(w.List.RowRevision(0), row);
  w.List.SetSubItem(0, 0, "b");
  EXPECT_NE(w.List.Revision(), changed);
}

// One window's state goes into another of the same make, and a state is
// only ever put back into its own kind of control.
TEST(WindowState, GoesIntoAnotherWindowOfTheSameMakeAndOnlyIntoItsOwnKind) {
  Window from;
  ChangeAll(from);
  Window into;
  WindowState::Of(from).RestoreInto(into);
  EXPECT_EQ(test::FirstDifference(test::DumpWindow(from), test::DumpWindow(into)), std::nullopt);

  TEdit edit(nullptr, "Edit", "1");
  TCheckBox box(nullptr, "Box", "", true);
  const std::unique_ptr<ControlState> state = box.SaveState();
  EXPECT_THROW(edit.RestoreState(*state), std::invalid_argument);
  EXPECT_EQ(edit.Text(), "1");
}

}  // namespace
}  // namespace kelm
