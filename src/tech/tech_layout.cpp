/*
 * Keeps the technology grid's panels in step with the common-technology rows, whose cell code
 * names the panel that shows each one. Rebuilding, dragging and the automatic layout each rewrite
 * panels and cell codes together, then call DrawTechArrows so the arrow lines stored on the grid
 * match. The grid holds the drag state between the drag handlers: DragSource and DropTargetPanel
 * are set from PnlTechStartDrag onward and cleared by PnlTechEndDrag. It also holds
 * RevealedTechPanel, the empty cell a mouse move made visible. Empty panels stay hidden except
 * during a drag or under the mouse.
 */
#include "tech/tech_layout.h"

#include <algorithm>
#include <utility>

#include "common/errors.h"

namespace kelm {
namespace {

// Negative, so it cannot match any colour TechSeriesColor returns, which are unsigned values such
// as kWhite.
constexpr std::int64_t kButtonFace = -1;  // the window system's own colour

void SetRowCell(TListView& list, int row, const std::string& code) {
  list.SetSubItem(row, common_col::kCell, code);
}

}  // namespace

// Both the caption and the series column must be numbers; a row failing either throws ConvertError
// instead of showing a panel without a number.
void PlaceTechOnPanel(TechnicalTab& tab, TechPanel& panel, const TListItem& row) {
  const auto number = TechRowNumber(row);
  const auto series = TechCellNumber(row, common_col::kSeries);
  if (!number || !series) throw ConvertError("technology row without a number or series");
  // The colour comes from the series table through the row's series number, so TechSeriesColor can
  // also throw ConvertError for a bad colour index.
  panel.Show(TechCell(row, common_col::kName), *number,
             TechSeriesColor(tab.LstVwTechS.Items(), *series));
}

// Number -1 is what the context menu's checks read as no technology (Number() < 0 enables create).
void ClearTechPanel(TechPanel& panel) {
  panel.SetCaption("");
  panel.SetNumber(-1);
  panel.SetColor(kButtonFace);
  panel.SetFontColor(kButtonFace);
  panel.SetVisible(false);
}

// Only occupied panels are cleared, so an empty panel that is currently revealed keeps its
// visibility.
void ClearTechLayout(TechnicalTab& tab) {
  for (const auto& panel : tab.TechGrid.Panels())
    if (!panel->Empty()) ClearTechPanel(*panel);
}

// Clearing first removes technologies whose row moved or was deleted; rows whose cell code is
// empty or names no panel are skipped.
void RebuildTechLayout(TechnicalTab& tab) {
  ClearTechLayout(tab);
  for (const TListItem& row : tab.LstVwTechC.Items())
    if (TechPanel* panel = tab.TechGrid.FindTechPanel(TechCell(row, common_col::kCell)))
      PlaceTechOnPanel(tab, *panel, row);
  DrawTechArrows(tab);
}

void DrawTechArrows(TechnicalTab& tab) {
  const std::vector<TListItem>& rows = tab.LstVwTechC.Items();
  std::vector<CanvasLine> arrows;
  // Walks numbers 0..kCommonTechLimit-1 rather than list order, so the result does not depend on
  // how the list is sorted.
  for (int i = 0; i < kCommonTechLimit; ++i) {
    const int t = FindTechRow(rows, i);
    if (t < 0) continue;
    // A prerequisite that is no number, or -1 for none (no caption is "-1" in a sound table),
    // gives no arrow.
    const auto prerequisite = TechCellNumber(rows[t], common_col::kPrerequisite);
    if (!prerequisite) continue;
    const int p = FindTechRow(rows, *prerequisite);
    if (p < 0) continue;
    TechPanel* tp = tab.TechGrid.FindTechPanel(TechCell(rows[t], common_col::kCell));
    TechPanel* pp = tab.TechGrid.FindTechPanel(TechCell(rows[p], common_col::kCell));
    if (!tp || !pp) continue;
    // Every line of one arrow, from the prerequisite's panel to the technology's, is appended.
    for (const CanvasLine& line : ArrowLines(pp->Rect(), tp->Rect())) arrows.push_back(line);
  }
  // The whole set is replaced, so arrows of moved or deleted technologies disappear, then
  // ImgTechLayout's Changed listeners are notified.
  tab.TechGrid.Arrows = std::move(arrows);
  tab.ImgTechLayout.Changed.Emit();
}

// Records the source for the later drag handlers and lowers its bevel as feedback.
void PnlTechStartDrag(TechnicalTab& tab, TechPanel& source) {
  TechLayoutGrid& grid = tab.TechGrid;
  grid.DragSource = &source;
  source.SetBevel(Bevel::Lowered);
  // Every cell becomes a drop target.
  for (const auto& panel : grid.Panels())
    if (panel->Empty()) panel->SetVisible(true);
}

void PnlTechDragOver(TechnicalTab& tab, TechPanel& over) {
  TechLayoutGrid& grid = tab.TechGrid;
  if (grid.DropTargetPanel) grid.DropTargetPanel->SetBevel(Bevel::None);
  // At most one panel is raised: the previous target was flattened above, and hovering the source
  // itself leaves no target.
  if (&over == grid.DragSource) {
    grid.DropTargetPanel = nullptr;
    return;
  }
  grid.DropTargetPanel = &over;
  over.SetBevel(Bevel::Raised);
}

// Swaps content, not panels: number, caption and both colours are exchanged field by field.
// Dropping on an empty cell therefore moves the technology and leaves the source empty, while
// dropping on an occupied cell swaps the two.
void PnlTechDragDrop(TechnicalTab& tab, TechPanel& target, TechPanel& source) {
  // Dropping on itself changes nothing, and rows keep their cells.
  if (&target == &source) return;
  const std::int32_t number = target.Number();
  const std::string caption = target.Caption();
  const std::int64_t colour = target.Color(), font = target.FontColor();
  target.SetNumber(source.Number());
  target.SetCaption(source.Caption());
  target.SetColor(source.Color());
  target.SetFontColor(source.FontColor());
  source.SetNumber(number);
  source.SetCaption(caption);
  source.SetColor(colour);
  source.SetFontColor(font);
  // Each side that now shows a technology writes its own code into the row of that number, so row
  // cell codes follow the grid; an empty side has no row to update.
  for (TechPanel* panel : {&target, &source}) {
    if (panel->Empty()) continue;
    const int row = FindTechRow(tab.LstVwTechC, panel->Number());
    if (row >= 0) SetRowCell(tab.LstVwTechC, row, panel->Code());
  }
  DrawTechArrows(tab);
}

void PnlTechEndDrag(TechnicalTab& tab, TechPanel& source) {
  TechLayoutGrid& grid = tab.TechGrid;
  source.SetBevel(Bevel::None);
  if (grid.DropTargetPanel) grid.DropTargetPanel->SetBevel(Bevel::None);
  grid.DropTargetPanel = nullptr;
  grid.DragSource = nullptr;
  for (const auto& panel : grid.Panels())
    if (panel->Empty()) panel->SetVisible(false);
  // The revealed panel was just hidden if empty, so it is forgotten; one that received a
  // technology by the drop stays recorded.
  if (grid.RevealedTechPanel && grid.RevealedTechPanel->Empty()) grid.RevealedTechPanel = nullptr;
}

// Shows the empty cell under the pointer, so it can be right-clicked, and hides the one revealed
// before.
void ImgTechLayoutMouseMove(TechnicalTab& tab, int x, int y) {
  TechLayoutGrid& grid = tab.TechGrid;
  // Hides the earlier revealed panel unless it is the one to keep or it now holds a technology.
  const auto hideRevealed = [&grid](const TechPanel* keep) {
    if (grid.RevealedTechPanel && grid.RevealedTechPanel != keep && grid.RevealedTechPanel->Empty())
      grid.RevealedTechPanel->SetVisible(false);
  };
  const auto cell = CellUnderPoint(x, y);
  // Outside the grid nothing stays revealed.
  if (!cell) {
    hideRevealed(nullptr);
    grid.RevealedTechPanel = nullptr;
    return;
  }
  TechPanel& panel = grid.Panel(*cell);
  // Over an occupied cell the earlier revealed cell stays shown until the pointer reaches an empty
  // cell or leaves the grid.
  if (!panel.Empty()) return;
  hideRevealed(&panel);
  panel.SetVisible(true);
  grid.RevealedTechPanel = &panel;
}

// Gives each series a band of grid rows: technologies of level c+1 fill column c+1 downwards from
// the band's first row, and the next series starts below the lowest row any of its levels used.
void BtnTechLayoutClick(TechnicalTab& tab) {
  TListView& list = tab.LstVwTechC;
  TechLayoutGrid& grid = tab.TechGrid;
  ClearTechLayout(tab);
  // Every row loses its cell code so the loop below treats all rows as unplaced.
  for (int r = 0; r < list.Count(); ++r) SetRowCell(list, r, "");

  // holds tells whether a panel shows a technology; place writes the panel's code into the row
  // before showing the row on it.
  const auto holds = [&grid](int row, int column) { return !grid.Panel({row, column}).Empty(); };
  const auto place = [&](int r, TechPanel& panel) {
    SetRowCell(list, r, panel.Code());
    PlaceTechOnPanel(tab, panel, list.Item(r));
  };
  // Grid rows run from 1 to kGridRows.
  int nextRow = 1;
  for (int s = 0; s < kTechSeriesCount; ++s) {
    const int base = nextRow;
    for (int c = 0; c < kTechLevels; ++c) {
      int k = base;
      for (int r = 0; r < list.Count(); ++r) {
        const TListItem& row = list.Item(r);
        // Skips rows of other series or levels and rows already placed; a series or level that is
        // no number never matches.
        if (TechCellNumber(row, common_col::kSeries) != s ||
            TechCellNumber(row, common_col::kLevel) != c + 1 || !TechCell(row, common_col::kCell).empty())
          continue;
        while (k <= kGridRows && holds(k, c + 1)) nextRow = std::max(nextRow, ++k);
        // By now k has stepped past occupied cells in the column, with nextRow following it; e.g.
        // base 1 with (1,1) and (2,1) held leaves k = 3 and nextRow at least 3. Past kGridRows the
        // row takes any empty cell, or keeps an empty code and shows nowhere when none is left.
        if (k <= kGridRows) {
          place(r, grid.Panel({k, c + 1}));
          // The next row of this level goes one cell lower: three level-1 technologies of series 0
          // take rows 1, 2 and 3, and series 1 then starts at row 4.
          nextRow = std::max(nextRow, ++k);
        } else if (TechPanel* free = grid.FirstEmptyPanel()) {
          // The level's column is full below the series' first row.
          place(r, *free);
        }
      }
    }
  }
  DrawTechArrows(tab);
}

}  // namespace kelm
