// What WriteStratagemRules writes outside its blocks, gathered from the same
// tables the writer reads.
#include "rules/stratagem/options.h"
#include "rules/stratagem/stratagem_rules.h"

namespace kelm {
namespace {

using namespace stratagem;

template <class Option>
void AddSites(std::vector<patch::Site>& sites, const Option& o) {
  for (const patch::Site& s : patch::SitesOf(o)) sites.push_back(s);
}

void AddPatches(std::vector<patch::Patch>& to, std::span<const patch::Patch> patches) {
  to.insert(to.end(), patches.begin(), patches.end());
}

// Both forms of a switch as given bytes, so that the literal check sees the
// branches they hold.
void AddSwitch(std::vector<patch::Patch>& to, const SwitchOption& o,
               std::vector<patch::GivenBranch> on = {}, std::vector<patch::GivenBranch> off = {}) {
  for (const patch::SwitchSite& s : o.sites) {
    to.push_back({s.address, s.on, on});
    to.push_back({s.address, s.off, off});
  }
}

void AddHalved(std::vector<patch::Site>& sites, const HalvedDamage& d) {
  for (std::uint32_t a : {d.siteA, d.siteA2, d.siteB, d.siteB2}) sites.push_back({a, 4});
}

patch::SiteTable Build() {
  static const StratagemTab tab;
  patch::SiteTable t{"WriteStratagemRules", {}, {}};
  auto& p = t.patches;
  auto& s = t.sites;

  AddPatches(p, SuccessRatePatches());
  AddSites(s, SuccessRateOptions(tab));
  AddSwitch(p, FireTerrain(tab));
  AddSwitch(p, FireTrapCertainty(tab), {{3, 0x5aeaa1}}, {{7, 0x5aec38}});

  s.push_back({kStraPointTable, kStratagems});
  s.push_back({kStraSkillPointTable, kStratagems});
  AddPatches(p, RangeFixedPatches());
  for (std::uint32_t a : kRangeSites) s.push_back({a, 1});
  p.push_back(CalmStatusHook());
  AddSwitch(p, InfightingNoLimit(tab));

  p.push_back(AmbushHook());
  AddSites(s, AmbushOptions(tab));
  s.push_back({kAmbushStatusSite, 1});
  s.push_back({kAmbushProbabilitySite, 1});
  s.push_back({kAmbushAreaMask, 4});

  AddPatches(p, FireFixedPatches());
  AddHalved(s, FireBaseDamage(tab));
  const std::vector<patch::Patch> cases = FireTrapCaseTables();
  AddPatches(p, cases);
  for (std::uint32_t table : {kTrapDamageA, kTrapDamageA2, kTrapDamageB, kTrapDamageB2})
    s.push_back({table, 2 * kFireTraps});
  AddPatches(p, FireReduceHooks());
  p.push_back(RangeCollectionCall());
  AddSites(s, FireBallRanges(tab));
  AddSites(s, FireSeedRanges(tab));
  AddSites(s, FireStun(tab));
  AddSwitch(p, HellfireStun(tab));
  AddSites(s, FireDeath(tab));
  AddSites(s, std::vector<ValueOption>{FireInjure(tab)});
  AddHalved(s, StoneDamage(tab));
  AddHalved(s, ThunderDamage(tab));
  return t;
}

}  // namespace

const patch::SiteTable& StratagemRulesSites() {
  static const patch::SiteTable table = Build();
  return table;
}

}  // namespace kelm
