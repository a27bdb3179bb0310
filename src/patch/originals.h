#pragma once
// The game's own bytes at sites whose unpatched form is not known to the
// program: read from the game before this run's first patch of a site and
// kept for that game process while the program runs, so that switching the
// option off can put them back. Where the game's record says another run's
// rule bytes may be at a site (run_record.h), its bytes are not the game's
// and nothing is kept.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/process.h"

namespace kelm::patch {

class OriginalsStore {
 public:
  // The kept bytes of (game, address, length), or nullptr.
  const std::vector<std::uint8_t>* Find(platform::ProcessKey game, std::uint32_t address,
                                        std::uint32_t length) const;
  // Keeps bytes unless something is kept for the site already; `group`
  // names the rule's group of kept sites (KeptSites, run_record.h) that the
  // site belongs to, where it has one.
  void Keep(platform::ProcessKey game, std::uint32_t address, std::vector<std::uint8_t> bytes,
            std::optional<std::uint8_t> group = std::nullopt);
  // Whether anything of the group's sites is kept for the game.
  bool KeptAny(platform::ProcessKey game, std::uint8_t group) const { return groups_.contains({game, group}); }
  // Drops what is kept of a game: it ended.
  void Forget(platform::ProcessKey game);
  void Clear() {
    kept_.clear();
    groups_.clear();
  }

 private:
  std::map<std::tuple<platform::ProcessKey, std::uint32_t, std::uint32_t>, std::vector<std::uint8_t>> kept_;
  std::set<std::pair<platform::ProcessKey, std::uint8_t>> groups_;
};

// The program's store.
OriginalsStore& Originals();

}  // namespace kelm::patch
