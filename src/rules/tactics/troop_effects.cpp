/*
 * Writes the troop special effects for spear, halberd and crossbow, cavalry, unit states, siege
 * and navy, as six steps in one patch::RunWriter call. Each step writes its constant patch lists
 * and blocks, then values taken from form controls through w.Value, with fallbacks when a box is
 * unchecked, and switches hooks between their on and off bytes. The navy step's terrain data goes
 * through NavyData, which keeps the game's bytes under KeptSites::NavyTerrain and restores them
 * when the navy rule keeps game data. The pierce rate is handed to later writers in a Tag.
 * TroopEffectsHandOvers and TroopSpecialEffectsKeptSites report that hand-over and the kept-sites
 * use.
 */
#include "rules/tactics/troop_effects.h"

#include <array>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "form/main_form.h"
#include "patch/blocks.h"
#include "patch/installed.h"
#include "patch/writer_context.h"
#include "rules/army/status_ids.h"
#include "rules/tactics/options.h"

namespace kelm {
namespace {

using namespace tactics;
using patch::Position;

// Both spear options stun with the first status when off.
constexpr std::uint32_t kStunStatusOff = 1;

// Spiral fallbacks: the first status, 15 percent, and 100 percent on a critical.
void WriteSpear(patch::WriterContext& w, TMainForm& form) {
  w.Write(SpearFixed());

  std::uint32_t status = kStunStatusOff, chance = 15, critical = 100;
  if (form.CkBxQLevel2Chaos.Checked()) {
    // ChosenStatusNumber gets kStunStatusOff as its fallback.
    status = ChosenStatusNumber(form.CbBxQLevel2Status, kStunStatusOff);
    chance = static_cast<std::uint32_t>(
        w.Value(form.EdQLevel2ChaosBase, 0, 100, "请正确填写枪兵螺旋基本眩晕概率【0～100】!"));
    critical = static_cast<std::uint32_t>(
        w.Value(form.EdQLevel2ChaosBurst, 0, 100, "请正确填写枪兵螺旋暴击眩晕概率【0～100】!"));
  }
  w.U8(kSpiralStatus, status);
  w.U8(kSpiralChance, chance);
  w.U8(kSpiralCritical, critical);

  const patch::Block& thrust = blocks::thrust_impact_block;
  std::uint32_t thrustStatus = kStunStatusOff, thrustChance = 100, thrustCritical = 100;
  const bool impact = form.CkBxQLevel3Chaos.Checked();
  if (impact) {
    thrustStatus = ChosenStatusNumber(form.CbBxQLevel3Status, kStunStatusOff);
    thrustChance = static_cast<std::uint32_t>(
        w.Value(form.EdQLevel3ChaosBase, 0, 100, "请正确填写枪兵突刺撞击眩晕概率【0～100】!"));
    thrustCritical = static_cast<std::uint32_t>(
        w.Value(form.EdQLevel3ChaosBurst, 0, 100, "请正确填写枪兵突刺撞击眩晕概率【0～100】!"));
  }
  // Unchecked, the hook gets its off bytes, while the block is still installed with fallback
  // values.
  w.Bytes(kThrustHook, impact ? std::span<const std::uint8_t>(kThrustHookOn)
                              : std::span<const std::uint8_t>(kThrustHookOff));
  w.Block(thrust);
  w.BlockValue(thrust, "status", thrustStatus);
  w.BlockValue(thrust, "chance", thrustChance);
  w.BlockValue(thrust, "critical_chance", thrustCritical);

  const patch::Block& pierce = blocks::pierce_damage_block;
  std::uint32_t rate = kPierceOff;
  const bool pierceOn = form.CkBxQATactisDamage.Checked();
  if (pierceOn)
    rate = static_cast<std::uint32_t>(
        w.Value(form.EdQATactisDamageRate, 0, 100, "请正确填写枪兵突刺穿透伤害比例【0～100】!"));
  w.Bytes(kPierceHook, pierceOn ? std::span<const std::uint8_t>(kPierceHookOn)
                                : std::span<const std::uint8_t>(kPierceHookOff));
  w.Block(pierce);
  w.BlockValue(pierce, "rate", rate);
  // The pierce rate goes to later writers. When off, it is kPierceOff, the value
  // TroopEffectsHandOvers reports.
  w.SetTag(form.EdTechQAPierce, static_cast<std::int32_t>(rate));
}

void WriteHalberdAndCrossbow(patch::WriterContext& w, TMainForm& form) {
  patch::WriteValueOption(w, HalberdCapture(form));
  w.Write(CrossbowFixed());
  patch::WriteFieldsOption(w, SnipingBase(form));
  // The fallback is 1; the chosen value, 0 to 100, goes into the patch as a single byte.
  std::uint32_t add = 1;
  if (form.CkBxSpecialInjBurst.Checked())
    add = static_cast<std::uint32_t>(
        w.Value(form.EdSpecialInjBurst, 0, 100, "请正确填写弩兵战法暴击增加狙伤概率【0～100】!"));
  w.Bytes(kSnipingCriticalPatch, SnipingCriticalPatch(static_cast<std::uint8_t>(add)));
  // Only "所有兵种" forbids: "仅弩兵" is the game's own rule.
  const bool all = form.CkBxForestNoAtk.Checked() && form.RdBtnForestNoAtkAll.Checked();
  w.Bytes(kForestJump, all ? std::span<const std::uint8_t>(kForestOn)
                           : std::span<const std::uint8_t>(kForestOff));
}

void WriteCavalry(patch::WriterContext& w, TMainForm& form) {
  w.Write(CavalryFixed());
  const patch::Block& bases = blocks::cavalry_base_damage_block;
  w.Block(bases);
  // Both percents fall back to 100.
  std::uint32_t troops = 100, durability = 100;
  if (form.CkBxQBvsJD.Checked())
    troops = static_cast<std::uint32_t>(
        w.Value(form.EdQBvsJD, 0, 100, "请正确填写骑兵对据点兵力伤害倍率【0～100】!"));
  if (form.CkBxQBvsSS.Checked())
    durability = static_cast<std::uint32_t>(
        w.Value(form.EdQBvsSS, 0, 100, "请正确填写骑兵对设施耐久伤害倍率【0～100】!"));
  w.BlockValue(bases, "troops_percent", troops);
  w.BlockValue(bases, "durability_percent", durability);

  w.Write(DuelPatch());
  patch::WriteValueOption(w, DuelBase(form));
  patch::WriteSwitchOption(w, DuelWithoutCondition(form));

  w.Write(DeathFixed());
  w.U8(kDeathBase + 1, 1);  // game tactic 10 keeps its chance
  patch::WriteFieldsOption(w, DeathBase(form));
  patch::WriteFieldsOption(w, DeathExtra(form));
}

// Installs blocks and patch lists in a set order, with no form input.
void WriteUnitStates(patch::WriterContext& w) {
  w.Block(blocks::unit_state_routines);
  w.Block(blocks::unit_state_calls);
  w.Write(UnitStateSites1());
  w.Block(blocks::terrain_value_block);
  w.Write(UnitStateSites2());
  w.Block(blocks::hit_and_run_block);
  w.Block(blocks::hit_and_run_hooks);
  w.Write(UnitStateSites3());
  w.Block(blocks::hit_and_run_effects);
  w.Write(UnitStateSites4());
  w.Block(blocks::hit_and_run_values);
  w.Block(blocks::hit_and_run_territory);
  w.Write(UnitStateSites5());
}

void WriteSiege(patch::WriterContext& w, TMainForm& form) {
  // Entries are percents of the factor: 180 gives 1.8, the tower fallback. Each operand site gets
  // its factor's address, then the float.
  float tower = 1.8f;
  if (form.CkBxJLvsJD.Checked())
    tower = Quotient(w.Value(form.EdJLvsJD, 0, 200, "请正确填写井栏对据点兵力的伤害倍率【0～200】!"), 100);
  w.U32(kTowerOperand, kTowerFactor);
  w.F32(kTowerFactor, tower);
  float catapult = 1.2f;
  if (form.CkBxTSvsJD.Checked())
    catapult = Quotient(w.Value(form.EdTSvsJD, 0, 200, "请正确填写投石对据点兵力的伤害倍率【0～200】!"), 100);
  w.U32(kCatapultOperand, kCatapultFactor);
  w.F32(kCatapultFactor, catapult);
  patch::WriteSwitchOption(w, SameSpread(form));
}

// Lowercase hex with a 0x prefix, for notes: 0x1a2b gives "0x1a2b". Sixteen chars hold the longest
// 32-bit form, ten characters plus the terminator.
std::string Hex(std::uint32_t address) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%x", address);
  return text;
}

// Tactic terrain mask bits 6 and 14 made those of 7 and 3.
std::array<std::uint8_t, 4> Mirrored(const std::uint8_t (&bytes)[4]) {
  // Little-endian: byte 0 holds bits 0 to 7. The top byte is cast first so that shifting it by 24
  // stays unsigned.
  std::uint32_t m = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
  // Bit 6 takes bit 7's value, then bit 14 takes bit 3's: mask 0x80 becomes 0xC0, and 0x40 becomes
  // 0x00.
  m = (m & ~(1u << 6)) | ((m >> 7 & 1u) << 6);
  m = (m & ~(1u << 14)) | ((m >> 3 & 1u) << 14);
  return {static_cast<std::uint8_t>(m), static_cast<std::uint8_t>(m >> 8), static_cast<std::uint8_t>(m >> 16),
          static_cast<std::uint8_t>(m >> 24)};
}

// The game's per-terrain data. The program changes it only while the navy
// rule uses the program's shore and river settings, each copy from a source
// read just before it; the game's own bytes are kept before this run's first
// change and put back when the rule is off, so every Apply leaves the same
// bytes whatever came before. A source that cannot be read skips its copy
// and counts as a failed write.
class NavyData {
 public:
  // All navy terrain bytes are kept and restored under this one group.
  static constexpr patch::KeptSites kSites = patch::KeptSites::NavyTerrain;
  NavyData(patch::WriterContext& w, const TCheckBox& option) : w_(w), option_(option) {}

  void Copy(std::uint32_t target, std::uint32_t source) {
    std::uint8_t value = 0;
    // A failed read writes nothing to the target.
    if (!w_.Read(source, &value, 1)) return Skip(source);
    Set(target, value);
  }
  void Set(std::uint32_t target, std::uint8_t value) {
    const std::uint8_t bytes[] = {value};
    w_.PatchKeepingOriginal(kSites, target, bytes);
  }
  // Mirroring a mask that is mirrored already leaves it as it is, so the
  // mask may be taken as the game holds it now, whoever wrote it.
  void MirrorBits(std::uint32_t mask) {
    std::uint8_t bytes[4];
    if (!w_.Read(mask, bytes, 4)) return Skip(mask);
    // Written back low byte first, as the mask was read.
    w_.PatchKeepingOriginal(kSites, mask, Mirrored(bytes));
  }
  void Restore(std::uint32_t target, std::uint32_t length) { w_.RestoreOriginal(kSites, target, length, option_); }

 private:
  void Skip(std::uint32_t source) {
    w_.CountFailedWrite();
    w_.Note("无法读取游戏数据 " + Hex(source) + "，跳过");
  }
  patch::WriterContext& w_;
  const TCheckBox& option_;  // named when its data stays in the game
};

// With the advanced box the navy rule keeps the game's own data.
bool NavyKeepsGameData(const TMainForm& form) { return !form.CkBxNavyFree.Checked() || form.CkBxNavyFreeAdv.Checked(); }

// When the navy rule keeps game data, this restores every byte the other branch may change.
// Otherwise land kinds take terrain 3's bytes at 14, boats take terrain 7's at 6, and the masks
// are mirrored.
void WriteNavyData(patch::WriterContext& w, TMainForm& form) {
  NavyData data(w, form.CkBxNavyFree);
  if (NavyKeepsGameData(form)) {
    for (int k = 0; k < kTroopKinds; ++k) {
      // Kinds before kFirstBoat use terrain 14 and the rest use terrain 6, in both branches.
      const int target = k < kFirstBoat ? 14 : 6;
      data.Restore(KindRecordTerrain(k, target), 1);
      data.Restore(MoveCost(k, target), 1);
    }
    for (int j = 0; j < 32; ++j) data.Restore(TacticTerrainMask(j), 4);
    data.Restore(KindRecordTerrain(kFirstBoat, 8), 1);
    data.Restore(MoveCost(kFirstBoat, 8), 1);
    return;
  }
  for (int k = 0; k < kTroopKinds; ++k) {
    const int target = k < kFirstBoat ? 14 : 6;
    const int source = k < kFirstBoat ? 3 : 7;
    data.Copy(KindRecordTerrain(k, target), KindRecordTerrain(k, source));
    data.Copy(MoveCost(k, target), MoveCost(k, source));
  }
  for (int j = 0; j < 32; ++j) data.MirrorBits(TacticTerrainMask(j));
  // The first boat at terrain 8 is either barred with 0xFF or copied from terrain 7.
  if (form.CkBxNoBoatInSea.Checked()) {
    data.Set(KindRecordTerrain(kFirstBoat, 8), 0xFF);
    data.Set(MoveCost(kFirstBoat, 8), 0xFF);
  } else {
    // The small boats go to sea as on their own waters: terrain 7's bytes,
    // read now, so a byte set by an earlier Apply or by the game is replaced.
    data.Copy(KindRecordTerrain(kFirstBoat, 8), KindRecordTerrain(kFirstBoat, 7));
    data.Copy(MoveCost(kFirstBoat, 8), MoveCost(kFirstBoat, 7));
  }
  // Runs after the copy loop, so these 0xFF bytes replace the values copied to terrain 6 for the
  // next two kinds.
  if (form.CkBxNoShipInStream.Checked())
    for (int k : {kFirstBoat + 1, kFirstBoat + 2}) {
      data.Set(KindRecordTerrain(k, 6), 0xFF);
      data.Set(MoveCost(k, 6), 0xFF);
    }
}

// The water tests, flag and hooks switch with the navy box. Then come the blocks, the terrain
// data, the army store and the target hook.
void WriteNavy(patch::WriterContext& w, TMainForm& form) {
  const bool on = form.CkBxNavyFree.Checked();
  for (const WaterTest& t : WaterTests()) {
    const auto bytes = on ? WaterTestOn(t) : WaterTestGame(t);
    // One test lies inside TerrainCostRoutine, which the common functions install.
    const patch::Block* host = patch::BlockHolding(t.address, static_cast<std::uint32_t>(bytes.size()));
    if (host && host->owner != w.Writer())
      w.HostBytes(t.address, bytes);
    else
      w.Bytes(t.address, bytes);
  }
  // The flag word is 1 when the rule is on and 0 otherwise.
  w.U32(kNavyFlag, on ? 1 : 0);

  const auto hooks = NavyHooks();
  // NavyHooks needs at least four entries: hook 0 goes before the three blocks, hooks 1 to 3 after
  // them, and the rest after the terrain block.
  auto hook = [&](std::size_t i) { w.Bytes(hooks[i].address, on ? hooks[i].on : hooks[i].off); };
  hook(0);
  w.Block(blocks::navy_field_block);
  w.Block(blocks::navy_water_block);
  w.Block(blocks::navy_cost_block);
  for (std::size_t i = 1; i <= 3; ++i) hook(i);
  w.Block(blocks::navy_terrain_block);
  for (std::size_t i = 4; i < hooks.size(); ++i) hook(i);

  WriteNavyData(w, form);
  // Only when the rule is off does the army block's store take its off bytes, through HostBytes.
  if (!on) w.HostBytes(kArmyNavyStore, kArmyNavyStoreOff);

  w.Block(blocks::navy_target_block);
  // The target block is installed in both cases; the box picks the hook's on or off bytes.
  w.Bytes(kTargetHook, form.CkBxSpecAreaAllowed.Checked() ? std::span<const std::uint8_t>(kTargetHookOn)
                                                          : std::span<const std::uint8_t>(kTargetHookOff));
}

}  // namespace

// kPierceOff is the rate WriteSpear hands over when the pierce option is off.
patch::HandOvers TroopEffectsHandOvers(TMainForm& form) {
  return {{&form.EdTechQAPierce.Tag, static_cast<std::int32_t>(kPierceOff)}};
}

void WriteTroopSpecialEffects(TMainForm& form) {
  // Six steps run in this order, with navy last.
  patch::RunWriter(form, "WriteTroopSpecialEffects", [&](patch::WriterContext& w) {
    WriteSpear(w, form);
    WriteHalberdAndCrossbow(w, form);
    WriteCavalry(w, form);
    WriteUnitStates(w);
    WriteSiege(w, form);
    WriteNavy(w, form);
  });
}

// Reports the navy terrain group, its option box and whether this run restores the game's bytes.
std::vector<patch::KeptSitesUse> TroopSpecialEffectsKeptSites(TMainForm& form) {
  return {{patch::KeptSites::NavyTerrain, &form.CkBxNavyFree, NavyKeepsGameData(form)}};
}

}  // namespace kelm
