#pragma once
// Encodings of the jumps and calls the writers place at game sites.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kelm::patch {

// A free jump slot as it is left empty: a jump to the next instruction.
inline constexpr std::array<std::uint8_t, 5> kEmptySlot{0xE9, 0x00, 0x00, 0x00, 0x00};

// Distance of a relative branch of `length` bytes at `site` that reaches `target`.
std::int32_t Rel32(std::uint32_t site, std::uint32_t target, std::uint32_t length = 5);

// E9/E8 rel32 at `site` reaching `target`.
std::array<std::uint8_t, 5> JumpBytes(std::uint32_t site, std::uint32_t target);
std::array<std::uint8_t, 5> CallBytes(std::uint32_t site, std::uint32_t target);

// A hook of `length` bytes (at least 5): E9 (jump) or E8 (call) to `target`,
// the rest filled with NOPs.
std::vector<std::uint8_t> HookBytes(std::uint8_t opcode, std::uint32_t site, std::uint32_t target,
                                    std::uint32_t length);

// Where the relative branch that starts `code` (placed at `address`) goes:
// E8/E9 rel32, EB and 70-7F rel8, 0F 80-8F rel32. nullopt for anything else
// or when `code` is too short for the branch.
std::optional<std::uint32_t> BranchTarget(std::uint32_t address, std::span<const std::uint8_t> code);

}  // namespace kelm::patch
