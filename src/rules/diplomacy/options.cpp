/*
 * Defines the diplomacy option tables. Each function builds, from a tab's controls, the check box,
 * edits, ranges, messages and addresses that the writer and the site table consume. The fixed
 * patches are static arrays returned as spans over storage that lasts for the whole run. Rows hold
 * references to the tab's edits, so a returned table can be used only while that tab exists.
 */
#include "rules/diplomacy/options.h"

namespace kelm::diplomacy {

// Seven rows, each checked by the writer against 0 and kAllianceProfitMax, which is the 100 the
// messages quote.
std::vector<AllianceProfitValue> AllianceProfitValues(const DiplomacyTab& tab) {
  return {
      {tab.EdAllianceProfitTC, "请正确填写同盟收益 - 都城科研系数【0～100】!"},
      {tab.EdAllianceProfitTN, "请正确填写同盟收益 - 邻城科研系数【0～100】!"},
      {tab.EdAllianceProfitMC, "请正确填写同盟收益 - 都城贸易系数【0～100】!"},
      {tab.EdAllianceProfitMN, "请正确填写同盟收益 - 邻城贸易系数【0～100】!"},
      {tab.EdAllianceProfitMF, "请正确填写同盟收益 - 贸易浮动比例【0～100】!"},
      {tab.EdAPScholar, "请正确填写学术城市额外同盟收益比例【0～100】!"},
      {tab.EdAPCommerce, "请正确填写商贸城市额外同盟收益比例【0～100】!"},
  };
}

SwitchOption AllianceIncomeHook(const DiplomacyTab& tab) {
  // On, a jump to the income block; off, the game's mov ecx, 0x780b3cc.
  return {tab.CkBxAllianceProfit,
          {{0x590cb7, {0xE9, 0xBC, 0xC4, 0x35, 0x00}, {0xB9, 0xCC, 0xB3, 0x80, 0x07}}}};
}

std::span<const patch::Patch> AmicablePatches() {
  static const patch::Patch patches[] = {
      // A value that is not 0: the cost (1000 as given, then the option's)
      // through the cost routine; 0 goes back to the game's path.
      {0x5c2fd1,
       {0x85, 0xC0, 0x74, 0xCD, 0xB8, 0xE8, 0x03, 0x00, 0x00, 0xE8, 0x01, 0x92, 0x32, 0x00},
       {{2, 0x5c2fa2}, {9, 0x8ec1e0}}},
      {0x5c325c, {0xE8, 0x7F, 0x8F, 0x32, 0x00}, {{0, 0x8ec1e0}}},
  };
  return patches;
}

// The sites are four bytes wide. The third, 0x5c2fd6, is offset 5 of the 0x5c2fd1 patch, where
// that patch holds its given 1000, the same number as the trailing value here.
ValueOption AmicableCost(const DiplomacyTab& tab) {
  return {tab.CkBxAmicableCost, tab.EdAmicableCost, 0, 10000, "请正确填写亲善费用【0～10000】!", 4,
          {0x5758d7, 0x5c2fa3, 0x5c2fd6}, 1000};
}

SwitchOption KeepFriendship(const DiplomacyTab& tab) {
  return {tab.CkBxKeepFriendship, {{0x8ed14e, {0x18}, {0x00}}}};
}

SwitchOption AllianceBreakHook(const DiplomacyTab& tab) {
  // On, a jump to the block's entry 0x8ed728; off, the game's call of 0x4b5050.
  return {tab.CkBxAllianceBreak,
          {{0x58cccd, {0xE9, 0x56, 0x0A, 0x36, 0x00}, {0xE8, 0x7E, 0x83, 0xF2, 0xFF}}}};
}

std::span<const patch::Patch> RuseEffectPatches() {
  static const patch::Patch patches[] = {
      {0x5b7a6b,
       {0x8B, 0xD3, 0x8B, 0xD8, 0x8B, 0xC2, 0x68, 0x14, 0x00, 0x00, 0x00, 0xE8, 0xAD, 0x0D, 0x33,
        0x00, 0x8B, 0xCB},
       {{11, 0x8e8828}}},
      {0x5bf719,
       {0x8B, 0xD5, 0x8B, 0xE8, 0x8B, 0xC2, 0x68, 0x0A, 0x00, 0x00, 0x00, 0xE8, 0xFF, 0x90, 0x32,
        0x00, 0x8B, 0xCD, 0x90},
       {{11, 0x8e8828}}},
  };
  return patches;
}

// The second and third sites sit at offset 7 of the two effect patches (0x5b7a6b + 7 and 0x5bf719
// + 7), which is why the writer writes those patches first.
FieldsOption RuseEffects(const DiplomacyTab& tab) {
  // check, fields {edit, lo, hi, message, off}, width, sites {address, field}
  return {tab.CkBxRuseEffect,
          {{tab.EdRumor, 0, 500, "请正确填写流言效果参数【0～500】!", 10},
           {tab.EdRebell, 0, 500, "请正确填写驱虎吞狼效果参数【0～500】!", 8},
           {tab.EdFaction, 0, 500, "请正确填写二虎竞食效果参数【0～500】!", 10}},
          4,
          {{0x5d048f, 0}, {0x5b7a72, 1}, {0x5bf720, 2}}};
}

// Each stratagem has four entries, each a jump whose branch at offset 0 lands in its block: the
// first on the block's start and the other three further in.
std::span<const patch::Patch> RuseCostHooks() {
  static const patch::Patch patches[] = {
      // 二虎竞食, block 0x8ec0a8
      {0x5c01a0, {0xE9, 0x03, 0xBF, 0x32, 0x00}, {{0, 0x8ec0a8}}},
      {0x5c01b8, {0xE9, 0x0B, 0xBF, 0x32, 0x00}, {{0, 0x8ec0c8}}},
      {0x5c046f, {0xE9, 0x64, 0xBC, 0x32, 0x00}, {{0, 0x8ec0d8}}},
      {0x5f30ac, {0xE9, 0x3F, 0x90, 0x2F, 0x00}, {{0, 0x8ec0f0}}},
      // 驱虎吞狼, block 0x8ec110
      {0x5b7d16, {0xE9, 0xF5, 0x43, 0x33, 0x00}, {{0, 0x8ec110}}},
      {0x5b7d2e, {0xE9, 0xFD, 0x43, 0x33, 0x00}, {{0, 0x8ec130}}},
      {0x5b8016, {0xE9, 0x25, 0x41, 0x33, 0x00}, {{0, 0x8ec140}}},
      {0x5f36a8, {0xE9, 0xAB, 0x8A, 0x2F, 0x00}, {{0, 0x8ec158}}},
      // 流言, block 0x8ec178
      {0x5d0a9e, {0xE9, 0xD5, 0xB6, 0x31, 0x00}, {{0, 0x8ec178}}},
      {0x5d0ab6, {0xE9, 0xDD, 0xB6, 0x31, 0x00}, {{0, 0x8ec198}}},
      {0x5d0d05, {0xE9, 0x9E, 0xB4, 0x31, 0x00}, {{0, 0x8ec1a8}}},
      {0x5f3b01, {0xE9, 0xBA, 0x86, 0x2F, 0x00}, {{0, 0x8ec1c0}}},
  };
  return patches;
}

// The edits run rumor, rebell, faction, but the 16-bit sites run the other way: rumor at
// kRuseBaseCosts + 4, rebell at + 2 and faction at the base. The cap of 10000 fits in those two
// bytes.
FieldsOption RuseCosts(const DiplomacyTab& tab) {
  return {tab.CkBxRuseCost,
          {{tab.EdRumorCost, 0, 10000, "请正确填写流言所需费用【0～10000】!", 200},
           {tab.EdRebellCost, 0, 10000, "请正确填写驱虎吞狼所需费用【0～10000】!", 200},
           {tab.EdFactionCost, 0, 10000, "请正确填写二虎竞食所需费用【0～10000】!", 200}},
          2,
          {{kRuseBaseCosts + 4, 0}, {kRuseBaseCosts + 2, 1}, {kRuseBaseCosts, 2}}};
}

}  // namespace kelm::diplomacy
