#pragma once
// The skill effects Apply writes, as the effect table holds them.

#include <vector>

namespace kelm {

struct SkillEffectItem;
class TMainForm;

// The loaded effects in number order, as Apply writes them.
std::vector<const SkillEffectItem*> SkillEffectsToWrite(const TMainForm& form);

}  // namespace kelm
