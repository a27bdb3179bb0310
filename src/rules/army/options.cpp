/*
 * Describes, rule by rule, what the army tab writes into the game. Fixed code comes as FixedWrite
 * spans, built from named blocks (BlockWrite) and literal bytes at an address (BytesWrite).
 * SwitchOptions give each site on-bytes and off-bytes under one checkbox. ValueOptions and
 * FloatOptions take a number from an edit, bounded by lo and hi, with a message for a bad number,
 * and the rest are literal patches. Builders without controls keep their data in function-local
 * static arrays and return spans or references into them that stay valid for the whole run, while
 * builders taking controls return fresh values built around them.
 */
#include "rules/army/options.h"

#include <bit>

#include "common/numbers.h"
#include "patch/blocks.h"

namespace kelm::army {
namespace {

using patch::BlockWrite;
using patch::BytesWrite;

// Splits v into four bytes, lowest first, so Le32(0x9132e8) gives E8 32 91 00.
std::vector<std::uint8_t> Le32(std::uint32_t v) {
  return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
          static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
}

// Reinterprets the float's IEEE 754 bit pattern as an integer without any numeric conversion, so
// Bits(1.0f) is 0x3F800000, not 1.
std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

}  // namespace

// --- capacity ---

patch::ValueOption SortieMinimum(const ArmyRuleControls& t) {
  // The off value 1 equals lo, and the bracket 1～5000 in the message repeats lo and hi; every
  // message in this file repeats its own option's range this way, so a changed bound needs its
  // message changed too.
  return {t.CkBxArmyMandatory, t.EdArmyMandatory, 1, 5000,
          "请正确填写部队出征最小要求兵力【1～5000】!", 4, {kSortieMinimum}, 1};
}

std::span<const FixedWrite> LimitRoutines() {
  // Two small routines, (jl +6) add eax, army limit; ret / and eax,
  // transport limit; ret: the immediates are the money and food limits.
  static const std::vector<std::uint8_t> routine = {0x7C, 0x06, 0x05, 0x00, 0x00, 0x00, 0x00,
                                                    0xC3, 0x25, 0x00, 0x00, 0x00, 0x00, 0xC3};
  // The routine's first immediate sits 3 bytes in and its second 9 bytes in, so the copy at
  // 0x4957f5 has them at 0x4957f8 and 0x4957fe, and the copy at 0x495815 at 0x495818 and 0x49581e.
  // Those four addresses are the first sites of AMLimit, TMLimit, ARLimit and TRLimit in
  // CapacityLimits, so these routines must be written before CapacityLimits; in the other order,
  // the zero immediates here would overwrite the limits.
  static const FixedWrite writes[] = {
      BytesWrite(0x4957f5, routine, {{0, 0x4957fd}}),
      BytesWrite(0x495815, routine, {{0, 0x49581d}}),
      BytesWrite(0x496260, {0xE8, 0x8B, 0xF5, 0xFF, 0xFF}, {{0, 0x4957f0}}),
      BytesWrite(0x496290, {0xE8, 0x7B, 0xF5, 0xFF, 0xFF}, {{0, 0x495810}}),
  };
  return writes;
}

// Six options, each with its own checkbox and all four bytes wide; every off value lies inside its
// own lo..hi, and TSLimit's off value 60000 equals its hi.
std::vector<patch::ValueOption> CapacityLimits(const ArmyRuleControls& t) {
  // check, edit, lo, hi, message, width, sites, off
  return {
      {t.CkBxAMLimit, t.EdAMLimit, 0, 100000, "请正确填写部队金钱上限【0～100000】!", 4,
       {0x4957f8, 0x647e2a, 0x647e3a}, 10000},
      {t.CkBxARLimit, t.EdARLimit, 0, 1000000, "请正确填写部队粮草上限【0～1000000】!", 4,
       {0x495818, 0x5efcec, 0x5efcf3, 0x647d8e, 0x647d9e}, 50000},
      {t.CkBxTMLimit, t.EdTMLimit, 0, 1000000, "请正确填写运输队金钱上限【0～1000000】!", 4,
       {0x4957fe, 0x6158c3, 0x6158d9, 0x615c6b, 0x615c7f, 0x5f086c, 0x5f087a, 0x5f1e60, 0x5f1e6a},
       100000},
      {t.CkBxTRLimit, t.EdTRLimit, 0, 10000000, "请正确填写运输队粮草上限【0～10000000】!", 4,
       {0x49581e, 0x615937, 0x61594d, 0x615d67, 0x615d7b, 0x5f084f, 0x5f085f, 0x5f1e3d, 0x5f1e44},
       500000},
      {t.CkBxTSLimit, t.EdTSLimit, 0, 60000, "请正确填写运输队兵力上限【0～60000】!", 4,
       {0x61584f, 0x615865, 0x615b6f, 0x615b83, 0x5f0837, 0x5f0845, 0x5f1e25, 0x5f1e2c}, 60000},
      {t.CkBxTEqLimit, t.EdTEqLimit, 0, 500000, "请正确填写运输队兵装上限【0～500000】!", 4,
       {0x6157c1, 0x6157d8, 0x4962cf, 0x4962d6, 0x496306, 0x49630d, 0x496328, 0x49632f}, 100000},
  };
}

// --- food and supply line ---

float FoodRateOf(const FoodRates& r) { return static_cast<float>(r.soldierBase) / 10000.0f; }
// Works in float throughout, so nothing is truncated: soldierBase 120 gives FoodRateOf 120 / 10000
// = 0.012, and fortRate 50 then gives 0.012 × 0.5 = 0.006.
float FoodRateInBaseOf(const FoodRates& r) {
  return FoodRateOf(r) * (static_cast<float>(r.fortRate) / 100.0f);
}
// horseRate is read as a percentage too: 150 gives 1.5.
float HorseRateOf(const FoodRates& r) { return static_cast<float>(r.horseRate) / 100.0f; }

std::span<const FixedWrite> FoodUseCode() {
  using namespace blocks;
  static const FixedWrite writes[] = {
      BlockWrite(food_horses), BlockWrite(base_food_use), BlockWrite(field_food_use),
      // fistp the game's figure, then to the blocks; xor eax, eax after them
      BytesWrite(0x49d29c, {0xDB, 0x5C, 0x24, 0x10, 0xE9, 0xCB, 0xD5, 0x44, 0x00, 0x31, 0xC0},
                 {{4, 0x8ea870}}),
      BytesWrite(0x49d38d, {0xDB, 0x5C, 0x24, 0x0C, 0xE9, 0x62, 0xD5, 0x44, 0x00, 0x31, 0xC0},
                 {{4, 0x8ea8f8}}),
  };
  return writes;
}

std::span<const FixedWrite> FoodTurnsCode() {
  using namespace blocks;
  static const FixedWrite writes[] = {
      BlockWrite(army_food_turns), BlockWrite(rides),
      BytesWrite(0x647008, {0xE9, 0x7B, 0x39, 0x2A, 0x00, 0x8B, 0xC8, 0x8B, 0xC7, 0x99, 0xF7, 0xF9},
                 {{0, 0x8ea988}}),
      BlockWrite(transport_food_turns), BlockWrite(transport_division), BlockWrite(food_turns_b),
      BytesWrite(0x649f75, {0xE9, 0xE6, 0x24, 0x2A, 0x00, 0x8D, 0x6D, 0x00}, {{0, 0x8ec460}}),
      BytesWrite(0x64a033, {0xE9, 0x98, 0x24, 0x2A, 0x00, 0x8D, 0x6D, 0x00}, {{0, 0x8ec4d0}}),
  };
  return writes;
}

std::span<const FixedWrite> ConsumptionCode() {
  using namespace blocks;
  static const FixedWrite writes[] = {
      BlockWrite(panel_food_turns), BlockWrite(short_food_test), BlockWrite(consumption_tail),
      BytesWrite(0x5efccb, {0xE9, 0x38, 0xAD, 0x2F, 0x00}, {{0, 0x8eaa08}}),
      BlockWrite(horse_consumption),
      BytesWrite(0x5ef0cc, {0x51, 0xE9, 0xD6, 0xC5, 0x2F, 0x00, 0x59}, {{1, 0x8eb6a8}}),
      BlockWrite(horse_consumption_10),
  };
  return writes;
}

std::span<const FixedWrite> SupplyDisplayCode() {
  using namespace blocks;
  static const FixedWrite writes[] = {
      BlockWrite(supply_texts), BlockWrite(command_gauge), BlockWrite(supply_state_text),
      BlockWrite(supply_line_text), BlockWrite(command_read),
      BytesWrite(0x4cc848, {0xE9, 0xC3, 0x5A, 0x44, 0x00}, {{0, 0x912310}}),
      BlockWrite(panel_items),
  };
  return writes;
}

// Takes CastleFoodControls because CkBxLogistic belongs to the castle tab's food group;
// BaseSupplyHook is switched by the same checkbox.
SwitchOption LogisticPanelHooks(const CastleFoodControls& f) {
  return {f.CkBxLogistic,
          {{0x62dedf, {0xE9, 0x94, 0x43, 0x2E, 0x00}, {0xE8, 0xDC, 0xB5, 0xEA, 0xFF}},
           {0x642c61, {0xE9, 0x92, 0xF5, 0x2C, 0x00}, {0x68, 0x85, 0x1D, 0x00, 0x00}}}};
}

SwitchOption BaseSupplyHook(const CastleFoodControls& f) {
  return {f.CkBxLogistic, {{0x59c075, {0xE9, 0x5E, 0x60, 0x37, 0x00}, {0xE8, 0x66, 0x12, 0xF0, 0xFF}}}};
}

// Switched by CkBxMoraleAndCommand, the same checkbox as MoraleAndCommandSplit, so both follow one
// control. Every site changes five bytes except 0x62dec3, which changes two, and 0x644b0c, which
// changes six.
SwitchOption CommandDisplay(const ArmyRuleControls& t) {
  return {t.CkBxMoraleAndCommand,
          {{0x62dcf9, {0xA1, 0x68, 0x21, 0x91, 0x00}, {0xA1, 0x80, 0xE9, 0x8A, 0x00}},
           {0x62dec3, {0x6A, 0x0A}, {0x6A, 0x2C}},
           {0x644b0c, {0x8D, 0x15, 0x6C, 0x21, 0x91, 0x00}, {0x8B, 0x15, 0x84, 0xD7, 0x8A, 0x00}},
           {0x642c4d, {0xE9, 0x8E, 0xF5, 0x2C, 0x00}, {0xA1, 0xFC, 0xE3, 0x8A, 0x00}},
           {0x633607, {0xE9, 0x7C, 0xEB, 0x2D, 0x00}, {0x68, 0x1F, 0x0B, 0x00, 0x00}},
           {0x8bd720, {0x20, 0x23, 0x91, 0x00, 0x07}, {0xA8, 0xD6, 0x8B, 0x00, 0x06}},
           {0x8ad218, {0x6C, 0x21, 0x91, 0x00, 0x04}, {0x10, 0xC6, 0x7E, 0x00, 0x0C}}}};
}

std::span<const FixedWrite> SupplySearchCode() {
  using namespace blocks;
  static const FixedWrite writes[] = {
      BlockWrite(zoc_test), BlockWrite(supply_distance), BlockWrite(supply_control),
      BlockWrite(route_step), BlockWrite(base_supply), BlockWrite(route_step_hook),
  };
  return writes;
}

std::span<const patch::Patch> TerrainCostRedirects() {
  static const patch::Patch patches[] = {
      {0x56dd29, {0xE9, 0x7A, 0x43, 0x3A, 0x00}, {{0, 0x9120a8}}},
      {0x56dd30, {0xE9, 0x8B, 0x43, 0x3A, 0x00}, {{0, 0x9120c0}}},
  };
  return patches;
}

// --- morale and command ---

std::span<const FixedWrite> MoraleCode() {
  using namespace blocks;
  // In array order, morale_rules is written first and hunger_test after it, and the last write
  // then replaces bytes inside morale_rules at 0x911d2b; moving that write ahead of morale_rules
  // would let the block overwrite it.
  static const FixedWrite writes[] = {
      BlockWrite(morale_counter), BlockWrite(morale_rules), BlockWrite(turn_morale),
      BlockWrite(morale_entries),
      BytesWrite(0x59a2c4, {0x89, 0x44, 0x24, 0x24, 0x8B, 0xCE, 0xE9, 0x31, 0x7B, 0x37, 0x00},
                 {{6, 0x911e00}}),
      BytesWrite(0x4bed96, {0xE9, 0x7D, 0x30, 0x45, 0x00}, {{0, 0x911e18}}),
      BytesWrite(0x5b1c9d, {0xE9, 0x8E, 0x01, 0x36, 0x00}, {{0, 0x911e30}}),
      BytesWrite(0x57ae54, {0xE9, 0x0F, 0x70, 0x39, 0x00}, {{0, 0x911e68}}),
      BytesWrite(0x57aea9, {0xE9, 0xEA, 0x6F, 0x39, 0x00}, {{0, 0x911e98}}),
      BytesWrite(0x5a8e91, {0xE9, 0x32, 0x90, 0x36, 0x00}, {{0, 0x911ec8}}),
      BlockWrite(hunger_test),
      // the hunger test of morale_rules becomes the jump to hunger_test
      BytesWrite(0x911d2b, {0xE9, 0x98, 0x19, 0x00, 0x00, 0x7E, 0x1A}, {{0, 0x9136c8}, {5, 0x911d4c}}),
  };
  return writes;
}

// Switched by CkBxWarriorCity alone; the site table repeats its on bytes as a literal patch with
// destination 0x913940.
SwitchOption WarriorCity(const ArmyRuleControls& t) {
  return {t.CkBxWarriorCity, {{0x5c3bf5, {0xE9, 0x46, 0xFD, 0x34, 0x00}, {0xB9, 0x5C, 0x89, 0x99, 0x07}}}};
}

SwitchOption MoraleAndCommandSplit(const ArmyRuleControls& t) {
  // Built in steps: the two fixed sites here, then the loops below append ten call sites, six
  // display-kind bytes and twelve method-table offsets, 30 sites in all under one checkbox.
  SwitchOption o{t.CkBxMoraleAndCommand,
                 {{0x5db535, {0xE9, 0x5E, 0x66, 0x33, 0x00}, {0x5F, 0x5D, 0x5B, 0x8B, 0xC6}},
                  {0x59a2f0, {0xE9, 0x1B, 0x79, 0x37, 0x00}, {0xE8, 0xAB, 0xA0, 0xEE, 0xFF}}}};
  // The game's morale changes of the actions that bind to command power:
  // calls of the command-power add (0x911b70) or of the game's morale routine.
  struct Call {
    std::uint32_t site;
    // The leading 0xE8 byte is the same in both states, so only the four bytes after it are stored
    // here and the loop below puts 0xE8 in front.
    std::uint8_t on[4];
    std::uint8_t off[4];
  };
  static const Call calls[] = {
      {0x4bec08, {0x63, 0x2F, 0x45, 0x00}, {0xE3, 0x78, 0xFD, 0xFF}},
      {0x584ff7, {0x74, 0xCB, 0x38, 0x00}, {0xF4, 0x14, 0xF1, 0xFF}},
      {0x5858b2, {0xB9, 0xC2, 0x38, 0x00}, {0x39, 0x0C, 0xF1, 0xFF}},
      {0x5861f3, {0x78, 0xB9, 0x38, 0x00}, {0xF8, 0x02, 0xF1, 0xFF}},
      {0x593445, {0x26, 0xE7, 0x37, 0x00}, {0xA6, 0x30, 0xF0, 0xFF}},
      {0x59a32c, {0x3F, 0x78, 0x37, 0x00}, {0xBF, 0xC1, 0xEF, 0xFF}},
      {0x59a3c8, {0xA3, 0x77, 0x37, 0x00}, {0x23, 0xC1, 0xEF, 0xFF}},
      {0x59a410, {0x5B, 0x77, 0x37, 0x00}, {0xDB, 0xC0, 0xEF, 0xFF}},
      {0x5b19d1, {0x9A, 0x01, 0x36, 0x00}, {0x1A, 0x4B, 0xEE, 0xFF}},
      {0x5b1c92, {0xD9, 0xFE, 0x35, 0x00}, {0x59, 0x48, 0xEE, 0xFF}},
  };
  // Each entry becomes a five-byte site, for example 0x4bec08 gets E8 63 2F 45 00 when on and E8
  // E3 78 FD FF when off.
  for (const Call& c : calls)
    o.sites.push_back({c.site,
                       {0xE8, c.on[0], c.on[1], c.on[2], c.on[3]},
                       {0xE8, c.off[0], c.off[1], c.off[2], c.off[3]}});
  // The kind of the display after six of them: 7 command power, 2 morale.
  for (std::uint32_t a : {0x4bec13u, 0x58501fu, 0x59a38bu, 0x59a467u, 0x5b1a00u, 0x5b1ce2u})
    o.sites.push_back({a, {0x07}, {0x02}});
  // Calls through the unit's method table: +0x68 the command-power getter, +0x54 morale.
  for (std::uint32_t a : {0x5768cdu, 0x578315u, 0x5a3b3au, 0x5df17eu, 0x57685eu, 0x5780a9u,
                          0x5a3130u, 0x5a3192u, 0x5a31bbu, 0x5a57f2u, 0x5aaa5fu, 0x5ab06fu})
    o.sites.push_back({a, {0x68}, {0x54}});
  return o;
}

std::span<const FixedWrite> AbilityCode() {
  using namespace blocks;
  static const FixedWrite writes[] = {
      BlockWrite(ability_leader),    BlockWrite(ability_products), BlockWrite(ability_movement),
      BlockWrite(ability_tech_table), BlockWrite(ability_params),  BlockWrite(ability_static),
      BlockWrite(ability_dynamic),   BlockWrite(morale_correction), BlockWrite(ability_status),
      BlockWrite(ability_effects),   BlockWrite(effect_bonus),     BlockWrite(effect_bonus_more),
  };
  return writes;
}

// --- abilities ---

std::vector<FormulaOption> Formulas(const ArmyRuleControls& t) {
  // Attack first, then defence; both entries use the same field order and differ in their
  // controls, in the pair after the Po edits (0, 64 for attack, 64, 0 for defence) and in their
  // messages, which bound the threshold to 1–250 and the rate to 0–100.
  return {
      {t.CbBxAtkAttr1, t.CbBxAtkAttr2, 0, 1, t.RdBtnAtk1, t.EdAtkPoAttr1, t.EdAtkPoAttr2, 0, 64,
       t.RdBtnAtk2, t.EdAtkThreshold, t.CkBxMoralePlusA, t.EdMPAThreshold, t.EdMoralePlusA,
       "请正确填写使攻击修正的气力阈值【1～250】!", "请正确填写气力造成的攻击最大修正倍率【0～100】!"},
      {t.CbBxDefAttr1, t.CbBxDefAttr2, 0, 1, t.RdBtnDef1, t.EdDefPoAttr1, t.EdDefPoAttr2, 64, 0,
       t.RdBtnDef2, t.EdDefThreshold, t.CkBxMoralePlusD, t.EdMPDThreshold, t.EdMoralePlusD,
       "请正确填写使防御修正的气力阈值【1～250】!", "请正确填写气力造成的防御最大修正倍率【0～100】!"},
  };
}

FloatOption NoAptitude(const ArmyRuleControls& t) {
  // The default is passed as a float's bit pattern through Bits, here 0.6f as 0x3F19999A.
  return {t.CkBxNoAdaptionADPlus, t.EdNoAdaptionADPlus, 0, 100,
          "请正确填写无适性兵种攻防衰减倍率【0～100】!", 0x496910, Bits(0.6f)};
}
FloatOption TransportFactor(const ArmyRuleControls& t) {
  return {t.CkBxTransitPlus, t.EdTransitPlus, 0, 100, "请正确填写运输队衰减倍率【0～100】!",
          0x8e82f8, Bits(0.4f)};
}
FloatOption AptitudeBonus(const ArmyRuleControls& t) {
  return {t.CkBxLvADPlus, t.EdLvADPlus, 0, 20, "请正确填写每级适性所增加的攻防倍率【0～20】!",
          0x8e82a8, Bits(0.1f)};
}
SwitchOption ShareAbility(const ArmyRuleControls& t) {
  // Three sites under CkBxShareAb: 0x495b09 and 0x495b1b of one byte each, 0x495b26 of two.
  return {t.CkBxShareAb,
          {{0x495b09, {0x76}, {0x68}}, {0x495b1b, {0x64}, {0x56}}, {0x495b26, {0xEB, 0x58}, {0x74, 0x15}}}};
}
FloatOption BuildRatio(const ArmyRuleControls& t) {
  // Shares CkBxBuild with BuildConstant, so one checkbox governs both ArmyBuild values; unlike the
  // other FloatOptions, its default bits are written as a raw integer rather than through Bits.
  return {t.CkBxBuild, t.EdBuildPoAttr, 0, 120, "请正确填写部队建设力比例参数【0～120】!",
          0x8e82ec, 0x3F2AAAB0};
}
FloatOption BuildConstant(const ArmyRuleControls& t) {
  // The only FloatOption built with a further false argument.
  return {t.CkBxBuild, t.EdBuildPlus, 0, 100, "请正确填写部队建设力基本常量【0～100】!",
          0x8e82f0, Bits(50.0f), false};
}
FloatOption BattleBuild(const ArmyRuleControls& t) {
  return {t.CkBxBattleBuild, t.EdBattleBuild, 0, 200, "请正确填写战斗部队建设系数【0～200】!",
          0x496a2e, Bits(1.0f)};
}
FloatOption TransmitBuild(const ArmyRuleControls& t) {
  return {t.CkBxTransmitBuild, t.EdTransmitBuild, 0, 200, "请正确填写运输部队建设系数【0～200】!",
          0x496a24, Bits(0.4f)};
}
patch::ValueOption TransportMovement(const ArmyRuleControls& t) {
  // At least 1: the supply distance divides by the transport speed.
  return {t.CkBxTransitBaseMov, t.EdTransitBaseMov, 1, 50, "请正确填写运输队基础移动力【1～50】!", 1,
          {0x496a76, 0x911fc6}, 25};
}

std::span<const patch::Patch> RatingCalls() {
  static const patch::Patch patches[] = {
      {0x5f6d5c, {0xE8, 0x0F, 0x42, 0x2F, 0x00}, {{0, 0x8eaf70}}},
      {0x5f6d91, {0xE8, 0x02, 0x42, 0x2F, 0x00}, {{0, 0x8eaf98}}},
  };
  return patches;
}

std::span<const FixedWrite> CavalryBaseCode() {
  using namespace blocks;
  static const FixedWrite writes[] = {
      BytesWrite(0x46ef87, {0xE8, 0x44, 0x7E, 0x02, 0x00, 0xC2, 0x04, 0x00}, {{0, 0x496dd0}}),
      BlockWrite(kind_setter), BlockWrite(kind_getter_fresh), BlockWrite(cavalry_names),
      BlockWrite(combined_kind), BlockWrite(cavalry_kind_names), BlockWrite(unit_kinds),
      BlockWrite(kind_getters), BlockWrite(kind_pair_read),
  };
  return writes;
}

// --- combined cavalry ---

std::span<const FixedWrite> CavalryKindPatches() {
  using namespace blocks;
  // The three writes pointing at 0x913050 follow BlockWrite(record_name_land) and the three
  // pointing at 0x913070 follow BlockWrite(record_name_water), so in writing order each group
  // comes after its block.
  static const FixedWrite writes[] = {
      BytesWrite(0x4cd4d9, {0x56}),
      BytesWrite(0x48ec62, {0x74, 0x19, 0x50, 0xE8, 0x8E, 0x44, 0x48, 0x00, 0xEB, 0x04, 0x8D, 0x64,
                            0x24, 0x00},
                 {{0, 0x48ec7d}, {3, 0x9130f8}, {8, 0x48ec70}}),
      BlockWrite(planned_kind),
      BytesWrite(0x64610c, {0x55, 0x52, 0xE8, 0x95, 0xD0, 0x2C, 0x00, 0x83, 0xC4, 0x00}, {{2, 0x9131a8}}),
      BlockWrite(record_name_land),
      BytesWrite(0x5fec19, {0x56, 0xE8, 0x31, 0x44, 0x31, 0x00}, {{1, 0x913050}}),
      BytesWrite(0x5fecc3, {0x56, 0xE8, 0x87, 0x43, 0x31, 0x00}, {{1, 0x913050}}),
      BytesWrite(0x5fed51, {0x50, 0x56, 0xE8, 0xF8, 0x42, 0x31, 0x00, 0x50}, {{2, 0x913050}}),
      BlockWrite(record_name_water),
      BytesWrite(0x5fef15, {0x56, 0xE8, 0x55, 0x41, 0x31, 0x00, 0x50}, {{1, 0x913070}}),
      BytesWrite(0x5fefc5, {0x56, 0xE8, 0xA5, 0x40, 0x31, 0x00}, {{1, 0x913070}}),
      BytesWrite(0x5ff04e, {0x50, 0x56, 0xE8, 0x1B, 0x40, 0x31, 0x00, 0x50}, {{2, 0x913070}}),
      BytesWrite(0x5fec42, {0x31, 0xC0}),
      BytesWrite(0x644857, {0x51, 0xE8, 0x9B, 0xE8, 0x2C, 0x00, 0x90}, {{1, 0x9130f8}}),
      BlockWrite(unit_name_land), BlockWrite(unit_name_water),
      BytesWrite(0x62dee6, {0xE8, 0xDD, 0x52, 0x2E, 0x00}, {{0, 0x9131c8}}),
      BytesWrite(0x62def8, {0xE8, 0xCB, 0x52, 0x2E, 0x00}, {{0, 0x9131c8}}),
      BytesWrite(0x62df68, {0xE8, 0x6B, 0x52, 0x2E, 0x00}, {{0, 0x9131d8}}),
      BytesWrite(0x62df7a, {0xE8, 0x59, 0x52, 0x2E, 0x00}, {{0, 0x9131d8}}),
  };
  return writes;
}

std::span<const FixedWrite> CavalryColourCode() {
  using namespace blocks;
  static const FixedWrite writes[] = {
      BlockWrite(cavalry_colour),
      BytesWrite(0x412025, {0x50, 0xE9, 0xFD, 0x12, 0x50, 0x00, 0x58}, {{1, 0x913328}}),
      BytesWrite(0x40327f, {0xE9, 0xE4, 0x00, 0x51, 0x00, 0x8D, 0x24, 0x24}, {{0, 0x913368}}),
  };
  return writes;
}

std::span<const FixedWrite> CavalryStockCode() {
  using namespace blocks;
  static const FixedWrite writes[] = {
      BlockWrite(cavalry_stock), BlockWrite(stock_slots), BlockWrite(stock_move),
      BytesWrite(0x64a96b, {0x56, 0xE8, 0x97, 0x8B, 0x2C, 0x00}, {{1, 0x913508}}),
      BytesWrite(0x649c31, {0xE8, 0x32, 0x99, 0x2C, 0x00, 0x83, 0xF8, 0x01}, {{0, 0x913568}}),
      BytesWrite(0x5a5f75, {0xE8, 0x7E, 0xD5, 0x36, 0x00}, {{0, 0x9134f8}}),
      BytesWrite(0x5a5f7d, {0xE8, 0x86, 0xD5, 0x36, 0x00}, {{0, 0x913508}}),
      BlockWrite(cavalry_adjust),
      BytesWrite(0x49695b, {0xE9, 0x40, 0xCA, 0x47, 0x00}, {{0, 0x9133a0}}),
      BytesWrite(0x496b0b, {0xE9, 0xC8, 0xC8, 0x47, 0x00}, {{0, 0x9133d8}}),
      BytesWrite(0x496612, {0x0B}),
      BlockWrite(cavalry_variant),
      BytesWrite(0x496ed7, {0xE8, 0x2C, 0xC5, 0x47, 0x00}, {{0, 0x913408}}),
      BytesWrite(0x496f02, {0xE8, 0x01, 0xC5, 0x47, 0x00}, {{0, 0x913408}}),
      BytesWrite(0x63c641, {0x31, 0xDB, 0xE9, 0xE0, 0x6D, 0x2D, 0x00}, {{2, 0x913428}}),
      BytesWrite(0x63c648, {0xE9, 0x2B, 0x6E, 0x2D, 0x00}, {{0, 0x913478}}),
      BytesWrite(0x63c65f, {0xE9, 0x24, 0x6E, 0x2D, 0x00}, {{0, 0x913488}}),
      BlockWrite(record_kind_land),
      BytesWrite(0x5fedb6, {0x6A, 0x01, 0x6A, 0x01, 0xE9, 0x09, 0x47, 0x31, 0x00, 0x51, 0x8B, 0xD0,
                            0x8B, 0x86, 0xA4, 0x01, 0x00, 0x00, 0x8B, 0x8E, 0xA8, 0x01, 0x00, 0x00},
                 {{4, 0x9134c8}}),
  };
  return writes;
}

std::span<const patch::Patch> SpearHook() {
  static const patch::Patch patches[] = {{0x911e56, {0xE9, 0xA5, 0x17, 0x00, 0x00}, {{0, 0x913600}}}};
  return patches;
}

std::span<const patch::Patch> HalberdHooks() {
  static const patch::Patch patches[] = {
      {0x5ae000, {0xE9, 0x1B, 0x56, 0x36, 0x00}, {{0, 0x913620}}},
      {0x5b1c60, {0xE9, 0xFB, 0x19, 0x36, 0x00}, {{0, 0x913660}}},
  };
  return patches;
}

std::span<const patch::Patch> HalberdHooksOff() {
  // The off bytes for the two HalberdHooks sites: the same addresses in the same order, five bytes
  // each, with no destinations.
  static const patch::Patch patches[] = {
      {0x5ae000, {0x53, 0x55, 0x57, 0x8B, 0xF8}, {}},
      {0x5b1c60, {0x8B, 0x57, 0x0C, 0xF7, 0xDA}, {}},
  };
  return patches;
}

// Held in a static so the returned reference stays valid after the call.
const patch::Patch& ArcherRangeTest() {
  // push 3; mov ecx, esi; call the combined test (crossbow)
  static const patch::Patch patch{0x5a38e0, {0x6A, 0x03, 0x8B, 0xCE, 0xE8, 0xF7, 0xFC, 0x36, 0x00},
                                  {{4, 0x9135e0}}};
  return patch;
}

std::span<const FixedWrite> SortieDialogCode() {
  using namespace blocks;
  static const FixedWrite writes[] = {
      BlockWrite(sortie_dialog),
      BytesWrite(0x647202, {0xE9, 0x21, 0xC0, 0x2C, 0x00}, {{0, 0x913228}}),
      BytesWrite(0x6472f2, {0xE9, 0x59, 0xBF, 0x2C, 0x00, 0x90}, {{0, 0x913250}}),
      BlockWrite(sortie_refresh),
  };
  return writes;
}

SwitchOption CavalryDialogBytes(const ArmyRuleControls& t) {
  // The first site swaps a whole 4-byte word made by Le32: 0x9132e8 gives E8 32 91 00 when on,
  // 0x647610 gives 10 76 64 00 when off. The loop below adds four one-byte sites, 13 sites in all.
  SwitchOption o{t.CkBxComplexCavalry,
                 {{0x647592, Le32(0x9132e8), Le32(0x647610)},
                  {0x5dc0dd, {0xE9, 0x26, 0x72, 0x33, 0x00}, {0x8B, 0xCE, 0x89, 0x45, 0x20}},
                  {0x647630, {0x05}, {0x00}},
                  {0x647633, {0x06}, {0x00}},
                  {0x647636, {0x06}, {0x00}},
                  {0x648158, {0x06}, {0x07}},
                  {0x64822e, {0x03}, {0x02}},
                  {0x6481fe, {0x18}, {0x1C}},
                  {0x6482dc, {0x0C}, {0x08}}}};
  for (std::uint32_t a : {0x64815au, 0x648176u, 0x6481a5u, 0x6481edu}) o.sites.push_back({a, {0x40}, {0x3C}});
  return o;
}

SwitchOption CavalryControlLists(const ArmyRuleControls& t) {
  // Both lists hold the same nine IDs, each turned into four bytes by Le32, for one 36-byte site
  // at 0x85ae34. They differ only in where 0x1F10 stands: seventh when off, first when on, while
  // the other eight keep their order.
  std::vector<std::uint8_t> on, off;
  for (std::uint32_t id : {0x1F10u, 0x1F19u, 0x1F1Cu, 0x1F04u, 0x1F07u, 0x1F0Au, 0x1F0Du, 0x1F13u, 0x1F16u})
    for (std::uint8_t b : Le32(id)) on.push_back(b);
  for (std::uint32_t id : {0x1F19u, 0x1F1Cu, 0x1F04u, 0x1F07u, 0x1F0Au, 0x1F0Du, 0x1F10u, 0x1F13u, 0x1F16u})
    for (std::uint8_t b : Le32(id)) off.push_back(b);
  return {t.CkBxComplexCavalry,
          {{0x85ae34, on, off},
           {0x82042e, {0xD3, 0x00, 0xAA, 0x01}, {0x57, 0x01, 0x27, 0x01}},
           {0x82045e, {0xD3, 0x00, 0xC4, 0x01}, {0x57, 0x01, 0x41, 0x01}},
           {0x820476, {0x57, 0x01}, {0x99, 0x01}},
           {0x8204a6, {0x57, 0x01}, {0x99, 0x01}},
           {0x8204be, {0x99, 0x01}, {0xDB, 0x01}},
           {0x8204ee, {0x99, 0x01}, {0xDB, 0x01}}}};
}

// Switched by CkBxComplexCavalry; the site table repeats its on bytes as a literal patch with
// destination 0x913580.
SwitchOption CavalryWeaponHook(const ArmyRuleControls& t) {
  return {t.CkBxComplexCavalry, {{0x5db998, {0xE9, 0xE3, 0x7B, 0x33, 0x00}, {0x33, 0xDB, 0x8D, 0x77, 0x20}}}};
}

SwitchOption CavalryLastByte(const ArmyRuleControls& t) {
  return {t.CkBxComplexCavalry, {{0x5e17d8, {0x7C}, {0x7E}}}};
}

std::vector<Variant> Variants(const ArmyRuleControls& t) {
  // Four variants indexed 0–3 like the Text and Color controls; each pairs the text edit and
  // colour panel of one index with the message shown for a bad colour.
  return {
      {t.EdComplexCavalryText0, t.PnlComplexCavalryColor0,
       "复合骑兵剑+马兵模渲染颜色值不正确，请重新设置颜色!"},
      {t.EdComplexCavalryText1, t.PnlComplexCavalryColor1,
       "复合骑兵枪+马兵模渲染颜色值不正确，请重新设置颜色!"},
      {t.EdComplexCavalryText2, t.PnlComplexCavalryColor2,
       "复合骑兵戟+马兵模渲染颜色值不正确，请重新设置颜色!"},
      {t.EdComplexCavalryText3, t.PnlComplexCavalryColor3,
       "复合骑兵弩+马兵模渲染颜色值不正确，请重新设置颜色!"},
  };
}

std::vector<Adjustment> Adjustments(const ArmyRuleControls& t) {
  // Three values per kind (Pike, Armor, Archer) in attack, defence, movement order; attack and
  // defence are bounded to ±50 and movement to ±20.
  return {
      {t.EdPikeCCAtk, -50, 50, "请正确填写突骑攻击修正【-50～50】!"},
      {t.EdPikeCCDef, -50, 50, "请正确填写突骑防御修正【-50～50】!"},
      {t.EdPikeCCMov, -20, 20, "请正确填写突骑移动修正【-20～20】!"},
      {t.EdArmorCCAtk, -50, 50, "请正确填写甲骑攻击修正【-50～50】!"},
      {t.EdArmorCCDef, -50, 50, "请正确填写甲骑防御修正【-50～50】!"},
      {t.EdArmorCCMov, -20, 20, "请正确填写甲骑移动修正【-20～20】!"},
      {t.EdArcherCCAtk, -50, 50, "请正确填写弓骑攻击修正【-50～50】!"},
      {t.EdArcherCCDef, -50, 50, "请正确填写弓骑防御修正【-50～50】!"},
      {t.EdArcherCCMov, -20, 20, "请正确填写弓骑移动修正【-20～20】!"},
  };
}

}  // namespace kelm::army
