#pragma once
// Byte maps: the final byte of every address a writer wrote, built from what
// a test expects or from what an in-memory game was given, and their
// differences as readable lines.

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "patch/block.h"
#include "platform/memory/memory_process.h"

namespace kelm::test {

using ByteMap = std::map<std::uint32_t, std::uint8_t>;

inline void Put(ByteMap& m, std::uint32_t address, std::vector<std::uint8_t> bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) m[address + static_cast<std::uint32_t>(i)] = bytes[i];
}
inline void PutInt(ByteMap& m, std::uint32_t address, std::uint32_t width, std::uint32_t v) {
  for (std::uint32_t i = 0; i < width; ++i) m[address + i] = static_cast<std::uint8_t>(v >> (8 * i));
}
inline void PutF32(ByteMap& m, std::uint32_t address, float f) {
  std::uint32_t v;
  std::memcpy(&v, &f, 4);
  PutInt(m, address, 4, v);
}
inline void PutBlock(ByteMap& m, const patch::Block& b) {
  Put(m, b.address, {b.bytes.begin(), b.bytes.end()});
}
// A block with some of its named value slots filled.
inline void PutBlockWith(ByteMap& m, const patch::Block& b,
                         std::initializer_list<std::pair<const char*, std::uint32_t>> values) {
  PutBlock(m, b);
  for (const auto& [label, v] : values) {
    const patch::BlockValue& slot = b.value(label);
    PutInt(m, b.address + slot.offset, slot.width, v);
  }
}

// The little-endian word of a block's bytes at `offset`.
inline std::uint32_t BlockWord(const patch::Block& b, std::uint32_t offset) {
  return b.bytes[offset] | (b.bytes[offset + 1] << 8) | (b.bytes[offset + 2] << 16) |
         (static_cast<std::uint32_t>(b.bytes[offset + 3]) << 24);
}

// Differences as readable lines (at most 20), empty when equal.
inline std::string Diff(const ByteMap& expected, const ByteMap& actual) {
  std::ostringstream out;
  int shown = 0;
  auto line = [&](std::uint32_t a, const char* what, int e, int g) {
    if (shown++ < 20)
      out << std::hex << "0x" << a << ": " << what << " expected " << e << " got " << g << "\n";
  };
  for (const auto& [a, v] : expected) {
    auto it = actual.find(a);
    if (it == actual.end()) line(a, "not written,", v, -1);
    else if (it->second != v) line(a, "differs,", v, it->second);
  }
  for (const auto& [a, v] : actual)
    if (!expected.count(a)) line(a, "unexpected write,", -1, v);
  return out.str();
}

// Everything the game was given, byte by byte.
inline ByteMap WrittenMap(const platform::MemoryProcess& game) {
  ByteMap m;
  for (const auto& [address, bytes] : game.WrittenRuns()) Put(m, address, bytes);
  return m;
}

// Whether any write touched `address`.
inline bool WrittenAt(const platform::MemoryProcess& game, std::uint32_t address) {
  for (const auto& w : game.Writes())
    if (address >= w.address && address < w.address + w.bytes.size()) return true;
  return false;
}

}  // namespace kelm::test
