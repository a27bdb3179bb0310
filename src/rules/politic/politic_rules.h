#pragma once
// WritePoliticRules: Apply's step 16, building, economy and production, action points, the six offices and the other politics rules.
// The first bad value shows its message and ends the writer with nothing
// of it written.

#include "patch/site.h"

namespace kelm {

class TMainForm;

void WritePoliticRules(TMainForm& form);

// Everything the writer writes outside its blocks, for the registry checks.
const patch::SiteTable& PoliticRulesSites();

}  // namespace kelm
