#pragma once
// Code blocks assembled from the NASM sources under src/ (see README.md in
// this folder): their bytes, fixed game address and the metadata their
// source declares. The data are generated at build time.

#include <cstdint>
#include <span>
#include <string_view>

namespace kelm::patch {

// A named address inside a block: an entry, a value slot or a free jump slot.
struct BlockLabel {
  std::string_view label;
  std::uint32_t offset = 0;
};

// A value a writer fills: `width` bytes at `offset`.
struct BlockValue {
  std::string_view label;
  std::uint32_t offset = 0;
  std::uint32_t width = 0;
};

// A span that is not code (a table, routine slots) or that another writer
// rewrites (`;@ data`, `;@ site`).
struct BlockSpan {
  std::string_view label;
  std::uint32_t offset = 0;
  std::uint32_t length = 0;
};

struct Block {
  std::string_view name;    // file stem, unique over all blocks
  std::string_view source;  // path of the .asm file relative to the source root
  std::string_view owner;   // the writer that installs the block
  std::uint32_t address = 0;
  std::span<const std::uint8_t> bytes;  // the whole block, 0xCC padding included
  std::span<const BlockLabel> labels;   // every label of the source, in address order
  std::span<const BlockLabel> entries;  // offset 0 first unless the block starts with data
  std::span<const std::uint32_t> externs;  // game addresses outside the block it may reach
  std::span<const BlockValue> values;
  std::span<const BlockLabel> slots;   // free jump slots, E9 00 00 00 00 as assembled
  std::span<const BlockSpan> data;
  std::span<const BlockSpan> sites;    // rewritten by later writers
  bool assumes = false;                // entry state inferred, to be checked against the game
  std::string_view assumption;         // the `;@ assumes` text

  std::uint32_t length() const { return static_cast<std::uint32_t>(bytes.size()); }
  std::uint32_t end() const { return address + length(); }
  // Game address of any label of the source, or of the block's own name (its
  // start); throws std::out_of_range for an unknown one.
  std::uint32_t at(std::string_view label) const;
  // Offset of a value slot by label; throws std::out_of_range for an unknown one.
  const BlockValue& value(std::string_view label) const;
};

// Every block of the program, in source path order.
std::span<const Block* const> AllBlocks();
// The block of that name, or nullptr.
const Block* FindBlock(std::string_view name);
// Looks a name up in a given set (test block sets use this too).
const Block* FindBlockIn(std::span<const Block* const> set, std::string_view name);
// The block of the registry that holds address..address+length whole, or nullptr.
const Block* BlockHolding(std::uint32_t address, std::uint32_t length);

}  // namespace kelm::patch
