/*
 * Writes the generals tab into the game through one WriterContext, in a fixed sequence of helpers:
 * names, then ability maximum and growth, aptitude level names and limits, merit, appointments and
 * nobility, then training, loyalty, captives, and duels and debates. Each helper either validates
 * a control through w.Value, with a range and a message, or falls back to a fixed off value when
 * its box is unticked, and then writes bytes at fixed addresses. The address and option tables
 * come from options.cpp and are shared with general_sites.cpp. Appointment sites are the
 * exception: the context keeps their earlier bytes and restores them when the rule is off, and
 * GeneralRulesKeptSites reports when that happens.
 */
#include "rules/general/general_rules.h"

#include <array>
#include <span>
#include <string>
#include <vector>

#include "form/main_form.h"
#include "patch/blocks.h"
#include "patch/ui_data.h"
#include "patch/writer_context.h"
#include "rules/general/options.h"

namespace kelm {
namespace {

using namespace general;

void WriteNames(patch::WriterContext& w, TMainForm& form) {
  // The block is written before the hooks, whose switched-on bytes point at its entries.
  w.Block(blocks::general_name_ext);
  const SwitchOption hooks = ExpandGeneralNameHooks(form);
  WriteSwitchOption(w, hooks);
  const bool wide = hooks.check.Checked();
  // The same check box that sets the hooks also picks the Enable or Disable UI data file.
  patch::ApplyUiDataPatchFile(w, form.AppDir + (wide ? "\\ui-data\\WidthOfGeneralName-Enable.kui"
                                                     : "\\ui-data\\WidthOfGeneralName-Disable.kui"));
  // Each site in a class takes one byte: the narrow value when off, the wide one when on. For the
  // first class that is 6 or 8.
  for (const WidthClass& c : NameWidthClasses())
    for (std::uint32_t site : c.sites) w.U8(site, wide ? c.wide : c.narrow);
}

void WriteAbilityMaximum(patch::WriterContext& w, TMainForm& form) {
  w.Bytes(0x63c44c, {0x80, 0x83, 0x8E, 0x00});  // the game reads its ability scale from 0x8e8380
  const bool on = form.CkBxABMaximum.Checked();
  // When off, the limit is 100 and the scale is 0.01. When on with 150, the limit is 150 and the
  // scale is 1/150, about 0.00667.
  const std::int32_t v = on ? w.Value(form.EdABMaximum, 1, 250, "请正确填写能力上限【1～250】!") : 100;
  const auto limit = static_cast<std::uint8_t>(v);
  // Switched on, the comparisons are unsigned (jb), so a maximum past 127 holds.
  const std::uint8_t jump = on ? 0x72 : 0x7C;
  for (std::uint32_t site : kAbilityMaximumBytes) w.U8(site, limit);
  for (std::uint32_t site : kAbilityMaximumPairs) w.Bytes(site, {limit, jump});
  w.F32(kAbilityScale, on ? 1.0f / static_cast<float>(v) : 0.01f);
}

void WriteLevelNames(patch::WriterContext& w, TMainForm& form) {
  w.Write(LevelNameRedirect());
  const auto& items = form.CbBxLvLimit.Items();
  std::array<std::uint8_t, kLevelCount * kLevelNameEntry> names{};
  for (int level = 0; level < kLevelCount; ++level) {
    // A level past the combo's item count gets an empty name.
    const std::string name = static_cast<std::size_t>(level) < items.size() ? items[level] : "";
    // Two bytes, never half a character, then the entry's zero byte.
    const std::string text = patch::WriterContext::GameText(name, 2, form.SpBtnSChn.Down());
    // Only the first two bytes of each entry are copied; the rest of each entry stays zero from
    // the array's initialisation.
    names[level * kLevelNameEntry] = static_cast<std::uint8_t>(text[0]);
    names[level * kLevelNameEntry + 1] = static_cast<std::uint8_t>(text[1]);
  }
  w.Bytes(kAptitudeLevelNames, names);
  w.Write(HighestLevelPatches());
}

void WriteLevelLimit(patch::WriterContext& w, TMainForm& form) {
  // The level stays kLevelLimitOff when the box is unticked or when Position returns a negative
  // value.
  int level = kLevelLimitOff;
  if (form.CkBxLvLimit.Checked()) {
    const int chosen = Position(form.CbBxLvLimit, kLevelCount);
    if (chosen >= 0) level = chosen;
  }
  for (std::uint32_t site : kLevelLimitSites) w.U8(site, static_cast<std::uint32_t>(level));

  std::array<std::uint32_t, kLevelCount> table;
  // The table starts from the game's defaults, so entries past kAptitudeExpRows keep 0xFFFFFFFF
  // and only the editable rows are replaced.
  for (int k = 0; k < kLevelCount; ++k) table[k] = DefaultAptitudeExp(k);
  if (form.CkBxLvLimit.Checked())
    for (int row = 1; row <= kAptitudeExpRows; ++row)
      table[row - 1] = static_cast<std::uint32_t>(
          w.Value(form.VLELvExp.Value(row), 1, 250, "请正确填写适性经验【1～250】!"));
  // The pointer selects which table the game reads. The program's table is written in both cases,
  // so switching the pointer back is enough to turn the rule off.
  w.U32(kAptitudeExpPointer, form.CkBxLvLimit.Checked() ? kAptitudeExpTable : kGameAptitudeExpTable);
  for (int k = 0; k < kLevelCount; ++k) w.U32(kAptitudeExpTable + 4 * k, table[k]);
}

void WriteMerit(patch::WriterContext& w, TMainForm& form) {
  w.Block(blocks::merit_rate);
  // The jump to the block's start is written after the block itself; the value options then write
  // inside it.
  w.Jump(kMeritHook, blocks::merit_rate.address);
  for (const patch::ValueOption& o : MeritOptions(form)) patch::WriteValueOption(w, o);
  w.Write(AppointWidening());
}

std::array<std::uint8_t, 2> AppointBytes(const AppointSite& site, int position) {
  // The low byte comes first. With position 5, the site {0x5fb03a, false, 0xE032} keeps 0xE032 and
  // is written as {0x32, 0xE0}.
  const std::uint16_t v = AppointValue(site, position);
  return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)};
}

// The pair of abilities an appointment combo chooses; -1: the game's own.
int AppointPosition(TMainForm& form, const AppointCombo& c) {
  // AppointPairs has 15 entries, one per combo item. A negative result here or from Position makes
  // WriteAppointments restore the kept bytes.
  return form.CkBxAIAppoint.Checked() ? Position(c.combo, static_cast<int>(AppointPairs().size())) : -1;
}

void WriteAppointments(patch::WriterContext& w, TMainForm& form) {
  for (const AppointCombo& c : AppointCombos(form)) {
    const int position = AppointPosition(form, c);
    for (const AppointSite& s : c.sites) {
      // The game's own bytes here are not known to the program: off puts
      // back what the site held before this program first changed it.
      if (position < 0)
        w.RestoreOriginal(patch::KeptSites::Appointments, s.address, 2, form.CkBxAIAppoint);
      else
        w.PatchKeepingOriginal(patch::KeptSites::Appointments, s.address, AppointBytes(s, position));
    }
  }
}

void WriteNobility(patch::WriterContext& w, TMainForm& form) {
  std::array<std::uint32_t, kNobilityRanks> table;
  // The defaults are written even when the box is unticked, which replaces any custom table
  // written earlier.
  for (int k = 0; k < kNobilityRanks; ++k) table[k] = kNobilityDefaults[k];
  if (form.CkBxNobilityRank.Checked())
    for (int row = 1; row <= kNobilityRanks; ++row)
      table[row - 1] = static_cast<std::uint32_t>(
          w.Value(form.VLENobilityRank.Value(row), 1, 42, "请正确填写爵位需要城市【1～42】!"));
  for (int k = 0; k < kNobilityRanks; ++k) w.U32(kNobilityTable + 4 * k, table[k]);
}

void WriteTraining(patch::WriterContext& w, TMainForm& form) {
  WriteFieldsOption(w, AbilityTrainLimit(form));

  // B and A fall back independently: a ticked box with only B selected keeps A at its off value.
  int b = kTrainLimitOffB;
  int a = kTrainLimitOffA;
  if (form.CkBxLvTrainLimit.Checked()) {
    if (int p = Position(form.CbBxLvTrainLimitB, kLevelCount); p >= 0) b = p;
    if (int p = Position(form.CbBxLvTrainLimitA, kLevelCount); p >= 0) a = p;
  }
  for (std::uint32_t k = 0; k < kAptitudes; ++k) {
    // Each aptitude has its own B and A slot, kTrainLimitStride bytes apart from the next
    // aptitude's.
    w.U32(kTrainLimitB + k * kTrainLimitStride, static_cast<std::uint32_t>(b));
    w.U32(kTrainLimitA + k * kTrainLimitStride, static_cast<std::uint32_t>(a));
  }

  WriteSwitchOption(w, LevelTrainNoCondition(form));
  patch::WriteValueOption(w, TrainPeriod(form));
}

void WriteLoyalty(patch::WriterContext& w, TMainForm& form) {
  w.Write(LoyaltyFixed());
  std::int32_t limit = kLoyaltyLimitOff;
  if (form.CkBxLoyaltyDownLimit.Checked())
    limit = w.Value(form.EdLoyaltyDownLimit, 0, 100, "请正确填写忠诚下降基数上限【0～100】!");
  // Only one of the two block forms is written. The charm form takes the limit as it is; the plain
  // form takes limit + 1 in both ranges, so a limit of 4 writes 5.
  if (form.CkBxCharmToLoyalty.Checked()) {
    w.Block(blocks::loyalty_charm_form);
    w.BlockValue(blocks::loyalty_charm_form, "range", static_cast<std::uint32_t>(limit));
  } else {
    w.Block(blocks::loyalty_plain_form);
    w.BlockValue(blocks::loyalty_plain_form, "first_range", static_cast<std::uint32_t>(limit + 1));
    w.BlockValue(blocks::loyalty_plain_form, "second_range", static_cast<std::uint32_t>(limit + 1));
  }
}

void WriteCaptives(patch::WriterContext& w, TMainForm& form) {
  const patch::ValueOption cost = CaptiveCost(form);
  std::uint32_t perMonth = cost.off;
  if (cost.check.Checked())
    perMonth = static_cast<std::uint32_t>(w.Value(cost.edit, cost.lo, cost.hi, cost.message));
  // Each site takes one byte, and the 0 to 100 range fits it.
  for (std::uint32_t site : cost.sites) w.U8(site, perMonth);
  w.U8(kCaptiveCostJump, perMonth == 0 ? 0xEB : 0x7E);  // no cost: the payment is skipped

  w.Write(CaptiveFixed());

  int location = kEscapeLocationOff;
  if (form.CkBxEscapeLocation.Checked())
    if (int p = Position(form.CbBxEscapeLocation, static_cast<int>(std::size(kEscapeLocationBytes))); p >= 0) location = p;
  for (std::uint32_t site : kEscapeLocationSites)
    w.Bytes(site, {kEscapeLocationBytes[location][0], kEscapeLocationBytes[location][1]});

  // The block is written first because the escape ratio option then writes into it.
  w.Block(blocks::escape_chance);
  patch::WriteValueOption(w, EscapeRatio(form));  // over the block's own ratio
  WriteSwitchOption(w, EscapeRelation(form));

  // The fixed tables are written regardless of any check box.
  w.Write(FixedTables());
}

void WriteDuelAndDebate(patch::WriterContext& w, TMainForm& form) {
  patch::WriteValueOption(w, DuelCapture(form));
  WriteFieldsOption(w, DuelDeath(form));
  WriteFieldsOption(w, DuelMorale(form));
  WriteSwitchOption(w, DebateShowCard(form));
  // CkBxSZOption travels with the configurations only: no write is known for it.
}

}  // namespace

void WriteGeneralRules(TMainForm& form) {
  patch::RunWriter(form, "WriteGeneralRules", [&](patch::WriterContext& w) {
    WriteNames(w, form);
    WriteAbilityMaximum(w, form);
    // Growth limits are written at a hundred times the entered value: 30 becomes 3000, which is
    // also the off value.
    for (const patch::ValueOption& o : AbilityGrowthOptions(form)) patch::WriteValueOption(w, o);
    WriteLevelNames(w, form);
    WriteLevelLimit(w, form);
    WriteMerit(w, form);
    WriteAppointments(w, form);
    WriteNobility(w, form);

    WriteTraining(w, form);
    WriteLoyalty(w, form);
    WriteCaptives(w, form);
    WriteDuelAndDebate(w, form);
  });
}

std::vector<patch::KeptSitesUse> GeneralRulesKeptSites(TMainForm& form) {
  bool gameBytes = false;
  // This is true when any of the three combos falls back to the game's bytes, that is, when the
  // box is unticked or a combo has no valid selection.
  for (const AppointCombo& c : AppointCombos(form)) gameBytes |= AppointPosition(form, c) < 0;
  return {{patch::KeptSites::Appointments, &form.CkBxAIAppoint, gameBytes}};
}

}  // namespace kelm
