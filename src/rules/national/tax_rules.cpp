// Taxes from the populations: the tax factors, the tax hooks, the market
// and farm modifiers and the independent taxes of passes and ports.
#include <vector>

#include "form/main_form.h"
#include "patch/blocks.h"
#include "patch/writer_context.h"
#include "rules/national/options.h"
#include "rules/national/steps.h"

namespace kelm::national {
namespace {

void WriteTaxFactors(patch::WriterContext& w, TMainForm& form) {
  const struct {
    KindValues group;
    const char* table;
  } factors[] = {{CitizenTaxRates(form), "city_factors"}, {VillageTaxRates(form), "rural_factors"}};
  for (const auto& f : factors) {
    if (!f.group.check.Checked()) continue;
    const std::vector<std::int32_t> v = ReadValues(w, f.group);
    for (std::uint32_t k = 0; k < 3; ++k)
      w.F32(blocks::population_taxes.at(f.table) + 4 * k, static_cast<float>(v[k]) / 10.0f);
  }
}

void WriteModifiers(patch::WriterContext& w, TMainForm& form) {
  const struct {
    KindValues group;
    const char* divisor;
    const char* lowest;
    const char* highest;
  } modifiers[] = {{MarketModifier(form), "market_divisor", "market_lowest", "market_highest"},
                   {FarmModifier(form), "farm_divisor", "farm_lowest", "farm_highest"}};
  for (const auto& m : modifiers) {
    if (!m.group.check.Checked()) continue;
    const std::vector<std::int32_t> v = ReadValues(w, m.group);
    w.BlockValue(blocks::facility_modifiers, m.divisor, U(v[0]));
    w.BlockValue(blocks::facility_modifiers, m.lowest, U(v[1]));
    w.BlockValue(blocks::facility_modifiers, m.highest, U(v[2]));
  }
}

}  // namespace

patch::KeptSitesUse FoodShareUse(TMainForm& form) {
  // Named, when off, by the option that is off: the independent taxes, or
  // the population system they need.
  const bool on = form.CkBxEnablePopulation.Checked() && form.CkBxIndependentTaxes.Checked();
  const TCheckBox& named = !form.CkBxIndependentTaxes.Checked() || on ? form.CkBxIndependentTaxes : form.CkBxEnablePopulation;
  return {patch::KeptSites::FoodShare, &named, !on};
}

namespace {

void WriteFoodShare(patch::WriterContext& w, bool on) {
  constexpr patch::KeptSites kSites = patch::KeptSites::FoodShare;
  if (!on) {
    w.RestoreOriginal(kSites, kFoodShareSite, kFoodShareLength, *FoodShareUse(w.form).option);
    return;
  }
  // The on form is built from the game's bytes: kept from this run's first
  // patch, or read now where no other run's can be there.
  const auto game = w.GameBytes(kSites, kFoodShareSite, kFoodShareLength);
  if (!game) {
    // Another run's on form, built from the same bytes, is in the game.
    if (w.NotKept(kSites) == patch::SiteBytes::RuleBytes) return;
    w.Skip("跳过写入0x00590717：游戏中的运行记录无法识别，不能确定该处是否为游戏原有的代码，港关的独立粮食收入未启用");
    return;
  }
  const auto bytes = FoodShareOnForm(*game);
  if (!bytes) {
    w.Note("跳过写入0x00590717：该处的游戏代码不是预期的形式，港关的独立粮食收入未启用");
    return;
  }
  w.PatchKeepingOriginal(kSites, kFoodShareSite, *bytes);
}

}  // namespace

void WriteTaxes(patch::WriterContext& w, TMainForm& form) {
  if (form.CkBxEnablePopulation.Checked()) WriteTaxFactors(w, form);

  w.Block(blocks::tax_hooks);
  WriteSwitched(w, TaxHookSites(), form.CkBxEnablePopulation.Checked());

  w.Block(blocks::facility_modifiers);
  if (form.CkBxEnablePopulation.Checked()) WriteModifiers(w, form);
  if (form.CkBxEnablePopulation.Checked()) {
    w.Jump(kMarketJump, blocks::facility_modifiers.address);
    w.Jump(kFarmJump, blocks::facility_modifiers.at("farm"));
  }

  const bool independent = !FoodShareUse(form).gameBytes;
  if (independent) w.Write(IndependentIncomeSites());
  w.Block(blocks::income_scale);
  WriteSwitched(w, IndependentScaleSites(), independent);
  for (const patch::Block* b : {&blocks::port_gold_hook, &blocks::port_gold_share, &blocks::port_food_share,
                                &blocks::port_income_check})
    w.Block(*b);
  WriteSwitched(w, IndependentShareHooks(), independent);
  WriteFoodShare(w, independent);
  WriteSwitched(w, IndependentByteSites(), independent);
}

}  // namespace kelm::national
