#pragma once
// WriteOthersRules: Apply's step 21, the other-rules tab's random mode, its
// support for modified game data, the random scenarios and the rebels.
// The first bad value shows its message and ends the writer with nothing
// of it written.

#include "patch/site.h"

namespace kelm {

class TMainForm;

void WriteOthersRules(TMainForm& form);

// Everything the writer writes outside its blocks, for the registry checks.
const patch::SiteTable& OthersRulesSites();

}  // namespace kelm
