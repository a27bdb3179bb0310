/*
 * Builds the castle tab's option tables. For each rule it gives the check box and edit that drive
 * it, the range and message, the byte width and addresses written, and what is left when the box
 * is off. WriteCastleRules and the site table in castle_sites both call these with a CastleTab, so
 * one table serves both the writes and the registry checks. Switch options give each site's on and
 * off bytes, and value options may carry a transform from the edit's integer to the written bits.
 * Addresses inside patch blocks come from block labels through ValueAt.
 */
#include "rules/castle/options.h"

#include <bit>

#include "patch/blocks.h"

namespace kelm::castle {
namespace {

// Reinterprets a float's bits as the 32-bit value written to a site; being constexpr, it lets
// kPointEight be fixed at compile time.
constexpr std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }
// The off value of both damage options: the float 0.8.
constexpr std::uint32_t kPointEight = Bits(0.8f);

// Turns an integer percentage into float bits: 80 becomes 0.8f and 250 becomes 2.5f. The division
// is done in double, then narrowed.
std::uint32_t Hundredth(std::int32_t v) { return Bits(static_cast<float>(v / 100.0)); }
// Turns a reduction percentage into the remaining factor: 20 gives 1 - 0.2 = 0.8f and 100 gives
// 0.0f.
std::uint32_t OneLessHundredth(std::int32_t v) { return Bits(static_cast<float>(1.0 - v / 100.0)); }

// Gives the absolute address of a labelled value inside a block, since the label's offset is
// relative to the block's start.
std::uint32_t ValueAt(const patch::Block& block, std::string_view label) {
  return block.address + block.value(label).offset;
}

}  // namespace

// Written instead of the fixed troop caps when RdBtnSAL is checked. The array is static, so the
// returned span stays valid after the call.
std::span<const patch::Patch> ScenarioTroopCaps() {
  static const patch::Patch patches[] = {
      {0x47b345, {0x8B, 0x41, 0x3C, 0x90, 0x90}, {}},  // mov eax, [ecx+0x3c]
      {0x47bccc, {0x8B, 0x46, 0x3C, 0x90, 0x90}, {}},  // mov eax, [esi+0x3c]
  };
  return patches;
}

// Two 4-byte sites, range 0..500000, off 30000; the last member names the technical tab edit whose
// Tag receives the result.
HandedCap FortTroopCap(const CastleTab& t) {
  return {{t.CkBxFortALimit, t.EdFortALimit, 0, 500000, "请正确填写港关兵力上限【0～500000】!", 4,
           {0x483636, 0x48d813}, 30000},
          &TechnicalTab::EdTechFortALimit};
}

// The same cap goes to every listed site: seven for money and eight for food.
std::vector<ValueOption> CityMoneyFoodCaps(const CastleTab& t) {
  // check, edit, lo, hi, message, width, sites, off
  return {
      {t.CkBxCityMLimit, t.EdCityMLimit, 0, 1000000, "请正确填写城市资金上限【0～1000000】!", 4,
       {0x4c13fc, 0x4b3bc6, 0x4b3bcb, 0x47bd01, 0x47bd08, 0x486ddd, 0x5cab64}, 100000},
      {t.CkBxCityRLimit, t.EdCityRLimit, 0, 10000000, "请正确填写城市兵粮上限【0～10000000】!", 4,
       {0x4c140e, 0x4b3c26, 0x4b3c2b, 0x47bd31, 0x47bd38, 0x486f4d, 0x5cab6d, 0x5ca4c6}, 1000000},
  };
}

std::vector<HandedCap> FortMoneyFoodCaps(const CastleTab& t) {
  return {
      {{t.CkBxFortMLimit, t.EdFortMLimit, 0, 500000, "请正确填写港关资金上限【0～500000】!", 4,
        {0x483696, 0x48d853}, 10000},
       &TechnicalTab::EdTechFortMLimit},
      {{t.CkBxFortRLimit, t.EdFortRLimit, 0, 5000000, "请正确填写港关兵粮上限【0～5000000】!", 4,
        {0x48d893, 0x48da56}, 100000},
       &TechnicalTab::EdTechFortRLimit},
  };
}

// Seven fixed byte sequences, each written once by WriteStockCaps after the class table.
std::span<const patch::Patch> StockCapLookups() {
  // xor r, r / movzx r, byte [kind + StockCapClassTable] / mov r, [r*4 + CityStockCaps]
  static const patch::Patch patches[] = {
      {0x47b37f, {0x31, 0xC9, 0x0F, 0xB6, 0x88, 0x14, 0x83, 0x8E, 0x00, 0x8B, 0x0C, 0x8D, 0x20,
                  0x83, 0x8E, 0x00}, {}},
      {0x47bdb2, {0x83, 0xC0, 0x00, 0x0F, 0xB6, 0x86, 0x14, 0x83, 0x8E, 0x00, 0x8B, 0x04, 0x85,
                  0x20, 0x83, 0x8E, 0x00}, {}},
      {0x5c731e, {0x31, 0xC9, 0x0F, 0xB6, 0x8E, 0x14, 0x83, 0x8E, 0x00, 0x8B, 0x0C, 0x8D, 0x20,
                  0x83, 0x8E, 0x00}, {}},
      {0x607845, {0x31, 0xC9, 0x8D, 0x14, 0x28, 0x0F, 0xB6, 0x8E, 0x14, 0x83, 0x8E, 0x00, 0x8B,
                  0x0C, 0x8D, 0x20, 0x83, 0x8E, 0x00}, {}},
      {0x607b61, {0x31, 0xD2, 0x0F, 0xB6, 0x96, 0x14, 0x83, 0x8E, 0x00, 0x8B, 0x14, 0x95, 0x20,
                  0x83, 0x8E, 0x00}, {}},
      {0x5ed006, {0x31, 0xD2, 0x0F, 0xB6, 0x96, 0x14, 0x83, 0x8E, 0x00, 0x8B, 0x14, 0x95, 0x20,
                  0x83, 0x8E, 0x00}, {}},
      {0x5f1bab, {0x31, 0xC9, 0x0F, 0xB6, 0x8E, 0x14, 0x83, 0x8E, 0x00, 0x8B, 0x0C, 0x8D, 0x20,
                  0x83, 0x8E, 0x00}, {}},
  };
  return patches;
}

// Four caps in consecutive 4-byte slots from kCityStockCaps: arms at +0, horses at +4, siege at
// +8, ships at +12. Limits go up to 1000000; the off values are 100000, 100000, 100 and 100.
std::vector<ValueOption> CityClassCaps(const CastleTab& t) {
  return {
      {t.CkBxCityELimit, t.EdCityELimit, 0, 1000000, "请正确填写城市兵装上限【0～1000000】!", 4,
       {kCityStockCaps}, 100000},
      {t.CkBxCityHLimit, t.EdCityHLimit, 0, 1000000, "请正确填写城市马匹上限【0～1000000】!", 4,
       {kCityStockCaps + 4}, 100000},
      {t.CkBxCityWLimit, t.EdCityWLimit, 0, 1000000, "请正确填写城市攻具上限【0～1000000】!", 4,
       {kCityStockCaps + 8}, 100},
      {t.CkBxCitySLimit, t.EdCitySLimit, 0, 1000000, "请正确填写城市舰船上限【0～1000000】!", 4,
       {kCityStockCaps + 12}, 100},
  };
}

// The fort counterpart at kFortStockCaps, in the same slot order and limited to 500000; each cap
// hands its value to a technical tab edit.
std::vector<HandedCap> FortClassCaps(const CastleTab& t) {
  return {
      {{t.CkBxFortELimit, t.EdFortELimit, 0, 500000, "请正确填写港关兵装上限【0～500000】!", 4,
        {kFortStockCaps}, 30000},
       &TechnicalTab::EdTechFortELimit},
      {{t.CkBxFortHLimit, t.EdFortHLimit, 0, 500000, "请正确填写港关马匹上限【0～500000】!", 4,
        {kFortStockCaps + 4}, 30000},
       &TechnicalTab::EdTechFortHLimit},
      {{t.CkBxFortWLimit, t.EdFortWLimit, 0, 500000, "请正确填写港关攻具上限【0～500000】!", 4,
        {kFortStockCaps + 8}, 100},
       &TechnicalTab::EdTechFortWLimit},
      {{t.CkBxFortSLimit, t.EdFortSLimit, 0, 500000, "请正确填写港关舰船上限【0～500000】!", 4,
        {kFortStockCaps + 12}, 100},
       &TechnicalTab::EdTechFortSLimit},
  };
}

SwitchOption AutoAttack(const CastleTab& t) {
  // on: jmp 0x8ebf28; off: sub eax, 6 / je 0x585763
  return {t.CkBxAutoAttack, {{0x58574c, {0xE9, 0xD7, 0x67, 0x36, 0x00}, {0x83, 0xE8, 0x06, 0x74, 0x12}}}};
}

// Accepts 0..500 percent, a factor of 0.0 to 5.0, written through Hundredth to kBaseDamageMulSlot.
ValueOption BaseDamage(const CastleTab& t) {
  return {t.CkBxDefAtkMul, t.EdDefAtkMul, 0, 500, "请正确填写据点攻击伤害倍率【0～500】!", 4,
          {kBaseDamageMulSlot}, kPointEight, Hundredth};
}

// Accepts a 0..100 percent reduction, written as the remaining factor through OneLessHundredth.
ValueOption SiegeDamage(const CastleTab& t) {
  return {t.CkBxDefenceToGJMul, t.EdDefenceToGJMul, 0, 100,
          "请正确填写据点对攻具的伤害倍率【0～100】!", 4, {kSiegeDamageFactor}, kPointEight,
          OneLessHundredth};
}

SwitchOption ShipsLikeSiegeEngines(const CastleTab& t) {
  return {t.CkBxDefenceToSJMul, {{0x5b1003, {0x7C}, {0x75}}}};
}

SwitchOption FortressCityHook(const CastleTab& t) {
  // on: jmp 0x9139b0; off: pop edi / pop esi / mov [ebp+0x5c], eax
  return {t.CkBxFortressCity, {{0x5b1162, {0xE9, 0x49, 0x28, 0x36, 0x00}, {0x5F, 0x5E, 0x89, 0x45, 0x5C}}}};
}

// One byte inside fortress_city_bonus. It shares CkBxFortressCity with the hook, so the edit is
// read only when the hook goes on.
ValueOption FortressCityPercent(const CastleTab& t) {
  return {t.CkBxFortressCity, t.EdFortressCity, 0, 100,
          "请正确填写要塞城市攻击伤害加成比例【0～100】!", 1,
          {ValueAt(blocks::fortress_city_bonus, "percent")}, 20};
}

// Four one-byte patches and two 4-byte address patches. WriteDurability writes them every time,
// and they have no off form.
std::span<const patch::Patch> DurabilityDisplay() {
  static const patch::Patch patches[] = {
      {0x8a6e34, {0x08}, {}}, {0x8a6e44, {0x08}, {}}, {0x8ab09c, {0x08}, {}}, {0x8ab0fc, {0x08}, {}},
      {0x641666, {0xE4, 0x20, 0x79, 0x00}, {}},  // the address 0x7920e4
      {0x641d22, {0xE4, 0x20, 0x79, 0x00}, {}},
  };
  return patches;
}

// Each 13-byte patch declares two branches. The call at offset 0 goes to one of the recovery
// block's entries, and the jmp at offset 5 goes to 0x5999a6, shared by both.
std::span<const patch::Patch> RecoveryCalls() {
  // call the block's entry / jmp past the game's computation / lea esp, [esp]
  static const patch::Patch patches[] = {
      {0x599818, {0xE8, 0xC3, 0x2A, 0x35, 0x00, 0xE9, 0x84, 0x01, 0x00, 0x00, 0x8D, 0x24, 0x24},
       {{0, 0x8ec2e0}, {5, 0x5999a6}}},
      {0x59990b, {0xE8, 0x00, 0x2A, 0x35, 0x00, 0xE9, 0x91, 0x00, 0x00, 0x00, 0x8D, 0x24, 0x24},
       {{0, 0x8ec310}, {5, 0x5999a6}}},
  };
  return patches;
}

// All three values share CkBxBuildingRepair and live inside the recovery block. The coefficient is
// one byte (0..50); the bounds are four bytes (0..5000).
std::vector<ValueOption> Recovery(const CastleTab& t) {
  const patch::Block& b = blocks::base_durability_recovery;
  return {
      {t.CkBxBuildingRepair, t.EdBuildingRepairMul, 0, 50, "请正确填写据点耐久恢复系数【0～50】!", 1,
       {ValueAt(b, "coefficient")}, 9},
      {t.CkBxBuildingRepair, t.EdBuildingRepairMax, 0, 5000, "请正确填写据点耐久恢复上限【0～5000】!", 4,
       {ValueAt(b, "upper")}, 450},
      {t.CkBxBuildingRepair, t.EdBuildingRepairMin, 0, 5000, "请正确填写据点耐久恢复下限【0～5000】!", 4,
       {ValueAt(b, "lower")}, 150},
  };
}

// Three sites. The first keeps the same first byte in both forms and switches only its second byte
// (0 on, 0x5A off).
SwitchOption HorsesForFoodHooks(const CastleTab& t) {
  return {t.CkBxKillHorse,
          {{0x59bfb8, {0x7E, 0x00}, {0x7E, 0x5A}},
           {0x59bfe1, {0xE9, 0x6A, 0x05, 0x35, 0x00}, {0xE8, 0x1A, 0x12, 0xF0, 0xFF}},    // jmp 0x8ec550 / call 0x49d200
           {0x59895c, {0xE8, 0x07, 0x3C, 0x35, 0x00}, {0xE8, 0x8F, 0xE4, 0xEE, 0xFF}}}};  // call 0x8ec568 / 0x486df0
}

// One byte inside base_horses_for_food, range 0..200, off 50.
ValueOption HorsesForFood(const CastleTab& t) {
  return {t.CkBxKillHorse, t.EdKillHorse, 0, 200, "请正确填写马匹替代粮食比例系数【0～200】!", 1,
          {ValueAt(blocks::base_horses_for_food, "coefficient")}, 50};
}

// The first three sites swap two displacement bytes. The last three keep their first byte 0x75 in
// both forms and change only the second.
SwitchOption OutlyingIncome(const CastleTab& t) {
  // The displacements of six conditional jumps: 0 makes the test that withholds the income void.
  return {t.CkBxAllGGIncome,
          {{0x4c6c4e, {0x00, 0x00}, {0x81, 0x05}},
           {0x4c6d97, {0x00, 0x00}, {0x38, 0x04}},
           {0x5906c6, {0x00, 0x00}, {0xA8, 0x00}},
           {0x5996dd, {0x75, 0x00}, {0x75, 0x0C}},
           {0x49e7cb, {0x75, 0x00}, {0x75, 0x29}},
           {0x49ea8b, {0x75, 0x00}, {0x75, 0x29}}}};
}

// When CkBxNoneIncome is on, each of the four sites jumps into siege_no_income; when off, each
// gets back the game's five bytes.
SwitchOption SiegeIncomeHooks(const CastleTab& t) {
  return {t.CkBxNoneIncome,
          {{0x590527, {0xE9, 0xFC, 0xA1, 0x35, 0x00}, {0xE8, 0xB4, 0xE5, 0xF3, 0xFF}},  // call 0x4ceae0
           {0x5906a1, {0xE9, 0xAA, 0xA0, 0x35, 0x00}, {0x83, 0xC4, 0x04, 0x85, 0xC0}},  // add esp, 4 / test eax, eax
           {0x59967d, {0xE9, 0xF6, 0x10, 0x35, 0x00}, {0x99, 0x2B, 0xC2, 0x8B, 0xF0}},  // cdq / sub eax, edx / mov esi, eax
           {0x5996c3, {0xE9, 0xD0, 0x10, 0x35, 0x00}, {0x83, 0xC4, 0x04, 0x85, 0xC0}}}};
}

// Three one-site switches, each with its own check box.
std::vector<SwitchOption> SiegeRules(const CastleTab& t) {
  return {
      {t.CkBxNormalRecover, {{0x599771, {0x71, 0x01}, {0x84, 0x02}}}},
      {t.CkBxNormalRecruit, {{0x5c373f, {0xEB}, {0x74}}}},
      {t.CkBxNoneRunaway, {{0x599b00, {0xEB}, {0x74}}}},
  };
}

// Two values: a one-byte multiplier inside the block and a 4-byte minimum written to two places.
std::vector<ValueOption> DestroyedCityShare(const CastleTab& t) {
  const patch::Block& b = blocks::destroyed_city_share;
  return {
      {t.CkBxDestoryCity, t.EdDestoryCityMul, 0, 100, "请正确填写破城保留资源魅力比例【0～100】!", 1,
       {ValueAt(b, "multiplier")}, 10},
      // the game's own load of the minimum, then the patch's
      {t.CkBxDestoryCity, t.EdDestoryCityMin, 0, 100, "请正确填写破城保留资源最小比例【0～100】!", 4,
       {0x4b32a1, ValueAt(b, "minimum")}, 5},
  };
}

SwitchOption CaptureGeneral(const CastleTab& t) {
  return {t.CkBxCaptureGeneral, {{0x4b178e, {0xEB}, {0x75}}}};
}

// Multiplies the coefficient by the triangular steps: j = 0, 1, 2, 3 with coefficient 10 give 10,
// 30, 60, 100. The product is cut to its low byte.
std::uint8_t CaptureThreshold(std::int32_t coefficient, int j) {
  return static_cast<std::uint8_t>(coefficient * (j + 1) * (j + 2) / 2);
}

// Each radio's two bytes replace the block's condition pair. ALL differs from COM only in the
// second byte, and PLY only in the first.
std::vector<OwnerCondition> OwnerConditions(const CastleTab& t) {
  return {{t.RdBtnCOMResINC, {0x85, 0xA4}}, {t.RdBtnPLYResINC, {0x84, 0xA4}}, {t.RdBtnALLResINC, {0x85, 0x00}}};
}

SwitchOption AutoResourceHook(const CastleTab& t) {
  // on: jmp 0x8eaa30; off: call 0x5cafd0
  return {t.CkBxAutoResINC, {{0x59a06b, {0xE9, 0xC0, 0x09, 0x35, 0x00}, {0xE8, 0x60, 0x0F, 0x03, 0x00}}}};
}

// The order is fixed by WriteAutoResources: five amounts (soldiers, money, food, arms, horses),
// then the city, pass and port shares. The off values apply when the box is unchecked, for example
// 500 soldiers at 100 for cities.
std::vector<ValueOption> AutoResourceValues(const CastleTab& t) {
  // Amounts and shares are combined before they are written, so no sites here.
  return {
      {t.CkBxAutoResINC, t.EdSINC, 0, 10000, "请正确填写每回合增加士兵数量【0～10000】!", 4, {}, 500},
      {t.CkBxAutoResINC, t.EdMINC, 0, 10000, "请正确填写每回合增加钱数量【0～10000】!", 4, {}, 1000},
      {t.CkBxAutoResINC, t.EdRINC, 0, 10000, "请正确填写每回合增加粮数量【0～10000】!", 4, {}, 5000},
      {t.CkBxAutoResINC, t.EdEINC, 0, 10000, "请正确填写每回合增加兵装数量【0～10000】!", 4, {}, 400},
      {t.CkBxAutoResINC, t.EdHINC, 0, 10000, "请正确填写每回合增加军马数量【0～10000】!", 4, {}, 200},
      {t.CkBxAutoResINC, t.EdResINCCity, 0, 100, "请正确填写城市资源增加比例【0～100】!", 4, {}, 100},
      {t.CkBxAutoResINC, t.EdResINCPass, 0, 100, "请正确填写关隘资源增加比例【0～100】!", 4, {}, 50},
      {t.CkBxAutoResINC, t.EdResINCPort, 0, 100, "请正确填写港口资源增加比例【0～100】!", 4, {}, 50},
  };
}

// Four sites of 1, 4, 12 and 16 bytes, all switched by CkBxCityProperty.
SwitchOption CityPropertyViews(const CastleTab& t) {
  return {t.CkBxCityProperty,
          // case byte of field 11 in the city-text routine: the case the block answers
          {{0x4c1e4b, {0x0D}, {0x06}},
           // that case's jump-table entry: the block 0x913a08, or the game's case
           {0x4c1e34, {0x08, 0x3A, 0x91, 0x00}, {0xA7, 0x1D, 0x4C, 0x00}},
           // the city view's field list: seven fields (0x913a5c), or the game's six (0x8bc164)
           {0x8bc20c, {0x70, 0xC3, 0x7E, 0x00, 0x5C, 0x3A, 0x91, 0x00, 0x07, 0x00, 0x00, 0x00},
            {0x70, 0xC3, 0x7E, 0x00, 0x64, 0xC1, 0x8B, 0x00, 0x06, 0x00, 0x00, 0x00}},
           // the column of field 11: caption 0x913a50, width 24
           {0x8a6e20, {0x50, 0x3A, 0x91, 0x00, 0x18, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00},
            {0xDC, 0xB6, 0x7E, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00}}}};
}

// Shares CkBxCityProperty with CityPropertyViews, so the city window hook and the text case go on
// and off together.
SwitchOption CityWindowHook(const CastleTab& t) {
  // on: jmp 0x913a80; off: call 0x47c100
  return {t.CkBxCityProperty, {{0x61f720, {0xE9, 0x5B, 0x43, 0x2F, 0x00}, {0xE8, 0xDB, 0xC9, 0xE5, 0xFF}}}};
}

}  // namespace kelm::castle
