#include "standin/standin_runner.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "platform/native.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
extern char** environ;
#endif

namespace kelm::test {

namespace {

// Tied to this process: it ends when its input closes or this process ends.
std::vector<std::string> Arguments(const StandInOptions& options, unsigned long self) {
  char marker[32];
  std::snprintf(marker, sizeof marker, "--marker=%08X", static_cast<unsigned>(options.versionMarker));
  std::vector<std::string> args{marker, "--end-with-input", "--parent=" + std::to_string(self)};
  if (!options.dataLoaded) args.push_back("--not-loaded");
  if (!options.markerWritten) args.push_back("--no-marker");
  if (options.records) args.push_back("--records");
  return args;
}

// The entries of `all` whose process is one of `ids`.
std::vector<platform::ProcessEntry> Among(std::vector<platform::ProcessEntry> all,
                                          const std::vector<std::uint32_t>& ids) {
  // Keeps the native order of the entries; each one is checked by a linear search of ids.
  std::erase_if(all, [&](const platform::ProcessEntry& e) {
    return std::find(ids.begin(), ids.end(), e.id) == ids.end();
  });
  return all;
}

}  // namespace

OnlyProcesses::OnlyProcesses(std::vector<std::uint32_t> ids)
    : native_(platform::NativeProcessSystem()), ids_(std::move(ids)) {}

OnlyProcesses::~OnlyProcesses() = default;

std::vector<platform::ProcessEntry> OnlyProcesses::List() { return Among(native_->List(), ids_); }

std::vector<platform::ProcessEntry> OnlyProcesses::ListNamed(std::string_view wanted) {
  return Among(native_->ListNamed(wanted), ids_);
}

// An id outside the list is refused before the native system is asked at all.
std::optional<platform::ProcessEntry> OnlyProcesses::Lookup(std::uint32_t id) {
  if (std::find(ids_.begin(), ids_.end(), id) == ids_.end()) return std::nullopt;
  return native_->Lookup(id);
}

// Unlike Lookup, Open passes any id straight through without checking the list.
std::unique_ptr<platform::Process> OnlyProcesses::Open(std::uint32_t id) { return native_->Open(id); }

bool StandIn::I386Available() {
#ifdef KELM_STANDIN_I386_PATH
  // Built is not enough: a kernel without 32-bit support cannot run it.
  static const bool runs = [] {
    try {
      StandIn probe({.i386 = true});
      return probe.Responds();
    } catch (const std::runtime_error&) {
      return false;
    }
  }();
  return runs;
#else
  return false;
#endif
}

std::string StandIn::Path(bool i386) {
#ifdef KELM_STANDIN_I386_PATH
  std::string path = i386 ? KELM_STANDIN_I386_PATH : KELM_STANDIN_PATH;
#else
  if (i386) throw std::runtime_error("no i386 stand-in in this build");
  std::string path = KELM_STANDIN_PATH;
#endif
#ifdef _WIN32
  // Built on Linux and run under Wine, whose drive Z: is the root folder.
  if (!path.empty() && path[0] == '/') {
    std::replace(path.begin(), path.end(), '/', '\\');
    path = "Z:" + path;
  }
#endif
  return path;
}

std::uint32_t StandIn::WordAt(std::uint32_t address) {
  char line[32];
  std::snprintf(line, sizeof line, "word %X", static_cast<unsigned>(address));
  // An empty answer from a failed Ask makes std::stoul throw std::invalid_argument.
  return static_cast<std::uint32_t>(std::stoul(Ask(line), nullptr, 16));
}

std::uint32_t StandIn::Call(std::uint32_t address) {
  char line[32];
  std::snprintf(line, sizeof line, "call %X", static_cast<unsigned>(address));
  return static_cast<std::uint32_t>(std::stoul(Ask(line), nullptr, 16));
}

bool RunsOnWithoutInput(platform::Process& game, int deadlineMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadlineMs);
  for (;;) {
    std::uint32_t ended = 0;
    const platform::IoResult r = game.Read(kStandInInputEnded, &ended, sizeof ended);
    if (r.ok && r.bytes == sizeof ended && ended == 1) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

platform::ProcessSystem& StandIn::Processes() {
  if (!processes_) processes_ = std::make_unique<OnlyProcesses>(std::vector<std::uint32_t>{id_});
  return *processes_;
}

#ifdef _WIN32

struct StandIn::Pipes {
  HANDLE process = nullptr;
  HANDLE input = nullptr;   // our end of its stdin
  HANDLE output = nullptr;  // our end of its stdout
  std::string pending;

  // One line from the stand-in; nullopt at end or after the timeout.
  bool ReadLine(std::string& line, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
      const std::size_t end = pending.find('\n');
      if (end != std::string::npos) {
        line = pending.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        pending.erase(0, end + 1);
        return true;
      }
      DWORD available = 0;
      // Peeking first means ReadFile is only called when bytes are waiting, so it cannot block
      // past the deadline.
      if (!PeekNamedPipe(output, nullptr, 0, nullptr, &available, nullptr)) return false;
      if (available == 0) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Sleep(5);
        continue;
      }
      char buffer[256];
      DWORD got = 0;
      if (!ReadFile(output, buffer, std::min<DWORD>(available, sizeof buffer), &got, nullptr) || got == 0) return false;
      pending.append(buffer, got);
    }
  }
};

StandIn::StandIn(StandInOptions options) : pipes_(std::make_unique<Pipes>()) {
  // Both pipes start out inheritable so the child can receive its ends as standard handles.
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE childIn = nullptr, childOut = nullptr;
  if (!CreatePipe(&childIn, &pipes_->input, &inherit, 0) || !CreatePipe(&pipes_->output, &childOut, &inherit, 0)) {
    throw std::runtime_error("stand-in: no pipes");
  }
  // Our own ends must not be inherited; a child holding its own input's write end would never see
  // that input close.
  SetHandleInformation(pipes_->input, HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(pipes_->output, HANDLE_FLAG_INHERIT, 0);
  std::string command = "\"" + Path(options.i386) + "\"";
  for (const std::string& arg : Arguments(options, GetCurrentProcessId())) command += " " + arg;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = childIn;
  startup.hStdOutput = childOut;
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION info{};
  const BOOL started = CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                      &startup, &info);
  // Once the child owns them, closing our copies leaves the child as the only holder, so its exit
  // shows up as a pipe failure here.
  CloseHandle(childIn);
  CloseHandle(childOut);
  if (!started) {
    CloseHandle(pipes_->input);
    CloseHandle(pipes_->output);
    throw std::runtime_error("stand-in: cannot start " + command);
  }
  CloseHandle(info.hThread);
  pipes_->process = info.hProcess;
  running_ = true;
  std::string line;
  if (!pipes_->ReadLine(line, kDeadlineMs) || std::stoul(line) != info.dwProcessId) {
    End();
    throw std::runtime_error("stand-in: did not start");
  }
  id_ = info.dwProcessId;
}

std::string StandIn::Ask(const std::string& line) {
  if (!running_) return {};
  const std::string text = line + "\n";
  DWORD written = 0;
  if (!WriteFile(pipes_->input, text.data(), static_cast<DWORD>(text.size()), &written, nullptr)) return {};
  std::string answer;
  return pipes_->ReadLine(answer, kDeadlineMs) ? answer : std::string();
}

void StandIn::End() {
  // running_ makes End safe to call more than once. The input handle may already be closed by
  // CloseInputAndWait, hence the null check.
  if (!running_) return;
  running_ = false;
  TerminateProcess(pipes_->process, 9);
  WaitForSingleObject(pipes_->process, kDeadlineMs);
  CloseHandle(pipes_->process);
  if (pipes_->input) CloseHandle(pipes_->input);
  CloseHandle(pipes_->output);
}

bool StandIn::CloseInputAndWait(int deadlineMs) {
  if (!running_) return false;
  CloseHandle(pipes_->input);
  pipes_->input = nullptr;
  const bool ended = WaitForSingleObject(pipes_->process, static_cast<DWORD>(deadlineMs)) == WAIT_OBJECT_0;
  End();
  return ended;
}

bool ProcessEnds(std::uint32_t id, int deadlineMs) {
  HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, id);
  // Only ERROR_INVALID_PARAMETER is read as the process being gone; any other failure to open it
  // gives false.
  if (!process) return GetLastError() == ERROR_INVALID_PARAMETER;  // no such process any more
  const bool ended = WaitForSingleObject(process, static_cast<DWORD>(deadlineMs)) == WAIT_OBJECT_0;
  CloseHandle(process);
  return ended;
}

#else

struct StandIn::Pipes {
  pid_t pid = -1;
  int input = -1;
  int output = -1;
  std::string pending;

  // The Linux ReadLine waits with poll for whatever time is left and retries calls interrupted by
  // a signal. A read of zero bytes means the child closed its output.
  bool ReadLine(std::string& line, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
      const std::size_t end = pending.find('\n');
      if (end != std::string::npos) {
        line = pending.substr(0, end);
        pending.erase(0, end + 1);
        return true;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now()).count();
      if (left <= 0) return false;
      pollfd ready{output, POLLIN, 0};
      const int n = poll(&ready, 1, static_cast<int>(left));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      char buffer[256];
      const ssize_t got = read(output, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) return false;
      pending.append(buffer, static_cast<std::size_t>(got));
    }
  }
};

StandIn::StandIn(StandInOptions options) : pipes_(std::make_unique<Pipes>()) {
  // A stand-in that died must not take the test with it on the next write.
  signal(SIGPIPE, SIG_IGN);
  int in[2], out[2];
  // O_CLOEXEC keeps every pipe end out of the child except the two that dup2 places on descriptors
  // 0 and 1.
  if (pipe2(in, O_CLOEXEC) != 0) throw std::runtime_error("stand-in: no pipes");
  if (pipe2(out, O_CLOEXEC) != 0) {
    close(in[0]);
    close(in[1]);
    throw std::runtime_error("stand-in: no pipes");
  }
  const std::string path = Path(options.i386);
  std::vector<std::string> args = Arguments(options, static_cast<unsigned long>(getpid()));
  args.insert(args.begin(), path);
  std::vector<char*> argv;
  // argv points into the strings of args, which must stay alive until posix_spawn returns.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  close(out[1]);
  pipes_->input = in[1];
  pipes_->output = out[0];
  if (spawned != 0) {
    close(in[1]);
    close(out[0]);
    throw std::runtime_error("stand-in: cannot start " + path);
  }
  pipes_->pid = pid;
  running_ = true;
  std::string line;
  // The whole line is compared as text with the spawned pid.
  if (!pipes_->ReadLine(line, kDeadlineMs) || line != std::to_string(pid)) {
    End();
    throw std::runtime_error("stand-in: did not start");
  }
  id_ = static_cast<std::uint32_t>(pid);
}

std::string StandIn::Ask(const std::string& line) {
  if (!running_) return {};
  const std::string text = line + "\n";
  if (write(pipes_->input, text.data(), text.size()) != static_cast<ssize_t>(text.size())) return {};
  std::string answer;
  return pipes_->ReadLine(answer, kDeadlineMs) ? answer : std::string();
}

void StandIn::End() {
  if (!running_) return;
  running_ = false;
  kill(pipes_->pid, SIGKILL);
  // Waiting for the killed child reaps it, so it does not linger as a zombie; waits interrupted by
  // a signal are retried.
  while (waitpid(pipes_->pid, nullptr, 0) < 0 && errno == EINTR) {
  }
  if (pipes_->input >= 0) close(pipes_->input);
  close(pipes_->output);
}

bool StandIn::CloseInputAndWait(int deadlineMs) {
  if (!running_) return false;
  close(pipes_->input);
  pipes_->input = -1;
  // ProcessEnds is used because waitpid has no timeout. A pidfd turns readable as soon as the
  // child exits, even before End reaps it.
  const bool ended = ProcessEnds(id_, deadlineMs);
  End();  // reaps it
  return ended;
}

bool ProcessEnds(std::uint32_t id, int deadlineMs) {
  // A process descriptor turns readable when the process ends, whoever's
  // child it is.
  const int process = static_cast<int>(syscall(SYS_pidfd_open, static_cast<pid_t>(id), 0));
  // ESRCH means no process has this id any more, so it counts as ended.
  if (process < 0) return errno == ESRCH;  // gone already
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadlineMs);
  int ready = 0;
  do {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now()).count();
    pollfd ended{process, POLLIN, 0};
    // A deadline already past is clamped to zero, which makes poll a single check that does not
    // wait.
    ready = poll(&ended, 1, static_cast<int>(std::max<long long>(left, 0)));
  } while (ready < 0 && errno == EINTR);
  close(process);
  return ready > 0;
}

#endif

StandIn::~StandIn() { End(); }

}  // namespace kelm::test
