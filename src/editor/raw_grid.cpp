/*
 * Converts between grid cells and byte addresses, and orders a selection's two cells in reading
 * order so it can be counted and tested. The grid control keeps its row count and current cell
 * inside the data cells and notifies the view on each change.
 */
#include "editor/raw_grid.h"

#include <algorithm>

namespace kelm {

std::uint32_t CellAddress(RawCell cell) {
  // Row and column 0 are fixed, so cell (1, 1) is address 0; cell (3, 2) is 1 * 32 + 2 = 34.
  return static_cast<std::uint32_t>(cell.row - 1) * kRawRowBytes + static_cast<std::uint32_t>(cell.col - 1);
}

RawCell AddressCell(std::uint32_t address) {
  // Returns {col, row}: address 34 gives column 34 % 32 + 1 = 3 and row 34 / 32 + 1 = 2.
  return {static_cast<int>(address % kRawRowBytes) + 1, static_cast<int>(address / kRawRowBytes) + 1};
}

bool IsSelectionForward(const RawSelection& s) {
  return s.anchor.row < s.end.row || (s.anchor.row == s.end.row && s.anchor.col <= s.end.col);
}

RawCell SelectionFirst(const RawSelection& s) { return IsSelectionForward(s) ? s.anchor : s.end; }
RawCell SelectionLast(const RawSelection& s) { return IsSelectionForward(s) ? s.end : s.anchor; }

std::uint32_t SelectionByteCount(const RawSelection& s) {
  // Both ends are included, hence the +1, so a one-cell selection counts 1.
  return CellAddress(SelectionLast(s)) - CellAddress(SelectionFirst(s)) + 1;
}

std::uint32_t SelectionFirstAddress(const RawSelection& s) { return CellAddress(SelectionFirst(s)); }

bool IsCellInSelection(int col, int row, const RawSelection& s) {
  // "At or before", so both end cells count as inside.
  const auto before = [](RawCell a, RawCell b) { return a.row < b.row || (a.row == b.row && a.col <= b.col); };
  const RawCell cell{col, row};
  return before(SelectionFirst(s), cell) && before(cell, SelectionLast(s));
}

TExtendGrid::TExtendGrid(TControl* parent, std::string name)
    : TControl(parent, ControlKind::StringGrid, std::move(name)) {}

void TExtendGrid::SetRowCount(int rows) {
  // Two rows are the minimum, so Limit's row range 1..rows_-1 is never empty.
  rows_ = std::max(rows, 2);
  current_ = Limit(current_);
  Notify();
}

RawCell TExtendGrid::Limit(RawCell cell) const {
  return {std::clamp(cell.col, 1, kRawColumns - 1), std::clamp(cell.row, 1, rows_ - 1)};
}

void TExtendGrid::SetCurrent(RawCell cell) {
  cell = Limit(cell);
  // Nothing runs when the limited cell is unchanged.
  if (cell == current_) return;
  current_ = cell;
  Notify();
  if (OnSelectCell) OnSelectCell(cell);
}

}  // namespace kelm
