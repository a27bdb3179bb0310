#pragma once
// WriteArmyRules: Apply's step 6, the army tab's capacity, food and supply line, morale and command, abilities and combined cavalry.
// The first bad value shows its message and ends the writer with nothing
// of it written.

#include "patch/site.h"

namespace kelm {

class TMainForm;

void WriteArmyRules(TMainForm& form);

// Everything the writer writes outside its blocks, for the registry checks.
const patch::SiteTable& ArmyRulesSites();

}  // namespace kelm
