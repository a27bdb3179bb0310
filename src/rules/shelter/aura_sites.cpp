// What WriteAuraRules writes outside its blocks.
#include "rules/shelter/aura_options.h"
#include "rules/shelter/aura_rules.h"

namespace kelm {
namespace {

using namespace shelter;

patch::SiteTable Build() {
  patch::SiteTable t{"WriteAuraRules", {}, {}};
  t.sites.push_back({kAuraTable, kAuraTableSize});
  // The free slots in other writers' code blocks (the overlap check wants
  // them inside the host's declared slots).
  for (int slot = 0; slot <= 6; ++slot)
    for (const AuraHook& h : HostHooks(slot))
      if (h.inHostBlock) t.sites.push_back({h.site, 5});
  // Both forms of the game sites, so the literal check sees where each goes.
  for (const GameHook* h : {&AssistHook(), &DisplayHook()}) {
    t.patches.push_back(h->on);
    t.patches.push_back(h->off);
  }
  for (const patch::Patch& p : FixedAuraPatches()) t.patches.push_back(p);
  return t;
}

}  // namespace

const patch::SiteTable& AuraRulesSites() {
  static const patch::SiteTable table = Build();
  return table;
}

}  // namespace kelm
