// The technology boxes: each placed at its technology's cell in the scaled
// geometry or, without a cell of the grid, in sight below it; found by the
// technology's exact number; and written back bit by bit, only where the
// user changed a box, so the bits of hidden boxes are kept.
#include "editor/dialogs/tech_tree_boxes.h"

#include <gtest/gtest.h>

namespace kelm::test {
namespace {

struct Bits {
  std::array<std::uint8_t, 8> set{};
};

TListItem Tech(int n, const std::string& name, const std::string& cell) {
  TListItem row;
  row.Caption = std::to_string(n);
  row.SubItems.assign(10, "");
  row.SubItems[0] = name;
  row.SubItems[8] = cell;
  return row;
}

struct Grid : ::testing::Test {
  TPanel panel{nullptr, "PnlTechTree"};
  TechTreeBoxes boxes{panel, "勾选表示禁用该科技"};
  FieldBindings<Bits> table;
  Grid() {
    boxes.Bind(table, [](auto& b) -> auto& { return b.set; });
  }
};

TEST_F(Grid, BoxesAreNamedByTheirNumberInHexadecimal) {
  EXPECT_EQ(boxes.Box(0).Name(), "CkBxTech00");
  EXPECT_EQ(boxes.Box(10).Name(), "CkBxTech0A");
  EXPECT_EQ(boxes.Box(63).Name(), "CkBxTech3F");
  EXPECT_EQ(boxes.Box(63).Parent(), &panel);
  EXPECT_EQ(boxes.Box(5).Caption(), "科技名称");
  EXPECT_EQ(boxes.Box(5).Hint(), "勾选表示禁用该科技");
  EXPECT_EQ(panel.Children().size(), 64u);
}

TEST_F(Grid, ABoxStandsAtItsCellInTheScaledGeometry) {
  const struct {
    const char* cell;
    int width;
    BoxPlace place;
  } cases[] = {
      {"0203", 64, {188, 44}},  // u 4: left 4(21*2 + 5), top 20 + 24
      {"0101", 64, {20, 20}},
      {"1006", 64, {440, 380}},  // the grid's last cell
      {"0a0f", 64, {20, 404}},   // no column 15: below the grid
      {"0203", 80, {235, 55}},   // u 5
      {"0203", 70, {188, 44}},   // u truncated to 4
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.cell) + " at width " + std::to_string(c.width));
    boxes.Box(7).SetWidth(c.width);
    boxes.Lay({Tech(7, "弓术", c.cell)});
    EXPECT_TRUE(boxes.Box(7).Visible());
    EXPECT_EQ(boxes.Box(7).Caption(), "弓术");
    EXPECT_EQ(boxes.Place(7), c.place);
  }
}

// A cell that names no cell of the grid (or none at all) puts the box in the
// rows after the grid's sixteen, six a row, and the panel grows to show them.
TEST_F(Grid, ABoxWithoutACellStandsInSightBelowTheGrid) {
  boxes.Lay({Tech(0, "甲", ""), Tech(1, "乙", "02G3"), Tech(2, "丙", "020"), Tech(3, "丁", "1101"),
             Tech(4, "戊", "0007"), Tech(5, "己", "0100"), Tech(6, "庚", "01010"), Tech(7, "辛", "0102")});
  for (int n = 0; n <= 6; ++n) {
    SCOPED_TRACE(n);
    EXPECT_TRUE(boxes.Box(n).Visible());
    EXPECT_EQ(boxes.Place(n).top, n < 6 ? 404 : 428);
    EXPECT_EQ(boxes.Place(n).left, 20 + 84 * (n % 6));
    EXPECT_LE(boxes.Place(n).top + boxes.Box(n).Height(), panel.Height());
  }
  EXPECT_EQ(boxes.Place(7), (BoxPlace{104, 20}));
  EXPECT_EQ(panel.Height(), 456);
  // Laid again from a table whose cells are all in the grid: the designed size.
  boxes.Lay({Tech(0, "甲", "0101")});
  EXPECT_EQ(panel.Height(), kTechTreeHeight);
}

// With no technology 1 but a 10, box 01 stays hidden and its bit is kept;
// box 0A shows technology 10 at its own cell.
TEST_F(Grid, ABoxFindsItsTechnologyByExactNumber) {
  boxes.Lay({Tech(0, "农业", "0101"), Tech(10, "冶铁", "0302"), Tech(12, "造船", "0304")});
  EXPECT_FALSE(boxes.Box(1).Visible());
  EXPECT_FALSE(boxes.Shown(1));
  EXPECT_EQ(boxes.Box(1).Caption(), "科技名称");
  EXPECT_TRUE(boxes.Box(10).Visible());
  EXPECT_EQ(boxes.Box(10).Caption(), "冶铁");
  EXPECT_EQ(boxes.Place(10), PlaceOfCell(2, 1, 64));

  Bits rec;
  rec.set = {0x02, 0x00, 0, 0, 0, 0, 0, 0x80};  // technologies 1 and 63
  table.Fill(rec);
  EXPECT_FALSE(boxes.Box(1).Checked());
  EXPECT_FALSE(boxes.Box(63).Checked());
  boxes.Box(10).SetChecked(true);
  EXPECT_EQ(table.Commit(rec), 1);
  EXPECT_EQ(rec.set, (std::array<std::uint8_t, 8>{0x02, 0x04, 0, 0, 0, 0, 0, 0x80}));
}

TEST_F(Grid, AnEmptyListHidesEveryBoxAndKeepsEveryBit) {
  boxes.Lay({});
  for (int n = 0; n < kTechBoxes; ++n) EXPECT_FALSE(boxes.Box(n).Visible()) << n;
  Bits rec;
  rec.set.fill(0xA5);
  table.Fill(rec);
  EXPECT_EQ(table.Commit(rec), 0);
  EXPECT_EQ(rec.set, (std::array<std::uint8_t, 8>{0xA5, 0xA5, 0xA5, 0xA5, 0xA5, 0xA5, 0xA5, 0xA5}));
}

TEST_F(Grid, OneBoxToggledChangesOneBit) {
  std::vector<TListItem> techs;
  for (int n = 0; n < kTechBoxes; ++n) techs.push_back(Tech(n, "科技" + std::to_string(n), ""));
  boxes.Lay(techs);
  for (int n : {0, 9, 37, 63}) {
    SCOPED_TRACE(n);
    Bits rec;
    rec.set = {0x5A, 0xC3, 0x0F, 0xF0, 0x33, 0xCC, 0x96, 0x69};
    const Bits before = rec;
    table.Fill(rec);
    boxes.Box(n).SetChecked(!boxes.Box(n).Checked());
    EXPECT_EQ(table.Commit(rec), 1);
    for (int bit = 0; bit < kTechBoxes; ++bit)
      EXPECT_EQ(records::BitOf(rec.set, bit), records::BitOf(before.set, bit) != (bit == n)) << bit;
    // Toggled back before OK: nothing written.
    table.Fill(rec);
    boxes.Box(n).SetChecked(!boxes.Box(n).Checked());
    boxes.Box(n).SetChecked(!boxes.Box(n).Checked());
    EXPECT_EQ(table.Commit(rec), 0);
  }
}

}  // namespace
}  // namespace kelm::test
