// The skill tab's operations on the list: create, modify, delete, restore
// defaults, the popup menu's states and the refusals while the window is
// busy.
#include <gtest/gtest.h>

#include "skill_fixture.h"

namespace kelm::test {
namespace {

using SkillList = SkillFixture;

TEST_F(SkillList, CreateTakesTheLowestFreeNumberAndSortsTheList) {
  // The default table holds 0 to 99 and 255, so the dialog opens with 100. Level entry 2 reads
  // "3". Effect entry 3 reads "5" and is packed into the first effect field on close. The fourth
  // troop box sets the fourth troop flag to "O".
  NextDialog([](TSkillForm& d) {
    EXPECT_EQ(d.EdNumber.Text(), "100");
    EXPECT_FALSE(d.BtnOK.Enabled());
    d.EdName.SetText("新技");
    d.CbBxLevel.Choose(2);
    d.CbBxSkill3.Choose(3);
    d.CkBxSkillMatchQI.SetChecked(true);
  });
  Choose("NSkillCreate");
  EXPECT_EQ(ui.modalForms, std::vector<std::string>{"SkillForm"});
  EXPECT_EQ(Row(100).SubItems, Fields({"新技", "", "行军", "3", "5", "", "", "", "", "", "", "", "", "", "",
                                       "", "XXXOXX"}));
  EXPECT_EQ(List().Item(100).Caption, "100");  // sorted in before 255
  EXPECT_EQ(List().Item(101).Caption, "255");
}

TEST_F(SkillList, CancelChangesNothing) {
  const std::vector<TListItem> before = List().Items();
  // One cancel handler serves both dialogs below: each of them opens, and neither writes a row.
  NextDialog([](TSkillForm& d) { d.EdName.SetText("不要"); }, ModalResult::Cancel);
  Choose("NSkillCreate");
  Select(3);
  Choose("NSkillModify");
  EXPECT_EQ(ui.modalForms.size(), 2u);
  EXPECT_EQ(List().Items(), before);
}

TEST_F(SkillList, AFullTableRefusesAnotherSkill) {
  // With 255 already in the default table, this adds 899 rows. Every number from 0 to 999 is then
  // taken, and the count reaches 1000.
  for (int n = 100; n < 1000; ++n)
    if (n != 255) List().AddItem(TListItem{std::to_string(n), Fields({"满"}), false});
  // A full table is refused before any dialog opens, with exactly one message.
  Choose("NSkillCreate");
  EXPECT_TRUE(ui.modalForms.empty());
  EXPECT_EQ(ui.messages, std::vector<std::string>{kSkillTableFull});
  EXPECT_EQ(List().Count(), 1000);
}

TEST_F(SkillList, DeletedNumbersAreReusedAndTheGamesOwnSkillsStay) {
  NextDialog([](TSkillForm& d) { d.EdName.SetText("甲"); });
  // Each create takes the lowest free number, so 51 calls fill 100 through 150 in turn.
  for (int i = 0; i < 51; ++i) Choose("NSkillCreate");  // 100..150
  ASSERT_TRUE(Has(150));

  Select(150);
  ui.answers = {true};
  Choose("NSkillDelete");
  EXPECT_EQ(ui.questions, std::vector<std::string>{kAskDeleteSkill});
  EXPECT_FALSE(Has(150));
  // The freed 150 is again the lowest free number, so the next create takes it back.
  Choose("NSkillCreate");
  EXPECT_TRUE(Has(150));

  // Skill 12 lies below 100. The question is still asked, but the row stays and a message says it
  // was kept.
  Select(12);
  ui.answers = {true};
  Choose("NSkillDelete");
  EXPECT_TRUE(Has(12));
  EXPECT_EQ(ui.questions.size(), 2u);
  EXPECT_EQ(ui.messages, std::vector<std::string>{kOriginalSkillKept});

  Select(120);
  // Answering no keeps the row, and no further message is added.
  ui.answers = {false};
  Choose("NSkillDelete");
  EXPECT_TRUE(Has(120));
}

// Modify works on the first selected row and keeps its place in the list.
TEST_F(SkillList, ModifyRewritesTheFirstSelectedRowInPlace) {
  // Skill 3 gets a second effect, and both 3 and 40 are selected. The double click below must
  // therefore act on 3 alone.
  List().SetSubItem(FindSkillRow(List(), 3), skill_cell::kEffects + 1, "5");
  List().SetSelected(FindSkillRow(List(), 3), true);
  List().SetSelected(FindSkillRow(List(), 40), true);
  NextDialog([](TSkillForm& d) {
    EXPECT_EQ(d.EdName.Text(), "长驱");
    d.MmDescription.SetText("改过");
  });
  form.LstVwSkill.DblClick();
  EXPECT_EQ(FindSkillRow(List(), 3), 3);
  EXPECT_EQ(Row(3).SubItems[skill_cell::kDescription], "改过");
  // Effect 164 is none of the listed effects: it is kept in its place.
  EXPECT_EQ(Row(3).SubItems[skill_cell::kEffects], "164");
  EXPECT_EQ(Row(3).SubItems[skill_cell::kEffects + 1], "5");
  EXPECT_EQ(Row(40).SubItems[skill_cell::kDescription], "");
}

// No effect package loaded, so the dialog offers no effect: OK without a
// change leaves every row of the default table as it was.
TEST_F(SkillList, OkWithoutAChangeKeepsEveryDefaultRowWithoutEffectPackages) {
  form.LstVwSkillEffect.ClearItems();
  const std::vector<TListItem> before = List().Items();
  ASSERT_EQ(before.size(), 101u);
  int effects = 0;
  NextDialog(nullptr);  // OK as it opened
  for (const TListItem& row : before) {
    for (int i = 0; i < kSkillEffectSlots; ++i) effects += !row.SubItems[skill_cell::kEffects + i].empty();
    Select(*SkillNumberOf(row));
    Choose("NSkillModify");
  }
  EXPECT_EQ(ui.modalForms.size(), before.size());
  // More than 100 filled effect fields across the table show that the pass covers rows whose
  // effects the dialog cannot offer.
  EXPECT_GT(effects, 100);
  EXPECT_EQ(List().Items(), before);
}

TEST_F(SkillList, AnEffectChosenBehindEmptyListsStandsFirst) {
  // Skill 255 has no effects, so effect entry 6, "300", chosen in the third list, lands in the
  // first effect field. Its name, description, empty category and level "0" stay.
  Select(255);
  NextDialog([](TSkillForm& d) { d.CbBxSkill3.Choose(6); });
  Choose("NSkillModify");
  EXPECT_EQ(Row(255).SubItems, Fields({"    ", Row(255).SubItems[1], "", "0", "300", "", "", "", "", "", "",
                                       "", "", "", "", "", "XXXXXX"}));
}

TEST_F(SkillList, RestoringDefaultsGivesTheRowItsDefaultOrANewSkillsFields) {
  NextDialog([](TSkillForm& d) { d.EdName.SetText("乙"); });
  // This creates 100 through 150, so 150 exists but has no row in the default table.
  for (int i = 0; i < 51; ++i) Choose("NSkillCreate");
  const std::vector<std::string> before12 = Row(12).SubItems;
  const std::vector<std::string> before255 = Row(255).SubItems;
  for (int n : {12, 150, 255}) {
    const int row = FindSkillRow(List(), n);
    // This overwrites a game skill, an added skill and 255, so each restore below has something to
    // undo.
    List().SetItem(row, TListItem{std::to_string(n), Fields({"改", "改", "攻击", "2", "7"}), false});
  }
  struct Case {
    int number;
    std::vector<std::string> fields;
  } cases[] = {
      {12, before12},
      {150, Fields({"新增", "新增", "", "1", "", "", "", "", "", "", "", "", "", "", "", "", "XXXXXX"})},
      {255, before255},
  };
  // Rows 12 and 255 get back their rows as the fresh table had them. Row 150 has no default, so it
  // gets the fields a new skill starts with.
  for (const Case& c : cases) {
    Select(c.number);
    ui.answers = {true};
    SpBtnSkillDefaultClick(form);
    EXPECT_EQ(Row(c.number).SubItems, c.fields) << c.number;
  }
  EXPECT_EQ(ui.questions, std::vector<std::string>(3, kAskRestoreSkill));

  Select(12);
  List().SetSubItem(FindSkillRow(List(), 12), 0, "改");
  // Answering no leaves the changed name in place.
  ui.answers = {false};
  SpBtnSkillDefaultClick(form);
  EXPECT_EQ(Row(12).SubItems[0], "改");
}

TEST_F(SkillList, ModifyAndDeleteAreOfferedOnlyWithASelectedRow) {
  // Popup sets the items' enabled states, and the lambda reads them after each popup.
  auto enabled = [&] {
    form.PopMenuSkill.Popup();
    std::vector<bool> out;
    for (const TMenuItem& item : form.PopMenuSkill.Items) out.push_back(item.Enabled);
    return out;
  };
  List().ClearSelection();
  // Without a selection, only the first item is enabled.
  EXPECT_EQ(enabled(), (std::vector<bool>{true, false, false}));
  Select(7);
  EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true}));
  // Without a row nothing happens, whatever the path.
  List().ClearSelection();
  // These answers would let a delete or restore go through if either asked; the checks show
  // neither does.
  ui.answers = {true, true};
  NSkillModifyClick(form);
  NSkillDeleteClick(form);
  SpBtnSkillDefaultClick(form);
  EXPECT_TRUE(ui.modalForms.empty());
  EXPECT_TRUE(ui.questions.empty());
}

// While Apply, a load or a save lets the window's events run, the table
// must stay as the running step found it.
TEST_F(SkillList, NothingChangesTheTableWhileTheWindowIsBusy) {
  const std::vector<TListItem> before = List().Items();
  Select(255);
  form.Busy = true;
  form.PopMenuSkill.Popup();
  // Every menu item is disabled while the window is busy.
  for (const TMenuItem& item : form.PopMenuSkill.Items) EXPECT_FALSE(item.Enabled) << item.Name;
  // Answers and modal results are ready, so any handler that did run would get through. The checks
  // below show that none ran.
  ui.answers = {true, true, true};
  ui.modalAnswers = {ModalResult::Ok, ModalResult::Ok};
  NSkillCreateClick(form);
  form.LstVwSkill.DblClick();
  NSkillDeleteClick(form);
  for (TSpeedButton* button : {&form.SpBtnSkillDefault, &form.SpBtnSkillExport, &form.SpBtnSkillImport})
    button->Click();
  EXPECT_TRUE(ui.modalForms.empty());
  EXPECT_TRUE(ui.questions.empty());
  EXPECT_TRUE(ui.openDialogs.empty());
  EXPECT_TRUE(ui.saveDialogs.empty());
  EXPECT_EQ(List().Items(), before);

  // Clearing Busy lets the next popup enable the first item again.
  form.Busy = false;
  form.PopMenuSkill.Popup();
  EXPECT_TRUE(form.PopMenuSkill.Items[0].Enabled);
}

}  // namespace
}  // namespace kelm::test
