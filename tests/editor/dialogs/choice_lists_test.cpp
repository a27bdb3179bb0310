// The choice lists the record dialogs build from the loaded records: which
// records they offer, their rows and the links from numbers to rows.
#include "editor/dialogs/choice_lists.h"

#include "editor/editor_fixture.h"
#include "editor/fixed_names.h"

namespace kelm::test {
namespace {

struct Choices : EditorTest {
  records::CountryObject& Force(int id, int ruler) {
    auto& force = Put(editor.Records.CountryTable, id);
    force.ruler = ruler;
    return force;
  }
  records::GroupObject& Corps(int id, int force, int number, int commander) {
    auto& corps = Put(editor.Records.GroupTable, id);
    corps.force = force;
    corps.number = number;
    corps.commander = commander;
    return corps;
  }
  records::ArmyObject& Army(int id, int leader) {
    auto& army = Put(editor.Records.ArmyTable, id);
    army.leader = leader;
    return army;
  }
};

TEST_F(Choices, ForcesAndCorpsInUseUnderTheirLeadersNames) {
  IdPositionMap none;
  EXPECT_EQ(BuildCountryChoiceList(editor, none), std::vector<std::string>{"无"});
  EXPECT_EQ(none.PositionOfId(3), 0);

  General(3, "张", "飞");
  Force(2, 3);
  Force(4, -1);      // not in use
  Force(9, 1500);    // a ruler that is no general: his number
  IdPositionMap forces;
  EXPECT_EQ(BuildCountryChoiceList(editor, forces), (std::vector<std::string>{"无", "张飞", "1500"}));
  EXPECT_EQ(forces.PositionOfId(2), 1);
  EXPECT_EQ(forces.PositionOfId(9), 2);
  EXPECT_EQ(forces.PositionOfId(4), 0);
  EXPECT_EQ(forces.IdAtPosition(2), 9);

  Corps(0, 2, 1, 3);
  Corps(1, 2, 2, -1);  // no commander: not offered
  Corps(5, -1, 1, 3);  // not in use
  Corps(6, 2, 3, 1500);
  IdPositionMap corps;
  EXPECT_EQ(BuildGroupChoiceList(editor, corps), (std::vector<std::string>{"无", "张飞", "1500"}));
  EXPECT_EQ(corps.PositionOfId(6), 2);
  EXPECT_EQ(corps.PositionOfId(1), 0);
}

TEST_F(Choices, PlacesAndLocations) {
  std::vector<std::string> places = BuildPlaceChoiceList(editor);
  ASSERT_EQ(places.size(), 88u);
  EXPECT_EQ(places[0], "无");
  for (std::size_t p = 0; p < 87; ++p) EXPECT_EQ(places[p + 1], FixTownNames()[p]);
  Put(editor.Records.CityTable, 4).name = G("新城");
  EXPECT_EQ(BuildPlaceChoiceList(editor)[5], "新城");

  General(3, "张", "飞");
  General(13, "关", "羽");
  Army(0, 3);
  Army(1, -1);    // absent
  Army(2, 13);
  Army(5, 40);    // a leader without a record: no row
  Army(6, 1500);
  IdPositionMap map;
  const std::vector<std::string> rows = BuildLocationChoiceList(editor, map);
  ASSERT_EQ(rows.size(), 90u);
  EXPECT_EQ(rows[88], "张飞队");
  EXPECT_EQ(rows[89], "关羽队");
  EXPECT_EQ(map.PositionOfId(87), 88);
  EXPECT_EQ(map.PositionOfId(89), 89);
  EXPECT_EQ(map.IdAtPosition(89), 89);
  EXPECT_EQ(map.PositionOfId(92), 0);
  EXPECT_EQ(map.PositionOfId(30), 31);
}

TEST_F(Choices, StateTitlesByNumber) {
  Put(editor.Records.MixerTable, 0).name = G("汉");
  const std::vector<std::string> rows = BuildMixerChoiceList(editor);
  ASSERT_EQ(rows.size(), 85u);
  EXPECT_EQ(rows[0], "无");
  EXPECT_EQ(rows[1], "0:汉");
  EXPECT_EQ(rows[6], "5:");
}

TEST_F(Choices, FreeCorpsNumbersOfAForce) {
  for (int n = 1; n <= 8; ++n) Corps(n, 2, n, -1);
  IdPositionMap full;
  EXPECT_EQ(FreeCorpsNumbers(editor, 20, 2, full), std::vector<std::string>{});
  // The edited corps' own number is free; another force's numbers do not count.
  IdPositionMap own;
  EXPECT_EQ(FreeCorpsNumbers(editor, 3, 2, own), std::vector<std::string>{"3"});
  EXPECT_EQ(own.IdAtPosition(0), 3);
  Corps(4, 7, 4, -1);
  Corps(5, -1, 5, -1);
  IdPositionMap freed;
  EXPECT_EQ(FreeCorpsNumbers(editor, 20, 2, freed), (std::vector<std::string>{"4", "5"}));
  EXPECT_EQ(freed.PositionOfId(5), 1);
}

}  // namespace
}  // namespace kelm::test
