/*
 * Writes the stratagem tab into the game in one writer pass. For each section it first lays down
 * fixed patches and code blocks, then sets their parameters from the tab, or from defaults when
 * the section's checkbox is off. Every site is written on every run, so unchecking an option puts
 * its default back next time. Two helpers read value-list rows and check lists, and
 * WriteStratagemRules runs the sections in the order of the tab's group boxes.
 */
#include "rules/stratagem/stratagem_rules.h"

#include <algorithm>
#include <array>

#include "form/main_form.h"
#include "patch/blocks.h"
#include "patch/writer_context.h"
#include "rules/army/status_ids.h"
#include "rules/stratagem/options.h"

namespace kelm {
namespace {

using namespace stratagem;

// Row r + 1 of a value list for each entry of `values`, within lo..hi; the
// entries keep their defaults while the option is off.
template <class T, std::size_t N>
void ReadRows(patch::WriterContext& w, const TCheckBox& check, const TValueListEditor& list,
              std::int32_t lo, std::int32_t hi, std::string_view message,
              std::array<T, N>& values) {
  // When the box is off, values is left exactly as passed in, so each caller seeds it with
  // defaults first.
  if (!check.Checked()) return;
  for (std::size_t r = 0; r < N; ++r)
    values[r] = static_cast<T>(w.Value(list.Value(static_cast<int>(r) + 1), lo, hi, message));
}

// Bit (item + shift) for each checked item among the first `count`.
std::uint32_t CheckedMask(const TCheckListBox& list, int count, int shift) {
  std::uint32_t mask = 0;
  // Stops at whichever is shorter, count or the list's items. With shift 1, items 0..4 checked
  // give bits 1..5, mask 0x3E.
  for (int i = 0; i < std::min(count, list.Count()); ++i)
    if (list.Checked(i)) mask |= 1u << (i + shift);
  return mask;
}

void WriteSuccessRate(patch::WriterContext& w, TMainForm& form) {
  w.Write(SuccessRatePatches());
  w.Block(blocks::stra_hits_patch);
  w.Block(blocks::stra_hits_clamp);
  // The limit options write into the clamp block's bytes, so they come after
  // w.Block(blocks::stra_hits_clamp).
  for (const ValueOption& o : SuccessRateOptions(form)) patch::WriteValueOption(w, o);
  patch::WriteSwitchOption(w, FireTerrain(form));
  patch::WriteSwitchOption(w, FireTrapCertainty(form));
}

void WriteEnergyCosts(patch::WriterContext& w, TMainForm& form) {
  w.Block(blocks::stra_point_patch);
  w.Block(blocks::stra_point_block);
  // Seeded with the defaults, so with CkBxStraPoint off both tables still receive 10, 10, 15, 15
  // and so on.
  std::array<std::uint8_t, kStratagems> costs = kStraPointDefaults;
  ReadRows(w, form.CkBxStraPoint, form.VLEStraPoint, 0, 120, kStraPointMessage, costs);
  w.Bytes(kStraPointTable, costs);
  // The cost block reads a table of its own for generals with skill 127 + s;
  // nothing else defines those costs, so the skill keeps the same ones.
  w.Bytes(kStraSkillPointTable, costs);
}

void WriteRanges(patch::WriterContext& w, TMainForm& form) {
  w.Write(RangeFixedPatches());
  w.Block(blocks::stra_range_patch);
  std::array<std::uint8_t, kStratagems> ranges = kRangeDefaults;
  ReadRows(w, form.CkBxStraRange, form.VLEStraRange, 1, 5, kRangeMessage, ranges);
  // Row s + 1 of the list goes to kRangeSites[s] as one byte. For example, the default for 伪报
  // (index 2) writes 2 at 0x5a3de6.
  for (std::size_t s = 0; s < kRangeSites.size(); ++s) w.U8(kRangeSites[s], ranges[s]);
}

void WriteCalmStatus(patch::WriterContext& w, TMainForm& form) {
  w.Block(blocks::calm_status);
  // The mask is set only after w.Block has written calm_status, following the same
  // block-then-value order as the rest of this file.
  w.Write(CalmStatusHook());
  // Off, the block keeps its own mask (statuses 1..5).
  if (form.CkBxCalmStatus.Checked())
    w.BlockValue(blocks::calm_status, "mask", CheckedMask(form.CkLstCalmStatus, kStatuses, 1));
}

void WriteAmbush(patch::WriterContext& w, TMainForm& form) {
  w.Write(AmbushHook());
  w.Block(blocks::ambush_damage);
  for (const ValueOption& o : AmbushOptions(form)) patch::WriteValueOption(w, o);

  // Both bytes are written even while the box is off, as status 1 and probability 30, so
  // unchecking it resets them.
  std::uint32_t status = kAmbushStatusOff;
  std::uint32_t probability = kAmbushProbabilityOff;
  if (form.CkBxStraFBStatus.Checked()) {
    status = ChosenStatusNumber(form.CbBxStraFBStat, kAmbushStatusOff);
    probability =
        static_cast<std::uint32_t>(w.Value(form.EdStraFBProb, 0, 100, kAmbushProbabilityMessage));
  }
  w.U8(kAmbushStatusSite, status);
  w.U8(kAmbushProbabilitySite, probability);

  // When unchecked, the mask is 0, not the ticked terrains. With only 森林 checked, the mask is
  // 0x20.
  const std::uint32_t area =
      form.CkBxStraFBArea.Checked() ? CheckedMask(form.CkLstStraFBArea, kAmbushTerrains, 0) : 0;
  w.Block(blocks::ambush_area);
  w.U32(kAmbushAreaMask, area);
}

void WriteTrapDamage(patch::WriterContext& w, TMainForm& form) {
  w.Write(FireTrapCaseTables());
  w.Block(blocks::fire_trap_damage);
  std::array<std::uint16_t, kFireTraps> a = kTrapDamageADefaults, a2 = kTrapDamageA2Defaults,
                                        b = kTrapDamageBDefaults, b2 = kTrapDamageB2Defaults;
  if (form.CkBxFireTrapDamage.Checked()) {
    // Row t + 1 is read in 0..5000, and the half table receives the truncated half, so 405 gives
    // 202.
    for (int t = 0; t < kFireTraps; ++t) {
      a[t] = static_cast<std::uint16_t>(
          w.Value(form.VLEFDA.Value(t + 1), 0, kDamageMax, kTrapDamageAMessage));
      a2[t] = static_cast<std::uint16_t>(a[t] / 2);
      b[t] = static_cast<std::uint16_t>(
          w.Value(form.VLEFDB.Value(t + 1), 0, kDamageMax, kTrapDamageBMessage));
      b2[t] = static_cast<std::uint16_t>(b[t] / 2);
    }
  }
  // The tables are word arrays, so trap t sits at base + 2 * t; 业火种 (t = 6) is at base + 12.
  for (std::uint32_t t = 0; t < kFireTraps; ++t) {
    w.U16(kTrapDamageA + 2 * t, a[t]);
    w.U16(kTrapDamageA2 + 2 * t, a2[t]);
    w.U16(kTrapDamageB + 2 * t, b[t]);
    w.U16(kTrapDamageB2 + 2 * t, b2[t]);
  }
}

void WriteFireReduction(patch::WriterContext& w, TMainForm& form) {
  const patch::Block& routines = blocks::fire_reduce_routines;
  const patch::Block* hooks[] = {&blocks::fire_reduce_hook1, &blocks::fire_reduce_hook2};
  // Written from their templates on every run: both reductions skipped.
  w.Block(routines);
  w.Write(FireReduceHooks());
  for (const patch::Block* h : hooks) w.Block(*h);

  // Each enabled reduction sets the routine block's parameters and clears its own skip byte in
  // both hooks. A reduction left unchecked keeps the templates' skip bytes, so it stays skipped.
  if (form.CkBxFireDamageReduce1.Checked()) {
    const std::int32_t threshold =
        w.Value(form.EdFireDamageReduce1, 0, 3000, kReduceThresholdMessage);
    w.BlockValue(routines, "threshold", static_cast<std::uint32_t>(threshold));
    for (const patch::Block* h : hooks) w.BlockValue(*h, "troops_skip", kRunReduction);
  }
  if (form.CkBxFireDamageReduce2.Checked()) {
    const std::int32_t percent = w.Value(form.EdFireDamageReduce2, 0, 100, kReducePercentMessage);
    // No attribute chosen: the block keeps its own (the first).
    if (const int attribute = patch::Position(form.CbBxFireDamageReduce2,
                                              static_cast<int>(FireReduceAttributes().size()));
        attribute >= 0)
      w.BlockValue(routines, "attribute_offset",
                   kFirstAttribute + static_cast<std::uint32_t>(attribute));
    // The percent is written even when no attribute is chosen, and the routine then keeps its own
    // attribute.
    w.BlockValue(routines, "percent", static_cast<std::uint32_t>(percent));
    for (const patch::Block* h : hooks) w.BlockValue(*h, "attribute_skip", kRunReduction);
  }
}

}  // namespace

void WriteStratagemRules(TMainForm& form) {
  // The sections run in the order of the tab's group boxes, and within each section a block is
  // written before any BlockValue that sets one of its fields.
  patch::RunWriter(form, "WriteStratagemRules", [&](patch::WriterContext& w) {
    WriteSuccessRate(w, form);
    WriteEnergyCosts(w, form);
    WriteRanges(w, form);
    WriteCalmStatus(w, form);
    patch::WriteSwitchOption(w, InfightingNoLimit(form));
    WriteAmbush(w, form);

    // The fire section writes its fixed patches first, then base and trap damage, the reductions,
    // and the range-collection call ahead of the range fields.
    w.Write(FireFixedPatches());
    WriteHalvedDamage(w, FireBaseDamage(form));
    WriteTrapDamage(w, form);
    WriteFireReduction(w, form);
    w.Write(RangeCollectionCall());
    patch::WriteFieldsOption(w, FireBallRanges(form));
    patch::WriteFieldsOption(w, FireSeedRanges(form));
    patch::WriteFieldsOption(w, FireStun(form));
    patch::WriteSwitchOption(w, HellfireStun(form));
    patch::WriteFieldsOption(w, FireDeath(form));
    patch::WriteValueOption(w, FireInjure(form));
    WriteHalvedDamage(w, StoneDamage(form));
    WriteHalvedDamage(w, ThunderDamage(form));
  });
}

}  // namespace kelm
