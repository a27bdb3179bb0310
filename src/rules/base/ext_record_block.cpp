#include "rules/base/ext_record_block.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "form/main_form.h"
#include "patch/writer_context.h"

namespace kelm {

namespace {

constexpr std::uint32_t kClassTable = 0x769c20;
constexpr std::uint32_t kUnusedSize = 0x80;      // the game's own size where the block is missing

// The game's code adds 0x52050 to an object there; with the block it loads
// (or adds) the block's address from the slot instead.
const std::vector<patch::Patch> kWithBlock = {
    {0x411aef, {0x8B, 0x0D, 0x40, 0x19, 0x20, 0x07}, {}},
    {0x411b17, {0x8B, 0x0D, 0x40, 0x19, 0x20, 0x07, 0x51}, {}},
    {0x411d65, {0x03, 0x15, 0x40, 0x19, 0x20, 0x07, 0x90}, {}},
};
const std::vector<patch::Patch> kWithoutBlock = {
    {0x411aef, {0x81, 0xC1, 0x50, 0x20, 0x05, 0x00}, {}},
    {0x411b17, {0x8D, 0x86, 0x50, 0x20, 0x05, 0x00, 0x50}, {}},
    {0x411d65, {0x8D, 0x94, 0x0A, 0x50, 0x20, 0x05, 0x00}, {}},
};
const std::vector<patch::Patch> kSizesWithoutBlock = {
    {0x411ae6, {kUnusedSize, 0, 0, 0}, {}},
    {0x411b0c, {kUnusedSize, 0, 0, 0}, {}},
    {0xa5fa24, {kUnusedSize, 0, 0, 0}, {}},
    {0x56fd4c, {kUnusedSize, 0, 0, 0}, {}},
};

void PutU32(std::uint8_t* at, std::uint32_t v) {
  at[0] = static_cast<std::uint8_t>(v);
  at[1] = static_cast<std::uint8_t>(v >> 8);
  at[2] = static_cast<std::uint8_t>(v >> 16);
  at[3] = static_cast<std::uint8_t>(v >> 24);
}

// The block's address from its slot, allocating it when the slot is empty.
// 0 when there is none: the allocation was refused, or its address did not
// reach the slot, which the patched sites read. Like the allocation, which
// cannot be taken back, the slot is written at once (not staged with the
// writer), so that the game holds it before the sites that read it are
// patched and a slot that refuses the write is seen.
std::uint32_t FindOrAllocate(patch::WriterContext& w) {
  std::uint32_t address = w.ReadU32(kExtRecordSlot).value_or(0);
  if (address != 0) return address;
  platform::Process* game = w.form.GameProcess.get();
  const std::optional<std::uint32_t> allocated = game ? game->Allocate(kExtRecordBlockSize) : std::nullopt;
  if (!allocated || *allocated == 0) return 0;
  std::uint8_t slot[4];
  PutU32(slot, *allocated);
  game->Write(kExtRecordSlot, slot, sizeof slot);
  std::uint8_t back[4] = {};
  if (!w.ReadGame(kExtRecordSlot, back, sizeof back) || !std::equal(back, back + 4, slot)) return 0;
  return *allocated;
}

}  // namespace

std::array<std::uint8_t, kExtRecordHeadSize> ExtRecordHead(std::uint32_t record) {
  std::array<std::uint8_t, kExtRecordHeadSize> head{};
  PutU32(&head[0x00], kClassTable);
  // A 4 x 4 identity matrix of floats at +0x10.
  for (std::uint32_t i = 0; i < 4; ++i) PutU32(&head[0x10 + i * 0x14], 0x3F800000);
  PutU32(&head[kExtRecordLinkOffset], record + 0x70);
  PutU32(&head[0x54], 28);
  PutU32(&head[0x6C], 1);
  return head;
}

void WriteExtRecordBlock(patch::WriterContext& w) {
  const std::uint32_t block = FindOrAllocate(w);
  if (block == 0) {
    w.Write(kSizesWithoutBlock);
    w.Write(kWithoutBlock);
    return;
  }
  w.Write(kWithBlock);
  // Every head (its link included) as one table write. The heads differ
  // only in their links, which point into their own records: each is the
  // first one's bytes with the first link moved on by its record's offset.
  const auto first = ExtRecordHead(block);
  const std::uint8_t* link = &first[kExtRecordLinkOffset];
  const std::uint32_t firstLink = link[0] | link[1] << 8 | link[2] << 16 | static_cast<std::uint32_t>(link[3]) << 24;
  w.Table(block, kExtRecordSize, kExtRecordHeadSize, kExtRecordCount, [&](std::uint32_t k, std::span<std::uint8_t> head) {
    std::memcpy(head.data(), first.data(), first.size());
    PutU32(&head[kExtRecordLinkOffset], firstLink + k * kExtRecordSize);
  });
}

const ExtRecordSites& ExtRecordSitePatchSets() {
  static const ExtRecordSites sites{kWithBlock, kWithoutBlock, kSizesWithoutBlock};
  return sites;
}

std::span<const patch::Patch> ExtRecordSitePatches() {
  static const std::vector<patch::Patch> all = [] {
    std::vector<patch::Patch> v;
    for (const auto* set : {&kSizesWithoutBlock, &kWithBlock, &kWithoutBlock})
      v.insert(v.end(), set->begin(), set->end());
    return v;
  }();
  return all;
}

}  // namespace kelm
