// The status list: the rows a window starts with, the row change that keeps
// the other tabs' status choices in step, and the double click that edits a
// row in the status dialog.
#include "rules/army/status_list.h"

#include <gtest/gtest.h>

#include "rules/army/status_fixture.h"
#include "rules/army/status_form.h"

namespace kelm::test {
namespace {

using StatusList = StatusFixture;

// Checks the seven default rows, the five columns, the width of the description column, and where
// the list is placed.
TEST_F(StatusList, AWindowStartsWithTheSevenStatuses) {
  ASSERT_EQ(List().Count(), 7);
  EXPECT_TRUE(List().CheckBoxes);
  ASSERT_EQ(List().Columns.size(), 5u);
  EXPECT_EQ(List().Columns[1].caption, "状态效果");
  EXPECT_EQ(List().Columns[1].width, 200);
  // The description lists what the mask holds, as the dialog shows it.
  EXPECT_EQ(Row(0), (TListItem{"混乱",
                               {"不可控制|反击/还射不可|普攻/齐攻不可|战法不可|计策不可|移动不可|建设不可|无ZOC|"
                                "补给不可|单挑不可",
                                "80", "80", "1", "4089", "0", "0", "0", "0"},
                               true}));
  EXPECT_EQ(Row(4), (TListItem{"激怒", {"不可控制|强制攻击|计策不可|建设不可|补给不可", "120", "80", "10", "1349", "0",
                                        "0", "0", "0"},
                               false}));
  EXPECT_EQ(Row(6), (TListItem{"中毒", {"单挑不可", "50", "100", "3", "2048", "-2", "0", "0", "0"}, false}));
  // Every default description equals the dialog's wording of the mask held in cell 4.
  for (int i = 0; i < List().Count(); ++i)
    EXPECT_EQ(Row(i).SubItems[0], TStatusForm::GetStatusDescription(static_cast<std::uint32_t>(std::stoi(Row(i).SubItems[4]))))
        << Row(i).Caption;
  // The list sits in GroupBox18, which sits on the army tab.
  EXPECT_EQ(form.GroupBox18.Caption(), " 部队状态 ");
  EXPECT_EQ(form.LstVwStatus.Parent(), &form.GroupBox18);
  EXPECT_EQ(form.GroupBox18.Parent(), &form.TSArmy);
}

// StatusDisplayName gives each row's caption or placeholder according to its check, and the
// default choice names must match those.
TEST_F(StatusList, TheChoiceListsStartWithWhatTheRowsShow) {
  for (StatusRow row : AllStatusRows())
    EXPECT_EQ(DefaultStatusNames()[row.Index()], StatusDisplayName(Row(row.Index()), row));
  EXPECT_EQ(comboA.Items(), DefaultStatusNames());
}

// Unchecking row 0 or 1 is undone, so their captions, never placeholders, stay in the combos and
// the check list.
TEST_F(StatusList, TheFirstTwoRowsStayCheckedAndKeepTheirNamesInTheLists) {
  for (int row : {0, 1}) {
    List().SetChecked(row, false);
    EXPECT_TRUE(Row(row).Checked);
    EXPECT_EQ(comboA.Items()[row], Row(row).Caption);
    EXPECT_EQ(checks.Item(row), Row(row).Caption);
  }
}

// Checking or unchecking a row rewrites only that row's item in every list, keeping each combo's
// selection and the check list's tick.
TEST_F(StatusList, ARowsNameOrPlaceholderGoesToItsItemAndTheSelectionsStay) {
  List().SetChecked(4, true);
  EXPECT_EQ(comboA.Items()[4], "激怒");
  checks.SetChecked(4, true);
  List().SetChecked(4, false);
  for (const TComboBox* combo : {&comboA, &comboB}) EXPECT_EQ(combo->Items()[4], "- 5 -");
  EXPECT_EQ(checks.Item(4), "- 5 -");
  EXPECT_TRUE(checks.Checked(4));
  EXPECT_EQ(comboA.ItemIndex(), 4);
  EXPECT_EQ(comboB.ItemIndex(), 0);

  // Renaming an unchecked row does not reach the lists; checking it later brings the name in.
  List().SetCaption(2, "石化");  // unchecked: the placeholder stays
  EXPECT_EQ(comboA.Items()[2], "- 3 -");
  List().SetChecked(2, true);
  EXPECT_EQ(comboA.Items()[2], "石化");
  EXPECT_EQ(comboB.Items()[2], "石化");
  EXPECT_EQ(checks.Item(2), "石化");
  // Row 3 stays unchecked, so its placeholder is untouched.
  EXPECT_EQ(comboA.Items()[3], "- 4 -");
}

TEST(StatusChoices, TheOtherTabsListsFollowTheRows) {
  TMainForm form;
  WireArmyStatus(form);
  form.LstVwStatus.SetChecked(3, true);
  form.LstVwStatus.SetCaption(3, "石化");
  for (const TComboBox* combo : {&form.CbBxQLevel2Status, &form.CbBxQLevel3Status,
                                 &form.CbBxStraFBStat, &form.CbBxBuildingSBEffect}) {
    ASSERT_EQ(combo->Items().size(), 7u) << combo->Name();
    EXPECT_EQ(combo->Items()[3], "石化") << combo->Name();
    EXPECT_EQ(combo->Items()[4], "- 5 -") << combo->Name();
  }
  EXPECT_EQ(form.CkLstCalmStatus.Item(3), "石化");
}

// A combo with no item at the row's index is left as it is rather than extended, while the other
// lists still update.
TEST_F(StatusList, AShortListIsLeftAlone) {
  TComboBox shortCombo{&others, "CbBxShort", {"a", "b"}, 1};
  form.StatusChoiceCombos.push_back(&shortCombo);
  List().SetChecked(5, true);
  EXPECT_EQ(shortCombo.Items(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(comboA.Items()[5], "破甲");
}

// The dialog the double click opens, as a test answers it.
struct Edited {
  std::string caption;
  bool nameEnabled = true, aniEnabled = true, boxesEnabled = true;
  std::string name, atk, def;
  int animation = -2;
  std::uint32_t mask = 0;
  std::array<std::string, 4> changes;
  std::array<bool, 4> minus{};
};

// Snapshots the dialog from inside onShowModal, before the test edits anything, so it shows what
// the row loaded. boxesEnabled is true if either control lost or duel is enabled.
Edited Look(TStatusForm& d) {
  Edited e;
  e.caption = d.Caption();
  e.nameEnabled = d.EdStatusName.Enabled();
  e.aniEnabled = d.CbBxStatusAni.Enabled();
  e.boxesEnabled = d.CkBxControl.Enabled() || d.CkBxDuel.Enabled();
  e.name = d.EdStatusName.Text();
  e.atk = d.EdStatusAtk.Text();
  e.def = d.EdStatusDef.Text();
  e.animation = d.CbBxStatusAni.ItemIndex();
  e.mask = d.GetStatusChiefEffect();
  for (int k = 0; k < 4; ++k) {
    e.changes[k] = d.ChangeEdit(k).Text();
    e.minus[k] = d.DecButton(k).Down();
  }
  return e;
}

// With no selected row, the double click shows no dialog.
TEST_F(StatusList, ADoubleClickWithoutASelectedRowOpensNothing) {
  List().Selected = -1;
  List().DblClick();
  EXPECT_TRUE(ui.modalForms.empty());
}

TEST_F(StatusList, ADoubleClickShowsTheRowInTheDialogAndOkStoresIt) {
  List().Selected = 6;
  Edited seen;
  // The hook stands in for the user: it records the loaded state, edits the dialog, clicks OK and
  // answers Ok.
  ui.onShowModal = [&](TForm& f) {
    auto& d = dynamic_cast<TStatusForm&>(f);
    seen = Look(d);
    d.EdStatusName.SetText("剧毒");
    d.EdStatusAtk.SetText("40");
    d.CbBxStatusAni.Choose(15);
    d.CkBxControl.SetChecked(true);
    d.CkBxBackHome.SetChecked(true);
    d.CkBxMove.SetChecked(true);  // refused with back home
    d.SpBtnSDec.Click();
    d.EdSChange.SetText("25");
    d.SpBtnFDec.Click();
    d.EdFChange.SetText("100");
    d.BtnOk.Click();
    return ModalResult::Ok;
  };
  List().DblClick();
  EXPECT_EQ(ui.modalForms, std::vector<std::string>{"StatusForm"});
  // The caption is the dialog's own caption plus the one-based row number, so row 6 gives 7.
  EXPECT_EQ(seen.caption, "状态7");
  EXPECT_TRUE(seen.nameEnabled && seen.aniEnabled && seen.boxesEnabled);
  EXPECT_EQ(seen.name, "中毒");
  EXPECT_EQ(seen.atk, "50");
  EXPECT_EQ(seen.def, "100");
  // The animation index comes from cell 3, and the mask from cell 4.
  EXPECT_EQ(seen.animation, 3);
  EXPECT_EQ(seen.mask, 2048u);
  // The row's change of -2 is shown as 2 with minus down.
  EXPECT_EQ(seen.changes, (std::array<std::string, 4>{"2", "0", "0", "0"}));
  EXPECT_EQ(seen.minus, (std::array<bool, 4>{true, false, false, false}));

  // Mask 2051 is 2048 plus bits 0 and 1, since movement was refused. The changes are stored
  // signed, as -25 and -100, and the row stays unchecked.
  EXPECT_EQ(Row(6), (TListItem{"剧毒",
                               {"不可控制|强制回城|单挑不可", "40", "100", "15", "2051", "-25", "0", "0", "-100"},
                               false}));
  EXPECT_EQ(ui.messages, std::vector<std::string>{"强制回城或攻击攻击状态下，不能禁止移动！"});
}

// For rows 0 and 1, the dialog disables the name, animation and restriction boxes. Other values
// such as defense can still change, and OK rewrites the description from the mask.
TEST_F(StatusList, TheFirstTwoStatusesKeepTheirNameAnimationAndRestrictions) {
  List().Selected = 1;
  Edited seen;
  ui.onShowModal = [&](TForm& f) {
    auto& d = dynamic_cast<TStatusForm&>(f);
    seen = Look(d);
    d.EdStatusDef.SetText("90");
    d.BtnOk.Click();
    return ModalResult::Ok;
  };
  List().DblClick();
  EXPECT_FALSE(seen.nameEnabled || seen.aniEnabled || seen.boxesEnabled);
  EXPECT_EQ(seen.mask, 3451u);
  EXPECT_EQ(Row(1).Caption, "伪报");
  EXPECT_EQ(Row(1).SubItems[2], "90");
  // The description now in the dialog's words.
  EXPECT_EQ(Row(1).SubItems[0], TStatusForm::GetStatusDescription(3451));
}

// Neither Cancel nor an Ok whose click was refused because morale was 300 changes the row. Only
// the refused click, in the second round, produces a message.
TEST_F(StatusList, CancelOrAnOkThatWasNotAcceptedChangesNothing) {
  const TListItem before = Row(3);
  List().Selected = 3;
  for (ModalResult answer : {ModalResult::Cancel, ModalResult::Ok}) {
    ui.onShowModal = [answer](TForm& f) {
      auto& d = dynamic_cast<TStatusForm&>(f);
      d.EdStatusName.SetText("换名");
      d.EdMChange.SetText("300");
      if (answer == ModalResult::Ok) d.BtnOk.Click();  // refused: the change is bad
      return answer;
    };
    List().DblClick();
    EXPECT_EQ(Row(3), before);
  }
  EXPECT_EQ(ui.messages, std::vector<std::string>{"请正确填写附加效果：士气变动【0～100】!"});
}

// A non-numeric cell shows the error message. Fields before the bad cell take the row's values,
// while the bad one and those checked after it stay at the dialog's defaults. For example, a bad
// cell 4 keeps animation 10 but leaves the mask at 0, and a bad cell 7 keeps the mask and shows
// the -7 morale change as 7.
TEST_F(StatusList, RowDataThatIsNoNumberLeavesTheRestOfTheDialogAtItsDefaults) {
  struct Case {
    int cell;
    int animation;
    std::uint32_t mask;
    std::array<std::string, 4> changes;
  } cases[] = {
      {3, 0, 0, {"0", "0", "0", "0"}},
      {4, 10, 0, {"0", "0", "0", "0"}},
      {7, 10, 1349, {"0", "7", "0", "0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    ui.messages.clear();
    // The cells are reset each round because the previous round overwrote one with x.
    SetValues(4, {"120", "80", "10", "1349", "0", "-7", "0", "0"});
    List().SetSubItem(4, c.cell, "x");
    List().Selected = 4;
    Edited seen;
    ui.onShowModal = [&](TForm& f) {
      seen = Look(dynamic_cast<TStatusForm&>(f));
      return ModalResult::Cancel;
    };
    List().DblClick();
    EXPECT_EQ(ui.messages, std::vector<std::string>{"状态配置数据错误，使用默认数据！"});
    EXPECT_EQ(seen.name, "激怒");
    EXPECT_EQ(seen.atk, "120");
    EXPECT_EQ(seen.animation, c.animation);
    EXPECT_EQ(seen.mask, c.mask);
    EXPECT_EQ(seen.changes, c.changes);
  }
}

// OK on a checked row also renames it in the choice lists.
TEST_F(StatusList, OkRenamesTheStatusInTheChoiceLists) {
  List().SetChecked(5, true);
  List().Selected = 5;
  ui.onShowModal = [](TForm& f) {
    auto& d = dynamic_cast<TStatusForm&>(f);
    d.EdStatusName.SetText("裂甲");
    d.BtnOk.Click();
    return ModalResult::Ok;
  };
  List().DblClick();
  EXPECT_EQ(comboA.Items()[5], "裂甲");
  EXPECT_EQ(checks.Item(5), "裂甲");
}

}  // namespace
}  // namespace kelm::test
