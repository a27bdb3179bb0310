/*
 * Writes the diplomacy rules in one writer run: alliance income, the amicable cost, friendship
 * keeping, alliance break, then the stratagem effects and costs. For each rule, the code blocks go
 * first, then any fixed patches, then the option read from the tab. Some option sites lie inside
 * those patches, so a patch written after its option would replace the option's value.
 */
#include "rules/diplomacy/diplomacy_rules.h"

#include "form/main_form.h"
#include "patch/blocks.h"
#include "patch/writer_context.h"
#include "rules/diplomacy/options.h"

namespace kelm {
namespace {

using namespace diplomacy;

void WriteAllianceIncome(patch::WriterContext& w, TMainForm& form) {
  for (const patch::Block* b : {&blocks::alliance_income, &blocks::alliance_capital_income,
                                &blocks::alliance_neighbour_income, &blocks::alliance_bonuses})
    w.Block(*b);
  const SwitchOption hook = AllianceIncomeHook(form);
  // Off, the values are not read: the blocks keep their own.
  if (hook.check.Checked()) {
    std::vector<std::uint32_t> v;  // TC TN MC MN MF S C
    for (const AllianceProfitValue& p : AllianceProfitValues(form))
      v.push_back(static_cast<std::uint32_t>(w.Value(p.edit, 0, kAllianceProfitMax, p.message)));
    // The indices follow the row order of AllianceProfitValues, so that table must keep exactly
    // these seven rows in this order.
    const std::uint32_t tc = v[0], tn = v[1], mc = v[2], mn = v[3], mf = v[4];
    w.BlockValue(blocks::alliance_capital_income, "capital_tech", tc);
    w.BlockValue(blocks::alliance_neighbour_income, "neighbour_tech", tn);
    w.BlockValue(blocks::alliance_capital_income, "capital_trade", mc);
    w.BlockValue(blocks::alliance_neighbour_income, "neighbour_trade", mn);
    // The spread is the trade coefficient scaled by MF percent, with integer division: MC 15 and
    // MF 50 give 750 / 100 = 7, and the defaults 20 and 50 give 10.
    w.BlockValue(blocks::alliance_capital_income, "capital_spread", mc * mf / 100);
    w.BlockValue(blocks::alliance_neighbour_income, "neighbour_spread", mn * mf / 100);
    w.BlockValue(blocks::alliance_bonuses, "learning_percent", v[5]);
    w.BlockValue(blocks::alliance_bonuses, "trade_percent", v[6]);
  }
  patch::WriteSwitchOption(w, hook);
}

}  // namespace

void WriteDiplomacyRules(TMainForm& form) {
  patch::RunWriter(form, "WriteDiplomacyRules", [&](patch::WriterContext& w) {
    WriteAllianceIncome(w, form);

    w.Block(blocks::amicable_cost);
    w.Write(AmicablePatches());
    patch::WriteValueOption(w, AmicableCost(form));  // the last site is inside the first patch

    w.Block(blocks::friendship_call);
    w.Block(blocks::friendship_keep);
    patch::WriteSwitchOption(w, KeepFriendship(form));

    w.Block(blocks::alliance_break);
    patch::WriteSwitchOption(w, AllianceBreakHook(form));

    w.Write(RuseEffectPatches());
    patch::WriteFieldsOption(w, RuseEffects(form));  // two of them inside those patches

    w.Block(blocks::ruse_cost);
    for (const patch::Block* b :
         {&blocks::ruse_cost_faction, &blocks::ruse_cost_rebell, &blocks::ruse_cost_rumor})
      w.Block(*b);
    // The twelve jumps land in the three blocks written just above, taken in the same faction,
    // rebell, rumor order.
    w.Write(RuseCostHooks());
    patch::WriteFieldsOption(w, RuseCosts(form));
  });
}

}  // namespace kelm
