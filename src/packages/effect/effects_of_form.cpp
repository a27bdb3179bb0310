#include "packages/effect/effects_of_form.h"

namespace kelm {

// Stands in for the effect table until it is wired here: no effect is
// loaded, so the effect step writes and logs nothing.
std::vector<const SkillEffectItem*> SkillEffectsToWrite(const TMainForm&) { return {}; }

}  // namespace kelm
