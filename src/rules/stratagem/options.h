#pragma once
// The stratagem tab's options as tables, for WriteStratagemRules. Rows refer
// to the tab's controls, so each table is a function of the tab; the site
// table builds them on a tab of its own.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "patch/options.h"
#include "patch/site.h"
#include "patch/value_option.h"
#include "rules/stratagem/controls.h"

namespace kelm::stratagem {

using patch::FieldsOption;
using patch::SwitchOption;
using patch::ValueOption;

inline constexpr int kStratagems = 9;
inline constexpr int kFireTraps = 7;
inline constexpr int kStatuses = 7;
inline constexpr int kAmbushTerrains = 20;

// --- success rate, cast limits and ambush ---

// The certain-success patch, the two rate jumps and the three short jumps'
// displacements that lead to StraHitsPatch.
std::span<const patch::Patch> SuccessRatePatches();

// CkBxStraHitsLL and CkBxStraHitsUL (the clamp block's bytes), CkBxStraHitsToEx.
std::vector<ValueOption> SuccessRateOptions(const StratagemTab& tab);
SwitchOption FireTerrain(const StratagemTab& tab);
SwitchOption FireTrapCertainty(const StratagemTab& tab);

inline constexpr std::uint32_t kStraPointTable = 0x8e8030;
inline constexpr std::uint32_t kStraSkillPointTable = 0x8e8050;
inline constexpr std::array<std::uint8_t, kStratagems> kStraPointDefaults = {10, 10, 15, 15, 10,
                                                                             10, 20, 50, 50};
inline constexpr std::string_view kStraPointMessage = "请正确填写计略耗气【0～120】!";

std::span<const patch::Patch> RangeFixedPatches();  // the fixed patch at 0x5a4da5
// The range byte of each stratagem, row order (the first inside the range patch).
inline constexpr std::array<std::uint32_t, kStratagems> kRangeSites = {
    0x5a3d47, 0x5a3dae, 0x5a3de6, 0x5a3e0c, 0x5a3e32, 0x5a3ef6, 0x5a3e88, 0x5a3f41, 0x5a3f70};
inline constexpr std::array<std::uint8_t, kStratagems> kRangeDefaults = {1, 2, 2, 2, 2,
                                                                         1, 1, 2, 2};
inline constexpr std::string_view kRangeMessage = "请正确填写计略施放距离【1～5】!";

const patch::Patch& CalmStatusHook();
SwitchOption InfightingNoLimit(const StratagemTab& tab);

const patch::Patch& AmbushHook();
std::vector<ValueOption> AmbushOptions(const StratagemTab& tab);  // damage, morale
inline constexpr std::uint32_t kAmbushStatusSite = 0x59292b;
inline constexpr std::uint32_t kAmbushProbabilitySite = 0x5928c1;
inline constexpr std::uint32_t kAmbushStatusOff = 1;  // a StatusId
inline constexpr std::uint32_t kAmbushProbabilityOff = 30;
inline constexpr std::string_view kAmbushProbabilityMessage =
    "请正确填写伏兵触发异常状态概率【0～100】!";
inline constexpr std::uint32_t kAmbushAreaMask = 0x8e80b0;

// --- fire, fire traps, falling rock and thunder ---

std::span<const patch::Patch> FireFixedPatches();

// A damage written as the value and its half, against units (A) and against
// buildings (B).
struct HalvedDamage {
  const TCheckBox& check;
  const TEdit& editA;
  const TEdit& editB;
  std::string_view messageA;
  std::string_view messageB;
  std::uint32_t siteA, siteA2, siteB, siteB2;
  std::uint32_t offA, offA2, offB, offB2;
};
inline constexpr std::int32_t kDamageMax = 5000;
HalvedDamage FireBaseDamage(const StratagemTab& tab);
HalvedDamage StoneDamage(const StratagemTab& tab);
HalvedDamage ThunderDamage(const StratagemTab& tab);
void WriteHalvedDamage(patch::WriterContext& w, const HalvedDamage& option);

// The game's two tables of fire-trap case addresses, every entry redirected.
std::vector<patch::Patch> FireTrapCaseTables();

// The four RuleParamBlock tables of trap damage, 7 words each.
inline constexpr std::uint32_t kTrapDamageA = 0x8e8070;
inline constexpr std::uint32_t kTrapDamageA2 = 0x8e8080;
inline constexpr std::uint32_t kTrapDamageB = 0x8e8090;
inline constexpr std::uint32_t kTrapDamageB2 = 0x8e80a0;
inline constexpr std::array<std::uint16_t, kFireTraps> kTrapDamageADefaults = {300, 400, 300, 400,
                                                                               400, 500, 500};
inline constexpr std::array<std::uint16_t, kFireTraps> kTrapDamageA2Defaults = {100, 200, 100, 100,
                                                                                100, 200, 200};
inline constexpr std::array<std::uint16_t, kFireTraps> kTrapDamageBDefaults = {100, 200, 200, 300,
                                                                               200, 400, 300};
inline constexpr std::array<std::uint16_t, kFireTraps> kTrapDamageB2Defaults = {100, 100, 100, 100,
                                                                                100, 100, 100};
inline constexpr std::string_view kTrapDamageAMessage = "请正确填写火陷阱对部队的附加伤害【0～5000】!";
inline constexpr std::string_view kTrapDamageBMessage = "请正确填写火陷阱对耐久的附加伤害【0～5000】!";

std::span<const patch::Patch> FireReduceHooks();
inline constexpr std::string_view kReduceThresholdMessage =
    "请正确填写使火伤害衰减的兵力阈值【0～3000】!";
inline constexpr std::string_view kReducePercentMessage =
    "请正确填写使部队统率对火伤害的衰减倍率【0～100】!";
inline constexpr std::uint32_t kFirstAttribute = 0xC4;  // the unit's first attribute byte
// The short jump that skips a reduction: its displacement leaps over the call.
inline constexpr std::uint8_t kSkipReduction = 0x08;
inline constexpr std::uint8_t kRunReduction = 0x00;

const patch::Patch& RangeCollectionCall();
FieldsOption FireBallRanges(const StratagemTab& tab);
FieldsOption FireSeedRanges(const StratagemTab& tab);
FieldsOption FireStun(const StratagemTab& tab);
SwitchOption HellfireStun(const StratagemTab& tab);
FieldsOption FireDeath(const StratagemTab& tab);
ValueOption FireInjure(const StratagemTab& tab);

}  // namespace kelm::stratagem
