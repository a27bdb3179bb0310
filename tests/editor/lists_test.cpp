// The lists' shared sort (one column and direction for all nine, by the
// column's Tag), their counts in the status bar, and the name lookups.
#include "editor_fixture.h"

namespace kelm::test {
namespace {

struct Lists : EditorTest {
  // Rows given as caption and sub-items.
  void Rows(TListView& list, std::vector<TListItem> rows) {
    list.ClearItems();
    for (TListItem& row : rows) list.AddItem(std::move(row));
  }
};

TEST_F(Lists, OneSortColumnAndDirectionServeEveryList) {
  // Column 3 of the corps list ("番号") and of the force list ("爵位") both.
  Rows(editor.LstVwGroup, {{"0", {"◎", "", "2"}}, {"1", {"◎", "", "10"}}, {"2", {"◎", "", "9"}}});
  Rows(editor.LstVwCountry, {{"0", {"◎", "", "", "b"}}, {"1", {"◎", "", "", "a"}}});
  editor.LstVwGroup.ColumnClick(3);
  EXPECT_EQ(Captions(editor.LstVwGroup), (std::vector<std::string>{"0", "2", "1"}));  // 2, 9, 10
  // The same column of another list reverses the direction.
  editor.LstVwCountry.ColumnClick(3);
  EXPECT_EQ(Captions(editor.LstVwCountry), (std::vector<std::string>{"0", "1"}));  // b before a
  EXPECT_EQ(editor.SortDirection, -1);
  // Another column keeps it.
  editor.LstVwGroup.ColumnClick(5);
  EXPECT_EQ(editor.SortColumn, 5);
  EXPECT_EQ(editor.SortDirection, -1);
  // The record number, as a number: 10 after 9.
  Rows(editor.LstVwGroup, {{"9", {}}, {"10", {}}, {"2", {}}});
  editor.LstVwGroup.ColumnClick(0);
  EXPECT_EQ(Captions(editor.LstVwGroup), (std::vector<std::string>{"10", "9", "2"}));
  editor.LstVwGroup.ColumnClick(0);
  EXPECT_EQ(Captions(editor.LstVwGroup), (std::vector<std::string>{"2", "9", "10"}));
}

TEST_F(Lists, TagsChooseTheKey) {
  struct Case {
    const char* what;
    RecordList list;
    int column;
    std::vector<TListItem> rows;
    std::vector<std::string> ascending;
  } cases[] = {
      // Tag 0: an empty cell counts as -60000.
      {"empty numbers first", RecordList::Country, 7,
       {{"0", {"", "", "", "", "", "", "3"}}, {"1", {"", "", "", "", "", "", ""}}, {"2", {"", "", "", "", "", "", "-5"}}},
       {"1", "2", "0"}},
      // Tag 1: by character code, a-z as A-Z, a prefix first.
      {"text by code", RecordList::Mixer, 1,
       {{"0", {"b"}}, {"1", {"A"}}, {"2", {"乙"}}, {"3", {"甲"}}, {"4", {"Ab"}}},
       {"1", "4", "0", "2", "3"}},  // 乙 U+4E59 before 甲 U+7532
      // Tag 50 of "所属": the home place's number in hidden sub-item 49.
      {"hidden key", RecordList::General, 5, {}, {"1", "0"}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.list == RecordList::General) {
      General(0, "张", "甲").homePlace = 30;  // 江陵
      General(1, "李", "乙").homePlace = 29;  // 襄阳, after 江陵 by code
      c.rows = {editor.RowOf(RecordList::General, 0), editor.RowOf(RecordList::General, 1)};
    }
    TListView& list = editor.ListOf(c.list);
    Rows(list, c.rows);
    editor.SortColumn = -1;
    editor.SortDirection = 1;
    list.ColumnClick(c.column);
    EXPECT_EQ(Captions(list), c.ascending);
  }
  // "a" and "A" are equal; so the sort keeps their order.
  Rows(editor.LstVwMixer, {{"0", {"a"}}, {"1", {"A"}}});
  editor.LstVwMixer.ColumnClick(1);
  EXPECT_EQ(Captions(editor.LstVwMixer), (std::vector<std::string>{"0", "1"}));
}

TEST_F(Lists, StatusBarCountsTheShownList) {
  Rows(editor.LstVwGeneral, {{"0", {}}, {"1", {}}, {"2", {}}});
  Rows(editor.LstVwTreasure, {{"0", {}}});
  editor.LstVwGeneral.SetSelected(0, true);
  editor.LstVwGeneral.SetSelected(2, true);
  // Selecting changes nothing until the list is clicked.
  EXPECT_EQ(Panel(1), "选中0个对象");
  editor.LstVwGeneral.Click();
  EXPECT_EQ(Panel(1), "选中2个对象");

  const std::pair<int, const char*> pages[] = {{8, "共1个对象"}, {7, "共3个对象"}, {0, "共3个对象"}, {1, "共0个对象"}};
  for (const auto& [page, count] : pages) {
    editor.PageCtrl.SetActivePageIndex(page);
    EXPECT_EQ(Panel(0), count) << page;  // the building page counts the generals
  }
  editor.ExtendedBytes.assign(0x40000, 0);
  editor.PageCtrl.SetActivePageIndex(kExtendPage);
  EXPECT_EQ(Panel(0), "共262144个字节");
}

TEST_F(Lists, LookupsNameWhatTheTablesHold) {
  General(3, "张", "甲");
  General(5, "", "");  // absent
  records::CountryObject& force = Put(editor.Records.CountryTable, 2);
  force.ruler = 3;
  Put(editor.Records.CountryTable, 4);  // absent: no ruler
  records::GroupObject& corps = Put(editor.Records.GroupTable, 6);
  corps.force = 2;
  corps.commander = 3;
  Put(editor.Records.MixerTable, 83).name = G("乙国");
  Put(editor.Records.CityTable, 1).name = G("新城");
  records::ArmyObject& army = Put(editor.Records.ArmyTable, 0);
  army.leader = 3;
  records::ArmyObject& loose = Put(editor.Records.ArmyTable, 1);
  loose.leader = 1500;

  struct Case {
    const char* call;
    std::string got;
    std::string expected;
  } cases[] = {
      {"general -1", editor.GeneralNameById(-1), ""},
      {"general 3", editor.GeneralNameById(3), "张甲"},
      {"general absent", editor.GeneralNameById(5), "5"},
      {"general 1100", editor.GeneralNameById(1100), "1100"},
      {"general 2099", editor.GeneralNameById(2099), "2099"},
      {"force 2", editor.CountryNameById(2), "张甲"},
      {"force without ruler", editor.CountryNameById(4), ""},
      {"force 47", editor.CountryNameById(47), ""},
      {"corps force", editor.GroupCountryNameById(6), "张甲"},
      {"corps commander", editor.GroupCommanderNameById(6), "张甲"},
      {"corps -1", editor.GroupCommanderNameById(-1), ""},
      {"title 83", editor.MixerNameById(83), "乙国"},
      {"title 84", editor.MixerNameById(84), ""},
      {"place loaded", editor.PlaceNameByIndex(1), "新城"},
      {"place fixed", editor.PlaceNameByIndex(51), "绵竹关"},
      {"place 87", editor.PlaceNameByIndex(87), "87"},
      {"place -1", editor.PlaceNameByIndex(-1), ""},
      {"army leader", editor.PlaceOrArmyNameByIndex(87), "张甲队"},
      {"army leader beyond", editor.PlaceOrArmyNameByIndex(88), "1队"},
      {"army not loaded", editor.PlaceOrArmyNameByIndex(89), "2队"},
      {"army 1087", editor.PlaceOrArmyNameByIndex(1087), "1087"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.call;

  const std::vector<std::string> picks = editor.BuildGeneralPickList();
  ASSERT_EQ(picks.size(), 1101u);
  EXPECT_EQ(picks[0], "无");
  EXPECT_EQ(picks[1], "0: ");
  EXPECT_EQ(picks[4], "3: 张甲");
  EXPECT_EQ(picks[1100], "1099: ");
}

}  // namespace
}  // namespace kelm::test
