/*
 * Describes each stratagem option as data for WriteStratagemRules. Fixed patches and jump hooks
 * are function-local static arrays, returned by span or by reference. Option records pair a tab
 * control with its range, error message, game addresses and the value written while the option is
 * off. The records hold references into the tab they are built from, so that tab must outlive
 * them. WriteHalvedDamage is the only function here that writes anything.
 */
#include "rules/stratagem/options.h"

namespace kelm::stratagem {
namespace {

// The range byte of a record of the game's facility table.
constexpr std::uint32_t FacilityRange(std::uint32_t record) { return 0x727bb54 + record * 208; }

}  // namespace

std::span<const patch::Patch> SuccessRatePatches() {
  static const patch::Patch patches[] = {
      // mov dword [esp+0x10], 100 and on behind the clamp
      {0x5aec38, {0xC7, 0x44, 0x24, 0x10, 0x64, 0x00, 0x00, 0x00, 0xE9, 0x6E, 0x08, 0x00, 0x00},
       {{8, 0x5af4b3}}},
      {0x5af41e, {0xE9, 0x7D, 0x00, 0x00, 0x00}, {{0, 0x5af4a0}}},
      {0x5af44e, {0xE9, 0x4D, 0x00, 0x00, 0x00}, {{0, 0x5af4a0}}},
      // Displacements of three short jumps: they land on the first slot.
      {0x5af481, {0x22}, {}},
      {0x5af48e, {0x15}, {}},
      {0x5af499, {0x0A}, {}},
  };
  // The array has static storage, so the returned span stays valid after the call.
  return patches;
}

// The lower and upper limits are each written to two one-byte sites, and the abnormal-status bonus
// to one. The last number in each row is what goes to those sites while the box is off.
std::vector<ValueOption> SuccessRateOptions(const StratagemTab& tab) {
  // check, edit, lo, hi, message, width, sites, off value
  return {
      {tab.CkBxStraHitsLL, tab.EdStraHitsLL, 0, 100, "请正确填写计策成功率下限【0～100】!", 1,
       {0x8ea066, 0x8ea06a}, 1},
      {tab.CkBxStraHitsUL, tab.EdStraHitsUL, 0, 100, "请正确填写计策成功率上限【0～100】!", 1,
       {0x8ea070, 0x8ea074}, 99},
      {tab.CkBxStraHitsToEx, tab.EdStraHitsToEx, 0, 100,
       "请正确填写对异常状态部队施放计策的成功概率增加值【0～100】!", 1, {0x5aea15}, 10},
  };
}

// Each site lists the bytes written when checked, then those written when unchecked, and both
// lists have the same length.
SwitchOption FireTerrain(const StratagemTab& tab) {
  // On, the two terrain terms are added and 60 taken off; off, the smaller one wins.
  return {tab.CkBxStraFireHitsPlus1,
          {{0x5aead6, {0x32}, {0x64}},
           {0x5aeb8d, {0x01, 0xC5, 0x83, 0xED, 0x3C, 0x90}, {0x3B, 0xE8, 0x7C, 0x02, 0x8B, 0xE8}}}};
}

SwitchOption FireTrapCertainty(const StratagemTab& tab) {
  // On, a rate of exactly 100 becomes 60; off, it takes the certain path (0x5aec38).
  return {tab.CkBxStraFireHitsPlus2,
          {{0x5aea94,
            {0x83, 0xF9, 0x64, 0x75, 0x08, 0x83, 0xE9, 0x28, 0x89, 0x4C, 0x24, 0x14, 0x90},
            {0xB8, 0x64, 0x00, 0x00, 0x00, 0x3B, 0xC8, 0x0F, 0x84, 0x97, 0x01, 0x00, 0x00}}}};
}

std::span<const patch::Patch> RangeFixedPatches() {
  // Written on every run, whatever the checkboxes say. WriteRanges sets the bytes in kRangeSites
  // afterwards.
  static const patch::Patch patches[] = {{0x5a4da5, {0x05, 0x00, 0x00, 0x00, 0xEB}, {}}};
  return patches;
}

const patch::Patch& CalmStatusHook() {
  // Written on every run, whether or not CkBxCalmStatus is checked. The check only changes the
  // calm block's mask.
  static const patch::Patch hook{0x5a3e6f, {0xE9, 0xC4, 0xEE, 0x36, 0x00}, {{0, 0x912d38}}};
  return hook;
}

SwitchOption InfightingNoLimit(const StratagemTab& tab) {
  // Two one-byte sites: checked writes the first byte of each pair, unchecked the second.
  return {tab.CkBxStraNHNoLimit, {{0x5a3cb6, {0xEB}, {0x7C}}, {0x5a322d, {0xEB}, {0x7F}}}};
}

const patch::Patch& AmbushHook() {
  static const patch::Patch hook{0x5b0ecf, {0xE9, 0x94, 0x92, 0x33, 0x00}, {{0, 0x8ea168}}};
  return hook;
}

std::vector<ValueOption> AmbushOptions(const StratagemTab& tab) {
  // Damage is four bytes at one site, written as 100 while off. Morale is one byte at two sites,
  // written as 10 while off.
  return {
      {tab.CkBxStraFBDamage, tab.EdStraFBDamage, 0, 400, "请正确填写伏兵伤害倍率【0～400】!", 4,
       {0x8ea16c}, 100},
      {tab.CkBxStraFBMorale, tab.EdStraFBMorale, 0, 120, "请正确填写伏兵减少士气值【0～120】!", 1,
       {0x5b0ec1, 0x5b0ec4}, 10},
  };
}

// Written on every run, before base fire damage and trap damage are written.
std::span<const patch::Patch> FireFixedPatches() {
  static const patch::Patch patches[] = {
      {0x5b1227, {0x1C}, {}},
      {0x5b1239, {0x8B, 0x03, 0xFF, 0x50, 0x60}, {}},
  };
  return patches;
}

HalvedDamage FireBaseDamage(const StratagemTab& tab) {
  return {tab.CkBxFireBaseDamage,
          tab.EdFireBaseDamageA,
          tab.EdFireBaseDamageB,
          "请正确填写基础火对部队之基础伤害【0～5000】!",
          "请正确填写基础火对耐久之基础伤害【0～5000】!",
          0x5b11fb, 0x5b1200, 0x5b120a, 0x5b120f,
          300, 200, 100, 50};
}

HalvedDamage StoneDamage(const StratagemTab& tab) {
  return {tab.CkBxStoneDamage,
          tab.EdStoneDamageA,
          tab.EdStoneDamageB,
          "请正确填写落石对部队之伤害【0～5000】!",
          "请正确填写落石对建筑之伤害【0～5000】!",
          0x5b16d2, 0x5b16d7, 0x5b171d, 0x5b1722,
          1500, 750, 800, 400};
}

HalvedDamage ThunderDamage(const StratagemTab& tab) {
  return {tab.CkBxThunderDamage,
          tab.EdThunderDamageA,
          tab.EdThunderDamageB,
          "请正确填写落雷对部队之伤害【0～5000】!",
          "请正确填写落雷对建筑之伤害【0～5000】!",
          0x5b1391, 0x5b1381, 0x5b13ac, 0x5b139b,
          1500, 750, 700, 350};
}

void WriteHalvedDamage(patch::WriterContext& w, const HalvedDamage& o) {
  std::uint32_t a = o.offA, a2 = o.offA2, b = o.offB, b2 = o.offB2;
  if (o.check.Checked()) {
    a = static_cast<std::uint32_t>(w.Value(o.editA, 0, kDamageMax, o.messageA));
    a2 = a / 2;
    b = static_cast<std::uint32_t>(w.Value(o.editB, 0, kDamageMax, o.messageB));
    b2 = b / 2;
  }
  w.U32(o.siteA, a);
  w.U32(o.siteA2, a2);
  w.U32(o.siteB, b);
  w.U32(o.siteB2, b2);
}

// Each entry is a four-byte little-endian address, so all seven cases of a table point to the same
// address. Entry k of a table sits at 4 * k from that table's start.
std::vector<patch::Patch> FireTrapCaseTables() {
  std::vector<patch::Patch> patches;
  for (std::uint32_t k = 0; k < kFireTraps; ++k) {
    patches.push_back({0x5b1828 + 4 * k, {0x88, 0xA0, 0x8E, 0x00}, {}});  // units: 0x8ea088
    patches.push_back({0x5b1848 + 4 * k, {0x9A, 0xA0, 0x8E, 0x00}, {}});  // buildings: 0x8ea09a
  }
  return patches;
}

std::span<const patch::Patch> FireReduceHooks() {
  // Both hooks are written on every run. WriteFireReduction then decides, through the skip bytes
  // of the hook blocks, whether each reduction runs.
  static const patch::Patch patches[] = {
      {0x5b125d, {0xE9, 0xA6, 0x8E, 0x33, 0x00}, {{0, 0x8ea108}}},
      {0x5b167c, {0xE9, 0xB7, 0x8A, 0x33, 0x00}, {{0, 0x8ea138}}},
  };
  return patches;
}

const patch::Patch& RangeCollectionCall() {
  static const patch::Patch call{0x597c81, {0xE8, 0xD2, 0x0D, 0x35, 0x00}, {{0, 0x8e8a58}}};
  return call;
}

// Each site names a field by index, so one edit feeds two sites. For example, field 0 (火球) goes to
// both 0x597d81 and 0x5a1657.
FieldsOption FireBallRanges(const StratagemTab& tab) {
  // check, fields {edit, lo, hi, message, off}, width, sites {address, field}
  return {tab.CkBxHQExtend,
          {{tab.EdHQExtend1, 1, 5, "请正确填写火球扩张范围【1～5】!", 3},
           {tab.EdHQExtend2, 1, 5, "请正确填写火焰球扩张范围【1～5】!", 5},
           {tab.EdHQExtend3, 1, 5, "请正确填写业火球扩张范围【1～5】!", 4}},
          1,
          {{0x597d81, 0}, {0x5a1657, 0}, {0x597da1, 1}, {0x5a1650, 1}, {0x597dc1, 2}, {0x5a1649, 2}}};
}

// Each facility site is 208 bytes per record from 0x727bb54, so FacilityRange(10) is 0x727bb54 +
// 10 * 208 = 0x727c374.
FieldsOption FireSeedRanges(const StratagemTab& tab) {
  // 火种 and 火船 are facility records 10 and 14, 火焰种 and 业火种 11 and 16.
  return {tab.CkBxHZExtend,
          {{tab.EdHZExtend1, 1, 4, "请正确填写火种、火船扩张范围【1～4】!", 1},
           {tab.EdHZExtend2, 1, 4, "请正确填写火焰种、业火种扩张范围【1～4】!", 2}},
          1,
          {{0x597c6e, 0},
           {FacilityRange(10), 0},
           {FacilityRange(14), 0},
           {0x597d63, 1},
           {FacilityRange(11), 1},
           {FacilityRange(16), 1}}};
}

FieldsOption FireStun(const StratagemTab& tab) {
  return {tab.CkBxFireChaos,
          {{tab.EdFireChaosYHZ, 0, 100, "请正确填写业火球致晕率【0～100】!", 50},
           {tab.EdFireChaosHC, 0, 100, "请正确填写火船致晕率【0～100】!", 25}},
          1,
          {{0x597965, 0}, {0x59797e, 1}}};
}

// One two-byte site: checked writes the first pair, unchecked the second.
SwitchOption HellfireStun(const StratagemTab& tab) {
  return {tab.CkBxFireChaosYHQ, {{0x597961, {0x15, 0x7C}, {0x16, 0x75}}}};
}

FieldsOption FireDeath(const StratagemTab& tab) {
  return {tab.CkBxFireDeath,
          {{tab.EdFireDeathNDM, 0, 100, "请正确填写一般战死模式下的爆药致死率【0～100】!", 2},
           {tab.EdFireDeathHDM, 0, 100, "请正确填写高战死模式下的爆药致死率【0～100】!", 4}},
          1,
          {{0x597392, 0}, {0x59738b, 1}}};
}

// One byte at one site, read in 0..100, with off value 2.
ValueOption FireInjure(const StratagemTab& tab) {
  return {tab.CkBxFireInjure, tab.EdFireInjure, 0, 100, "请正确填写爆药致伤率【0～100】!", 1,
          {0x597446}, 2};
}

}  // namespace kelm::stratagem
