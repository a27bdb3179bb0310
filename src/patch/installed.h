#pragma once
// What committed writers have put into each game process during this run of
// the program: the code blocks they installed and the spans they wrote. A
// writer that fills a slot of another writer's block, or rewrites a site of
// its in-place code, asks here first (WriterContext::HostInstalled), so that
// a host whose writer stopped at a bad value, or never ran, is not patched
// into bytes that are not its code.
//
// It also knows where a writer's bytes lie over an earlier writer's of the
// same run (a slot or a value in another writer's block, a byte in its
// in-place code, a row of factors), and what lay under them. An earlier
// writer that rewrites its code there as it was keeps the later writer's
// bytes as the game holds them, so that a later writer stopped at a bad
// value (or never reached) leaves its part of the game as its last run did;
// one that writes other bytes there now takes them over. A later writer
// that no longer writes such bytes puts back what lay under them.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "patch/block.h"
#include "platform/process.h"

namespace kelm::patch {

class InstalledStore {
 public:
  // A block whose bytes went in with the spans its writer wrote.
  void InstallBlock(std::uint32_t process, const Block& block);
  // Spans (address, length) a committed writer wrote.
  void Written(std::uint32_t process, std::span<const std::pair<std::uint32_t, std::uint32_t>> spans);
  void Written(std::uint32_t process, std::uint32_t address, std::uint32_t length) {
    const std::pair<std::uint32_t, std::uint32_t> span{address, length};
    Written(process, std::span(&span, 1));
  }

  // A run of writers into the process begins (each Apply; the package
  // tab's own apply goes on the last): a writer's bytes lie over those of
  // the writers before it in it.
  void BeginRun(std::uint32_t process);
  using GameReader = std::function<bool(std::uint32_t address, std::uint8_t* to, std::size_t size)>;
  // `writer`'s merged runs, in address order, before they go into the game:
  // laid over with the later writers' bytes it keeps, joined by what lay
  // under its own bytes that it no longer writes; notes its bytes that now
  // lie over earlier writers' (reading what lay under them). Changed bytes
  // live in `storage`.
  void LayOver(std::uint32_t process, std::string_view writer, std::vector<platform::WriteRun>& runs,
               std::deque<std::vector<std::uint8_t>>& storage, const GameReader& read);
  // The runs the writer's commit wrote.
  void WrittenBy(std::uint32_t process, std::string_view writer, std::span<const platform::WriteRun> runs);

  bool HasBlock(std::uint32_t process, std::string_view name) const;
  // Whether committed writes cover address..address+length whole.
  bool Covered(std::uint32_t process, std::uint32_t address, std::uint32_t length) const;
  // Drops what is known of a process: it ended, and its id may come back
  // as another game's.
  void Forget(std::uint32_t process);
  void Clear();

 private:
  std::map<std::uint32_t, std::set<std::string, std::less<>>> blocks_;
  // Per process: disjoint, non-touching spans (start, end) in address order.
  std::map<std::uint32_t, std::vector<std::pair<std::uint64_t, std::uint64_t>>> spans_;

  using Spans = std::vector<std::pair<std::uint64_t, std::uint64_t>>;  // (start, end), in address order
  // A writer's bytes over earlier writers': where, the bytes its last commit
  // wrote there, and what lay under them from `underStart` on (a few bytes
  // either side, so that a rewrite of a different instruction there is told
  // from the same one).
  struct Overlay {
    std::uint64_t start;
    std::uint64_t end;
    std::string writer;
    std::vector<std::uint8_t> bytes;
    std::uint64_t underStart;
    std::vector<std::uint8_t> under;
  };
  struct WriterRuns {
    std::uint64_t run = 0;  // the run of the writer's last commit
    Spans spans;
    Spans fresh;  // of those, the ones its commit before had not written
  };
  struct Layers {
    std::uint64_t run = 0;
    std::map<std::string, WriterRuns, std::less<>> writers;
    std::vector<Overlay> overlays;  // apart from one another, in address order
  };
  std::map<std::uint32_t, Layers> layers_;

  bool WrittenBefore(std::uint32_t process, std::uint64_t start, std::uint64_t end) const;
};

// The program's store.
InstalledStore& Installed();

}  // namespace kelm::patch
