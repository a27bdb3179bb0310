#include "patch/block.h"

#include <algorithm>
#include <stdexcept>
#include <vector>
#include <string>

#include "patch/blocks.h"

namespace kelm::patch {

std::uint32_t Block::at(std::string_view label) const {
  for (const BlockLabel& l : labels)
    if (l.label == label) return address + l.offset;
  if (label == name) return address;  // the implicit entry at offset 0
  throw std::out_of_range("block " + std::string(name) + " has no label " + std::string(label));
}

const BlockValue& Block::value(std::string_view label) const {
  for (const BlockValue& v : values)
    if (v.label == label) return v;
  throw std::out_of_range("block " + std::string(name) + " has no value " + std::string(label));
}

std::span<const Block* const> AllBlocks() { return blocks::All(); }

const Block* FindBlockIn(std::span<const Block* const> set, std::string_view name) {
  for (const Block* b : set)
    if (b->name == name) return b;
  return nullptr;
}

const Block* FindBlock(std::string_view name) { return FindBlockIn(AllBlocks(), name); }

namespace {

// The registry's blocks in address order, each with the furthest end of it
// and every block before it in that order: a search for the blocks holding a
// span looks back from the last block starting at or before it only while
// one of them can still reach the span's end.
struct BlocksByAddress {
  struct Entry {
    std::uint64_t address;
    std::uint64_t furthestEnd;  // of this and the entries before it
    std::size_t index;          // in AllBlocks()
  };
  std::vector<Entry> entries;
  explicit BlocksByAddress(std::span<const Block* const> all) {
    entries.reserve(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) entries.push_back({all[i]->address, 0, i});
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.address < b.address; });
    std::uint64_t furthest = 0;
    for (Entry& e : entries) {
      const Block& b = *all[e.index];
      furthest = std::max<std::uint64_t>(furthest, b.end());
      e.furthestEnd = furthest;
    }
  }
};

}  // namespace

const Block* BlockHolding(std::uint32_t address, std::uint32_t length) {
  static const BlocksByAddress byAddress(AllBlocks());
  const std::span<const Block* const> all = AllBlocks();
  const std::uint64_t end = std::uint64_t{address} + length;
  const auto& entries = byAddress.entries;
  auto it = std::upper_bound(entries.begin(), entries.end(), std::uint64_t{address},
                             [](std::uint64_t a, const BlocksByAddress::Entry& e) { return a < e.address; });
  // Blocks may overlap (the on and off forms of one site): of those holding
  // the span, the first in the registry's order.
  std::size_t first = all.size();
  while (it != entries.begin()) {
    --it;
    if (it->furthestEnd < end) break;
    const Block* b = all[it->index];
    if (end <= b->end() && it->index < first) first = it->index;
  }
  return first < all.size() ? all[first] : nullptr;
}

}  // namespace kelm::patch
