#pragma once
// An in-memory game for tests: a sparse 32-bit address space of 4 KiB pages
// that reads as zero until something is put there, pages that can be made
// unreadable or unwritable, allocations that can be refused, a chosen write
// call that fails or ends the game, and a log of every write with the step
// (BeginStep) that made it.
//
//   MemoryProcessSystem system;
//   MemoryProcess& game = system.Add("DORV8QX.EXE");
//   game.PresetU32(0x7201958, 0x0079C134);      // setup, not logged
//   form.Processes = &system;                    // or: form.GameProcess = game.Open();
//   ...run a writer...
//   EXPECT_EQ(game.Peek(0x55F013, 2), (Bytes{0xEB, 0xFE}));
//   EXPECT_EQ(game.WrittenRuns(), (ByteRuns{{0x55F013, {0xEB, 0xFE}}}));
//
// A call either moves every byte or none: a range that touches one refused
// page fails whole and changes nothing.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/process.h"

namespace kelm::platform {

using Bytes = std::vector<std::uint8_t>;

struct WriteRecord {
  std::uint32_t address = 0;
  Bytes bytes;
  std::string step;  // the name last given to BeginStep, empty before any
  bool operator==(const WriteRecord&) const = default;
};
std::ostream& operator<<(std::ostream& out, const WriteRecord& write);

struct Allocation {
  std::uint32_t address = 0;
  std::size_t size = 0;
  bool operator==(const Allocation&) const = default;
};

// Final bytes of every written address, joined into runs of consecutive
// addresses and keyed by each run's first address.
using ByteRuns = std::map<std::uint32_t, Bytes>;

inline constexpr std::uint32_t kMemoryPageSize = 0x1000;
inline constexpr std::uint32_t kDefaultAllocationBase = 0x10000000;

class MemoryProcess : public Process, public std::enable_shared_from_this<MemoryProcess> {
 public:
  explicit MemoryProcess(std::uint32_t id = 1, std::string exeName = "DORV8QX.EXE");
  ~MemoryProcess() override;

  // Process. Calls through this object are the same as through a handle.
  IoResult Read(std::uint32_t address, void* buffer, std::size_t size) override;
  IoResult Write(std::uint32_t address, const void* data, std::size_t size) override;
  std::optional<std::uint32_t> Allocate(std::size_t size) override;
  std::uint32_t Id() const override { return id_; }
  // Each game made has a start of its own, so that two games of one id differ.
  std::uint64_t StartTime() const override { return start_; }
  void BeginStep(const std::string& name) override { step_ = name; }

  // A handle as ProcessSystem::Open gives it: it keeps this game alive and
  // counts in OpenHandles() until destroyed. The game must be owned by a
  // shared_ptr (MemoryProcessSystem::Add, std::make_shared).
  std::unique_ptr<Process> Open();
  int OpenHandles() const { return openHandles_; }
  int OpenCount() const { return openCount_; }

  const std::string& ExeName() const { return exeName_; }

  // Setup: changes memory without logging and ignores page access.
  void Preset(std::uint32_t address, std::span<const std::uint8_t> bytes);
  void Preset(std::uint32_t address, std::initializer_list<std::uint8_t> bytes);
  void PresetU32(std::uint32_t address, std::uint32_t value);
  void SetReadable(std::uint32_t address, std::size_t size, bool readable);
  void SetWritable(std::uint32_t address, std::size_t size, bool writable);
  void RefuseAllocations(bool refuse = true) { refuseAllocations_ = refuse; }
  // Where the next allocation goes (rounded up to 64 KiB, as a system would).
  void SetAllocationBase(std::uint32_t address);
  void RefuseOpen(bool refuse = true) { refuseOpen_ = refuse; }
  bool OpenRefused() const { return refuseOpen_ || denyOpen_; }
  // Open fails as it does for a program without the rights to the process.
  void DenyOpen(bool deny = true) { denyOpen_ = deny; }
  bool OpenDenied() const { return denyOpen_; }
  // The game ends: every call, through any handle, fails from now on.
  void Exit() { exited_ = true; }
  bool Exited() const { return exited_; }
  // Faults, counted in write calls from now (1: the next; a batched write
  // makes one call per run): the n-th fails and changes nothing, the game
  // running on; or the game ends as the n-th starts, so that it and every
  // later call fail. 0 clears the fault.
  void FailWrite(int n) { failWriteAt_ = n > 0 ? writeCalls_ + n : 0; }
  void ExitAtWrite(int n) { exitAtWrite_ = n > 0 ? writeCalls_ + n : 0; }
  // The n-th write call is cut short: only its first `bytes` bytes go in,
  // and it reports them, not whole.
  void CutWrite(int n, std::size_t bytes) {
    cutWriteAt_ = n > 0 ? writeCalls_ + n : 0;
    cutWriteBytes_ = bytes;
  }
  // Write calls made so far, failed ones too.
  long WriteCalls() const { return writeCalls_; }

  // Inspection: reads memory whatever the page access.
  Bytes Peek(std::uint32_t address, std::size_t size) const;
  std::uint32_t PeekU32(std::uint32_t address) const;
  const std::vector<WriteRecord>& Writes() const { return writes_; }
  std::vector<WriteRecord> WritesOfStep(std::string_view step) const;
  ByteRuns WrittenRuns() const;
  const std::vector<Allocation>& Allocations() const { return allocations_; }
  const std::string& Step() const { return step_; }
  // Forgets the write log (memory keeps its bytes), e.g. after a setup run.
  void ClearWrites();

 private:
  struct Page;
  struct WrittenPage;
  friend class MemoryHandle;

  bool RangeOk(std::uint32_t address, std::size_t size, const std::set<std::uint32_t>& refused) const;
  void Store(std::uint32_t address, const std::uint8_t* data, std::size_t size);
  void Load(std::uint32_t address, std::uint8_t* out, std::size_t size) const;

  std::uint32_t id_;
  std::uint64_t start_;
  std::string exeName_;
  std::unordered_map<std::uint32_t, std::unique_ptr<Page>> pages_;
  std::map<std::uint32_t, std::unique_ptr<WrittenPage>> written_;
  std::set<std::uint32_t> unreadable_;
  std::set<std::uint32_t> unwritable_;
  std::vector<WriteRecord> writes_;
  std::vector<Allocation> allocations_;
  std::string step_;
  std::uint64_t nextAllocation_ = kDefaultAllocationBase;
  bool refuseAllocations_ = false;
  long cutWriteAt_ = 0;
  std::size_t cutWriteBytes_ = 0;
  bool refuseOpen_ = false;
  bool denyOpen_ = false;
  bool exited_ = false;
  long writeCalls_ = 0;
  long failWriteAt_ = 0;
  long exitAtWrite_ = 0;
  int openHandles_ = 0;
  int openCount_ = 0;
};

// Processes in the order they were added, which is the system's order.
class MemoryProcessSystem : public ProcessSystem {
 public:
  // Adds a process at the end; id 0 takes the next free id. An ended
  // process's id may be given again, as systems do.
  MemoryProcess& Add(std::string exeName, std::uint32_t id = 0);
  MemoryProcess* Find(std::uint32_t id);
  // Open handles over all processes.
  int OpenHandles() const;

  // Processes that have not exited.
  std::vector<ProcessEntry> List() override;
  // Null for an unknown, exited or refusing process.
  std::unique_ptr<Process> Open(std::uint32_t id) override;
  bool OpenDenied() const override { return denied_; }
  // Locks of this system's own: every main window over it sees them, no
  // other program does (its ids are not the machine's).
  GameLock LockGame(std::uint32_t id) override;

 private:
  bool denied_ = false;
  std::shared_ptr<std::set<std::uint32_t>> locked_ = std::make_shared<std::set<std::uint32_t>>();
  std::vector<std::shared_ptr<MemoryProcess>> processes_;
  std::uint32_t nextId_ = 1000;
};

}  // namespace kelm::platform
