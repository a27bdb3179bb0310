/*
 * Writes the other-rules tab into the game as one writer. WriteOthersRules hands a
 * patch::WriterContext to four writers in a fixed order: random mode, mod support, random
 * scenarios and rebels. Each writer lays down its fixed blocks, sets switch options from the form,
 * and puts edit values into named block slots or raw sites. Every edit value passes w.Value with a
 * range and a message, and w.Stop ends the writer when a cross-check fails. The critical-hit
 * picture bytes go through the kept-sites store, which OthersRulesKeptSites reports, and
 * others_sites.cpp lists the same writes for the registry checks.
 */
#include "rules/others/others_rules.h"

#include <cstdint>

#include "form/main_form.h"
#include "patch/blocks.h"
#include "patch/writer_context.h"
#include "rules/others/options.h"

namespace kelm {
namespace {

using namespace others;

// Both blocks are written whatever the check boxes say; only the three switch options follow the
// form.
void WriteRandomMode(patch::WriterContext& w, TMainForm& form) {
  patch::WriteSwitchOption(w, ShowRate(form));
  w.Block(blocks::random_outcome_preview);
  patch::WriteSwitchOption(w, PerfectRate(form));
  w.Block(blocks::real_random_seed);
  patch::WriteSwitchOption(w, RealRandom(form));
}

// With n.check on, the start comes from n.edit held to 0..n.hi and the count site gets n.countOn.
// With it off, both take the fixed off values, so the edit is not read and cannot stop the writer.
// The count is written n.countWidth wide and the start always as four bytes.
void WriteNumbering(patch::WriterContext& w, const Numbering& n) {
  const bool on = n.check.Checked();
  const std::uint32_t start = on ? static_cast<std::uint32_t>(w.Value(n.edit, 0, n.hi, n.message)) : n.startOff;
  w.Int(n.countSite, n.countWidth, on ? n.countOn : n.countOff);
  w.U32(n.startSite, start);
}

// The critical-hit pictures. The game's own bytes of the test at 0x41446d
// and of the 130 table entries are not known here: the first change keeps
// them, and switching off puts them back.
void WriteSpecialPhoto(patch::WriterContext& w, TMainForm& form) {
  const bool on = form.CkBxSpecialPhotoExpand.Checked();
  patch::WriteSwitchOption(w, SpecialPhotoFirst(form));
  const patch::Block& test = blocks::expanded_photo_test;
  constexpr patch::KeptSites kSites = patch::KeptSites::SpecialPhoto;
  // The off branch restores test.length() bytes, the same span the on branch wrote, and passes the
  // check box along.
  if (on)
    w.PatchKeepingOriginal(kSites, test.address, test.bytes);
  else
    w.RestoreOriginal(kSites, test.address, test.length(), form.CkBxSpecialPhotoExpand);
  patch::WriteSwitchOption(w, SpecialPhotoSecond(form));
  // Both byte values of this table are known, so it is simply rewritten in each state; entry i
  // lies at kPhotoTable + i × kPhotoEntryStride.
  for (int i = 0; i < kPhotoTableEntries; ++i)
    w.U8(kPhotoTable + kPhotoEntryStride * static_cast<std::uint32_t>(i), on ? 0x73 : 0x7C);
  static constexpr std::uint8_t kExpanded[] = {0x73};
  // The game table shares the stride; each entry is a single kept byte, set from kExpanded while
  // on.
  for (int j = 0; j < kPhotoGameTableEntries; ++j) {
    const std::uint32_t entry = kPhotoGameTable + kPhotoEntryStride * static_cast<std::uint32_t>(j);
    if (on)
      w.PatchKeepingOriginal(kSites, entry, kExpanded);
    else
      w.RestoreOriginal(kSites, entry, 1, form.CkBxSpecialPhotoExpand);
  }
}

// The stub block goes first and its start slots are filled last, after the hooks. The start number
// is kTreasurePictureOff unless the box is checked, in which case it comes from the edit held to
// 0..3000.
void WriteTreasurePictures(patch::WriterContext& w, TMainForm& form) {
  w.Block(blocks::treasure_picture_stubs);
  patch::WriteSwitchOption(w, TreasurePictureBytes(form));
  std::uint32_t start = kTreasurePictureOff;
  if (form.CkBxTreasureCGExpand.Checked())
    start = static_cast<std::uint32_t>(
        w.Value(form.EdTreasureCGExpand, 0, 3000, "请正确填写宝物图片起始编号【0～3000】!"));
  patch::WriteSwitchOption(w, TreasurePictureHooks(form));
  // All four slots get the same start number; a further use of it in the block needs its slot name
  // added here.
  for (const char* slot : {"start_a", "start_b", "start_c", "start_d"})
    w.BlockValue(blocks::treasure_picture_stubs, slot, start);
}

void WriteModSupport(patch::WriterContext& w, TMainForm& form) {
  const bool events = form.CkBxEventGeneral.Checked();
  // Start and end are taken as they stand, also a start after the end.
  const std::int32_t start = events ? form.EdSpinEGStart.Value() : kEventStartOff;
  const std::int32_t end = events ? form.EdSpinEGEnd.Value() : kEventEndOff;
  for (std::uint32_t a : kEventStartSites) w.U32(a, static_cast<std::uint32_t>(start));
  for (std::uint32_t a : kEventEndSites) w.U32(a, static_cast<std::uint32_t>(end));
  // The neighbours are derived, not read: start 100 and end 200 give 99 and 201, and start 0 gives
  // 0xFFFFFFFF after the cast to unsigned.
  w.U32(kEventBeforeStart, static_cast<std::uint32_t>(start - 1));
  w.U32(kEventAfterEnd, static_cast<std::uint32_t>(end + 1));
  patch::WriteSwitchOption(w, EventGeneralJump(form));

  patch::WriteSwitchOption(w, ExpandGeneral(form));
  patch::WriteSwitchOption(w, ExpandTreasure(form));
  WriteNumbering(w, GeneralIntro(form));
  WriteNumbering(w, TreasureIntro(form));
  w.Block(blocks::picture_number_fold);
  WriteSpecialPhoto(w, form);
  WriteTreasurePictures(w, form);
  patch::WriteSwitchOption(w, EndlessGame(form));
  patch::WriteSwitchOption(w, AvailableYear(form));

  // Each date routine start gets the same three bytes, before the year blocks and their hooks are
  // written.
  for (std::uint32_t a : kDateRoutineStarts) w.Bytes(a, {0x31, 0xC0, 0x40});
  w.Block(blocks::year_from_date);
  w.Block(blocks::bc_year_texts);
  w.Block(blocks::bc_year_hooks);
  patch::WriteSwitchOption(w, EnableBcHooks(form));
  patch::WriteSwitchOption(w, RemoveSpecial(form));
  patch::WriteSwitchOption(w, SpecialKidney(form));

  // EditedData decides the selector and the flag. The block is written before its two slots are
  // filled and before the jump to its address.
  const EditedDataChoice edited = EditedData(form);
  w.Block(blocks::edited_data_switch);
  w.BlockValue(blocks::edited_data_switch, "selector", edited.selector);
  w.BlockValue(blocks::edited_data_switch, "flag", edited.flag);
  w.Jump(kEditedDataJump, blocks::edited_data_switch.address);
  w.U8(kEditedDataJump + 5, 0x40);  // inc eax where the block comes back

  w.Block(blocks::preset_country_name);
  patch::WriteSwitchOption(w, PresetCountryName(form));

  patch::WriteFieldsOption(w, NewGeneralMerit(form));

  w.Block(blocks::turn_chatter);
  // 20000 is the chatter start while the box is unchecked; when it is checked, the edit is held to
  // 0..40000.
  std::uint32_t first = 20000;
  if (form.CkBxFamousRemark.Checked())
    first = static_cast<std::uint32_t>(
        w.Value(form.EdFamousRemark, 0, 40000, "请正确填写话痨消息起始编号【0～40000】!"));
  patch::WriteSwitchOption(w, ChatterHook(form));
  w.BlockValue(blocks::turn_chatter, "start", first);
}

void WriteRandomScenarios(patch::WriterContext& w, TMainForm& form) {
  // All five generator blocks and the hook into them are written in both states; only the switch
  // byte in scenario_resources decides whether the generator runs.
  for (const patch::Block* b : {&blocks::scenario_cities, &blocks::scenario_outposts, &blocks::scenario_helpers,
                                &blocks::scenario_generals, &blocks::scenario_resources})
    w.Block(*b);
  w.Bytes(kGeneratorHook, GeneratorHook());
  const bool on = form.CkBxRandomScenario.Checked();
  w.U8(blocks::scenario_resources.at("switch"), on ? kGeneratorRuns : kGeneratorSkips);
  if (!on) return;  // the generator keeps its built-in values

  const char* const split = "请正确填写随机剧本武将分布【0～100】!";
  // Each share must be 0..100 and the two together at most 100: 60 and 40 pass, while 60 and 50
  // stop the writer with the sum message.
  const std::int32_t employed = w.Value(form.EdRSEmployed, 0, 100, split);
  const std::int32_t discovered = w.Value(form.EdRSDiscovered, 0, 100, split);
  if (employed + discovered > 100) w.Stop("请正确填写随机剧本武将分布【仕官、在野、未发现之和不能超过100】!");
  const patch::Block& generals = blocks::scenario_generals;
  w.BlockValue(generals, "employed", static_cast<std::uint32_t>(employed));
  w.BlockValue(generals, "discovered", static_cast<std::uint32_t>(discovered));

  const char* const loyalty = "请正确填写随机剧本武将基准忠诚和浮动忠诚【0～120】!";
  const std::int32_t loyaltyBase = w.Value(form.EdRSLoyaltyBase, 0, 120, loyalty);
  const std::int32_t loyaltySpread = w.Value(form.EdRSLoyaltyRand, 0, 120, loyalty);
  w.BlockValue(generals, "loyalty_base", static_cast<std::uint32_t>(loyaltyBase));
  // The slot takes one past the spread: spread 10 writes 11 and spread 0 writes 1. The merit range
  // below follows the same rule, so its widest value is 21.
  w.BlockValue(generals, "loyalty_range", static_cast<std::uint32_t>(loyaltySpread + 1));

  const char* const merit = "请正确填写随机剧本武将基准功绩和浮动功绩【0～20】!";
  const std::int32_t meritBase = w.Value(form.EdRSContributionBase, 0, 20, merit);
  const std::int32_t meritSpread = w.Value(form.EdRSContributionRand, 0, 20, merit);
  w.BlockValue(generals, "merit_base", static_cast<std::uint32_t>(meritBase));
  w.BlockValue(generals, "merit_range", static_cast<std::uint32_t>(meritSpread + 1));

  const auto ratio = static_cast<std::uint32_t>(
      w.Value(form.EdRSFortResource, 0, 100, "请正确填写随机剧本港关资源与所属城市资源的比例【0～100】!"));
  for (const char* slot : {"ratio_a", "ratio_b", "ratio_c", "ratio_d"})
    w.BlockValue(blocks::scenario_outposts, slot, ratio);
  const auto spread = static_cast<std::uint32_t>(
      w.Value(form.EdRSResourceAdjust, 0, 100, "请正确填写随机剧本据点资源浮动比例【0～100】!"));
  w.BlockValue(blocks::scenario_resources, "spread", spread);
}

void WriteRebels(patch::WriterContext& w, TMainForm& form) {
  // The threshold is 80 unless the box is checked; one byte holds it, since the edit is held to
  // 0..100.
  std::uint32_t threshold = 80;
  if (form.CkBxRebellionCond.Checked())
    threshold = static_cast<std::uint32_t>(
        w.Value(form.EdRebellionCond, 0, 100, "请正确填写出现贼军和异民族的治安阈值【0～100】!"));
  w.U8(kRiotThreshold, threshold);

  w.Block(blocks::computer_riot_guard);
  patch::WriteSwitchOption(w, NoRebellion(form));

  const bool army = form.CkBxRebellionArmy.Checked();
  // Unchecked, the strength is 1000 and the edit is not read; checked, it is 5000..50000. The
  // strength, the three code bytes and the byte at kRebelStrengthByte are written in both states,
  // each state with its own bytes.
  std::uint32_t strength = 1000;
  if (army)
    strength = static_cast<std::uint32_t>(
        w.Value(form.EdRebellionArmy, 5000, 50000, "请正确填写贼军和异民族的兵力【5000～50000】!"));
  if (army)
    w.Bytes(kRebelStrengthCode, {0x31, 0xDB, 0x43});
  else
    w.Bytes(kRebelStrengthCode, {0x83, 0xC3, 0x03});
  w.U32(kRebelStrength, strength);
  w.U8(kRebelStrengthByte, army ? 0x00 : 0x2C);

  const RebelKinds kinds = ChosenRebelKinds(form);
  // Two tribe leaders and one bandit leader, unless CkBxRebellionGeneral is checked; then both
  // edits are read, tribe 1..6 and bandit 1..16.
  std::uint32_t tribeLeaders = 2, banditLeaders = 1;
  if (form.CkBxRebellionGeneral.Checked()) {
    tribeLeaders = static_cast<std::uint32_t>(
        w.Value(form.EdRebellionGeneral1, 1, 6, "请正确填写异民族的随机将领数量【1～6】!"));
    banditLeaders = static_cast<std::uint32_t>(
        w.Value(form.EdRebellionGeneral2, 1, 16, "请正确填写贼军的随机将领数量【1～16】!"));
  }
  const patch::Block& choice = blocks::rebel_troop_choice;
  w.Block(choice);
  // tribe_count and tribe_multiplier both take the tribe leader count.
  w.BlockValue(choice, "tribe_count", tribeLeaders);
  w.BlockValue(choice, "tribe_multiplier", tribeLeaders);
  w.BlockValue(choice, "bandit_range", kinds.banditRange);
  w.BlockValue(choice, "bandit_base", kinds.banditBase);
  w.BlockValue(choice, "bandit_ship", kinds.banditShip);
  w.BlockValue(choice, "bandit_count", banditLeaders);
  w.Bytes(kTribeLandKinds, kinds.land);
  w.Bytes(kTribeShipKinds, kinds.ship);
}

}  // namespace

void WriteOthersRules(TMainForm& form) {
  // The writers run in this order inside one RunWriter, so the first bad value in that order
  // decides the message. For example, a bad treasure start is reported before a bad scenario
  // share.
  patch::RunWriter(form, "WriteOthersRules", [&](patch::WriterContext& w) {
    WriteRandomMode(w, form);
    WriteModSupport(w, form);
    WriteRandomScenarios(w, form);
    WriteRebels(w, form);
  });
}

// One entry for the special-photo store. Its third value is true exactly when the box is
// unchecked, the state in which WriteSpecialPhoto restores the kept bytes.
std::vector<patch::KeptSitesUse> OthersRulesKeptSites(TMainForm& form) {
  return {{patch::KeptSites::SpecialPhoto, &form.CkBxSpecialPhotoExpand, !form.CkBxSpecialPhotoExpand.Checked()}};
}

}  // namespace kelm
