#pragma once
// WriteTroopSpecialEffects: Apply's step 9, the troop special effects, siege and navy.
// The first bad value shows its message and ends the writer with nothing
// of it written.

#include "patch/hand_over.h"
#include "patch/site.h"

namespace kelm {

class TMainForm;

void WriteTroopSpecialEffects(TMainForm& form);

// Everything the writer writes outside its blocks, for the registry checks.
const patch::SiteTable& TroopSpecialEffectsSites();

// The hand-overs the writer leaves for later writers (Tags), with what the
// game holds without its writes.
patch::HandOvers TroopEffectsHandOvers(TMainForm& form);

}  // namespace kelm
