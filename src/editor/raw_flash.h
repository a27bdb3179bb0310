#pragma once
// The flash that shows which bytes of the raw view have just changed: their
// cells' background runs through kFlashColours, one colour a step, the
// steps run by the view's timer.

#include <array>
#include <cstdint>
#include <optional>

namespace kelm {

// The flash's background colours, first to last (red in the low byte).
inline constexpr std::array<std::uint32_t, 8> kFlashColours = {0x18A418, 0x1ECC1E, 0x1ED41E, 0x2EE22E,
                                                               0x7CEC7C, 0xA8F2A8, 0xCCF8CC, 0xDEFADE};
inline constexpr int kFlashStepMs = 20;

class ChangeFlash {
 public:
  // Starts again, on `count` bytes from `first`, at the first colour.
  void Start(std::uint32_t first, std::uint32_t count);
  // The next colour; false (the flash over) after the last.
  bool Step();
  // The colour of the byte at `address` now; none outside the flash or
  // when none runs.
  std::optional<std::uint32_t> Colour(std::uint32_t address) const;
  // The colour's index; -1 when no flash runs.
  int StepIndex() const { return step_; }

 private:
  std::uint32_t first_ = 0;
  std::uint32_t count_ = 0;
  int step_ = -1;
};

}  // namespace kelm
