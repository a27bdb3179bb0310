// The public-order and patrol rules: written on every Apply whatever the
// population system's switch, with the built-in values while their boxes
// are off.
#include "form/main_form.h"
#include "patch/blocks.h"
#include "patch/writer_context.h"
#include "rules/national/options.h"
#include "rules/national/steps.h"

namespace kelm::national {

// Runs on every Apply. An unchecked box leaves the built-in values: a drop of 5 and a patrol
// multiplier of 100. With the fee box off, the fee block's fee fields stay as the block carries
// them.
void WriteOrderRules(patch::WriterContext& w, TMainForm& f) {
  std::uint32_t drop = kOrderDropOff;
  if (f.CkBxPeaceDownLimit.Checked())
    drop = static_cast<std::uint32_t>(w.Value(f.EdPeaceDownLimit, 0, 100, "请正确填写治安下降上限【0～100】!"));
  // Both sites take the same byte, and the 0 to 100 range keeps the value within one byte.
  for (std::uint32_t site : kOrderDropSites) w.U8(site, drop);

  std::uint32_t effect = kPatrolEffectOff;
  if (f.CkBxPatrolEffi.Checked())
    effect = static_cast<std::uint32_t>(w.Value(f.EdPatrolEffi, 0, 500, "请正确填写巡查速度倍率【0～500】!"));
  w.Block(blocks::patrol_effect);
  w.BlockValue(blocks::patrol_effect, "multiplier", effect);

  w.Block(blocks::patrol_fee);
  w.Write(PatrolFeeJumps());
  // Only fee-type item 1 overwrites fee_kind with kFeePerUnit; any other item keeps the block's
  // own bytes there.
  if (f.CkBxPatrolFee.Checked() && f.CbBxPatrolFeeType.ItemIndex() == 1)
    w.Bytes(blocks::patrol_fee.at("fee_kind"), kFeePerUnit);
  if (f.CkBxPatrolFee.Checked()) {
    const std::int32_t fee = w.Value(f.EdPatrolFee, 0, 5000, "请正确填写巡查费用【0～5000】!");
    const std::int32_t unit =
        w.Value(f.EdPatrolFeeUnit, 10000, 10000000, "请正确填写巡查费用的单位人口【10000～10000000】!");
    w.BlockValue(blocks::patrol_fee, "fee", static_cast<std::uint32_t>(fee));
    w.BlockValue(blocks::patrol_fee, "fee_unit", static_cast<std::uint32_t>(unit));
  }
}

}  // namespace kelm::national
