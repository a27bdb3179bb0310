// Apply's steps up to the technology tables through the native backend into
// the stand-in game: with the expanded tree on and technologies added on
// the tab, the records, the research lists and the arrows in the game
// match the tab.
#include <gtest/gtest.h>

#include "app/apply.h"
#include "app/apply_steps.h"
#include "common/gbk.h"
#include "rules/support/stand_in_test.h"
#include "tech/tech_fixture.h"
#include "tech/tech_tables.h"

namespace kelm::test {
namespace {

using TechInStandIn = StandInTest<ProgramFolder::ShippedLayouts>;

TEST_F(TechInStandIn, TheExpandedTreeAndTheTablesMatchTheTab) {
  const auto steps = ApplySteps().first(19);
  ASSERT_STREQ(steps[17].name, "WriteExpandedTechTree");
  ASSERT_STREQ(steps[18].name, "WriteTechTables");
  WireTechnicalTab(form);
  form.SpBtnTChn.SetDown(true);
  form.CkBxExpandTech.SetChecked(true);
  form.CkBxShowExclusiveTech.SetChecked(true);
  // Technology 36 of series 2 after technology 10, placed below it.
  TListItem added = TechFixture::CommonRow(36, 2, 4, 10, "0403", "连弩");
  added.SubItems[common_col::kFund] = "7000";
  form.LstVwTechC.AddItem(added);
  form.TechGrid.Panel({4, 3}).Show("连弩", 36, 0xF0C090);
  form.LstVwTechE.AddItem(TechFixture::ExclusiveRow(3, 36, -1));
  RunApply(form, steps);
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();

  // The common record of 36: its name, fund and prerequisite.
  const std::uint32_t record = 0x9a0000;
  const std::string name = GbkFromUtf8("连弩");
  EXPECT_EQ(game.WordAt(record + 4), static_cast<std::uint8_t>(name[0]) | static_cast<std::uint8_t>(name[1]) << 8 |
                                         static_cast<std::uint8_t>(name[2]) << 16 |
                                         static_cast<std::uint32_t>(static_cast<std::uint8_t>(name[3])) << 24);
  EXPECT_EQ(game.WordAt(record + 94) & 0xFFFF, 7000u);
  EXPECT_EQ(game.WordAt(record + 100), 10u);
  EXPECT_EQ(game.WordAt(0x9a0000 + 108), 0x0079CB44u) << "37 is reset";
  // Series 2's research list: 1, 279..282, then 36 as 307.
  const std::uint32_t list = game.WordAt(0x8bc7e0 + 24);
  EXPECT_EQ(game.WordAt(0x8bc7e4 + 24), 6u);
  EXPECT_EQ(game.WordAt(list), 1u);
  EXPECT_EQ(game.WordAt(list + 16), 282u);
  EXPECT_EQ(game.WordAt(list + 20), 307u);
  EXPECT_EQ(game.WordAt(0x9a0d24), 0xFFFFFFFFu);
  // 36's research record at its cell (row 4, column 3) and its arrow from
  // 10 (row 3, column 3): one vertical segment after the 27 of the others.
  const std::uint32_t screen = 0x7f1ad0 + (4096 + 36) * 24;
  EXPECT_EQ(game.WordAt(screen + 14), (3u * 34 + 45) << 16 | (2 * 106 + 30));
  const std::uint32_t arrow = 0x7f1ad0 + (3932 + 27) * 24;
  EXPECT_EQ(game.WordAt(arrow + 8) >> 16, 434u);
  EXPECT_EQ(game.WordAt(arrow + 20), 34u);
  // The exclusive record of 3 and the game's count of technologies.
  EXPECT_EQ(game.WordAt(0x9a1200 + 3 * 68 + 56) >> 16 & 0xFF, 36u);
  EXPECT_EQ(game.WordAt(0x61123e) & 0xFF, 0x40u);
  EXPECT_EQ(game.WordAt(0x6112ea) & 0xFF, 0xE9u) << "the research panel is shown";
}

}  // namespace
}  // namespace kelm::test
