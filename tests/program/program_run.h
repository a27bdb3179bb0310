#pragma once
// One run of a program of the tests (the whole program over one game),
// started for a test with the offscreen platform and ended (killed, if it
// still runs) with it; it dies with the test's process too.
//
//   test::ProgramRun run(KELM_ENDING_PROGRAM, {std::to_string(game.Id())});
//   run.Signal(SIGTERM);
//   const std::optional<int> status = run.Ends();   // its wait status

#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/deadline.h"

namespace kelm::test {

class ProgramRun {
 public:
  ProgramRun(const char* program, const std::vector<std::string>& args) {
    const pid_t parent = ::getpid();
    // Built before the fork: the child only calls what is safe after it.
    std::vector<char*> argv{const_cast<char*>(program)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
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
      ::execve(program, argv.data(), env.data());
      ::_exit(127);
    }
  }
  ~ProgramRun() {
    if (pid_ <= 0 || ended_) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  bool Started() const { return pid_ > 0; }
  void Signal(int signal) { ::kill(pid_, signal); }
  // Waits until the program has ended; its wait status, or nothing when it
  // still runs at the deadline.
  std::optional<int> Ends(int deadlineMs = kDeadlineMs) {
    if (pid_ <= 0) return std::nullopt;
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
  // Waits until it has ended by itself with status 0.
  bool EndsWell(int deadlineMs = kDeadlineMs) {
    const std::optional<int> status = Ends(deadlineMs);
    return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
  }

 private:
  pid_t pid_ = -1;
  bool ended_ = false;
};

}  // namespace kelm::test
