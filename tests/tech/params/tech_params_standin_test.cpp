// Apply's first seventeen steps through the native backend into the stand-in
// game: the technology writer fills the code the earlier steps installed.
#include <gtest/gtest.h>

#include "app/apply.h"
#include "app/apply_steps.h"
#include "rules/support/stand_in_test.h"

namespace kelm::test {
namespace {

using TechParamsInStandIn = StandInTest<ProgramFolder::ShippedLayouts>;

TEST_F(TechParamsInStandIn, ApplyWritesStepSeventeenAfterTheTabsWhoseCodeItFills) {
  const auto steps = ApplySteps().first(17);
  ASSERT_STREQ(steps[16].name, "WriteTechParameters");
  form.CkBxQATactisDamage.SetChecked(true);
  form.EdQATactisDamageRate.SetText("100");
  form.CkBxTechQAPierce.SetChecked(true);
  form.EdSpinTechQAPierce.SetValue(9);
  form.EdTechQAPierce.SetText("100");
  form.CkBxSPGain.SetChecked(true);
  form.EdSPGain.SetText("3");
  form.CkBxTechMarketLv3.SetChecked(true);
  form.EdSpinTechMarketLv3.SetValue(40);
  RunApply(form, steps);
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
  EXPECT_EQ(game.WordAt(0x8eae40) & 0xFFFF, 0xC864u) << "the pierce rates 100 and 100 + 100";
  EXPECT_EQ(game.WordAt(0x8eae20) >> 8 & 0xFF, 9u);
  EXPECT_EQ(game.WordAt(0x4b6471), 3333u);
  EXPECT_EQ(game.WordAt(0x8ebbd0) & 0xFFFF, 0x2820u) << "the market's levels 2 and 3";
  EXPECT_EQ(game.WordAt(0x911970) >> 16 & 0xFF, 10u) << "half the tactics writer's decay";
  EXPECT_EQ(game.WordAt(0x58e712) & 0xFFFFFF, 0xB8E843u) << "the loyalty chance 67 of both writers";
  EXPECT_EQ(game.WordAt(0x912135), 0x001566E9u) << "the logistics block in the army writer's slot";
}

}  // namespace
}  // namespace kelm::test
