// The running program ended from outside while Apply waits for the game's
// data: the program ends by itself, the game it held runs on, released, and
// the Apply's log says that it wrote nothing.
#include <gtest/gtest.h>

#ifdef KELM_ENDING_PROGRAM

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "app/apply.h"
#include "app/held_game.h"
#include "common/temp_dir.h"
#include "program/program_run.h"
#include "standin/standin_runner.h"
#include "support/apply_log.h"
#include "support/deadline.h"

namespace kelm {
namespace {

constexpr std::uint32_t kHeldWord = 0x021046C6;      // C6 46 10 02
constexpr std::uint32_t kReleasedWord = 0x00C2850F;  // 0F 85 C2 00

// Waits until the game's hold word reads `word`.
bool HoldReads(test::StandIn& game, std::uint32_t word) {
  return test::WaitUntil([&] { return game.WordAt(kHoldPatchAddress) == word; });
}

// The lines of the one Apply log in `folder`, or nothing when there is not
// exactly one.
std::optional<std::vector<std::string>> OnlyLog(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> logs;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().rfind("ApplyMain", 0) == 0) logs.push_back(entry.path());
  if (logs.size() != 1) return std::nullopt;
  return test::ReadApplyLog(logs[0]);
}

TEST(ProgramEnd, ASignalDuringTheDataWaitEndsTheProgramWithTheGameReleased) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(::strsignal(signal));
    test::TempDir folder;
    std::filesystem::create_directory(folder.path() / "log");
    test::StandIn game({.dataLoaded = false});  // the wait goes on until the program is ended
    test::ProgramRun program(KELM_ENDING_PROGRAM, {std::to_string(game.Id()), folder.str()});
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(HoldReads(game, kHeldWord)) << "Apply holds the game while it waits";
    program.Signal(signal);
    const std::optional<int> status = program.Ends();
    ASSERT_TRUE(status) << "the program did not end";
    EXPECT_TRUE(WIFEXITED(*status)) << "ended by its signal, not by itself";
    EXPECT_EQ(game.WordAt(kHoldPatchAddress), kReleasedWord);
    EXPECT_TRUE(game.Responds());
    EXPECT_EQ(OnlyLog(folder.path() / "log"),
              (std::vector<std::string>{"开始应用修改...", kClosedDuringWaitLogLine}));
  }
}

}  // namespace
}  // namespace kelm

#endif  // KELM_ENDING_PROGRAM
