#include "patch/installed.h"

#include <algorithm>
#include <iterator>

namespace kelm::patch {

void InstalledStore::InstallBlock(Key game, const Block& block) {
  auto& names = blocks_[game];
  // Every later Apply installs the same blocks again: found, nothing is made.
  if (names.find(block.name) == names.end()) names.emplace(block.name);
}

void InstalledStore::Written(Key game, std::span<const std::pair<std::uint32_t, std::uint32_t>> spans) {
  std::vector<std::pair<std::uint64_t, std::uint64_t>> added;
  added.reserve(spans.size());
  for (const auto& [address, length] : spans)
    if (length > 0) added.emplace_back(address, std::uint64_t{address} + length);
  if (!std::is_sorted(added.begin(), added.end())) std::sort(added.begin(), added.end());
  auto& known = spans_[game];
  // Every later Apply writes what an earlier one did: nothing new to join.
  // Both lists are in address order and the known spans lie apart (so their
  // ends are in order too): for each added span, a search on from the last
  // one's finds the one known span that could hold it, in steps doubling
  // until they pass it, so that a commit of many spans side by side walks
  // the known ones about once and one of a few spans far apart leaps.
  bool allKnown = true;
  auto k = known.begin();
  const auto endsBefore = [](const auto& span, std::uint64_t e) { return span.second < e; };
  for (const auto& [start, end] : added) {
    for (std::size_t step = 1; k != known.end() && k->second < end; step *= 2) {
      const auto ahead = static_cast<std::size_t>(known.end() - k) > step ? k + static_cast<std::ptrdiff_t>(step)
                                                                           : known.end();
      if (ahead == known.end() || ahead->second >= end) {
        k = std::lower_bound(k, ahead, end, endsBefore);
        break;
      }
      k = ahead;
    }
    if (k == known.end() || k->first > start) {
      allKnown = false;
      break;
    }
  }
  if (allKnown) return;
  std::vector<std::pair<std::uint64_t, std::uint64_t>> all;
  all.reserve(known.size() + added.size());
  std::merge(known.begin(), known.end(), added.begin(), added.end(), std::back_inserter(all));
  known.clear();
  for (const auto& [start, end] : all) {
    if (!known.empty() && start <= known.back().second) known.back().second = std::max(known.back().second, end);
    else known.emplace_back(start, end);
  }
}

bool InstalledStore::HasBlock(Key game, std::string_view name) const {
  auto it = blocks_.find(game);
  return it != blocks_.end() && it->second.find(name) != it->second.end();
}

bool InstalledStore::Covered(Key game, std::uint32_t address, std::uint32_t length) const {
  auto p = spans_.find(game);
  if (p == spans_.end()) return false;
  const auto& spans = p->second;
  auto it = std::upper_bound(spans.begin(), spans.end(), std::uint64_t{address},
                             [](std::uint64_t a, const auto& span) { return a < span.first; });
  if (it == spans.begin()) return false;
  --it;
  return it->second >= std::uint64_t{address} + length;
}

void InstalledStore::KeepWindow(Key game, std::string_view step, CommittedWindow window) {
  windows_[game].insert_or_assign(std::string(step), std::move(window));
}

const CommittedWindow* InstalledStore::WindowOf(Key game, std::string_view step) const {
  auto g = windows_.find(game);
  if (g == windows_.end()) return nullptr;
  auto it = g->second.find(step);
  return it == g->second.end() ? nullptr : &it->second;
}

void InstalledStore::Forget(Key game) {
  blocks_.erase(game);
  spans_.erase(game);
  windows_.erase(game);
}

void InstalledStore::Clear() {
  blocks_.clear();
  spans_.clear();
  windows_.clear();
}

InstalledStore& Installed() {
  static InstalledStore store;
  return store;
}

}  // namespace kelm::patch
