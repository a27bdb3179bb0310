/*
 * Keeps the game's own bytes per game, address and length, and which kept-site groups have
 * anything kept, until that game is forgotten.
 */
#include "patch/originals.h"

#include <iterator>

namespace kelm::patch {

const std::vector<std::uint8_t>* OriginalsStore::Find(platform::ProcessKey game, std::uint32_t address,
                                                      std::uint32_t length) const {
  // The length is part of the key, so bytes kept at the same address with another length are not
  // found.
  auto it = kept_.find({game, address, length});
  return it == kept_.end() ? nullptr : &it->second;
}

void OriginalsStore::Keep(platform::ProcessKey game, std::uint32_t address, std::vector<std::uint8_t> bytes,
                          std::optional<std::uint8_t> group) {
  auto length = static_cast<std::uint32_t>(bytes.size());
  // try_emplace leaves bytes kept earlier in place, so the first read of a site stays the one put
  // back.
  kept_.try_emplace({game, address, length}, std::move(bytes));
  // The group is noted even when the site's bytes were kept already.
  if (group) groups_.emplace(game, *group);
}

void OriginalsStore::Forget(platform::ProcessKey game) {
  // Erases each entry whose key begins with the game; erase hands back the next iterator, so the
  // walk goes on.
  for (auto it = kept_.begin(); it != kept_.end();)
    it = std::get<0>(it->first) == game ? kept_.erase(it) : std::next(it);
  for (auto it = groups_.begin(); it != groups_.end();) it = it->first == game ? groups_.erase(it) : std::next(it);
}

OriginalsStore& Originals() {
  static OriginalsStore store;
  return store;
}

}  // namespace kelm::patch
