#pragma once
// The auras' game memory and hooks, for WriteAuraRules and its site table.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "patch/block.h"
#include "patch/site.h"

namespace kelm::shelter {

inline constexpr int kAuraSlots = 8;  // 0 the base aura, 1..6 the extra auras, 7 unused
inline constexpr int kAttributeCount = 5;
inline constexpr std::uint8_t kNoAttribute = 0xFF;

// AuraTable: five rows of a byte per slot, then a colour per slot.
struct AuraTable {
  std::array<std::uint8_t, kAuraSlots> attribute{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
  std::array<std::uint8_t, kAuraSlots> threshold{90, 90, 90, 90, 90, 90, 90, 0};
  std::array<std::uint8_t, kAuraSlots> mul{50, 50, 50, 50, 50, 50, 50, 0};
  std::array<std::uint8_t, kAuraSlots> min{5, 5, 5, 5, 5, 5, 5, 0};
  std::array<std::uint8_t, kAuraSlots> max{50, 50, 30, 50, 50, 50, 50, 0};
  std::array<std::uint32_t, kAuraSlots> color{};
};
inline constexpr std::uint32_t kAuraTable = 0x912340;
inline constexpr std::uint32_t kAuraTableSize = 72;
std::array<std::uint8_t, kAuraTableSize> AuraTableBytes(const AuraTable& table);

// The base aura's range and level thresholds while it is off.
inline constexpr std::uint32_t kRangeOff = 1;
inline constexpr std::uint32_t kThresholdsOff[3] = {90, 96, 100};

// The blocks every run writes before a control is read.
std::span<const patch::Block* const> SharedAuraBlocks();

// A hook of an aura into other code: its site, the block it reaches,
// whether it calls it (else jumps), and whether the host is a code block
// (else code whose bytes its writer gives, which declares the slot itself).
struct AuraHook {
  std::uint32_t site;
  const patch::Block* block;
  bool call;
  bool inHostBlock;
};
// Free slots of other writers' code that the auras fill, by slot 0..6.
std::vector<AuraHook> HostHooks(int slot);

// Game sites of the auras' own: the hook's switched-on and switched-off bytes.
struct GameHook {
  patch::Patch on;
  patch::Patch off;
};
const GameHook& AssistHook();   // 0x58721a, extra aura 5
const GameHook& DisplayHook();  // 0x5a17de, the base aura's display
std::span<const patch::Patch> FixedAuraPatches();

// The sixth aura restoring command power: the add routine of the army
// writer's command-power block, and the display kind.
inline constexpr std::uint32_t kCommandPowerAdd = 0x911b70;
inline constexpr std::uint32_t kCommandPowerKind = 7;

// Range messages of an extra aura, joined from its check box's caption.
std::string ThresholdMessage(const std::string& caption);
std::string MulMessage(const std::string& caption);
std::string MinMessage(const std::string& caption);
std::string MaxMessage(const std::string& caption);
std::string ColorMessage(const std::string& caption);

}  // namespace kelm::shelter
