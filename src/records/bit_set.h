#pragma once
// Sets of small numbers held as bytes: n is bit n % 8 (least significant
// first) of byte n / 8.

#include <cstddef>
#include <cstdint>
#include <span>

namespace kelm::records {

// False for n outside the set.
inline bool BitOf(std::span<const std::uint8_t> set, std::int32_t n) {
  if (n < 0 || static_cast<std::size_t>(n) >= set.size() * 8) return false;
  return ((set[static_cast<std::size_t>(n) / 8] >> (n % 8)) & 1) != 0;
}

// Changes that one bit; nothing for n outside the set.
inline void SetBitOf(std::span<std::uint8_t> set, std::int32_t n, bool on) {
  if (n < 0 || static_cast<std::size_t>(n) >= set.size() * 8) return;
  const auto bit = static_cast<std::uint8_t>(1u << (n % 8));
  std::uint8_t& byte = set[static_cast<std::size_t>(n) / 8];
  byte = static_cast<std::uint8_t>(on ? byte | bit : byte & ~bit);
}

}  // namespace kelm::records
