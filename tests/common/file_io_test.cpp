#include "common/file_io.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "temp_dir.h"

#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#endif

namespace kelm {
namespace {

int EntriesIn(const std::filesystem::path& dir) {
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir)) (void)e, ++n;
  return n;
}

TEST(WriteFileAtomically, WritesAndReplacesWholeFiles) {
  test::TempDir dir;
  const std::string path = dir.file("a.kelm");
  WriteFileAtomically(path, "first, rather long content");
  EXPECT_EQ(ReadFileBytes(path), "first, rather long content");
  WriteFileAtomically(path, std::string("x\0y", 3));
  EXPECT_EQ(ReadFileBytes(path), std::string("x\0y", 3));
  WriteFileAtomically(path, "");
  EXPECT_EQ(ReadFileBytes(path), "");
  EXPECT_EQ(EntriesIn(dir.path()), 1);
}

TEST(WriteFileAtomically, MissingFolderFailsAndCreatesNothing) {
  test::TempDir dir;
  EXPECT_THROW(WriteFileAtomically(dir.file("no/such/file"), "x"), FileError);
  EXPECT_EQ(EntriesIn(dir.path()), 0);
}

TEST(WriteFileAtomically, TargetThatCannotBeReplacedStaysAndNoTemporaryRemains) {
  test::TempDir dir;
  const std::string path = dir.file("busy");
  std::filesystem::create_directory(path);
  WriteFileAtomically(dir.file("busy/inside"), "kept");
  EXPECT_THROW(WriteFileAtomically(path, "new"), FileError);
  EXPECT_EQ(ReadFileBytes(dir.file("busy/inside")), "kept");
  EXPECT_EQ(EntriesIn(dir.path()), 1);
}

#ifndef _WIN32
// A write that fails part way (here: the file size limit) leaves the old file.
TEST(WriteFileAtomically, FailedWriteLeavesTheOldFile) {
  test::TempDir dir;
  const std::string path = dir.file("settings.ini");
  WriteFileAtomically(path, "old content");

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  bool threw = false;
  try {
    WriteFileAtomically(path, std::string(64 * 1024, 'n'));
  } catch (const FileError&) {
    threw = true;
  }
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, oldHandler);

  EXPECT_TRUE(threw);
  EXPECT_EQ(ReadFileBytes(path), "old content");
  EXPECT_EQ(EntriesIn(dir.path()), 1);
}
#endif

TEST(ReadFileBytes, MissingFileOrFolderGivesNothing) {
  test::TempDir dir;
  EXPECT_FALSE(ReadFileBytes(dir.file("missing")).has_value());
  EXPECT_FALSE(ReadFileBytes(dir.str()).has_value());
}

TEST(ReadFileBytes, Utf8Names) {
  test::TempDir dir;
  const std::string path = dir.file("配置.kelm");
  WriteFileAtomically(path, "x");
  EXPECT_EQ(ReadFileBytes(path), "x");
}

}  // namespace
}  // namespace kelm
