#pragma once
// The technology layout grid: 96 panels on 16 rows and 6 columns over the
// picture ImgTechLayout, one per cell, showing the common technologies at
// the cells their rows name, and the prerequisite arrows drawn on the
// picture. The panels are named "PnlTech" and the cell code: the row and the
// column as two upper-case hexadecimal digits each ("PnlTech0A03").
//
// Invariant kept by every operation here and by the table handlers: a
// technology whose row holds a cell code is shown on that cell's panel, and
// the panel's number is the technology's; a technology without a code is on
// no panel.
//
// The geometry and the arrows are pure functions, so that they are tested
// without a window; the Qt view draws what the model holds.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/list_item.h"
#include "form/controls.h"

namespace kelm {

inline constexpr int kGridRows = 16;
inline constexpr int kGridColumns = 6;
inline constexpr int kGridCells = kGridRows * kGridColumns;

// Panel geometry on the page; the picture lies at (2, 24), 372 x 416.
inline constexpr int kPanelWidth = 54;
inline constexpr int kPanelHeight = 18;
inline constexpr int kImageLeft = 2;
inline constexpr int kImageTop = 24;
inline constexpr int kImageWidth = 372;
inline constexpr int kImageHeight = 416;

struct GridCell {
  int row = 1;     // 1..16
  int column = 1;  // 1..6
  bool operator==(const GridCell&) const = default;
};

// "RRCC" of a cell.
inline std::string CellCode(GridCell cell) {
  static const char digits[] = "0123456789ABCDEF";
  return {digits[(cell.row >> 4) & 0xF], digits[cell.row & 0xF], digits[(cell.column >> 4) & 0xF],
          digits[cell.column & 0xF]};
}
// The cell a code names (hexadecimal digits of either case); nothing for a
// code that names no cell of the grid.
std::optional<GridCell> CellOfCode(std::string_view code);

struct PanelRect {
  int left = 0, top = 0, width = kPanelWidth, height = kPanelHeight;
};
// Where a cell's panel lies on the page.
inline PanelRect PanelRectOfCell(GridCell cell) {
  return {6 + 62 * (cell.column - 1), 28 + 26 * (cell.row - 1), kPanelWidth, kPanelHeight};
}

enum class Bevel { None, Lowered, Raised };

// One panel of the grid: its number is the technology shown (-1 for an
// empty cell), its caption the technology's name, its colour the series'.
class TechPanel : public TPanel {
 public:
  explicit TechPanel(GridCell cell)
      : TPanel(nullptr, "PnlTech" + CellCode(cell), "", false), cell_(cell) {
    SetWidth(kPanelWidth);
    SetHeight(kPanelHeight);
    SetHint("拖拽改变位置，右键弹出菜单");
  }
  GridCell Cell() const { return cell_; }
  std::string Code() const { return CellCode(cell_); }
  PanelRect Rect() const { return PanelRectOfCell(cell_); }

  std::int32_t Number() const { return number_; }
  void SetNumber(std::int32_t number) {
    if (number_ == number) return;
    number_ = number;
    Notify();
  }
  bool Empty() const { return number_ < 0; }
  // Shows a technology: its name, number and colour, the caption black or
  // white for contrast.
  void Show(const std::string& name, std::int32_t number, std::uint32_t colour) {
    SetCaption(name);
    SetNumber(number);
    SetColor(colour);
    SetFontColor(ContrastFontColor(colour));
    SetVisible(true);
  }
  Bevel BevelOuter() const { return bevel_; }
  void SetBevel(Bevel bevel) {
    if (bevel_ == bevel) return;
    bevel_ = bevel;
    Notify();
  }

 private:
  GridCell cell_;
  std::int32_t number_ = -1;
  Bevel bevel_ = Bevel::None;
};

// A line on the picture from `from` to `to` (the pen moves to `from` and
// draws to `to`, which it does not paint).
struct CanvasLine {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const CanvasLine&) const = default;
};

// Where a prerequisite panel lies against its technology's: v = 1 above,
// 2 below, 0 the same row; h = 1 left, 2 right, 0 the same column; 3v + h.
int ArrowCase(const PanelRect& prerequisite, const PanelRect& technology);
// The strokes of one arrow in picture coordinates: the shaft (one line, or
// an elbow of two) and the head's two strokes; none for case 0.
std::vector<CanvasLine> ArrowLines(const PanelRect& prerequisite, const PanelRect& technology);

// The cell under a point of the picture, or nothing on the margin between
// cells (and outside the grid).
std::optional<GridCell> CellUnderPoint(int x, int y);

// Header only where the main window's constructor needs it.
class TechLayoutGrid {
 public:
  TechLayoutGrid() {
    panels_.reserve(kGridCells);
    for (int row = 1; row <= kGridRows; ++row)
      for (int column = 1; column <= kGridColumns; ++column)
        panels_.push_back(std::make_unique<TechPanel>(GridCell{row, column}));
  }
  TechLayoutGrid(const TechLayoutGrid&) = delete;
  TechLayoutGrid& operator=(const TechLayoutGrid&) = delete;

  // Row by row, column by column.
  const std::vector<std::unique_ptr<TechPanel>>& Panels() const { return panels_; }
  TechPanel& Panel(GridCell cell) { return *panels_[Index(cell)]; }
  // The panel of a cell code (either case), or nullptr.
  TechPanel* FindTechPanel(std::string_view code);
  // The first empty panel in row order, or nullptr.
  TechPanel* FirstEmptyPanel();

  // The prerequisite arrows, as DrawTechArrows left them; the picture's
  // Changed signal tells the view to repaint.
  std::vector<CanvasLine> Arrows;

  // The panel whose menu opened last; the raised drop target during a drag;
  // the empty panel shown while the mouse is over its cell.
  TechPanel* ContextTechPanel = nullptr;
  TechPanel* DropTargetPanel = nullptr;
  TechPanel* RevealedTechPanel = nullptr;
  TechPanel* DragSource = nullptr;

  // Runs just before the grid's menu opens over a panel.
  std::function<void(TechPanel&)> OnContextPopup;

 private:
  static int Index(GridCell cell) { return (cell.row - 1) * kGridColumns + (cell.column - 1); }
  std::vector<std::unique_ptr<TechPanel>> panels_;
};

}  // namespace kelm
