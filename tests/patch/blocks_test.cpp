// The block pipeline: sources assemble to the expected bytes and their
// metadata reach the registry with checked offsets.
#include <gtest/gtest.h>

#include <vector>

#include "patch/block.h"
#include "patch_test/test_blocks.h"

namespace kelm::patch {
namespace {

// Copies the span into a vector so EXPECT_EQ can compare and print it.
std::vector<std::uint8_t> Bytes(const Block& b) { return {b.bytes.begin(), b.bytes.end()}; }

TEST(BlockPipeline, AssemblesToTheKnownBytesPaddedToItsLength) {
  const Block& b = test_blocks::at_least_example;
  EXPECT_EQ(b.address, 0x8e8ae0u);
  EXPECT_EQ(b.owner, "TestWriter");
  EXPECT_EQ(b.source, "blocks/at_least_example.asm");
  // The last three bytes are 0xCC padding that brings the block up to its length.
  EXPECT_EQ(Bytes(b), (std::vector<std::uint8_t>{0x3B, 0x44, 0x24, 0x04, 0x7D, 0x04, 0x8B, 0x44,
                                                 0x24, 0x04, 0xC2, 0x04, 0x00, 0xCC, 0xCC, 0xCC}));
  ASSERT_EQ(b.entries.size(), 1u);
  EXPECT_EQ(b.entries[0].offset, 0u);
  EXPECT_FALSE(b.assumes);
  // A local label resolves to an absolute address: 0x8e8aea is 10 bytes past the block's 0x8e8ae0.
  EXPECT_EQ(b.at(".done"), 0x8e8aeau);
  EXPECT_EQ(b.at("at_least_example"), 0x8e8ae0u);
}

TEST(BlockPipeline, CarriesEveryKindOfMetadata) {
  const Block& b = test_blocks::meta_example;
  EXPECT_EQ(b.length(), 48u);
  ASSERT_EQ(b.values.size(), 1u);
  EXPECT_EQ(b.value("rate").offset, 1u);
  EXPECT_EQ(b.value("rate").width, 4u);
  EXPECT_EQ(b.bytes[1], 7u);  // the operand the value slot names
  ASSERT_EQ(b.entries.size(), 2u);
  EXPECT_EQ(b.entries[0].offset, 0u);
  // The second entry's label resolves to the block address plus that entry's offset.
  EXPECT_EQ(b.at("second"), b.address + b.entries[1].offset);
  EXPECT_EQ(std::vector<std::uint32_t>(b.externs.begin(), b.externs.end()),
            (std::vector<std::uint32_t>{0x401000, 0x402000}));
  ASSERT_EQ(b.slots.size(), 1u);
  EXPECT_EQ(b.bytes[b.slots[0].offset], 0xE9u);
  ASSERT_EQ(b.data.size(), 1u);
  EXPECT_EQ(b.data[0].length, 8u);
  EXPECT_EQ(b.bytes[b.data[0].offset], 1u);
  ASSERT_EQ(b.sites.size(), 1u);
  EXPECT_EQ(b.sites[0].label, "tail");
  EXPECT_TRUE(b.assumes);
  EXPECT_EQ(b.assumption, "eax holds the amount on entry");
  // Both lookups throw std::out_of_range for an unknown name; "tail" is a site label, so value()
  // does not find it among the values.
  EXPECT_THROW(b.at("nowhere"), std::out_of_range);
  EXPECT_THROW(b.value("tail"), std::out_of_range);
}

TEST(BlockPipeline, FindsBlocksByName) {
  auto set = test_blocks::All();
  // The pointer held in the set comes back, so it is compared by identity; an unknown name gives
  // nullptr.
  EXPECT_EQ(FindBlockIn(set, "meta_example"), &test_blocks::meta_example);
  EXPECT_EQ(FindBlockIn(set, "missing"), nullptr);
}

}  // namespace
}  // namespace kelm::patch
