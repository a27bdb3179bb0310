// Game processes on Linux: /proc for the list and the memory, ptrace for
// the one allocation. A Windows game under Wine is an ordinary process here.
#if defined(__linux__)

#include <dirent.h>
#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/gbk.h"
#include "platform/find_process.h"
#include "platform/linux/proc_name.h"
#include "platform/linux/remote_mmap.h"
#include "platform/native.h"

namespace kelm::platform {

namespace {

constexpr std::uint64_t kPageSize = 0x1000;

std::string ProcPath(std::uint32_t pid, const char* file) {
  return "/proc/" + std::to_string(pid) + "/" + file;
}

// A /proc file whole, up to `limit` bytes; empty when it cannot be read.
// `enough`, when given, ends the reading early once what was read holds all
// the caller looks at (it saves the call that would only find the end).
std::string ReadProcFile(const std::string& path, std::size_t limit = 4096,
                         bool (*enough)(std::string_view) = nullptr) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  std::string text;
  char chunk[65536];
  while (text.size() < limit) {
    const ssize_t got = read(fd, chunk, std::min(sizeof chunk, limit - text.size()));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    text.append(chunk, static_cast<std::size_t>(got));
    if (enough && enough(text)) break;
  }
  close(fd);
  return text;
}

// /proc/PID/stat is one line, given whole by one read.
bool WholeLine(std::string_view text) { return text.back() == '\n'; }
// Of /proc/PID/cmdline only the first argument counts (ExeNameFromProc).
bool HasFirstArgument(std::string_view text) { return text.find('\0') != std::string_view::npos; }

// A kernel thread (PF_KTHREAD in the flags of /proc/PID/stat) has no
// memory of its own, so its command line is always empty.
constexpr unsigned long long kKernelThreadFlag = 0x00200000;

// Of /proc/PID/stat: the name between the parentheses, and whether the
// process is a kernel thread. Empty when the process is gone or has ended:
// zombies are listed by /proc until reaped, but their game has ended.
struct StatName {
  std::string comm;
  bool kernelThread = false;
};

// The decimal field `field` (4 or later, counted from 1) of a
// /proc/PID/stat line, or nothing; the fields follow the name's last ')'.
std::optional<std::uint64_t> StatNumber(const std::string& stat, int field) {
  std::size_t at = stat.rfind(')');
  for (int f = 2; f < field && at != std::string::npos; ++f) at = stat.find(' ', at + 1);
  if (at == std::string::npos) return std::nullopt;
  std::uint64_t value = 0;
  bool digits = false;
  for (++at; at < stat.size() && stat[at] >= '0' && stat[at] <= '9'; ++at, digits = true)
    value = value * 10 + static_cast<unsigned>(stat[at] - '0');
  if (!digits) return std::nullopt;
  return value;
}

// The start in clock ticks after boot (field 22); 0 when it cannot be read.
std::uint64_t StartTimeOf(std::uint32_t pid) {
  return StatNumber(ReadProcFile(ProcPath(pid, "stat"), 4096, WholeLine), 22).value_or(0);
}

StatName CommOfLiving(std::uint32_t pid) {
  const std::string stat = ReadProcFile(ProcPath(pid, "stat"), 4096, WholeLine);
  const std::size_t open = stat.find('(');
  const std::size_t paren = stat.rfind(')');
  if (open == std::string::npos || paren == std::string::npos || paren < open || paren + 2 >= stat.size())
    return {};
  const char state = stat[paren + 2];
  if (state == 'Z' || state == 'X') return {};
  const std::optional<std::uint64_t> flags = StatNumber(stat, 9);
  StatName name{stat.substr(open + 1, paren - open - 1), false};
  name.kernelThread = flags && (*flags & kKernelThreadFlag) != 0;
  return name;
}

class LinuxProcess final : public Process {
 public:
  LinuxProcess(std::uint32_t pid, int memFd, std::uint64_t start) : pid_(pid), fd_(memFd), start_(start) {}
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

  // Runs in writable mappings go in batches of process_vm_writev; the rest
  // (code pages) through /proc/PID/mem, those whose pages lie side by side
  // as one write of the span they cover (see WriteCodeSpans). A batch that
  // stops short hands its remaining runs to /proc/PID/mem, so every run that
  // fails is counted. The mappings are read once and again only after an
  // allocation or a batch that stopped short (the game changed them): a run
  // sorted by a map gone stale still goes in, through the slower way.
  RunsResult WriteRuns(std::span<const WriteRun> runs) override {
    RunsResult result;
    if (!writable_) {
      writable_ = WritableSpans();
      ++result.calls;
    }
    const std::vector<Span>& writable = *writable_;
    bool stale = false;
    std::vector<const WriteRun*> batch;
    auto flush = [&] {
      std::size_t from = 0;
      while (from < batch.size()) {
        const std::size_t count = std::min<std::size_t>(batch.size() - from, IOV_MAX);
        std::vector<iovec> local(count), remote(count);
        std::size_t total = 0;
        for (std::size_t i = 0; i < count; ++i) {
          const WriteRun& r = *batch[from + i];
          local[i] = {const_cast<std::uint8_t*>(r.data), r.size};
          remote[i] = {reinterpret_cast<void*>(static_cast<std::uintptr_t>(r.address)), r.size};
          total += r.size;
        }
        const ssize_t n = process_vm_writev(static_cast<pid_t>(pid_), local.data(), count,
                                            remote.data(), count, 0);
        ++result.calls;
        if (n == static_cast<ssize_t>(total)) {
          from += count;
          continue;
        }
        stale = true;
        // Skip the runs that went in whole; the rest one by one.
        std::size_t done = n > 0 ? static_cast<std::size_t>(n) : 0;
        while (from < batch.size() && done >= batch[from]->size && batch[from]->size > 0) {
          done -= batch[from]->size;
          ++from;
        }
        for (; from < batch.size(); ++from) WriteOne(*batch[from], result);
      }
      batch.clear();
    };
    // Spans are joined only from runs in address order and apart from one
    // another (as a writer's commit gives them), so that no run's order
    // against another matters; otherwise each code run goes alone.
    const bool ordered = Ordered(runs);
    std::vector<const WriteRun*> code;
    for (const WriteRun& r : runs) {
      if (r.size == 0) continue;
      if (InSpans(writable, r.address, r.size)) batch.push_back(&r);
      else if (ordered && !TouchesPagesOf(writable, r.address, r.size)) code.push_back(&r);
      else WriteOne(r, result);
    }
    flush();
    WriteCodeSpans(code, result);
    if (stale) writable_.reset();
    return result;
  }

  std::optional<std::uint32_t> Allocate(std::size_t size) override {
    writable_.reset();
    return RemoteAllocate(static_cast<int>(pid_), fd_, size);
  }

  std::uint32_t Id() const override { return pid_; }
  std::uint64_t StartTime() const override { return start_; }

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

  struct Span {
    std::uint64_t start;
    std::uint64_t end;
  };

  void WriteOne(const WriteRun& r, RunsResult& result) {
    const IoResult io = Write(r.address, r.data, r.size);
    ++result.calls;
    if (!io.ok || io.bytes != r.size) ++result.failed;
  }

  static bool Ordered(std::span<const WriteRun> runs) {
    for (std::size_t i = 1; i < runs.size(); ++i)
      if (std::uint64_t{runs[i - 1].address} + runs[i - 1].size > runs[i].address) return false;
    return true;
  }

  static std::uint64_t PageOf(std::uint64_t address) { return address / kPageSize; }

  // Code runs (in address order, on pages outside the writable mappings)
  // whose pages lie side by side form a span, written with one call: the
  // game's bytes between the runs, read just before (the game is held while
  // Apply writes), go back unchanged under the runs'. The spans are read
  // together by process_vm_readv; one it could not read is read alone
  // through /proc/PID/mem, and one that cannot be read or written that way
  // either writes its runs one by one, each counted as it goes.
  void WriteCodeSpans(const std::vector<const WriteRun*>& code, RunsResult& result) {
    struct CodeSpan {
      std::size_t first, last;  // runs [first, last)
      std::uint64_t start, end;
      std::size_t offset;       // into bytes
      bool read = false;
    };
    std::vector<CodeSpan> spans;
    std::size_t total = 0;
    for (std::size_t first = 0; first < code.size();) {
      std::size_t last = first + 1;
      std::uint64_t end = std::uint64_t{code[first]->address} + code[first]->size;
      while (last < code.size() && PageOf(code[last]->address) <= PageOf(end - 1) + 1) {
        end = std::uint64_t{code[last]->address} + code[last]->size;
        ++last;
      }
      if (last - first == 1) {
        WriteOne(*code[first], result);  // nothing between to keep
      } else {
        spans.push_back({first, last, code[first]->address, end, total});
        total += static_cast<std::size_t>(end - code[first]->address);
      }
      first = last;
    }
    if (spans.empty()) return;

    // Kept from one call to the next (a span is written only when it was
    // read whole, so what an earlier call left there never goes out).
    if (spanBytes_.size() < total) spanBytes_.resize(total);
    std::uint8_t* const bytes = spanBytes_.data();
    ReadSpans(spans, bytes, result);
    for (CodeSpan& span : spans) {
      const auto size = static_cast<std::size_t>(span.end - span.start);
      std::uint8_t* at = bytes + span.offset;
      if (!span.read) {
        const IoResult r = Read(static_cast<std::uint32_t>(span.start), at, size);
        ++result.calls;
        span.read = r.ok && r.bytes == size;
      }
      bool whole = span.read;
      if (whole) {
        for (std::size_t i = span.first; i < span.last; ++i)
          std::copy_n(code[i]->data, code[i]->size, at + (code[i]->address - span.start));
        const IoResult wrote = Write(static_cast<std::uint32_t>(span.start), at, size);
        ++result.calls;
        whole = wrote.ok && wrote.bytes == size;
      }
      if (!whole)
        for (std::size_t i = span.first; i < span.last; ++i) WriteOne(*code[i], result);
    }
  }

  // process_vm_readv of every span into `bytes`, in batches; a batch that
  // stops short goes on after the span it stopped in.
  template <typename Spans>
  void ReadSpans(Spans& spans, std::uint8_t* bytes, RunsResult& result) {
    std::size_t from = 0;
    while (from < spans.size()) {
      const std::size_t count = std::min<std::size_t>(spans.size() - from, IOV_MAX);
      std::vector<iovec> remote(count);
      std::size_t wanted = 0;
      for (std::size_t i = 0; i < count; ++i) {
        const auto size = static_cast<std::size_t>(spans[from + i].end - spans[from + i].start);
        remote[i] = {reinterpret_cast<void*>(static_cast<std::uintptr_t>(spans[from + i].start)), size};
        wanted += size;
      }
      iovec local{bytes + spans[from].offset, wanted};
      const ssize_t n = process_vm_readv(static_cast<pid_t>(pid_), &local, 1, remote.data(), count, 0);
      ++result.calls;
      std::size_t done = n > 0 ? static_cast<std::size_t>(n) : 0;
      for (std::size_t i = 0; i < count; ++i, ++from) {
        if (done < remote[i].iov_len) {
          ++from;  // stopped in this one
          break;
        }
        done -= remote[i].iov_len;
        spans[from].read = true;
      }
    }
  }

  // The writable mappings below 4 GiB, in address order, neighbours joined.
  std::vector<Span> WritableSpans() const {
    const std::string maps = ReadProcFile(ProcPath(pid_, "maps"), 8u << 20);
    std::vector<Span> spans;
    std::size_t at = 0;
    while (at < maps.size()) {
      std::size_t end = maps.find('\n', at);
      if (end == std::string::npos) end = maps.size();
      const std::string line = maps.substr(at, end - at);
      at = end + 1;
      unsigned long long from = 0, to = 0;
      char perms[5] = {};
      if (std::sscanf(line.c_str(), "%llx-%llx %4s", &from, &to, perms) != 3) continue;
      if (perms[1] != 'w' || from >= 0x100000000ull) continue;
      if (!spans.empty() && spans.back().end == from) spans.back().end = to;
      else spans.push_back({from, to});
    }
    return spans;
  }

  // Whether any page of [address, address + size) is in a writable mapping.
  static bool TouchesPagesOf(const std::vector<Span>& spans, std::uint32_t address, std::size_t size) {
    const std::uint64_t from = PageOf(address) * kPageSize;
    const std::uint64_t to = (PageOf(std::uint64_t{address} + size - 1) + 1) * kPageSize;
    auto it = std::upper_bound(spans.begin(), spans.end(), from,
                               [](std::uint64_t a, const Span& s) { return a < s.end; });
    return it != spans.end() && it->start < to;
  }

  static bool InSpans(const std::vector<Span>& spans, std::uint32_t address, std::size_t size) {
    const std::uint64_t end = std::uint64_t{address} + size;
    auto it = std::upper_bound(spans.begin(), spans.end(), std::uint64_t{address},
                               [](std::uint64_t a, const Span& s) { return a < s.start; });
    if (it == spans.begin()) return false;
    --it;
    return address >= it->start && end <= it->end;
  }

  std::uint32_t pid_;
  int fd_;
  std::uint64_t start_;
  std::optional<std::vector<Span>> writable_;  // the writable mappings, while they hold
  std::vector<std::uint8_t> spanBytes_;          // code spans read back, see WriteCodeSpans
};

// The ids under /proc, in order.
std::vector<std::uint32_t> ProcIds() {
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
  return pids;
}

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 0x20; }

// Whether a process whose /proc/PID/comm reads `commFile` may be named
// `wanted` (normalized). Its name is its comm or a longer first argument
// that begins with it (ExeNameFromProc); so when the comm, without the
// blanks NormalizedExeName trims, is plain ASCII, `wanted` must begin with
// it upper-cased. Any other comm may: one with bytes past ASCII, one the
// file shows escaped (every escape begins with a backslash), an empty one.
bool MayBeNamed(std::string_view commFile, std::string_view wanted) {
  if (!commFile.empty() && commFile.back() == '\n') commFile.remove_suffix(1);
  while (!commFile.empty() && IsBlank(commFile.front())) commFile.remove_prefix(1);
  while (!commFile.empty() && IsBlank(commFile.back())) commFile.remove_suffix(1);
  if (commFile.empty()) return true;
  for (const char c : commFile)
    if (static_cast<unsigned char>(c) >= 0x80 || c == '\\') return true;
  if (commFile.size() > wanted.size()) return false;
  for (std::size_t i = 0; i < commFile.size(); ++i) {
    const char c = commFile[i];
    if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != wanted[i]) return false;
  }
  return true;
}

class LinuxProcessSystem final : public ProcessSystem {
 public:
  std::vector<ProcessEntry> List() override {
    std::vector<ProcessEntry> out;
    for (std::uint32_t pid : ProcIds())
      if (std::optional<ProcessEntry> entry = Lookup(pid)) out.push_back(std::move(*entry));
    return out;
  }

  // The comm file alone of a process whose name cannot match; the rest as List.
  std::vector<ProcessEntry> ListNamed(std::string_view wanted) override {
    std::vector<ProcessEntry> out;
    for (std::uint32_t pid : ProcIds()) {
      if (!MayBeNamed(ReadProcFile(ProcPath(pid, "comm"), 4096, WholeLine), wanted)) continue;
      std::optional<ProcessEntry> entry = Lookup(pid);
      if (entry && ExeNameMatches(entry->exeName, wanted)) out.push_back(std::move(*entry));
    }
    return out;
  }

  // Two reads of that one process's /proc files, instead of every process's.
  std::optional<ProcessEntry> Lookup(std::uint32_t pid) override {
    const StatName stat = CommOfLiving(pid);
    if (stat.comm.empty()) return std::nullopt;  // ended, or ended meanwhile
    const std::string name =
        ExeNameFromProc(stat.comm, stat.kernelThread ? std::string()
                                                     : ReadProcFile(ProcPath(pid, "cmdline"), 4096, HasFirstArgument));
    return ProcessEntry{pid, GbkFromUtf8(name)};
  }

  // Memory access only; ptrace is asked for when an allocation needs it.
  std::unique_ptr<Process> Open(std::uint32_t id) override {
    const int fd = open(ProcPath(id, "mem").c_str(), O_RDWR | O_CLOEXEC);
    denied_ = fd < 0 && (errno == EACCES || errno == EPERM);
    if (fd < 0) return nullptr;
    return std::make_unique<LinuxProcess>(id, fd, StartTimeOf(id));
  }
  bool OpenDenied() const override { return denied_; }

 private:
  bool denied_ = false;
};

}  // namespace

std::unique_ptr<ProcessSystem> NativeProcessSystem() { return std::make_unique<LinuxProcessSystem>(); }

}  // namespace kelm::platform

#endif
