// What WriteShelterRules writes outside its blocks, gathered from the same
// tables the writer reads.
#include "form/main_form.h"
#include "rules/shelter/options.h"
#include "rules/shelter/shelter_rules.h"

namespace kelm {
namespace {

using namespace shelter;

// Each slot gives one 4-byte site for the float and one for each operand, matching the F32 and U32
// writes of WriteFloatSlots.
void AddSlots(std::vector<patch::Site>& s, std::span<const FloatSlot> slots) {
  for (const FloatSlot& f : slots) {
    s.push_back({f.address, 4});
    for (std::uint32_t a : f.operands) s.push_back({a, 4});
  }
}

void AddPatches(std::vector<patch::Patch>& to, std::span<const patch::Patch> patches) {
  to.insert(to.end(), patches.begin(), patches.end());
}

// Accepts anything SitesOf accepts; here that is a vector of ValueOption or a FieldsOption.
template <class Option>
void AddShelterSites(std::vector<patch::Site>& s, const Option& o) {
  for (const patch::Site& site : patch::SitesOf(o)) s.push_back(site);
}

// Mirrors the writer's sites and patches but not its blocks. Only addresses are taken from the
// options, and no edit is read. Each table is one site: 32 bytes for work damage and 40 for
// durability.
patch::SiteTable BuildShelterSites() {
  // A default-built form, created once, just to supply the controls the option builders refer to.
  static TMainForm form;
  patch::SiteTable t{"WriteShelterRules", {}, {}};
  auto& p = t.patches;
  auto& s = t.sites;
  AddSlots(s, {&kBuildSpeedSlot, 1});
  AddShelterSites(s, std::vector<ValueOption>{BuildLimit(form)});
  AddPatches(p, BuildLimitFixed());
  p.push_back(WorkDamageLoad());
  s.push_back({kWorkDamageTable, 4 * static_cast<std::uint32_t>(kWorkDamageOff.size())});
  AddPatches(p, WorkDamageTail());
  s.push_back({kDurabilityTable, 4 * static_cast<std::uint32_t>(kDurabilityOff.size())});
  AddSlots(s, FortArmySlots());
  AddShelterSites(s, TowerRanges(form));
  AddSlots(s, CampArmySlots());
  for (std::uint32_t a : kCampDiningSites) s.push_back({a, 4});
  AddShelterSites(s, std::vector<ValueOption>{DrumTowerRange(form), DrumTowerDuel(form),
                                       BandTowerRange(form), BandTowerMorale(form),
                                       MazeRange(form), MazeTurns(form)});
  AddPatches(p, DrumTowerJumps());
  AddPatches(p, MazeFixed());
  // One byte, matching the writer's U8.
  s.push_back({kMazeStatusSite, 1});
  AddSlots(s, {&kMazeProbabilitySlot, 1});
  return t;
}

}  // namespace

// Built on the first call and then shared for the rest of the run.
const patch::SiteTable& ShelterRulesSites() {
  static const patch::SiteTable table = BuildShelterSites();
  return table;
}

}  // namespace kelm
