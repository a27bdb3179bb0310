#pragma once
// WriteTreasureRules: Apply's step 5, the properties treasures may lend the
// general who holds them (abilities, skills, aptitudes) and the rule that
// captives keep their treasures. It writes into the has-skill test and the
// two effect-marking routines of the combined-skill base code, so it runs
// after WriteComboSkillBaseCode. No values, no messages.

#include <cstdint>
#include <span>
#include <vector>

#include "patch/site.h"
#include "patch/kept_sites_use.h"
#include "rules/general/controls.h"

namespace kelm {

class TMainForm;

void WriteTreasureRules(TMainForm& form);

// Everything the writer writes outside its blocks, for the registry checks.
const patch::SiteTable& TreasureRulesSites();

// The treasure ability call's site, whose game bytes the program does not know.
std::vector<patch::KeptSitesUse> TreasureRulesKeptSites(TMainForm& form);

namespace treasure {

// CkBxTreasureAbility: the call of the bonus block in the game's ability
// computation (call, then add ebx, eax). The game's bytes there are not
// known to the program.
const patch::Patch& AbilityBonusCall();

// A check box that writes one set of given patches when checked and
// another when not (either may be empty).
struct SwitchPatches {
  TCheckBox GeneralTab::*check;
  std::vector<patch::Patch> on;
  std::vector<patch::Patch> off;
};

const SwitchPatches& AbilityOption();  // besides the bonus call
const SwitchPatches& SkillOption();
const SwitchPatches& AdaptionOption();
const SwitchPatches& NoConfiscateOption();

// Written on every run: before the ability blocks, and the six aptitude
// reads that go through the plain aptitude entry.
std::span<const patch::Patch> AbilityValueHooks();
std::span<const patch::Patch> AptitudeCallSites();

}  // namespace treasure
}  // namespace kelm
