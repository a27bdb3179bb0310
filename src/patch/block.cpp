#include "patch/block.h"

#include <stdexcept>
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

const Block* BlockHolding(std::uint32_t address, std::uint32_t length) {
  const std::uint64_t end = std::uint64_t{address} + length;
  for (const Block* b : AllBlocks())
    if (address >= b->address && end <= b->end()) return b;
  return nullptr;
}

}  // namespace kelm::patch
