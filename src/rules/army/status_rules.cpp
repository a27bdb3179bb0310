#include "rules/army/status_rules.h"

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/errors.h"
#include "common/numbers.h"
#include "form/main_form.h"
#include "patch/blocks.h"
#include "patch/fixed_writes.h"
#include "patch/writer_context.h"
#include "rules/army/status_form.h"
#include "rules/army/status_ids.h"
#include "rules/army/status_list.h"

namespace kelm {
namespace {

using patch::BlockWrite;
using patch::BytesWrite;
using patch::FixedWrite;

// Slot k of each table is the game's status number k.
constexpr std::uint32_t kNameSlots = 0x9128a8;  // 8 bytes each
constexpr std::uint32_t kNameSlot = 8;
constexpr std::uint32_t kMaskSlots = 0x9128e8;
constexpr std::uint32_t kChangeSlots = 0x912908;
constexpr std::uint32_t kAnimationSlots = 0x912928;
// Inside WriteArmyRules's parameter block at 0x8e82a8.
constexpr std::uint32_t kAttackFactors = 0x8e82ac;
constexpr std::uint32_t kDefenceFactors = 0x8e82cc;

// The game's animation id of each choice of the dialog.
constexpr std::array<std::uint8_t, kAnimationChoices> kAnimationIds = {
    0x00, 0x1F, 0x20, 0x05, 0x06, 0x07, 0x18, 0x60,
    0x64, 0x68, 0x69, 0x6B, 0x6A, 0x6D, 0x67, 0x66};

// The game's count of statuses.
constexpr std::uint32_t kCountSites[] = {0x5647b7, 0x568e55, 0x568eaa, 0x48f306, 0x4aeaa8};

// The hook inside WriteArmyRules's supply search block.
constexpr std::uint32_t kSupplyZocHook = 0x911f2d;

// One status as the game gets it; the neutral status by default.
struct StatusValues {
  std::string name;
  float attack = 1.0f;
  float defence = 1.0f;
  std::uint32_t mask = 0;
  std::array<std::int8_t, kStatusChangeKinds> changes{};
  int animation = 0;
};

std::string Cell(const TListItem& item, int cell) {
  return cell < static_cast<int>(item.SubItems.size()) ? item.SubItems[cell] : std::string();
}

// The values of a checked row, each checked as it is read.
StatusValues ReadRow(patch::WriterContext& w, const TListItem& item) {
  using namespace status_cell;
  const std::string& name = item.Caption;
  StatusValues v;
  v.name = name;
  v.attack = static_cast<float>(w.Value(Cell(item, kAttack), 0, 500,
                                        "请正确填写" + name + "状态的攻击系数【0～500】!")) / 100.0f;
  v.defence = static_cast<float>(w.Value(Cell(item, kDefence), 0, 500,
                                         "请正确填写" + name + "状态的防守系数【0～500】!")) / 100.0f;
  v.animation = w.Value(Cell(item, kAnimation), 0, kAnimationChoices - 1,
                        "请正确选择" + name + "状态的动画效果!");
  try {
    v.mask = static_cast<std::uint32_t>(StrToInt(Cell(item, kMask)));
  } catch (const ValueError&) {
    w.Stop("请正确选择" + name + "状态的主要效果!");
  }
  for (int kind = 0; kind < kStatusChangeKinds; ++kind)
    v.changes[kind] = static_cast<std::int8_t>(
        w.Value(Cell(item, kChanges + kind), -100, 100,
                "请正确填写" + name + "状态的附加效果：" + ChangeKindNames()[kind] + "变动【-100～100】!"));
  return v;
}

// A float's bytes as the game keeps it.
void PutFloat(std::vector<std::uint8_t>& out, float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

// Everything of a status but its factors, which go into WriteArmyRules's block.
void WriteStatus(patch::WriterContext& w, GameStatusId id, const StatusValues& v) {
  const std::uint32_t k = id.Value();
  // At most four bytes of the name, never half a character; zeros after.
  std::string name = patch::WriterContext::GameText(v.name, kStatusNameBytes, w.form.SpBtnSChn.Down());
  name.resize(kNameSlot, '\0');
  w.Bytes(kNameSlots + kNameSlot * k,
          std::span(reinterpret_cast<const std::uint8_t*>(name.data()), name.size()));
  w.U32(kMaskSlots + 4 * k, v.mask);
  w.Bytes(kChangeSlots + 4 * k,
          {static_cast<std::uint8_t>(v.changes[0]), static_cast<std::uint8_t>(v.changes[1]),
           static_cast<std::uint8_t>(v.changes[2]), static_cast<std::uint8_t>(v.changes[3])});
  w.U8(kAnimationSlots + k, kAnimationIds[v.animation]);
}

// The status code before the restriction hooks, in the order it is written.
const std::vector<FixedWrite>& CodeBeforeHooks() {
  static const std::vector<FixedWrite> writes = {
      // The game's status name look-up reads the name slots.
      BytesWrite(0x48f309, {0x8D, 0x04, 0xC5, 0xA8, 0x28, 0x91, 0x00}),
      BlockWrite(blocks::status_name_shown),
      BlockWrite(blocks::status_animation_pick),
      BlockWrite(blocks::status_animation_call),
      BytesWrite(0x565ac6, {0xE9, 0xDD, 0xD2, 0x3A, 0x00}, {{0, 0x912da8}}),
      BlockWrite(blocks::status_message_index),
      BlockWrite(blocks::status_message_name),
      BytesWrite(0x4aec35, {0xE9, 0xC6, 0x40, 0x46, 0x00}, {{0, 0x912d00}}),
      // Status messages 0x16e1 .. 0x16e3 for statuses up to index 6.
      BytesWrite(0x4aebee, {0x83, 0xF8, 0x06, 0x77, 0x20, 0x57, 0x56, 0x68, 0xE1, 0x16, 0x00, 0x00},
                 {{3, 0x4aec13}}),
      BytesWrite(0x4aeca8,
                 {0x83, 0xF8, 0x06, 0x0F, 0x87, 0x62, 0xFF, 0xFF, 0xFF, 0x56, 0x68, 0xE2, 0x16, 0x00, 0x00},
                 {{3, 0x4aec13}}),
      BytesWrite(0x4aece6,
                 {0x83, 0xF8, 0x06, 0x0F, 0x87, 0x53, 0xFF, 0xFF, 0xFF, 0x56, 0x68, 0xE3, 0x16, 0x00, 0x00},
                 {{3, 0x4aec42}}),
      BlockWrite(blocks::status_restrictions_a),
      BlockWrite(blocks::status_restrictions_b),
      BlockWrite(blocks::status_restrictions_c),
  };
  return writes;
}

// Each hook makes one game check consult the mask of the unit's status.
const std::vector<patch::Patch>& RestrictionHooks() {
  static const std::vector<patch::Patch> hooks = {
      {0x57287d, {0xE9, 0xCE, 0x00, 0x3A, 0x00}, {{0, 0x912950}}},        // bit 0
      {0x5a4d37, {0xE9, 0x2C, 0xDC, 0x36, 0x00}, {{0, 0x912968}}},        // bit 0
      {0x5ad9a8, {0xE9, 0xD3, 0x4F, 0x36, 0x00}, {{0, 0x912980}}},        // bit 0
      {0x584c4e, {0xE9, 0x45, 0xDD, 0x38, 0x00}, {{0, 0x912998}}},        // bit 3
      {0x5a6651, {0xE9, 0x5A, 0xC3, 0x36, 0x00}, {{0, 0x9129b0}}},        // bit 3
      {0x586c75, {0xE9, 0x4E, 0xBD, 0x38, 0x00}, {{0, 0x9129c8}}},        // bit 3
      {0x5a39e2, {0xE9, 0xF9, 0xEF, 0x36, 0x00}, {{0, 0x9129e0}}},        // bit 4
      {0x5a325b, {0xE9, 0xA0, 0xF7, 0x36, 0x00}, {{0, 0x912a00}}},        // bit 4
      {0x5a4426, {0xE9, 0xED, 0xE5, 0x36, 0x00}, {{0, 0x912a18}}},        // bit 4
      {0x5871d5, {0xE9, 0x56, 0xB8, 0x38, 0x00}, {{0, 0x912a30}}},        // bit 4
      {0x5a3b3b, {0xE9, 0x08, 0xEF, 0x36, 0x00}, {{0, 0x912a48}}},        // bit 5
      {0x5a31c6, {0xE9, 0x9D, 0xF8, 0x36, 0x00}, {{0, 0x912a68}}},        // bit 6
      {0x578bed, {0xE8, 0x8E, 0x9E, 0x39, 0x00}, {{0, 0x912a80}}},        // bit 7, a call
      {0x5a8372, {0xE8, 0x09, 0xA7, 0x36, 0x00}, {{0, 0x912a80}}},        // bit 7, a call
      {0x5a3a3b, {0xE9, 0x60, 0xF0, 0x36, 0x00}, {{0, 0x912aa0}}},        // bit 8
      {0x5a3a4c, {0xE9, 0x67, 0xF0, 0x36, 0x00}, {{0, 0x912ab8}}},        // bit 8
      {0x57c120, {0xE9, 0xB3, 0x69, 0x39, 0x00}, {{0, 0x912ad8}}},        // bit 8
      {0x56e17f, {0xE9, 0x74, 0x49, 0x3A, 0x00, 0x90}, {{0, 0x912af8}}},  // bit 9
      {kSupplyZocHook, {0xE9, 0xE6, 0x0B, 0x00, 0x00, 0x90}, {{0, 0x912b18}}},  // bit 9
      {0x5a39c7, {0xE9, 0x64, 0xF1, 0x36, 0x00}, {{0, 0x912b30}}},        // bit 10
      {0x5a39be, {0xE9, 0x8D, 0xF1, 0x36, 0x00}, {{0, 0x912b50}}},        // bit 11
  };
  return hooks;
}

// The status code after the restriction hooks.
const std::vector<FixedWrite>& CodeAfterHooks() {
  static const std::vector<FixedWrite> writes = {
      BlockWrite(blocks::status_forced_actions),
      BlockWrite(blocks::status_turn_step),
      BlockWrite(blocks::status_ai_uncontrolled),
      BytesWrite(0x599b9e, {0xE9, 0x3D, 0x90, 0x37, 0x00}, {{0, 0x912be0}}),
      BlockWrite(blocks::status_unit_step),
      BlockWrite(blocks::status_unit_loop),
  };
  return writes;
}

}  // namespace

void WriteArmyStatusTable(TMainForm& form) {
  patch::RunWriter(form, "WriteArmyStatusTable", [&](patch::WriterContext& w) {
    w.Block(blocks::status_table);
    const TListView& list = form.LstVwStatus;
    std::vector<std::uint8_t> attack, defence;  // statuses 1..7
    for (StatusRow row : AllStatusRows()) {
      StatusValues values;  // an unchecked row: the neutral status
      if (row.Index() < list.Count() && list.Item(row.Index()).Checked)
        values = ReadRow(w, list.Item(row.Index()));
      WriteStatus(w, GameStatusId::Of(row), values);
      PutFloat(attack, values.attack);
      PutFloat(defence, values.defence);
    }
    // Only where the ability code of WriteArmyRules is in the game.
    w.HostBytes(kAttackFactors + 4, attack);
    w.HostBytes(kDefenceFactors + 4, defence);
    for (std::uint32_t site : kCountSites) w.U8(site, kStatusRows);
    patch::WriteAll(w, CodeBeforeHooks());
    for (const patch::Patch& hook : RestrictionHooks()) {
      if (hook.address == kSupplyZocHook)
        w.HostBytes(hook.address, hook.bytes);  // only where the supply search is in the game
      else
        w.Write(hook);
    }
    patch::WriteAll(w, CodeAfterHooks());
  });
}

const patch::SiteTable& ArmyStatusTableSites() {
  static const patch::SiteTable table = [] {
    patch::SiteTable t{"WriteArmyStatusTable", RestrictionHooks(), {}};
    patch::AddGivenPatches(t, CodeBeforeHooks());
    patch::AddGivenPatches(t, CodeAfterHooks());
    for (std::uint32_t site : kCountSites) t.sites.push_back({site, 1});
    // The factors of statuses 1..7 in WriteArmyRules's parameter block.
    t.sites.push_back({kAttackFactors + 4, 4 * kStatusRows});
    t.sites.push_back({kDefenceFactors + 4, 4 * kStatusRows});
    return t;
  }();
  return table;
}

}  // namespace kelm
