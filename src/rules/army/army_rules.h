#pragma once
// WriteArmyRules: Apply's step 6, the army tab's rules in five groups in
// this order: capacity; food and the supply line (the castle tab's food
// group) with the command-power display and the command-power base blocks;
// morale and command, with the ability code; abilities, with the combined
// cavalry's base code; combined cavalry. The first bad value shows its
// message and ends the writer with nothing of it written.

#include "patch/hand_over.h"
#include "patch/site.h"

namespace kelm {

class TMainForm;

void WriteArmyRules(TMainForm& form);

// Everything the writer writes outside its blocks, for the registry checks.
const patch::SiteTable& ArmyRulesSites();

// The hand-overs the writer leaves for later writers (Tags), with what the
// game holds without its writes.
patch::HandOvers ArmyHandOvers(TMainForm& form);

}  // namespace kelm
