#pragma once
// WriteTacticsRules: Apply's step 8, tactic success and critical hits, damage, capture and assist attack.
// The first bad value shows its message and ends the writer with nothing
// of it written.

#include "patch/site.h"

namespace kelm {

class TMainForm;

void WriteTacticsRules(TMainForm& form);

// Everything the writer writes outside its blocks, for the registry checks.
const patch::SiteTable& TacticsRulesSites();

// Sets the hand-overs the writer leaves for later writers (Tags) to what
// the game holds without its writes; Apply does so before its first step,
// for an Apply in which this step does not go in.
void TacticsHandOversBuiltIn(TMainForm& form);

}  // namespace kelm
