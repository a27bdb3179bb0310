#pragma once
// WriteDiplomacyRules: Apply's step 14, diplomacy and stratagem costs.
// The first bad value shows its message and ends the writer with nothing
// of it written.

#include "patch/site.h"

namespace kelm {

class TMainForm;

void WriteDiplomacyRules(TMainForm& form);

// Everything the writer writes outside its blocks, for the registry checks.
const patch::SiteTable& DiplomacyRulesSites();

}  // namespace kelm
