#pragma once
// Code placed in the emulator's scratch memory that sets up what the game's
// code around a hook would (pushes, a register) and then jumps to a block.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "patch/emu.h"

namespace kelm::test {

inline std::uint32_t Trampoline(emu::Emu& e, std::vector<std::uint8_t> code, std::uint32_t jumpTo) {
  const std::uint32_t at = e.Alloc(64);
  const std::uint32_t from = at + static_cast<std::uint32_t>(code.size()) + 5;
  const std::uint32_t rel = jumpTo - from;
  code.insert(code.end(), {0xE9, static_cast<std::uint8_t>(rel), static_cast<std::uint8_t>(rel >> 8),
                           static_cast<std::uint8_t>(rel >> 16), static_cast<std::uint8_t>(rel >> 24)});
  e.Write(at, code);
  return at;
}

// push imm32
inline std::vector<std::uint8_t> PushImm(std::uint32_t v) {
  return {0x68, static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
          static_cast<std::uint8_t>(v >> 24)};
}

}  // namespace kelm::test
