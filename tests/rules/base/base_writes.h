#pragma once
// The writes a base-patch writer is expected to make, in order, and a check
// of a recorded run against them: given bytes compare byte for byte, a block
// by its address and length against the program's block there.

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "patch/block.h"
#include "platform/memory/memory_process.h"

namespace kelm::test {

struct ExpectedWrite {
  std::uint32_t address = 0;
  std::uint32_t length = 0;
  std::vector<std::uint8_t> given;  // empty: one of the writer's blocks
};

inline const patch::Block* BlockAt(std::uint32_t address, std::string_view owner) {
  for (const patch::Block* b : patch::AllBlocks())
    if (b->address == address && b->owner == owner) return b;
  return nullptr;
}

// `skip` names blocks whose bytes the writer fills from the game (their
// address and length are still checked).
inline void ExpectWrites(const std::vector<platform::WriteRecord>& writes,
                         std::span<const ExpectedWrite> expected, std::string_view owner,
                         std::span<const std::uint32_t> skip = {}) {
  ASSERT_EQ(writes.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const ExpectedWrite& x = expected[i];
    const platform::WriteRecord& w = writes[i];
    SCOPED_TRACE(::testing::Message() << "write " << i << " at 0x" << std::hex << x.address);
    EXPECT_EQ(w.address, x.address);
    EXPECT_EQ(w.bytes.size(), x.length);
    if (!x.given.empty()) {
      EXPECT_EQ(w.bytes, x.given);
      continue;
    }
    const patch::Block* b = BlockAt(x.address, owner);
    ASSERT_NE(b, nullptr) << "no block of " << owner << " there";
    EXPECT_EQ(b->length(), x.length);
    bool filled = false;
    for (std::uint32_t s : skip) filled = filled || s == x.address;
    if (!filled) {
      EXPECT_EQ(w.bytes, std::vector<std::uint8_t>(b->bytes.begin(), b->bytes.end()));
    }
  }
}

}  // namespace kelm::test
