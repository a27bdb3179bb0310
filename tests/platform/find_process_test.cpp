/*
 * Tests that a process name matches the game executable once surrounding blanks and control bytes
 * are trimmed and ASCII case is ignored. They also check that normalizing keeps two-byte pairs
 * whole. Finally, they check that FindProcess returns the first matching entry of a list, or
 * nothing.
 */
#include "platform/find_process.h"

#include <gtest/gtest.h>

namespace kelm::platform {
namespace {

struct NameCase {
  const char* name;
  bool matches;
};

class GameNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(GameNameTest, MatchesOnlyTheGameExecutable) {
  EXPECT_EQ(ExeNameMatches(GetParam().name, kGameExeName), GetParam().matches) << '"' << GetParam().name << '"';
}

// The first six cases match only through trimming and case folding. Any added byte inside or
// before the name, a missing byte, or an empty name gives no match.
INSTANTIATE_TEST_SUITE_P(Names, GameNameTest,
                         testing::Values(NameCase{"DORV8QX.EXE", true},
                                         NameCase{"dorv8qx.exe", true},
                                         NameCase{"Dorv8Qx.Exe", true},
                                         NameCase{"  DORV8QX.EXE  ", true},
                                         NameCase{"\tDORV8QX.EXE\r\n", true},
                                         NameCase{"\x01\x1f DORV8QX.EXE\x20", true},
                                         NameCase{"DORV8QX.EXE.BAK", false},
                                         NameCase{"DORV8QX.EXEX", false},
                                         NameCase{"XDORV8QX.EXE", false},
                                         NameCase{"DORV8QX.EX", false},
                                         NameCase{"DORV8QX .EXE", false},
                                         NameCase{"DORV8QX", false},
                                         NameCase{"", false},
                                         NameCase{"\xB0\xA1" "DORV8QX.EXE", false}));

TEST(NormalizedExeNameTest, KeepsGbkPairsWhole) {
  // 0xB0 0x61 would read as "?a": the trail byte is in the letter range
  // and must not be upper-cased.
  EXPECT_EQ(NormalizedExeName(" \xB0\x61x.exe "), "\xB0\x61X.EXE");
  // A lone lead byte at the end is not a pair.
  EXPECT_EQ(NormalizedExeName("a\x81"), "A\x81");
}

// Id 512 wins over the exact-case 96 because it comes first and its leading blank is trimmed. The
// returned entry keeps its raw name, blank included.
TEST(FindProcessTest, FirstMatchInListOrderWins) {
  const std::vector<ProcessEntry> processes = {
      {4, "System"}, {700, "dorv8qx.exe.bak"}, {512, " dorv8qx.exe"}, {96, "DORV8QX.EXE"}};
  const auto found = FindProcess(processes, kGameExeName);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->id, 512u);
  EXPECT_EQ(found->exeName, " dorv8qx.exe");
}

// An empty list gives nothing rather than failing.
TEST(FindProcessTest, NothingWhenNoNameMatches) {
  EXPECT_FALSE(FindProcess({{1, "explorer.exe"}, {2, "DORV8QX.EXE.BAK"}}, kGameExeName).has_value());
  EXPECT_FALSE(FindProcess(std::vector<ProcessEntry>{}, kGameExeName).has_value());
}

}  // namespace
}  // namespace kelm::platform
