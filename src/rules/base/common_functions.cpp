#include "rules/base/common_functions.h"

#include "patch/blocks.h"
#include "patch/fixed_writes.h"
#include "patch/writer_context.h"
#include "rules/base/ext_record_block.h"

namespace kelm {

namespace {

constexpr const char* kCommonFunctionsWriter = "WriteCommonFunctions";

std::vector<patch::FixedWrite> MakeFixedWrites() {
  using namespace blocks;
  const auto B = patch::BlockWrite;
  const auto P = [](std::uint32_t address, std::vector<std::uint8_t> bytes,
                    std::vector<patch::GivenBranch> branches = {}) {
    return patch::BytesWrite(address, std::move(bytes), std::move(branches));
  };
  return {
      // RuleParamBlock base slots: 1.0f, 0.5f, and one stock flag per troop kind (kinds 1-4).
      P(0x8e8020, {0x00, 0x00, 0x80, 0x3F}),
      P(0x8e8024, {0x00, 0x00, 0x00, 0x3F}),
      P(0x8e8384, {0x00, 0x01, 0x01, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}),
      // The common routines.
      B(troop_kind_routine), B(percent_routine), B(clamp_byte_routine), B(clamp_routine),
      B(at_least_routine), B(at_most_routine), B(bit_test_routine), B(map_cell_routine),
      B(map_cell_of_routine), B(cell_terrain_routine), B(cell_territory_routine),
      B(cell_army_routine), B(cell_building_routine), B(place_army_routine),
      B(hex_distance_routine), B(byte_field_routine), B(own_territory_routine),
      B(territory_place_routine), B(collect_cells_routine), B(count_armies_near_routine),
      B(map_pos_valid_routine), B(place_object_routine), B(text_length_routine),
      B(text_copy_routine), B(nibble_range_routine), B(general_place_match_routine),
      B(direct_city_limit_routine), B(terrain_cost_routine),
      // CityPropertyTest, switched off: the castle writer switches it on
      // later in Apply, but the army, castle, diplomacy and politics blocks
      // call it whether or not that writer gets so far.
      B(city_property_test),
      // Fixed values of the game's scenario and save code.
      P(0x415149, {0x37}),
      P(0x415154, {0x40, 0x01, 0x00, 0x00}),
      P(0x43bbf5, {0x00, 0x00, 0x00, 0x00}),
      P(0x43bc1f, {0x00, 0x00, 0x00, 0x00}),
      // Each extension block before the jumps into it.
      B(flag_bytes_routine),
      P(0x483198, {0xE9, 0x63, 0x5E, 0x46, 0x00}, {{0, 0x8e9000}}),
      B(scenario_ext_routine),
      P(0x43b9eb, {0xE9, 0x58, 0xD6, 0x4A, 0x00}, {{0, 0x8e9048}}),
      B(save_load_ext_routines),
      P(0x43bc30, {0xE9, 0x93, 0xD4, 0x4A, 0x00}, {{0, 0x8e90c8}}),
      P(0x43bad5, {0xE9, 0x7E, 0xD6, 0x4A, 0x00}, {{0, 0x8e9158}}),
      B(troop_count_band_routine),
      P(0x402a82, {0x98, 0x0B, 0x00, 0x00}),
  };
}

}  // namespace

std::span<const patch::FixedWrite> CommonFunctionsFixedWrites() {
  static const std::vector<patch::FixedWrite> writes = MakeFixedWrites();
  return writes;
}

const patch::SiteTable& CommonFunctionsSites() {
  static const patch::SiteTable table = [] {
    patch::SiteTable t{kCommonFunctionsWriter, {}, {}};
    patch::AddGivenPatches(t, CommonFunctionsFixedWrites());
    for (const patch::Patch& p : ExtRecordSitePatches()) t.patches.push_back(p);
    // The slot that keeps the extended record block's address, written when it is allocated.
    t.sites.push_back({kExtRecordSlot, 4});
    return t;
  }();
  return table;
}

void WriteCommonFunctionsWith(patch::WriterContext& w) {
  patch::WriteAll(w, CommonFunctionsFixedWrites());
  WriteExtRecordBlock(w);
}

void WriteCommonFunctions(TMainForm& form) { patch::RunWriter(form, kCommonFunctionsWriter, WriteCommonFunctionsWith); }

}  // namespace kelm
