#pragma once
// Static checks of code blocks and writers' site tables. Each returns the
// problems found as readable lines, empty when all is sound.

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

// Blocks and sites of different owners overlap only inside a block's value,
// slot or site spans.
std::vector<std::string> OverlapProblems(std::span<const Block* const> blocks,
                                         std::span<const SiteTable* const> tables);

// Every given branch of the table's patches decodes to its stated target.
std::vector<std::string> BranchLiteralProblems(const SiteTable& table);

}  // namespace kelm::patch::check
