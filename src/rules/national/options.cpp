/*
 * Holds the fixed tables the national writers apply: raw patches, switch sites for the population
 * switch, the parts of each view, the loss hooks, and the form groups that pair each edit with its
 * range, error message and off value. A SwitchSite carries bytes for both switch states, and in
 * every table here the on and off sequences have equal length, so either state rewrites the same
 * span. Tables live in function-local statics returned as spans, which stay valid after the call;
 * Views instead builds a fresh vector each time. FoodShareOnForm is the one routine that works on
 * bytes read from the game, rebuilding them around a jump.
 */
#include "rules/national/options.h"

#include "patch/blocks.h"
#include "patch/x86.h"

namespace kelm::national {

using patch::Patch;
using patch::SwitchSite;

namespace {

// Serialises each word low byte first: 0x910000 becomes 00 00 91 00, and each word adds four
// bytes.
std::vector<std::uint8_t> Words(std::initializer_list<std::uint32_t> words) {
  std::vector<std::uint8_t> bytes;
  for (std::uint32_t w : words)
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(w >> (8 * i)));
  return bytes;
}

}  // namespace

// WriteStorage applies indexes 0 to 2 and index 3 onwards at different points, so an entry's
// position decides when it is written.
std::span<const Patch> StorageFixes() {
  static const Patch patches[] = {
      {0x8bba5c, Words({460}), {}},
      {0x8bba80, Words({459}), {}},
      {0x5bb9f3, {0xEB, 0x12, 0x31, 0xC9}, {{0, 0x5bba07}}},
      {0x47bda5, {0xE8, 0x6E, 0x42, 0x49, 0x00, 0x85, 0xC0, 0x74, 0x2D}, {{0, 0x910018}, {7, 0x47bddb}}},
      {0x48da85, {0x57, 0x8B, 0xF9, 0xE8, 0x8B, 0x25, 0x48, 0x00, 0x85, 0xC0, 0x74, 0x23},
       {{3, 0x910018}, {10, 0x48dab4}}},
  };
  return patches;
}

// Written by WriteCore whatever the switch; the mint and granary entries share one byte layout and
// differ only in their values and addresses.
std::span<const Patch> IncomePatches() {
  static const Patch patches[] = {
      {kMintPatch,
       {0x0F, 0xB7, 0x9B, 0xC0, 0x00, 0x00, 0x00, 0x56, 0xE8, 0x41, 0xBF, 0x44, 0x00, 0x85, 0xC0, 0x74, 0x46,
        0xE9, 0x00, 0x00, 0x00, 0x00},
       {{8, 0x8ea588}, {15, 0x49e691}, {17, 0x49e650}}},
      {kGranaryPatch,
       {0x0F, 0xB7, 0x9B, 0xC0, 0x00, 0x00, 0x00, 0x56, 0xE8, 0xD0, 0xBC, 0x44, 0x00, 0x85, 0xC0, 0x74, 0x46,
        0xE9, 0x00, 0x00, 0x00, 0x00},
       {{8, 0x8ea5a8}, {15, 0x49e922}, {17, 0x49e8e1}}},
      {0x49e902, {0x8B, 0xD8, 0xEB, 0x1C}, {{2, 0x49e922}}},
  };
  return patches;
}

// Each View holds, in order, the value sites, the panel block, the panel site, the fields block,
// the descriptor sites and an optional value block; WriteViews writes the value block first.
std::vector<View> Views() {
  // Column titles: label A or B, width 8, against the game's own titles.
  const auto title = [](std::uint32_t at, bool rural) {
    // The rural flag picks the second word of each pair for both the on and the off bytes, and
    // also a count of 2 instead of 3 in the off bytes.
    return SwitchSite{at, Words({rural ? 0x91000cu : 0x910000u, 8}),
                      Words({rural ? 0x7ec840u : 0x7ec858u, rural ? 2u : 3u})};
  };
  return {
      {{{0x4c1e7c, {0x00, 0x00}, {0x0D, 0x0E}},
        {0x4c155f, {0x4C, 0x00}, {0xE0, 0x01}},
        {0x4c1572, {0x70, 0x00}, {0xE4, 0x01}}},
       blocks::view_a_panel,
       {0x61edf9, {0xE9, 0xB2, 0x14, 0x2F, 0x00}, {0xE8, 0x82, 0x37, 0x00, 0x00}},
       blocks::view_a_fields,
       {{0x8bc1bc, Words({0x910320, 9}), Words({0x8bc048, 8})}, title(0x8a7130, false), title(0x8a7140, true)},
       nullptr},
      {{{0x4c7813, {0x00, 0x00}, {0x0A, 0x0B}},
        {0x4c715f, {0xE9, 0xE4, 0x91, 0x44, 0x00, 0x5D}, {0x8B, 0x7E, 0x28, 0x5D, 0x8B, 0xC7}},
        {0x4c716f, {0xE9, 0xE4, 0x91, 0x44, 0x00, 0x5D}, {0x8B, 0x7E, 0x2C, 0x5D, 0x8B, 0xC7}}},
       blocks::view_b_panel,
       {0x627c11, {0xE9, 0x52, 0x87, 0x2E, 0x00}, {0xE8, 0x6A, 0xA9, 0xFF, 0xFF}},
       blocks::view_b_fields,
       {{0x8bc9fc, Words({0x9103d8, 8}), Words({0x8bc920, 6})}, title(0x8ab2f8, false), title(0x8ab308, true)},
       &blocks::view_b_values},
      {{{0x4c3418, {0x00, 0x00}, {0x07, 0x08}},
        {0x4c2ad5, {0xE8, 0x26, 0xD9, 0x44, 0x00}, {0x8B, 0x77, 0x18, 0x8B, 0xC6}},
        {0x4c2adf, {0xE8, 0x64, 0xD9, 0x44, 0x00}, {0x8B, 0x77, 0x1C, 0x8B, 0xC6}}},
       blocks::view_c_panel,
       {0x6201a6, {0xE9, 0xE5, 0x02, 0x2F, 0x00}, {0xE8, 0xD5, 0x23, 0x00, 0x00}},
       blocks::view_c_fields,
       {{0x8bc474, Words({0x910500, 9}), Words({0x8bc35c, 7})},
        {0x8a7cd0, Words({0x910000, 8, 1, 2}), Words({0x7ec584, 8, 0, 1})},
        {0x8a7ce0, Words({0x91000c, 8, 1, 2}), Words({0x7ec574, 8, 0, 1})}},
       &blocks::view_c_totals},
      {{{0x4c52f3, {0x00, 0x00}, {0x00, 0x0C}},
        {0x4c47e9, {0xE8, 0x3A, 0xBD, 0x44, 0x00, 0x8B, 0xF0, 0x90}, {0x8B, 0xB7, 0x20, 0x01, 0x00, 0x00, 0x8B, 0xC6}},
        {0x4c47f6, {0xE8, 0x75, 0xBD, 0x44, 0x00, 0x8B, 0xF0, 0x90}, {0x8B, 0xB7, 0x24, 0x01, 0x00, 0x00, 0x8B, 0xC6}}},
       blocks::view_d_panel,
       {0x625c7e, {0xE9, 0x35, 0xA9, 0x2E, 0x00}, {0xE8, 0xFD, 0xC8, 0xFF, 0xFF}},
       blocks::view_d_fields,
       {{0x8bc780, Words({0x910628, 7}), Words({0x8bc580, 5})}, title(0x8a9480, false), title(0x8a9490, true)},
       &blocks::view_d_totals},
  };
}

std::span<const SwitchSite> TotalTextSites() {
  static const SwitchSite sites[] = {
      {0x63303c, {0xE9, 0x07, 0xD6, 0x2D, 0x00}, {0xE8, 0x0F, 0xFD, 0xFF, 0xFF}},
      {0x644cc5, {0x8D, 0x0D, 0x00, 0x00, 0x91, 0x00}, {0x8B, 0x0D, 0x34, 0xD7, 0x8A, 0x00}},
      {0x644cdb, {0x8D, 0x15, 0x0C, 0x00, 0x91, 0x00}, {0x8B, 0x15, 0x38, 0xD7, 0x8A, 0x00}},
      {0x6430fe, {0x3C}, {0x13}},
      {0x643129, {0x3D}, {0x14}},
  };
  return sites;
}

std::span<const SwitchSite> MapMenuSites() {
  // Kept in a static vector; the returned span points into its storage, which lasts to the end of
  // the program.
  static const std::vector<SwitchSite> sites = {
      {0x637972, {0xE9, 0xC9, 0x9C, 0x2D, 0x00}, {0xB8, 0x01, 0x00, 0x00, 0x00}},
      {0x637872, Words({0x910690}), Words({0x8bbbb0})},
      {0x637898, Words({0x910690}), Words({0x8bbbb0})},
      {0x6367b3, Words({0x910690}), Words({0x8bbb9c})},
      {0x6378ab, {0x38}, {0x34}},
      {0x6367ee, {0x06}, {0x05}},
  };
  return sites;
}

std::span<const SwitchSite> MapLegendSites() {
  static const SwitchSite sites[] = {
      {0x6369a3, {0x83, 0xE8, 0x02, 0x83, 0xF8, 0x03, 0x73, 0x04, 0x50, 0xEB, 0xBF, 0x90},
       {0x83, 0xF8, 0x03, 0x75, 0x04, 0x6A, 0x01, 0xEB, 0xC1, 0x83, 0xF8, 0x04}},
      {0x6369b5, {0x8D, 0x15, 0x86, 0x06, 0x91, 0x00}, {0x8B, 0x15, 0x70, 0xBB, 0x8B, 0x00}},
      // the rel32 of the legend's calls: the level routines, or the game's
      {0x6369e6, {0xE6, 0x9C, 0x2D, 0x00}, {0x06, 0x6A, 0x00, 0x00}},
      {0x6369fc, {0xD0, 0x9C, 0x2D, 0x00}, {0xF0, 0x69, 0x00, 0x00}},
      {0x636a58, {0xAC, 0x9C, 0x2D, 0x00}, {0x44, 0x74, 0xE4, 0xFF}},
      {0x636a67, {0x9D, 0x9C, 0x2D, 0x00}, {0x35, 0x74, 0xE4, 0xFF}},
      {0x636a76, {0x8E, 0x9C, 0x2D, 0x00}, {0x26, 0x74, 0xE4, 0xFF}},
      {0x636a85, {0x7F, 0x9C, 0x2D, 0x00}, {0x17, 0x74, 0xE4, 0xFF}},
  };
  return sites;
}

std::span<const SwitchSite> MapModeSites() {
  static const SwitchSite sites[] = {
      {0x63eda5, {0x05}, {0x04}},
      {0x640297, {0x05}, {0x04}},
  };
  return sites;
}

std::span<const SwitchSite> MapCaseSites() {
  static const std::vector<SwitchSite> sites = {
      {0x636fed, {0x00}, {0x01}},
      {0x636b92, {0x06}, {0x05}},
      {0x636e0e, {0x06}, {0x05}},
      {0x637081, {0x06}, {0x05}},
      {0x637320, Words({0x9107b0}), Words({0x637308})},
      {0x636ffc, Words({0x9107d0}), Words({0x636fd0})},
      {0x5bd28d, {0x16}, {0x2F}},
  };
  return sites;
}

namespace {

// Three values of one range, one for each place kind.
KindValues ByKind(const TCheckBox& check, const TEdit& city, const TEdit& pass, const TEdit& port, std::int32_t lo,
                  std::int32_t hi, const std::int32_t (&off)[3], std::string_view cityMessage,
                  std::string_view passMessage, std::string_view portMessage) {
  // All three fields share one range; off[k] becomes field k's last member, cast to unsigned.
  return {check,
          {{city, lo, hi, cityMessage, static_cast<std::uint32_t>(off[0])},
           {pass, lo, hi, passMessage, static_cast<std::uint32_t>(off[1])},
           {port, lo, hi, portMessage, static_cast<std::uint32_t>(off[2])}}};
}

constexpr std::int32_t kCitizenTaxOff[] = {10, 10, 10};
constexpr std::int32_t kVillageTaxOff[] = {50, 50, 50};

}  // namespace

// Each kind's cap ranges over 50000 to 10000000; with the group unchecked, CapsInForce falls back
// to kCitizenCapsOff.
KindValues CitizenCaps(const NationalTab& t) {
  return ByKind(t.CkBxCitizenUL, t.EdCitizenULCity, t.EdCitizenULPass, t.EdCitizenULPort, 50000, 10000000,
                kCitizenCapsOff, "请正确填写城市人口（城）上限【50000～10000000】!",
                "请正确填写城市人口（关）上限【50000～10000000】!", "请正确填写城市人口（港）上限【50000～10000000】!");
}

KindValues VillageCaps(const NationalTab& t) {
  return ByKind(t.CkBxVillageUL, t.EdVillageULCity, t.EdVillageULPass, t.EdVillageULPort, 50000, 10000000,
                kVillageCapsOff, "请正确填写农村人口（城）上限【50000～10000000】!",
                "请正确填写农村人口（关）上限【50000～10000000】!", "请正确填写农村人口（港）上限【50000～10000000】!");
}

KindValues CitizenTaxRates(const NationalTab& t) {
  return ByKind(t.CkBxCitizenTaxRate, t.EdCitizenTaxRateCity, t.EdCitizenTaxRatePass, t.EdCitizenTaxRatePort, 0,
                1000, kCitizenTaxOff, "请正确填写城市人口（城）税收系数【0-1000】!",
                "请正确填写城市人口（关）税收系数【0-1000】!", "请正确填写城市人口（港）税收系数【0-1000】!");
}

KindValues VillageTaxRates(const NationalTab& t) {
  return ByKind(t.CkBxVillageTaxRate, t.EdVillageTaxRateCity, t.EdVillageTaxRatePass, t.EdVillageTaxRatePort, 0,
                1000, kVillageTaxOff, "请正确填写农村人口（城）税收系数【0-1000】!",
                "请正确填写农村人口（关）税收系数【0-1000】!", "请正确填写农村人口（港）税收系数【0-1000】!");
}

// The divisor's lower bound is 1: the game's modifier divides by it.
KindValues MarketModifier(const NationalTab& t) {
  // Field order is unit, lower limit, upper limit, with last members 1000, 10 and 150.
  return {t.CkBxMarketPopuModifier,
          {{t.EdMarketPopuModifierUnit, 1, 10000, "请正确填写普通市场人口修正的单位城市人口【1-10000】!", 1000},
           {t.EdMarketPopuModifierLL, 0, 100, "请正确填写普通市场人口修正的下限【0-100】!", 10},
           {t.EdMarketPopuModifierUL, 0, 1000, "请正确填写普通市场人口修正的上限【0-1000】!", 150}}};
}

KindValues FarmModifier(const NationalTab& t) {
  return {t.CkBxFarmPopuModifier,
          {{t.EdFarmPopuModifierUnit, 1, 10000, "请正确填写普通农场人口修正的单位农村人口【1-10000】!", 4000},
           {t.EdFarmPopuModifierLL, 0, 100, "请正确填写普通农场人口修正的下限【0-100】!", 10},
           {t.EdFarmPopuModifierUL, 0, 1000, "请正确填写普通农场人口修正的上限【0-1000】!", 150}}};
}

std::span<const SwitchSite> TaxHookSites() {
  static const SwitchSite sites[] = {
      {kGoldHook, {0xE9, 0xC6, 0x22, 0x47, 0x00}, {0x55, 0x0F, 0xB7, 0x6B, 0x7E}},
      {kFoodHook, {0xE9, 0x5E, 0x20, 0x47, 0x00, 0x8D, 0x6D, 0x00}, {0x55, 0x0F, 0xB7, 0xAE, 0x80, 0x00, 0x00, 0x00}},
  };
  return sites;
}

// Six two-byte patches, none with entries in the third member.
std::span<const Patch> IndependentIncomeSites() {
  static const Patch patches[] = {
      {0x4c6c4e, {0x00, 0x00}, {}}, {0x4c6d97, {0x00, 0x00}, {}}, {0x5906c6, {0x00, 0x00}, {}},
      {0x5996dd, {0x75, 0x00}, {}}, {0x49e7cb, {0x75, 0x00}, {}}, {0x49ea8b, {0x75, 0x00}, {}},
  };
  return patches;
}

std::span<const SwitchSite> IndependentScaleSites() {
  // Off: a fifth of the value the game computed (signed division by 5).
  static const std::vector<std::uint8_t> fifth = {0xB8, 0x67, 0x66, 0x66, 0x66, 0xF7, 0xE9, 0xD1,
                                                  0xFA, 0x8B, 0xCA, 0xC1, 0xE9, 0x1F, 0x03, 0xCA};
  // Both sites share the same off sequence, which is 16 bytes long like each on sequence.
  static const SwitchSite sites[] = {
      {0x49e7de, {0x8B, 0xCE, 0xE8, 0x0B, 0x20, 0x47, 0x00, 0x50, 0xE8, 0x75, 0x21, 0x47, 0x00, 0x8B, 0xC8, 0x90},
       fifth},
      {0x49ea9e, {0x8B, 0xCE, 0xE8, 0x9B, 0x1D, 0x47, 0x00, 0x50, 0xE8, 0xB5, 0x1E, 0x47, 0x00, 0x8B, 0xC8, 0x90},
       fifth},
  };
  return sites;
}

std::span<const SwitchSite> IndependentShareHooks() {
  static const SwitchSite sites[] = {
      {0x5996df, {0xE9, 0xB4, 0x72, 0x37, 0x00, 0x56, 0x57}, {0x56, 0x57, 0xB9, 0x5C, 0x89, 0x99, 0x07}},
      {0x5906ca, {0xE9, 0xF9, 0x02, 0x38, 0x00, 0x55, 0x57}, {0x55, 0x57, 0xB9, 0x5C, 0x89, 0x99, 0x07}},
  };
  return sites;
}

std::span<const SwitchSite> IndependentByteSites() {
  static const SwitchSite sites[] = {
      {0x4c6c52, {0x56}, {0x53}}, {0x4c6c5e, {0x56}, {0x53}}, {0x4c6ca0, {0x8D}, {0x84}},
      {0x4c6d9b, {0x56}, {0x53}}, {0x4c6da7, {0x56}, {0x53}}, {0x4c6de9, {0x8D}, {0x84}},
  };
  return sites;
}

// Returns nothing unless the game bytes are exactly kFoodShareLength long and hold a match; the
// first five bytes are never searched, because the new jump covers them.
std::optional<std::vector<std::uint8_t>> FoodShareOnForm(std::span<const std::uint8_t> game) {
  if (game.size() != kFoodShareLength) return std::nullopt;
  const std::uint32_t head = 5;
  // Takes the first c from 5 on where a 0xE8 byte starts five bytes whose BranchTarget, reckoned
  // from kFoodShareSite + c, is kFoodShareCall.
  for (std::uint32_t c = head; c + 5 <= kFoodShareLength; ++c) {
    if (game[c] != 0xE8 || patch::BranchTarget(kFoodShareSite + c, game.subspan(c, 5)) != kFoodShareCall)
      continue;
    const auto jump = patch::JumpBytes(kFoodShareSite, blocks::port_food_share.address);
    const auto call = patch::CallBytes(kFoodShareSite + head, kFoodShareCall);
    std::vector<std::uint8_t> bytes(jump.begin(), jump.end());
    bytes.insert(bytes.end(), call.begin(), call.end());
    // The output is the jump, then a call to kFoodShareCall placed at site + 5, then the bytes
    // from offset 5 up to the match, then everything after it; the five matched bytes are dropped.
    const std::size_t between = bytes.size();
    bytes.insert(bytes.end(), game.begin() + head, game.begin() + c);
    bytes.insert(bytes.end(), game.begin() + c + 5, game.end());
    // The test's bytes now stand 5 bytes further on: a jump ending them
    // reaches back by as much.
    const std::size_t end = between + (c - head);
    // A two-byte ending whose first byte has high nibble 7 gets its last byte lowered by 5,
    // wrapping in eight bits: 0x10 becomes 0x0B and 0x02 becomes 0xFD.
    if (c - head >= 2 && (bytes[end - 2] & 0xF0) == 0x70) {
      bytes[end - 1] = static_cast<std::uint8_t>(bytes[end - 1] - 5);
    } else if (c - head >= 6 && bytes[end - 6] == 0x0F && (bytes[end - 5] & 0xF0) == 0x80) {
      std::uint32_t rel = 0;
      for (int i = 0; i < 4; ++i) rel |= std::uint32_t{bytes[end - 4 + i]} << (8 * i);
      rel -= 5;
      for (int i = 0; i < 4; ++i) bytes[end - 4 + i] = static_cast<std::uint8_t>(rel >> (8 * i));
    }
    return bytes;
  }
  return std::nullopt;
}

// Each hook holds its site, on bytes, off bytes and an address; WriteLosses refers to them only by
// index, so the order here matters.
std::span<const LossHook> LossHooks() {
  static const LossHook hooks[] = {
      {0x5c3774, {0xE9, 0x67, 0xD8, 0x34, 0x00}, {0x5F, 0x5B, 0x5D, 0x8B, 0xC6}, 0x910fe0},
      {0x5c3bd7, {0xE9, 0x4C, 0xD4, 0x34, 0x00}, {0xE8, 0x44, 0x7C, 0xEB, 0xFF}, 0x911028},
      {0x4b33e9, {0xE9, 0xBA, 0xDC, 0x45, 0x00}, {0xA1, 0xF0, 0xB4, 0x3F, 0x07}, 0x9110a8},
      {0x4ba6c1, {0xE9, 0x7A, 0x6A, 0x45, 0x00, 0x90}, {0x8B, 0x03, 0x33, 0xFF, 0x8B, 0xCB}, 0x911140},
      {0x599b70, {0xE9, 0x53, 0x76, 0x37, 0x00}, {0x8B, 0x44, 0x24, 0x10, 0x40}, 0x9111c8},
      {0x59aa17, {0xE9, 0xD4, 0x68, 0x37, 0x00}, {0xE8, 0xA4, 0x39, 0xF1, 0xFF}, 0x9112f0},
      {0x59ab1a, {0xE9, 0xE9, 0x67, 0x37, 0x00}, {0xE8, 0xE1, 0x37, 0xF1, 0xFF}, 0x911308},
      {0x57fcea, {0xE9, 0x29, 0x17, 0x39, 0x00}, {0xE8, 0xA1, 0x9E, 0x01, 0x00}, 0x911418},
  };
  return hooks;
}

namespace {

// The four fields share the 0 to 20 range and one message; off supplies each field's last member.
KindValues Disaster(const TCheckBox& check, const TEdit& cityMin, const TEdit& cityMax, const TEdit& ruralMin,
                    const TEdit& ruralMax, std::string_view message, const std::uint32_t (&off)[4]) {
  return {check,
          {{cityMin, 0, 20, message, off[0]},
           {cityMax, 0, 20, message, off[1]},
           {ruralMin, 0, 20, message, off[2]},
           {ruralMax, 0, 20, message, off[3]}}};
}

}  // namespace

KindValues PlagueLoss(const NationalTab& t) {
  // Order is city minimum, city maximum, rural minimum, rural maximum, matching the fields
  // Disaster builds.
  static const std::uint32_t off[] = {2, 4, 4, 8};
  return Disaster(t.CkBxPopuPlagueDec, t.EdCitizenPlagueDecMin, t.EdCitizenPlagueDecMax, t.EdVillagePlagueDecMin,
                  t.EdVillagePlagueDecMax, "请正确填写瘟疫人口损耗比例【0-20】!", off);
}

KindValues LocustLoss(const NationalTab& t) {
  static const std::uint32_t off[] = {0, 2, 0, 4};
  return Disaster(t.CkBxPopuLocustDec, t.EdCitizenLocustDecMin, t.EdCitizenLocustDecMax, t.EdVillageLocustDecMin,
                  t.EdVillageLocustDecMax, "请正确填写蝗灾人口损耗比例【0-20】!", off);
}

// Returns maximum minus minimum, or 0 when the maximum is lower; for values in 0 to 20 the result
// fits a byte, so 4 and 12 give 8.
std::uint8_t LossSpan(std::int32_t minimum, std::int32_t maximum) {
  return static_cast<std::uint8_t>(maximum < minimum ? 0 : maximum - minimum);
}

// Three patches; the first carries eight bytes and the other two five.
std::span<const Patch> PatrolFeeJumps() {
  static const Patch patches[] = {
      {0x5cbce3, {0xE9, 0x38, 0x03, 0x32, 0x00, 0x58, 0x39, 0xC8}, {{0, 0x8ec020}}},
      {0x5cbe75, {0xE9, 0xC6, 0x01, 0x32, 0x00}, {{0, 0x8ec040}}},
      {0x5ed84d, {0xE9, 0x0E, 0xE8, 0x2F, 0x00}, {{0, 0x8ec060}}},
  };
  return patches;
}

}  // namespace kelm::national
