#include "common/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "temp_dir.h"

namespace kelm {
namespace {

using Lines = std::vector<std::string>;

std::string ReadRaw(const std::string& path) { return ReadFileBytes(path).value_or("<none>"); }

void WriteRaw(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class SettingsFileTest : public testing::Test {
 protected:
  test::TempDir dir;
  SettingsFile settings{dir.str()};
  std::string path = dir.file("DORV8KELM.ini");
};

TEST_F(SettingsFileTest, PathIsUnderTheProgramDirectory) {
  EXPECT_EQ(std::filesystem::path(settings.Path()), std::filesystem::path(path));
}

TEST(PadIniLines, PadsToEightAndLeavesLongerLists) {
  Lines empty;
  PadIniLines(empty);
  EXPECT_EQ(empty, Lines(8));
  Lines three{"a", "b", "c"};
  PadIniLines(three);
  EXPECT_EQ(three, (Lines{"a", "b", "c", "", "", "", "", ""}));
  Lines nine(9, "x");
  PadIniLines(nine);
  EXPECT_EQ(nine, Lines(9, "x"));
}

TEST(SplitTextLines, AnyLineEnd) {
  const struct {
    std::string text;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"\r\n", {""}},
      {"a\n\rb", {"a", "", "b"}},  // LF then CR: two line ends
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SplitTextLines(c.text), c.lines);
  }
}

TEST_F(SettingsFileTest, MissingFileIsUnreadableAndCountsAsEmpty) {
  EXPECT_FALSE(settings.TryLoad().has_value());
  EXPECT_EQ(settings.Load(), Lines(8));
  EXPECT_EQ(settings.Line(2), "");
}

TEST_F(SettingsFileTest, UnreadableFileCountsAsEmptyAndSetLineCannotReplaceIt) {
  std::filesystem::create_directory(path);  // a folder in the file's place
  EXPECT_FALSE(settings.TryLoad().has_value());
  EXPECT_EQ(settings.Load(), Lines(8));
  EXPECT_THROW(settings.SetLine(7, "NeverRemind"), FileError);
  EXPECT_TRUE(std::filesystem::is_directory(path));
  // No temporary file stays behind.
  int entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) (void)e, ++entries;
  EXPECT_EQ(entries, 1);
}

TEST_F(SettingsFileTest, EmptyFileIsReadable) {
  WriteRaw(path, "");
  ASSERT_TRUE(settings.TryLoad().has_value());
  EXPECT_EQ(*settings.TryLoad(), Lines(8));
}

TEST_F(SettingsFileTest, SetLineOnMissingFileCreatesEightLines) {
  settings.SetLine(7, "NeverRemind");
  EXPECT_EQ(ReadRaw(path), "\r\n\r\n\r\n\r\n\r\n\r\n\r\nNeverRemind\r\n");
}

TEST_F(SettingsFileTest, ThreeLinesArePaddedOnRead) {
  WriteRaw(path, "C:\\game\\DORV8QX.EXE\nlast.kelm\nTCHN");
  EXPECT_EQ(settings.Load(),
            (Lines{"C:\\game\\DORV8QX.EXE", "last.kelm", "TCHN", "", "", "", "", ""}));
  EXPECT_EQ(settings.Line(2), "TCHN");
  settings.SetLine(6, "LOGO");
  EXPECT_EQ(ReadRaw(path), "C:\\game\\DORV8QX.EXE\r\nlast.kelm\r\nTCHN\r\n\r\n\r\n\r\nLOGO\r\n\r\n");
}

TEST_F(SettingsFileTest, EightLinesReplaceOneLine) {
  WriteRaw(path, "0\r1\r2\r3\r4\r5\r6\r7\r");
  settings.SetLine(1, "new.kelm");
  EXPECT_EQ(ReadRaw(path), "0\r\nnew.kelm\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n");
}

TEST_F(SettingsFileTest, LinesBeyondTheEighthStay) {
  WriteRaw(path, "0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\nextra\r\n");
  EXPECT_EQ(settings.Load().size(), 9u);
  EXPECT_EQ(settings.Line(8), "extra");
  settings.SetLine(2, "SCHN");
  EXPECT_EQ(ReadRaw(path), "0\r\n1\r\nSCHN\r\n3\r\n4\r\n5\r\n6\r\n7\r\nextra\r\n");
}

TEST_F(SettingsFileTest, TextIsGbkOnDiskAndUtf8InMemory) {
  WriteRaw(path, "D:\\\xD3\xCE\xCF\xB7\\DORV8QX.EXE\r\n");  // D:\游戏\...
  EXPECT_EQ(settings.Line(0), "D:\\游戏\\DORV8QX.EXE");
  settings.SetLine(3, "E:\\存档");
  std::string raw = ReadRaw(path);
  EXPECT_NE(raw.find("E:\\\xB4\xE6\xB5\xB5\r\n"), std::string::npos);
  EXPECT_EQ(settings.Line(3), "E:\\存档");
}

}  // namespace
}  // namespace kelm
