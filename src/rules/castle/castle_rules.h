#pragma once
// WriteCastleRules: Apply's step 11, the city and base rules, other city rules and city properties.
// The first bad value shows its message and ends the writer with nothing
// of it written.

#include "patch/site.h"

namespace kelm {

class TMainForm;

void WriteCastleRules(TMainForm& form);

// Everything the writer writes outside its blocks, for the registry checks.
const patch::SiteTable& CastleRulesSites();

// Sets the hand-overs the writer leaves for later writers (Tags) to what
// the game holds without its writes; Apply does so before its first step,
// for an Apply in which this step does not go in.
void CastleHandOversBuiltIn(TMainForm& form);

}  // namespace kelm
