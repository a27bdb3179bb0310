/*
 * Supplies the AI group's patch data: each function binds an option's controls on OthersAiControls
 * to the game addresses it changes. SwitchOption rows hold on and off bytes per address, chosen by
 * the box. ValueOption rows hold the edit, its range and message, its sites, a built-in value and,
 * for AttackFood, a conversion. Patch spans hold unswitched bytes. The spans point at
 * function-local static arrays, so they stay valid after the call.
 */
#include "rules/others/ai_options.h"

namespace kelm::ai {

using patch::Patch;
using patch::SwitchOption;

std::span<const LimitSite> AttackAndTransportSites() {
  static constexpr LimitSite kSites[] = {{0x5ef767, 0x92c}, {0x5e3a19, 0xea}, {0x5f1a3a, 0x69f}};
  return kSites;
}

// Returns 0 while the policy box is off or when patch::Position, asked with a count of 3, gives a
// negative result; otherwise returns that position.
int PolicyItem(const OthersAiControls& g) {
  if (!g.CkBxAIArmyPolicy.Checked()) return 0;
  const int item = patch::Position(g.CbBxAIArmyPolicy, 3);
  return item < 0 ? 0 : item;
}

patch::ValueOption AttackSoldiers(const OthersAiControls& g) {
  return {g.CkBxAILimitSoldierAtk, g.EdAILimitSoldierAtk, 1, 20000, "请正确填写AI攻击带兵下限【1～20000】!", 4,
          {0x5e07dd, 0x5e0800, 0x5f80f2}, 5000};
}

patch::ValueOption DefenceSoldiers(const OthersAiControls& g) {
  return {g.CkBxAILimitSoldierDef, g.EdAILimitSoldierDef, 1, 20000, "请正确填写AI防御驻军下限【1～20000】!", 4,
          {0x5ee82b, 0x5eeffa, 0x5f80e7}, 1000};
}

// The edit's days are written less 5, so 100 days gives 95.
patch::ValueOption AttackFood(const OthersAiControls& g) {
  return {g.CkBxAIEatDayAtk, g.EdAIEatDayAtk, 1, 100, "请正确填写AI攻击带兵粮旬数【1～100】!", 1,
          {0x5efcc3}, 15, [](std::int32_t days) { return static_cast<std::uint32_t>(days - 5); }};
}

SwitchOption LeaderStrengthHook(const OthersAiControls& g) {
  return {g.CkBxLeaderAI, {{0x5e91b1, {0xE9, 0x3A, 0x3B, 0x30, 0x00}, {0x3D, 0x57, 0x01, 0x00, 0x00}}}};
}

SwitchOption SpecialCity(const OthersAiControls& g) {
  return {g.CkBxAISpecialCity,
          {{0x5dc590, {0x31, 0xC0, 0xC3, 0x90}, {0x8B, 0x4C, 0x24, 0x04}},
           {0x5dc7ed, {0xE9, 0x7D, 0x00, 0x00, 0x00}, {0x2D, 0x6D, 0x01, 0x00, 0x00}},
           {0x5dc8c8, {0xEB, 0x33}, {0xEB, 0x06}}}};
}

SwitchOption SpecialTech(const OthersAiControls& g) {
  return {g.CkBxAISpecialTech, {{0x5d78c4, {0xEB, 0xF1}, {0x33, 0xF6}}}};
}

SwitchOption AbandonPort(const OthersAiControls& g) {
  // The on form is 23 bytes of 0x01 followed by 0xCC. The off form copies it and zeroes indexes 0,
  // 10, 12, 21 and 22, so the two differ only there.
  std::vector<std::uint8_t> on(24, 0x01);
  on[23] = 0xCC;
  std::vector<std::uint8_t> off = on;
  for (int k : {0, 10, 12, 21, 22}) off[static_cast<std::size_t>(k)] = 0x00;
  SwitchOption o{g.CkBxAIAbandonPort, {}};
  for (std::uint32_t a : {0x5f65acu, 0x5f8f38u, 0x5f9268u}) o.sites.push_back({a, on, off});
  return o;
}

SwitchOption SpecialHeir(const OthersAiControls& g) {
  return {g.CkBxAISpecialHeir,
          {{0x4b8046, {0x53}, {0x51}},
           {0x4b5728, {0xE8, 0xFB, 0x77, 0x43, 0x00}, {0xE8, 0xE3, 0xFC, 0xFF, 0xFF}},
           {0x4b5737, {0xE8, 0xEC, 0x77, 0x43, 0x00}, {0xE8, 0xD4, 0xFC, 0xFF, 0xFF}}}};
}

SwitchOption RepeatActionHook(const OthersAiControls& g) {
  return {g.CkBxAIUseReactFeature, {{0x5746c0, {0xE9, 0xAB, 0x6F, 0x37, 0x00}, {0xE8, 0xBB, 0x92, 0x03, 0x00}}}};
}

// Shares the repeat-action box with RepeatActionHook, so this byte and that hook always switch
// together.
SwitchOption RepeatActionByte(const OthersAiControls& g) {
  return {g.CkBxAIUseReactFeature, {{0x5ddd2c, {0xF1}, {0x48}}}};
}

SwitchOption NotPointAtPlayer(const OthersAiControls& g) {
  SwitchOption o{g.CkBxAINotPointAtPlayer, {}};
  // All seven sites take the same on byte, but the off byte differs between the two address
  // groups, so there are two loops.
  for (std::uint32_t a : {0x5dc775u, 0x5de8e4u, 0x5e8f93u}) o.sites.push_back({a, {0xEB}, {0x74}});
  for (std::uint32_t a : {0x5f799du, 0x5f79aau, 0x5f9745u, 0x5f9752u}) o.sites.push_back({a, {0xEB}, {0x75}});
  return o;
}

// Patches with no switch. Only the kComputerOnlyHook row lists a check: offset 0 against 0x8eb6e8,
// the same form AddHook builds for the population sites.
std::span<const Patch> FixedPlayPatches() {
  static const Patch kPatches[] = {
      {0x5d5899, {0x64}, {}},
      {0x5f41c6, {0x31, 0xC9}, {}},
      {kComputerOnlyHook, {0xE9, 0xCE, 0x69, 0x32, 0x00}, {{0, 0x8eb6e8}}},
      {0x5f285b, {0x00, 0x00, 0x00, 0x00}, {}},
      {0x5f3f6a, {0x00, 0x00, 0x00, 0x00}, {}},
      {0x5de336, {0x04}, {}},
      {0x5de33f, {0xBF, 0x8D, 0x64, 0x24, 0x00}, {}},
  };
  return kPatches;
}

SwitchOption SearchAndHire(const OthersAiControls& g) {
  return {g.CkBxAISearchAndHire,
          {{0x5f2828, {0xE9, 0xDB, 0x8E, 0x2F, 0x00, 0x90}, {0x53, 0xB9, 0x58, 0x19, 0x20, 0x07}},
           {0x5f29b0, {0xE9, 0xCB, 0x8D, 0x2F, 0x00}, {0x83, 0xEC, 0x30, 0x53, 0x56}}}};
}

SwitchOption NotReleaseCaptive(const OthersAiControls& g) {
  return {g.CkBxAINotReleaseCaptive, {{0x4afef3, {0xEB}, {0x75}}}};
}

std::span<const Patch> LevelBytes() {
  static const Patch kPatches[] = {
      {0x5e40dc, {0x0A}, {}}, {0x5e40e1, {0x02}, {}}, {0x5e40e6, {0x0A}, {}}, {0x5e4113, {0x14}, {}}};
  return kPatches;
}

std::span<const std::uint8_t> CompressForceHook() {
  static constexpr std::uint8_t kHook[] = {0x31, 0xC0, 0xE9, 0x12, 0xC4, 0x30, 0x00};
  return kHook;
}

}  // namespace kelm::ai
