#pragma once
// The game's own bytes at sites whose unpatched form is not known to the
// program: read from the game before the first patch of a site and kept for
// that game process while the program runs, so that switching the option off
// can put them back. In a game patched before (an earlier run of the
// program, or another copy of it, committed rules into it; app/patched_before.h
// decides) a site's bytes may be that run's: they are not kept, and the off
// form of a site with nothing kept writes nothing.

#include <cstdint>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "platform/process.h"

namespace kelm::patch {

class OriginalsStore {
 public:
  // The kept bytes of (game, address, length), or nullptr.
  const std::vector<std::uint8_t>* Find(platform::ProcessKey game, std::uint32_t address,
                                        std::uint32_t length) const;
  // Keeps bytes unless something is kept for the site already.
  void Keep(platform::ProcessKey game, std::uint32_t address, std::vector<std::uint8_t> bytes);
  // Once patched before, a game stays so while it runs.
  void SetPatchedBefore(platform::ProcessKey game) { patchedBefore_.insert(game); }
  bool PatchedBefore(platform::ProcessKey game) const { return patchedBefore_.contains(game); }
  // Drops what is kept of a game: it ended.
  void Forget(platform::ProcessKey game);
  void Clear() {
    kept_.clear();
    patchedBefore_.clear();
  }

 private:
  std::map<std::tuple<platform::ProcessKey, std::uint32_t, std::uint32_t>, std::vector<std::uint8_t>> kept_;
  std::set<platform::ProcessKey> patchedBefore_;
};

// The program's store.
OriginalsStore& Originals();

// Whether `game` (none: false) was patched before, as the store has it.
bool GamePatchedBefore(const platform::Process* game);

}  // namespace kelm::patch
