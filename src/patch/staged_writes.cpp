#include "patch/staged_writes.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace kelm::patch {

namespace {

// Staging memory handed on from one store to the next on this thread.
thread_local std::vector<std::uint8_t> t_spareArena;

}  // namespace

StagedWrites::StagedWrites() {
  arena_.swap(t_spareArena);
  arena_.clear();
}

StagedWrites::~StagedWrites() {
  if (arena_.capacity() <= t_spareArena.capacity()) return;
  arena_.clear();
  t_spareArena.swap(arena_);
}

void StagedWrites::Clear() {
  arena_.clear();
  log_.clear();
}

void StagedWrites::Put(std::uint32_t address, const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  log_.push_back({address, arena_.size(), size, static_cast<std::uint32_t>(size), 1});
  arena_.insert(arena_.end(), data, data + size);
}

std::uint8_t* StagedWrites::Table(std::uint32_t address, std::uint32_t stride, std::size_t recordSize,
                                  std::uint32_t count) {
  if (recordSize == 0 || count == 0) return arena_.data() + arena_.size();
  if (recordSize > stride) throw std::invalid_argument("table records must be no longer than their stride");
  if (std::uint64_t{address} + std::uint64_t{stride} * (count - 1) + recordSize > 0x100000000ull)
    throw std::out_of_range("table past the end of the address space");
  const std::size_t offset = arena_.size();
  log_.push_back({address, offset, recordSize, stride, count});
  arena_.resize(offset + recordSize * count);
  return arena_.data() + offset;
}

// The union of the staged writes as runs apart from one another (touching
// writes join), each holding the bytes the last write to every address left.
// A run of one write, or of touching writes whose bytes follow one another
// in the arena, points into the arena itself; only runs where writes
// overlap, or touch from apart in the arena, are laid out anew in `bytes`.
std::vector<platform::WriteRun> StagedWrites::Merge(std::vector<std::uint8_t>& bytes) const {
  struct Item {
    std::uint64_t address;
    const std::uint8_t* data;
    std::size_t size;
    std::size_t made;  // its place in the order of staging
  };
  // The pieces by address. When their extents lie apart, their records in
  // that order are in address order too (a table's records are), so only
  // the pieces need sorting; otherwise every record is sorted.
  std::vector<std::size_t> pieces(log_.size());
  std::vector<std::size_t> firstMade(log_.size());
  std::size_t items = 0;
  for (std::size_t i = 0; i < log_.size(); ++i) {
    pieces[i] = i;
    firstMade[i] = items;
    items += log_[i].count;
  }
  const auto startOf = [&](std::size_t i) { return std::uint64_t{log_[i].address}; };
  const auto endOf = [&](std::size_t i) {
    const Piece& p = log_[i];
    return std::uint64_t{p.address} + std::uint64_t{p.stride} * (p.count - 1) + p.size;
  };
  const auto byStart = [&](std::size_t a, std::size_t b) { return startOf(a) < startOf(b); };
  // Ties keep the order staged: by start, then by index (as a stable sort
  // would, without its buffer).
  if (!std::is_sorted(pieces.begin(), pieces.end(), byStart))
    std::sort(pieces.begin(), pieces.end(), [&](std::size_t a, std::size_t b) {
      return startOf(a) < startOf(b) || (startOf(a) == startOf(b) && a < b);
    });
  bool apart = true;
  for (std::size_t i = 1; i < pieces.size() && apart; ++i) apart = endOf(pieces[i - 1]) <= startOf(pieces[i]);

  // Kept from one commit to the next, like the staging memory.
  thread_local std::vector<Item> order;
  order.clear();
  order.reserve(items);
  const auto add = [&](std::size_t i) {
    const Piece& p = log_[i];
    for (std::uint32_t k = 0; k < p.count; ++k)
      order.push_back({std::uint64_t{p.address} + std::uint64_t{p.stride} * k, arena_.data() + p.offset + p.size * k,
                       p.size, firstMade[i] + k});
  };
  if (apart) {
    for (std::size_t i : pieces) add(i);
  } else {
    for (std::size_t i = 0; i < log_.size(); ++i) add(i);
    std::sort(order.begin(), order.end(), [](const Item& a, const Item& b) {
      return a.address < b.address || (a.address == b.address && a.made < b.made);
    });
  }

  std::vector<platform::WriteRun> runs;
  std::vector<std::pair<std::size_t, std::size_t>> laidOut;  // run, offset into bytes
  std::vector<Item> group;
  for (std::size_t i = 0; i < order.size();) {
    std::size_t j = i + 1;
    std::uint64_t end = order[i].address + order[i].size;
    bool chain = true;  // touching only, and following one another in the arena
    while (j < order.size() && order[j].address <= end) {
      chain = chain && order[j].address == end && order[j - 1].data + order[j - 1].size == order[j].data;
      end = std::max(end, order[j].address + order[j].size);
      ++j;
    }
    const auto start = static_cast<std::uint32_t>(order[i].address);
    const auto size = static_cast<std::size_t>(end - order[i].address);
    if (chain) {
      runs.push_back({start, order[i].data, size});
    } else {
      group.assign(order.begin() + static_cast<std::ptrdiff_t>(i), order.begin() + static_cast<std::ptrdiff_t>(j));
      std::sort(group.begin(), group.end(), [](const Item& a, const Item& b) { return a.made < b.made; });
      const std::size_t offset = bytes.size();
      bytes.resize(offset + size);
      for (const Item& e : group)  // in the order made: later writes win
        std::memcpy(bytes.data() + offset + (e.address - order[i].address), e.data, e.size);
      laidOut.emplace_back(runs.size(), offset);
      runs.push_back({start, nullptr, size});
    }
    i = j;
  }
  for (const auto& [run, offset] : laidOut) runs[run].data = bytes.data() + offset;
  return runs;
}

void StagedWrites::Overlay(std::uint32_t address, std::uint8_t* buffer, std::size_t size) const {
  const std::uint64_t start = address, end = start + size;
  for (const Piece& p : log_) {
    // Only the records of a table that can meet the range.
    std::uint64_t k = 0, last = p.count;
    if (p.count > 1) {
      if (start > p.address) k = std::min<std::uint64_t>((start - p.address) / p.stride, p.count);
      last = end <= p.address ? 0 : std::min<std::uint64_t>((end - 1 - p.address) / p.stride + 1, p.count);
    }
    for (; k < last; ++k) {
      const std::uint64_t at = std::uint64_t{p.address} + std::uint64_t{p.stride} * k;
      const std::uint64_t from = std::max(start, at);
      const std::uint64_t to = std::min(end, at + p.size);
      if (from < to)
        std::memcpy(buffer + (from - start), arena_.data() + p.offset + p.size * k + (from - at), to - from);
    }
  }
}

bool StagedWrites::Covers(std::uint32_t address, std::uint32_t length) const {
  std::vector<std::pair<std::uint64_t, std::uint64_t>> spans;
  const std::uint64_t end = std::uint64_t{address} + length;
  ForEach([&](const Element& e) {
    const std::uint64_t eEnd = e.address + e.size;
    if (eEnd > address && e.address < end) spans.emplace_back(e.address, eEnd);
  });
  std::sort(spans.begin(), spans.end());
  std::uint64_t covered = address;
  for (const auto& [from, to] : spans) {
    if (from > covered) break;
    covered = std::max(covered, to);
  }
  return covered >= end;
}

}  // namespace kelm::patch
