#pragma once
// The AI group's options as tables, for WriteAiRules and its site table.
// Rows refer to the group's controls, so a table is a function of them.

#include <cstdint>
#include <span>
#include <vector>

#include "patch/options.h"
#include "patch/value_option.h"
#include "rules/others/ai_controls.h"

namespace kelm::ai {

// 0 in all three when on; the game's limits when off.
struct LimitSite {
  std::uint32_t address;
  std::uint32_t off;
};
std::span<const LimitSite> AttackAndTransportSites();

// The army policy: attack and defence weights of each item, and the sites
// that take A, B, 10 A and 10 B.
inline constexpr std::uint32_t kPolicyAttack[] = {2000, 1500, 1000};
inline constexpr std::uint32_t kPolicyDefence[] = {1000, 1500, 2000};
inline constexpr std::uint32_t kPolicyA = 0x5f6d87, kPolicyB = 0x5f6dc0, kPolicyTenA = 0x5f6e89,
                               kPolicyTenB = 0x5f6e98;
int PolicyItem(const OthersAiControls& g);

patch::ValueOption AttackSoldiers(const OthersAiControls& g);
patch::ValueOption DefenceSoldiers(const OthersAiControls& g);
inline constexpr std::uint32_t kGarrisonZeroSites[] = {0x5f8111, 0x5f824e};
patch::ValueOption AttackFood(const OthersAiControls& g);  // the days less 5, a signed byte

inline constexpr std::uint32_t kLevelMaskHook = 0x5ef93f;
patch::SwitchOption LeaderStrengthHook(const OthersAiControls& g);
inline constexpr std::uint32_t kRecoveryClosingJump = 0x598795;
inline constexpr std::uint8_t kToStrengthBonus[] = {0xEB, 0x09};

patch::SwitchOption SpecialCity(const OthersAiControls& g);
patch::SwitchOption SpecialTech(const OthersAiControls& g);
patch::SwitchOption AbandonPort(const OthersAiControls& g);
patch::SwitchOption SpecialHeir(const OthersAiControls& g);  // the byte, then the two calls
patch::SwitchOption RepeatActionHook(const OthersAiControls& g);
patch::SwitchOption RepeatActionByte(const OthersAiControls& g);
patch::SwitchOption NotPointAtPlayer(const OthersAiControls& g);

// The changes of computer play no control switches, up to the hiring
// blocks, in the order they are written (the jump to ComputerOnlyArgument
// among them).
std::span<const patch::Patch> FixedPlayPatches();
inline constexpr std::uint32_t kComputerOnlyHook = 0x5c4d15;

patch::SwitchOption SearchAndHire(const OthersAiControls& g);
patch::SwitchOption NotReleaseCaptive(const OthersAiControls& g);

// The starting resources: f and g floats, w twice and as a byte.
inline constexpr std::uint32_t kInitResNormal = 0x4a1229, kInitResWeapon = 0x4a1231,
                               kInitResNormalTwice = 0x4a1217, kInitResWeaponTwice = 0x4a121f,
                               kInitResWeaponByte = 0x4a13ac;

// The level bytes and the level compression hooks, always written.
std::span<const patch::Patch> LevelBytes();
inline constexpr std::uint32_t kCompressArgumentHook = 0x5dfc15;
inline constexpr std::uint32_t kCompressForceHook = 0x5dfa5f;
std::span<const std::uint8_t> CompressForceHook();  // xor eax, eax, then the jump

}  // namespace kelm::ai
