/*
 * Turns four-character cell codes into grid cells, maps points of the picture to cells, and
 * computes the strokes of a prerequisite arrow between two panels. ArrowCase classifies the
 * panels' relative position. ArrowLines picks the shaft's end points and the head from that case,
 * then moves them from page to picture coordinates. The panel lookups of TechLayoutGrid build on
 * CellOfCode and on the grid's row-major panel list.
 */
#include "tech/layout_grid.h"

#include <cctype>

namespace kelm {
namespace {

// Value of one hexadecimal digit of either case, or -1 for any other character; the cast to
// unsigned char keeps toupper defined for bytes above 127.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  const char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (u >= 'A' && u <= 'F') return u - 'A' + 10;
  return -1;
}

// Reads exactly two characters, so callers must pass a substring of at least two.
std::optional<int> HexPair(std::string_view two) {
  const int hi = HexDigit(two[0]), lo = HexDigit(two[1]);
  if (hi < 0 || lo < 0) return std::nullopt;
  return hi * 16 + lo;
}

}  // namespace

// Example: "0a03" gives row 10, column 3. "1100" (row 17) and "0000" (row 0) name no cell, and
// neither does a code of any length but 4.
std::optional<GridCell> CellOfCode(std::string_view code) {
  if (code.size() != 4) return std::nullopt;
  const auto row = HexPair(code.substr(0, 2));
  const auto column = HexPair(code.substr(2, 2));
  if (!row || !column || *row < 1 || *row > kGridRows || *column < 1 || *column > kGridColumns)
    return std::nullopt;
  return GridCell{*row, *column};
}

// Example: a prerequisite above and to the left gives v 1 and h 1, so case 4. Two panels at the
// same position give 0.
int ArrowCase(const PanelRect& p, const PanelRect& t) {
  const int v = p.top < t.top ? 1 : p.top > t.top ? 2 : 0;
  const int h = p.left < t.left ? 1 : p.left > t.left ? 2 : 0;
  return 3 * v + h;
}

std::vector<CanvasLine> ArrowLines(const PanelRect& p, const PanelRect& t) {
  const int k = ArrowCase(p, t);
  // Case 0 means both panels sit at the same place, so there is nothing to draw.
  if (k == 0) return {};
  int x1, y1, x2, y2;
  switch (k) {
    // In the same row (cases 1, 2) the shaft joins the facing sides at mid height; in the same
    // column (3, 6) it joins bottom and top centres. In the diagonal cases it leaves p's bottom or
    // top centre and ends at the middle of t's side.
    case 1: x1 = p.left + p.width, y1 = p.top + p.height / 2, x2 = t.left, y2 = t.top + t.height / 2; break;
    case 2: x1 = p.left, y1 = p.top + p.height / 2, x2 = t.left + t.width, y2 = t.top + t.height / 2; break;
    case 3: x1 = p.left + p.width / 2, y1 = p.top + p.height, x2 = t.left + t.width / 2, y2 = t.top; break;
    case 4: x1 = p.left + p.width / 2, y1 = p.top + p.height, x2 = t.left, y2 = t.top + t.height / 2; break;
    case 5: x1 = p.left + p.width / 2, y1 = p.top + p.height, x2 = t.left + t.width, y2 = t.top + t.height / 2; break;
    case 6: x1 = p.left + p.width / 2, y1 = p.top, x2 = t.left + t.width / 2, y2 = t.top + t.height; break;
    case 7: x1 = p.left + p.width / 2, y1 = p.top, x2 = t.left, y2 = t.top + t.height / 2; break;
    default: x1 = p.left + p.width / 2, y1 = p.top, x2 = t.left + t.width, y2 = t.top + t.height / 2; break;
  }
  // Panel rects are in page coordinates and the picture starts at (kImageLeft, kImageTop), so both
  // ends are shifted onto the picture.
  x1 -= kImageLeft, x2 -= kImageLeft, y1 -= kImageTop, y2 -= kImageTop;

  std::vector<CanvasLine> lines;
  if (k == 1 || k == 2 || k == 3 || k == 6) {
    lines.push_back({x1, y1, x2, y2});
  } else {  // down or up the prerequisite's column, then along the technology's row
    // The elbow first runs vertically at x1 down or up to y2, then horizontally to x2.
    lines.push_back({x1, y1, x1, y2});
    lines.push_back({x1, y2, x2, y2});
  }
  const auto head = [&lines](int tx, int ty, int ax, int ay, int bx, int by) {
    lines.push_back({tx, ty, ax, ay});
    lines.push_back({tx, ty, bx, by});
  };
  switch (k) {
    // Right and down heads start one pixel short because the shaft's end point is not painted: a
    // right head has its tip at (x2 - 1, y2) and strokes to (x2 - 4, y2 - 3) and (x2 - 4, y2 + 3).
    case 1: case 4: case 7: head(x2 - 1, y2, x2 - 4, y2 - 3, x2 - 4, y2 + 3); break;  // right
    case 2: case 5: case 8: head(x2, y2, x2 + 3, y2 - 3, x2 + 3, y2 + 3); break;      // left
    case 3: head(x2, y2 - 1, x2 - 3, y2 - 4, x2 + 3, y2 - 4); break;                  // down
    default: head(x2, y2, x2 - 3, y2 + 3, x2 + 3, y2 + 3); break;                     // up
  }
  return lines;
}

std::optional<GridCell> CellUnderPoint(int x, int y) {
  // With these constants, cells are 62 by 26 and the margin m is 4. Example: (70, 30) gives 70 %
  // 62 = 8 and 30 % 26 = 4, inside the cell, so row 2, column 2. (60, 30) gives 60 % 62 = 60 ≥ 58,
  // on the margin, so nothing.
  const int cw = kImageWidth / kGridColumns;
  const int ch = kImageHeight / kGridRows;
  const int m = kImageHeight / 100;
  if (x < 0 || y < 0 || x >= cw * kGridColumns || y >= ch * kGridRows) return std::nullopt;
  if (x % cw < m || x % cw >= cw - m || y % ch < m || y % ch >= ch - m) return std::nullopt;
  return GridCell{y / ch + 1, x / cw + 1};
}

TechPanel* TechLayoutGrid::FindTechPanel(std::string_view code) {
  const auto cell = CellOfCode(code);
  return cell ? &Panel(*cell) : nullptr;
}

// Walks panels_ in row order, so the lowest row, then the lowest column, wins.
TechPanel* TechLayoutGrid::FirstEmptyPanel() {
  for (const auto& panel : panels_)
    if (panel->Empty()) return panel.get();
  return nullptr;
}

}  // namespace kelm
