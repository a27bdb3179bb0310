#pragma once
// The game's technology screen layout: the point of a grid cell and the
// interface segments of a prerequisite arrow. An arrow leaves the
// prerequisite along its column to the technology's row, then runs along
// that row to the technology.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kelm {

struct ScreenPoint {
  int x = 0, y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

// The point of the cell a code names: x = (column - 1) x 106 + 30,
// y = (row - 1) x 34 + 45; nothing for a code that names no cell.
std::optional<ScreenPoint> CellPoint(std::string_view code);

// One segment record: picture 427 for a horizontal one, 434 for a vertical.
struct ArrowSegment {
  std::uint16_t picture = 0;
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const ArrowSegment&) const = default;
};

// The segments of the arrow from the prerequisite's point to the
// technology's (none, one or two).
std::vector<ArrowSegment> TechArrowSegments(ScreenPoint from, ScreenPoint to);

}  // namespace kelm
