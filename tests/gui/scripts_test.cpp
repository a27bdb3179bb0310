// The scripts a new user runs from the README: starting the program without
// a display, and the stand-in game to try the program with and its help.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "app/attach.h"
#include "common/temp_dir.h"
#include "form/main_form.h"
#include "standin/standin_runner.h"
#include "support/fake_ui.h"

extern char** environ;

namespace kelm {
namespace {

const std::string kScripts = KELM_SOURCE_DIR "/scripts/";

// The environment of this test without the variables named.
std::vector<std::string> EnvironmentWithout(std::initializer_list<std::string> names,
                                            std::vector<std::string> extra = {}) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    bool drop = false;
    for (const std::string& name : names) drop = drop || entry.starts_with(name + "=");
    if (!drop) env.push_back(entry);
  }
  env.insert(env.end(), extra.begin(), extra.end());
  return env;
}

// What a Script starts when it is not one of scripts/: a program by its
// path, and whether its error stream is read with its output or dropped.
struct Program {
  std::string path;
  bool errorsToo = true;
};

// A script started in a process group of its own, its input closed
// (/dev/null) and its output (both streams, unless the Program drops its
// errors) read through a pipe.
class Script {
 public:
  Script(const std::string& name, std::vector<std::string> args, std::vector<std::string> env)
      : Script(Program{kScripts + name, true}, std::move(args), std::move(env)) {}

  Script(const Program& program, std::vector<std::string> args, std::vector<std::string> env) {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) return;
    args.insert(args.begin(), program.path);
    std::vector<char*> argv, envp;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    if (program.errorsToo)
      posix_spawn_file_actions_adddup2(&actions, out[1], 2);
    else
      posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // Ctrl+C ends it as in a terminal, whatever this test's own handling is.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF);
    posix_spawnattr_setpgroup(&attr, 0);
    if (posix_spawn(&pid_, argv[0], &actions, &attr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    out_ = out[0];
  }
  ~Script() {
    if (pid_ > 0) {
      kill(-pid_, SIGKILL);
      Wait();
    }
    if (out_ >= 0) close(out_);
  }

  pid_t Pid() const { return pid_; }
  const std::string& Output() const { return output_; }

  // Reads output until `text` has come (true) or the time is up.
  bool ReadUntil(const std::string& text, int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (output_.find(text) == std::string::npos) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                            end - std::chrono::steady_clock::now()).count();
      if (left <= 0) return false;
      pollfd ready{out_, POLLIN, 0};
      if (poll(&ready, 1, static_cast<int>(left)) <= 0) continue;
      char buffer[512];
      const ssize_t got = read(out_, buffer, sizeof buffer);
      if (got <= 0) {
        ended_ = got == 0;
        return output_.find(text) != std::string::npos;
      }
      output_.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
  }

  // Reads all the output, until the process has closed it (true) or the
  // time is up.
  bool ReadToEnd(int ms) {
    ReadUntil(std::string(1, '\0'), ms);
    return ended_;
  }

  // The exit status, as waitpid gives it; -1 when it cannot be had.
  int Wait() {
    if (pid_ <= 0) return -1;
    int status = -1;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    return status;
  }

  bool Running() const { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  bool ended_ = false;
  std::string output_;
};

TEST(Scripts, RunWithoutADisplaySaysSoAndFails) {
  Script run("run", {}, EnvironmentWithout({"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}));
  ASSERT_GT(run.Pid(), 0);
  run.ReadUntil("\x01", 60000);  // everything, until it ends
  const int status = run.Wait();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 0);
  EXPECT_NE(run.Output().find("no display"), std::string::npos) << run.Output();
  EXPECT_NE(run.Output().find("QT_QPA_PLATFORM=offscreen scripts/run"), std::string::npos);
  EXPECT_EQ(run.Output().find("setup:"), std::string::npos) << "it set up before it looked";
}

// The stand-in script builds the stand-in and runs it; without input it runs
// on, the program attaches to it, and Ctrl+C (an interrupt to the group) ends it.
// The stand-in is the script's process, tied to this test's.
TEST(Scripts, StandInRunsUntilInterrupted) {
  test::TempDir folder;
  Script standin("standin", {"--parent=" + std::to_string(getpid())},
                 EnvironmentWithout({"KELM_STANDIN_DIR"}, {"KELM_STANDIN_DIR=" + folder.str()}));
  ASSERT_GT(standin.Pid(), 0);
  const std::string pidLine = std::to_string(standin.Pid()) + "\n";
  ASSERT_TRUE(standin.ReadUntil(pidLine, 300000)) << standin.Output();

  TMainForm form;
  FakeUi ui;
  form.ui = &ui;
  test::OnlyProcesses processes({static_cast<std::uint32_t>(standin.Pid())});
  form.Processes = &processes;
  std::unique_ptr<platform::Process> game = processes.Open(static_cast<std::uint32_t>(standin.Pid()));
  ASSERT_TRUE(game);
  EXPECT_TRUE(test::RunsOnWithoutInput(*game));
  EXPECT_TRUE(standin.Running()) << "the stand-in ended when its input closed";
  EXPECT_EQ(AttachToGame(form, true), kAttached);
  EXPECT_EQ(form.PnlStatus.Color(), kColorAttached);

  kill(-standin.Pid(), SIGINT);
  const int status = standin.Wait();
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
}

// The options the stand-in's own parser takes: the literals it compares
// its arguments with, up to their "=".
std::vector<std::string> StandInOptions() {
  std::ifstream source(KELM_SOURCE_DIR "/tests/standin/standin.c");
  const std::string text((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
  std::vector<std::string> options;
  const std::regex compared(R"re(strn?cmp\(arg, "(--?[a-z-]+=?)")re");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), compared); it != std::sregex_iterator(); ++it)
    options.push_back((*it)[1]);
  return options;
}

// Whether `text` has a line of its own for `option`: indented, the option
// (with its argument after an "=", or beside another name after ", ") in
// the first column, a description after two blanks.
bool ListedOnItsOwnLine(const std::string& text, const std::string& option) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t indent = line.find_first_not_of(' ');
    if (indent == 0 || indent == std::string::npos) continue;
    const std::size_t gap = line.find("  ", indent);
    if (gap == std::string::npos || line.find_first_not_of(' ', gap) == std::string::npos) continue;
    std::istringstream names(line.substr(indent, gap - indent));
    for (std::string name; std::getline(names, name, ',');) {
      if (name.starts_with(' ')) name.erase(0, 1);
      if (option.ends_with('=') ? name.starts_with(option) && name.size() > option.size() : name == option)
        return true;
    }
  }
  return false;
}

// A help run that ended by itself with status 0, having printed its text.
void EndsWell(Script& help) {
  ASSERT_GT(help.Pid(), 0);
  ASSERT_TRUE(help.ReadToEnd(60000)) << "still running: " << help.Output();
  const int status = help.Wait();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << help.Output();
}

// Help lists every option of the script and of the stand-in and ends well,
// building and starting nothing, also when it comes after other options.
TEST(Scripts, StandInHelpListsEveryOption) {
  const std::vector<std::string> standIn = StandInOptions();
  ASSERT_GE(standIn.size(), 5u) << "the stand-in's parser was not found";
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--help"}, {"-h"}, {"--records", "--help"}, {"--not-loaded", "--timeout=5", "-h"}, {"--build", "--help"}}) {
    SCOPED_TRACE(testing::PrintToString(args));
    test::TempDir folder;
    Script help("standin", args, EnvironmentWithout({"KELM_STANDIN_DIR"}, {"KELM_STANDIN_DIR=" + folder.str()}));
    ASSERT_NO_FATAL_FAILURE(EndsWell(help));
    const std::string& text = help.Output();
    EXPECT_TRUE(text.starts_with("usage: scripts/standin")) << text;
    EXPECT_EQ(text.find("unknown option"), std::string::npos);
    std::vector<std::string> options = standIn;
    options.insert(options.end(), {"--build", "--help", "-h"});
    for (const std::string& option : options) {
      EXPECT_NE(text.find(" " + option), std::string::npos) << option;
      EXPECT_TRUE(ListedOnItsOwnLine(text, option)) << option << " in\n" << text;
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.str())) << "help built the stand-in";
  }
}

// The stand-in itself answers help, alone or after other options (even one
// it does not know), with every option it parses on a line of its own, on
// its standard output; it ends at once instead of starting the game.
TEST(Scripts, StandInProgramHelpListsEveryOptionItParses) {
  const std::vector<std::string> standIn = StandInOptions();
  ASSERT_GE(standIn.size(), 5u) << "the stand-in's parser was not found";
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--help"}, {"-h"}, {"--records", "--help"}, {"--marker=1234", "--end-with-input", "-h"}, {"--bogus", "--help"}}) {
    SCOPED_TRACE(testing::PrintToString(args));
    Script help(Program{test::StandIn::Path(), false}, args, EnvironmentWithout({"KELM_STANDIN_PARENT"}));
    ASSERT_NO_FATAL_FAILURE(EndsWell(help));
    const std::string& text = help.Output();
    EXPECT_TRUE(text.starts_with("usage: ")) << text;
    std::vector<std::string> options = standIn;
    options.insert(options.end(), {"--help", "-h"});
    for (const std::string& option : options)
      EXPECT_TRUE(ListedOnItsOwnLine(text, option)) << option << " in\n" << text;
  }
}

}  // namespace
}  // namespace kelm
