#pragma once
// WriteCastleRules: Apply's step 11, the city and base rules, other city rules and city properties.
// The first bad value shows its message and ends the writer with nothing
// of it written.

#include "patch/hand_over.h"
#include "patch/site.h"

namespace kelm {

class TMainForm;

void WriteCastleRules(TMainForm& form);

// Everything the writer writes outside its blocks, for the registry checks.
const patch::SiteTable& CastleRulesSites();

// The hand-overs the writer leaves for later writers (Tags), with what the
// game holds without its writes.
patch::HandOvers CastleHandOvers(TMainForm& form);

}  // namespace kelm
