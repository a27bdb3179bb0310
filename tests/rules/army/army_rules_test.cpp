// WriteArmyRules: golden byte maps with every option off and every option
// on, the first bad value of the options, the edge values of the rules, the
// Tag hand-overs, lists without a selection and the colour captions.
#include "rules/army/army_rules.h"

#include <gtest/gtest.h>


#include "app/apply.h"
#include "app/apply_steps.h"
#include "patch/blocks.h"
#include "rules/army/army_fixture.h"
#include "rules/support/writer_cases.h"
#include "rules/support/stand_in_test.h"

namespace kelm::test {
namespace {

using namespace blocks;

// Splits a 32-bit value into its four bytes, lowest first. For example, 0x1F10 gives {0x10, 0x1F,
// 0x00, 0x00}, the same order the maps use for four-byte values.
std::vector<std::uint8_t> Le32(std::uint32_t v) {
  return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
          static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
}

// The sites of the capacity limits and their off values.
struct Limit {
  // Every site of one limit receives the same four-byte value, so a row must list every place the
  // writer puts that limit.
  std::vector<std::uint32_t> sites;
  // Value written at every site while the limit's check box is clear; AllOnMap overwrites it with
  // the matching edit's number.
  std::uint32_t off;
};
// Rows follow the order EdAMLimit, EdARLimit, EdTMLimit, EdTRLimit, EdTSLimit, EdTEqLimit, which
// AllOnMap relies on when it pairs row k with the k-th on value. The first row's 10000 lands at
// 0x647e3a as {0x10, 0x27, 0, 0}, as the edge case "money limit off at every site" checks.
const Limit kLimits[] = {
    {{0x4957f8, 0x647e2a, 0x647e3a}, 10000},
    {{0x495818, 0x5efcec, 0x5efcf3, 0x647d8e, 0x647d9e}, 50000},
    {{0x4957fe, 0x6158c3, 0x6158d9, 0x615c6b, 0x615c7f, 0x5f086c, 0x5f087a, 0x5f1e60, 0x5f1e6a}, 100000},
    {{0x49581e, 0x615937, 0x61594d, 0x615d67, 0x615d7b, 0x5f084f, 0x5f085f, 0x5f1e3d, 0x5f1e44}, 500000},
    {{0x61584f, 0x615865, 0x615b6f, 0x615b83, 0x5f0837, 0x5f0845, 0x5f1e25, 0x5f1e2c}, 60000},
    {{0x6157c1, 0x6157d8, 0x4962cf, 0x4962d6, 0x496306, 0x49630d, 0x496328, 0x49632f}, 100000},
};

// The on and off bytes of the switches that are given as bytes.
struct Switch {
  // First byte of the run. The on or off vector is written from here, and the switch-off test
  // reads back exactly off.size() bytes.
  std::uint32_t address;
  std::vector<std::uint8_t> on, off;
};
// Command-power display sites that take their on form only in AllOnMap. The switch-off test reads
// each one back to its off bytes after a write with everything on.
const std::vector<Switch> kCommandDisplay = {
    {0x62dcf9, {0xA1, 0x68, 0x21, 0x91, 0x00}, {0xA1, 0x80, 0xE9, 0x8A, 0x00}},
    {0x62dec3, {0x6A, 0x0A}, {0x6A, 0x2C}},
    {0x644b0c, {0x8D, 0x15, 0x6C, 0x21, 0x91, 0x00}, {0x8B, 0x15, 0x84, 0xD7, 0x8A, 0x00}},
    {0x642c4d, {0xE9, 0x8E, 0xF5, 0x2C, 0x00}, {0xA1, 0xFC, 0xE3, 0x8A, 0x00}},
    {0x633607, {0xE9, 0x7C, 0xEB, 0x2D, 0x00}, {0x68, 0x1F, 0x0B, 0x00, 0x00}},
    {0x8bd720, {0x20, 0x23, 0x91, 0x00, 0x07}, {0xA8, 0xD6, 0x8B, 0x00, 0x06}},
    {0x8ad218, {0x6C, 0x21, 0x91, 0x00, 0x04}, {0x10, 0xC6, 0x7E, 0x00, 0x0C}},
};
// Builds a new vector on every call, so the maps and the tests may each take their own copy.
std::vector<Switch> SplitPatches() {
  std::vector<Switch> s = {
      {0x5db535, {0xE9, 0x5E, 0x66, 0x33, 0x00}, {0x5F, 0x5D, 0x5B, 0x8B, 0xC6}},
      {0x59a2f0, {0xE9, 0x1B, 0x79, 0x37, 0x00}, {0xE8, 0xAB, 0xA0, 0xEE, 0xFF}},
      {0x4bec08, {0xE8, 0x63, 0x2F, 0x45, 0x00}, {0xE8, 0xE3, 0x78, 0xFD, 0xFF}},
      {0x584ff7, {0xE8, 0x74, 0xCB, 0x38, 0x00}, {0xE8, 0xF4, 0x14, 0xF1, 0xFF}},
      {0x5858b2, {0xE8, 0xB9, 0xC2, 0x38, 0x00}, {0xE8, 0x39, 0x0C, 0xF1, 0xFF}},
      {0x5861f3, {0xE8, 0x78, 0xB9, 0x38, 0x00}, {0xE8, 0xF8, 0x02, 0xF1, 0xFF}},
      {0x593445, {0xE8, 0x26, 0xE7, 0x37, 0x00}, {0xE8, 0xA6, 0x30, 0xF0, 0xFF}},
      {0x59a32c, {0xE8, 0x3F, 0x78, 0x37, 0x00}, {0xE8, 0xBF, 0xC1, 0xEF, 0xFF}},
      {0x59a3c8, {0xE8, 0xA3, 0x77, 0x37, 0x00}, {0xE8, 0x23, 0xC1, 0xEF, 0xFF}},
      {0x59a410, {0xE8, 0x5B, 0x77, 0x37, 0x00}, {0xE8, 0xDB, 0xC0, 0xEF, 0xFF}},
      {0x5b19d1, {0xE8, 0x9A, 0x01, 0x36, 0x00}, {0xE8, 0x1A, 0x4B, 0xEE, 0xFF}},
      {0x5b1c92, {0xE8, 0xD9, 0xFE, 0x35, 0x00}, {0xE8, 0x59, 0x48, 0xEE, 0xFF}},
  };
  // Six one-byte sites that take 0x07 when on and 0x02 when off.
  for (std::uint32_t a : {0x4bec13u, 0x58501fu, 0x59a38bu, 0x59a467u, 0x5b1a00u, 0x5b1ce2u})
    s.push_back({a, {0x07}, {0x02}});
  // Twelve one-byte sites that switch between 0x68 (on) and 0x54 (off).
  for (std::uint32_t a : {0x5768cdu, 0x578315u, 0x5a3b3au, 0x5df17eu, 0x57685eu, 0x5780a9u, 0x5a3130u,
                          0x5a3192u, 0x5a31bbu, 0x5a57f2u, 0x5aaa5fu, 0x5ab06fu})
    s.push_back({a, {0x68}, {0x54}});
  // The five-byte sites come first and the one-byte sites follow. None of the addresses repeats,
  // so the order of the Puts does not matter.
  return s;
}
// Sites the writer switches along with the combined-cavalry option. Like SplitPatches, it builds a
// new vector on each call.
std::vector<Switch> CavalryBytes() {
  std::vector<Switch> s = {
      {0x647592, {0xE8, 0x32, 0x91, 0x00}, {0x10, 0x76, 0x64, 0x00}},
      {0x5dc0dd, {0xE9, 0x26, 0x72, 0x33, 0x00}, {0x8B, 0xCE, 0x89, 0x45, 0x20}},
      {0x647630, {0x05}, {0x00}}, {0x647633, {0x06}, {0x00}}, {0x647636, {0x06}, {0x00}},
      {0x648158, {0x06}, {0x07}}, {0x64822e, {0x03}, {0x02}}, {0x6481fe, {0x18}, {0x1C}},
      {0x6482dc, {0x0C}, {0x08}},
      {0x82042e, {0xD3, 0x00, 0xAA, 0x01}, {0x57, 0x01, 0x27, 0x01}},
      {0x82045e, {0xD3, 0x00, 0xC4, 0x01}, {0x57, 0x01, 0x41, 0x01}},
      {0x820476, {0x57, 0x01}, {0x99, 0x01}}, {0x8204a6, {0x57, 0x01}, {0x99, 0x01}},
      {0x8204be, {0x99, 0x01}, {0xDB, 0x01}}, {0x8204ee, {0x99, 0x01}, {0xDB, 0x01}},
      {0x5db998, {0xE9, 0xE3, 0x7B, 0x33, 0x00}, {0x33, 0xDB, 0x8D, 0x77, 0x20}},
      {0x5e17d8, {0x7C}, {0x7E}},
  };
  // Four one-byte sites that are 0x40 on and 0x3C off.
  for (std::uint32_t a : {0x64815au, 0x648176u, 0x6481a5u, 0x6481edu}) s.push_back({a, {0x40}, {0x3C}});
  // One 36-byte switch at 0x85ae34: the same nine 32-bit ids, laid out in two different orders.
  std::vector<std::uint8_t> on, off;
  // The on order starts with 0x1F10, so the run begins {0x10, 0x1F, 0, 0, 0x19, 0x1F, 0, 0}.
  for (std::uint32_t id : {0x1F10u, 0x1F19u, 0x1F1Cu, 0x1F04u, 0x1F07u, 0x1F0Au, 0x1F0Du, 0x1F13u, 0x1F16u})
    for (auto b : Le32(id)) on.push_back(b);
  // The off order moves 0x1F10 from first to seventh place; the other eight ids keep their
  // relative order.
  for (std::uint32_t id : {0x1F19u, 0x1F1Cu, 0x1F04u, 0x1F07u, 0x1F0Au, 0x1F0Du, 0x1F10u, 0x1F13u, 0x1F16u})
    for (auto b : Le32(id)) off.push_back(b);
  s.push_back({0x85ae34, on, off});
  return s;
}
// Puts the on or off form of each switch into the expected map.
void PutSwitches(ByteMap& m, const std::vector<Switch>& switches, bool on) {
  for (const Switch& s : switches) Put(m, s.address, on ? s.on : s.off);
}

// Six four-byte places of the morale label. Each gets the GBK bytes of the caption, and a
// two-character caption fills all four bytes.
const std::uint32_t kMoraleLabels[] = {0x7e8884, 0x7e8c20, 0x7e90a4, 0x7e96e0, 0x7e9910, 0x7e9e68};
// Five one-byte places of the morale cap: 100 when the option is off, the edit's value when it is
// on (250 in AllOnMap, 0xFA in the edge case).
const std::uint32_t kMoraleCaps[] = {0x487051, 0x48805e, 0x495453, 0x4964c6, 0x496530};

// Every byte the writer leaves in the game with every option off and the
// window's defaults elsewhere (the static formulas, whose radio buttons the
// window starts with), from the Parts' tables; the blocks' bytes from the
// block registry.
ByteMap AllOffMap() {
  // Bytes keyed by address. The tests expect Diff against the game's writes to report nothing, so
  // a site the writer starts writing must also be listed here.
  ByteMap m;
  // Capacity.
  PutInt(m, 0x6472fc, 4, 1);
  // The same fourteen bytes go to two sites.
  const std::vector<std::uint8_t> routine = {0x7C, 0x06, 0x05, 0, 0, 0, 0, 0xC3, 0x25, 0, 0, 0, 0, 0xC3};
  Put(m, 0x4957f5, routine);
  Put(m, 0x495815, routine);
  Put(m, 0x496260, {0xE8, 0x8B, 0xF5, 0xFF, 0xFF});
  Put(m, 0x496290, {0xE8, 0x7B, 0xF5, 0xFF, 0xFF});
  // Each limit site receives its row's off value as four bytes.
  for (const Limit& l : kLimits)
    for (std::uint32_t a : l.sites) PutInt(m, a, 4, l.off);
  // Food.
  for (const patch::Block* b : {&food_horses, &base_food_use, &field_food_use}) PutBlock(m, *b);
  Put(m, 0x49d29c, {0xDB, 0x5C, 0x24, 0x10, 0xE9, 0xCB, 0xD5, 0x44, 0x00, 0x31, 0xC0});
  Put(m, 0x49d38d, {0xDB, 0x5C, 0x24, 0x0C, 0xE9, 0x62, 0xD5, 0x44, 0x00, 0x31, 0xC0});
  // The soldier base with its option off. With "2000" in EdSoldierEat the writer puts 0.2 here
  // instead, as AllOnMap shows.
  PutF32(m, 0x8e8288, 0.1f);
  // The base times the fort share: 0.1 × 0.25 = 0.025 with the fort rate off. The edge case
  // "soldier base 2000, fort rate off" gives 0.2 × 0.25 = 0.05.
  PutF32(m, 0x8e828c, 0.1f * 0.25f);
  // The horse rate with its option off. When on, the edit is divided by 100: 150 gives 1.5 and the
  // edge value 500 gives 5.0.
  PutF32(m, 0x8e8290, 0.0f);
  PutBlock(m, army_food_turns);
  PutBlock(m, rides);
  Put(m, 0x647008, {0xE9, 0x7B, 0x39, 0x2A, 0x00, 0x8B, 0xC8, 0x8B, 0xC7, 0x99, 0xF7, 0xF9});
  PutBlock(m, transport_food_turns);
  PutBlock(m, transport_division);
  PutBlock(m, food_turns_b);
  Put(m, 0x649f75, {0xE9, 0xE6, 0x24, 0x2A, 0x00, 0x8D, 0x6D, 0x00});
  Put(m, 0x64a033, {0xE9, 0x98, 0x24, 0x2A, 0x00, 0x8D, 0x6D, 0x00});
  Put(m, 0x49d325, {0x00, 0x00, 0x80, 0x3F});
  // 0.5 with everything off; AllOnMap expects 1.0 here.
  PutF32(m, 0x49d308, 0.5f);
  for (const patch::Block* b : {&panel_food_turns, &short_food_test, &consumption_tail}) PutBlock(m, *b);
  Put(m, 0x5efccb, {0xE9, 0x38, 0xAD, 0x2F, 0x00});
  PutBlock(m, horse_consumption);
  Put(m, 0x5ef0cc, {0x51, 0xE9, 0xD6, 0xC5, 0x2F, 0x00, 0x59});
  PutBlock(m, horse_consumption_10);
  // Supply line and the command-power display.
  for (const patch::Block* b :
       {&supply_texts, &command_gauge, &supply_state_text, &supply_line_text, &command_read})
    PutBlock(m, *b);
  Put(m, 0x4cc848, {0xE9, 0xC3, 0x5A, 0x44, 0x00});
  PutBlock(m, panel_items);
  // Record bytes come from the fixture's layout files. The command-and-logistic record has only an
  // Enable file, so its 0xA7 is written in both maps.
  Put(m, kCommandAndLogisticRecord, {0xA7});
  // 0xD8 is the byte in ArmyLogistic-Disable.kui; AllOnMap expects 0xE8 from the Enable file.
  Put(m, kLogisticRecord, {0xD8});
  Put(m, 0x62dedf, {0xE8, 0xDC, 0xB5, 0xEA, 0xFF});
  Put(m, 0x642c61, {0x68, 0x85, 0x1D, 0x00, 0x00});
  // 0xD9 comes from ArmyCommandBigMap-Disable.kui; with the option on, 0xE9 comes from the Enable
  // file.
  Put(m, kBigMapRecord, {0xD9});
  PutSwitches(m, kCommandDisplay, false);
  for (const patch::Block* b :
       {&zoc_test, &supply_distance, &supply_control, &route_step, &base_supply, &route_step_hook})
    PutBlock(m, *b);
  // These two calls depend on the base patch's terrain-cost block; the no-base test checks that
  // both are left unwritten.
  Put(m, 0x56dd29, {0xE9, 0x7A, 0x43, 0x3A, 0x00});
  Put(m, 0x56dd30, {0xE9, 0x8B, 0x43, 0x3A, 0x00});
  Put(m, 0x59c075, {0xE8, 0x66, 0x12, 0xF0, 0xFF});
  // The supply range is 20 at both sites, the supply test and the panel. The two "range 50" edge
  // cases check each site on its own.
  Put(m, 0x912063, {20});
  Put(m, 0x9122cd, {20});
  // 60000 stays the same in both maps; no option on the window changes it.
  PutInt(m, 0x912085, 4, 60000);
  // Remaining-food value with logistics off; 12345 from EdLogisticRemain when on.
  PutInt(m, 0x91210c, 4, 20000);
  // Share of base supply: 50 off, 77 from EdLogisticRate when on. The bad-value case shows that
  // 101 is refused.
  Put(m, 0x912125, {50});
  PutInt(m, 0x8bba64, 4, 0x1cf);
  PutInt(m, 0x8bba90, 4, 0x1ce);
  PutBlock(m, command_power);
  PutBlock(m, command_sortie);
  // Morale and command.
  for (std::uint32_t a : {0x911b3fu, 0x911b62u, 0x9121b5u}) Put(m, a, {100});
  // Initial command 20 off; EdCommandInitial's value when on, as the no-selection test shows with
  // 33.
  Put(m, 0x911b9f, {20});
  Put(m, 0x911bf1, {15});
  // Attribute bytes are the list index (1 and 4 in AllOnMap). 3 is written both with the option
  // off and when the list has no selection.
  Put(m, 0x911bdb, {3});
  Put(m, 0x911c1f, {10});
  Put(m, 0x911c23, {3});
  for (const patch::Block* b : {&morale_counter, &morale_rules, &turn_morale, &morale_entries}) PutBlock(m, *b);
  Put(m, 0x59a2c4, {0x89, 0x44, 0x24, 0x24, 0x8B, 0xCE, 0xE9, 0x31, 0x7B, 0x37, 0x00});
  Put(m, 0x4bed96, {0xE9, 0x7D, 0x30, 0x45, 0x00});
  Put(m, 0x5b1c9d, {0xE9, 0x8E, 0x01, 0x36, 0x00});
  Put(m, 0x57ae54, {0xE9, 0x0F, 0x70, 0x39, 0x00});
  Put(m, 0x57aea9, {0xE9, 0xEA, 0x6F, 0x39, 0x00});
  Put(m, 0x5a8e91, {0xE9, 0x32, 0x90, 0x36, 0x00});
  PutBlock(m, hunger_test);
  Put(m, 0x911d2b, {0xE9, 0x98, 0x19, 0x00, 0x00, 0x7E, 0x1A});
  // Every label site takes the same four bytes.
  for (std::uint32_t a : kMoraleLabels) Put(m, a, {0xCA, 0xBF, 0xC6, 0xF8});  // 士气
  // Same byte in both maps; no option here changes it.
  Put(m, 0x4964d0, {0x77});
  for (std::uint32_t a : kMoraleCaps) Put(m, a, {100});
  PutBlock(m, valour_recruits);
  Put(m, 0x5c3bf5, {0xB9, 0x5C, 0x89, 0x99, 0x07});
  // Morale increments and per-turn decay are all zero while their options are off.
  for (std::uint32_t a : {0x911ddfu, 0x911de8u, 0x911e22u, 0x911d77u, 0x911d75u, 0x911d80u}) Put(m, a, {0});
  PutBlock(m, wilds_rule);
  Put(m, 0x91399b, {0});
  Put(m, 0x911d8b, {0xE9, 0xD8, 0x1B, 0x00, 0x00});
  // Season decay is written as a negated byte when on, so winter 13 becomes 0xF3 in AllOnMap.
  Put(m, 0x911ce3, {0});
  // Winter row limit 99 off. When on, EdMoraleDecWinterY's value goes in as four bytes, and the
  // edge value -1 becomes 0xFFFFFFFF.
  PutInt(m, 0x911cdc, 4, 99);
  Put(m, 0x911cd7, {0});
  // Summer row limit 100 off; 144 when on.
  PutInt(m, 0x911cd0, 4, 100);
  Put(m, 0x911cfd, {0});
  Put(m, 0x911d1d, {0});
  // Terrain bitmask, zero while its option is off. Bit i follows item i of CkLstMoraleDecArea, as
  // the edge cases trace.
  PutInt(m, 0x911d0f, 4, 0);
  Put(m, 0x911d43, {0});
  Put(m, 0x912152, {0});
  Put(m, 0x8e829c, {0x00, 0x00, 0x48, 0x42});
  for (std::uint32_t a : {0x571645u, 0x571691u, 0x5adda0u}) Put(m, a, {0x9C, 0x82, 0x8E, 0x00});
  Put(m, 0x79cc80, {0x50, 0x1B, 0x91, 0x00});
  // All split-patch sites in their off form.
  PutSwitches(m, SplitPatches(), false);
  for (const patch::Block* b :
       {&ability_leader, &ability_products, &ability_movement, &ability_tech_table, &ability_params,
        &ability_static, &ability_dynamic, &morale_correction, &ability_status, &ability_effects,
        &effect_bonus, &effect_bonus_more})
    PutBlock(m, *b);
  // Abilities: 统 and 武, static shares from the window (0 and 100, 100 and 0).
  for (std::uint32_t a : {0x8eae7bu, 0x8eaec5u, 0x8eae9bu, 0x8eaef5u}) Put(m, a, {24});
  for (std::uint32_t a : {0x8eae7fu, 0x8eaed6u, 0x8eae9fu, 0x8eaf06u}) Put(m, a, {25});
  // Off form of the attack-formula site. With RdBtnAtk2 checked, the edge case expects other bytes
  // here.
  Put(m, 0x4969a4, {0xE9, 0xCF, 0x44, 0x45, 0x00});
  Put(m, 0x8eae82, {0});
  Put(m, 0x8eae85, {100});
  // Attack threshold 5000 while the attack formula is static.
  PutInt(m, 0x8eaebe, 4, 5000);
  Put(m, 0x4969dd, {0xE9, 0xB6, 0x44, 0x45, 0x00});
  // Defence shares 100 and 0 with the static defence button. RdBtnDef2 turns them into 64 and 0
  // and writes EdDefThreshold at 0x8eaeee.
  Put(m, 0x8eaea2, {100});
  Put(m, 0x8eaea5, {0});
  PutInt(m, 0x8eaeee, 4, 5000);
  // Two-byte morale thresholds of 60 for attack and defence; the bonus after each is 0 while off.
  for (std::uint32_t a : {0x8eaf64u, 0x8eaf68u}) PutInt(m, a, 2, 60);
  for (std::uint32_t a : {0x8eaf66u, 0x8eaf6au}) PutInt(m, a, 2, 0);
  // Off values 0.6, 0.4 and 0.1 of three floats that AllOnMap replaces with 0.45, 0.35 and 0.12.
  PutF32(m, 0x496910, 0.6f);
  PutF32(m, 0x8e82f8, 0.4f);
  PutF32(m, 0x8e82a8, 0.1f);
  Put(m, 0x495b09, {0x68});
  Put(m, 0x495b1b, {0x56});
  Put(m, 0x495b26, {0x74, 0x15});
  Put(m, 0x496a35, {27});
  // Kept as a raw 32-bit pattern in the off map; AllOnMap replaces it with the float 0.88.
  PutInt(m, 0x8e82ec, 4, 0x3F2AAAB0);
  PutF32(m, 0x8e82f0, 50.0f);
  PutF32(m, 0x496a2e, 1.0f);
  PutF32(m, 0x496a24, 0.4f);
  Put(m, 0x5a4547, {0x0B});
  // 25 at both 0x496a76 and 0x911fc6. EdTransitBaseMov's value goes to both: 33 in AllOnMap, and 1
  // in the edge case at 0x911fc6.
  Put(m, 0x496a76, {25});
  Put(m, 0x911fc6, {25});
  Put(m, 0x5f6d5c, {0xE8, 0x0F, 0x42, 0x2F, 0x00});
  Put(m, 0x5f6d91, {0xE8, 0x02, 0x42, 0x2F, 0x00});
  PutBlock(m, ability_rating);
  // Rating copies of the attribute choices. Each byte is 112 plus the list index, so the window's
  // default indices 0 and 1 give 112 and 113.
  Put(m, 0x8eaf73, {112});
  Put(m, 0x8eaf7a, {113});
  Put(m, 0x8eaf9b, {112});
  Put(m, 0x8eafa2, {113});
  // Rating shares mirror the formula shares at 0x8eae82 and 0x8eae85 in both maps.
  Put(m, 0x8eaf80, {0});
  Put(m, 0x8eaf83, {100});
  Put(m, 0x8eafa8, {100});
  Put(m, 0x8eafab, {0});
  Put(m, 0x46ef87, {0xE8, 0x44, 0x7E, 0x02, 0x00, 0xC2, 0x04, 0x00});
  for (const patch::Block* b : {&kind_setter, &kind_getter_fresh, &cavalry_names, &combined_kind,
                                &cavalry_kind_names, &unit_kinds, &kind_getters, &kind_pair_read})
    PutBlock(m, *b);
  // Combined cavalry.
  PutInt(m, 0x912fe1, 4, 0);
  Put(m, 0x4cd4d9, {0x56});
  Put(m, 0x48ec62, {0x74, 0x19, 0x50, 0xE8, 0x8E, 0x44, 0x48, 0x00, 0xEB, 0x04, 0x8D, 0x64, 0x24, 0x00});
  PutBlock(m, planned_kind);
  Put(m, 0x64610c, {0x55, 0x52, 0xE8, 0x95, 0xD0, 0x2C, 0x00, 0x83, 0xC4, 0x00});
  PutBlock(m, record_name_land);
  Put(m, 0x5fec19, {0x56, 0xE8, 0x31, 0x44, 0x31, 0x00});
  Put(m, 0x5fecc3, {0x56, 0xE8, 0x87, 0x43, 0x31, 0x00});
  Put(m, 0x5fed51, {0x50, 0x56, 0xE8, 0xF8, 0x42, 0x31, 0x00, 0x50});
  PutBlock(m, record_name_water);
  Put(m, 0x5fef15, {0x56, 0xE8, 0x55, 0x41, 0x31, 0x00, 0x50});
  Put(m, 0x5fefc5, {0x56, 0xE8, 0xA5, 0x40, 0x31, 0x00});
  Put(m, 0x5ff04e, {0x50, 0x56, 0xE8, 0x1B, 0x40, 0x31, 0x00, 0x50});
  Put(m, 0x5fec42, {0x31, 0xC0});
  Put(m, 0x644857, {0x51, 0xE8, 0x9B, 0xE8, 0x2C, 0x00, 0x90});
  PutBlock(m, unit_name_land);
  PutBlock(m, unit_name_water);
  Put(m, 0x62dee6, {0xE8, 0xDD, 0x52, 0x2E, 0x00});
  Put(m, 0x62def8, {0xE8, 0xCB, 0x52, 0x2E, 0x00});
  Put(m, 0x62df68, {0xE8, 0x6B, 0x52, 0x2E, 0x00});
  Put(m, 0x62df7a, {0xE8, 0x59, 0x52, 0x2E, 0x00});
  PutBlock(m, cavalry_colour);
  Put(m, 0x412025, {0x50, 0xE9, 0xFD, 0x12, 0x50, 0x00, 0x58});
  Put(m, 0x40327f, {0xE9, 0xE4, 0x00, 0x51, 0x00, 0x8D, 0x24, 0x24});
  for (const patch::Block* b : {&cavalry_stock, &stock_slots, &stock_move}) PutBlock(m, *b);
  Put(m, 0x64a96b, {0x56, 0xE8, 0x97, 0x8B, 0x2C, 0x00});
  Put(m, 0x649c31, {0xE8, 0x32, 0x99, 0x2C, 0x00, 0x83, 0xF8, 0x01});
  Put(m, 0x5a5f75, {0xE8, 0x7E, 0xD5, 0x36, 0x00});
  Put(m, 0x5a5f7d, {0xE8, 0x86, 0xD5, 0x36, 0x00});
  PutBlock(m, cavalry_adjust);
  Put(m, 0x49695b, {0xE9, 0x40, 0xCA, 0x47, 0x00});
  Put(m, 0x496b0b, {0xE9, 0xC8, 0xC8, 0x47, 0x00});
  Put(m, 0x496612, {0x0B});
  PutBlock(m, cavalry_variant);
  Put(m, 0x496ed7, {0xE8, 0x2C, 0xC5, 0x47, 0x00});
  Put(m, 0x496f02, {0xE8, 0x01, 0xC5, 0x47, 0x00});
  Put(m, 0x63c641, {0x31, 0xDB, 0xE9, 0xE0, 0x6D, 0x2D, 0x00});
  Put(m, 0x63c648, {0xE9, 0x2B, 0x6E, 0x2D, 0x00});
  Put(m, 0x63c65f, {0xE9, 0x24, 0x6E, 0x2D, 0x00});
  PutBlock(m, record_kind_land);
  Put(m, 0x5fedb6, {0x6A, 0x01, 0x6A, 0x01, 0xE9, 0x09, 0x47, 0x31, 0x00, 0x51, 0x8B, 0xD0, 0x8B, 0x86,
                    0xA4, 0x01, 0x00, 0x00, 0x8B, 0x8E, 0xA8, 0x01, 0x00, 0x00});
  PutBlock(m, cavalry_abilities);
  // 0xFB is -5 as a byte, written while combined cavalry is off. The edge case shows the same byte
  // with cavalry on but the spear morale box clear.
  Put(m, 0x91360e, {0xFB});
  Put(m, 0x5ae000, {0x53, 0x55, 0x57, 0x8B, 0xF8});
  Put(m, 0x5b1c60, {0x8B, 0x57, 0x0C, 0xF7, 0xDA});
  // Block chance 20 with combined cavalry off. It stays 20 even with the block box set, as long as
  // cavalry is off.
  Put(m, 0x913635, {20});
  PutBlock(m, archer_range);
  PutBlock(m, sortie_dialog);
  Put(m, 0x647202, {0xE9, 0x21, 0xC0, 0x2C, 0x00});
  Put(m, 0x6472f2, {0xE9, 0x59, 0xBF, 0x2C, 0x00, 0x90});
  PutBlock(m, sortie_refresh);
  PutBlock(m, cavalry_weapon);
  // The cavalry switches end the map in their off form.
  PutSwitches(m, CavalryBytes(), false);
  return m;
}

// Every option on, each value apart from its off value and from the others.
void SwitchEverythingOn(TMainForm& f) {
  // Sets every box that gates a value, so any site the writer leaves in its off form shows as a
  // difference against AllOnMap.
  for (TCheckBox* box :
       {&f.CkBxArmyMandatory, &f.CkBxAMLimit, &f.CkBxARLimit, &f.CkBxTMLimit, &f.CkBxTRLimit,
        &f.CkBxTSLimit, &f.CkBxTEqLimit, &f.CkBxSoldierEat, &f.CkBxFortEatRate, &f.CkBxHorseEatRate,
        &f.CkBxTransmitEatNoHalf, &f.CkBxLogistic, &f.CkBxMoraleAndCommand, &f.CkBxCommandText,
        &f.CkBxCommandLimit, &f.CkBxCommandInitial, &f.CkBxCommandRecover, &f.CkBxMoraleText,
        &f.CkBxMoraleLimit, &f.CkBxWarriorCity, &f.CkBxMoraleInc, &f.CkBxMoraleDecTurn,
        &f.CkBxSavageryCity, &f.CkBxMoraleDecSeason, &f.CkBxMoraleDecOther, &f.CkBxMoralePlusA,
        &f.CkBxMoralePlusD, &f.CkBxNoAdaptionADPlus, &f.CkBxTransitPlus, &f.CkBxLvADPlus,
        &f.CkBxShareAb, &f.CkBxBuild, &f.CkBxBattleBuild, &f.CkBxTransmitBuild,
        &f.CkBxTransitBaseMov, &f.CkBxComplexCavalry, &f.CkBxPikeCCMorale, &f.CkBxArmorCCBlock,
        &f.CkBxArcherCCRange})
    box->SetChecked(true);
  // Each value is distinct from the off values and from the others, so a value written to the
  // wrong site is caught. For example, 777 replaces the off value 1 at 0x6472fc.
  f.EdArmyMandatory.SetText("777");
  f.EdAMLimit.SetText("23456");
  f.EdARLimit.SetText("345678");
  f.EdTMLimit.SetText("456789");
  f.EdTRLimit.SetText("5678901");
  f.EdTSLimit.SetText("54321");
  f.EdTEqLimit.SetText("432109");
  f.EdSoldierEat.SetText("2000");
  f.EdFortEatRate.SetText("30");
  f.EdHorseEatRate.SetText("150");
  f.EdLogisticRange.SetText("33");
  f.EdLogisticRemain.SetText("12345");
  f.EdLogisticRate.SetText("77");
  f.EdCommandText.SetText("军威");
  f.EdCommandLimit.SetText("120");
  f.EdCommandInitial.SetText("41");
  f.EdCommandInitialM.SetText("27");
  // List index 1, written as byte 1 at 0x911bdb.
  f.CbBxCommandInitialAttr.SetItemIndex(1);
  f.EdCommandRecover.SetText("63");
  f.CbBxCommandRecoverAttr.SetItemIndex(4);
  f.EdMoraleText.SetText("斗志");
  f.EdMoraleLimit.SetText("250");
  f.EdMoraleIncA.SetText("7");
  f.EdMoraleIncB.SetText("8");
  f.EdMoraleIncD.SetText("9");
  f.EdMoraleDecTurnRate.SetText("44");
  f.EdMoraleDecTurnBegin.SetText("6");
  f.EdMoraleDecTurnLimit.SetText("21");
  f.EdSavageryCity.SetText("12");
  f.EdMoraleDecWinter.SetText("13");
  f.EdMoraleDecSummer.SetText("14");
  f.EdMoraleDecWinterY.SetText("55");
  f.EdMoraleDecSummerY.SetText("144");
  f.EdMoraleDecInFire.SetText("15");
  f.EdMoraleDecLandform.SetText("16");
  // Checking items 0, 7 and 19 gives the mask 1 + 0x80 + 0x80000 = 0x00080081, which AllOnMap
  // expects at 0x911d0f.
  for (int i = 0; i < 20; ++i) f.CkLstMoraleDecArea.SetChecked(i, i == 0 || i == 7 || i == 19);
  f.EdMoraleDecNoFood.SetText("17");
  f.EdMoraleDecNoLogistic.SetText("18");
  // Indices 2, 4, 3 and 1 give formula bytes of 24 plus the index (26, 28, 27, 25) and rating
  // bytes of 112 plus the index (114, 116, 115, 113).
  f.CbBxAtkAttr1.SetItemIndex(2);
  f.CbBxAtkAttr2.SetItemIndex(4);
  f.CbBxDefAttr1.SetItemIndex(3);
  f.CbBxDefAttr2.SetItemIndex(1);
  f.EdAtkPoAttr1.SetText("11");
  f.EdAtkPoAttr2.SetText("22");
  // Selects the soldier form for defence: shares 64 and 0, and the threshold 8888 written as four
  // bytes.
  f.RdBtnDef2.SetChecked(true);
  f.EdDefThreshold.SetText("8888");
  f.EdMPAThreshold.SetText("101");
  f.EdMoralePlusA.SetText("31");
  f.EdMPDThreshold.SetText("102");
  f.EdMoralePlusD.SetText("32");
  f.EdNoAdaptionADPlus.SetText("45");
  f.EdTransitPlus.SetText("35");
  f.EdLvADPlus.SetText("12");
  f.CbBxBuildAttr.SetItemIndex(1);
  f.EdBuildPoAttr.SetText("88");
  f.EdBuildPlus.SetText("60");
  f.EdBattleBuild.SetText("150");
  f.EdTransmitBuild.SetText("20");
  f.EdTransitBaseMov.SetText("33");
  // Names take four bytes of GBK. "甲一" and "丙丁" fill them; "乙" and "x" are padded with zeros.
  f.EdComplexCavalryText0.SetText("甲一");
  f.EdComplexCavalryText1.SetText("乙");
  f.EdComplexCavalryText2.SetText("丙丁");
  f.EdComplexCavalryText3.SetText("x");
  // A "#RRGGBB" caption lands as the bytes RR GG BB 00, so "#112233" becomes 0x11, 0x22, 0x33,
  // 0x00.
  f.PnlComplexCavalryColor0.SetCaption("#112233");
  f.PnlComplexCavalryColor1.SetCaption("#445566");
  f.PnlComplexCavalryColor2.SetCaption("#778899");
  f.PnlComplexCavalryColor3.SetCaption("#aabbcc");
  // Attack, defence and movement adjustments for each of the three kinds. Negative values are
  // written as signed bytes, so -4 becomes 0xFC.
  const char* adjustments[] = {"1", "2", "3", "-4", "-5", "-6", "7", "8", "-9"};
  TEdit* edits[] = {&f.EdPikeCCAtk,  &f.EdPikeCCDef,   &f.EdPikeCCMov,   &f.EdArmorCCAtk, &f.EdArmorCCDef,
                    &f.EdArmorCCMov, &f.EdArcherCCAtk, &f.EdArcherCCDef, &f.EdArcherCCMov};
  // The two arrays pair up by position: edit i takes adjustment i.
  for (int i = 0; i < 9; ++i) edits[i]->SetText(adjustments[i]);
  // Written negated: 9 becomes 0xF7 at 0x91360e.
  f.EdPikeCCMorale.SetText("9");
  f.EdArmorCCBlock.SetText("33");
}

ByteMap AllOnMap() {
  // Starts from the off map and overwrites only the sites that change, so any address not touched
  // below must keep its off bytes even with every option on.
  ByteMap m = AllOffMap();
  PutInt(m, 0x6472fc, 4, 777);
  const std::uint32_t limits[] = {23456, 345678, 456789, 5678901, 54321, 432109};
  // Row k of kLimits takes the k-th value, matching the order of the limit edits.
  for (int k = 0; k < 6; ++k)
    for (std::uint32_t a : kLimits[k].sites) PutInt(m, a, 4, limits[k]);
  // 2000 in EdSoldierEat gives 0.2, and the fort rate 30 gives a share of 0.3, so the second value
  // is 0.2 × 0.3 = 0.06.
  PutF32(m, 0x8e8288, 0.2f);
  PutF32(m, 0x8e828c, 0.2f * 0.3f);
  // EdHorseEatRate 150 divided by 100.
  PutF32(m, 0x8e8290, 1.5f);
  PutF32(m, 0x49d308, 1.0f);
  // Sites inside blocks whose off bytes come from PutBlock. After switching back off, the
  // switch-off test reads 0x8ea9f2 as {0xD1, 0xF8}.
  Put(m, 0x8ea9f2, {0x8B, 0xC0});
  Put(m, 0x8ec4b3, {0x8B, 0xC0});
  Put(m, kLogisticRecord, {0xE8});
  Put(m, 0x62dedf, {0xE9, 0x94, 0x43, 0x2E, 0x00});
  Put(m, 0x642c61, {0xE9, 0x92, 0xF5, 0x2C, 0x00});
  Put(m, kBigMapRecord, {0xE9});
  PutSwitches(m, kCommandDisplay, true);
  Put(m, 0x59c075, {0xE9, 0x5E, 0x60, 0x37, 0x00});
  // Range 33 at both the supply test and the panel.
  Put(m, 0x912063, {33});
  Put(m, 0x9122cd, {33});
  PutInt(m, 0x91210c, 4, 12345);
  Put(m, 0x912125, {77});

  // This site is written only with the command label on. When off, the block's own bytes stay,
  // which the edge case "the command label off keeps 戰力" checks.
  Put(m, 0x91216c, {0xBE, 0xFC, 0xCD, 0xFE});  // 军威
  for (std::uint32_t a : {0x911b3fu, 0x911b62u, 0x9121b5u}) Put(m, a, {120});
  // 41 from EdCommandInitial and 27 from EdCommandInitialM, followed by list indices 1 and 4 for
  // the initial and recovery attributes.
  Put(m, 0x911b9f, {41});
  Put(m, 0x911bf1, {27});
  Put(m, 0x911bdb, {1});
  Put(m, 0x911c1f, {63});
  Put(m, 0x911c23, {4});
  for (std::uint32_t a : kMoraleLabels) Put(m, a, {0xB6, 0xB7, 0xD6, 0xBE});  // 斗志
  for (std::uint32_t a : kMoraleCaps) Put(m, a, {250});
  Put(m, 0x5c3bf5, {0xE9, 0x46, 0xFD, 0x34, 0x00});
  Put(m, 0x911ddf, {7});
  Put(m, 0x911de8, {8});
  Put(m, 0x911e22, {9});
  Put(m, 0x911d77, {44});
  Put(m, 0x911d75, {6});
  Put(m, 0x911d80, {21});
  Put(m, 0x91399b, {12});
  // Season, fire and terrain decay edits are written negated: 13 becomes -13, and so on.
  Put(m, 0x911ce3, {static_cast<std::uint8_t>(-13)});
  PutInt(m, 0x911cdc, 4, 55);
  Put(m, 0x911cd7, {static_cast<std::uint8_t>(-14)});
  PutInt(m, 0x911cd0, 4, 144);
  Put(m, 0x911cfd, {static_cast<std::uint8_t>(-15)});
  Put(m, 0x911d1d, {static_cast<std::uint8_t>(-16)});
  // Mask of items 0, 7 and 19, as set in SwitchEverythingOn.
  PutInt(m, 0x911d0f, 4, 0x00080081);
  Put(m, 0x911d43, {17});
  Put(m, 0x912152, {18});
  PutSwitches(m, SplitPatches(), true);

  // Formula bytes of 24 plus each list's index.
  Put(m, 0x8eae7b, {26});
  Put(m, 0x8eaec5, {26});
  Put(m, 0x8eae7f, {28});
  Put(m, 0x8eaed6, {28});
  Put(m, 0x8eae9b, {27});
  Put(m, 0x8eaef5, {27});
  Put(m, 0x8eae9f, {25});
  Put(m, 0x8eaf06, {25});
  Put(m, 0x8eae82, {11});
  Put(m, 0x8eae85, {22});
  // Changed, together with the defence shares, by RdBtnDef2.
  Put(m, 0x4969dd, {0xE9, 0x06, 0x45, 0x45, 0x00});
  Put(m, 0x8eaea2, {64});
  Put(m, 0x8eaea5, {0});
  PutInt(m, 0x8eaeee, 4, 8888);
  // Thresholds and bonuses from EdMPAThreshold, EdMoralePlusA, EdMPDThreshold and EdMoralePlusD,
  // two bytes each.
  PutInt(m, 0x8eaf64, 2, 101);
  PutInt(m, 0x8eaf66, 2, 31);
  PutInt(m, 0x8eaf68, 2, 102);
  PutInt(m, 0x8eaf6a, 2, 32);
  PutF32(m, 0x496910, 0.45f);
  PutF32(m, 0x8e82f8, 0.35f);
  PutF32(m, 0x8e82a8, 0.12f);
  Put(m, 0x495b09, {0x76});
  Put(m, 0x495b1b, {0x64});
  Put(m, 0x495b26, {0xEB, 0x58});
  Put(m, 0x496a35, {25});
  PutF32(m, 0x8e82ec, 0.88f);
  PutF32(m, 0x8e82f0, 60.0f);
  PutF32(m, 0x496a2e, 1.5f);
  PutF32(m, 0x496a24, 0.2f);
  Put(m, 0x496a76, {33});
  Put(m, 0x911fc6, {33});
  Put(m, 0x8eaf73, {114});
  Put(m, 0x8eaf7a, {116});
  Put(m, 0x8eaf9b, {115});
  Put(m, 0x8eafa2, {113});
  Put(m, 0x8eaf80, {11});
  Put(m, 0x8eaf83, {22});
  Put(m, 0x8eafa8, {64});
  Put(m, 0x8eafab, {0});

  PutInt(m, 0x912fe1, 4, 1);
  // Four names at an eight-byte stride, each four bytes of GBK padded with zeros.
  Put(m, 0x912fc0, {0xBC, 0xD7, 0xD2, 0xBB});  // 甲一
  Put(m, 0x912fc8, {0xD2, 0xD2, 0x00, 0x00});  // 乙
  Put(m, 0x912fd0, {0xB1, 0xFB, 0xB6, 0xA1});  // 丙丁
  Put(m, 0x912fd8, {'x', 0x00, 0x00, 0x00});
  Put(m, 0x91338c, {0x11, 0x22, 0x33, 0x00, 0x44, 0x55, 0x66, 0x00, 0x77, 0x88, 0x99, 0x00,
                    0xAA, 0xBB, 0xCC, 0x00});
  // Three groups of attack, defence and movement, each followed by a zero: "-4", "-5", "-6" become
  // 0xFC, 0xFB, 0xFA.
  Put(m, 0x9133f8, {1, 2, 3, 0, 0xFC, 0xFB, 0xFA, 0, 7, 8, 0xF7, 0});
  // Absent from the off map. The edge case with spear morale 0 shows these bytes are written even
  // for value 0.
  Put(m, 0x911e56, {0xE9, 0xA5, 0x17, 0x00, 0x00});
  Put(m, 0x91360e, {static_cast<std::uint8_t>(-9)});
  Put(m, 0x5ae000, {0xE9, 0x1B, 0x56, 0x36, 0x00});
  Put(m, 0x5b1c60, {0xE9, 0xFB, 0x19, 0x36, 0x00});
  Put(m, 0x913635, {33});
  // Archer range test site. The edge case shows it changes only when both the cavalry switch and
  // the range box are on.
  Put(m, 0x5a38e0, {0x6A, 0x03, 0x8B, 0xCE, 0xE8, 0xF7, 0xFC, 0x36, 0x00});
  PutSwitches(m, CavalryBytes(), true);
  return m;
}

using ArmyRules = ArmyFixture;

// A fresh window has every option off, so the game must hold exactly AllOffMap.
TEST_F(ArmyRules, AllOffWritesTheOffFormsAndEveryBlock) {
  auto g = NewGame();
  WriteArmyRules(g->form);
  EXPECT_EQ(Diff(AllOffMap(), g->Written()), "");
  EXPECT_TRUE(g->ui.messages.empty());
  // Every write is recorded under the writer's step name.
  for (const auto& w : g->game->Writes()) EXPECT_EQ(w.step, "WriteArmyRules");
  // Tags hand values to later steps: 100 is the morale cap with its option off, and 0 means the
  // archer range was not switched on.
  EXPECT_EQ(g->form.EdTechMorale.Tag, 100);
  EXPECT_EQ(g->form.EdSpinTechQIArcher.Tag, 0);
}

TEST_F(ArmyRules, AllOnWritesEveryValueAtItsPlaces) {
  auto g = NewGame();
  SwitchEverythingOn(g->form);
  WriteArmyRules(g->form);
  EXPECT_EQ(Diff(AllOnMap(), g->Written()), "");
  // gtest builds the streamed message only when the expectation fails, so front() is never reached
  // on an empty list.
  EXPECT_TRUE(g->ui.messages.empty()) << g->ui.messages.front();
  // 250 follows EdMoraleLimit; 1 follows from both the cavalry switch and the range box being on.
  EXPECT_EQ(g->form.EdTechMorale.Tag, 250);
  EXPECT_EQ(g->form.EdSpinTechQIArcher.Tag, 1);
}

TEST_F(ArmyRules, SwitchedOffAfterAnApplyWithEverythingOnTheGameHoldsTheOffFormsAgain) {
  auto g = NewGame();
  SwitchEverythingOn(g->form);
  WriteArmyRules(g->form);
  // Only these six boxes are cleared and the rest stay checked, so the off forms read below follow
  // from these six alone.
  for (TCheckBox* box : {&g->form.CkBxLogistic, &g->form.CkBxMoraleAndCommand, &g->form.CkBxComplexCavalry,
                         &g->form.CkBxWarriorCity, &g->form.CkBxShareAb, &g->form.CkBxTransmitEatNoHalf})
    box->SetChecked(false);
  WriteArmyRules(g->form);
  for (const Switch& s : kCommandDisplay) EXPECT_EQ(g->game->Peek(s.address, s.off.size()), s.off);
  for (const Switch& s : SplitPatches()) EXPECT_EQ(g->game->Peek(s.address, s.off.size()), s.off);
  for (const Switch& s : CavalryBytes()) EXPECT_EQ(g->game->Peek(s.address, s.off.size()), s.off);
  // The base-supply site is back to its AllOffMap bytes.
  EXPECT_EQ(g->game->Peek(0x59c075, 5), (platform::Bytes{0xE8, 0x66, 0x12, 0xF0, 0xFF}));
  EXPECT_EQ(g->game->Peek(0x8ea9f2, 2), (platform::Bytes{0xD1, 0xF8}));
  // Not listed in AllOffMap; after the second write it holds the bytes expected here, not
  // AllOnMap's.
  EXPECT_EQ(g->game->Peek(0x911e56, 5), (platform::Bytes{0xE9, 0, 0, 0, 0}));
  EXPECT_EQ(g->game->Peek(0x5a38e0, 9), (platform::Bytes{0x6A, 0x0E, 0x8B, 0xCB, 0xE8, 0xF7, 0xD8, 0xED, 0xFF}));
  EXPECT_EQ(g->game->PeekU32(0x912fe1), 0u);
  // The archer Tag falls back to 0 once cavalry is off, even though the range box stays checked.
  EXPECT_EQ(g->form.EdSpinTechQIArcher.Tag, 0);
}

// A bad value anywhere shows its message and leaves the game as it was,
// and the Tags as they were.
TEST_F(ArmyRules, TheFirstBadValueShowsItsMessageAndWritesNothingOfTheWriter) {
  // Each case sets one out-of-range or unreadable value next to the window's defaults. Most sit
  // one step past a bound, such as 0 for 1～5000 or -2 for -1～200.
  const BadValue cases[] = {
      {"sortie minimum 0", [](TMainForm& f) { SwitchOn(f.CkBxArmyMandatory, f.EdArmyMandatory, "0"); },
       "请正确填写部队出征最小要求兵力【1～5000】!"},
      {"sortie minimum x", [](TMainForm& f) { SwitchOn(f.CkBxArmyMandatory, f.EdArmyMandatory, "x"); },
       "请正确填写部队出征最小要求兵力【1～5000】!"},
      {"transport food 10000001", [](TMainForm& f) { SwitchOn(f.CkBxTRLimit, f.EdTRLimit, "10000001"); },
       "请正确填写运输队粮草上限【0～10000000】!"},
      {"soldier base 0", [](TMainForm& f) { SwitchOn(f.CkBxSoldierEat, f.EdSoldierEat, "0"); },
       "请正确填写10000士兵耗粮基数【1～5000】!"},
      {"horse rate 501", [](TMainForm& f) { SwitchOn(f.CkBxHorseEatRate, f.EdHorseEatRate, "501"); },
       "请正确填写马匹耗粮倍率【0～500】!"},
      {"logistic range 9", [](TMainForm& f) { SwitchOn(f.CkBxLogistic, f.EdLogisticRange, "9"); },
       "请正确填写粮道范围（最久运输回合数）【10～50】!"},
      {"logistic share 101", [](TMainForm& f) { SwitchOn(f.CkBxLogistic, f.EdLogisticRate, "101"); },
       "请正确填写据点供给粮草百分比【0～100】!"},
      {"command cap 121", [](TMainForm& f) { SwitchOn(f.CkBxCommandLimit, f.EdCommandLimit, "121"); },
       "请正确填写战力上限【0～120】!"},
      {"command recovery 101", [](TMainForm& f) { SwitchOn(f.CkBxCommandRecover, f.EdCommandRecover, "101"); },
       "请正确填写战力每回合恢复系数【0～100】!"},
      {"command recovery 120", [](TMainForm& f) { SwitchOn(f.CkBxCommandRecover, f.EdCommandRecover, "120"); },
       "请正确填写战力每回合恢复系数【0～100】!"},
      {"morale cap 0", [](TMainForm& f) { SwitchOn(f.CkBxMoraleLimit, f.EdMoraleLimit, "0"); },
       "请正确填写士气上限【1～250】!"},
      {"winter row -2", [](TMainForm& f) { SwitchOn(f.CkBxMoraleDecSeason, f.EdMoraleDecWinterY, "-2"); },
       "请正确填写冬天减士气的纵坐标界限值【-1～200】!"},
      {"no supply 101", [](TMainForm& f) { SwitchOn(f.CkBxMoraleDecOther, f.EdMoraleDecNoLogistic, "101"); },
       "请正确填写粮道不通减士气【0～100】!"},
      {"attack share 121", [](TMainForm& f) { f.EdAtkPoAttr2.SetText("121"); },
       "请正确填写属性2百分比【0～120】!"},
      {"defence threshold 30001", [](TMainForm& f) {
         // The case sets RdBtnDef2 together with the threshold, one past 30000.
         f.RdBtnDef2.SetChecked(true);
         f.EdDefThreshold.SetText("30001");
       }, "请正确填写兵力阈值【0～30000】!"},
      {"morale threshold 0", [](TMainForm& f) { SwitchOn(f.CkBxMoralePlusD, f.EdMPDThreshold, "0"); },
       "请正确填写使防御修正的气力阈值【1～250】!"},
      {"transport movement 0", [](TMainForm& f) { SwitchOn(f.CkBxTransitBaseMov, f.EdTransitBaseMov, "0"); },
       "请正确填写运输队基础移动力【1～50】!"},
      {"spear movement 21", [](TMainForm& f) { SwitchOn(f.CkBxComplexCavalry, f.EdPikeCCMov, "21"); },
       "请正确填写突骑移动修正【-20～20】!"},
      {"halberd colour #GG0000", [](TMainForm& f) {
         // The caption is checked with the cavalry switch on; "GG" cannot be read as hexadecimal.
         f.CkBxComplexCavalry.SetChecked(true);
         f.PnlComplexCavalryColor2.SetCaption("#GG0000");
       }, "复合骑兵戟+马兵模渲染颜色值不正确，请重新设置颜色!"},
      {"block chance 101", [](TMainForm& f) {
         f.CkBxComplexCavalry.SetChecked(true);
         // Both the cavalry switch and the block box are set. The switched-off cavalry test shows
         // the same edit going unread while cavalry is off.
         f.CkBxArmorCCBlock.SetChecked(true);
         f.EdArmorCCBlock.SetText("101");
       }, "请正确填写甲骑格挡概率【0～100】!"},
  };
  // Tags set to 77 and 5 before the write must still hold afterwards, so a refused value hands
  // nothing to later steps.
  ExpectBadValuesStopTheWriter(
      cases, WriteArmyRules, [&] { return NewGame(); },
      [](GameWindow& w) {
        w.form.EdTechMorale.Tag = 77;
        w.form.EdSpinTechQIArcher.Tag = 5;
      },
      [](GameWindow& w) {
        EXPECT_EQ(w.form.EdTechMorale.Tag, 77);
        EXPECT_EQ(w.form.EdSpinTechQIArcher.Tag, 5);
      });
}

TEST_F(ArmyRules, EdgeValuesOfTheRules) {
  // Each case compares the bytes at one address with the expected ones after a write on a new
  // game.
  const EdgeValue cases[] = {
      {"money limit off at every site", [](TMainForm&) {}, 0x647e3a, {0x10, 0x27, 0, 0}},
      {"soldier base 2000, fort rate off", [](TMainForm& f) { SwitchOn(f.CkBxSoldierEat, f.EdSoldierEat, "2000"); },
       0x8e828c, F32Bytes(0.05f)},
      {"horse rate 500", [](TMainForm& f) { SwitchOn(f.CkBxHorseEatRate, f.EdHorseEatRate, "500"); },
       0x8e8290, F32Bytes(5.0f)},
      {"range 50 at the supply test", [](TMainForm& f) { SwitchOn(f.CkBxLogistic, f.EdLogisticRange, "50"); },
       0x912063, {0x32}},
      {"range 50 on the panel", [](TMainForm& f) { SwitchOn(f.CkBxLogistic, f.EdLogisticRange, "50"); },
       0x9122cd, {0x32}},
      {"command cap 120", [](TMainForm& f) { SwitchOn(f.CkBxCommandLimit, f.EdCommandLimit, "120"); },
       0x911b62, {0x78}},
      {"command recovery 100", [](TMainForm& f) { SwitchOn(f.CkBxCommandRecover, f.EdCommandRecover, "100"); },
       0x911c1f, {100}},
      {"morale cap 250", [](TMainForm& f) { SwitchOn(f.CkBxMoraleLimit, f.EdMoraleLimit, "250"); },
       0x496530, {0xFA}},
      {"winter row -1", [](TMainForm& f) { SwitchOn(f.CkBxMoraleDecSeason, f.EdMoraleDecWinterY, "-1"); },
       0x911cdc, {0xFF, 0xFF, 0xFF, 0xFF}},
      {"all twenty terrains", [](TMainForm& f) {
         // All twenty items give 0xFFFFF, stored as FF FF 0F 00.
         f.CkBxMoraleDecOther.SetChecked(true);
         for (int i = 0; i < 20; ++i) f.CkLstMoraleDecArea.SetChecked(i, true);
       }, 0x911d0f, {0xFF, 0xFF, 0x0F, 0x00}},
      {"only 毒泉 (the window's state)", [](TMainForm& f) { f.CkBxMoraleDecOther.SetChecked(true); },
       0x911d0f, {0x10, 0, 0, 0}},
      {"no terrain", [](TMainForm& f) {
         // Item 4 is the one the window starts with checked, giving mask 0x10; clearing it leaves
         // 0.
         f.CkBxMoraleDecOther.SetChecked(true);
         f.CkLstMoraleDecArea.SetChecked(4, false);
       }, 0x911d0f, {0, 0, 0, 0}},
      {"fire -5 as a byte", [](TMainForm& f) { SwitchOn(f.CkBxMoraleDecOther, f.EdMoraleDecInFire, "5"); },
       0x911cfd, {0xFB}},
      {"a one-character label", [](TMainForm& f) { SwitchOn(f.CkBxMoraleText, f.EdMoraleText, "气"); },
       0x7e9e68, {0xC6, 0xF8, 0, 0}},
      {"a label cut at a character", [](TMainForm& f) { SwitchOn(f.CkBxCommandText, f.EdCommandText, "a战力"); },
       0x91216c, {'a', 0xD5, 0xBD, 0}},
      {"the command label off keeps 戰力", [](TMainForm&) {}, 0x91216c, {0xBE, 0xD4, 0xA4, 0x4F}},
      {"static attack alone 武", [](TMainForm&) {}, 0x8eae85, {100}},
      {"attack by soldiers writes 0 and 64", [](TMainForm& f) { f.RdBtnAtk2.SetChecked(true); },
       0x8eae82, {0, 0x6B, 0xC9, 64}},
      {"attack by soldiers: the rating too", [](TMainForm& f) { f.RdBtnAtk2.SetChecked(true); },
       0x8eaf80, {0, 0x6B, 0xD2, 64}},
      {"attack by soldiers: the jump", [](TMainForm& f) { f.RdBtnAtk2.SetChecked(true); },
       0x4969a4, {0xE9, 0x0F, 0x45, 0x45, 0x00}},
      {"transport movement 1", [](TMainForm& f) { SwitchOn(f.CkBxTransitBaseMov, f.EdTransitBaseMov, "1"); },
       0x911fc6, {1}},
      {"spear movement -20", [](TMainForm& f) { SwitchOn(f.CkBxComplexCavalry, f.EdPikeCCMov, "-20"); },
       0x9133fa, {0xEC}},
      {"default colours", [](TMainForm& f) { f.CkBxComplexCavalry.SetChecked(true); },
       0x91338c, {0x80, 0x80, 0x80, 0x00, 0x80, 0x80, 0xC0, 0x00, 0xC0, 0x80, 0x80, 0x00, 0x80, 0xC0, 0x80, 0x00}},
      // A caption is read from its second character for six: "#FF" is 0xFF, swapped 0xFF0000.
      {"crossbow colour #FF", [](TMainForm& f) {
         f.CkBxComplexCavalry.SetChecked(true);
         f.PnlComplexCavalryColor3.SetCaption("#FF");
       }, 0x913398, {0x00, 0x00, 0xFF, 0x00}},
      {"a one-character name", [](TMainForm& f) {
         f.CkBxComplexCavalry.SetChecked(true);
         f.EdComplexCavalryText1.SetText("骑");
       }, 0x912fc8, {0xC6, 0xEF, 0, 0}},
      {"spear morale 0 writes its jump", [](TMainForm& f) {
         // Spear morale 0 negates to 0, and the five bytes at 0x911e56 are still written.
         f.CkBxComplexCavalry.SetChecked(true);
         f.CkBxPikeCCMorale.SetChecked(true);
         f.EdPikeCCMorale.SetText("0");
       }, 0x911e56, {0xE9, 0xA5, 0x17, 0x00, 0x00}},
      {"spear morale 0", [](TMainForm& f) {
         f.CkBxComplexCavalry.SetChecked(true);
         f.CkBxPikeCCMorale.SetChecked(true);
         f.EdPikeCCMorale.SetText("0");
       }, 0x91360e, {0}},
      {"spear box off: free jump, byte -5", [](TMainForm& f) { f.CkBxComplexCavalry.SetChecked(true); },
       0x91360e, {0xFB}},
      {"range box without the switch keeps the technology test", [](TMainForm& f) {
         // The range box alone, with the cavalry switch left off.
         f.CkBxArcherCCRange.SetChecked(true);
       }, 0x5a38e0, {0x6A, 0x0E, 0x8B, 0xCB, 0xE8, 0xF7, 0xD8, 0xED, 0xFF}},
  };
  ExpectEdgeValuesReachTheGame(cases, WriteArmyRules, [&] { return NewGame(); });
}

// With combined cavalry off, bad edits, a bad caption and set sub-boxes raise no message. The flag
// stays 0, and the table and block chance keep the game's bytes.
TEST_F(ArmyRules, SwitchedOffCavalryReadsNoneOfItsEditsHoweverBad) {
  auto g = NewGame();
  TMainForm& f = g->form;
  for (TEdit* e : {&f.EdPikeCCAtk, &f.EdArmorCCDef, &f.EdArcherCCMov, &f.EdPikeCCMorale, &f.EdArmorCCBlock})
    e->SetText("bad");
  f.PnlComplexCavalryColor0.SetCaption("none");
  f.CkBxPikeCCMorale.SetChecked(true);
  f.CkBxArmorCCBlock.SetChecked(true);
  WriteArmyRules(f);
  EXPECT_TRUE(g->ui.messages.empty());
  EXPECT_EQ(g->game->PeekU32(0x912fe1), 0u);
  // The twelve bytes the game already held; none of the "bad" edits reached them.
  EXPECT_EQ(g->game->Peek(0x9133f8, 12), (platform::Bytes{5, 0, 0xFE, 0, 0, 10, 0xFB, 0, 0, 0, 0, 0}));
  EXPECT_EQ(g->game->Peek(0x913635, 1), platform::Bytes{20});
}

TEST_F(ArmyRules, ListsWithoutASelectionWriteTheirOffItem) {
  auto g = NewGame();
  TMainForm& f = g->form;
  // Index -1 means no selection; each list then writes the item it takes when off.
  for (TComboBox* c : {&f.CbBxAtkAttr1, &f.CbBxAtkAttr2, &f.CbBxDefAttr1, &f.CbBxDefAttr2, &f.CbBxBuildAttr,
                       &f.CbBxCommandInitialAttr, &f.CbBxCommandRecoverAttr})
    c->SetItemIndex(-1);
  // Both command boxes are set so their attribute lists are read.
  f.CkBxCommandInitial.SetChecked(true);
  f.CkBxCommandRecover.SetChecked(true);
  f.EdCommandInitial.SetText("33");
  WriteArmyRules(f);
  EXPECT_TRUE(g->ui.messages.empty());
  // 统 and 武 for the formulas, 政 for build power and command power; the
  // other values of the options go in as usual.
  EXPECT_EQ(g->game->Peek(0x8eae7b, 1), platform::Bytes{24});
  EXPECT_EQ(g->game->Peek(0x8eaed6, 1), platform::Bytes{25});
  EXPECT_EQ(g->game->Peek(0x8eaf9b, 1), platform::Bytes{112});
  EXPECT_EQ(g->game->Peek(0x496a35, 1), platform::Bytes{27});
  EXPECT_EQ(g->game->Peek(0x911bdb, 1), platform::Bytes{3});
  EXPECT_EQ(g->game->Peek(0x911c23, 1), platform::Bytes{3});
  // EdCommandInitial still reaches 0x911b9f even though its list has no selection.
  EXPECT_EQ(g->game->Peek(0x911b9f, 1), platform::Bytes{33});
}

TEST_F(ArmyRules, WithoutTheBasePatchTheTerrainCostCallsAreLeftAndNoted) {
  // The game starts without WriteCommonFunctions, so the terrain-cost block the two calls need is
  // absent.
  auto g = NewGame(/*withBase=*/false);
  WriteArmyRules(g->form);
  EXPECT_FALSE(g->WrittenAt(0x56dd29));
  EXPECT_FALSE(g->WrittenAt(0x56dd30));
  // A site of the writer's own, showing the writer went on after skipping the two calls.
  EXPECT_TRUE(g->WrittenAt(0x912070));  // the rest went in
  ASSERT_FALSE(g->form.WriterOutcomes.empty());
  const WriterOutcome& outcome = g->form.WriterOutcomes.back();
  EXPECT_EQ(outcome.writer, "WriteArmyRules");
  ASSERT_EQ(outcome.notes.size(), 2u);
  // The first note names the skipped site as an eight-digit, upper-case hexadecimal address.
  EXPECT_NE(outcome.notes[0].find("0x0056DD29"), std::string::npos) << outcome.notes[0];
}

TEST_F(ArmyRules, AMissingLayoutFileIsAnErrorOfTheStepWithNothingWritten) {
  // The fixture's constructor wrote this file; removing it before NewGame makes the writer's read
  // fail.
  std::filesystem::remove(dir.path() / "ui-data" / "ArmyLogistic-Disable.kui");
  auto g = NewGame();
  EXPECT_ANY_THROW(WriteArmyRules(g->form));
  // The throw leaves the game with no writes at all.
  EXPECT_TRUE(g->game->Writes().empty());
}

using ArmyRulesInStandIn = StandInTest<ProgramFolder::ShippedLayouts>;

// Apply's first six steps through the native backend into the stand-in game,
// with the shipped layout files.
TEST_F(ArmyRulesInStandIn, ApplyWritesTheArmyRulesAndTheBasePatchCityPropertyTest) {
  // Texts go to the game as GBK, as in ArmyGame.
  form.SpBtnTChn.SetDown(true);
  // The first six steps of Apply; the sixth must be the army writer. The earlier steps write the
  // base patch's city property test, which is checked at 0x913840.
  const auto steps = ApplySteps().first(6);
  ASSERT_STREQ(steps[5].name, "WriteArmyRules");

  form.CkBxLogistic.SetChecked(true);
  form.EdLogisticRange.SetText("45");
  form.CkBxComplexCavalry.SetChecked(true);
  form.CkBxArcherCCRange.SetChecked(true);
  RunApply(form, steps);
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
  EXPECT_EQ(game.WordAt(0x913840), BlockWord(blocks::city_property_test, 0x40));
  EXPECT_EQ(game.WordAt(0x911b30), BlockWord(blocks::command_power, 0));
  EXPECT_EQ(game.WordAt(0x4968cf), BlockWord(blocks::ability_leader, 0));
  // WordAt reads four bytes little-endian, so byte 0x912063 is the word's top byte; shifting right
  // by 24 gives 45.
  EXPECT_EQ(game.WordAt(0x912060) >> 24, 45u);                    // the range byte 0x912063
  // Equals AllOnMap's bytes E9 5E 60 37 read as a little-endian word.
  EXPECT_EQ(game.WordAt(0x59c075), 0x37605EE9u);                  // the base-supply hook
  // With the base patch in place these calls are written; the word equals AllOffMap's E9 7A 43 3A.
  EXPECT_EQ(game.WordAt(0x56dd29), 0x3A437AE9u);                  // into TerrainCostRoutine
  EXPECT_EQ(game.WordAt(0x912fe1), 1u);
  // 6A 03 8B CE, the first four bytes of the on form at 0x5a38e0.
  EXPECT_EQ(game.WordAt(0x5a38e0), 0xCE8B036Au);                  // the crossbow's range test
  EXPECT_EQ(form.EdSpinTechQIArcher.Tag, 1);
  // The morale cap option is off, so the Tag holds 100.
  EXPECT_EQ(form.EdTechMorale.Tag, 100);
}

}  // namespace
}  // namespace kelm::test
