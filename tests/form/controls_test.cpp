/*
 * Tests the form controls that the main window and editor are built from. Setters must run a
 * control's own handler only when the value really changes, yet still notify the view through
 * Changed. Clicks must respect enablement and CanClick gates, and radio or speed buttons that
 * share a parent and group must exclude each other. List views must keep their selection through
 * insert, delete and sort, sort numbered captions as numbers, and move revision stamps exactly
 * when rows change. The main-form tests pin the toolbar's order, hints and sizes, the form's
 * defaults and the order of its fourteen tabs.
 */
#include "form/controls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "common/errors.h"
#include "form/main_form.h"

namespace kelm {
namespace {

TEST(Controls, CheckBoxClickRunsOnlyOnRealChange) {
  TGroupBox box(nullptr, "Box", "");
  TCheckBox ck(&box, "CkBxA", "a");
  int clicks = 0;
  ck.OnClick = [&] { ++clicks; };
  // Unchecking a box that is already unchecked is no change, and neither is checking it twice, so
  // only the real flips count.
  ck.SetChecked(false);
  EXPECT_EQ(clicks, 0);
  ck.SetChecked(true);
  ck.SetChecked(true);
  EXPECT_EQ(clicks, 1);
  ck.SetChecked(false);
  EXPECT_EQ(clicks, 2);
}

TEST(Controls, SpinEditClampsUnlessRangeIsEmpty) {
  struct Case { int lo, hi, set, shown; } cases[] = {
      {-1, 64, 100, 64}, {-1, 64, -5, -1}, {-1, 64, 10, 10}, {0, 0, 12345, 12345}};
  for (const auto& c : cases) {
    TSpinEdit sp(nullptr, "EdSpin", c.lo, c.hi, 0);
    sp.SetValue(c.set);
    EXPECT_EQ(sp.Value(), c.shown) << c.lo << ".." << c.hi << " set " << c.set;
    EXPECT_EQ(sp.Text(), std::to_string(c.shown));
  }
}

TEST(Controls, ComboIndexOutsideItemsGivesNoSelection) {
  TComboBox cb(nullptr, "CbBx", {"a", "b", "c"}, 1);
  // The index is reset to 1 each time, so -1, one past the last item, and 99 each prove a real
  // move to no selection with empty text.
  for (int bad : {-1, 3, 99}) {
    cb.SetItemIndex(1);
    cb.SetItemIndex(bad);
    EXPECT_EQ(cb.ItemIndex(), -1);
    EXPECT_EQ(cb.Text(), "");
  }
  cb.SetItemIndex(2);
  EXPECT_EQ(cb.Text(), "c");
}

TEST(Controls, ComboRunsItsHandlerOnlyOnAUsersRealChoice) {
  TComboBox cb(nullptr, "CbBx", {"a", "b", "c"}, 1);
  int changes = 0;
  cb.OnChange = [&] { ++changes; };
  // A setter called from code never runs OnChange, and choosing the item already selected is no
  // change.
  cb.SetItemIndex(2);  // set by code: no handler
  cb.Choose(2);        // the same item again: no change
  EXPECT_EQ(changes, 0);
  cb.Choose(0);
  EXPECT_EQ(cb.ItemIndex(), 0);
  EXPECT_EQ(changes, 1);
}

TEST(Controls, RadioButtonsOfOneParentExcludeEachOther) {
  TGroupBox g1(nullptr, "G1", ""), g2(nullptr, "G2", "");
  TRadioButton a(&g1, "A", "", true), b(&g1, "B", ""), c(&g2, "C", "", true);
  int bClicks = 0;
  b.OnClick = [&] { ++bClicks; };
  // Checking b unchecks a, which shares g1, but leaves c in g2 alone; b's handler runs once.
  b.SetChecked(true);
  EXPECT_FALSE(a.Checked());
  EXPECT_TRUE(b.Checked());
  EXPECT_TRUE(c.Checked());
  EXPECT_EQ(bClicks, 1);
  b.SetChecked(false);  // unchecking checks no other and runs nothing
  EXPECT_FALSE(a.Checked());
  EXPECT_EQ(bClicks, 1);
}

TEST(Controls, SpeedButtonGroups) {
  TPanel bar(nullptr, "Bar");
  // S and T share group 1 with S down; L sits alone in group 2 and, as the test shows, a second
  // click lifts it.
  TSpeedButton s(&bar, "S", "", 1, true), t(&bar, "T", "", 1), log(&bar, "L", "", 2, false, true);
  t.Click();
  EXPECT_TRUE(t.Down());
  EXPECT_FALSE(s.Down());
  t.Click();  // no all-up state in this group
  EXPECT_TRUE(t.Down());
  log.Click();
  EXPECT_TRUE(log.Down());
  log.Click();
  EXPECT_FALSE(log.Down());
  // Toggling L leaves group 1 as it was.
  EXPECT_TRUE(t.Down());
}

TEST(Controls, ValueListRowsAndListViewSort) {
  TValueListEditor vle(nullptr, "VLE", "等级", "经验", {{"Ｃ", "0"}, {"Ｂ", "100"}});
  // One header row plus two data rows gives 3; Value(2) is the second data row, and column 3 is
  // out of range.
  EXPECT_EQ(vle.RowCount(), 3);
  EXPECT_EQ(vle.Cell(0, 0), "等级");
  EXPECT_EQ(vle.Value(2), "100");
  vle.SetCell(1, 1, "7");
  EXPECT_EQ(vle.Cell(1, 1), "7");
  EXPECT_THROW(vle.Cell(1, 3), std::out_of_range);

  TListView lv(nullptr, "LstVw", {{"编号"}}, true);
  for (auto c : {"10", "9", "100"}) lv.AddItem({c, {}, false});
  std::vector<int> changed;
  lv.OnChange = [&](int row) { changed.push_back(row); };
  // The comparator returns a signed difference, not a bool, so numbers sort as 9, 10, 100 rather
  // than as text.
  lv.CustomSort([](const TListItem& a, const TListItem& b) {
    return std::stoi(a.Caption) - std::stoi(b.Caption);
  });
  EXPECT_EQ(lv.Item(0).Caption, "9");
  EXPECT_EQ(lv.Item(2).Caption, "100");
  lv.SetChecked(1, true);
  lv.SetChecked(1, true);
  lv.SetCaption(2, "101");
  // Checking row 1 a second time adds no event, so only rows 1 and 2 are reported.
  EXPECT_EQ(changed, (std::vector<int>{1, 2}));
}

// Setting a value from code runs the control's handler exactly when the
// value really changes; the kinds without a handler notify their view only.
TEST(Controls, HandlersRunOnlyOnRealChange) {
  struct Case {
    const char* kind;
    std::function<void(TControl& parent, int& handlerRuns, std::function<void()>& same,
                       std::function<void()>& change)>
        build;
  };
  // keep owns the heap controls built inside each case and is cleared at the end of the loop, so
  // they go while their parent still exists.
  std::vector<std::unique_ptr<TControl>> keep;
  auto own = [&](auto* c) { keep.emplace_back(c); return c; };
  const Case cases[] = {
      {"edit", [&](TControl& p, int& runs, auto& same, auto& change) {
         auto* e = own(new TEdit(&p, "Ed", "5"));
         e->OnChange = [&runs] { ++runs; };
         same = [e] { e->SetText("5"); };
         change = [e] { e->SetText("6"); };
       }},
      {"spin edit (clamped to the same value)", [&](TControl& p, int& runs, auto& same, auto& change) {
         // The spin starts at its maximum of 64, so setting 100 clamps back to 64 and counts as no
         // change.
         auto* sp = own(new TSpinEdit(&p, "EdSpin", -1, 64, 64));
         sp->OnChange = [&runs] { ++runs; };
         same = [sp] { sp->SetValue(100); };
         change = [sp] { sp->SetValue(3); };
       }},
      {"radio button", [&](TControl& p, int& runs, auto& same, auto& change) {
         auto* a = own(new TRadioButton(&p, "RdA", "", true));
         auto* b = own(new TRadioButton(&p, "RdB", ""));
         b->OnClick = [&runs] { ++runs; };
         same = [b] { b->SetChecked(false); };  // unchecking runs nothing
         change = [b] { b->SetChecked(true); };
         (void)a;
       }},
      {"page control", [&](TControl& p, int& runs, auto& same, auto& change) {
         auto* pc = own(new TPageControl(&p, "Pc"));
         auto* s1 = own(new TTabSheet("S1", "1"));
         auto* s2 = own(new TTabSheet("S2", "2"));
         pc->AddPage(*s1);
         pc->AddPage(*s2);
         pc->OnChange = [&runs] { ++runs; };
         same = [pc] { pc->SetActivePageIndex(0); };
         change = [pc] { pc->SetActivePageIndex(1); };
       }},
  };
  for (const Case& c : cases) {
    TGroupBox parent(nullptr, "Parent", "");
    int runs = 0;
    std::function<void()> same, change;
    c.build(parent, runs, same, change);
    int notified = 0;
    // Listeners are attached after building, so changes made during construction are not counted.
    for (TControl* child : parent.Children()) child->Changed.Connect([&] { ++notified; });
    same();
    EXPECT_EQ(runs, 0) << c.kind;
    EXPECT_EQ(notified, 0) << c.kind;
    change();
    // The second call repeats the value just set, so it must add no handler run.
    change();
    EXPECT_EQ(runs, 1) << c.kind;
    // At least one rather than exactly one, because a change may notify more than one child, as
    // with the radio pair.
    EXPECT_GE(notified, 1) << c.kind;
    keep.clear();
  }
}

TEST(Controls, SettersWithoutHandlerStillNotifyTheView) {
  TGroupBox box(nullptr, "Box", "");
  TComboBox cb(&box, "CbBx", {"a", "b"}, 0);
  TCheckListBox cl(&box, "CkLst", {"x", "y"});
  TStringGrid grid(&box, "Grid", 3, 2);
  int changes = 0;
  for (TControl* c : box.Children()) c->Changed.Connect([&] { ++changes; });
  cb.SetItemIndex(1);
  cl.SetChecked(1, true);
  cl.SetItemEnabled(0, false);
  grid.SetCell(2, 1, "0.85");
  // Each of the four setters has no handler here, yet each raises Changed exactly once.
  EXPECT_EQ(changes, 4);
  EXPECT_TRUE(cl.Checked(1));
  EXPECT_FALSE(cl.Checked(0));
  EXPECT_FALSE(cl.ItemEnabled(0));
  EXPECT_TRUE(cl.ItemEnabled(1));
  EXPECT_EQ(grid.Cell(2, 1), "0.85");
  // The grid has 3 columns and the list 2 items, so index 3 and index 2 are out of range and
  // throw.
  EXPECT_THROW(grid.SetCell(3, 0, "x"), std::out_of_range);
  EXPECT_THROW(cl.SetChecked(2, true), std::out_of_range);
}

TEST(Controls, ClicksAreRefusedWhileDisabledOrGated) {
  TPanel bar(nullptr, "Bar");
  TSpeedButton grouped(&bar, "S", "", 1, true), other(&bar, "T", "", 1);
  TButton button(&bar, "Btn", "b");
  int runs = 0;
  bool open = false;
  for (auto* b : {&grouped, &other}) {
    b->OnClick = [&] { ++runs; };
    b->CanClick = [&] { return open; };
  }
  button.OnClick = [&] { ++runs; };
  button.CanClick = [&] { return open; };

  // With the gate closed, neither the speed button nor the plain button runs, and the group's down
  // state stays on S.
  other.Click();
  button.Click();
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(grouped.Down());  // a refused click moves no button
  EXPECT_FALSE(other.Down());

  open = true;
  // A disabled button refuses the click even with the gate open.
  other.SetEnabled(false);
  other.Click();
  EXPECT_EQ(runs, 0);
  other.SetEnabled(true);
  other.Click();
  button.Click();
  EXPECT_EQ(runs, 2);
  EXPECT_TRUE(other.Down());
  EXPECT_FALSE(grouped.Down());
}

TEST(Controls, PageControlAsksBeforeChanging) {
  TPageControl pc(nullptr, "Pc");
  TTabSheet a("A", "a"), b("B", "b");
  pc.AddPage(a);
  pc.AddPage(b);
  bool allow = false;
  pc.OnChanging = [&] { return allow; };
  EXPECT_FALSE(pc.SetActivePageIndex(1));
  EXPECT_EQ(pc.ActivePageIndex(), 0);
  allow = true;
  EXPECT_TRUE(pc.SetActivePageIndex(1));
  // Index 2 does not exist, so the call fails and page 1 stays active.
  EXPECT_FALSE(pc.SetActivePageIndex(2));  // no such page
  EXPECT_EQ(pc.ActivePageIndex(), 1);
}

TEST(Controls, TimerTicksOnlyWhileEnabled) {
  TTimer timer(nullptr, "Timer", 3000, false);
  int ticks = 0;
  timer.OnTimer = [&] { ++ticks; };
  // This tick comes before the timer is enabled and is ignored.
  timer.Tick();
  timer.SetEnabled(true);
  timer.Tick();
  timer.Tick();
  EXPECT_EQ(ticks, 2);
}

TEST(Controls, SwatchTakesItsColourFromItsCaption) {
  // The colour is the six hex digits as written; the font is black on the two lighter colours and
  // white on the darker ones, and a caption not of that form gives -1 for both.
  struct Case { const char* caption; std::int64_t color, font; } cases[] = {
      {"#808080", 0x808080, 0x000000},
      {"#8080FF", 0x8080FF, 0x000000},
      {"#7F7F7F", 0x7F7F7F, 0xFFFFFF},
      {"#FF0000", 0xFF0000, 0xFFFFFF},  // blue byte first: a dark blue
      {"", -1, -1},                      // no colour caption: the view's default
      {"#80808", -1, -1},
  };
  for (const auto& c : cases) {
    TColorPanel swatch(nullptr, "PnlSwatch", c.caption);
    EXPECT_EQ(swatch.Color(), c.color) << c.caption;
    EXPECT_EQ(swatch.FontColor(), c.font) << c.caption;
    EXPECT_EQ(swatch.Hint(), "点击变换颜色");
  }
}

TEST(MainForm, ToolbarAndStatusDefaults) {
  TMainForm form;
  const std::pair<TSpeedButton*, const char*> hints[] = {
      {&form.SpBtnGame, "打开游戏并自动加载修改"}, {&form.SpBtnLoad, "载入配置"},
      {&form.SpBtnSave, "保存配置"},               {&form.SpBtnDefault, "默认配置"},
      {&form.SpBtnSChn, "简体中文"},               {&form.SpBtnTChn, "繁体中文"},
      {&form.SpBtnEditor, "数据编辑工具"},         {&form.SpBtnCypher, "加密解密工具"},
      {&form.SpBtnSeal, "Seal包制作工具"},         {&form.SpBtnLog, "日志开关"},
      {&form.SpBtnFAQ, "常见问题"},                {&form.SpBtnAbout, "关于..."},
  };
  // Left to right in the toolbar, then the status panel, its bar and Apply.
  std::vector<TControl*> expected;
  // Every toolbar button is 24 by 24 and is collected in hint-table order, which is expected to be
  // the toolbar's child order.
  for (const auto& [button, hint] : hints) {
    EXPECT_EQ(button->Hint(), hint) << button->Name();
    EXPECT_EQ(button->Width(), 24);
    EXPECT_EQ(button->Height(), 24);
    expected.push_back(button);
  }
  expected.insert(expected.end(), {&form.PnlStatus, &form.ProgBar, &form.BtnApply});
  EXPECT_EQ(form.PnlToolBar.Children(), expected);
  EXPECT_EQ(form.PnlToolBar.Height(), 30);
  EXPECT_TRUE(form.SpBtnSChn.Down());
  EXPECT_FALSE(form.SpBtnTChn.Down());
  EXPECT_FALSE(form.SpBtnLog.Down());
  EXPECT_EQ(form.PnlStatus.Caption(), "");
  EXPECT_EQ(form.PnlStatus.Color(), 0xF0FBFF);
  EXPECT_EQ(form.BtnApply.Width(), 80);
  EXPECT_TRUE(form.BtnApply.Enabled());
  EXPECT_EQ(form.TimerScan.Interval(), 3000);
  EXPECT_EQ(form.PnlSeal.Height(), 0);
  EXPECT_FALSE(form.PnlSeal.Enabled());
  EXPECT_FALSE(form.PnlStart.Visible());
  EXPECT_EQ(form.ClientWidth, 850);
  EXPECT_EQ(form.ClientHeight, 600);
  EXPECT_EQ(form.ProgramTitle, "Dorv8 KELM v2.08e");
  EXPECT_TRUE(form.AppDir.empty());
  EXPECT_FALSE(form.SealMode);
  EXPECT_EQ(form.UiScale, 1.0f);
  EXPECT_TRUE(form.SaveDlg.confirmOverwrite);
  EXPECT_EQ(form.OpenDlg.defaultExt, "*.kelm");
  EXPECT_EQ(form.OpenDlgGame.filter, "DORV8QX执行文件(dorv8qx.exe)|dorv8qx.exe");
}

TEST(MainForm, FourteenTabsInOrder) {
  TMainForm form;
  std::vector<std::string> names;
  // Pages are read in control order, so this pins their position as well as their names.
  for (auto* p : form.PageCtrl.Pages()) names.push_back(p->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"TSGeneral", "TSArmy", "TSTactics", "TSStratagem",
                                             "TSShelter", "TSCastle", "TSPolitic", "TSDiplomacy",
                                             "TSNational", "TSTechnical", "TSSkill", "TSEffect",
                                             "TSOthers", "TSKCP"}));
  EXPECT_EQ(FindControl(form, "TSOthers"), &form.TSOthers);
  EXPECT_TRUE(form.SpBtnSChn.Down());
}

}  // namespace
}  // namespace kelm

namespace kelm {
namespace {

// A row with only a caption, no sub-items and no check mark.
TListItem Row(const std::string& caption) { return TListItem{caption, {}, false}; }

TEST(ListViewSelection, MultiSelectionFollowsItsRowsThroughInsertDeleteAndSort) {
  TListView list(nullptr, "LstVw");
  list.MultiSelect = true;
  for (const char* c : {"30", "10", "20", "40"}) list.AddItem(Row(c));
  list.SetSelected(2, true);  // "20"
  list.SetSelected(3, true);  // "40"
  // Selected stays at row 2 after row 3 joins the selection.
  EXPECT_EQ(list.Selected, 2);
  EXPECT_EQ(list.SelectedRows(), (std::vector<int>{2, 3}));

  // Inserting at the top shifts both selected rows down by one.
  list.InsertItem(0, Row("5"));
  EXPECT_EQ(list.SelectedRows(), (std::vector<int>{3, 4}));
  // Deleting row 3 removes its selection, and "40" moves up to row 3.
  list.DeleteItem(3);  // "20" goes with its selection
  EXPECT_EQ(list.SelectedRows(), (std::vector<int>{3}));
  EXPECT_EQ(list.Item(list.Selected).Caption, "40");

  // The numeric sort gives 5, 10, 30, 40, so "40" is still row 3 and still selected.
  list.CustomSort(TMainForm::LstVwCompare);
  EXPECT_EQ(list.SelectedRows(), (std::vector<int>{3}));
  EXPECT_EQ(list.Item(list.Selected).Caption, "40");

  list.SelectAll();
  EXPECT_EQ(list.SelCount(), 4);
  list.Select(1);
  EXPECT_EQ(list.SelectedRows(), (std::vector<int>{1}));
  list.ClearSelection();
  EXPECT_EQ(list.Selected, -1);
  EXPECT_TRUE(list.SelectedRows().empty());
}

TEST(ListViewSelection, SingleSelectionIsTheSelectedRowAlone) {
  TListView list(nullptr, "LstVw");
  for (const char* c : {"1", "2", "3"}) list.AddItem(Row(c));
  // Without MultiSelect, selecting row 2 replaces row 0 rather than adding to it.
  list.SetSelected(0, true);
  list.SetSelected(2, true);
  EXPECT_EQ(list.SelectedRows(), (std::vector<int>{2}));
  list.Selected = 1;  // code that assigns the row directly
  EXPECT_TRUE(list.IsSelected(1));
  EXPECT_FALSE(list.IsSelected(2));
  list.SelectAll();  // needs MultiSelect
  EXPECT_EQ(list.SelCount(), 1);
  // Deselecting the only selected row leaves Selected at -1.
  list.SetSelected(1, false);
  EXPECT_EQ(list.Selected, -1);
}

TEST(ListViewSort, NumberedListsSortByTheirCaptionsAsNumbers) {
  TListView list(nullptr, "LstVw");
  for (const char* c : {"100", "9", "-1", "10"}) list.AddItem(Row(c));
  list.Selected = 0;
  list.OnCompare = TMainForm::LstVwCompare;
  list.Sort();
  std::vector<std::string> captions;
  for (const TListItem& item : list.Items()) captions.push_back(item.Caption);
  // "-1" sorts first only because captions compare as numbers; the selected "100" moves from row 0
  // to row 3.
  EXPECT_EQ(captions, (std::vector<std::string>{"-1", "9", "10", "100"}));
  EXPECT_EQ(list.Item(list.Selected).Caption, "100");  // the selected row is kept

  // A caption that is not a number makes Sort throw ConvertError.
  list.AddItem(Row("x"));
  EXPECT_THROW(list.Sort(), ConvertError);
}

// The stamps by which a reader keeps what it made of the rows: every change
// of the rows gives the list a new stamp and each changed row one of its
// own; what leaves the rows as they were gives none; a row's stamp moves
// with the row.
TEST(ListViewStamps, EveryChangeOfTheRowsAndNothingElseGivesNewStamps) {
  // Returns compare's signed result with the arguments swapped, giving descending caption order.
  const auto descending = [](const TListItem& a, const TListItem& b) { return b.Caption.compare(a.Caption); };
  struct Case {
    const char* what;
    std::function<void(TListView&)> change;
    std::vector<std::string> restamped;  // the rows (by caption, after the change) with new stamps
    bool listChanges;
  } cases[] = {
      {"caption", [](TListView& l) { l.SetCaption(1, "21"); }, {"21"}, true},
      {"same caption", [](TListView& l) { l.SetCaption(1, "20"); }, {}, false},
      {"check mark", [](TListView& l) { l.SetChecked(0, true); }, {"10"}, true},
      {"same check mark", [](TListView& l) { l.SetChecked(0, false); }, {}, false},
      {"sub item", [](TListView& l) { l.SetSubItem(2, 0, "b"); }, {"30"}, true},
      {"same sub item", [](TListView& l) { l.SetSubItem(2, 0, "a"); }, {}, false},
      {"one more sub item, empty", [](TListView& l) { l.SetSubItem(2, 3, ""); }, {"30"}, true},
      {"row set as it was", [](TListView& l) { l.SetItem(0, l.Item(0)); }, {"10"}, true},
      {"row added", [](TListView& l) { l.AddItem(Row("40")); }, {"40"}, true},
      {"row inserted", [](TListView& l) { l.InsertItem(0, Row("5")); }, {"5"}, true},
      {"row deleted", [](TListView& l) { l.DeleteItem(0); }, {}, true},
      {"sorted", [&](TListView& l) { l.CustomSort(descending); }, {}, true},
      {"every row set", [](TListView& l) { l.SetItems(l.Items()); }, {"10", "20", "30"}, true},
      {"cleared", [](TListView& l) { l.ClearItems(); }, {}, true},
      {"selection",
       [](TListView& l) {
         l.SelectAll();
         l.Select(1);
         l.SetSelected(2, true);
         l.ClearSelection();
       },
       {},
       false},
  };
  for (const Case& c : cases) {
    TListView list(nullptr, "LstVw");
    list.MultiSelect = true;
    // Captions are unique, so each row's stamp before the change can be looked up by caption
    // afterwards.
    for (const char* caption : {"10", "20", "30"}) list.AddItem(TListItem{caption, {"a"}, false});
    std::map<std::string, std::uint64_t> before;  // by caption
    for (int row = 0; row < list.Count(); ++row) before[list.Item(row).Caption] = list.RowRevision(row);
    const std::uint64_t listBefore = list.Revision();

    c.change(list);
    EXPECT_EQ(list.Revision() != listBefore, c.listChanges) << c.what;
    for (int row = 0; row < list.Count(); ++row) {
      const std::string& caption = list.Item(row).Caption;
      const std::uint64_t stamp = list.RowRevision(row);
      // No row ever has stamp 0, whether it was restamped or not.
      EXPECT_NE(stamp, 0u) << c.what;
      if (std::find(c.restamped.begin(), c.restamped.end(), caption) == c.restamped.end()) {
        EXPECT_EQ(stamp, before.at(caption)) << c.what << ": " << caption;
      } else {
        // A restamped row's stamp must differ from every row's old stamp and from the list's new
        // revision.
        for (const auto& [other, old] : before) EXPECT_NE(stamp, old) << c.what << ": " << caption;
        EXPECT_NE(stamp, list.Revision()) << c.what;
      }
    }
  }
}

// No two lists share a stamp, so what a reader made of one list is never
// taken for another's, even with the same rows.
TEST(ListViewStamps, NoTwoListsShareAStamp) {
  std::set<std::uint64_t> seen;
  for (int i = 0; i < 3; ++i) {
    TListView list(nullptr, "LstVw");
    // Across three lists, the initial revision, the revision after one added row and that row's
    // stamp are all distinct.
    EXPECT_TRUE(seen.insert(list.Revision()).second);
    list.AddItem(Row("1"));
    EXPECT_TRUE(seen.insert(list.Revision()).second);
    EXPECT_TRUE(seen.insert(list.RowRevision(0)).second);
  }
}

TEST(Memo, LinesAreJoinedWithCrLfAndAFinalBreakEndsTheLastLine) {
  TMemo memo(nullptr, "Memo");
  int changes = 0;
  memo.OnChange = [&] { ++changes; };
  // Three lines are joined with CRLF, and the empty middle line becomes two breaks in a row.
  memo.SetLines({"一", "", "b"});
  EXPECT_EQ(memo.Text(), "一\r\n\r\nb");
  EXPECT_EQ(changes, 1);
  // Both LF and CRLF split the text, and the final break ends "b" without adding an empty line.
  memo.SetText("a\nb\r\n");
  EXPECT_EQ(memo.Lines(), (std::vector<std::string>{"a", "b"}));
  // The same text again is no change, so OnChange still counts 2.
  memo.SetText("a\nb\r\n");
  EXPECT_EQ(changes, 2);
  memo.SetText("");
  EXPECT_TRUE(memo.Lines().empty());
}

TEST(PopupMenu, AnEntryRunsOnlyWhileEnabledAndVisible) {
  TPopupMenu menu(nullptr, "PopMenu");
  int runs = 0;
  // Each entry is name, caption, shortcut, enabled, visible and handler, as the Find calls below
  // show; N3 starts disabled.
  menu.Items = {{"N1", "新建", "", true, true, [&] { ++runs; }},
                {"N2", "-", "", true, true, nullptr},
                {"N3", "删除", "Ctrl+D", false, true, [&] { runs += 10; }}};
  menu.Choose(0);
  menu.Choose(1);
  menu.Choose(2);
  // The separator has no handler and index 7 is out of range; neither runs anything, and neither
  // does the disabled N3.
  menu.Choose(7);
  EXPECT_EQ(runs, 1);
  menu.Find("N3")->Enabled = true;
  menu.Choose(2);
  EXPECT_EQ(runs, 11);
  // Hiding N1 blocks it even though it stays enabled.
  menu.Find("N1")->Visible = false;
  menu.Choose(0);
  EXPECT_EQ(runs, 11);
  EXPECT_EQ(menu.Find("none"), nullptr);
}

}  // namespace
}  // namespace kelm
