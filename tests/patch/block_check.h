#pragma once
// Static checks of code blocks and writers' site tables. Each returns the
// problems found as readable lines, empty when all is sound.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "patch/block.h"
#include "patch/site.h"

namespace kelm::patch::check {

// The block decodes completely outside its data spans; every relative branch
// or call lands on an instruction start inside it, on one of its externs, or
// on an entry of a block of `all`; no 0xCC run and no data span is reached by
// falling through; a value slot in code is exactly an immediate or
// displacement of the value's width.
std::vector<std::string> DecodeProblems(const Block& block, std::span<const Block* const> all);

// A call through a slot of a game object's routine table: `call [reg+slot]`,
// or the tail call `jmp [reg+slot]`, with reg holding the dword the object
// begins with.
struct RoutineTableCall {
  std::uint32_t offset = 0;  // of the call or jump, in the block
  std::uint32_t slot = 0;
};

// The block's calls and tail jumps through any of `slots`, in address order,
// found in its bytes outside data: on some path through the block (its
// branches, its own subroutines, or the bytes in order) the register was
// loaded by `mov reg, [other]` (no displacement, not esp) and not written
// since; a call ends eax, ecx and edx.
std::vector<RoutineTableCall> RoutineTableCalls(const Block& block, std::span<const std::uint32_t> slots);

// Blocks and sites of different owners overlap only inside a block's value,
// slot or site spans.
std::vector<std::string> OverlapProblems(std::span<const Block* const> blocks,
                                         std::span<const SiteTable* const> tables);

// Every given branch of the table's patches decodes to its stated target.
std::vector<std::string> BranchLiteralProblems(const SiteTable& table);

}  // namespace kelm::patch::check
