#include "platform/shell.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "common/temp_dir.h"
#include "support/deadline.h"

namespace kelm::platform {
namespace {

namespace fs = std::filesystem;

// A fake program on PATH that writes its working folder and its arguments,
// one per line, to `log`.
void WriteRecorder(const fs::path& file, const fs::path& log) {
  std::ofstream out(file);
  out << "#!/bin/sh\n"
      << "{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '" << log.string()
      << ".tmp'\n/bin/mv '" << log.string() << ".tmp' '" << log.string() << "'\n";
  out.close();
  fs::permissions(file, fs::perms::owner_all);
}

// Whether `file` is there, waiting for it up to the deadline.
bool WaitForFile(const fs::path& file) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(test::kDeadlineMs);
  while (!fs::exists(file) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return fs::exists(file);
}

// The recorder's lines, once it has written them (it moves its file in whole).
std::vector<std::string> WaitForLines(const fs::path& log) {
  WaitForFile(log);
  std::vector<std::string> lines;
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* path = std::getenv("PATH");
    oldPath_ = path ? path : "";
    fs::create_directories(bin_);
    // Only the fakes: no real wine or desktop opener is ever started.
    setenv("PATH", bin_.string().c_str(), 1);
  }
  void TearDown() override { setenv("PATH", oldPath_.c_str(), 1); }

  test::TempDir dir_;
  fs::path bin_ = dir_.path() / "bin";
  fs::path log_ = dir_.path() / "log.txt";
  std::string oldPath_;
};

TEST_F(ShellTest, WindowsProgramStartsThroughWineInItsFolder) {
  WriteRecorder(bin_ / "wine", log_);
  // Characters a command interpreter would act on stay part of the name.
  fs::path game = dir_.path() / "My Game; $(touch x)" / "DORV8QX.EXE";
  fs::create_directories(game.parent_path());
  std::ofstream(game) << "MZ";
  ASSERT_TRUE(SystemShell().Start(game.string(), game.parent_path().string()));
  auto lines = WaitForLines(log_);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(fs::path(lines[0]), game.parent_path());
  EXPECT_EQ(lines[1], game.string());
  EXPECT_FALSE(fs::exists(game.parent_path() / "x"));
}

TEST_F(ShellTest, BareNameIsTakenFromTheWorkingFolder) {
  WriteRecorder(bin_ / "wine", log_);
  fs::path folder = dir_.path() / "game";
  fs::create_directories(folder);
  std::ofstream(folder / "dorv8qx.exe") << "MZ";
  ASSERT_TRUE(SystemShell().Start("dorv8qx.exe", folder.string()));
  auto lines = WaitForLines(log_);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(fs::path(lines[0]), folder);
  EXPECT_EQ(lines[1], "./dorv8qx.exe");
}

TEST_F(ShellTest, FailedStartsAreReported) {
  fs::path game = dir_.path() / "DORV8QX.EXE";
  std::ofstream(game) << "MZ";
  EXPECT_FALSE(SystemShell().Start(game.string(), dir_.str()));  // no wine on PATH
  WriteRecorder(bin_ / "wine", log_);
  EXPECT_FALSE(SystemShell().Start((dir_.path() / "missing.exe").string(), dir_.str()));
  EXPECT_FALSE(SystemShell().Start(game.string(), (dir_.path() / "no-folder").string()));
  EXPECT_FALSE(SystemShell().Start("", dir_.str()));
  EXPECT_TRUE(SystemShell().Start(game.string(), dir_.str()));
}

TEST_F(ShellTest, NativeProgramRunsDirectly) {
  fs::path tool = dir_.path() / "tool.sh";
  WriteRecorder(tool, log_);
  ASSERT_TRUE(SystemShell().Start(tool.string(), bin_.string()));
  auto lines = WaitForLines(log_);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(fs::path(lines[0]), bin_);
}

TEST_F(ShellTest, DocumentsOpenWithTheDesktopOpener) {
  EXPECT_FALSE(SystemShell().Open("/tmp/a.pdf"));  // no opener installed on PATH
  WriteRecorder(bin_ / "xdg-open", log_);
  std::string doc = (dir_.path() / "KELM2.0 FAQ.pdf").string();
  ASSERT_TRUE(SystemShell().Open(doc));
  auto lines = WaitForLines(log_);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], doc);
}

// The desktop's opener ends at once, and not well, when no program takes the
// document; one that keeps running is showing it. An opener that ends is
// judged by how it ended, however long it takes to; one that runs on past
// the verdict's wait is showing the document.
TEST_F(ShellTest, AnOpenerThatFindsNoProgramIsAFailedOpen) {
  const fs::path pidFile = dir_.path() / "opener.pid";
  // The opener that runs on lives while this test program does, and this
  // test ends it.
  const std::string showing = "echo $$ > opener.pid.tmp && /bin/mv opener.pid.tmp opener.pid && "
                              "while kill -0 " + std::to_string(::getpid()) + " 2>/dev/null; do /bin/sleep 0.2; done";
  const struct {
    const char* what;
    std::string body;
    std::chrono::milliseconds verdict;
    bool opened;
  } cases[] = {
      {"no program for it", "exit 3", std::chrono::milliseconds(test::kDeadlineMs), false},
      {"the viewer's error", "exit 4", std::chrono::milliseconds(test::kDeadlineMs), false},
      {"opened and ended", "exit 0", std::chrono::milliseconds(test::kDeadlineMs), true},
      {"still showing it", showing, std::chrono::milliseconds(100), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    {
      std::ofstream out(bin_ / "xdg-open");
      out << "#!/bin/sh\ncd '" << dir_.str() << "' || exit 9\n" << c.body << "\n";
    }
    fs::permissions(bin_ / "xdg-open", fs::perms::owner_all);
    const auto before = SetOpenerVerdict(c.verdict);
    EXPECT_EQ(SystemShell().Open((dir_.path() / "KELM2.0 FAQ.pdf").string()), c.opened);
    SetOpenerVerdict(before);
  }
  ASSERT_TRUE(WaitForFile(pidFile));
  std::ifstream in(pidFile);
  pid_t pid = 0;
  ASSERT_TRUE(in >> pid);
  kill(pid, SIGKILL);
}

}  // namespace
}  // namespace kelm::platform
#endif
