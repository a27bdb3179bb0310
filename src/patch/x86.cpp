/*
 * Builds and reads x86 relative branches. Rel32 measures the displacement from the end of the
 * branch instruction, and Rel32Bytes writes it little-endian after the opcode for the 5-byte jump
 * and call. HookBytes pads that 5-byte head with 0x90 so it covers a longer site. BranchTarget
 * works the other way, adding the signed displacement to the address just after the instruction.
 */
#include "patch/x86.h"

#include <stdexcept>

namespace kelm::patch {

std::int32_t Rel32(std::uint32_t site, std::uint32_t target, std::uint32_t length) {
  // Unsigned wrap-around makes backward targets come out negative: site 0x1000, target 0x0F00 and
  // length 5 give 0x0F00 - 0x1005 = -0x105.
  return static_cast<std::int32_t>(target - (site + length));
}

namespace {
std::array<std::uint8_t, 5> Rel32Bytes(std::uint8_t opcode, std::uint32_t site,
                                       std::uint32_t target) {
  auto rel = static_cast<std::uint32_t>(Rel32(site, target));
  return {opcode, static_cast<std::uint8_t>(rel), static_cast<std::uint8_t>(rel >> 8),
          static_cast<std::uint8_t>(rel >> 16), static_cast<std::uint8_t>(rel >> 24)};
}

std::uint32_t Le32(std::span<const std::uint8_t> b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
}  // namespace

std::array<std::uint8_t, 5> JumpBytes(std::uint32_t site, std::uint32_t target) {
  return Rel32Bytes(0xE9, site, target);
}

std::array<std::uint8_t, 5> CallBytes(std::uint32_t site, std::uint32_t target) {
  return Rel32Bytes(0xE8, site, target);
}

std::vector<std::uint8_t> HookBytes(std::uint8_t opcode, std::uint32_t site, std::uint32_t target,
                                    std::uint32_t length) {
  if (length < 5) throw std::invalid_argument("a hook needs at least 5 bytes");
  if (opcode != 0xE8 && opcode != 0xE9) throw std::invalid_argument("a hook is E8 or E9");
  auto head = Rel32Bytes(opcode, site, target);
  std::vector<std::uint8_t> out(head.begin(), head.end());
  // Every byte past the first five becomes a NOP, so a length of 7 gives E9, rel32, 90, 90.
  out.resize(length, 0x90);
  return out;
}

std::optional<std::uint32_t> BranchTarget(std::uint32_t address, std::span<const std::uint8_t> code) {
  if (code.empty()) return std::nullopt;
  std::uint8_t op = code[0];
  if ((op == 0xE8 || op == 0xE9) && code.size() >= 5) return address + 5 + Le32(code, 1);
  // The rel8 is sign-extended before it is added, so EB FE at 0x1000 gives 0x1000 + 2 - 2 =
  // 0x1000, a jump to itself.
  if ((op == 0xEB || (op >= 0x70 && op <= 0x7F)) && code.size() >= 2)
    return address + 2 + static_cast<std::uint32_t>(static_cast<std::int8_t>(code[1]));
  if (op == 0x0F && code.size() >= 6 && code[1] >= 0x80 && code[1] <= 0x8F)
    return address + 6 + Le32(code, 2);
  return std::nullopt;
}

}  // namespace kelm::patch
