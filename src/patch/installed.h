#pragma once
// What this run of the program knows of each game process: the code blocks
// committed writers installed in it and the spans their runs that went in
// wrote, and the window each step's writer read at its last commit into
// that game. A writer that fills a slot of another writer's block, or
// rewrites a site of its in-place code, asks here first
// (WriterContext::HostInstalled), so that a host whose writer stopped at a
// bad value, or never ran, is not patched into bytes that are not its code.
// A game is known by its id and its start (platform::ProcessKey): a later
// game given the same id starts with nothing known.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "form/window_state.h"
#include "patch/block.h"
#include "platform/process.h"

namespace kelm::patch {

// What a step's writer read at its last commit into a game: when that
// Apply ran ("12:30:05") and the whole window as it stood then (shared by
// the steps that read the same); and what it handed on.
struct CommittedWindow {
  std::string time;
  std::shared_ptr<const WindowState> window;
  std::vector<std::int32_t> handOvers;
};

class InstalledStore {
 public:
  using Key = platform::ProcessKey;
  // A block whose bytes all went in.
  void InstallBlock(Key game, const Block& block);
  // Spans (address, length) a committed writer wrote.
  void Written(Key game, std::span<const std::pair<std::uint32_t, std::uint32_t>> spans);
  void Written(Key game, std::uint32_t address, std::uint32_t length) {
    const std::pair<std::uint32_t, std::uint32_t> span{address, length};
    Written(game, std::span(&span, 1));
  }

  bool HasBlock(Key game, std::string_view name) const;
  // Whether committed writes cover address..address+length whole.
  bool Covered(Key game, std::uint32_t address, std::uint32_t length) const;

  // A step committed into the game over this window.
  void KeepWindow(Key game, std::string_view step, CommittedWindow window);
  // The window of the step's last commit into the game, or nullptr.
  const CommittedWindow* WindowOf(Key game, std::string_view step) const;

  // Drops what is known of a game: it ended.
  void Forget(Key game);
  void Clear();

 private:
  std::map<Key, std::set<std::string, std::less<>>> blocks_;
  // Per game: disjoint, non-touching spans (start, end) in address order.
  std::map<Key, std::vector<std::pair<std::uint64_t, std::uint64_t>>> spans_;
  std::map<Key, std::map<std::string, CommittedWindow, std::less<>>> windows_;
};

// The program's store.
InstalledStore& Installed();

}  // namespace kelm::patch
