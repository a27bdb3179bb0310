#pragma once
// The base patch that every Apply writes first (and the game button right
// after starting the game): RuleParamBlock's base slots, the common game
// routines that later writers' blocks call, the hooks that carry ExtMem and
// the flag bytes through scenario and save files, a few fixed values and the
// extended record block. The same on every run.

#include <span>
#include <vector>

#include "patch/block.h"
#include "patch/site.h"

namespace kelm {

class TMainForm;
namespace patch {
class WriterContext;
}

void WriteCommonFunctions(TMainForm& form);
// The same writes through a context the caller holds (benchmarks set its coalescing).
void WriteCommonFunctionsWith(patch::WriterContext& w);

// One write of the fixed part, in the order the writer makes them: a whole
// block, or bytes that are given.
struct CommonFunctionsWrite {
  const patch::Block* block = nullptr;
  patch::Patch patch;
};
std::span<const CommonFunctionsWrite> CommonFunctionsFixedWrites();

// Everything the writer writes outside its blocks, for the registry checks.
const patch::SiteTable& CommonFunctionsSites();

}  // namespace kelm
