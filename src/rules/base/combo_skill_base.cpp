#include "rules/base/combo_skill_base.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "form/main_form.h"
#include "patch/blocks.h"
#include "patch/fixed_writes.h"
#include "patch/site.h"
#include "patch/ui_data.h"
#include "patch/writer_context.h"

namespace kelm {

namespace {

constexpr const char* kWriter = "WriteComboSkillBaseCode";
constexpr const char* kSkillNameLayout = "\\ui-data\\WidthOfSkillName-Enable.kui";

// The jump into the reverse skill look-up; its 6 bytes replace one game
// instruction, which skill_record_lookup runs for the game's own records.
constexpr std::uint32_t kReverseLookupHook = 0x4915ea;
constexpr std::array<std::uint8_t, 6> kReverseLookupJump{0xE9, 0x31, 0x8A, 0x47, 0x00, 0x90};

// Everything before the skill-name layout, in the order the game gets it.
const auto B = patch::BlockWrite;
patch::FixedWrite P(std::uint32_t address, std::vector<std::uint8_t> bytes,
                    std::vector<patch::GivenBranch> branches = {}) {
  return patch::BytesWrite(address, std::move(bytes), std::move(branches));
}

const std::vector<patch::FixedWrite>& CodePieces() {
  using namespace blocks;
  static const std::vector<patch::FixedWrite> pieces{
      B(skill_record_lookup),
      P(0x490c6a, {0xE9, 0x91, 0x93, 0x47, 0x00}, {{0, 0x90a000}}),
      P(kReverseLookupHook, {kReverseLookupJump.begin(), kReverseLookupJump.end()}, {{0, 0x90a020}}),
      B(set_combo_skill),
      B(has_skill),
      B(effect_count),
      B(general_skill_pack),
      B(general_skill_unpack),
      B(mark_effects),
      B(mark_effects_wide),
      B(mark_record_generals),
      B(mark_place_generals),
      B(mark_unit_generals),
      B(skill_name_bytes),
      P(0x4c8169, {0xE9, 0x22, 0x21, 0x44, 0x00, 0xBE, 0x02, 0x00, 0x00, 0x00}, {{0, 0x90a290}}),
      B(skill_list_number),
      P(0x4c87fd, {0xE9, 0xA6, 0x1A, 0x44, 0x00}, {{0, 0x90a2a8}}),
      B(combo_troop_flag),
      B(general_combo_is),
      P(0x4c93e3, {0x05}),
      P(0x49dd10, {0xE8, 0xAB, 0xC5, 0x46, 0x00}, {{0, 0x90a2c0}}),
      B(general_effect_table),
      B(skill99_count),
      P(0x5f6e6e, {0xE8, 0xED, 0x33, 0x31, 0x00}, {{0, 0x90a260}}),
      B(place_skill_test),
      P(0x5e9ba7, {0xE8, 0x2C, 0x07, 0x32, 0x00}, {{0, 0x90a2d8}}),
      P(0x5e9cb2, {0x56}),  // push the general
      P(0x5e9cb9, {0xE8, 0x42, 0x06, 0x32, 0x00}, {{0, 0x90a300}}),
      P(0x5ed9c6, {0x56}),
      P(0x5ed9cd, {0xE8, 0x2E, 0xC9, 0x31, 0x00}, {{0, 0x90a300}}),
      B(place_skill_loop),
      P(0x5f8480, {0x8D, 0x7F, 0x00, 0x4B, 0x75, 0xC1}, {{4, 0x5f8447}}),
  };
  return pieces;
}

// After the layout: the widths of the two skill-name fields.
const std::vector<patch::FixedWrite>& WidthPieces() {
  static const std::vector<patch::FixedWrite> pieces{P(0x8ab9fc, {0x08}), P(0x8acf54, {0x08})};
  return pieces;
}

// The game's instruction at the reverse look-up's hook site. The bytes there
// are the game's own until the hook goes in; once it is in (an earlier run),
// that run copied them into the block, so they are read back from there.
std::optional<std::array<std::uint8_t, 6>> GameInstructionAtReverseHook(patch::WriterContext& w) {
  std::array<std::uint8_t, 6> site{};
  if (!w.Read(kReverseLookupHook, site.data(), site.size())) return std::nullopt;
  if (site != kReverseLookupJump) return site;
  std::array<std::uint8_t, 6> kept{};
  if (!w.Read(blocks::skill_record_lookup.at("displaced"), kept.data(), kept.size()))
    return std::nullopt;
  return kept;
}

void Write(patch::WriterContext& w, const std::vector<patch::FixedWrite>& pieces) {
  std::optional<std::array<std::uint8_t, 6>> displaced;
  for (const patch::FixedWrite& p : pieces) {
    if (p.block == &blocks::skill_record_lookup) {
      displaced = GameInstructionAtReverseHook(w);
      std::vector<std::uint8_t> bytes(p.block->bytes.begin(), p.block->bytes.end());
      if (displaced) {
        const std::uint32_t at = p.block->at("displaced") - p.block->address;
        std::copy(displaced->begin(), displaced->end(), bytes.begin() + at);
      }
      w.Bytes(p.block->address, bytes);
    } else if (!p.block && p.patch.address == kReverseLookupHook && !displaced) {
      // Without the game's instruction the block could not stand in for
      // it: the game keeps its own reverse look-up.
      continue;
    } else {
      patch::Write(w, p);
      // Written whole, the block's treasure site holds no call again.
      if (p.block == &blocks::skill99_count) w.OwnBytesBack(patch::KeptSites::TreasureAbilityCall);
    }
  }
}

}  // namespace

const patch::SiteTable& ComboSkillSites() {
  static const patch::SiteTable table = [] {
    patch::SiteTable t{kWriter, {}, {}};
    patch::AddGivenPatches(t, CodePieces());
    patch::AddGivenPatches(t, WidthPieces());
    return t;
  }();
  return table;
}

void WriteComboSkillBaseCodeWith(patch::WriterContext& w) {
  Write(w, CodePieces());
  patch::ApplyUiDataPatchFile(w, w.form.AppDir + kSkillNameLayout);
  Write(w, WidthPieces());
}

void WriteComboSkillBaseCode(TMainForm& form) {
  patch::RunWriter(form, kWriter, WriteComboSkillBaseCodeWith);
}

}  // namespace kelm
