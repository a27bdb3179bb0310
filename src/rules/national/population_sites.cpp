// What WritePopulationRules writes outside its blocks, gathered from the
// same tables the writer reads. The castle rules' six income sites, which
// the writer writes again while independent taxes are on, are theirs.
#include "patch/blocks.h"
#include "rules/national/options.h"
#include "rules/national/population_rules.h"

namespace kelm {
namespace {

using namespace national;

void AddPatches(std::vector<patch::Patch>& to, std::span<const patch::Patch> patches) {
  to.insert(to.end(), patches.begin(), patches.end());
}

void AddSites(std::vector<patch::Site>& to, std::span<const patch::SwitchSite> sites) {
  for (const patch::SwitchSite& s : sites) to.push_back({s.address, static_cast<std::uint32_t>(s.on.size())});
}

// A switched site whose on form is a jump or call at its start, checked
// against where it is meant to go.
void AddHook(std::vector<patch::Patch>& to, const patch::SwitchSite& s, std::uint32_t target) {
  to.push_back({s.address, s.on, {{0, target}}});
}

patch::SiteTable Build() {
  patch::SiteTable t{"WritePopulationRules", {}, {}};
  auto& p = t.patches;
  auto& s = t.sites;
  AddPatches(p, StorageFixes());
  for (const View& v : Views()) {
    // Case bytes, then the city and the rural value: jumps or calls into
    // the view's value block where it has one.
    for (std::size_t i = 0; i < v.values.size(); ++i) {
      const patch::SwitchSite& x = v.values[i];
      if (v.valueBlock && i > 0)
        AddHook(p, x, i == 1 ? v.valueBlock->address : v.valueBlock->at("rural"));
      else
        s.push_back({x.address, static_cast<std::uint32_t>(x.on.size())});
    }
    AddHook(p, v.panelSite, v.panel.address);
    AddSites(s, v.descriptors);
  }
  const auto text = TotalTextSites();
  AddHook(p, text[0], blocks::total_text.address);
  AddSites(s, text.subspan(1));
  const auto menu = MapMenuSites();
  AddHook(p, menu[0], blocks::map_mode_menu_text.address);
  AddSites(s, menu.subspan(1));
  AddSites(s, MapLegendSites());
  s.push_back({kMapColourEntry, 4});
  AddSites(s, MapModeSites());
  AddSites(s, MapCaseSites());
  AddPatches(p, IncomePatches());

  const auto taxHooks = TaxHookSites();
  AddHook(p, taxHooks[0], blocks::tax_hooks.address);
  AddHook(p, taxHooks[1], blocks::tax_hooks.at("food"));
  p.push_back({kMarketJump, {0xE9, 0x70, 0x22, 0x47, 0x00}, {{0, blocks::facility_modifiers.address}}});
  p.push_back({kFarmJump, {0xE9, 0x2F, 0x20, 0x47, 0x00}, {{0, blocks::facility_modifiers.at("farm")}}});
  const auto scale = IndependentScaleSites();
  p.push_back({scale[0].address, scale[0].on, {{2, blocks::population_taxes.address}, {8, blocks::income_scale.address}}});
  p.push_back({scale[1].address, scale[1].on,
               {{2, blocks::population_taxes.at("rural_tax")}, {8, blocks::income_scale.address}}});
  const auto shares = IndependentShareHooks();
  AddHook(p, shares[0], blocks::port_gold_hook.address);
  AddHook(p, shares[1], blocks::port_gold_share.address);
  s.push_back({kFoodShareSite, kFoodShareLength});
  AddSites(s, IndependentByteSites());

  s.push_back({kGrowthFactor, 4});
  s.push_back({kSizeThresholds, 48});
  s.push_back({kSizeGap, kSizeGapLength});
  p.push_back({kGrowthHook, {0xE9, 0x11, 0x03, 0x38, 0x00}, {{0, blocks::population_chain.address}}});
  p.push_back({kScholarJump, {0xE9, 0x66, 0x29, 0x00, 0x00}, {{0, blocks::scholar_bonus.address}}});

  for (const LossHook& h : LossHooks()) p.push_back({h.site, h.on, {{0, h.target}}});
  for (std::uint32_t a : kDisasterZeroBytes) s.push_back({a, 1});

  for (std::uint32_t a : kOrderDropSites) s.push_back({a, 1});
  AddPatches(p, PatrolFeeJumps());
  return t;
}

}  // namespace

const patch::SiteTable& PopulationRulesSites() {
  static const patch::SiteTable table = Build();
  return table;
}

}  // namespace kelm
