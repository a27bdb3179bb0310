#pragma once
// WriteTroopSpecialEffects: Apply's step 9, the troop special effects, siege and navy.
// The first bad value shows its message and ends the writer with nothing
// of it written.

#include "patch/site.h"

namespace kelm {

class TMainForm;

void WriteTroopSpecialEffects(TMainForm& form);

// Everything the writer writes outside its blocks, for the registry checks.
const patch::SiteTable& TroopSpecialEffectsSites();

// Sets the hand-overs the writer leaves for later writers (Tags) to what
// the game holds without its writes; Apply does so before its first step,
// for an Apply in which this step does not go in.
void TroopEffectsHandOversBuiltIn(TMainForm& form);

}  // namespace kelm
