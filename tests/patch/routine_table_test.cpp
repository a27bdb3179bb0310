// Calls and tail jumps through the game objects' routine-table slots 0x48
// (player test), 0x58 (skill-effect test and numbered query) and 0x60
// (technology test): how the game calls them is inferred, so every block
// that reaches one is among the blocks to check against the game and states
// the convention.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "block_check.h"
#include "patch/block.h"
#include "patch/blocks.h"
#include "patch_test/test_blocks.h"

namespace kelm::patch {
namespace {

constexpr std::uint32_t kTableSlots[] = {0x48, 0x58, 0x60};

// What the `;@ assumes` text of a caller says of each slot it calls.
std::string_view Convention(std::uint32_t slot) {
  switch (slot) {
    case 0x48: return "routine-table slot 0x48 thiscall without arguments";
    case 0x58: return "routine-table slot 0x58 thiscall with one callee-removed argument";
    default: return "routine-table slot 0x60 thiscall with one callee-removed argument";
  }
}

// Only calls and tail jumps through a register loaded from an object's first
// dword, and not written since, count (also in a subroutine of the block
// reached with it): not fields at the same displacement, routines on the
// stack or in fixed or indexed tables, another slot, or a table register a
// call has ended.
TEST(RoutineTableCalls, AreFoundFromTheLoadedTableRegisterAlone) {
  const auto calls = check::RoutineTableCalls(test_blocks::check_table_calls, kTableSlots);
  std::vector<std::pair<std::uint32_t, std::uint32_t>> found;
  for (const auto& c : calls) found.emplace_back(c.offset, c.slot);
  EXPECT_EQ(found, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{
                       {0x04, 0x48}, {0x15, 0x58}, {0x1c, 0x60}, {0x5f, 0x58}, {0x67, 0x60}}));
}

TEST(RoutineTableCalls, EveryCallerIsAssumedAndStatesTheConventionOfEachSlot) {
  for (const Block* b : AllBlocks()) {
    const auto calls = check::RoutineTableCalls(*b, kTableSlots);
    if (calls.empty()) continue;
    SCOPED_TRACE(std::string(b->source));
    EXPECT_TRUE(b->assumes);
    for (const auto& c : calls)
      EXPECT_NE(b->assumption.find(Convention(c.slot)), std::string_view::npos)
          << "+0x" << std::hex << c.offset << ": the assumption does not say \"" << Convention(c.slot) << "\"";
  }
  // The search reaches the program's blocks: callers of each slot are found,
  // and blocks that reach a slot by a tail jump only.
  for (const auto& [block, slot] : {std::pair{&blocks::income_scale, 0x48u}, std::pair{&blocks::disaster_loss, 0x58u},
                                    std::pair{&blocks::technology_growth_factor, 0x60u},
                                    std::pair{&blocks::navy_cost_block, 0x58u},
                                    std::pair{&blocks::stra_point_block, 0x58u}}) {
    const auto calls = check::RoutineTableCalls(*block, kTableSlots);
    EXPECT_TRUE(!calls.empty() && calls.front().slot == slot) << block->name;
  }
}

}  // namespace
}  // namespace kelm::patch
