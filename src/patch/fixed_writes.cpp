/*
 * Plays a writer's fixed sequence into a WriterContext in list order and feeds its byte patches to
 * the registry checks.
 */
#include "patch/fixed_writes.h"

#include "patch/writer_context.h"

namespace kelm::patch {

void Write(WriterContext& w, const FixedWrite& write) {
  // A set block takes precedence, and the entry's patch is then ignored.
  if (write.block)
    w.Block(*write.block);
  else
    w.Write(write.patch);
}

void WriteAll(WriterContext& w, std::span<const FixedWrite> writes) {
  for (const FixedWrite& write : writes) Write(w, write);
}

void AddGivenPatches(SiteTable& table, std::span<const FixedWrite> writes) {
  for (const FixedWrite& write : writes)
    if (!write.block) table.patches.push_back(write.patch);
}

}  // namespace kelm::patch
