#include "packages/effect/effects_of_form.h"

#include "form/main_form.h"
#include "packages/effect/effect_list.h"

namespace kelm {

// The rows in list order, which the loads keep sorted by number; each
// loaded effect has exactly one row.
std::vector<const SkillEffectItem*> SkillEffectsToWrite(const TMainForm& form) {
  std::vector<const SkillEffectItem*> effects;
  effects.reserve(static_cast<std::size_t>(form.SkillEffects.Count()));
  for (int row = 0; row < form.LstVwSkillEffect.Count(); ++row)
    if (const SkillEffectItem* effect = EffectOfRow(form, row)) effects.push_back(effect);
  return effects;
}

}  // namespace kelm
