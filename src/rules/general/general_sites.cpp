// What WriteGeneralRules writes outside its blocks, gathered from the same
// tables the writer reads.
#include "patch/blocks.h"
#include "rules/general/general_rules.h"
#include "rules/general/options.h"

namespace kelm {
namespace {

using namespace general;

// Copies every site of a switch or fields option into the list; the overload of patch::SitesOf is
// chosen by the option's type.
template <class Option>
void AddSites(std::vector<patch::Site>& sites, const Option& o) {
  for (const patch::Site& s : patch::SitesOf(o)) sites.push_back(s);
}

void AddValues(std::vector<patch::Site>& sites, const std::vector<patch::ValueOption>& options) {
  for (const patch::Site& s : patch::SitesOf(options)) sites.push_back(s);
}

void AddPatches(std::vector<patch::Patch>& to, std::span<const patch::Patch> patches) {
  to.insert(to.end(), patches.begin(), patches.end());
}

// The addresses do not depend on what the controls hold, so a default tab built once is enough to
// produce the same option tables that the writer reads.
patch::SiteTable Build() {
  static const GeneralTab tab;
  patch::SiteTable t{"WriteGeneralRules", {}, {}};
  auto& p = t.patches;
  auto& s = t.sites;

  // The hooks' switched-on bytes are given: check that they reach the block's entries.
  const SwitchOption hooks = ExpandGeneralNameHooks(tab);
  const std::uint32_t entries[] = {blocks::general_name_ext.address,
                                   blocks::general_name_ext.at("given_name")};
  // Hook site i pairs with entries[i]: the surname hook with the block's start and the given-name
  // hook with its "given_name" entry. The relocation at offset 0 lets the registry check each jump
  // target.
  for (std::size_t i = 0; i < hooks.sites.size(); ++i)
    p.push_back({hooks.sites[i].address, hooks.sites[i].on, {{0, entries[i]}}});
  for (const WidthClass& c : NameWidthClasses())
    for (std::uint32_t a : c.sites) s.push_back({a, 1});

  // These are the same four bytes that WriteAbilityMaximum writes whether the rule is on or off.
  p.push_back({0x63c44c, {0x80, 0x83, 0x8E, 0x00}, {}});
  for (std::uint32_t a : kAbilityMaximumBytes) s.push_back({a, 1});
  for (std::uint32_t a : kAbilityMaximumPairs) s.push_back({a, 2});
  s.push_back({kAbilityScale, 4});
  AddValues(s, AbilityGrowthOptions(tab));

  AddPatches(p, LevelNameRedirect());
  s.push_back({kAptitudeLevelNames, kLevelCount * kLevelNameEntry});
  AddPatches(p, HighestLevelPatches());
  for (std::uint32_t a : kLevelLimitSites) s.push_back({a, 1});
  s.push_back({kAptitudeExpPointer, 4});
  s.push_back({kAptitudeExpTable, 4 * kLevelCount});

  // This must match the jump in WriteMerit; the relocation names 0x8ebed8 as its target.
  p.push_back({kMeritHook, {0xE9, 0x71, 0x51, 0x44, 0x00}, {{0, 0x8ebed8}}});
  AddValues(s, MeritOptions(tab));
  AddPatches(p, AppointWidening());
  for (const AppointCombo& c : AppointCombos(tab))
    for (const AppointSite& a : c.sites) s.push_back({a.address, 2});
  s.push_back({kNobilityTable, 4 * kNobilityRanks});

  AddSites(s, AbilityTrainLimit(tab));
  for (std::uint32_t k = 0; k < kAptitudes; ++k) {
    s.push_back({kTrainLimitB + k * kTrainLimitStride, 4});
    s.push_back({kTrainLimitA + k * kTrainLimitStride, 4});
  }
  AddSites(s, LevelTrainNoCondition(tab));
  // Single options are wrapped in a vector so that AddValues can list their sites.
  AddValues(s, {TrainPeriod(tab)});
  AddPatches(p, LoyaltyFixed());
  AddValues(s, {CaptiveCost(tab)});
  s.push_back({kCaptiveCostJump, 1});
  AddPatches(p, CaptiveFixed());
  for (std::uint32_t a : kEscapeLocationSites) s.push_back({a, 2});
  AddValues(s, {EscapeRatio(tab)});
  AddSites(s, EscapeRelation(tab));
  const std::vector<patch::Patch> tables = FixedTables();
  AddPatches(p, tables);

  AddValues(s, {DuelCapture(tab)});
  AddSites(s, DuelDeath(tab));
  AddSites(s, DuelMorale(tab));
  AddSites(s, DebateShowCard(tab));
  return t;
}

}  // namespace

const patch::SiteTable& GeneralRulesSites() {
  // Built once, on the first call.
  static const patch::SiteTable table = Build();
  return table;
}

}  // namespace kelm
