// What WriteArmyRules writes outside its blocks, gathered from the same
// tables the writer reads.
#include "patch/blocks.h"
#include "rules/army/army_rules.h"
#include "rules/army/options.h"

namespace kelm {
namespace {

using namespace army;

// Joins both control sets so one object can be passed to every option builder below, whether it
// takes ArmyRuleControls or CastleFoodControls (such as CkBxLogistic).
struct Controls : ArmyRuleControls, CastleFoodControls {};

void AddPatches(std::vector<patch::Patch>& to, std::span<const patch::Patch> patches) {
  to.insert(to.end(), patches.begin(), patches.end());
}

// Works for any option type patch::SitesOf accepts, appending the sites in the order SitesOf gives
// them.
template <class Option>
void AddSites(std::vector<patch::Site>& sites, const Option& o) {
  for (const patch::Site& s : patch::SitesOf(o)) sites.push_back(s);
}

// Follows the writer's five groups in order. Fixed code goes through AddGivenPatches, literal
// patches with their destinations into t.patches, and sites with their width in bytes into
// t.sites.
patch::SiteTable Build() {
  static const Controls c;
  patch::SiteTable t{"WriteArmyRules", {}, {}};
  auto& p = t.patches;
  auto& s = t.sites;

  // A single ValueOption is wrapped in a vector so AddSites can take it like the option lists.
  AddSites(s, std::vector<patch::ValueOption>{SortieMinimum(c)});
  patch::AddGivenPatches(t, LimitRoutines());
  AddSites(s, CapacityLimits(c));

  patch::AddGivenPatches(t, FoodUseCode());
  for (std::uint32_t a : {kFoodRate, kFoodRateInBase, kHorseRate, kTransportShareOne, kTransportShare})
    s.push_back({a, 4});
  patch::AddGivenPatches(t, FoodTurnsCode());
  patch::AddGivenPatches(t, ConsumptionCode());
  patch::AddGivenPatches(t, SupplyDisplayCode());
  AddSites(s, LogisticPanelHooks(c));
  AddSites(s, CommandDisplay(c));
  patch::AddGivenPatches(t, SupplySearchCode());
  AddPatches(p, TerrainCostRedirects());
  AddSites(s, BaseSupplyHook(c));
  // These are the bytes BaseSupplyHook writes at 0x59c075 when CkBxLogistic is on, entered again
  // as a patch with destination 0x9120d8; the literal patches at 0x5c3bf5, 0x5db998 and 0x5dc0dd
  // do the same for WarriorCity, CavalryWeaponHook and CavalryDialogBytes.
  p.push_back({0x59c075, {0xE9, 0x5E, 0x60, 0x37, 0x00}, {{0, 0x9120d8}}});
  // Only the address of each pair is kept, as a 4-byte site.
  for (const auto& [address, value] : kRouteGameWords) s.push_back({address, 4});

  for (std::uint32_t a : kMoraleLabels) s.push_back({a, 4});
  s.push_back({kMoraleRoutineByte, 1});
  for (std::uint32_t a : kMoraleCapSites) s.push_back({a, 1});
  patch::AddGivenPatches(t, MoraleCode());
  AddSites(s, WarriorCity(c));
  p.push_back({0x5c3bf5, {0xE9, 0x46, 0xFD, 0x34, 0x00}, {{0, 0x913940}}});
  s.push_back({kMoraleFloat, 4});
  for (std::uint32_t a : kMoraleFloatUsers) s.push_back({a, 4});
  s.push_back({kCommandGetterSlot, 4});
  AddSites(s, MoraleAndCommandSplit(c));
  patch::AddGivenPatches(t, AbilityCode());

  // The formula jumps, static and dynamic.
  p.push_back({0x4969a4, {0xE9, 0xCF, 0x44, 0x45, 0x00}, {{0, 0x8eae78}}});
  // Each address appears twice, once per destination, so whichever of the two jumps is written,
  // the table holds it.
  p.push_back({0x4969a4, {0xE9, 0x0F, 0x45, 0x45, 0x00}, {{0, 0x8eaeb8}}});
  p.push_back({0x4969dd, {0xE9, 0xB6, 0x44, 0x45, 0x00}, {{0, 0x8eae98}}});
  p.push_back({0x4969dd, {0xE9, 0x06, 0x45, 0x45, 0x00}, {{0, 0x8eaee8}}});
  // Only each float option's address is recorded, four bytes wide.
  for (const FloatOption& o : {NoAptitude(c), TransportFactor(c), AptitudeBonus(c), BuildRatio(c),
                               BuildConstant(c), BattleBuild(c), TransmitBuild(c)})
    s.push_back({o.address, 4});
  AddSites(s, ShareAbility(c));
  s.push_back({kBuildAttribute, 1});
  s.push_back({kBuildFixedByte, 1});
  AddSites(s, std::vector<patch::ValueOption>{TransportMovement(c)});
  AddPatches(p, RatingCalls());
  patch::AddGivenPatches(t, CavalryBaseCode());

  s.push_back({kCavalrySwitch, 4});
  patch::AddGivenPatches(t, CavalryKindPatches());
  s.push_back({kCavalryNames, 32});
  patch::AddGivenPatches(t, CavalryColourCode());
  s.push_back({kCavalryColours, 16});
  patch::AddGivenPatches(t, CavalryStockCode());
  s.push_back({kCavalryAdjustments, 12});
  AddPatches(p, SpearHook());
  s.push_back({kSpearMorale, 1});
  AddPatches(p, HalberdHooks());
  s.push_back({kBlockChance, 1});
  p.push_back(ArcherRangeTest());
  patch::AddGivenPatches(t, SortieDialogCode());
  AddSites(s, CavalryDialogBytes(c));
  AddSites(s, CavalryControlLists(c));
  AddSites(s, CavalryWeaponHook(c));
  p.push_back({0x5db998, {0xE9, 0xE3, 0x7B, 0x33, 0x00}, {{0, 0x913580}}});
  p.push_back({0x5dc0dd, {0xE9, 0x26, 0x72, 0x33, 0x00}, {{0, 0x913308}}});
  AddSites(s, CavalryLastByte(c));
  return t;
}

}  // namespace

// Built on the first call through one-time initialisation of a function-local static; every later
// call returns the same table.
const patch::SiteTable& ArmyRulesSites() {
  static const patch::SiteTable table = Build();
  return table;
}

}  // namespace kelm
