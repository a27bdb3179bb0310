// Game processes on Windows: a Toolhelp snapshot for the list, and the
// system's process-memory functions with only the rights they need.
#if defined(_WIN32)

#include <windows.h>
#include <tlhelp32.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/gbk.h"
#include "platform/native.h"

namespace kelm::platform {

namespace {

// Query rights serve GetProcessTimes and VirtualQueryEx, read and write rights the memory calls,
// and operation rights VirtualProtectEx and VirtualAllocEx.
constexpr DWORD kGameAccess =
    PROCESS_QUERY_INFORMATION | PROCESS_VM_READ | PROCESS_VM_WRITE | PROCESS_VM_OPERATION;
// Game addresses are 32-bit, so any block handed out must end at or below 4 GiB.
constexpr std::uint64_t k4GiB = 0x100000000ull;
constexpr std::uint64_t kGranularity = 0x10000;  // allocation granularity of the system
constexpr std::uint64_t kLowestProbe = 0x10000;

void* AddressOf(std::uint64_t address) { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(address)); }

class Win32Process final : public Process {
 public:
  // The handle is owned from here on and closed by the destructor; copying is deleted so it is
  // closed only once.
  Win32Process(DWORD id, HANDLE handle) : id_(id), handle_(handle) {
    FILETIME created{}, exited{}, kernel{}, user{};
    // The creation FILETIME is packed into 64 bits; start_ stays 0 if the times cannot be read.
    if (GetProcessTimes(handle_, &created, &exited, &kernel, &user))
      start_ = (std::uint64_t{created.dwHighDateTime} << 32) | created.dwLowDateTime;
  }
  ~Win32Process() override { CloseHandle(handle_); }
  Win32Process(const Win32Process&) = delete;
  Win32Process& operator=(const Win32Process&) = delete;

  IoResult Read(std::uint32_t address, void* buffer, std::size_t size) override {
    if (size == 0) return {true, 0};
    SIZE_T moved = 0;
    const BOOL ok = ReadProcessMemory(handle_, AddressOf(address), buffer, size, &moved);
    // A partial read reports the bytes it moved but is not ok.
    return {ok && moved == size, static_cast<std::size_t>(moved)};
  }

  IoResult Write(std::uint32_t address, const void* data, std::size_t size) override {
    if (size == 0) return {true, 0};
    IoResult result = WriteOnce(address, data, size);
    // The plain write fails on read-only code pages, so it is retried with their protection
    // lifted.
    if (!result.ok) result = WriteUnprotected(address, data, size);
    // Written bytes may be code the game runs, so its cached instructions for the range are
    // dropped.
    if (result.ok) FlushInstructionCache(handle_, AddressOf(address), size);
    return result;
  }

  std::optional<std::uint32_t> Allocate(std::size_t size) override {
    if (size == 0) return std::nullopt;
    if (void* block = VirtualAllocEx(handle_, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_EXECUTE_READWRITE)) {
      const auto at = reinterpret_cast<std::uintptr_t>(block);
      // The whole block must fit below 4 GiB; for example a block at 0xFFFF0000 of 0x20000 bytes
      // ends at 0x100010000, so it is released and a low one is searched for.
      if (at + size <= k4GiB) return static_cast<std::uint32_t>(at);
      VirtualFreeEx(handle_, block, 0, MEM_RELEASE);
    }
    return AllocateLow(size);
  }

  std::uint32_t Id() const override { return id_; }
  std::uint64_t StartTime() const override { return start_; }

 private:
  IoResult WriteOnce(std::uint32_t address, const void* data, std::size_t size) {
    SIZE_T moved = 0;
    const BOOL ok = WriteProcessMemory(handle_, AddressOf(address), data, size, &moved);
    return {ok && moved == size, static_cast<std::size_t>(moved)};
  }

  // Code pages are read-only: lift the protection of each region the range
  // touches for the write and put it back afterwards.
  IoResult WriteUnprotected(std::uint32_t address, const void* data, std::size_t size) {
    struct Lifted {
      void* base;
      SIZE_T size;
      DWORD old;
    };
    std::vector<Lifted> lifted;
    const std::uint64_t end = static_cast<std::uint64_t>(address) + size;
    for (std::uint64_t at = address; at < end;) {
      MEMORY_BASIC_INFORMATION info{};
      // Lifting stops at the first uncommitted region or failed query; the write is still tried
      // and reports its own outcome.
      if (VirtualQueryEx(handle_, AddressOf(at), &info, sizeof info) == 0 || info.State != MEM_COMMIT) break;
      const std::uint64_t regionEnd = reinterpret_cast<std::uintptr_t>(info.BaseAddress) + info.RegionSize;
      // The first region is lifted from `at`, not its base, and the last is cut at the range end:
      // for 0x20 bytes at 0x401FF0 and a region ending at 0x402000, 0x10 bytes are lifted before
      // moving on.
      const SIZE_T span = static_cast<SIZE_T>(std::min(regionEnd, end) - at);
      DWORD old = 0;
      if (!VirtualProtectEx(handle_, AddressOf(at), span, PAGE_EXECUTE_READWRITE, &old)) break;
      lifted.push_back({AddressOf(at), span, old});
      at = regionEnd;
    }
    const IoResult result = WriteOnce(address, data, size);
    // Old protections are put back whether or not the write succeeded; failures here are ignored.
    for (const Lifted& region : lifted) {
      DWORD ignored = 0;
      VirtualProtectEx(handle_, region.base, region.size, region.old, &ignored);
    }
    return result;
  }

  // The system placed the block above 4 GiB (a 64-bit process): walk the
  // free regions from the bottom and ask for one below.
  std::optional<std::uint32_t> AllocateLow(std::size_t size) {
    // Starts at 64 KiB and moves region by region while a block could still end below 4 GiB.
    for (std::uint64_t at = kLowestProbe; at + size <= k4GiB;) {
      MEMORY_BASIC_INFORMATION info{};
      if (VirtualQueryEx(handle_, AddressOf(at), &info, sizeof info) == 0) return std::nullopt;
      const std::uint64_t base = reinterpret_cast<std::uintptr_t>(info.BaseAddress);
      const std::uint64_t regionEnd = base + info.RegionSize;
      if (info.State == MEM_FREE) {
        // Rounds up to the 64 KiB granularity: at 0x12345 gives 0x20000.
        const std::uint64_t start = (at + kGranularity - 1) / kGranularity * kGranularity;
        if (start + size <= regionEnd && start + size <= k4GiB) {
          if (void* block = VirtualAllocEx(handle_, AddressOf(start), size, MEM_COMMIT | MEM_RESERVE,
                                           PAGE_EXECUTE_READWRITE)) {
            return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(block));
          }
        }
      }
      // A region that does not end past `at` would make the loop repeat forever, so the search
      // ends.
      if (regionEnd <= at) return std::nullopt;
      at = regionEnd;
    }
    return std::nullopt;
  }

  DWORD id_;
  HANDLE handle_;
  std::uint64_t start_ = 0;  // creation time, 100 ns units since 1601
};

class Win32ProcessSystem final : public ProcessSystem {
 public:
  std::vector<ProcessEntry> List() override {
    std::vector<ProcessEntry> out;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    // A failed snapshot gives an empty list.
    if (snapshot == INVALID_HANDLE_VALUE) return out;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
      static_assert(sizeof(WCHAR) == sizeof(char16_t));
      // Names are converted from the system's UTF-16 into the 8-bit form ProcessEntry holds.
      out.push_back({entry.th32ProcessID, AnsiFromWide(reinterpret_cast<const char16_t*>(entry.szExeFile), -1)});
    }
    CloseHandle(snapshot);
    return out;
  }

  std::unique_ptr<Process> Open(std::uint32_t id) override {
    HANDLE handle = OpenProcess(kGameAccess, FALSE, id);
    // Each Open overwrites denied_, so OpenDenied reports only the last attempt.
    denied_ = !handle && GetLastError() == ERROR_ACCESS_DENIED;
    if (!handle) return nullptr;
    return std::make_unique<Win32Process>(id, handle);
  }
  bool OpenDenied() const override { return denied_; }

 private:
  bool denied_ = false;
};

}  // namespace

std::unique_ptr<ProcessSystem> NativeProcessSystem() { return std::make_unique<Win32ProcessSystem>(); }

}  // namespace kelm::platform

#endif
