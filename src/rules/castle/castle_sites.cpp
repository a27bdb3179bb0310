// What WriteCastleRules writes outside its blocks, gathered from the same
// tables the writer reads. Values inside its own blocks are left out: the
// blocks declare them.
#include "patch/blocks.h"
#include "patch/installed.h"
#include "rules/castle/castle_rules.h"
#include "rules/castle/options.h"

namespace kelm {
namespace {

using namespace castle;

void AddPatches(std::vector<patch::Patch>& to, std::span<const patch::Patch> patches) {
  to.insert(to.end(), patches.begin(), patches.end());
}

// Keeps only sites outside every block; a value inside a block is declared by that block. Options
// with empty site lists add nothing.
void AddValues(std::vector<patch::Site>& to, const std::vector<ValueOption>& options) {
  for (const patch::Site& s : patch::SitesOf(options))
    if (!patch::BlockHolding(s.address, s.length)) to.push_back(s);
}

// Both forms of a switched site as given bytes; `branches` states where the
// forms that jump or call are meant to go ({form, offset, target}, form 0 on).
struct Branch {
  // 0 selects the on form; any other value selects the off form.
  int form;
  // Byte offset of the jump or call within that form's bytes.
  std::uint32_t offset;
  // Absolute address the branch must reach.
  std::uint32_t target;
};
void AddSwitch(std::vector<patch::Patch>& to, const SwitchOption& option,
               std::vector<std::vector<Branch>> branches = {}) {
  // Each site yields two patches, on then off. branches[i] belongs to site i, and sites past the
  // end of branches get no branch list.
  for (std::size_t i = 0; i < option.sites.size(); ++i) {
    const patch::SwitchSite& s = option.sites[i];
    patch::Patch on{s.address, s.on, {}}, off{s.address, s.off, {}};
    if (i < branches.size())
      for (const Branch& b : branches[i]) (b.form == 0 ? on : off).branches.push_back({b.offset, b.target});
    to.push_back(std::move(on));
    to.push_back(std::move(off));
  }
}

patch::SiteTable Build() {
  // A standalone tab, built once, so the option tables can be read without the main form. Only
  // addresses, byte forms and off values are used here.
  static const CastleTab tab;
  patch::SiteTable t{"WriteCastleRules", {}, {}};
  auto& p = t.patches;
  // Sites are address and length pairs; patches carry exact bytes and may carry branches.
  auto& s = t.sites;

  for (std::uint32_t a : kTroopCapSites) s.push_back({a, kTroopCapLength});
  AddPatches(p, ScenarioTroopCaps());
  AddValues(s, {FortTroopCap(tab).cap});
  AddValues(s, CityMoneyFoodCaps(tab));
  for (const HandedCap& c : FortMoneyFoodCaps(tab)) AddValues(s, {c.cap});
  p.push_back({kStockCapClassTable, {std::begin(kStockCapClasses), std::end(kStockCapClasses)}, {}});
  AddPatches(p, StockCapLookups());
  AddValues(s, CityClassCaps(tab));
  for (const HandedCap& c : FortClassCaps(tab)) AddValues(s, {c.cap});

  // In the off form, sub eax, 6 / je, the je sits at offset 3 and goes to 0x585763. The on form
  // jumps from offset 0 into the auto-attack block.
  AddSwitch(p, AutoAttack(tab), {{{0, 0, blocks::base_auto_attack.address}, {1, 3, 0x585763}}});
  s.push_back({kBaseDamagePointer, 4});
  AddValues(s, {BaseDamage(tab)});
  s.push_back({kSiegeDamagePointer, 4});
  AddValues(s, {SiegeDamage(tab)});
  AddSwitch(p, ShipsLikeSiegeEngines(tab));
  AddSwitch(p, FortressCityHook(tab), {{{0, 0, blocks::fortress_city_bonus.address}}});
  AddPatches(p, DurabilityDisplay());
  AddPatches(p, RecoveryCalls());
  const patch::Block& horses = blocks::base_horses_for_food;
  // The first horses site gets an empty list. The other two name block labels for their on forms
  // and the game routines 0x49d200 and 0x486df0 for their off forms.
  AddSwitch(p, HorsesForFoodHooks(tab),
            {{}, {{0, 0, horses.at("after_consumption")}, {1, 0, 0x49d200}},
             {{0, 0, horses.at("food_query")}, {1, 0, 0x486df0}}});

  AddSwitch(p, OutlyingIncome(tab));
  const patch::Block& siege = blocks::siege_no_income;
  // The first hook's off form calls 0x4ceae0. The other three on forms jump to the block labels
  // named after their source addresses.
  AddSwitch(p, SiegeIncomeHooks(tab),
            {{{0, 0, siege.address}, {1, 0, 0x4ceae0}},
             {{0, 0, siege.at("from_5906a1")}},
             {{0, 0, siege.at("from_59967d")}},
             {{0, 0, siege.at("from_5996c3")}}});
  for (const SwitchOption& o : SiegeRules(tab)) AddSwitch(p, o);
  AddValues(s, DestroyedCityShare(tab));
  AddSwitch(p, CaptureGeneral(tab));
  // The capture hook has a single form here, with one branch at offset 0 to the block's capture
  // label.
  p.push_back({kCaptureHook, {std::begin(kCaptureCall), std::end(kCaptureCall)},
               {{0, blocks::captured_technology.at("capture")}}});
  AddSwitch(p, AutoResourceHook(tab), {{{0, 0, blocks::base_auto_resources.address}, {1, 0, 0x5cafd0}}});

  // The two jumps of the base patches' city-property test.
  for (std::uint32_t a : kPropertyTestJumps) s.push_back({a, 1});
  AddSwitch(p, CityPropertyViews(tab));
  // The city window hook jumps to the properties block when on and calls 0x47c100 when off.
  AddSwitch(p, CityWindowHook(tab), {{{0, 0, blocks::city_window_properties.address}, {1, 0, 0x47c100}}});
  return t;
}

}  // namespace

const patch::SiteTable& CastleRulesSites() {
  // Built on the first call and shared afterwards; the language runs the static's initialisation
  // only once.
  static const patch::SiteTable table = Build();
  return table;
}

}  // namespace kelm
