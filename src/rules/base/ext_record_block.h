#pragma once
// ExtRecordBlock: 16 MiB of the game process that takes the place of a part
// of a game object. Allocated once per game process, its address kept in
// MailboxBlock +0 (0x7201940); the head of each of its 8810 records is
// rewritten on every run, the rest of each record stays as the game left it.

#include <array>
#include <cstdint>
#include <span>

#include "patch/site.h"

namespace kelm {

namespace patch {
class WriterContext;
}

inline constexpr std::uint32_t kExtRecordSlot = 0x7201940;  // MailboxBlock +0
inline constexpr std::uint32_t kExtRecordBlockSize = 0x1000000;
inline constexpr std::uint32_t kExtRecordCount = 8810;
inline constexpr std::uint32_t kExtRecordSize = 1904;
inline constexpr std::uint32_t kExtRecordHeadSize = 120;
inline constexpr std::uint32_t kExtRecordLinkOffset = 0x50;  // points at the record's own +0x70

// ExtRecordHead of the record that starts at `record`.
std::array<std::uint8_t, kExtRecordHeadSize> ExtRecordHead(std::uint32_t record);

// Finds or allocates the block; with it, the three game sites in their block
// form and every record head; without it (the allocation was refused), the
// game's own sizes and the sites' unpatched bytes.
void WriteExtRecordBlock(patch::WriterContext& w);

// The three sites with the block, the same without it, and the four size
// dwords written without it.
struct ExtRecordSites {
  std::span<const patch::Patch> withBlock;
  std::span<const patch::Patch> withoutBlock;
  std::span<const patch::Patch> sizesWithoutBlock;
};
const ExtRecordSites& ExtRecordSitePatchSets();
// All of them, for the writer's site table.
std::span<const patch::Patch> ExtRecordSitePatches();

}  // namespace kelm
