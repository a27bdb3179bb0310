#pragma once
// WriteAuraRules: Apply's step 13, the auras.
// The first bad value shows its message and ends the writer with nothing
// of it written.

#include "patch/site.h"

namespace kelm {

class TMainForm;

void WriteAuraRules(TMainForm& form);

// Everything the writer writes outside its blocks, for the registry checks.
const patch::SiteTable& AuraRulesSites();

}  // namespace kelm
