#pragma once
// A writer's fixed sequence: whole blocks and given bytes, in the order the
// game gets them. The same list gives the writer's given patches to the
// registry checks.

#include <cstdint>
#include <span>
#include <vector>

#include "patch/block.h"
#include "patch/site.h"

namespace kelm::patch {

class WriterContext;

// A whole block, or bytes that are given.
struct FixedWrite {
  const Block* block = nullptr;
  Patch patch;
};

inline FixedWrite BlockWrite(const Block& block) { return {&block, {}}; }
inline FixedWrite BytesWrite(std::uint32_t address, std::vector<std::uint8_t> bytes,
                             std::vector<GivenBranch> branches = {}) {
  return {nullptr, {address, std::move(bytes), std::move(branches)}};
}

void Write(WriterContext& w, const FixedWrite& write);
void WriteAll(WriterContext& w, std::span<const FixedWrite> writes);
// Appends the given patches of `writes` (not the blocks) to `table`.
void AddGivenPatches(SiteTable& table, std::span<const FixedWrite> writes);

}  // namespace kelm::patch
