// What WriteDiplomacyRules writes outside its blocks, gathered from the same
// tables the writer reads.
#include "rules/diplomacy/diplomacy_rules.h"
#include "rules/diplomacy/options.h"

namespace kelm {
namespace {

using namespace diplomacy;

void AddPatches(std::vector<patch::Patch>& to, std::span<const patch::Patch> patches) {
  to.insert(to.end(), patches.begin(), patches.end());
}

// Both forms of a hook as given bytes, with the branch each holds.
void AddHook(std::vector<patch::Patch>& to, const SwitchOption& o, std::uint32_t on,
             std::uint32_t off) {
  for (const patch::SwitchSite& s : o.sites) {
    to.push_back({s.address, s.on, {{0, on}}});
    to.push_back({s.address, s.off, off ? std::vector<patch::GivenBranch>{{0, off}}
                                        : std::vector<patch::GivenBranch>{}});
  }
}

patch::SiteTable Build() {
  static const DiplomacyTab tab;
  patch::SiteTable t{"WriteDiplomacyRules", {}, {}};
  auto& p = t.patches;
  auto& s = t.sites;
  AddHook(p, AllianceIncomeHook(tab), 0x8ed178, 0);  // off: mov ecx, imm32
  AddPatches(p, AmicablePatches());
  for (const patch::Site& site : patch::SitesOf(std::vector<ValueOption>{AmicableCost(tab)}))
    s.push_back(site);
  AddHook(p, AllianceBreakHook(tab), 0x8ed728, 0x4b5050);
  AddPatches(p, RuseEffectPatches());
  for (const patch::Site& site : patch::SitesOf(RuseEffects(tab))) s.push_back(site);
  AddPatches(p, RuseCostHooks());
  for (const patch::Site& site : patch::SitesOf(RuseCosts(tab))) s.push_back(site);
  return t;
}

}  // namespace

const patch::SiteTable& DiplomacyRulesSites() {
  static const patch::SiteTable table = Build();
  return table;
}

}  // namespace kelm
