// Game processes on Linux: /proc for the list and the memory, ptrace for
// the one allocation. A Windows game under Wine is an ordinary process here.
#if defined(__linux__)

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "common/gbk.h"
#include "platform/linux/proc_name.h"
#include "platform/linux/remote_mmap.h"
#include "platform/native.h"

namespace kelm::platform {

namespace {

std::string ProcPath(std::uint32_t pid, const char* file) {
  return "/proc/" + std::to_string(pid) + "/" + file;
}

// A small /proc file whole; empty when it cannot be read.
std::string ReadProcFile(const std::string& path, std::size_t limit = 4096) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  std::string text(limit, '\0');
  std::size_t used = 0;
  while (used < limit) {
    const ssize_t got = read(fd, text.data() + used, limit - used);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    used += static_cast<std::size_t>(got);
  }
  close(fd);
  text.resize(used);
  return text;
}

// Zombies are listed by /proc until reaped, but their game has ended.
bool HasEnded(std::uint32_t pid) {
  const std::string stat = ReadProcFile(ProcPath(pid, "stat"));
  const std::size_t paren = stat.rfind(')');
  if (paren == std::string::npos || paren + 2 >= stat.size()) return true;
  const char state = stat[paren + 2];
  return state == 'Z' || state == 'X';
}

class LinuxProcess final : public Process {
 public:
  LinuxProcess(std::uint32_t pid, int memFd) : pid_(pid), fd_(memFd) {}
  ~LinuxProcess() override { close(fd_); }
  LinuxProcess(const LinuxProcess&) = delete;
  LinuxProcess& operator=(const LinuxProcess&) = delete;

  IoResult Read(std::uint32_t address, void* buffer, std::size_t size) override {
    return Transfer(address, size, [&](std::size_t done, std::size_t left, off_t at) {
      return pread(fd_, static_cast<char*>(buffer) + done, left, at);
    });
  }

  // /proc/PID/mem writes through the page protection, as a debugger does.
  IoResult Write(std::uint32_t address, const void* data, std::size_t size) override {
    return Transfer(address, size, [&](std::size_t done, std::size_t left, off_t at) {
      return pwrite(fd_, static_cast<const char*>(data) + done, left, at);
    });
  }

  std::optional<std::uint32_t> Allocate(std::size_t size) override {
    return RemoteAllocate(static_cast<int>(pid_), fd_, size);
  }

  std::uint32_t Id() const override { return pid_; }

 private:
  template <typename Move>
  IoResult Transfer(std::uint32_t address, std::size_t size, Move move) {
    if (static_cast<std::uint64_t>(address) + size > 0x100000000ull) return {};
    std::size_t done = 0;
    while (done < size) {
      const ssize_t n = move(done, size - done, static_cast<off_t>(address) + static_cast<off_t>(done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return {false, done};
      done += static_cast<std::size_t>(n);
    }
    return {true, done};
  }

  std::uint32_t pid_;
  int fd_;
};

class LinuxProcessSystem final : public ProcessSystem {
 public:
  std::vector<ProcessEntry> List() override {
    std::vector<std::uint32_t> pids;
    if (DIR* dir = opendir("/proc")) {
      while (const dirent* entry = readdir(dir)) {
        char* end = nullptr;
        const unsigned long pid = std::strtoul(entry->d_name, &end, 10);
        if (end != entry->d_name && *end == '\0' && pid > 0) pids.push_back(static_cast<std::uint32_t>(pid));
      }
      closedir(dir);
    }
    std::sort(pids.begin(), pids.end());
    std::vector<ProcessEntry> out;
    for (std::uint32_t pid : pids) {
      if (HasEnded(pid)) continue;
      const std::string comm = ReadProcFile(ProcPath(pid, "comm"));
      if (comm.empty()) continue;  // ended meanwhile
      const std::string name = ExeNameFromProc(comm, ReadProcFile(ProcPath(pid, "cmdline")));
      out.push_back({pid, GbkFromUtf8(name)});
    }
    return out;
  }

  // Memory access only; ptrace is asked for when an allocation needs it.
  std::unique_ptr<Process> Open(std::uint32_t id) override {
    const int fd = open(ProcPath(id, "mem").c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return nullptr;
    return std::make_unique<LinuxProcess>(id, fd);
  }
};

}  // namespace

std::unique_ptr<ProcessSystem> NativeProcessSystem() { return std::make_unique<LinuxProcessSystem>(); }

}  // namespace kelm::platform

#endif
