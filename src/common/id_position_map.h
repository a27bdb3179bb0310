#pragma once
// Two-way map between record numbers (ids) and positions in a choice list.
// Both run 0..59,999; 0 means none.

#include <cstdint>
#include <vector>

namespace kelm {

class IdPositionMap {
 public:
  static constexpr std::int32_t kSize = 60000;

  IdPositionMap();

  // Sets every entry to 0.
  void Clear();
  // Stores both directions; false (nothing stored) when id or position lies
  // outside 0..59,999. An earlier link of the same id or position is
  // overwritten in that direction only.
  bool Link(std::int32_t id, std::int32_t position);
  std::int32_t PositionOfId(std::int32_t id) const;
  std::int32_t IdAtPosition(std::int32_t position) const;

 private:
  static bool InRange(std::int32_t v) { return v >= 0 && v < kSize; }
  std::vector<std::int32_t> entries_;  // ids' positions, then positions' ids
};

}  // namespace kelm
