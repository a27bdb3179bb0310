#pragma once
// The raw view's grid over the extended bytes: an address column and 32
// byte columns, one row per 32 bytes under a row of column offsets. The
// program draws every cell, so the grid keeps no texts; a view asks the raw
// view what a cell shows. Cells are (column, row) from 0, the first column
// and row being the fixed ones.
//
//   cell (3, 2) <-> address (2 - 1) * 32 + (3 - 1) = 0x22

#include <cstdint>
#include <functional>
#include <string>

#include "form/controls.h"

namespace kelm {

inline constexpr int kRawRowBytes = 32;
inline constexpr int kRawColumns = kRawRowBytes + 1;

struct RawCell {
  int col = 1;
  int row = 1;
  bool operator==(const RawCell&) const = default;
};

// The address of the byte a data cell shows, and the cell of an address.
std::uint32_t CellAddress(RawCell cell);
RawCell AddressCell(std::uint32_t address);

// A range in reading order (row by row, left to right) between the cell
// where it started and the one where it ends, both included; both are data
// cells.
struct RawSelection {
  RawCell anchor;
  RawCell end;
};

// True when the anchor comes first in reading order.
bool IsSelectionForward(const RawSelection& selection);
// Its first and last cell.
RawCell SelectionFirst(const RawSelection& selection);
RawCell SelectionLast(const RawSelection& selection);
// At least 1.
std::uint32_t SelectionByteCount(const RawSelection& selection);
std::uint32_t SelectionFirstAddress(const RawSelection& selection);
bool IsCellInSelection(int col, int row, const RawSelection& selection);

// Not a TStringGrid: it has no cells to hold and builds its own view.
class TExtendGrid : public TControl {
 public:
  TExtendGrid(TControl* parent, std::string name);

  int ColCount() const { return kRawColumns; }
  int RowCount() const { return rows_; }
  // The header row and one row per 32 bytes; at least one data row, which
  // an empty grid shows disabled.
  void SetRowCount(int rows);
  // The last data cell.
  RawCell LastCell() const { return {kRawColumns - 1, rows_ - 1}; }
  // A position limited to the data cells (the fixed ones and -1 included).
  RawCell Limit(RawCell cell) const;

  RawCell Current() const { return current_; }
  // Moves the current cell (limited to the data cells) and runs
  // OnSelectCell when it moved.
  void SetCurrent(RawCell cell);
  std::function<void(RawCell)> OnSelectCell;

  int DefaultColWidth = 32;
  int DefaultRowHeight = 20;
  int ColWidth(int col) const { return col == 0 ? 2 * DefaultColWidth : DefaultColWidth; }

  // 1 while a plain left-button press is being dragged.
  std::int32_t Tag = 0;

  // Tells the view to draw the cells again.
  void Repaint() const { Notify(); }

 private:
  int rows_ = 2;
  RawCell current_;
};

}  // namespace kelm
