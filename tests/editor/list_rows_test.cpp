// The rows of the record lists: the cells the fillers make from a record
// and the lookups, the short rows of absent forces and corps, and the
// hidden keys the sort reads.
#include "editor_fixture.h"

namespace kelm::test {
namespace {

struct ListRows : EditorTest {
  void Skills(std::initializer_list<std::pair<const char*, const char*>> rows) {
    for (const auto& [number, name] : rows) skills.AddItem({number, {name}});
    editor.SkillList = &skills;
  }
  TListView skills{nullptr, "LstVwSkill"};
};

TEST_F(ListRows, GeneralRowNamesItsReferencesAndKeepsItsKeys) {
  General(3, "张", "甲");
  General(7, "李", "乙");
  records::GeneralObject& g = General(12, "王", "丙");
  g.styleName = G("子文\t");
  g.liked = {3, -1, 7, -1, -1};
  g.disliked = {-1, -1, -1, -1, -1};
  g.father = 7;
  g.mother = 20;  // no record there: its number
  g.abilities = {70, 80, 90, 60, 50};
  g.aptitudes = {0, 3, 15, 16, -1, 2};
  g.officialRank = 0;
  g.homePlace = 5;
  g.location = 87;
  g.skill = -1;
  Skills({{"0", "飞将"}});

  TListItem row;
  FillGeneralItem(editor, row, g);
  ASSERT_EQ(row.SubItems.size(), 49u + 11u);
  EXPECT_EQ(row.Caption, "12");
  EXPECT_EQ(row.SubItems[0], "王丙");
  EXPECT_EQ(row.SubItems[1], "子文\t");
  EXPECT_EQ(row.SubItems[4], "晋阳");   // no city loaded: the fixed name
  EXPECT_EQ(row.SubItems[5], "0队");    // army 0 is not loaded
  EXPECT_EQ(row.SubItems[13], "350");   // the sum of the five
  EXPECT_EQ(row.SubItems[14], "");      // no skill
  // Aptitudes by the main window's level names; no name past them.
  EXPECT_EQ((std::vector<std::string>(row.SubItems.begin() + 15, row.SubItems.begin() + 21)),
            (std::vector<std::string>{"Ｃ", "Ｓ", "圣", "", "", "Ａ"}));
  EXPECT_EQ(row.SubItems[26], "丞相\t");
  EXPECT_EQ(row.SubItems[43], "李乙");
  EXPECT_EQ(row.SubItems[44], "20");
  EXPECT_EQ(row.SubItems[47], "张甲 李乙 ");  // each name and a blank after it
  EXPECT_EQ(row.SubItems[48], "");
  // Hidden keys: home, location, status, skill, the six aptitudes, the post.
  EXPECT_EQ((std::vector<std::string>(row.SubItems.begin() + 49, row.SubItems.end())),
            (std::vector<std::string>{"5", "87", "9", "-1", "0", "3", "15", "16", "-1", "2", "0"}));

  for (int rank : {81, -1}) {
    g.officialRank = rank;
    FillGeneralItem(editor, row, g);
    EXPECT_EQ(row.SubItems[26], "") << rank;
    EXPECT_EQ(row.SubItems[59], std::to_string(rank));
  }
}

// A skill cell names the skill of that number only: "1" is no prefix of 10.
TEST_F(ListRows, SkillCellsMatchTheNumberExactly) {
  Skills({{"10", "十号"}, {"100", "百号"}, {"2", "二号"}});
  records::GeneralObject& g = General(0, "张", "甲");
  records::TreasureObject& t = Put(editor.Records.TreasureTable, 0);
  struct Case {
    std::int32_t skill;
    const char* name;
  } cases[] = {{1, ""}, {10, "十号"}, {100, "百号"}, {2, "二号"}, {-1, ""}};
  TListItem row;
  for (const Case& c : cases) {
    g.skill = c.skill;
    t.bonusSkill = c.skill;
    FillGeneralItem(editor, row, g);
    EXPECT_EQ(row.SubItems[14], c.name) << c.skill;
    FillTreasureItem(editor, row, t);
    EXPECT_EQ(row.SubItems[7], c.name) << c.skill;
    EXPECT_EQ(row.SubItems[23], std::to_string(c.skill));
  }
}

TEST_F(ListRows, AbsentForcesAndCorpsShowOnlyTheirMark) {
  records::CountryObject& force = Put(editor.Records.CountryTable, 4);
  records::GroupObject& corps = Put(editor.Records.GroupTable, 6);
  TListItem row;
  FillCountryItem(editor, row, force);
  EXPECT_EQ(row.Caption, "4");
  EXPECT_EQ(row.SubItems, (std::vector<std::string>{"×", "", "", "", "", "", "", "", ""}));
  FillGroupItem(editor, row, corps);
  EXPECT_EQ(row.SubItems, (std::vector<std::string>{"×", "", "", "", ""}));

  General(1, "张", "甲");
  force.ruler = 1;
  force.player = -1;
  force.stateTitle = -1;
  force.rank = 0;
  force.colour = 12;
  FillCountryItem(editor, row, force);
  EXPECT_EQ(row.SubItems, (std::vector<std::string>{"◎", "张甲", "", "0:皇帝", "", "12", "", "-1", "0"}));

  corps.force = 4;
  corps.number = 2;
  corps.commander = 1;
  FillGroupItem(editor, row, corps);
  EXPECT_EQ(row.SubItems, (std::vector<std::string>{"◎", "张甲", "2", "张甲", "0"}));
}

TEST_F(ListRows, ArmyRowsNameStatusesByTheMainWindowsList) {
  records::ArmyObject& army = Put(editor.Records.ArmyTable, 0);
  const std::string seventh = main.LstVwStatus.Item(6).Caption;
  struct Case {
    std::int32_t status;
    std::string shown;
  } cases[] = {{0, "普通"}, {1, main.LstVwStatus.Item(0).Caption}, {7, seventh}, {8, "未知"}, {-1, "未知"}};
  TListItem row;
  for (const Case& c : cases) {
    army.status = c.status;
    FillArmyItem(editor, row, army);
    ASSERT_EQ(row.SubItems.size(), 20u);
    EXPECT_EQ(row.SubItems[10], c.shown) << c.status;
    EXPECT_EQ(row.SubItems[19], std::to_string(c.status));
  }

  // A leader beyond the table: no force, the number as name.
  army.leader = 1500;
  FillArmyItem(editor, row, army);
  EXPECT_EQ(row.SubItems[0], "");
  EXPECT_EQ(row.SubItems[1], "1500");
}

TEST_F(ListRows, TreasurePositionsAndMixerFlags) {
  records::TreasureObject& t = Put(editor.Records.TreasureTable, 9);
  t.name = G("宝剑");
  t.position = 87;  // an army
  t.owner = -1;
  t.bonusAptitudes = {true, false, false, false, false, true};
  TListItem row;
  FillTreasureItem(editor, row, t);
  EXPECT_EQ(row.SubItems[0], "宝剑");
  EXPECT_EQ(row.SubItems[5], "87");
  EXPECT_EQ(row.SubItems[6], "");
  EXPECT_EQ((std::vector<std::string>(row.SubItems.begin() + 13, row.SubItems.begin() + 19)),
            (std::vector<std::string>{"◎", "", "", "", "", "◎"}));

  records::MixerObject& m = Put(editor.Records.MixerTable, 83);
  m.name = G("甲国");
  m.emperorSelectable = true;
  FillMixerItem(editor, row, m);
  EXPECT_EQ(row.SubItems, (std::vector<std::string>{"甲国", "", "◎", "-1", "-1"}));
}

// A dialog's OK refills its row: every cell and key from the record again,
// the row where it was.
TEST_F(ListRows, RefillReplacesEveryCellInPlace) {
  for (int id : {1, 2}) {
    General(id, "张", std::to_string(id));
    editor.LstVwGeneral.AddItem(editor.RowOf(RecordList::General, id));
  }
  records::GeneralObject& g = *editor.Records.GeneralTable[2];
  g.givenName = G("丙");
  g.homePlace = 52;
  editor.FillRow(RecordList::General, 1);
  EXPECT_EQ(Captions(editor.LstVwGeneral), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(editor.LstVwGeneral.Item(1).SubItems[0], "张丙");
  EXPECT_EQ(editor.LstVwGeneral.Item(1).SubItems[4], "安平港");
  EXPECT_EQ(editor.LstVwGeneral.Item(1).SubItems[49], "52");
}

}  // namespace
}  // namespace kelm::test
