// What WriteTacticsRules and WriteTroopSpecialEffects write outside their
// blocks, gathered from the same tables the writers read.
#include "patch/blocks.h"
#include "rules/tactics/options.h"
#include "rules/tactics/troop_effects.h"
#include "rules/tactics/tactics_rules.h"

namespace kelm {
namespace {

using namespace tactics;

// Appends each site that patch::SitesOf reports for one option. The builders below pass options
// made from a TacticsTab, using the same option builders the writers call with the form.
template <class Option>
void AddSites(std::vector<patch::Site>& sites, const Option& o) {
  for (const patch::Site& s : patch::SitesOf(o)) sites.push_back(s);
}

// Copies whole patch lists, for the lists the writers write unchanged with w.Write.
void AddPatches(std::vector<patch::Patch>& to, std::span<const patch::Patch> patches) {
  to.insert(to.end(), patches.begin(), patches.end());
}

// Hooks whose on form is given: checked to reach their targets.
void AddRedirects(patch::SiteTable& t, std::span<const Redirect> redirects) {
  // Only the on bytes are listed, with the displacement at onOffset expected to reach onTarget;
  // the off form is not recorded.
  for (const Redirect& r : redirects) t.patches.push_back({r.address, r.on, {{r.onOffset, r.onTarget}}});
}

// Call displacements (4 bytes behind the game's call opcode).
void AddDisplacements(patch::SiteTable& t, std::span<const Redirect> redirects) {
  // Only the 4-byte extent is claimed here, so neither the on nor the off bytes are compared.
  for (const Redirect& r : redirects) t.sites.push_back({r.address, 4});
}

// Lists sites in the order WriteTacticsRules writes them, step by step from success rates to
// capture and assist. Each site is an address and a byte length.
patch::SiteTable BuildTactics() {
  // Built on the first call only and shared by every option builder below.
  static const TacticsTab tab;
  patch::SiteTable t{"WriteTacticsRules", {}, {}};
  auto& s = t.sites;
  // One byte per entry at 4-byte strides, matching the U8 writes of WriteSuccessRates: entry 2 is
  // at kSuccessTable + 8.
  for (std::uint32_t a : kSuccessZeroBytes) s.push_back({a, 1});
  for (int k = 0; k < kSuccessTableEntries; ++k) s.push_back({kSuccessTable + 4 * static_cast<std::uint32_t>(k), 1});
  s.push_back({kSuccessOpcode, 1});
  // One byte per tactic, for the table written whole at kTacticBaseHitsTable.
  s.push_back({kTacticBaseHitsTable, kTactics});
  s.push_back({kAbnormalJump, 4});
  // The same seven bytes the writer puts at kSuccessHook, with the displacement at offset 2
  // expected to reach the adjust block.
  t.patches.push_back({kSuccessHook, {0x8B, 0xC3, 0xE9, 0x36, 0xA5, 0x33, 0x00}, {{2, blocks::tactic_hits_adjust_block.address}}});
  s.push_back({kCritOpcode, 1});
  AddSites(s, CritRelations(tab));

  // The writer places these with w.Jump; here the expected bytes and targets are constants.
  t.patches.push_back({kCritDamageHookUnit, {0xE9, 0xF1, 0x9D, 0x33, 0x00}, {{0, 0x8ea180}}});
  t.patches.push_back({kCritDamageHookBuilding, {0xE9, 0xA4, 0x9C, 0x33, 0x00}, {{0, 0x8ea1b0}}});
  AddRedirects(t, NewDamageHooks());
  AddDisplacements(t, NewDamageCalls());
  for (std::uint32_t a : kNormalPowerSites) s.push_back({a, 4});
  for (std::uint32_t a : kNormalPowerZeroSites) s.push_back({a, 4});
  t.patches.push_back({kDamageBonusHook, {0xE9, 0xF2, 0xA0, 0x33, 0x00}, {{0, 0x8ea498}}});
  for (std::uint32_t a : {kReflectTacticPointer, kReflectTacticFactor, kReflectNormalPointer,
                          kReflectNormalFactor, kJointAttackPointer, kJointAttackFactor,
                          kHardLevelPointer, kHardLevelFactor})
    s.push_back({a, 4});
  // Twelve bytes at each site, for the HardLevelOn or HardLevelOff bytes.
  for (std::uint32_t a : kHardLevelSites) s.push_back({a, 12});
  t.patches.push_back({kTroopCounterHook, {0xE9, 0xC8, 0xA2, 0x33, 0x00}, {{0, 0x8ea3f0}}});
  s.push_back({kTroopCounterMap, sizeof kTroopCounterMapBytes});
  // One 4-byte float per cell of the kCounterKinds by kCounterKinds grid.
  s.push_back({kTroopCounterTable, 4 * kCounterKinds * kCounterKinds});
  // The capture patch's three bytes, with the base chance in the middle.
  s.push_back({kCapturePatch, 3});
  s.push_back({kCaptureTail, 1});
  AddSites(s, CaptureNoHalf(tab));
  AddSites(s, HelpAttackNoHalf(tab));
  AddSites(s, HelpAttackNoBase(tab));
  return t;
}

// Same layout as BuildTactics, following WriteTroopSpecialEffects step by step from spear to navy.
patch::SiteTable BuildEffects() {
  static const TacticsTab tab;
  patch::SiteTable t{"WriteTroopSpecialEffects", {}, {}};
  auto& p = t.patches;
  auto& s = t.sites;
  AddPatches(p, SpearFixed());
  for (std::uint32_t a : {kSpiralStatus, kSpiralChance, kSpiralCritical}) s.push_back({a, 1});
  p.push_back({kThrustHook, {std::begin(kThrustHookOn), std::end(kThrustHookOn)}, {{0, 0x8eada0}}});
  p.push_back({kPierceHook, {std::begin(kPierceHookOn), std::end(kPierceHookOn)}, {{0, 0x8eae18}}});
  AddSites(s, std::vector<patch::ValueOption>{HalberdCapture(tab)});
  AddPatches(p, CrossbowFixed());
  AddSites(s, SnipingBase(tab));
  s.push_back({kSnipingCriticalPatch, 10});
  s.push_back({kForestJump, 2});
  AddPatches(p, CavalryFixed());
  AddPatches(p, DuelPatch());
  // The one patch listed with its address written out; its displacement at offset 0 is expected to
  // reach kDuelPatch.
  p.push_back({0x58a58d, {0xEB, 0x08}, {{0, kDuelPatch}}});
  s.push_back({kDeathBase, 3});
  AddPatches(p, DeathFixed());
  AddSites(s, DeathExtra(tab));
  // Each unit-state list is recorded whole, as WriteUnitStates writes them.
  for (auto sites : {UnitStateSites1(), UnitStateSites2(), UnitStateSites3(), UnitStateSites4(),
                     UnitStateSites5()})
    AddPatches(p, sites);

  for (std::uint32_t a : {kTowerOperand, kTowerFactor, kCatapultOperand, kCatapultFactor}) s.push_back({a, 4});
  AddSites(s, SameSpread(tab));
  // Ten bytes per water test, whether the writer uses Bytes or HostBytes there.
  for (const WaterTest& w : WaterTests()) s.push_back({w.address, 10});
  s.push_back({kNavyFlag, 4});
  AddRedirects(t, NavyHooks());
  s.push_back({kArmyNavyStore, sizeof kArmyNavyStoreOff});  // inside the army rules' block
  p.push_back({kTargetHook, {std::begin(kTargetHookOn), std::end(kTargetHookOn)}, {{1, 0x8ea600}}});
  // Every kind is listed at terrains 6, 8 and 14, which covers every byte WriteNavyData may copy,
  // set or restore in either branch.
  for (int k = 0; k < kTroopKinds; ++k)
    for (int terrain : {6, 8, 14}) {
      s.push_back({KindRecordTerrain(k, terrain), 1});
      s.push_back({MoveCost(k, terrain), 1});
    }
  // All 32 tactic terrain masks, 4 bytes each, as MirrorBits reads and rewrites them.
  for (int j = 0; j < 32; ++j) s.push_back({TacticTerrainMask(j), 4});
  return t;
}

}  // namespace

// Built on the first call; later calls return the same table.
const patch::SiteTable& TacticsRulesSites() {
  static const patch::SiteTable table = BuildTactics();
  return table;
}

const patch::SiteTable& TroopSpecialEffectsSites() {
  static const patch::SiteTable table = BuildEffects();
  return table;
}

}  // namespace kelm
