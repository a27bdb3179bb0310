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
#include <string_view>
#include <thread>
#include <vector>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/apply.h"
#include "app/held_game.h"
#include "common/temp_dir.h"
#include "standin/standin_runner.h"
#include "support/apply_log.h"
#include "support/deadline.h"

namespace kelm {
namespace {

constexpr std::uint32_t kHeldWord = 0x021046C6;      // C6 46 10 02
constexpr std::uint32_t kReleasedWord = 0x00C2850F;  // 0F 85 C2 00

// The program over one game, started for a test and ended (killed, if it
// still runs) with it; it dies with the test's process too.
class RunningProgram {
 public:
  // With a folder, the Apply log goes into its "log" folder.
  explicit RunningProgram(std::uint32_t gameId, const std::string& logFolder = "") {
    const std::string id = std::to_string(gameId);
    const pid_t parent = ::getpid();
    // Built before the fork: the child only calls what is safe after it.
    char offscreen[] = "QT_QPA_PLATFORM=offscreen";
    std::vector<char*> env;
    for (char** e = environ; *e; ++e)
      if (std::string_view(*e).rfind("QT_QPA_PLATFORM=", 0) != 0) env.push_back(*e);
    env.push_back(offscreen);
    env.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (::getppid() != parent) ::_exit(126);
      if (logFolder.empty())
        ::execle(KELM_ENDING_PROGRAM, KELM_ENDING_PROGRAM, id.c_str(), static_cast<char*>(nullptr), env.data());
      else
        ::execle(KELM_ENDING_PROGRAM, KELM_ENDING_PROGRAM, id.c_str(), logFolder.c_str(), static_cast<char*>(nullptr),
                 env.data());
      ::_exit(127);
    }
  }
  ~RunningProgram() {
    if (pid_ <= 0 || ended_) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  bool Started() const { return pid_ > 0; }
  void Signal(int signal) { ::kill(pid_, signal); }
  // Waits until the program has ended; its wait status, or nothing when it
  // still runs at the deadline.
  std::optional<int> Ends(int deadlineMs = test::kDeadlineMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadlineMs);
    for (;;) {
      int status = 0;
      const pid_t r = ::waitpid(pid_, &status, WNOHANG);
      if (r == pid_) {
        ended_ = true;
        return status;
      }
      if (r < 0 || std::chrono::steady_clock::now() >= deadline) return std::nullopt;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

 private:
  pid_t pid_ = -1;
  bool ended_ = false;
};

// Waits until the game's hold word reads `word`.
bool HoldReads(test::StandIn& game, std::uint32_t word, int deadlineMs = test::kDeadlineMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadlineMs);
  for (;;) {
    if (game.WordAt(kHoldPatchAddress) == word) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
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
    RunningProgram program(game.Id(), folder.str());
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
