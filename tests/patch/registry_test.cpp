// Every block of the program and every site table of the Apply steps pass
// the static checks.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/apply_steps.h"
#include "block_check.h"
#include "patch/block.h"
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
