/*
 * Fills and empties the slots of EffectTable, keeping count_ equal to the number of filled slots.
 */
#include "packages/effect/effect_table.h"

namespace kelm {

SkillEffectItem* EffectTable::Store(SkillEffectItem effect) {
  if (!HasSlot(effect.SkillEffectIndex)) return nullptr;
  auto& slot = slots_[static_cast<std::size_t>(effect.SkillEffectIndex)];
  // Replacing a filled slot leaves the count unchanged.
  if (!slot) ++count_;
  slot = std::make_unique<SkillEffectItem>(std::move(effect));
  return slot.get();
}

void EffectTable::Clear() {
  for (auto& slot : slots_) slot.reset();
  count_ = 0;
}

}  // namespace kelm
