// Every block of the program and every site table of the Apply steps pass
// the static checks.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/apply_steps.h"
#include "block_check.h"
#include "patch/block.h"
#include "patch/run_record.h"
#include "support/patch_stores.h"
#include "patch/site.h"

namespace kelm::patch {
namespace {

std::vector<const SiteTable*> StepTables() {
  std::vector<const SiteTable*> tables;
  for (const ApplyStep& step : ApplySteps())
    if (step.sites) tables.push_back(&step.sites());
  return tables;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

// The block holding a span is the first of the registry, in its order, whose
// bytes hold it whole: asked at and around every block's edges and of spans
// of every length from each block's start, the search gives what a walk
// through the registry gives.
TEST(ProgramRegistry, TheBlockHoldingASpanIsTheFirstOfTheRegistryThatHoldsItWhole) {
  const auto walk = [](std::uint32_t address, std::uint32_t length) -> const Block* {
    const std::uint64_t end = std::uint64_t{address} + length;
    for (const Block* b : AllBlocks())
      if (address >= b->address && end <= b->end()) return b;
    return nullptr;
  };
  int held = 0;
  for (const Block* b : AllBlocks()) {
    const std::uint32_t lengths[] = {1, 2, 5, b->length() / 2, b->length() - 1, b->length(), b->length() + 1};
    for (const std::uint32_t at : {b->address - 1, b->address, b->address + 1, b->address + b->length() / 2,
                                   b->end() - 1, b->end()})
      for (const std::uint32_t length : lengths) {
        const Block* expected = walk(at, length);
        EXPECT_EQ(BlockHolding(at, length), expected)
            << std::hex << "0x" << at << " +" << length << " (block " << b->name << ")";
        held += expected != nullptr;
      }
  }
  EXPECT_GT(held, 0);
  EXPECT_EQ(BlockHolding(0, 1), walk(0, 1));
  EXPECT_EQ(BlockHolding(0xFFFFFFFF, 1), walk(0xFFFFFFFF, 1));
}

TEST(ProgramRegistry, EveryBlockDecodesAndBranchesWhereItMay) {
  for (const Block* b : AllBlocks()) {
    SCOPED_TRACE(std::string(b->source));
    auto problems = check::DecodeProblems(*b, AllBlocks());
    EXPECT_TRUE(problems.empty()) << Joined(problems);
  }
}

TEST(ProgramRegistry, NoTwoOwnersShareMemoryOutsideDeclaredSpans) {
  auto problems = check::OverlapProblems(AllBlocks(), StepTables());
  EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// The game's record of the runs has its space to itself: no block and no
// declared patch or site of a step reaches into it.
TEST(ProgramRegistry, NothingOfTheStepsLiesInTheRecordsSpace) {
  using test::InRecordSpace;
  for (const Block* b : AllBlocks()) EXPECT_FALSE(InRecordSpace(b->address, b->length())) << b->name;
  for (const SiteTable* t : StepTables()) {
    for (const Patch& p : t->patches)
      EXPECT_FALSE(InRecordSpace(p.address, p.bytes.size())) << t->owner << std::hex << " 0x" << p.address;
    for (const Site& s : t->sites)
      EXPECT_FALSE(InRecordSpace(s.address, s.length)) << t->owner << std::hex << " 0x" << s.address;
  }
}

TEST(ProgramRegistry, EveryGivenBranchLiteralReachesItsTarget) {
  for (const SiteTable* t : StepTables()) {
    auto problems = check::BranchLiteralProblems(*t);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
  }
}

TEST(ProgramRegistry, EveryOwnerIsAnApplyStep) {
  std::set<std::string> steps;
  for (const ApplyStep& s : ApplySteps()) steps.insert(s.name);
  for (const Block* b : AllBlocks())
    EXPECT_TRUE(steps.count(std::string(b->owner))) << b->source << ": owner " << b->owner;
  for (const SiteTable* t : StepTables())
    EXPECT_TRUE(steps.count(std::string(t->owner))) << "site table of " << t->owner;
}

}  // namespace
}  // namespace kelm::patch
