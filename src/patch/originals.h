#pragma once
// The game's own bytes at sites whose unpatched form is not known to the
// program: read from the game before this run's first patch of a site and
// kept for that game process while the program runs, so that switching the
// option off can put them back. Where the game's record says another run's
// rule bytes may be at a site (run_record.h), its bytes are not the game's
// and nothing is kept.

#include <cstdint>
#include <map>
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
  // Drops what is kept of a game: it ended.
  void Forget(platform::ProcessKey game);
  void Clear() { kept_.clear(); }

 private:
  std::map<std::tuple<platform::ProcessKey, std::uint32_t, std::uint32_t>, std::vector<std::uint8_t>> kept_;
};

// The program's store.
OriginalsStore& Originals();

}  // namespace kelm::patch
