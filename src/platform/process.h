#pragma once
// The game-process layer: every reader and writer of the game goes through it.
// Addresses are the game's 32-bit addresses.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/game_lock.h"

namespace kelm::platform {

// Outcome of one memory call: whether it succeeded and how many bytes moved.
struct IoResult {
  bool ok = false;
  std::size_t bytes = 0;
};

// One run of a batched write: `size` bytes from `data` at `address`.
struct WriteRun {
  std::uint32_t address = 0;
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
};

// Outcome of a batched write: runs that did not go in whole, and the system
// calls it took.
struct RunsResult {
  int failed = 0;
  int calls = 0;
};

// One game process among all that ran: its id and when it started.
struct ProcessKey {
  std::uint32_t id = 0;
  std::uint64_t start = 0;
  friend auto operator<=>(const ProcessKey&, const ProcessKey&) = default;
};

// One opened game process. Closing is destruction.
class Process {
 public:
  virtual ~Process() = default;
  virtual IoResult Read(std::uint32_t address, void* buffer, std::size_t size) = 0;
  // Also succeeds on the game's read-only code pages.
  virtual IoResult Write(std::uint32_t address, const void* data, std::size_t size) = 0;
  // Many runs at once, in their order; a backend may batch them into fewer
  // calls. By default one Write per run.
  virtual RunsResult WriteRuns(std::span<const WriteRun> runs);
  // Committed read-write-execute memory whose address fits 32 bits; nullopt on failure.
  virtual std::optional<std::uint32_t> Allocate(std::size_t size) = 0;
  virtual std::uint32_t Id() const = 0;
  // When the process started, in the system's own units, as read when it was
  // opened; with Id() it tells a game from a later one given the same id.
  // 0 where the system tells none.
  virtual std::uint64_t StartTime() const { return 0; }
  ProcessKey Key() const { return {Id(), StartTime()}; }
  // Names the step whose writes follow (the in-memory backend records it).
  virtual void BeginStep(const std::string& /*name*/) {}
};

// The little-endian word at `address` of `process`; nothing when there is
// no process or the word cannot be read whole.
std::optional<std::uint32_t> ReadWord(Process* process, std::uint32_t address);

struct ProcessEntry {
  std::uint32_t id = 0;
  std::string exeName;  // 8-bit (GBK) executable file name, as the system reports it
};

// The system's processes: listing in the system's order and opening by id.
class ProcessSystem {
 public:
  virtual ~ProcessSystem() = default;
  virtual std::vector<ProcessEntry> List() = 0;
  // The process of one id while it runs, as List() would give it; a backend
  // that can look at one process alone does so. By default from List().
  virtual std::optional<ProcessEntry> Lookup(std::uint32_t id);
  // The processes List() gives whose name matches `wanted` (normalized, see
  // ExeNameMatches), in the same order; a backend may read less of the
  // processes whose name cannot match. By default List(), filtered.
  virtual std::vector<ProcessEntry> ListNamed(std::string_view wanted);
  virtual std::unique_ptr<Process> Open(std::uint32_t id) = 0;
  // Whether the last Open failed because the system refused this program
  // the rights to the process (on Linux, the kernel's ptrace scope).
  virtual bool OpenDenied() const { return false; }
  // The lock of process `id` that a copy of the program holds while it
  // holds that game; by default the machine-wide one (game_lock.h).
  virtual GameLock LockGame(std::uint32_t id) { return GameLock::Take(id); }
};

}  // namespace kelm::platform
