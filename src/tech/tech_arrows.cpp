/*
 * Turns grid cells into screen points, and a prerequisite's point and a technology's point into
 * the picture segments of their arrow. The offsets in Horizontal and Vertical place each picture
 * relative to the cell points, and the width or height spans the distance between the two points.
 */
#include "tech/tech_arrows.h"

#include "tech/layout_grid.h"

namespace kelm {
namespace {

constexpr std::uint16_t kHorizontal = 427;
constexpr std::uint16_t kVertical = 434;

// From xa to xb (xa < xb) at the height of ya.
ArrowSegment Horizontal(int xa, int xb, int ya) { return {kHorizontal, xa + 40, ya + 7, xb - xa, 16}; }
// At the column of xa from ya to yb (ya < yb).
ArrowSegment Vertical(int xa, int ya, int yb) { return {kVertical, xa + 32, ya + 15, 16, yb - ya}; }

}  // namespace

std::optional<ScreenPoint> CellPoint(std::string_view code) {
  const auto cell = CellOfCode(code);
  if (!cell) return std::nullopt;
  // Row 2, column 3 gives x = 2 × 106 + 30 = 242 and y = 34 + 45 = 79.
  return ScreenPoint{(cell->column - 1) * 106 + 30, (cell->row - 1) * 34 + 45};
}

std::vector<ArrowSegment> TechArrowSegments(ScreenPoint p, ScreenPoint t) {
  const int v = p.y == t.y ? 0 : p.y < t.y ? 1 : 2;
  const int h = p.x == t.x ? 0 : p.x < t.x ? 1 : 2;
  // v and h are 0 when equal, 1 when the target is greater and 2 when it is smaller. From (30,45)
  // to (136,79), v = h = 1 gives case 4: a vertical from 45 to 79 at x 30, then a horizontal from
  // 30 to 136 at y 79. Case 0 (the same point) gives no segment.
  switch (3 * v + h) {
    case 1: return {Horizontal(p.x, t.x, p.y)};
    case 2: return {Horizontal(t.x, p.x, t.y)};
    case 3: return {Vertical(p.x, p.y, t.y)};
    case 4: return {Vertical(p.x, p.y, t.y), Horizontal(p.x, t.x, t.y)};
    case 5: return {Vertical(p.x, p.y, t.y), Horizontal(t.x, p.x, t.y)};
    case 6: return {Vertical(t.x, t.y, p.y)};
    case 7: return {Vertical(p.x, t.y, p.y), Horizontal(p.x, t.x, t.y)};
    case 8: return {Vertical(p.x, t.y, p.y), Horizontal(t.x, p.x, t.y)};
    default: return {};
  }
}

}  // namespace kelm
