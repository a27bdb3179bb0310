// Apply's skill-table step through the native backend into the stand-in
// game, whose own skill records hold a pattern first.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/apply.h"
#include "app/apply_steps.h"
#include "packages/skill/skill_table_writer.h"
#include "rules/support/stand_in_test.h"
#include "skill_fixture.h"

namespace kelm::test {
namespace {

constexpr std::uint8_t kPattern = 0xA5;
constexpr std::uint32_t kPatternWord = 0xA5A5A5A5;

using SkillTableInStandIn = StandInTest<>;

std::uint32_t GameRecord(int k) { return kGameSkillRecords + static_cast<std::uint32_t>(k) * kSkillRecordSize; }

TEST_F(SkillTableInStandIn, TheDefaultTableGoesInAndNeutralRowsKeepTheGamesFields) {
  {
    auto process = game.Processes().Open(game.Id());
    ASSERT_NE(process, nullptr);
    const std::vector<std::uint8_t> pattern(100 * kSkillRecordSize, kPattern);
    ASSERT_TRUE(process->Write(kGameSkillRecords, pattern.data(), pattern.size()).ok);
  }
  const auto steps = ApplySteps();
  const auto step = std::find_if(steps.begin(), steps.end(), [](const ApplyStep& s) {
    return std::string(s.name) == "WriteSkillTable";
  });
  ASSERT_NE(step, steps.end());
  std::vector<int> progress;
  ui.onProcessMessages = [&] { progress.push_back(form.ProgBar.Position()); };
  RunApply(form, {&*step, 1});
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.back(), 100);  // the bar's end; 80 before it, after the step
  EXPECT_NE(std::find(progress.begin(), progress.end(), 79), progress.end());

  // Skill 4 (neutral): name and the zeros after it; the game's description,
  // level and category stay.
  EXPECT_EQ(game.WordAt(GameRecord(4)), kPatternWord);
  EXPECT_NE(game.WordAt(GameRecord(4) + 4), kPatternWord);
  EXPECT_EQ(game.WordAt(GameRecord(4) + 24), 0u);
  for (std::uint32_t offset : {28u, 64u, 92u, 96u, 100u, 104u})
    EXPECT_EQ(game.WordAt(GameRecord(4) + offset), kPatternWord) << offset;
  // Skill 0 carries its data.
  EXPECT_EQ(game.WordAt(GameRecord(0) + 96), 4u);
  EXPECT_EQ(game.WordAt(GameRecord(0) + 100), 0u);
  EXPECT_EQ(game.WordAt(GameRecord(0) + 104), kPatternWord);
  EXPECT_EQ(game.WordAt(kSkillComboRecords + 4 * 30), 0xFFFF0004u);
  EXPECT_EQ(game.WordAt(kSkillComboRecords + 100 * 30), 0xFFFFFFFFu);
  EXPECT_EQ(game.WordAt(kAddedSkillRecords + 155 * kSkillRecordSize), 0x0079C90Cu);  // 255
  EXPECT_EQ(game.WordAt(kAddedSkillRecords + 155 * kSkillRecordSize + 4), 0x20202020u);
  EXPECT_EQ(game.WordAt(kAddedSkillRecords + 4), 0x57BC73B7u);  // 100: "新增"
  EXPECT_EQ(game.WordAt(kSkillNameIndex + 99 * 8), 99u);
}

}  // namespace
}  // namespace kelm::test
