#pragma once
// WriteShelterRules: Apply's step 12, the defensive works.
// The first bad value shows its message and ends the writer with nothing
// of it written.

#include "patch/site.h"

namespace kelm {

class TMainForm;

void WriteShelterRules(TMainForm& form);

// Everything the writer writes outside its blocks, for the registry checks.
const patch::SiteTable& ShelterRulesSites();

}  // namespace kelm
