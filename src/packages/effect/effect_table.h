#pragma once
// The loaded skill effects by number: 60000 slots, 0 to 59999, each empty or
// holding the effect of that number. Filled from the skill-effect packages,
// emptied only by their reload; lives as long as the main window.

#include <cstdint>
#include <memory>
#include <vector>

#include "packages/package_model.h"

namespace kelm {

class EffectTable {
 public:
  static constexpr std::int32_t kSlots = 60000;

  EffectTable() : slots_(kSlots) {}
  EffectTable(const EffectTable&) = delete;
  EffectTable& operator=(const EffectTable&) = delete;

  static bool HasSlot(std::int64_t number) { return number >= 0 && number < kSlots; }

  // The effect of the number; nullptr for an empty slot or a number without one.
  SkillEffectItem* Find(std::int64_t number) {
    return HasSlot(number) ? slots_[static_cast<std::size_t>(number)].get() : nullptr;
  }
  const SkillEffectItem* Find(std::int64_t number) const {
    return HasSlot(number) ? slots_[static_cast<std::size_t>(number)].get() : nullptr;
  }

  // Puts the effect into the slot of its number, replacing the one there;
  // the effect stored, nullptr (and nothing stored) when its number has no slot.
  SkillEffectItem* Store(SkillEffectItem effect);

  void Clear();
  int Count() const { return count_; }

  // The stored effects in number order.
  template <typename F>
  void ForEach(F&& f) const {
    for (const auto& slot : slots_)
      if (slot) f(*slot);
  }
  template <typename F>
  void ForEach(F&& f) {
    for (auto& slot : slots_)
      if (slot) f(*slot);
  }

 private:
  std::vector<std::unique_ptr<SkillEffectItem>> slots_;
  int count_ = 0;
};

}  // namespace kelm
