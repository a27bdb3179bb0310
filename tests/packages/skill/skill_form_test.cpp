// The skill dialog's model: its effect choices, the name and description
// limits, the comma filter, repeated effects, the packing on close and the
// fields it gives back.
#include "packages/skill/skill_form.h"

#include <gtest/gtest.h>

#include "common/gbk.h"
#include "skill_fixture.h"

namespace kelm::test {
namespace {

struct SkillDialog : ::testing::Test {
  FakeUi ui;
  TSkillForm dialog{&ui, SampleEffectRows()};

  std::vector<int> Positions() const {
    std::vector<int> out;
    for (TComboBox* list : dialog.EffectLists) out.push_back(list->ItemIndex());
    return out;
  }
};

TEST_F(SkillDialog, EveryEffectListOffersNoneThenTheEffectRowsInListOrder) {
  const std::vector<std::string> expected = {"无",      "0: 陆上无视ZOC", "1: 会心一击", "5: 操舵",
                                             "7: 搬运", "35: 枪兵会心",   "300: 扩展效果"};
  for (TComboBox* list : dialog.EffectLists) EXPECT_EQ(list->Items(), expected);
  EXPECT_EQ(dialog.EffectAt(0), "");
  EXPECT_EQ(dialog.EffectAt(1), "0");
  EXPECT_EQ(dialog.EffectAt(6), "300");
  EXPECT_EQ(dialog.Caption(), "特技属性");
  EXPECT_EQ(dialog.CbBxType.Items().size(), 9u);
  EXPECT_EQ(dialog.CbBxLevel.Items(), (std::vector<std::string>{"1", "2", "3", "4"}));
}

// An effect row whose number is no number cannot be offered; the others are.
TEST(SkillDialogChoices, ARowWithoutANumberIsLeftOut) {
  std::vector<TListItem> rows = SampleEffectRows();
  rows.insert(rows.begin() + 1, TListItem{"x", {"坏"}, false});
  TSkillForm dialog(nullptr, rows);
  EXPECT_EQ(dialog.CbBxSkill1.Items().size(), 7u);
  EXPECT_EQ(dialog.CbBxSkill1.Items()[2], "1: 会心一击");
}

TEST_F(SkillDialog, OkNeedsANameThatIsNotBlank) {
  dialog.ShowNew(100);
  EXPECT_FALSE(dialog.BtnOK.Enabled());
  const std::pair<const char*, bool> cases[] = {{"  ", false}, {" 神 ", true}, {"", false}, {"a", true}};
  for (const auto& [name, ok] : cases) {
    dialog.EdName.SetText(name);
    EXPECT_EQ(dialog.BtnOK.Enabled(), ok) << name;
  }
}

// The game holds 8 bytes of a name and 66 of a description (and a zero):
// what does not fit whole is not taken.
TEST_F(SkillDialog, NameAndDescriptionKeepWhatTheGameHolds) {
  dialog.EdName.SetText("五个全角字");
  EXPECT_EQ(dialog.EdName.Text(), "五个全角");
  dialog.EdName.SetText("abc全角字符");
  EXPECT_EQ(dialog.EdName.Text(), "abc全角");
  EXPECT_EQ(GbkFromUtf8(dialog.EdName.Text()).size(), 7u);

  std::string long_text;
  for (int i = 0; i < 34; ++i) long_text += "说";
  dialog.MmDescription.SetText("a" + long_text);
  EXPECT_EQ(dialog.MmDescription.Text(), "a" + long_text.substr(0, 32 * 3));
  dialog.MmDescription.SetText("第一行\r\n第二行");
  EXPECT_EQ(dialog.MmDescription.Text(), "第一行第二行");
  EXPECT_TRUE(ui.messages.empty());
}

// Typed or pasted, a half-width comma never gets in; one message per change.
TEST_F(SkillDialog, AHalfWidthCommaIsRefusedInNameAndDescription) {
  dialog.EdName.SetText("甲,乙");
  EXPECT_EQ(dialog.EdName.Text(), "甲乙");
  dialog.MmDescription.SetText("a,b,c，d");
  EXPECT_EQ(dialog.MmDescription.Text(), "abc，d");
  EXPECT_EQ(ui.messages, (std::vector<std::string>{kCommaRefused, kCommaRefused}));
  EXPECT_EQ(dialog.Fields()[skill_cell::kName], "甲乙");
}

TEST_F(SkillDialog, ARepeatedEffectGoesBackToNone) {
  dialog.ShowNew(100);
  dialog.CbBxSkill2.Choose(3);
  dialog.CbBxSkill5.Choose(3);
  EXPECT_EQ(ui.messages, std::vector<std::string>{kRepeatedEffectMessage});
  EXPECT_EQ(dialog.CbBxSkill5.ItemIndex(), 0);
  EXPECT_EQ(dialog.CbBxSkill2.ItemIndex(), 3);
  dialog.CbBxSkill5.Choose(4);
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(dialog.CbBxSkill5.ItemIndex(), 4);
}

TEST_F(SkillDialog, ClosingMovesTheChosenEffectsToTheFrontInTheirOrder) {
  dialog.ShowNew(100);
  dialog.CbBxSkill3.Choose(6);
  dialog.CbBxSkill7.Choose(2);
  dialog.CbBxSkill12.Choose(1);
  dialog.FormClose();
  EXPECT_EQ(Positions(), (std::vector<int>{6, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(dialog.Fields(), Fields({"", "", "行军", "1", "300", "1", "0", "", "", "", "", "", "", "",
                                     "", "", "XXXXXX"}));
}

TEST_F(SkillDialog, ARowShowsAsItStandsAndGivesItsFieldsBack) {
  const TListItem row{"150",
                      Fields({"神将", "说明", "关系", "3", "7", "999", "abc", "35", "", "", "", "", "", "",
                              "", "", "OXOXO"}),
                      false};
  dialog.ShowRow(row);
  EXPECT_EQ(dialog.EdNumber.Text(), "150");
  EXPECT_TRUE(dialog.EdNumber.ReadOnly);
  EXPECT_EQ(dialog.CbBxType.Text(), "关系");
  EXPECT_EQ(dialog.CbBxLevel.Text(), "3");
  // 999 and "abc" are no effects of the list: each gets a row of its own.
  EXPECT_EQ(Positions(), (std::vector<int>{4, 7, 8, 5, 0, 0, 0, 0, 0, 0, 0, 0}));
  for (TComboBox* list : dialog.EffectLists) {
    ASSERT_EQ(list->Items().size(), 9u);
    EXPECT_EQ(list->Items()[7], "999: 未加载");
    EXPECT_EQ(list->Items()[8], "abc: 未加载");
  }
  std::vector<bool> boxes;
  for (TCheckBox* box : dialog.TroopBoxes) boxes.push_back(box->Checked());
  EXPECT_EQ(boxes, (std::vector<bool>{true, false, true, false, true, false}));
  EXPECT_TRUE(dialog.BtnOK.Enabled());
  dialog.FormClose();
  EXPECT_EQ(dialog.Fields(row.SubItems), Fields({"神将", "说明", "关系", "3", "7", "999", "abc", "35", "", "",
                                                 "", "", "", "", "", "", "OXOXOX"}));
}

// A kept effect takes part like an offered one: a repeat of it goes back to
// "无", and the packing on close moves it with the others.
TEST_F(SkillDialog, AKeptEffectIsRepeatedAndPackedLikeTheOthers) {
  const TListItem row{"150", Fields({"神将", "", "关系", "3", "", "164", "", "1", "164"}), false};
  dialog.ShowRow(row);
  // The same text twice is one row.
  EXPECT_EQ(Positions(), (std::vector<int>{0, 7, 0, 2, 7, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(dialog.CbBxSkill1.Items().size(), 8u);
  dialog.CbBxSkill1.Choose(7);
  EXPECT_EQ(ui.messages, (std::vector<std::string>{kRepeatedEffectMessage, kRepeatedEffectMessage}));
  dialog.FormClose();
  EXPECT_EQ(dialog.Fields(row.SubItems),
            Fields({"神将", "", "关系", "3", "164", "1", "", "", "", "", "", "", "", "", "", "", "XXXXXX"}));
}

// A category or level that is no entry selects nothing, and OK keeps it.
TEST_F(SkillDialog, ACategoryOrLevelThatIsNoEntryIsKept) {
  const TListItem row{"150", Fields({"新增", "新增", "", "x"}), false};
  dialog.ShowRow(row);
  EXPECT_EQ(dialog.CbBxType.ItemIndex(), -1);
  EXPECT_EQ(dialog.CbBxLevel.ItemIndex(), -1);
  std::vector<std::string> fields = dialog.Fields(row.SubItems);
  EXPECT_EQ(fields[skill_cell::kCategory], "");
  EXPECT_EQ(fields[skill_cell::kLevel], "x");
  EXPECT_EQ(fields.size(), 17u);
  dialog.CbBxLevel.Choose(1);
  EXPECT_EQ(dialog.Fields(row.SubItems)[skill_cell::kLevel], "2");
}

}  // namespace
}  // namespace kelm::test
