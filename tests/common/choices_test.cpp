/*
 * Tests a map that links ids and positions both ways for values 0 to 59999, reading 0 where
 * nothing is linked. Also tests a conversion that turns list rows into choice lines after a
 * leading "无" line, linking each numeric caption to its line's position.
 */
#include "common/choices.h"

#include <gtest/gtest.h>

#include "common/errors.h"

namespace kelm {
namespace {

using Lines = std::vector<std::string>;

TEST(IdPositionMap, LinksBothWaysWithinBounds) {
  IdPositionMap map;
  EXPECT_TRUE(map.Link(5, 1));
  EXPECT_TRUE(map.Link(59999, 59999));
  EXPECT_EQ(map.PositionOfId(5), 1);
  EXPECT_EQ(map.IdAtPosition(1), 5);
  EXPECT_EQ(map.PositionOfId(59999), 59999);
  EXPECT_EQ(map.IdAtPosition(59999), 59999);
  EXPECT_EQ(map.PositionOfId(6), 0);  // unmapped

  // Each pair puts one value just outside 0..59999, so Link refuses it and both reads stay 0.
  for (auto [id, pos] : {std::pair{-1, 0}, {60000, 0}, {0, -1}, {0, 60000}}) {
    EXPECT_FALSE(map.Link(id, pos));
    EXPECT_EQ(map.PositionOfId(id), 0);
    EXPECT_EQ(map.IdAtPosition(pos), 0);
  }
  EXPECT_EQ(map.PositionOfId(0), 0);  // the refused links stored nothing
  EXPECT_EQ(map.IdAtPosition(0), 0);
}

TEST(IdPositionMap, RelinkKeepsTheOtherDirectionOfTheEarlierLink) {
  IdPositionMap map;
  map.Link(7, 3);
  // Relinking moves id 7 to position 4 but leaves position 3 still naming 7.
  map.Link(7, 4);
  EXPECT_EQ(map.PositionOfId(7), 4);
  EXPECT_EQ(map.IdAtPosition(4), 7);
  EXPECT_EQ(map.IdAtPosition(3), 7);  // stale, as the map is defined
  map.Clear();
  EXPECT_EQ(map.PositionOfId(7), 0);
  EXPECT_EQ(map.IdAtPosition(3), 0);
}

TEST(ListViewToChoices, EmptyListGivesNone) {
  IdPositionMap map;
  EXPECT_EQ(ListViewToChoices({}, map), Lines{"无"});
}

TEST(ListViewToChoices, RowsAndLinks) {
  IdPositionMap map;
  map.Link(900, 9);  // kept: the map is not cleared
  // Lines use only the first subitem. A row without subitems ends at the colon.
  std::vector<TListItem> rows{{"12", {"飞将", "x"}, false}, {"3", {"神速"}, true}, {"40", {}, false}};
  EXPECT_EQ(ListViewToChoices(rows, map), (Lines{"无", "12: 飞将", "3: 神速", "40: "}));
  EXPECT_EQ(map.PositionOfId(12), 1);
  EXPECT_EQ(map.PositionOfId(3), 2);
  EXPECT_EQ(map.IdAtPosition(3), 40);
  EXPECT_EQ(map.PositionOfId(900), 9);
}

TEST(ListViewToChoices, CaptionThatIsNoNumberStopsTheLinks) {
  IdPositionMap map;
  std::vector<TListItem> rows{{"1", {"a"}, false}, {"x2", {"b"}, false}, {"3", {"c"}, false}};
  // Rows before the bad caption stay linked; rows after it are never reached.
  EXPECT_THROW(ListViewToChoices(rows, map), ConvertError);
  EXPECT_EQ(map.PositionOfId(1), 1);
  EXPECT_EQ(map.IdAtPosition(2), 0);
  EXPECT_EQ(map.PositionOfId(3), 0);
}

}  // namespace
}  // namespace kelm
