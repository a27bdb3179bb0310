#pragma once
// The base patch that every Apply writes first (and the game button right
// after starting the game): RuleParamBlock's base slots, the common game
// routines that later writers' blocks call, the hooks that carry ExtMem and
// the flag bytes through scenario and save files, a few fixed values and the
// extended record block. The same on every run.

#include <span>

#include "patch/fixed_writes.h"
#include "patch/site.h"

namespace kelm {

class TMainForm;
namespace patch {
class WriterContext;
}

void WriteCommonFunctions(TMainForm& form);
// The same writes through a context the caller holds (benchmarks set its coalescing).
void WriteCommonFunctionsWith(patch::WriterContext& w);

// The fixed part, in the order the writer makes its writes.
std::span<const patch::FixedWrite> CommonFunctionsFixedWrites();

// Everything the writer writes outside its blocks, for the registry checks.
const patch::SiteTable& CommonFunctionsSites();

}  // namespace kelm
