/*
 * Tests the eight-line settings file in the program folder. Reading takes any line end and pads to
 * eight lines. Setting one line rewrites the file with CRLF ends, while the other lines keep their
 * bytes. Text is GBK on disk and UTF-8 to callers. Each fixture test gets a fresh TempDir, a
 * SettingsFile rooted in it and the path of DORV8KELM.ini there; the test writes raw bytes, calls
 * the object, then compares the raw file. A missing, unreadable or refused file loads as eight
 * empty lines, while SetLine on it raises FileError and leaves it as it was.
 */
#include "common/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "temp_dir.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace kelm {
namespace {

using Lines = std::vector<std::string>;

std::string ReadRaw(const std::string& path) { return ReadFileBytes(path).value_or("<none>"); }

void WriteRaw(const std::string& path, const std::string& bytes) {
  // Binary mode keeps the line ends in the test data unchanged on disk on Windows too.
  std::ofstream(path, std::ios::binary) << bytes;
}

class SettingsFileTest : public testing::Test {
 protected:
  // Declared before settings, so the folder exists and is named before the SettingsFile is built
  // from it; members are constructed in declaration order.
  test::TempDir dir;
  SettingsFile settings{dir.str()};
  std::string path = dir.file("DORV8KELM.ini");
};

TEST_F(SettingsFileTest, PathIsUnderTheProgramDirectory) {
  EXPECT_EQ(std::filesystem::path(settings.Path()), std::filesystem::path(path));
}

// A short list is filled with empty strings up to eight, and a longer list is not trimmed.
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

// CRLF, LF and a lone CR each end a line. A final line end adds no empty line, so "\r\n" gives one
// empty line and "" gives none.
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

// TryLoad tells "could not read" (empty optional) apart from "read but short". Load and Line fold
// both into eight empty lines.
TEST_F(SettingsFileTest, MissingFileIsUnreadableAndCountsAsEmpty) {
  EXPECT_FALSE(settings.TryLoad().has_value());
  EXPECT_EQ(settings.Load(), Lines(8));
  EXPECT_EQ(settings.Line(2), "");
}

TEST_F(SettingsFileTest, UnreadableFileCountsAsEmptyAndSetLineCannotReplaceIt) {
  std::filesystem::create_directory(path);  // a folder in the file's place
  EXPECT_FALSE(settings.TryLoad().has_value());
  EXPECT_EQ(settings.Load(), Lines(8));
  // A path that cannot be read is not replaced: SetLine raises FileError and the folder stays.
  EXPECT_THROW(settings.SetLine(7, "NeverRemind"), FileError);
  EXPECT_TRUE(std::filesystem::is_directory(path));
  // No temporary file stays behind.
  int entries = 0;
  // Only the folder standing in for the file may be in the temp folder. A temporary left by the
  // failed write would make the count two.
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) (void)e, ++entries;
  EXPECT_EQ(entries, 1);
}

// Unlike a missing file, an empty file counts as readable and pads to eight empty lines.
TEST_F(SettingsFileTest, EmptyFileIsReadable) {
  WriteRaw(path, "");
  ASSERT_TRUE(settings.TryLoad().has_value());
  EXPECT_EQ(*settings.TryLoad(), Lines(8));
}

TEST_F(SettingsFileTest, SetLineOnMissingFileCreatesEightLines) {
  settings.SetLine(7, "NeverRemind");
  // Index 7 is the eighth line: seven empty lines, then the value, each ended by CRLF.
  EXPECT_EQ(ReadRaw(path), "\r\n\r\n\r\n\r\n\r\n\r\n\r\nNeverRemind\r\n");
}

TEST_F(SettingsFileTest, ThreeLinesArePaddedOnRead) {
  WriteRaw(path, "C:\\game\\DORV8QX.EXE\nlast.kelm\nTCHN");
  EXPECT_EQ(settings.Load(),
            (Lines{"C:\\game\\DORV8QX.EXE", "last.kelm", "TCHN", "", "", "", "", ""}));
  EXPECT_EQ(settings.Line(2), "TCHN");
  settings.SetLine(6, "LOGO");
  // The write pads the three lines read to eight and ends every line with CRLF, although the file
  // used LF and had no final line end.
  EXPECT_EQ(ReadRaw(path), "C:\\game\\DORV8QX.EXE\r\nlast.kelm\r\nTCHN\r\n\r\n\r\n\r\nLOGO\r\n\r\n");
}

TEST_F(SettingsFileTest, EightLinesReplaceOneLine) {
  // Lone CR ends are read as line ends and written back as CRLF.
  WriteRaw(path, "0\r1\r2\r3\r4\r5\r6\r7\r");
  settings.SetLine(1, "new.kelm");
  EXPECT_EQ(ReadRaw(path), "0\r\nnew.kelm\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n");
}

TEST_F(SettingsFileTest, LinesBeyondTheEighthStay) {
  // A ninth line is read as index 8 and is still there after writing index 2.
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
  // The set line is searched for in its GBK bytes rather than comparing the whole file.
  EXPECT_NE(raw.find("E:\\\xB4\xE6\xB5\xB5\r\n"), std::string::npos);
  // Reading back after the write gives the UTF-8 text again.
  EXPECT_EQ(settings.Line(3), "E:\\存档");
}

// Lines the program does not set keep their bytes, also bytes that are no
// GBK (a game path with such a byte must not turn into "?").
TEST_F(SettingsFileTest, SetLineKeepsTheOtherLinesByteForByte) {
  // Each entry is a line that does not convert cleanly, or at all; index 6 is the only one
  // overwritten.
  const std::string odd[] = {
      "D:\\\xFF\\DORV8QX.EXE",  // 0xFF: no GBK at all
      "last\x81.kelm",          // a lead byte without a trail byte
      "\xA1\x40",               // a pair GBK leaves undefined
      "\xD3\xCE\xCF\xB7",       // good GBK
      std::string("nul\0inside", 10),
      "\xEF\xBB\xBFlooks like UTF-8",
      "6",
      "7",
      "beyond the eighth \xFE\xFE",
  };
  std::string file;
  for (const std::string& line : odd) file += line + "\r\n";
  WriteRaw(path, file);
  settings.SetLine(6, "LOGO");
  std::string expected;
  // The expected file is every original line with CRLF, with only index 6 replaced.
  for (std::size_t i = 0; i < std::size(odd); ++i) expected += (i == 6 ? "LOGO" : odd[i]) + "\r\n";
  EXPECT_EQ(ReadRaw(path), expected);
}

#ifndef _WIN32
TEST_F(SettingsFileTest, AFileThatIsThereButRefusedIsNeitherReadNorReplaced) {
  // One byte over the limit: refused on read and by SetLine, and the file is left intact.
  const std::string large(kMaxSettingsBytes + 1, 'x');
  WriteRaw(path, large);
  EXPECT_FALSE(settings.TryLoad().has_value());
  EXPECT_EQ(settings.Load(), Lines(8));
  EXPECT_THROW(settings.SetLine(1, "a.kelm"), FileError);
  EXPECT_EQ(ReadRaw(path), large);

  std::filesystem::remove(path);
  // A FIFO in the file's place. A read that opened it and waited for a writer would hang the test.
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  EXPECT_FALSE(settings.TryLoad().has_value());  // returns: no wait on the FIFO
  EXPECT_THROW(settings.SetLine(1, "a.kelm"), FileError);
  EXPECT_EQ(std::filesystem::status(path).type(), std::filesystem::file_type::fifo);
}

// SetLine writes into the link's target instead of putting a plain file where the link was.
TEST_F(SettingsFileTest, SetLineThroughALinkKeepsTheLink) {
  std::filesystem::create_directory(dir.path() / "real");
  const std::string real = dir.file("real/settings.ini");
  WriteRaw(real, "game\r\n");
  std::filesystem::create_symlink(real, path);
  settings.SetLine(2, "TCHN");
  EXPECT_TRUE(std::filesystem::is_symlink(path));
  // The target held one line; after index 2 is set it holds eight CRLF lines.
  EXPECT_EQ(ReadRaw(real), "game\r\n\r\nTCHN\r\n\r\n\r\n\r\n\r\n\r\n");
}
#endif

}  // namespace
}  // namespace kelm
