#pragma once
// The skill effects as the window holds them, for Apply's effect step.

#include <vector>

namespace kelm {

struct SkillEffectItem;
class TMainForm;

// The loaded effects in number order, as Apply writes them.
std::vector<const SkillEffectItem*> SkillEffectsToWrite(const TMainForm& form);

}  // namespace kelm
