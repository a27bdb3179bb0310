#include "rules/others/ai_rules.h"

#include <cstdio>
#include <string>

#include "form/main_form.h"
#include "patch/blocks.h"
#include "patch/writer_context.h"
#include "rules/others/ai_options.h"

namespace kelm {
namespace {

using namespace ai;

bool Installed(const patch::WriterContext& w, const patch::Block& host) {
  return w.HostInstalled(host.address, host.length());
}

// A block of ours that only works with another writer's code in the game.
void NoteSkipped(patch::WriterContext& w, const patch::Block& block, const patch::Block& host) {
  char where[16];
  std::snprintf(where, sizeof where, "0x%08X", block.address);
  w.Skip("跳过写入" + std::string(where) + "（代码块" + std::string(block.name) + "）：代码块" +
         std::string(host.name) + "（" + std::string(host.owner) + "）未写入游戏");
}

void WriteArmies(patch::WriterContext& w, TMainForm& form) {
  const bool unlimited = form.CkBxAIAtkAndTrans.Checked();
  for (const LimitSite& s : AttackAndTransportSites()) w.U32(s.address, unlimited ? 0 : s.off);

  const auto policy = static_cast<std::size_t>(PolicyItem(form));
  w.U32(kPolicyA, kPolicyAttack[policy]);
  w.U32(kPolicyB, kPolicyDefence[policy]);
  w.U32(kPolicyTenA, 10 * kPolicyAttack[policy]);
  w.U32(kPolicyTenB, 10 * kPolicyDefence[policy]);

  patch::WriteValueOption(w, AttackSoldiers(form));
  patch::WriteValueOption(w, DefenceSoldiers(form));
  for (std::uint32_t a : kGarrisonZeroSites) w.U32(a, 0);
  patch::WriteValueOption(w, AttackFood(form));

  // The defenders' food is the push operand of the army writer's block.
  std::uint32_t days = 10;
  if (form.CkBxAIEatDayDef.Checked())
    days = static_cast<std::uint32_t>(
        w.Value(form.EdAIEatDayDef, 1, 100, "请正确填写AI防御带兵粮旬数【1～100】!"));
  w.HostBlockValue(blocks::horse_consumption_10, "turns", days);
}

void WriteRulers(patch::WriterContext& w, TMainForm& form) {
  w.Block(blocks::ai_level_mask);
  w.Jump(kLevelMaskHook, blocks::ai_level_mask.address, 6);
  w.Block(blocks::ruler_strength_score);
  patch::WriteSwitchOption(w, LeaderStrengthHook(form));

  // Without the recovery routine at 0x5986fc these bytes are the game's own
  // code: the bonus and the jump into it go in only behind that routine.
  const patch::Block& recovery = blocks::admin_recovery;
  if (Installed(w, recovery))
    w.Block(blocks::ruler_strength_bonus);
  else
    NoteSkipped(w, blocks::ruler_strength_bonus, recovery);
  // Off, the routine keeps the jump its writer gave it.
  if (form.CkBxLeaderAI.Checked()) w.HostBytes(kRecoveryClosingJump, kToStrengthBonus);

  patch::WriteSwitchOption(w, SpecialCity(form));
  patch::WriteSwitchOption(w, SpecialTech(form));
  patch::WriteSwitchOption(w, AbandonPort(form));

  // The heir score calls the common routines; without them in the game the
  // game keeps its own score routine.
  const bool common = Installed(w, blocks::percent_routine) && Installed(w, blocks::at_least_routine);
  if (common) {
    w.Block(blocks::heir_score);
    patch::WriteSwitchOption(w, SpecialHeir(form));
  } else {
    NoteSkipped(w, blocks::heir_score,
                Installed(w, blocks::percent_routine) ? blocks::at_least_routine : blocks::percent_routine);
    patch::SwitchOption heir = SpecialHeir(form);
    for (const patch::SwitchSite& s : heir.sites) w.Bytes(s.address, s.off);
  }
}

void WriteComputerPlay(patch::WriterContext& w, TMainForm& form) {
  // The block before the hook that reaches it.
  w.Block(blocks::repeat_action);
  patch::WriteSwitchOption(w, RepeatActionHook(form));
  patch::WriteSwitchOption(w, RepeatActionByte(form));
  patch::WriteSwitchOption(w, NotPointAtPlayer(form));

  const auto fixed = FixedPlayPatches();
  w.Write(fixed.subspan(0, 2));
  w.Block(blocks::computer_only_argument);
  w.Write(fixed.subspan(2));
  // The command lists the game's routine at 0x5dce56 builds stay the game's:
  // their eight rows of commands are its data, which we do not have.
  for (const patch::Block* b : {&blocks::hire_search, &blocks::hire_round, &blocks::hire_order}) w.Block(*b);
  patch::WriteSwitchOption(w, SearchAndHire(form));
  patch::WriteSwitchOption(w, NotReleaseCaptive(form));
}

void WriteStartingResources(patch::WriterContext& w, TMainForm& form) {
  float normal = 0.5f, twice = 1.0f;
  std::uint32_t weapon = 2;
  if (form.CkBxAIInitRes.Checked()) {
    const std::int32_t percent =
        w.Value(form.EdAIInitResNormal, 0, 250, "请正确填写AI初始化资源钱粮兵装优势【0～250】!");
    weapon = static_cast<std::uint32_t>(
        w.Value(form.EdAIInitResWeapon, 0, 10, "请正确填写AI初始化资源攻具舰船优势【0～10】!"));
    normal = static_cast<float>(percent) / 100.0f;
    twice = 2.0f * normal;
  }
  w.F32(kInitResNormal, normal);
  w.U32(kInitResWeapon, weapon);
  w.F32(kInitResNormalTwice, twice);
  w.U32(kInitResWeaponTwice, 2 * weapon);
  w.U8(kInitResWeaponByte, weapon);
}

void WriteLevels(patch::WriterContext& w) {
  w.Write(LevelBytes());
  w.Block(blocks::level_compress_argument);
  w.Jump(kCompressArgumentHook, blocks::level_compress_argument.address);
  w.Block(blocks::level_compress_force);
  w.Bytes(kCompressForceHook, CompressForceHook());
  w.Block(blocks::target_choice);
}

}  // namespace

void WriteAiRules(TMainForm& form) {
  patch::RunWriter(form, "WriteAiRules", [&](patch::WriterContext& w) {
    WriteArmies(w, form);
    WriteRulers(w, form);
    WriteComputerPlay(w, form);
    WriteStartingResources(w, form);
    WriteLevels(w);
  });
}

}  // namespace kelm
