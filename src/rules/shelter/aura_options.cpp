#include "rules/shelter/aura_options.h"

#include "patch/blocks.h"

namespace kelm::shelter {

std::array<std::uint8_t, kAuraTableSize> AuraTableBytes(const AuraTable& t) {
  std::array<std::uint8_t, kAuraTableSize> bytes{};
  std::size_t at = 0;
  for (const auto* row : {&t.attribute, &t.threshold, &t.mul, &t.min, &t.max})
    for (std::uint8_t b : *row) bytes[at++] = b;
  for (std::uint32_t c : t.color)
    for (int i = 0; i < 4; ++i) bytes[at++] = static_cast<std::uint8_t>(c >> (8 * i));
  return bytes;
}

std::span<const patch::Block* const> SharedAuraBlocks() {
  static const patch::Block* const shared[] = {&blocks::aura_range, &blocks::aura_value,
                                               &blocks::aura_helpers, &blocks::aura_compare,
                                               &blocks::aura_search};
  return shared;
}

std::vector<AuraHook> HostHooks(int slot) {
  switch (slot) {
    case 0: return {{0x496a16, &blocks::aura_base, false, true}};        // ability code 0x4969a4
    case 1: return {{0x5ae8b5, &blocks::aura_crit_rate, true, false}};   // CritCallPatch
    case 2: return {{0x8ea195, &blocks::aura_crit_damage, true, true},   // CritDamageUnitBlock
                    {0x8ea1c1, &blocks::aura_crit_damage, true, true}};  // CritDamageBuildingBlock
    case 3: return {{0x5af4a4, &blocks::aura_stratagem_rate, false, false}};    // StraHitsPatch
    case 4: return {{0x5af4a9, &blocks::aura_stratagem_resist, false, false}};  // StraHitsPatch
    case 6: return {{0x911e05, &blocks::aura_energy, true, true}};       // per-turn block 0x911e00
    default: return {};
  }
}

const GameHook& AssistHook() {
  static const GameHook hook{{0x58721a, {0xE9, 0x19, 0xB5, 0x38, 0x00}, {{0, 0x912738}}},
                             {0x58721a, {0xE8, 0xF1, 0xE2, 0xFF, 0xFF}, {{0, 0x585510}}}};
  return hook;
}

const GameHook& DisplayHook() {
  static const GameHook hook{{0x5a17de, {0xE9, 0xCD, 0x0F, 0x37, 0x00}, {{0, 0x9127b0}}},
                             {0x5a17de, {0xE8, 0x3D, 0x23, 0xEE, 0xFF}, {{0, 0x483b20}}}};
  return hook;
}

std::span<const patch::Patch> FixedAuraPatches() {
  static const patch::Patch patches[] = {{0x5a1772, {0xC8, 0x1E, 0x00, 0x00}, {}},
                                         {0x5a19e0, {0xC8, 0x1E, 0x00, 0x00}, {}}};
  return patches;
}

std::string ThresholdMessage(const std::string& caption) {
  return "请正确填写" + caption + "属性阈值【0～120】!";
}
std::string MulMessage(const std::string& caption) {
  return "请正确填写" + caption + "比例系数【0～200】!";
}
std::string MinMessage(const std::string& caption) {
  return "请正确填写" + caption + "最小值【0～100】!";
}
std::string MaxMessage(const std::string& caption) {
  return "请正确填写" + caption + "最大值【0～100】!";
}
std::string ColorMessage(const std::string& caption) {
  return caption + "颜色值不正确，请重新设置颜色!";
}

}  // namespace kelm::shelter
