/*
 * Checks the path helpers against tables of inputs and expected outputs: the extension of a name,
 * splitting a path into folder and name, conversion to the system's separators, joining onto a
 * program folder, and a UTF-8 round trip. Each loop streams the input with a failing expectation,
 * so the failing case is named.
 */
#include "common/paths.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

// The extension runs from the last dot to the end, with the dot included and the case kept. A name
// without a dot comes back whole.
TEST(FileExtensionOf, Cases) {
  const struct {
    std::string name, ext;
  } cases[] = {
      {"C:\\configs\\my.kelm", ".kelm"},
      {"a.Kelm", ".Kelm"},
      {"noext", "noext"},
      {"archive.tar.gz", ".gz"},
      {"C:\\v1.2\\readme", ".2\\readme"},  // a folder's "." counts when the name has none
      {"配置.seal", ".seal"},
      {"name.", "."},
  };
  for (const auto& c : cases) EXPECT_EQ(FileExtensionOf(c.name), c.ext) << c.name;
}

TEST(SplitAtLastSeparator, FolderKeepsItsSeparator) {
  struct Case { const char* path, *folder, *name; } cases[] = {
      {"C:\\Games\\Dorv8\\DORV8QX.EXE", "C:\\Games\\Dorv8\\", "DORV8QX.EXE"},
      {"/home/p/dorv8/dorv8qx.exe", "/home/p/dorv8/", "dorv8qx.exe"},
      {"dorv8qx.exe", "", "dorv8qx.exe"},
      {"", "", ""},
      {"C:\\dir/", "C:\\dir/", ""},
      {"D:\\游戏\\三国\\DORV8QX.EXE", "D:\\游戏\\三国\\", "DORV8QX.EXE"},
  };
  for (const auto& c : cases) {
    auto [folder, name] = SplitAtLastSeparator(c.path);
    EXPECT_EQ(folder, c.folder) << c.path;
    EXPECT_EQ(name, c.name) << c.path;
  }
}


// Elsewhere than Windows, each backslash becomes a slash. A leading backslash on the joined part
// does not double the root, so "/" joined with "\DORV8KELM.ini" gives "/DORV8KELM.ini".
TEST(NativePath, SeparatorsOfTheSystem) {
#ifdef _WIN32
  EXPECT_EQ(NativePath("C:\\a\\b.ini"), "C:\\a\\b.ini");
  EXPECT_EQ(JoinAppPath("C:\\kelm", "\\customize\\x.kcp"), "C:\\kelm\\customize\\x.kcp");
#else
  EXPECT_EQ(NativePath("/opt/kelm\\customize\\x.kcp"), "/opt/kelm/customize/x.kcp");
  EXPECT_EQ(JoinAppPath("/opt/kelm", "\\customize\\x.kcp"), "/opt/kelm/customize/x.kcp");
  EXPECT_EQ(JoinAppPath("/", "\\DORV8KELM.ini"), "/DORV8KELM.ini");
#endif
}

TEST(PathFromUtf8, RoundTrip) {
  EXPECT_EQ(Utf8FromPath(PathFromUtf8("配置/默认.kelm")), "配置/默认.kelm");
}

}  // namespace
}  // namespace kelm
