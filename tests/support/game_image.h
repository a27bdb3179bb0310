#pragma once
// The bytes of an in-memory game wherever a set of writes reached, to hold
// against the game after a later Apply: the first address that differs,
// with what it should hold, what it holds and the step that wrote it.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/memory/memory_process.h"

namespace kelm::test {

// Joined runs (address, bytes) in address order.
using GameImage = std::vector<std::pair<std::uint32_t, platform::Bytes>>;

// The game's bytes where `writes` reached; only the writes of `step` unless
// it is empty.
inline GameImage ImageOf(const platform::MemoryProcess& game, const std::vector<platform::WriteRecord>& writes,
                         std::string_view step = {}) {
  std::vector<std::pair<std::uint64_t, std::uint64_t>> spans;
  for (const platform::WriteRecord& w : writes)
    if (step.empty() || w.step == step) spans.emplace_back(w.address, w.address + w.bytes.size());
  std::sort(spans.begin(), spans.end());
  std::vector<std::pair<std::uint64_t, std::uint64_t>> joined;
  for (const auto& s : spans)
    if (!joined.empty() && s.first <= joined.back().second) joined.back().second = std::max(joined.back().second, s.second);
    else joined.push_back(s);
  GameImage image;
  for (const auto& [a, z] : joined)
    image.emplace_back(static_cast<std::uint32_t>(a), game.Peek(static_cast<std::uint32_t>(a), z - a));
  return image;
}

// The first address of `expected` whose byte `game` does not hold, as
// "at 0x… (written by S): the game holds h, expected e", S the last of
// `writes` there (none: no write of them reached it).
inline std::optional<std::string> FirstByteDifference(const platform::MemoryProcess& game, const GameImage& expected,
                                                      const std::vector<platform::WriteRecord>& writes,
                                                      std::string_view expectedIs = "expected") {
  for (const auto& [address, bytes] : expected) {
    const platform::Bytes held = game.Peek(address, bytes.size());
    if (held == bytes) continue;
    std::size_t i = 0;
    while (held[i] == bytes[i]) ++i;
    const std::uint32_t at = address + static_cast<std::uint32_t>(i);
    std::string step = "none";
    for (const platform::WriteRecord& w : writes)
      if (w.address <= at && at < w.address + w.bytes.size()) step = w.step;
    std::ostringstream out;
    out << "at 0x" << std::hex << at << " (written by " << step << "): the game holds " << int{held[i]} << ", "
        << expectedIs << " " << int{bytes[i]};
    return out.str();
  }
  return std::nullopt;
}

}  // namespace kelm::test
