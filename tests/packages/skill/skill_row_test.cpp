// The default skill table and the line format it shares with the skill
// table file.
#include <gtest/gtest.h>

#include "common/gbk.h"
#include "packages/skill/skill_file.h"
#include "skill_fixture.h"

namespace kelm::test {
namespace {

TEST(DefaultSkills, AFreshWindowListsSkills0To99Then255WithSeventeenFieldsEach) {
  TMainForm form;
  const TListView& list = form.LstVwSkill;
  // Rows 0 to 99 carry their own number as caption, and the 101st row is 255.
  ASSERT_EQ(list.Count(), 101);
  for (int row = 0; row < 100; ++row) EXPECT_EQ(list.Item(row).Caption, std::to_string(row));
  EXPECT_EQ(list.Item(100).Caption, "255");
  for (const TListItem& row : list.Items()) EXPECT_EQ(row.SubItems.size(), 17u) << row.Caption;
  // There are eighteen columns: the number column and one for each of the 17 fields.
  EXPECT_EQ(list.Columns.size(), 18u);
  EXPECT_EQ(list.Columns.front().caption, "编号");
  EXPECT_EQ(list.Columns[5].caption, "组合1");
  EXPECT_EQ(list.Columns.back().caption, "适配兵科");
}

// Written out as a table file, the default rows are their lines again.
TEST(DefaultSkills, TheRowsExportAsTheirLinesByteForByte) {
  std::string expected;
  // Each given line, converted to GBK and ended with CR LF, is what the file text of the default
  // rows must equal.
  for (const std::string& line : InitSkillLines()) expected += GbkFromUtf8(line) + "\r\n";
  EXPECT_EQ(SkillTableFileText(DefaultSkillRows()), expected);
}

TEST(DefaultSkills, TheGivenLinesStandAsTheyAre) {
  const auto& lines = InitSkillLines();
  EXPECT_EQ(lines[0], "0,飞将,於陆上时不考虑ＺＯＣ、对武力低的敌部队施展战法成功时会心一击,行军,4,0,1,35,36,37,38,,,,,,,OOOOXX,");
  EXPECT_EQ(lines[2], "2,强行,增加兵器、输送部队以外的陆上部队之移动力,行军,3,145,148,151,154,157,,,,,,,,OOOOOX,");
  EXPECT_EQ(lines[99], "99,内助,若结婚，双方的能力全部＋１,关系,2,99,,,,,,,,,,,,XXXXXX,");
  EXPECT_EQ(lines[100], "255,    ,(255)号特技对应老版本无特技，建议修改剧本设置为(-1)无特技,,0,,,,,,,,,,,,,XXXXXX,");
  // Index 100 is skill 255, because the rows run 0 to 99 before it.
  const TListItem row255 = DefaultSkillRows()[100];
  EXPECT_EQ(row255.SubItems, Fields({"    ", "(255)号特技对应老版本无特技，建议修改剧本设置为(-1)无特技", "", "0",
                                      "", "", "", "", "", "", "", "", "", "", "", "", "XXXXXX"}));
}

// A skill the table gives no data for keeps the game's behaviour: its own
// number is its only effect, and its description, category and level are empty.
TEST(DefaultSkills, TheOtherSkillsAreNeutral) {
  const std::pair<int, const char*> cases[] = {{4, "推进"}, {41, "鬥神"}, {55, "機智"},
                                               {73, "沉著"}, {98, "祈願"}};
  const std::vector<TListItem> rows = DefaultSkillRows();
  for (const auto& [number, name] : cases) {
    // The expected row holds the name and the skill's own number as the first effect. Everything
    // else is empty except the troop flags "XXXXXX".
    std::vector<std::string> expected = Fields({name, "", "", "", std::to_string(number)});
    expected[skill_cell::kTroops] = "XXXXXX";
    EXPECT_EQ(rows[number].SubItems, expected) << number;
  }
  int neutral = 0;
  // A row counts as neutral when its description is empty and its first effect equals its caption;
  // 95 of the 101 rows are.
  for (const TListItem& row : rows)
    neutral += row.SubItems[skill_cell::kDescription].empty() &&
               row.SubItems[skill_cell::kEffects] == row.Caption;
  EXPECT_EQ(neutral, 95);
}

TEST(SkillLines, TheCaptionAndEveryCommaEndedFieldTheRestDropped) {
  struct Case {
    const char* line;
    bool split;
    std::string caption;
    std::vector<std::string> fields;
  } cases[] = {
      {"5,X,", true, "5", {"X"}},
      {"5,X", true, "5", {}},
      {"5,,7,tail", true, "5", {"", "7"}},
      {",a,", true, "", {"a"}},
      {"12", false, "", {}},
      {"", false, "", {}},
      {"5,a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,", true, "5",
       {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q"}},
      {"5,a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,", false, "", {}},  // more fields than a row has
  };
  for (const Case& c : cases) {
    // The caption is the text before the first comma, and a field counts only if it ends with a
    // comma: "5,X" gives no fields, and "5,,7,tail" drops "tail". A line with no comma gives no
    // value, and so does one with 18 fields where a row holds 17.
    const auto split = SplitSkillLine(c.line);
    ASSERT_EQ(split.has_value(), c.split) << c.line;
    if (!split) continue;
    EXPECT_EQ(split->caption, c.caption) << c.line;
    EXPECT_EQ(split->fields, c.fields) << c.line;
  }
}

}  // namespace
}  // namespace kelm::test
