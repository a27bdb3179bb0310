#pragma once
// WriteSkillEffects: Apply's skill-effect step. Every loaded effect goes
// into the game through the package encodings (packages/package_encoding.h),
// its codes switched on and then its parameters, all in one writer run.
//
// Log: "开始写入特技效果...", one "写入特技效果[number-name]" per effect
// (with a line under it for a parameter left out, such as a list choice
// off its list), and "写入特技效果成功！" only when every effect went in.
// An effect that may not be written (an address that is no hexadecimal
// number, a parameter too long) is left out whole, none of its bytes,
// and logged; the others still go in and the step counts as incomplete.
// With no effects nothing is written or logged. The bar moves from 80
// toward 90 by 10 / n per effect (it stays at 80 for more than ten).

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelm {

struct SkillEffectItem;
class TMainForm;

inline constexpr const char* kEffectsStartLine = "开始写入特技效果...";
inline constexpr const char* kEffectsWrittenLine = "写入特技效果成功！";
inline constexpr int kEffectsProgressFrom = 80;
inline constexpr int kEffectsProgressSpan = 10;

// Raised once the other effects are in the game, naming the effects left
// out: Apply shows it and reports the step incomplete.
struct EffectsLeftOut : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Writes `effects` in their order (null entries are none) and logs them.
void WriteEffects(TMainForm& form, std::span<const SkillEffectItem* const> effects, std::vector<std::string>& log);

// Apply's step: the loaded effects (SkillEffectsToWrite).
void WriteSkillEffects(TMainForm& form, std::vector<std::string>& log);

}  // namespace kelm
