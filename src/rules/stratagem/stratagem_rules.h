#pragma once
// WriteStratagemRules: Apply's step 10, stratagem success, cast limits and ambush; fire, fire traps, falling rocks and thunder.
// The first bad value shows its message and ends the writer with nothing
// of it written.

#include "patch/site.h"

namespace kelm {

class TMainForm;

void WriteStratagemRules(TMainForm& form);

// Everything the writer writes outside its blocks, for the registry checks.
const patch::SiteTable& StratagemRulesSites();

}  // namespace kelm
