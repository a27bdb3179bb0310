/*
 * Writes the treasure options into the game in one RunWriter pass. It writes the fixed hooks and
 * the four treasure blocks, then for each option writes either its on list or its off list, chosen
 * by the form's check box. The bonus call is handled apart from the others: it goes through the
 * writer's kept-original calls, so clearing the box hands its site back to RestoreOriginal. Every
 * option table is a function-local static, so the writer and TreasureRulesSites share the same
 * patches.
 */
#include "rules/general/treasure_rules.h"

#include "form/main_form.h"
#include "patch/blocks.h"
#include "patch/writer_context.h"

namespace kelm {
namespace treasure {
namespace {

// SkillOption's on and off lists both write to these two tails, so whichever list is chosen
// overwrites what the other list put there on an earlier run.
constexpr std::uint32_t kMarkTail = 0x90a111;      // mark_effects, stride 1
constexpr std::uint32_t kMarkWideTail = 0x90a252;  // mark_effects_wide, stride 4
// The two targets of the tails: kMarkPart when CkBxTreasureSkill is checked, kMarkExit when it is
// not.
constexpr std::uint32_t kMarkPart = 0x8ea2c0;
constexpr std::uint32_t kMarkExit = 0x8ea330;

// Reaches the check box through the GeneralTab member pointer applied to the form. Only the chosen
// list is written, so an empty list writes nothing.
void Write(patch::WriterContext& w, const SwitchPatches& option) {
  w.Write((w.form.*option.check).Checked() ? option.on : option.off);
}

}  // namespace

// Its length sets how many bytes RestoreOriginal is asked to put back when CkBxTreasureAbility is
// cleared.
const patch::Patch& AbilityBonusCall() {
  static const patch::Patch call{0x48a290, {0xE8, 0x4B, 0xFF, 0x45, 0x00, 0x01, 0xC3}, {{0, 0x8ea1e0}}};
  return call;
}

const SwitchPatches& AbilityOption() {
  // The bonus block's skip over the bonus becomes a jump of 0.
  static const SwitchPatches option{&GeneralTab::CkBxTreasureAbility, {{0x8ea344, {0x00}, {}}}, {}};
  return option;
}

// The on list has three patches and the off list two. Only the on list touches 0x4890fb.
const SwitchPatches& SkillOption() {
  // Off, the has-skill slot keeps the empty jump the base code wrote this run.
  static const SwitchPatches option{
      &GeneralTab::CkBxTreasureSkill,
      {{0x4890fb, {0xE9, 0x58, 0x11, 0x46, 0x00}, {{0, 0x8ea258}}},
       {kMarkTail, {0xBD, 0x01, 0x00, 0x00, 0x00, 0xE9, 0xA5, 0x01, 0xFE, 0xFF}, {{5, kMarkPart}}},
       {kMarkWideTail, {0xBD, 0x04, 0x00, 0x00, 0x00, 0xE9, 0x64, 0x00, 0xFE, 0xFF}, {{5, kMarkPart}}}},
      {{kMarkTail, {0xBD, 0x01, 0x00, 0x00, 0x00, 0xE9, 0x15, 0x02, 0xFE, 0xFF}, {{5, kMarkExit}}},
       {kMarkWideTail, {0xBD, 0x04, 0x00, 0x00, 0x00, 0xE9, 0xD4, 0x00, 0xFE, 0xFF}, {{5, kMarkExit}}}}};
  return option;
}

// Both lists write the same seven bytes at 0x488d4d, so the site is rewritten on every run
// whichever way the box is set.
const SwitchPatches& AdaptionOption() {
  static const SwitchPatches option{
      &GeneralTab::CkBxTreasureAdaption,
      {{0x488d4d, {0x50, 0x51, 0xE8, 0x2C, 0x16, 0x46, 0x00}, {{2, 0x8ea380}}}},  // push eax; push ecx; call
      {{0x488d4d, {0x8B, 0x84, 0x81, 0xB0, 0x00, 0x00, 0x00}, {}}}};  // mov eax, [ecx+eax*4+0xb0]
  return option;
}

const SwitchPatches& NoConfiscateOption() {
  static const SwitchPatches option{
      &GeneralTab::CkBxTreasureNoConfiscate,
      {{0x4a91a9, {0xE9, 0xD7, 0x00, 0x00, 0x00, 0x90}, {{0, 0x4a9285}}}},  // always skip
      {{0x4a91a9, {0x0F, 0x84, 0xD6, 0x00, 0x00, 0x00}, {{0, 0x4a9285}}}}};  // the game's je
  return option;
}

// These are written before any treasure block, on every run.
std::span<const patch::Patch> AbilityValueHooks() {
  static const patch::Patch patches[] = {
      {0x63c24c, {0x05}, {}},
      {0x63c275, {0xE9, 0xBE, 0xE0, 0x2A, 0x00}, {{0, 0x8ea338}}},
      {0x4bfe41, {0x83, 0xEA, 0x0A, 0x8B, 0xCE, 0xE8, 0x15, 0xA5, 0x42, 0x00}, {{5, 0x8ea360}}},  // index - 10
  };
  return patches;
}

// All six sites are tied to 0x8ea370. They are written after AdaptionOption, whatever its box
// says.
std::span<const patch::Patch> AptitudeCallSites() {
  static const patch::Patch patches[] = {
      {0x49dcf1, {0xE8, 0x7A, 0xC6, 0x44, 0x00}, {{0, 0x8ea370}}},
      {0x4a6df8, {0xE8, 0x73, 0x35, 0x44, 0x00}, {{0, 0x8ea370}}},
      {0x4a6e79, {0xE8, 0xF2, 0x34, 0x44, 0x00}, {{0, 0x8ea370}}},
      {0x4a6eea, {0xE8, 0x81, 0x34, 0x44, 0x00}, {{0, 0x8ea370}}},
      {0x69a1fa, {0xE8, 0x71, 0x01, 0x25, 0x00}, {{0, 0x8ea370}}},
      {0x69d777, {0xE8, 0xF4, 0xCB, 0x24, 0x00}, {{0, 0x8ea370}}},
  };
  return patches;
}

}  // namespace treasure

using namespace treasure;

void WriteTreasureRules(TMainForm& form) {
  patch::RunWriter(form, "WriteTreasureRules", [&](patch::WriterContext& w) {
    w.Write(AbilityValueHooks());
    w.Block(blocks::treasure_ability_value);
    w.Block(blocks::treasure_give);
    w.Block(blocks::treasure_recompute);
    w.Block(blocks::treasure_ability_bonus);

    // A checked box keeps the site's bytes before patching it. A cleared box restores them, and
    // the check box goes along with the call.
    const patch::Patch& call = AbilityBonusCall();
    if (form.CkBxTreasureAbility.Checked()) {
      w.PatchKeepingOriginal(patch::KeptSites::TreasureAbilityCall, call.address, call.bytes);
    } else {
      // Take back the call an earlier Apply put in: the bytes the site held
      // before this program first changed it in this game.
      w.RestoreOriginal(patch::KeptSites::TreasureAbilityCall, call.address,
                        static_cast<std::uint32_t>(call.bytes.size()), form.CkBxTreasureAbility);
    }
    Write(w, AbilityOption());

    w.Block(blocks::treasure_has_skill);
    w.Block(blocks::treasure_mark_effects);
    Write(w, SkillOption());

    w.Block(blocks::treasure_aptitude);
    Write(w, AdaptionOption());
    w.Write(AptitudeCallSites());

    Write(w, NoConfiscateOption());
  });
}

// Built once, with both lists of every option, because a site may hold either. Addresses repeat,
// for example the mark tails and 0x488d4d. Blocks are left out.
const patch::SiteTable& TreasureRulesSites() {
  static const patch::SiteTable table = [] {
    patch::SiteTable t{"WriteTreasureRules", {}, {}};
    const auto add = [&](std::span<const patch::Patch> patches) {
      t.patches.insert(t.patches.end(), patches.begin(), patches.end());
    };
    add(AbilityValueHooks());
    t.patches.push_back(AbilityBonusCall());
    for (const SwitchPatches* o : {&AbilityOption(), &SkillOption(), &AdaptionOption(), &NoConfiscateOption()}) {
      add(o->on);
      add(o->off);
    }
    add(AptitudeCallSites());
    return t;
  }();
  return table;
}

// The third member is true exactly when the box is cleared, which is the case where the writer
// calls RestoreOriginal.
std::vector<patch::KeptSitesUse> TreasureRulesKeptSites(TMainForm& form) {
  return {{patch::KeptSites::TreasureAbilityCall, &form.CkBxTreasureAbility, !form.CkBxTreasureAbility.Checked()}};
}

}  // namespace kelm
