#include "platform/shell.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#else
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace kelm::platform {
namespace {

#ifdef _WIN32

std::wstring Wide(const std::string& text) {
  if (text.empty()) return {};
  int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
  return out;
}

bool ShellOpen(const std::string& file, const std::string& dir) {
  std::wstring wfile = Wide(file), wdir = Wide(dir);
  auto result = reinterpret_cast<INT_PTR>(ShellExecuteW(
      nullptr, L"open", wfile.c_str(), nullptr, wdir.empty() ? nullptr : wdir.c_str(),
      SW_SHOWNORMAL));
  return result > 32;
}

class WindowsShell : public Shell {
 public:
  bool Open(const std::string& target) override { return ShellOpen(target, {}); }
  bool Start(const std::string& program, const std::string& workingDir) override {
    return ShellOpen(program, workingDir);
  }
};

#else

bool IsExecutableFile(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

// The program `name` as the shell's PATH search finds it; empty when missing.
std::string FindInPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (true) {
    std::size_t colon = dirs.find(':');
    std::string dir(dirs.substr(0, colon));
    std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + name;
    if (IsExecutableFile(candidate)) return candidate;
    if (colon == std::string_view::npos) return {};
    dirs.remove_prefix(colon + 1);
  }
}

void ReportErrno(int fd) {
  int err = errno;
  ssize_t ignored = write(fd, &err, sizeof err);
  (void)ignored;
}

// Forks and execs `argv` in its own session in `dir`. The exec's outcome
// goes to `report`: nothing before it closes on exec, an errno otherwise.
// Returns the child, or -1.
pid_t ForkExec(const std::string& file, std::vector<char*>& argv, const std::string& dir, int report) {
  pid_t child = fork();
  if (child != 0) return child;
  setsid();
  int devnull = open("/dev/null", O_RDONLY);
  if (devnull >= 0) {
    dup2(devnull, STDIN_FILENO);
    if (devnull != STDIN_FILENO) close(devnull);
  }
  if (!dir.empty() && chdir(dir.c_str()) != 0) {
    ReportErrno(report);
    _exit(127);
  }
  execv(file.c_str(), argv.data());
  ReportErrno(report);
  _exit(127);
}

// The child's wait status once it ended.
int Reap(pid_t child, int flags) {
  int status = 0;
  while (waitpid(child, &status, flags) < 0 && errno == EINTR) {
  }
  return status;
}

// How a child that stays ours ended, told by the thread that reaps it.
struct Ending {
  std::mutex mutex;
  std::condition_variable ended;
  std::optional<int> status;
};

// Runs `args` in its own session in `dir`, as our child, so that where the
// kernel lets a program open only the processes it started (the ptrace
// scope) we may open this one. A thread of ours forks it and reaps it when
// it ends, waiting on its own children only: a ptrace stop is reported to
// the tracing thread and must not be taken from it. When given, `ending`
// learns how it ended. Returns whether the exec succeeded.
bool Spawn(const std::string& file, const std::vector<std::string>& args, const std::string& dir,
           std::shared_ptr<Ending> ending = nullptr) {
  auto argv = std::make_shared<std::vector<char*>>();
  auto owned = std::make_shared<std::vector<std::string>>(args);
  for (auto& a : *owned) argv->push_back(a.data());
  argv->push_back(nullptr);

  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  try {
    std::thread([file, argv, owned, dir, report = fds[1], ending] {
      const pid_t child = ForkExec(file, *argv, dir, report);
      if (child < 0) ReportErrno(report);
      close(report);
      if (child <= 0) return;
      const int status = Reap(child, __WNOTHREAD);
      if (!ending) return;
      const std::lock_guard<std::mutex> lock(ending->mutex);
      ending->status = status;
      ending->ended.notify_all();
    }).detach();
  } catch (const std::system_error&) {  // no thread to be had
    close(fds[0]);
    close(fds[1]);
    return false;
  }
  int err = 0;
  ssize_t n;
  do {
    n = read(fds[0], &err, sizeof err);
  } while (n < 0 && errno == EINTR);
  close(fds[0]);
  return n == 0;
}

// The game stays our child (see Spawn).
bool SpawnChild(const std::string& file, const std::vector<std::string>& args,
                const std::string& dir) {
  return Spawn(file, args, dir);
}

// A program of this system (an ELF image), whatever its name ends with.
bool IsNativeProgram(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char magic[4] = {};
  ssize_t n;
  do {
    n = read(fd, magic, sizeof magic);
  } while (n < 0 && errno == EINTR);
  close(fd);
  return n == 4 && magic[0] == 0x7F && magic[1] == 'E' && magic[2] == 'L' && magic[3] == 'F';
}

bool EndsWithExe(const std::string& path) {
  if (path.size() < 4) return false;
  std::string tail = path.substr(path.size() - 4);
  std::transform(tail.begin(), tail.end(), tail.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return tail == ".exe";
}

std::chrono::milliseconds openerVerdict{1500};

class LinuxShell : public Shell {
 public:
  // The opener ends at once, and not well, when no program takes the
  // document; one still running after the verdict's wait is showing it (some
  // desktops keep it running until the viewer closes), which is taken as opened.
  bool Open(const std::string& target) override {
    std::string opener = FindInPath("xdg-open");
    if (opener.empty() || target.empty()) return false;
    auto ending = std::make_shared<Ending>();
    if (!Spawn(opener, {opener, target}, {}, ending)) return false;
    std::unique_lock<std::mutex> lock(ending->mutex);
    if (!ending->ended.wait_for(lock, openerVerdict, [&] { return ending->status.has_value(); })) return true;
    return WIFEXITED(*ending->status) && WEXITSTATUS(*ending->status) == 0;
  }

  bool Start(const std::string& program, const std::string& workingDir) override {
    if (program.empty()) return false;
    // A bare name is looked for in the working folder, as the desktop does.
    std::string path = program.find('/') == std::string::npos ? "./" + program : program;
    // Wine starts whatever it is given and fails later; a missing file is a
    // failed start here, as it is for the desktop.
    std::string located = path[0] == '/' || workingDir.empty() ? path : workingDir + "/" + path;
    struct stat st {};
    if (stat(located.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (EndsWithExe(program) && !IsNativeProgram(located)) {
      std::string wine = FindInPath("wine");
      if (wine.empty()) return false;
      return SpawnChild(wine, {wine, path}, workingDir);
    }
    return SpawnChild(path, {path}, workingDir);
  }
};

#endif

}  // namespace

std::chrono::milliseconds SetOpenerVerdict(std::chrono::milliseconds wait) {
#ifdef _WIN32
  return wait;
#else
  return std::exchange(openerVerdict, wait);
#endif
}

Shell& SystemShell() {
#ifdef _WIN32
  static WindowsShell shell;
#else
  static LinuxShell shell;
#endif
  return shell;
}

}  // namespace kelm::platform
