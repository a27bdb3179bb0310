// Export and import of the skill table file: the dialogs, the round trip,
// the file's bytes, and an import that replaces the table only with what a
// file holds that is good.
#include <gtest/gtest.h>

#include "common/file_io.h"
#include "common/gbk.h"
#include "common/temp_dir.h"
#include "packages/skill/skill_file.h"
#include "skill_fixture.h"

namespace kelm::test {
namespace {

constexpr const char* kBadLine = "特技配置格式错误！";

struct SkillFile : SkillFixture {
  TempDir dir;
  SkillFile() { form.AppDir = dir.str(); }

  std::string Export() {
    const std::string path = dir.file("skills.kskl");
    ui.saveAnswers.push_back(path);
    form.SpBtnSkillExport.Click();
    return path;
  }
  void Import(const std::string& gbk) {
    const std::string path = dir.file("in.kskl");
    WriteFileAtomically(path, gbk);
    ui.openAnswers.push_back(path);
    form.SpBtnSkillImport.Click();
  }
};

TEST_F(SkillFile, ExportThenImportGivesTheSameRows) {
  List().AddItem(TListItem{"640", Fields({"甲乙", "带，全角逗号", "防御", "2", "5", "7"}), false});
  List().SetSubItem(FindSkillRow(List(), 7), skill_cell::kName, "改名");
  const std::vector<TListItem> written = List().Items();
  const std::string path = Export();
  ASSERT_EQ(ui.saveDialogs.size(), 1u);
  EXPECT_EQ(ui.saveDialogs[0].initialDir, dir.str());
  EXPECT_EQ(ui.saveDialogs[0].filterIndex, 1);
  EXPECT_TRUE(ui.saveDialogs[0].confirmOverwrite);

  const auto bytes = ReadFileBytes(path);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->substr(0, 6), GbkFromUtf8("0,飞将"));
  EXPECT_EQ(bytes->substr(bytes->size() - 2), "\r\n");

  NextDialog([](TSkillForm& d) { d.EdName.SetText("新"); });
  Choose("NSkillCreate");
  ui.openAnswers.push_back(path);
  form.SpBtnSkillImport.Click();
  EXPECT_EQ(ui.openDialogs.at(0).filter.rfind("KELM特技定制数据文件(*.kskl)", 0), 0u);
  EXPECT_EQ(ui.openDialogs.at(0).initialDir, dir.str());
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(List().Items(), written);
}

TEST_F(SkillFile, CancelledDialogsTouchNothing) {
  const std::vector<TListItem> before = List().Items();
  form.SpBtnSkillExport.Click();
  form.SpBtnSkillImport.Click();
  EXPECT_EQ(ui.unanswered, 2);
  EXPECT_EQ(List().Items(), before);
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// Lines are read as the list's rows: a short line is padded, the list is
// sorted at the end, CR LF or LF.
TEST_F(SkillFile, AnImportedLineBecomesARowOfSeventeenFields) {
  Import(GbkFromUtf8("300,远,,,1,\n5,X,\r\n12,十二,说,攻击,3,1,,7,,,,,,,,,,OXOXOX,rest\r\n"));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(Captions(), (std::vector<std::string>{"5", "12", "300"}));
  EXPECT_EQ(Row(5).SubItems, Fields({"X"}));
  EXPECT_EQ(Row(300).SubItems, Fields({"远", "", "", "1"}));
  EXPECT_EQ(Row(12).SubItems, Fields({"十二", "说", "攻击", "3", "1", "", "7", "", "", "", "", "", "", "", "",
                                      "", "OXOXOX"}));
}

// Bad lines are reported and skipped; the good ones replace the table.
TEST_F(SkillFile, BadLinesAreSkippedWithTheirMessage) {
  const char* lines[] = {
      "1000,太大,",     // no skill number
      "007,前导零,",    // not as a caption is written
      "-1,负,",
      "八,汉字,",
      "没有逗号",
      "9,甲,",
      "9,重复,",        // 9 is taken
      "10,a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,",  // eighteen fields
      "",
      "11,好,",
  };
  std::string file;
  for (const char* line : lines) file += GbkFromUtf8(line) + "\r\n";
  Import(file);
  EXPECT_EQ(ui.messages, std::vector<std::string>(7, kBadLine));
  EXPECT_EQ(Captions(), (std::vector<std::string>{"9", "11"}));
  EXPECT_EQ(Row(9).SubItems[0], "甲");
}

TEST_F(SkillFile, AfterTenFormatMessagesTheRestAreCountedInOne) {
  std::string file;
  for (int i = 0; i < 25; ++i) file += "x" + std::to_string(i) + ",\r\n";
  file += "42,好,\r\n";
  Import(file);
  std::vector<std::string> expected(10, kBadLine);
  expected.push_back("另有15行特技配置格式错误！");
  EXPECT_EQ(ui.messages, expected);
  EXPECT_EQ(Captions(), std::vector<std::string>{"42"});
}

// A file of another kind, or one without a good line, leaves the table as
// it was: the next Apply still has every skill.
TEST_F(SkillFile, AFileWithoutAGoodLineChangesNothing) {
  const std::vector<TListItem> before = List().Items();
  const std::pair<const char*, int> cases[] = {
      {"12:5,3,1,\r\n300:0,\r\n", 2},  // a skill-effect values file
      {"", 1},
      {"\r\n\r\n", 1},
  };
  for (const auto& [file, messages] : cases) {
    ui.messages.clear();
    Import(file);
    EXPECT_EQ(ui.messages, std::vector<std::string>(messages, kBadLine)) << file;
    EXPECT_EQ(List().Items(), before) << file;
  }
  ui.messages.clear();
  ui.openAnswers.push_back(dir.file("missing.kskl"));
  form.SpBtnSkillImport.Click();
  EXPECT_EQ(ui.messages, std::vector<std::string>{"无法读取特技配置文件！"});
  EXPECT_EQ(List().Items(), before);
}

TEST_F(SkillFile, AnExportThatCannotBeWrittenSaysSo) {
  ui.saveAnswers.push_back(dir.file("no-such-folder/skills.kskl"));
  form.SpBtnSkillExport.Click();
  EXPECT_EQ(ui.messages, std::vector<std::string>{"无法写入特技配置文件！"});
}

}  // namespace
}  // namespace kelm::test
