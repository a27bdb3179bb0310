#pragma once
// The layout grid's operations over the technology tab: placing and
// clearing technologies on panels, the arrows, dragging a technology to
// another cell, revealing an empty cell under the mouse and the automatic
// layout. The menu flows that create, modify and delete technologies on the
// grid are in tech/tech_tables.h.

#include <cstdint>

#include "tech/controls.h"

namespace kelm {

// The panel shows the row's technology in its series' colour and becomes
// visible; the caller keeps the row's cell code. Raises ConvertError when
// the row's series has a colour index that is no colour of the table.
void PlaceTechOnPanel(TechnicalTab& tab, TechPanel& panel, const TListItem& row);
void ClearTechPanel(TechPanel& panel);
// Empties every panel that shows a technology; the rows keep their codes.
void ClearTechLayout(TechnicalTab& tab);
// Empties the grid and shows every common technology on the panel of its
// cell (a later row wins a cell two rows name), then draws the arrows.
void RebuildTechLayout(TechnicalTab& tab);

// Repaints the arrow from each technology's prerequisite to it; rows
// without a prerequisite row or a panel, and numbers that are none, give
// no arrow.
void DrawTechArrows(TechnicalTab& tab);

// Dragging panel `source` onto the panel under the pointer.
void PnlTechStartDrag(TechnicalTab& tab, TechPanel& source);
void PnlTechDragOver(TechnicalTab& tab, TechPanel& over);
// Swaps what the two panels show and gives the rows their new cells.
void PnlTechDragDrop(TechnicalTab& tab, TechPanel& target, TechPanel& source);
void PnlTechEndDrag(TechnicalTab& tab, TechPanel& source);

// A mouse move over the picture at (x, y) in picture coordinates.
void ImgTechLayoutMouseMove(TechnicalTab& tab, int x, int y);

// Lays every common technology out by series and level (BtnTechLayout).
void BtnTechLayoutClick(TechnicalTab& tab);

}  // namespace kelm
