/*
 * Holds the address tables and off values behind the generals tab. For each option it records the
 * control that enables it, the range and message for its value, its byte width, the sites it
 * writes and the value written when it is off. Functions that take a GeneralTab return option
 * structs that refer to that tab's controls; the others return static patch lists built once.
 * WriteGeneralRules writes from these tables and GeneralRulesSites lists their sites, so the
 * writer and the registry agree as long as both call these functions.
 */
#include "rules/general/options.h"

#include <vector>

namespace kelm::general {
namespace {

// A growth limit entered as 0 to 100 is written as 100 times that value: 30 becomes 3000.
std::uint32_t Hundredfold(std::int32_t v) { return static_cast<std::uint32_t>(v * 100); }

}  // namespace

SwitchOption ExpandGeneralNameHooks(const GeneralTab& tab) {
  const std::vector<std::uint8_t> tail = {0x8B, 0x46, 0x08, 0x5E, 0xC3};  // mov eax,[esi+8]; pop esi; ret
  // For each site, the first byte list is its switched-on form and the shared tail is its off
  // form.
  return {tab.CkBxExpandGeneralName,
          {{kNameHookSurname, {0xE9, 0x82, 0xC0, 0x45, 0x00}, tail},
           {kNameHookGivenName, {0xE9, 0x5A, 0xC0, 0x45, 0x00}, tail}}};
}

std::span<const WidthClass> NameWidthClasses() {
  // Each class lists its narrow value, its wide value and its sites, one byte per site.
  static const WidthClass classes[] = {
      {6, 8, {0x8a6d84, 0x8ab05c, 0x8ad2cc}},
      {8, 12, {0x8ab76c, 0x8ab81c, 0x8ab82c, 0x8ab84c, 0x8ab85c, 0x8abc0c, 0x8a6db4,
               0x8a6f54, 0x8ab08c, 0x8ab12c, 0x8a91a4, 0x8a91c4, 0x8a91d4, 0x8a7c84,
               0x8a7ca4, 0x8ad2fc, 0x4cc6db, 0x8aaf64, 0x8a7c0c, 0x4cb4cc}},
      {10, 16, {0x8ab88c, 0x8a6dc4, 0x8ab10c, 0x8a7c64, 0x8ad18c, 0x8ad2dc}},
  };
  return classes;
}

std::vector<patch::ValueOption> AbilityGrowthOptions(const GeneralTab& tab) {
  // check, edit, lo, hi, message, width, sites, off, encode
  return {
      {tab.CkBxABExpLimit, tab.EdABExpLimit, 0, 100, "请正确填写经验上限【0～100】!", 2,
       {0x48a83a, 0x48a83f, 0x4a7155, 0x4a715c, 0x4c8ac2, 0x5d92ac, 0x5d92b3}, 3000, Hundredfold},
      {tab.CkBxABTrainExpLimit, tab.EdABTrainExpLimit, 0, 100,
       "请正确填写培养经验上限【0～100】!", 2, {0x49dcb0}, 2000, Hundredfold},
  };
}

std::span<const patch::Patch> LevelNameRedirect() {
  static const std::vector<std::uint8_t> skip = {0xEB, 0x0A, 0x90, 0x90, 0x90, 0x90,
                                                 0x90, 0x90, 0x90, 0x90, 0x90, 0x90};
  static const patch::Patch patches[] = {
      // level 0..15 gives AptitudeLevelNames + level x 3
      {0x48ed20, {0x83, 0xF8, 0x0F, 0x77, 0x18, 0x8B, 0xC8, 0x6B, 0xC9, 0x03, 0x8D, 0x81, 0x50,
                  0x83, 0x8E, 0x00}, {}},
      {0x64297c, {0x8B, 0xD8, 0x6B, 0xDB, 0x03, 0x90}, {}},
      {0x642991, {0x8D, 0x93, 0x50, 0x83, 0x8E, 0x00}, {}},
      {0x6429f2, skip, {{0, 0x6429fe}}},
      {0x642b51, {0x8B, 0xD8, 0x6B, 0xDB, 0x03, 0x90}, {}},
      {0x642b63, {0x8D, 0x93, 0x50, 0x83, 0x8E, 0x00}, {}},
      {0x642bc0, skip, {{0, 0x642bcc}}},
  };
  return patches;
}

std::span<const patch::Patch> HighestLevelPatches() {
  static const patch::Patch patches[] = {
      {0x5fec9b, {0x0F}, {}},
      {0x5fef8f, {0x0F}, {}},
      {0x49fcc0, {0x04, 0x8F, 0x44, 0x00}, {}},
  };
  return patches;
}

std::uint32_t DefaultAptitudeExp(int entry) {
  // Entry 0 gets 150, entry 1 gets 200, later editable entries get 250, and any entry at or past
  // kAptitudeExpRows gets 0xFFFFFFFF.
  if (entry == 0) return 150;
  if (entry == 1) return 200;
  if (entry < kAptitudeExpRows) return 250;
  return 0xFFFFFFFF;
}

std::vector<patch::ValueOption> MeritOptions(const GeneralTab& tab) {
  return {
      {tab.CkBxContribGain, tab.EdContribGain, 0, 500, "请正确填写功绩获取速度倍率【0～500】!", 4,
       {0x8ebedd}, 100},
      {tab.CkBxContribLimit, tab.EdContribLimit, 0, 60000, "请正确填写武将功绩上限【0～60000】!",
       2, {0x4a6d8a, 0x4a6d8f, 0x48a7b7, 0x48a7bc}, 60000},
      {tab.CkBxPerOfficialRank, tab.EdPerOfficialRank, 0, 6000,
       "请正确填写每级官阶所需要的功绩【0～6000】!", 4, {0x48b10d, 0x4cb6f9, 0x5b3bbd, 0x5b3c05},
       4000},
  };
}

std::span<const patch::Patch> AppointWidening() {
  // movzx ebx, bl / movzx e?x, al / ... / add: the two abilities are added as 32-bit values
  static const patch::Patch patches[] = {
      {0x5fb07e, {0x0F, 0xB6, 0xDB, 0x0F, 0xB6, 0xE8, 0x8B, 0xCE, 0x01, 0xDD, 0x90}, {}},
      {0x5fb097, {0x0F, 0xB6, 0xDB, 0x0F, 0xB6, 0xC8, 0x01, 0xD9, 0x90}, {}},
  };
  return patches;
}

std::span<const AbilityPair> AppointPairs() {
  // Pair k belongs to combo item k. A single ability repeats in both halves, so either site of a
  // pair reads the same ability.
  static const AbilityPair pairs[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4},
                                      {0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 2},
                                      {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};
  return pairs;
}

std::vector<AppointCombo> AppointCombos(const GeneralTab& tab) {
  return {
      {tab.CbBxAppointGao, {{0x5fb03a, false, 0xE032}, {0x5fb044, true, 0xE028}}},
      {tab.CbBxAppointWen,
       {{0x5fafaa, false, 0xE0C2}, {0x5fafb3, true, 0xE0B9}, {0x5fb08a, false, 0xDFE2},
        {0x5fb093, true, 0xDFD9}}},
      {tab.CbBxAppointWu,
       {{0x5fafe8, false, 0xE084}, {0x5faff1, true, 0xE07B}, {0x5fb01c, false, 0xE050},
        {0x5fb026, true, 0xE046}, {0x5fb071, false, 0xDFFB}, {0x5fb07a, true, 0xDFF2}}},
  };
}

std::uint16_t AppointValue(const AppointSite& site, int position) {
  const AbilityPair pair = AppointPairs()[static_cast<std::size_t>(position)];
  // For example, the site {0x5faff1, true, 0xE07B} at position 11, pair {1, 4}, gives 0xE07B +
  // 0x40 = 0xE0BB.
  return static_cast<std::uint16_t>(site.base + 0x10 * (site.second ? pair.a2 : pair.a1));
}

FieldsOption AbilityTrainLimit(const GeneralTab& tab) {
  FieldsOption option{
      tab.CkBxABTrainLimit,
      {{tab.EdABTrainLimitL, 0, 250, "请正确填写能力培养（低）的相关能力上限【0～250】!", 70},
       {tab.EdABTrainLimitM, 0, 250, "请正确填写能力培养（中）的相关能力上限【0～250】!", 80},
       {tab.EdABTrainLimitH, 0, 250, "请正确填写能力培养（高）的相关能力上限【0～250】!", 95}},
      4,
      {}};
  // Five abilities of 24 bytes: low, middle and high limits 8 bytes apart.
  for (std::uint32_t k = 0; k < 5; ++k)
    for (int f = 0; f < 3; ++f)
      option.sites.push_back({0x8a5ee4 + k * 24 + static_cast<std::uint32_t>(f) * 8, f});
  return option;
}

SwitchOption LevelTrainNoCondition(const GeneralTab& tab) {
  return {tab.CkBxLvTrainNoCond, {{0x49dcfb, {0x9D}, {0x94}}}};  // a test for equal becomes >=
}

patch::ValueOption TrainPeriod(const GeneralTab& tab) {
  // One byte at each of three sites; the off value 3 matches the edit's default.
  return {tab.CkBxTrainPeriod, tab.EdTrainPeriod, 1, 10, "请正确填写培养周期【1～10】!", 1,
          {0x5d9a27, 0x5da840, 0x5db067}, 3};
}

std::span<const patch::Patch> LoyaltyFixed() {
  static const patch::Patch patches[] = {
      // The first byte is the chance that the technology of TechLoyalty keeps
      // loyalty from falling, 67 percent as the game has it; the technology
      // writer writes the same byte.
      {0x58e712, {0x43, 0xE8, 0xB8}, {}},
      {0x58e726, {0x00}, {}},
  };
  return patches;
}

patch::ValueOption CaptiveCost(const GeneralTab& tab) {
  // The off value is 50, one byte at each of four sites. WriteCaptives applies this option itself,
  // because its jump byte depends on the final value.
  return {tab.CkBxCaptiveCost, tab.EdCaptiveCost, 0, 100, "请正确填写俘虏耗费金钱【0～100】!", 1,
          {0x49f9e0, 0x4afffa, 0x4b00ea, 0x590935}, 50};
}

std::span<const patch::Patch> CaptiveFixed() {
  static const patch::Patch patches[] = {
      {0x582ca8, {0xE8, 0x53, 0x5E, 0x36, 0x00}, {{0, 0x8e8b00}}},  // PlaceObjectRoutine
      {0x582ddf, {0xE8, 0x1C, 0x5D, 0x36, 0x00}, {{0, 0x8e8b00}}},
      {0x582dc2, {0xF8}, {}},
      {0x582de5, {0xD8}, {}},
      {0x582de6, {0x53}, {}},
      {0x582e72, {0x53}, {}},
  };
  return patches;
}

patch::ValueOption EscapeRatio(const GeneralTab& tab) {
  // One 4-byte value at a single site; the off value 60 matches the edit's default.
  return {tab.CkBxEscapeRatio, tab.EdEscapeRatio, 0, 10000, "请正确填写俘虏逃脱系数【0～10000】!",
          4, {0x582d14}, 60};
}

SwitchOption EscapeRelation(const GeneralTab& tab) {
  // Ticked writes 0x00 at both sites; unticked writes 0x73 and 0x05 back.
  return {tab.CkBxEscapeRelation, {{0x582cd3, {0x00}, {0x73}}, {0x582d07, {0x00}, {0x05}}}};
}

std::vector<patch::Patch> FixedTables() {
  auto record = [](std::uint8_t n) {
    // Each record is 10 bytes: n, three zeros, then n six times.
    return std::vector<std::uint8_t>{n, 0, 0, 0, n, n, n, n, n, n};
  };
  std::vector<patch::Patch> patches;
  // Writes 6 records of 1, 16 bytes apart, then 16 groups of three records, 48 bytes apart,
  // holding 4, 3 and 1: 54 patches in all.
  for (std::uint32_t k = 0; k < 6; ++k) patches.push_back({0x84a9b1 + k * 16, record(1), {}});
  for (std::uint32_t k = 0; k < 16; ++k) {
    patches.push_back({0x84aa11 + k * 48, record(4), {}});
    patches.push_back({0x84aa21 + k * 48, record(3), {}});
    patches.push_back({0x84aa31 + k * 48, record(1), {}});
  }
  return patches;
}

patch::ValueOption DuelCapture(const GeneralTab& tab) {
  // One byte at a single site; the off value 80 matches the edit's default.
  return {tab.CkBxDTCapture, tab.EdDTCapture, 0, 100, "请正确填写单挑失败被捕概率【0～100】!", 1,
          {0x5092f7}, 80};
}

FieldsOption DuelDeath(const GeneralTab& tab) {
  return {tab.CkBxDTDeath,
          {{tab.EdDTDeathMedium, 0, 100, "请正确填写“一般战死”下单挑失败死亡概率【0～100】!", 2},
           {tab.EdDTDeathHigh, 0, 100, "请正确填写“高战死”下单挑失败死亡概率【0～100】!", 5}},
          1,
          {{0x509220, 0}, {0x50920b, 1}}};
}

FieldsOption DuelMorale(const GeneralTab& tab) {
  return {tab.CkBxDTMorale,
          {{tab.EdDTMoraleWin, 0, 120, "请正确填写单挑胜利加气【0～120】!", 0x0F},
           {tab.EdDTMoraleLost, 0, 120, "请正确填写单挑失败减气【0～120】!", 0xF1, -1},
           {tab.EdDTMoraleReq, 0, 120, "请正确填写单挑被拒绝加气【0～120】!", 0x0A},
           {tab.EdDTMoraleRef, 0, 120, "请正确填写单挑拒绝减气【0～120】!", 0xFB, -1}},
          1,
          {{0x4d3946, 0}, {0x4d396a, 1}, {0x58b9a5, 2}, {0x58b9c9, 3}}};
}

SwitchOption DebateShowCard(const GeneralTab& tab) {
  // Ticked writes 0x9C at both sites; unticked writes 0xD8.
  return {tab.CkBxSZShowCard, {{0x52316a, {0x9C}, {0xD8}}, {0x523995, {0x9C}, {0xD8}}}};
}

}  // namespace kelm::general
