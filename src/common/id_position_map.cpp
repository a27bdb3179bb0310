/*
 * Keeps both directions of the map in one vector of 2*kSize entries: ids' positions first, then
 * positions' ids. Link writes both halves, and the lookups return 0 for values out of range.
 */
#include "common/id_position_map.h"

#include <algorithm>

namespace kelm {

IdPositionMap::IdPositionMap() : entries_(2 * kSize, 0) {}

void IdPositionMap::Clear() { std::fill(entries_.begin(), entries_.end(), 0); }

bool IdPositionMap::Link(std::int32_t id, std::int32_t position) {
  if (!InRange(id) || !InRange(position)) return false;
  entries_[static_cast<std::size_t>(id)] = position;
  // Positions are offset by kSize into the second half.
  entries_[static_cast<std::size_t>(kSize + position)] = id;
  return true;
}

std::int32_t IdPositionMap::PositionOfId(std::int32_t id) const {
  return InRange(id) ? entries_[static_cast<std::size_t>(id)] : 0;
}

std::int32_t IdPositionMap::IdAtPosition(std::int32_t position) const {
  return InRange(position) ? entries_[static_cast<std::size_t>(kSize + position)] : 0;
}

}  // namespace kelm
