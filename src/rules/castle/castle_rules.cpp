/*
 * Turns the castle tab's controls into writes to the game image. WriteCastleRules runs one helper
 * per group of rules, in a fixed order, inside a single RunWriter call. Each helper takes its
 * sites, ranges and off values from the option tables in rules/castle/options and checks edit text
 * through WriterContext::Value. It then writes plain sites, whole blocks, or the on or off form of
 * a switched site. Where a value sits inside a block, the block is written first and the value
 * after it, so the value overrides the block's stored bytes. Fort caps also leave their value in a
 * technical tab edit's Tag for later writers; CastleHandOvers lists those Tags.
 */
#include "rules/castle/castle_rules.h"

#include <array>

#include "form/main_form.h"
#include "patch/blocks.h"
#include "patch/installed.h"
#include "patch/ui_data.h"
#include "patch/writer_context.h"
#include "rules/castle/options.h"

namespace kelm {
namespace {

using namespace castle;

// The value an option leaves at its sites: the checked value, or its off value.
std::uint32_t OptionValue(patch::WriterContext& w, const ValueOption& o) {
  // When the box is unchecked the edit is never read, so its text cannot stop the writer. When
  // checked, Value checks the text against lo..hi and stops the writer with the option's message.
  if (!o.check.Checked()) return o.off;
  return static_cast<std::uint32_t>(w.Value(o.edit, o.lo, o.hi, o.message));
}

// Writes the cap and leaves it in the technology edit's Tag, both on commit.
void WriteHandedCap(patch::WriterContext& w, TMainForm& form, const HandedCap& c) {
  patch::WriteValueOption(w, c.cap);
  // The Tag receives the same number the sites received. That includes the off value when the box
  // is unchecked, for example 30000 for the fort troop cap.
  w.SetTag(form.*c.tag, static_cast<std::int32_t>(OptionValue(w, c.cap)));
}

void WriteTroopCaps(patch::WriterContext& w, TMainForm& form) {
  if (form.RdBtnCAL.Checked()) {
    const std::int32_t big = w.Value(form.EdBCArmyLimit, kTroopCapMin, kTroopCapMax,
                                     "请正确填写大城市兵力上限【0～1000000】!");
    const std::int32_t normal = w.Value(form.EdNCArmyLimit, kTroopCapMin, kTroopCapMax,
                                        "请正确填写普通城市兵力上限【0～1000000】!");
    // Stopping here keeps normal - big at zero or below. For example, big 150000 and normal 100000
    // give -50000, which is written as its 32-bit two's-complement pattern.
    if (normal > big) w.Stop("普通城市兵力上限不能大于大城市兵力上限!");
    // The game's cap of a city: its big-city test (0 or 1) x (NC - BC), then add BC.
    for (std::uint32_t site : kTroopCapSites) {
      // Each site takes nine bytes: the 32-bit difference, the add opcode, then the big-city cap.
      // With 150000 and 100000, a test of 0 gives 150000 and a test of 1 gives 1 x -50000 + 150000
      // = 100000.
      w.U32(site, static_cast<std::uint32_t>(normal - big));
      w.U8(site + 4, 0x05);  // add eax, imm32
      w.U32(site + 5, static_cast<std::uint32_t>(big));
    }
  }
  // The scenario button writes the ScenarioTroopCaps patches instead of the fixed caps above.
  if (form.RdBtnSAL.Checked()) w.Write(ScenarioTroopCaps());
  // The fort troop cap is written whichever city mode is chosen.
  WriteHandedCap(w, form, FortTroopCap(form));
}

void WriteStockCaps(patch::WriterContext& w, TMainForm& form) {
  // The money and food caps come first, cities then forts. Then come the class table and the
  // lookups that read it, and only then the per-class caps those lookups index.
  for (const ValueOption& o : CityMoneyFoodCaps(form)) patch::WriteValueOption(w, o);
  for (const HandedCap& c : FortMoneyFoodCaps(form)) WriteHandedCap(w, form, c);
  w.Bytes(kStockCapClassTable, kStockCapClasses);
  w.Write(StockCapLookups());
  // There are four 4-byte city slots from kCityStockCaps, in the order arms, horses, siege, ships.
  for (const ValueOption& o : CityClassCaps(form)) patch::WriteValueOption(w, o);
  w.Block(blocks::fort_stock_cap_returns);
  for (const HandedCap& c : FortClassCaps(form)) WriteHandedCap(w, form, c);
}

void WriteBaseAttack(patch::WriterContext& w, TMainForm& form) {
  // The block is written whatever the box says; only its hook follows CkBxAutoAttack.
  w.Block(blocks::base_auto_attack);
  patch::WriteSwitchOption(w, AutoAttack(form));

  // Points the game's damage load at kBaseDamageMulSlot, where BaseDamage writes its float: the
  // percentage / 100, so 80 gives 0.8. Unchecked, the slot gets 0.8 as well.
  w.U32(kBaseDamagePointer, kBaseDamageMulSlot);
  patch::WriteValueOption(w, BaseDamage(form));
  // Works the same way for the siege factor, which is 1 - percent / 100: 20 gives 0.8 and 100
  // gives 0.
  w.U32(kSiegeDamagePointer, kSiegeDamageFactor);
  patch::WriteValueOption(w, SiegeDamage(form));
  patch::WriteSwitchOption(w, ShipsLikeSiegeEngines(form));

  const ValueOption percent = FortressCityPercent(form);
  // The percentage is read before this helper writes anything. Its byte lies inside
  // fortress_city_bonus, so it must follow that block, whose stored bytes would otherwise replace
  // it. Unchecked, it gives 20.
  const std::uint32_t bonus = OptionValue(w, percent);
  patch::WriteSwitchOption(w, FortressCityHook(form));
  w.Block(blocks::fortress_city_bonus);
  w.U8(percent.sites.front(), bonus);
}

void WriteDurability(patch::WriterContext& w, TMainForm& form) {
  // The layout file is read from the application's folder.
  patch::ApplyUiDataPatchFile(w, form.AppDir + kDurabilityLayout);
  w.Write(DurabilityDisplay());
  w.Block(blocks::base_durability_recovery);
  w.Write(RecoveryCalls());
  // The coefficient and the upper and lower bounds all live inside base_durability_recovery, so
  // they are written after the block.
  for (const ValueOption& o : Recovery(form)) patch::WriteValueOption(w, o);
}

void WriteHorsesForFood(patch::WriterContext& w, TMainForm& form) {
  const ValueOption coefficient = HorsesForFood(form);
  // Follows the fortress bonus pattern: value first, then hooks, then the block, then the one-byte
  // coefficient inside the block (0..200, off 50).
  const std::uint32_t value = OptionValue(w, coefficient);
  patch::WriteSwitchOption(w, HorsesForFoodHooks(form));
  w.Block(blocks::base_horses_for_food);
  w.U8(coefficient.sites.front(), value);
}

void WriteSiegeAndIncome(patch::WriterContext& w, TMainForm& form) {
  patch::WriteSwitchOption(w, OutlyingIncome(form));
  w.Block(blocks::siege_no_income);
  patch::WriteSwitchOption(w, SiegeIncomeHooks(form));
  // Writes three independent one-site switches, each with its own check box.
  for (const SwitchOption& o : SiegeRules(form)) patch::WriteSwitchOption(w, o);
}

void WriteDestroyedForces(patch::WriterContext& w, TMainForm& form) {
  // The share patch holds the free slot of the capture hook, so it also
  // takes that hook out when CkBxCaptureTech is off.
  const std::vector<ValueOption> share = DestroyedCityShare(form);
  std::array<std::uint32_t, 2> values{};
  // Both values are read before the block is written. The multiplier is one byte. The minimum is
  // four bytes and goes both to the game's own site and into the block.
  for (std::size_t i = 0; i < share.size(); ++i) values[i] = OptionValue(w, share[i]);
  w.Block(blocks::destroyed_city_share);
  for (std::size_t i = 0; i < share.size(); ++i)
    for (std::uint32_t site : share[i].sites) w.Int(site, share[i].width, values[i]);

  patch::WriteSwitchOption(w, CaptureGeneral(form));

  const patch::Block& capture = blocks::captured_technology;
  // The block is written every time. Its thresholds and the hook are added only when the box is
  // checked.
  w.Block(capture);
  if (form.CkBxCaptureTech.Checked()) {
    const std::int32_t c = w.Value(form.EdCaptureTech, 0, kCaptureCoefficientMax,
                                   "请正确填写灭势力获得科技系数【0～10】!");
    // Threshold j is c x (j+1)(j+2) / 2, so c = 4 gives 4, 12, 24, 40 for the first four.
    for (int j = 0; j < kCaptureLevels; ++j)
      w.U8(capture.at("thresholds") + static_cast<std::uint32_t>(j), CaptureThreshold(c, j));
    w.Bytes(kCaptureHook, kCaptureCall);
  }
}

void WriteAutoResources(patch::WriterContext& w, TMainForm& form) {
  const bool on = form.CkBxAutoResINC.Checked();
  const patch::Block& block = blocks::base_auto_resources;
  const std::uint32_t condition = block.at("condition");
  // The owner pair defaults to the block's own stored bytes, so when the box is off the block's
  // pair is written back unchanged. When on, the last checked radio's pair wins.
  std::array<std::uint8_t, 2> owners = {block.bytes[condition - block.address],
                                        block.bytes[condition - block.address + 1]};
  if (on)
    for (const OwnerCondition& c : OwnerConditions(form))
      if (c.button.Checked()) owners = {c.bytes[0], c.bytes[1]};
  // v holds the amounts first, then one percentage per base kind, in the order AutoResourceValues
  // lists them.
  std::array<std::int64_t, kAutoResourceAmounts + kBaseKinds> v{};
  const std::vector<ValueOption> values = AutoResourceValues(form);
  for (std::size_t i = 0; i < values.size(); ++i) v[i] = OptionValue(w, values[i]);

  patch::WriteSwitchOption(w, AutoResourceHook(form));
  w.Block(block);
  w.Bytes(condition, owners);
  const std::uint32_t table = block.at("auto_resource_table");
  // Each kind has a 20-byte row with one 4-byte entry per amount; an entry is amount x share /
  // 100. For example, 2000 soldiers at the pass share of 50 gives 1000. Unchecked, the off values
  // fill the table: 500 soldiers x 100 / 100 = 500 for cities.
  for (int kind = 0; kind < kBaseKinds; ++kind)
    for (int a = 0; a < kAutoResourceAmounts; ++a)
      w.U32(table + static_cast<std::uint32_t>(20 * kind + 4 * a),
            static_cast<std::uint32_t>(v[a] * v[kAutoResourceAmounts + kind] / 100));
}

// The two entries of the city-property test begin with a short jump to their
// "no" answer; switched on, the jump goes to the next instruction. The test
// is the base patches' block, written on every Apply in its stored form,
// which is the switched-off one.
void WriteCityPropertyTest(patch::WriterContext& w, bool on) {
  // A zero displacement makes the short jump land on the next instruction. When off, the byte is
  // copied from whichever block holds it; if no block holds it, nothing is written.
  for (std::uint32_t jump : kPropertyTestJumps) {
    if (on) {
      w.HostBytes(jump, {0x00});
    } else if (const patch::Block* test = patch::BlockHolding(jump, 1)) {
      w.HostBytes(jump, {test->bytes[jump - test->address]});
    }
  }
}

void WriteCityProperties(patch::WriterContext& w, TMainForm& form) {
  const bool on = form.CkBxCityProperty.Checked();
  // Only the test takes on directly; the switch options below read CkBxCityProperty themselves.
  WriteCityPropertyTest(w, on);
  w.Block(blocks::city_property_text);
  patch::WriteSwitchOption(w, CityPropertyViews(form));
  w.Block(blocks::city_window_properties);
  w.Block(blocks::city_window_templates);
  patch::WriteSwitchOption(w, CityWindowHook(form));
}

}  // namespace

patch::HandOvers CastleHandOvers(TMainForm& form) {
  std::vector<HandedCap> caps = FortMoneyFoodCaps(form);
  caps.push_back(FortTroopCap(form));
  for (const HandedCap& c : FortClassCaps(form)) caps.push_back(c);
  patch::HandOvers handOvers;
  // Each entry pairs a Tag's address with the cap's off value. The order is money, food, troops,
  // then the four class caps.
  for (const HandedCap& c : caps) handOvers.push_back({&(form.*c.tag).Tag, static_cast<std::int32_t>(c.cap.off)});
  return handOvers;
}

void WriteCastleRules(TMainForm& form) {
  // The writer's label is the same name that CastleRulesSites gives its site table.
  patch::RunWriter(form, "WriteCastleRules", [&](patch::WriterContext& w) {
    WriteTroopCaps(w, form);
    WriteStockCaps(w, form);
    WriteBaseAttack(w, form);
    WriteDurability(w, form);
    WriteHorsesForFood(w, form);

    WriteSiegeAndIncome(w, form);
    WriteDestroyedForces(w, form);
    WriteAutoResources(w, form);
    WriteCityProperties(w, form);
  });
}

}  // namespace kelm
