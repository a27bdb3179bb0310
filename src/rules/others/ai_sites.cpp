// What WriteAiRules writes outside its blocks, gathered from the same
// tables the writer reads; the hooks into the blocks with their targets.
#include "patch/blocks.h"
#include "rules/others/ai_options.h"
#include "rules/others/ai_rules.h"
#include "rules/others/controls.h"

namespace kelm {
namespace {

using namespace ai;

// Appends every site that SitesOf gives for a switch option, whichever state the writer picks for
// it.
void AddSites(std::vector<patch::Site>& sites, const patch::SwitchOption& o) {
  for (const patch::Site& s : patch::SitesOf(o)) sites.push_back(s);
}

// Appends patch rows unchanged; used for the tables the writer writes the same way whatever the
// controls show.
void AddPatches(std::vector<patch::Patch>& to, std::span<const patch::Patch> patches) {
  to.insert(to.end(), patches.begin(), patches.end());
}

patch::SiteTable Build() {
  // Static, because the option rows refer to this tab's controls, which must exist while the rows
  // are read.
  static const OthersTab tab;
  patch::SiteTable t{"WriteAiRules", {}, {}};
  auto& p = t.patches;
  auto& s = t.sites;

  // Each limit site is listed as a four-byte word, because the writer puts a U32 there in both
  // states.
  for (const LimitSite& l : AttackAndTransportSites()) s.push_back({l.address, 4});
  for (std::uint32_t a : {kPolicyA, kPolicyB, kPolicyTenA, kPolicyTenB}) s.push_back({a, 4});
  for (const patch::Site& v : patch::SitesOf(std::vector<patch::ValueOption>{AttackSoldiers(tab), DefenceSoldiers(tab), AttackFood(tab)}))
    s.push_back(v);
  for (std::uint32_t a : kGarrisonZeroSites) s.push_back({a, 4});

  // The defenders' days go into the army writer's block at its "turns" field, so the site is taken
  // from that block rather than from a fixed address.
  s.push_back({blocks::horse_consumption_10.at("turns"), 1});
  // Six bytes, matching the six-byte Jump the writer makes; the pair gives an offset within these
  // bytes and the block the hook reaches.
  p.push_back({kLevelMaskHook, {0xE9, 0x9C, 0xD3, 0x2F, 0x00, 0x90}, {{0, blocks::ai_level_mask.address}}});
  const patch::SwitchOption leader = LeaderStrengthHook(tab);
  p.push_back({leader.sites[0].address, leader.sites[0].on, {{0, blocks::ruler_strength_score.address}}});
  // Two bytes, the size of kToStrengthBonus, which the writer puts here only while CkBxLeaderAI is
  // checked.
  s.push_back({kRecoveryClosingJump, 2});
  AddSites(s, SpecialCity(tab));
  AddSites(s, SpecialTech(tab));
  AddSites(s, AbandonPort(tab));
  const patch::SwitchOption heir = SpecialHeir(tab);
  // The first heir site is a one-byte site; each later site is a patch that reaches heir_score.
  s.push_back({heir.sites[0].address, 1});
  for (std::size_t i = 1; i < heir.sites.size(); ++i)
    p.push_back({heir.sites[i].address, heir.sites[i].on, {{0, blocks::heir_score.address}}});
  const patch::SwitchOption repeat = RepeatActionHook(tab);
  p.push_back({repeat.sites[0].address, repeat.sites[0].on, {{0, blocks::repeat_action.address}}});
  AddSites(s, RepeatActionByte(tab));
  AddSites(s, NotPointAtPlayer(tab));
  AddPatches(p, FixedPlayPatches());
  const patch::SwitchOption hire = SearchAndHire(tab);
  // The first two hiring sites reach hire_search and hire_round; hire_order has no hook row here.
  p.push_back({hire.sites[0].address, hire.sites[0].on, {{0, blocks::hire_search.address}}});
  p.push_back({hire.sites[1].address, hire.sites[1].on, {{0, blocks::hire_round.address}}});
  AddSites(s, NotReleaseCaptive(tab));
  for (std::uint32_t a : {kInitResNormal, kInitResWeapon, kInitResNormalTwice, kInitResWeaponTwice}) s.push_back({a, 4});
  s.push_back({kInitResWeaponByte, 1});
  AddPatches(p, LevelBytes());
  p.push_back({kCompressArgumentHook, {0xE9, 0x46, 0xC2, 0x30, 0x00}, {{0, blocks::level_compress_argument.address}}});
  const auto force = CompressForceHook();
  // Offset 2 passes over the xor eax, eax that comes before the jump; the span's bytes are copied
  // into the row.
  p.push_back({kCompressForceHook, {force.begin(), force.end()}, {{2, blocks::level_compress_force.address}}});
  return t;
}

}  // namespace

// Built on the first call and kept; every later call returns the same table.
const patch::SiteTable& AiRulesSites() {
  static const patch::SiteTable table = Build();
  return table;
}

}  // namespace kelm
