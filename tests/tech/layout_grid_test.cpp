// The layout grid: cell codes and geometry, the arrows of the nine cases,
// the cell under the mouse, dragging a technology, the reveal of an empty
// cell and the automatic layout.
#include "tech/layout_grid.h"

#include <gtest/gtest.h>

#include "tech/tech_fixture.h"

namespace kelm::test {
namespace {

// The first two hex digits give the first coordinate, 1 to 16, and the last two the second, 1 to
// 6. So 1107, 0107 and 0001 are out of range, and wrong lengths, spaces and signs are refused.
TEST(GridCells, CodesNameCellsInHexadecimalOfEitherCase) {
  struct Case {
    const char* code;
    std::optional<GridCell> cell;
  };
  const Case cases[] = {
      {"0101", GridCell{1, 1}}, {"0A03", GridCell{10, 3}}, {"0a03", GridCell{10, 3}},
      {"1006", GridCell{16, 6}}, {"1107", std::nullopt},   {"0107", std::nullopt},
      {"0001", std::nullopt},    {"", std::nullopt},       {"010", std::nullopt},
      {"01 1", std::nullopt},    {"+101", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(CellOfCode(c.code), c.cell) << c.code;
  // CellCode writes two upper-case digits for each coordinate.
  EXPECT_EQ(CellCode({10, 3}), "0A03");
  EXPECT_EQ(CellCode({16, 6}), "1006");
  // The left comes from the second coordinate and the top from the first: {2, 3} gives left 6 + 62
  // * (3 - 1) = 130 and top 28 + 26 * (2 - 1) = 54.
  const PanelRect r = PanelRectOfCell({2, 3});
  EXPECT_EQ(r.left, 6 + 62 * 2);
  EXPECT_EQ(r.top, 28 + 26);
}

// The arrow from a prerequisite panel P to its technology's panel T, for
// each place P can have; points in picture coordinates (page minus 2, 24).
TEST(GridArrows, EachCaseHasItsShaftAndHead) {
  const PanelRect t = PanelRectOfCell({5, 3});  // left 130, top 132, 54 x 18
  struct Case {
    GridCell prerequisite;
    int k;
    std::vector<CanvasLine> lines;
  };
  // t in picture coordinates: left 128, top 108, middle (155, 117), right 182, bottom 126.
  const Case cases[] = {
      {{5, 3}, 0, {}},
      {{5, 1}, 1, {{58, 117, 128, 117}, {127, 117, 124, 114}, {127, 117, 124, 120}}},
      {{5, 5}, 2, {{252, 117, 182, 117}, {182, 117, 185, 114}, {182, 117, 185, 120}}},
      {{2, 3}, 3, {{155, 48, 155, 108}, {155, 107, 152, 104}, {155, 107, 158, 104}}},
      {{2, 1}, 4, {{31, 48, 31, 117}, {31, 117, 128, 117}, {127, 117, 124, 114}, {127, 117, 124, 120}}},
      {{2, 6}, 5, {{341, 48, 341, 117}, {341, 117, 182, 117}, {182, 117, 185, 114}, {182, 117, 185, 120}}},
      {{9, 3}, 6, {{155, 212, 155, 126}, {155, 126, 152, 129}, {155, 126, 158, 129}}},
      {{9, 2}, 7, {{93, 212, 93, 117}, {93, 117, 128, 117}, {127, 117, 124, 114}, {127, 117, 124, 120}}},
      {{9, 4}, 8, {{217, 212, 217, 117}, {217, 117, 182, 117}, {182, 117, 185, 114}, {182, 117, 185, 120}}},
  };
  for (const Case& c : cases) {
    // For {5, 1} the panel's left is 6 and its right 60 on the page, 4 to 58 in the picture. Case
    // 1's shaft therefore runs from 58 to t's left, 128, at height 117, and both head strokes
    // start one pixel left of that, at 127.
    const PanelRect p = PanelRectOfCell(c.prerequisite);
    EXPECT_EQ(ArrowCase(p, t), c.k);
    EXPECT_EQ(ArrowLines(p, t), c.lines) << "K = " << c.k;
  }
}

TEST(GridArrows, TheMouseFindsACellOnlyInsideItsMargins) {
  struct Case {
    int x, y;
    std::optional<GridCell> cell;
  };
  const Case cases[] = {
      {4, 4, GridCell{1, 1}},   {57, 21, GridCell{1, 1}}, {3, 10, std::nullopt},
      {58, 10, std::nullopt},   {10, 22, std::nullopt},   {10, 3, std::nullopt},
      {62 * 5 + 30, 26 * 15 + 10, GridCell{16, 6}},      {371, 10, std::nullopt},
      {10, 416, std::nullopt},  {-1, 10, std::nullopt},
  };
  // In picture coordinates cell {1, 1} spans x 4 to 57 and y 4 to 21. So x 3, x 58, y 3 and y 22
  // fall in the margins, and 371 and 416 lie past the last column and row.
  for (const Case& c : cases) EXPECT_EQ(CellUnderPoint(c.x, c.y), c.cell) << c.x << "," << c.y;
  // With the default geometry a cell's inner area is its panel's.
  const PanelRect r = PanelRectOfCell({3, 2});
  EXPECT_EQ(CellUnderPoint(r.left - kImageLeft, r.top - kImageTop), (GridCell{3, 2}));
  EXPECT_EQ(CellUnderPoint(r.left - kImageLeft + r.width - 1, r.top - kImageTop + r.height - 1),
            (GridCell{3, 2}));
}

using LayoutGrid = TechFixture;

TEST_F(LayoutGrid, TheBuiltInTechnologiesStartAtTheirCellsWithArrowsToEachLaterLevel) {
  for (int n = 0; n < 36; ++n) {
    TechPanel& panel = Panel(CellOf(n));
    EXPECT_EQ(panel.Number(), n);
    EXPECT_EQ(panel.Caption(), TechCell(Common(n), common_col::kName));
    EXPECT_TRUE(panel.Visible());
  }
  int empty = 0;
  for (const auto& panel : form.TechGrid.Panels()) empty += panel->Empty() && !panel->Visible();
  // 16 * 6 = 96 cells less the 36 placed technologies leaves 60 empty, hidden panels.
  EXPECT_EQ(empty, 60);
  // 27 one-cell arrows to the right, three strokes each.
  EXPECT_EQ(form.TechGrid.Arrows.size(), 27u * 3);
}

TEST_F(LayoutGrid, DraggingMovesOntoAnEmptyCellAndSwapsWithATechnology) {
  // Starting a drag shows all 96 panels, empty ones included, and lowers the dragged one.
  PnlTechStartDrag(form, Panel("0202"));
  int shown = 0;
  for (const auto& panel : form.TechGrid.Panels()) shown += panel->Visible();
  EXPECT_EQ(shown, 96);
  EXPECT_EQ(Panel("0202").BevelOuter(), Bevel::Lowered);
  PnlTechDragOver(form, Panel("0A03"));
  EXPECT_EQ(Panel("0A03").BevelOuter(), Bevel::Raised);
  // The drop moves technology 5 from 0202 to the empty 0A03. Ending the drag then hides the
  // emptied origin, clears both bevels and clears the drop target.
  PnlTechDragDrop(form, Panel("0A03"), Panel("0202"));
  PnlTechEndDrag(form, Panel("0202"));
  EXPECT_EQ(CellOf(5), "0A03");
  EXPECT_EQ(Panel("0A03").Number(), 5);
  EXPECT_EQ(Panel("0A03").Caption(), "矢盾");
  EXPECT_TRUE(Panel("0202").Empty());
  EXPECT_FALSE(Panel("0202").Visible());
  EXPECT_EQ(Panel("0A03").BevelOuter(), Bevel::None);
  EXPECT_EQ(Panel("0202").BevelOuter(), Bevel::None);
  EXPECT_EQ(form.TechGrid.DropTargetPanel, nullptr);

  PnlTechDragDrop(form, Panel("0302"), Panel("0A03"));  // onto technology 9
  // Dropping onto an occupied cell swaps the two technologies, and the panel at 0302 then takes
  // series 1's colour.
  EXPECT_EQ(CellOf(5), "0302");
  EXPECT_EQ(CellOf(9), "0A03");
  EXPECT_EQ(Panel("0A03").Number(), 9);
  EXPECT_EQ(Panel("0302").Number(), 5);
  EXPECT_EQ(Panel("0302").Color(), TechSeriesColor(form.LstVwTechS.Items(), 1));
}

TEST_F(LayoutGrid, DroppingOnItselfOrEndingOutsideChangesNothing) {
  const TechTables before = CurrentTechTables(form);
  const auto arrows = form.TechGrid.Arrows;
  PnlTechStartDrag(form, Panel("0303"));
  // Hovering over the dragged panel itself sets no drop target.
  PnlTechDragOver(form, Panel("0303"));
  EXPECT_EQ(form.TechGrid.DropTargetPanel, nullptr);
  PnlTechDragDrop(form, Panel("0303"), Panel("0303"));
  PnlTechEndDrag(form, Panel("0303"));
  PnlTechStartDrag(form, Panel("0303"));
  PnlTechDragOver(form, Panel("0101"));
  // The drag ends without a drop, so the hover over 0101 leaves no raised bevel behind.
  PnlTechEndDrag(form, Panel("0303"));  // dropped outside the grid
  EXPECT_EQ(CurrentTechTables(form), before);
  EXPECT_EQ(form.TechGrid.Arrows, arrows);
  EXPECT_EQ(Panel("0303").Number(), 10);
  EXPECT_EQ(Panel("0101").BevelOuter(), Bevel::None);
  // Afterwards only occupied panels are shown.
  for (const auto& panel : form.TechGrid.Panels()) EXPECT_EQ(panel->Visible(), !panel->Empty());
}

TEST_F(LayoutGrid, AfterADeletionADraggedTechnologyStillFindsItsRow) {
  AddCommonUpTo(45);
  BtnTechLayoutClick(form);
  SelectCommon(40);
  // The deletion's confirmation is answered yes.
  ui.answers = {true};
  NTechCDeleteClick(form);
  const std::string from = CellOf(41);
  ASSERT_NE(from, "");
  // Row 41 is dragged after row 40's deletion has moved it up one place in the list, and it must
  // still land on 1006.
  PnlTechDragDrop(form, Panel("1006"), Panel(from));
  EXPECT_EQ(CellOf(41), "1006");
}

TEST_F(LayoutGrid, AnArrowNeedsBothPanelsAndAnotherCell) {
  form.LstVwTechC.AddItem(CommonRow(36, 0, 5, 36, "0105"));  // itself
  form.LstVwTechC.AddItem(CommonRow(37, 0, 5, 3, ""));       // no cell
  form.LstVwTechC.AddItem(CommonRow(38, 0, 6, 37, "0106"));  // prerequisite without a cell
  form.LstVwTechC.AddItem(CommonRow(39, 0, 6, 3, "0106"));   // another technology's cell
  RebuildTechLayout(form);
  // Of the four only 39 gets an arrow, from 3 two cells to its left.
  EXPECT_EQ(form.TechGrid.Arrows.size(), 28u * 3);
  // Both rows name the cell; the later one shows on its panel.
  EXPECT_EQ(Panel("0106").Number(), 39);
}

TEST_F(LayoutGrid, HoveringRevealsAnEmptyCellUntilTheMouseLeavesIt) {
  const PanelRect r = PanelRectOfCell({10, 3});
  // A point 10 right of and 5 below the top left of 0A03's panel, in picture coordinates.
  const int x = r.left - kImageLeft + 10, y = r.top - kImageTop + 5;
  ImgTechLayoutMouseMove(form, x, y);
  EXPECT_TRUE(Panel("0A03").Visible());
  EXPECT_EQ(form.TechGrid.RevealedTechPanel, &Panel("0A03"));
  ImgTechLayoutMouseMove(form, x + 62, y);  // the next empty cell
  EXPECT_FALSE(Panel("0A03").Visible());
  EXPECT_TRUE(Panel("0A04").Visible());
  // Three pixels left of the panel falls in the margin between cells.
  ImgTechLayoutMouseMove(form, r.left - kImageLeft - 3, y);  // the margin
  EXPECT_FALSE(Panel("0A04").Visible());
  EXPECT_EQ(form.TechGrid.RevealedTechPanel, nullptr);
  ImgTechLayoutMouseMove(form, 10, 10);  // a technology's cell
  EXPECT_TRUE(Panel("0101").Visible());
  EXPECT_EQ(form.TechGrid.RevealedTechPanel, nullptr);
}

TEST_F(LayoutGrid, AutomaticLayoutOfTheBuiltInRowsGivesTheirOwnCells) {
  std::vector<std::string> cells;
  for (int n = 0; n < 36; ++n) cells.push_back(CellOf(n));
  // Two technologies are moved off their cells first; the automatic layout must put all 36 back
  // and leave 1006 empty.
  PnlTechDragDrop(form, Panel("1006"), Panel("0101"));
  PnlTechDragDrop(form, Panel("0A02"), Panel("0904"));
  BtnTechLayoutClick(form);
  for (int n = 0; n < 36; ++n) {
    EXPECT_EQ(CellOf(n), cells[n]) << n;
    EXPECT_EQ(Panel(cells[n]).Number(), n);
  }
  EXPECT_TRUE(Panel("1006").Empty());
  EXPECT_EQ(form.TechGrid.Arrows.size(), 27u * 3);
}

TEST_F(LayoutGrid, AutomaticLayoutStacksALevelAndStartsTheNextSeriesBelow) {
  form.LstVwTechC.AddItem(CommonRow(36, 0, 2, -1, "0A01"));
  RebuildTechLayout(form);
  BtnTechLayoutClick(form);
  // Technology 1 keeps 0102 and the added 36 goes under it at 0202, so series 0 takes two rows and
  // series 1 is pushed down to row 3.
  EXPECT_EQ(CellOf(1), "0102");
  EXPECT_EQ(CellOf(36), "0202");
  EXPECT_EQ(CellOf(4), "0301");  // series 1 starts on row 3
  EXPECT_EQ(CellOf(35), "0A04");
}

TEST_F(LayoutGrid, AFullColumnSendsTheRestToTheFirstEmptyCells) {
  // All common rows are removed, so only the 18 added below are laid out.
  form.LstVwTechC.ClearItems();
  for (int n = 0; n < 17; ++n) form.LstVwTechC.AddItem(CommonRow(n, 0, 1, -1, ""));
  form.LstVwTechC.AddItem(CommonRow(17, 9, 1, -1, ""));  // no such series
  RebuildTechLayout(form);
  BtnTechLayoutClick(form);
  // The first 16 fill {1, 1} to {16, 1}. The 17th goes to the first empty cell, 0102, and row 17
  // gets no cell at all.
  for (int n = 0; n < 16; ++n) EXPECT_EQ(CellOf(n), CellCode({n + 1, 1})) << n;
  EXPECT_EQ(CellOf(16), "0102");
  EXPECT_EQ(CellOf(17), "");
}

}  // namespace
}  // namespace kelm::test
