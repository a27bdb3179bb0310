#pragma once
// WriteArmyRules: Apply's step 6, the army tab's rules in five groups in
// this order: capacity; food and the supply line (the castle tab's food
// group) with the command-power display and the command-power base blocks;
// morale and command, with the ability code; abilities, with the combined
// cavalry's base code; combined cavalry. The first bad value shows its
// message and ends the writer with nothing of it written.

#include "patch/site.h"

namespace kelm {

class TMainForm;

void WriteArmyRules(TMainForm& form);

// Everything the writer writes outside its blocks, for the registry checks.
const patch::SiteTable& ArmyRulesSites();

// Sets the hand-overs the writer leaves for later writers (Tags) to what
// the game holds without its writes; Apply does so before its first step,
// for an Apply in which this step does not go in.
void ArmyHandOversBuiltIn(TMainForm& form);

}  // namespace kelm
