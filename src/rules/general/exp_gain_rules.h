#pragma once
// WriteExpGainRules: Apply's step 4, a fixed bonus or malus on every
// experience gain of an ability or a troop aptitude. Every value is checked
// before anything is written: a bad one shows its message and the step
// writes nothing.

#include <cstdint>
#include <span>
#include <string_view>

#include "patch/site.h"
#include "rules/general/controls.h"

namespace kelm {

class TMainForm;

void WriteExpGainRules(TMainForm& form);

// Everything the writer writes outside its block, for the registry checks.
const patch::SiteTable& ExpGainRulesSites();

namespace expgain {

inline constexpr std::uint32_t kGainTable = 0x8a82d4;
inline constexpr std::uint32_t kGainTableSize = 12;

// One option: a value list whose rows 1..rows fill the gain table from
// `tableOffset`, and the hook that leads the game's gain into the block.
struct GainOption {
  TCheckBox GeneralTab::*check;
  TValueListEditor GeneralTab::*list;
  int rows;
  std::uint32_t tableOffset;
  std::string_view message;
  patch::Patch hookOn;
  patch::Patch hookOff;
};

// Abilities, then aptitudes.
std::span<const GainOption> GainOptions();

}  // namespace expgain
}  // namespace kelm
