/*
 * Runs the change flash over a byte range. Start sets the range and step 0, Step advances the
 * colour until none are left, and Colour reports the colour in effect.
 */
#include "editor/raw_flash.h"

namespace kelm {

void ChangeFlash::Start(std::uint32_t first, std::uint32_t count) {
  first_ = first;
  count_ = count;
  step_ = 0;
}

bool ChangeFlash::Step() {
  // A stopped flash (step -1) stays stopped; only Start revives it.
  if (step_ >= 0 && ++step_ < static_cast<int>(kFlashColours.size())) return true;
  step_ = -1;
  return false;
}

std::optional<std::uint32_t> ChangeFlash::Colour(std::uint32_t address) const {
  if (step_ < 0 || address - first_ >= count_ || address < first_) return std::nullopt;
  return kFlashColours[static_cast<std::size_t>(step_)];
}

}  // namespace kelm
