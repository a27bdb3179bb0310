// The static block checks catch the faults they are for, and pass sound blocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "block_check.h"
#include "patch_test/test_blocks.h"

namespace kelm::patch::check {
namespace {

// Lists every problem, one per line, for the failure message.
std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

struct DecodeCase {
  const Block* block;
  std::vector<std::string> expected;  // substrings, one per problem, in order
};

TEST(BlockChecks, DecodingFindsEachFaultAndPassesSoundBlocks) {
  const DecodeCase cases[] = {
      {&test_blocks::at_least_example, {}},
      {&test_blocks::meta_example, {}},
      {&test_blocks::emu_sum, {}},
      {&test_blocks::check_mid_branch, {"branch to 0x910001, which is no instruction start"}},
      {&test_blocks::check_fallthrough, {"jne 0x910010 falls through into 0xCC padding"}},
      {&test_blocks::check_undeclared,
       {"branch to 0x401000, neither a declared extern nor another block's entry"}},
      {&test_blocks::check_into_data,
       {"falls through into data", "branch to 0x910033, which is no instruction start"}},
      {&test_blocks::check_value_width,
       {"value rate is no 4-byte operand", "value part is no 1-byte operand"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.block->name));
    auto problems = DecodeProblems(*c.block, test_blocks::All());
    // The count must match exactly before substrings are compared, so an extra or missing problem
    // fails even when the expected ones are found.
    ASSERT_EQ(problems.size(), c.expected.size()) << Joined(problems);
    for (std::size_t i = 0; i < problems.size(); ++i)
      EXPECT_NE(problems[i].find(c.expected[i]), std::string::npos) << problems[i];
  }
}

// Only name, owner, address and bytes are set; entries, values, slots, data and externs stay empty
// unless the test sets them.
Block Fake(std::string_view name, std::string_view owner, std::uint32_t address,
           std::span<const std::uint8_t> bytes) {
  Block b;
  b.name = name;
  b.owner = owner;
  b.address = address;
  b.bytes = bytes;
  return b;
}

TEST(BlockChecks, EntriesMustStartInstructions) {
  static const std::uint8_t bytes[] = {0xB8, 1, 0, 0, 0, 0xC3};
  static const BlockLabel entries[] = {{"start", 0}, {"inside", 2}};
  Block b = Fake("fake", "W", 0x900000, bytes);
  b.entries = entries;
  // Offset 2 falls inside the first decoded instruction, so only the "inside" entry is reported.
  auto problems = DecodeProblems(b, {});
  ASSERT_EQ(problems.size(), 1u) << Joined(problems);
  EXPECT_NE(problems[0].find("entry inside is no instruction start"), std::string::npos);
}

// Fake blocks for the overlap rules: a 16-byte block with a value at +4 and
// a free slot at +8.
const std::uint8_t kSixteen[16] = {};
// Value v at offset 4 with width 2, covering 0x8e9004..0x8e9006 of the block at 0x8e9000.
const BlockValue kValue[] = {{"v", 4, 2}};
// Slot s at +8; the overlap check treats every slot as 5 bytes, here 0x8e9008..0x8e900d.
const BlockLabel kSlot[] = {{"s", 8}};
Block Owned() {
  Block b = Fake("owned", "WriteA", 0x8e9000, kSixteen);
  b.values = kValue;
  b.slots = kSlot;
  return b;
}
const Block kOwned = Owned();
// Starts at 0x8e900c, inside kOwned's last four bytes, under the same owner.
const Block kSameOwner = Fake("same", "WriteA", 0x8e900c, kSixteen);

TEST(BlockChecks, OverlapsOfDifferentOwnersOnlyInsideDeclaredSpans) {
  struct Case {
    const char* name;
    Site site;
    bool fine;
  };
  // Each site is checked against kOwned alone: "past the value" ends one byte beyond 0x8e9006,
  // "plain code" lies in no declared span, and "beside the block" starts at 0x8e901c, past the
  // block's end at 0x8e9010.
  const Case cases[] = {
      {"value slot", {0x8e9004, 2}, true},
      {"part of the value", {0x8e9005, 1}, true},
      {"past the value", {0x8e9004, 3}, false},
      {"free jump slot", {0x8e9008, 5}, true},
      {"plain code", {0x8e9000, 1}, false},
      {"beside the block", {0x8e9010 + 12, 4}, true},
  };
  const Block* blocks[] = {&kOwned};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SiteTable other{"WriteB", {}, {c.site}};
    const SiteTable* tables[] = {&other};
    EXPECT_EQ(OverlapProblems(blocks, tables).empty(), c.fine) << Joined(OverlapProblems(blocks, tables));
  }
  // The same owner may overlap itself (on and off forms of one site).
  const Block* mine[] = {&kOwned, &kSameOwner};
  // A three-byte patch at 0x8e9000 and a site at 0x8e9001 overlap both blocks and each other, all
  // under WriteA, so nothing is reported.
  SiteTable own{"WriteA", {{0x8e9000, {1, 2, 3}, {}}}, {{0x8e9001, 4}}};
  const SiteTable* ownTables[] = {&own};
  EXPECT_TRUE(OverlapProblems(mine, ownTables).empty());
  // Two blocks of different owners.
  const Block kOther = Fake("other", "WriteC", 0x8e900f, kSixteen);
  const Block* two[] = {&kOwned, &kOther};
  auto problems = OverlapProblems(two, {});
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("block owned of WriteA and block other of WriteC overlap at 0x8e900f..0x8e9010"),
            std::string::npos)
      << problems[0];
}

TEST(BlockChecks, BranchLiteralsMustReachTheirStatedTargets) {
  // Given branches may sit inside the patch bytes, as at offsets 1, 6 and 4; only the last two
  // patches are expected to fail.
  const SiteTable table{"WriteX",
                        {
                            {0x490c6a, {0xE9, 0x91, 0x93, 0x47, 0x00}, {{0, 0x90a000}}},
                            {0x5097c3, {0x50, 0xE8, 0x47, 0x2C, 0x3E, 0x00}, {{1, 0x8ec410}}},
                            {0x5ab331, {0x81, 0xFE, 0xC8, 0, 0, 0, 0x0F, 0x83, 0x2C, 0x03, 0, 0}, {{6, 0x5ab669}}},
                            {0x5f8480, {0x8D, 0x7F, 0x00, 0x4B, 0x75, 0xC1}, {{4, 0x5f8447}}},
                            {0x4c87fd, {0xE9, 0xA6, 0x1A, 0x44, 0x00}, {{0, 0x90a2a9}}},  // off by one
                            {0x4c8169, {0x90, 0x90}, {{0, 0x90a290}}},                     // no branch there
                        },
                        {}};
  auto problems = BranchLiteralProblems(table);
  ASSERT_EQ(problems.size(), 2u) << Joined(problems);
  EXPECT_NE(problems[0].find("patch 0x4c87fd +0: reaches 0x90a2a8, stated 0x90a2a9"), std::string::npos)
      << problems[0];
  EXPECT_NE(problems[1].find("reaches no branch"), std::string::npos) << problems[1];
}

}  // namespace
}  // namespace kelm::patch::check
