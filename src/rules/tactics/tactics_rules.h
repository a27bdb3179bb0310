#pragma once
// WriteTacticsRules: Apply's step 8, tactic success and critical hits, damage, capture and assist attack.
// The first bad value shows its message and ends the writer with nothing
// of it written.

#include "patch/hand_over.h"
#include "patch/site.h"

namespace kelm {

class TMainForm;

void WriteTacticsRules(TMainForm& form);

// Everything the writer writes outside its blocks, for the registry checks.
const patch::SiteTable& TacticsRulesSites();

// The hand-overs the writer leaves for later writers (Tags), with what the
// game holds without its writes.
patch::HandOvers TacticsHandOvers(TMainForm& form);

}  // namespace kelm
