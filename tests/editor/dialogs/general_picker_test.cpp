// The general picker: the id shows the general's name, a double click
// opens the filter list under the name edit, typing filters the dialog's
// pick list by whole characters, a row click takes its id and closes the
// list; a list shared by several pickers goes to the last one opened.
#include "editor/dialogs/general_picker.h"

#include "editor/dialogs/record_dialog.h"
#include "editor/editor_fixture.h"

namespace kelm::test {
namespace {

struct Pickers : TRecordDialog {
  explicit Pickers(TEditorForm& editor) : TRecordDialog(editor, "PickersForm", "pickers") {
    PickerList& shared = AddPickerList(LstBxFilter);
    First = &AddPicker(EdFirstID, EdFirstName, shared);
    Second = &AddPicker(EdSecondID, EdSecondName, shared);
    Quiet = &AddPicker(EdQuietID, EdQuietName, AddPickerList(LstBxQuiet), false);
  }
  TSpinEdit EdFirstID{this, "EdFirstID", -1, 2099, -1};
  TEdit EdFirstName{this, "EdFirstName"};
  TSpinEdit EdSecondID{this, "EdSecondID", -1, 2099, -1};
  TEdit EdSecondName{this, "EdSecondName"};
  TListView LstBxFilter{this, "LstBxFilter"};
  TSpinEdit EdQuietID{this, "EdQuietID", -1, 2099, -1};
  TEdit EdQuietName{this, "EdQuietName"};
  TListView LstBxQuiet{this, "LstBxQuiet"};
  GeneralPicker* First;
  GeneralPicker* Second;
  GeneralPicker* Quiet;
};

std::vector<std::string> Rows(const TListView& list) { return Captions(list); }

struct Picker : EditorTest {
  Picker() {
    General(3, "张", "飞");
    General(13, "关", "羽");
    General(31, "刘", "备");
  }
  // Selects a row of the list as the window does, then clicks.
  void ClickRow(TListView& list, int row) {
    list.Selected = row;
    list.Click();
  }
};

TEST_F(Picker, TheIdShowsTheName) {
  Pickers d(editor);
  const struct {
    int id;
    const char* name;
  } cases[] = {{3, "张飞"}, {-1, ""}, {1500, "1500"}, {7, "7"}, {2500, "2099"}};
  for (const auto& c : cases) {
    d.EdFirstID.SetValue(c.id);
    EXPECT_EQ(d.EdFirstName.Text(), c.name) << c.id;
  }
  EXPECT_EQ(d.EdFirstID.MinValue(), -1);
  EXPECT_EQ(d.EdFirstID.MaxValue(), 2099);
  EXPECT_EQ(d.EdFirstID.Hint(), "范围：-1-2099");
  EXPECT_TRUE(d.EdFirstName.ReadOnly);
  EXPECT_EQ(d.EdFirstName.Hint(), "双击过滤选择武将");
}

TEST_F(Picker, TypingFiltersByWholeCharacters) {
  Pickers d(editor);
  d.First->NameDblClick();
  EXPECT_TRUE(d.LstBxFilter.Visible());
  EXPECT_FALSE(d.EdFirstName.ReadOnly);
  d.EdFirstName.SetText("1");
  std::vector<std::string> withOne;
  for (const std::string& row : editor.BuildGeneralPickList())
    if (row.find('1') != std::string::npos) withOne.push_back(row);
  EXPECT_EQ(Rows(d.LstBxFilter), withOne);
  EXPECT_EQ(std::count(withOne.begin(), withOne.end(), "13: 关羽"), 1);
  d.EdFirstName.SetText(" 飞\t");
  EXPECT_EQ(Rows(d.LstBxFilter), (std::vector<std::string>{"3: 张飞"}));
  // Blanks alone leave the rows as they were.
  d.EdFirstName.SetText("   ");
  EXPECT_EQ(Rows(d.LstBxFilter), (std::vector<std::string>{"3: 张飞"}));

  // The GBK bytes of 关羽 hold, across the two characters, the code of a
  // third character; it matches no row.
  const std::string gbk = GbkFromUtf8("关羽");
  const std::string across = Utf8FromGbk(gbk.substr(1, 2));
  ASSERT_EQ(GbkFromUtf8(across), gbk.substr(1, 2));
  d.EdFirstName.SetText(across);
  EXPECT_EQ(Rows(d.LstBxFilter), std::vector<std::string>{});
}

TEST_F(Picker, ARowClickTakesItsIdAndMarksOnlyTheIdEdit) {
  Pickers d(editor);
  d.Loaded = true;
  d.First->NameDblClick();
  d.EdFirstName.SetText("刘");
  EXPECT_FALSE(d.Marked(d.EdFirstName));  // typing into the name marks nothing
  ClickRow(d.LstBxFilter, 0);
  EXPECT_EQ(d.EdFirstID.Value(), 31);
  EXPECT_EQ(d.EdFirstName.Text(), "刘备");
  EXPECT_TRUE(d.Marked(d.EdFirstID));
  EXPECT_FALSE(d.Marked(d.EdFirstName));
  EXPECT_FALSE(d.LstBxFilter.Visible());
  EXPECT_EQ(d.LstBxFilter.Count(), 0);
  EXPECT_TRUE(d.EdFirstName.ReadOnly);

  // "无" gives -1; a click below the rows only closes the list.
  d.First->NameDblClick();
  d.EdFirstName.SetText("无");
  ClickRow(d.LstBxFilter, 0);
  EXPECT_EQ(d.EdFirstID.Value(), -1);
  d.First->NameDblClick();
  d.EdFirstName.SetText("张");
  ClickRow(d.LstBxFilter, -1);
  EXPECT_EQ(d.EdFirstID.Value(), -1);
  EXPECT_FALSE(d.LstBxFilter.Visible());

  // A picker that does not mark.
  d.EdQuietID.SetValue(3);
  EXPECT_EQ(d.EdQuietName.Text(), "张飞");
  EXPECT_FALSE(d.Marked(d.EdQuietID));
}

TEST_F(Picker, ASecondPickerTakesTheSharedList) {
  Pickers d(editor);
  d.First->NameDblClick();
  d.EdFirstName.SetText("张");
  d.Second->NameDblClick();
  EXPECT_TRUE(d.EdFirstName.ReadOnly);
  EXPECT_FALSE(d.EdSecondName.ReadOnly);
  EXPECT_TRUE(d.LstBxFilter.Visible());
  EXPECT_EQ(d.First->List.Current(), d.Second);
  d.EdSecondName.SetText("关");
  ClickRow(d.LstBxFilter, 0);
  EXPECT_EQ(d.EdSecondID.Value(), 13);
  EXPECT_EQ(d.EdFirstID.Value(), -1);
  // A second double click closes the list; a click on the dialog too.
  d.Second->NameDblClick();
  d.Second->NameDblClick();
  EXPECT_FALSE(d.LstBxFilter.Visible());
  d.First->NameDblClick();
  d.Quiet->NameDblClick();
  d.FormClick();
  EXPECT_FALSE(d.LstBxFilter.Visible());
  EXPECT_FALSE(d.LstBxQuiet.Visible());
  EXPECT_TRUE(d.EdFirstName.ReadOnly);
  EXPECT_TRUE(d.EdQuietName.ReadOnly);
}

TEST_F(Picker, ThePickListIsTakenOnceADialog) {
  Pickers d(editor);
  d.EdFirstID.SetValue(3);  // the first name change takes it
  General(40, "赵", "云");
  d.First->NameDblClick();
  d.EdFirstName.SetText("赵");
  EXPECT_EQ(Rows(d.LstBxFilter), std::vector<std::string>{});
  d.FormClose();
  d.EdFirstName.SetText("赵云");
  EXPECT_EQ(Rows(d.LstBxFilter), (std::vector<std::string>{"40: 赵云"}));
}

}  // namespace
}  // namespace kelm::test
