#include "patch/installed.h"

#include <algorithm>

namespace kelm::patch {

void InstalledStore::InstallBlock(std::uint32_t process, const Block& block) {
  blocks_[process].emplace(block.name);
  Written(process, block.address, block.length());
}

void InstalledStore::Written(std::uint32_t process, std::uint32_t address, std::uint32_t length) {
  if (length == 0) return;
  auto& spans = spans_[process];
  std::uint64_t start = address, end = std::uint64_t{address} + length;
  auto it = spans.upper_bound(start);
  if (it != spans.begin()) {
    auto before = std::prev(it);
    if (before->second >= start) it = before;
  }
  while (it != spans.end() && it->first <= end) {
    start = std::min(start, it->first);
    end = std::max(end, it->second);
    it = spans.erase(it);
  }
  spans.emplace(start, end);
}

bool InstalledStore::HasBlock(std::uint32_t process, std::string_view name) const {
  auto it = blocks_.find(process);
  return it != blocks_.end() && it->second.find(name) != it->second.end();
}

bool InstalledStore::Covered(std::uint32_t process, std::uint32_t address,
                             std::uint32_t length) const {
  auto p = spans_.find(process);
  if (p == spans_.end()) return false;
  const auto& spans = p->second;
  auto it = spans.upper_bound(address);
  if (it == spans.begin()) return false;
  --it;
  return it->second >= std::uint64_t{address} + length;
}

void InstalledStore::Clear() {
  blocks_.clear();
  spans_.clear();
}

InstalledStore& Installed() {
  static InstalledStore store;
  return store;
}

const Block* BlockHolding(std::uint32_t address, std::uint32_t length) {
  const std::uint64_t end = std::uint64_t{address} + length;
  for (const Block* b : AllBlocks())
    if (address >= b->address && end <= b->end()) return b;
  return nullptr;
}

}  // namespace kelm::patch
