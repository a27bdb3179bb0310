/*
 * Tests the file helpers. WriteFileAtomically writes new bytes to a temporary file beside the
 * target and moves it over the target only after writing, and an optional check, have succeeded.
 * ReadFileBytes and ReadRegularFile read a whole regular file under a size limit and report why
 * they refused. PositionedFile opens a file once and reads exact byte ranges from it. Most tests
 * end by counting the entries in the test folder, because a leftover temporary file would raise
 * that count. The POSIX-only tests use resource limits, file modes, FIFOs, devices and links to
 * force failures that a plain folder cannot.
 */
#include "common/file_io.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "temp_dir.h"

#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#endif

namespace kelm {
namespace {

// Counts the entries directly inside dir without descending into subfolders. The tests use the
// count to show that no temporary file was left beside the target.
int EntriesIn(const std::filesystem::path& dir) {
  int n = 0;
  // The loop only counts iterations; (void)e just marks the entry as deliberately unused.
  for (const auto& e : std::filesystem::directory_iterator(dir)) (void)e, ++n;
  return n;
}

// The later contents are shorter than the first, so a stale tail left from an earlier write would
// show in the read. The embedded NUL shows that the length comes from the string and not from a
// terminator.
TEST(WriteFileAtomically, WritesAndReplacesWholeFiles) {
  test::TempDir dir;
  const std::string path = dir.file("a.kelm");
  WriteFileAtomically(path, "first, rather long content");
  EXPECT_EQ(ReadFileBytes(path), "first, rather long content");
  WriteFileAtomically(path, std::string("x\0y", 3));
  EXPECT_EQ(ReadFileBytes(path), std::string("x\0y", 3));
  WriteFileAtomically(path, "");
  EXPECT_EQ(ReadFileBytes(path), "");
  // One entry means every replacement left no temporary file behind.
  EXPECT_EQ(EntriesIn(dir.path()), 1);
}

TEST(WriteFileAtomically, MissingFolderFailsAndCreatesNothing) {
  test::TempDir dir;
  // The missing folders are not created, so the test folder stays empty: no folders and no
  // temporary.
  EXPECT_THROW(WriteFileAtomically(dir.file("no/such/file"), "x"), FileError);
  EXPECT_EQ(EntriesIn(dir.path()), 0);
}

// The target is a non-empty folder, which a file cannot replace. The file inside it proves the
// folder was left intact.
TEST(WriteFileAtomically, TargetThatCannotBeReplacedStaysAndNoTemporaryRemains) {
  test::TempDir dir;
  const std::string path = dir.file("busy");
  std::filesystem::create_directory(path);
  WriteFileAtomically(dir.file("busy/inside"), "kept");
  EXPECT_THROW(WriteFileAtomically(path, "new"), FileError);
  EXPECT_EQ(ReadFileBytes(dir.file("busy/inside")), "kept");
  // Only the folder "busy" remains at the top level.
  EXPECT_EQ(EntriesIn(dir.path()), 1);
}

#ifndef _WIN32
// A write that fails part way (here: the file size limit) leaves the old file.
TEST(WriteFileAtomically, FailedWriteLeavesTheOldFile) {
  test::TempDir dir;
  const std::string path = dir.file("settings.ini");
  WriteFileAtomically(path, "old content");

  // The current file size limit is saved so it can be restored exactly once the write has been
  // tried.
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // SIGXFSZ is ignored so that exceeding the limit makes the write return an error instead of
  // killing the test process.
  auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 4096;
  // With a 4096-byte limit, writing the 64 KiB content (65536 bytes) must fail part way through.
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  bool threw = false;
  try {
    WriteFileAtomically(path, std::string(64 * 1024, 'n'));
  } catch (const FileError&) {
    threw = true;
  }
  // The limit and the signal handler are restored before any expectation runs, so later tests
  // never run under the small limit.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, oldHandler);

  EXPECT_TRUE(threw);
  // The old content survives and the temporary is gone, leaving one entry.
  EXPECT_EQ(ReadFileBytes(path), "old content");
  EXPECT_EQ(EntriesIn(dir.path()), 1);
}
#endif

// The check runs while the bytes go to the temporary file beside the target,
// before anything is moved: the target still holds the old bytes.
TEST(WriteFileAtomicallyWithCheck, ChecksBeforeMovingAndWritesWhatPassed) {
  test::TempDir dir;
  const std::string path = dir.file("a.kelm");
  WriteFileAtomically(path, "old");
  int runs = 0;
  // The check is a callable taking no arguments. Because it runs inside the write, reading the
  // target from within it shows the state before the move.
  WriteFileAtomically(path, "new bytes", [&] {
    ++runs;
    EXPECT_EQ(ReadFileBytes(path), "old");
    EXPECT_EQ(EntriesIn(dir.path()), 2);  // the target and the file beside it
  });
  // The check ran exactly once.
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(ReadFileBytes(path), "new bytes");
  EXPECT_EQ(EntriesIn(dir.path()), 1);
}

// A separate exception type lets the test tell an error raised by the check apart from FileError.
struct CheckFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What the check raises passes on, and it wins over a write that failed;
// either way the target is as it was and no temporary file remains.
TEST(WriteFileAtomicallyWithCheck, FailuresLeaveTheTargetAndTellTheCheckFirst) {
  // Each row states whether a target exists beforehand, whether the check throws, and which
  // outcome is expected.
  enum class Outcome { kWritten, kFileError, kCheckFailed };
  const struct {
    const char* what;
    const char* name;  // inside the test's folder
    bool existing;     // the target holds "old" before the write
    bool checkFails;
    Outcome outcome;
  } cases[] = {
      {"passing check replaces", "a", true, false, Outcome::kWritten},
      {"passing check creates", "a", false, false, Outcome::kWritten},
      {"failing check keeps the old file", "a", true, true, Outcome::kCheckFailed},
      {"failing check creates nothing", "a", false, true, Outcome::kCheckFailed},
      {"missing folder, passing check", "no/such/a", false, false, Outcome::kFileError},
      {"missing folder, failing check", "no/such/a", false, true, Outcome::kCheckFailed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh TempDir per row makes every entry count start from zero.
    test::TempDir dir;
    const std::string path = dir.file(c.name);
    if (c.existing) WriteFileAtomically(path, "old");
    int runs = 0;
    Outcome outcome = Outcome::kWritten;
    try {
      WriteFileAtomically(path, "new", [&] {
        ++runs;
        if (c.checkFails) throw CheckFailed("refused");
      });
    } catch (const CheckFailed&) {
      outcome = Outcome::kCheckFailed;
    } catch (const FileError&) {
      outcome = Outcome::kFileError;
    }
    EXPECT_EQ(outcome, c.outcome);
    // runs is 1 in every row, including both missing-folder rows, so the check is called even when
    // the folder does not exist.
    EXPECT_EQ(runs, 1);
    if (c.outcome == Outcome::kWritten) {
      EXPECT_EQ(ReadFileBytes(path), "new");
    } else if (c.existing) {
      EXPECT_EQ(ReadFileBytes(path), "old");
    } else {
      EXPECT_FALSE(std::filesystem::exists(path));
    }
    // Example: for "missing folder, passing check", existing is false and the outcome is
    // kFileError, so the expected count is 0, because the "no" folder is never made.
    EXPECT_EQ(EntriesIn(dir.path()), c.existing || c.outcome == Outcome::kWritten ? 1 : 0);
  }
}

#ifndef _WIN32
// A read-only target is refused as without a check, after the check ran.
TEST(WriteFileAtomicallyWithCheck, AReadOnlyTargetIsRefusedAfterTheCheck) {
  test::TempDir dir;
  const std::string path = dir.file("ro.kelm");
  WriteFileAtomically(path, "old");
  // Mode 0444 removes every write bit; the check is still expected to run before the refusal.
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  int runs = 0;
  EXPECT_THROW(WriteFileAtomically(path, "new", [&] { ++runs; }), FileError);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(ReadFileBytes(path), "old");
  EXPECT_EQ(EntriesIn(dir.path()), 1);
}
#endif

TEST(ReadFileBytes, MissingFileOrFolderGivesNothing) {
  test::TempDir dir;
  EXPECT_FALSE(ReadFileBytes(dir.file("missing")).has_value());
  // dir.str() names the folder itself, which also yields no value.
  EXPECT_FALSE(ReadFileBytes(dir.str()).has_value());
}

TEST(ReadFileBytes, Utf8Names) {
  test::TempDir dir;
  // The name holds non-ASCII UTF-8 bytes; writing and reading back through the same string shows
  // both functions resolve it to the same file.
  const std::string path = dir.file("配置.kelm");
  WriteFileAtomically(path, "x");
  EXPECT_EQ(ReadFileBytes(path), "x");
}

// The limit is inclusive: the 10-byte file is read at limit 10 and refused at 9. A limit of 0
// refuses it but still allows an empty file.
TEST(ReadRegularFile, TellsWhyAndHoldsTheLimitExactly) {
  test::TempDir dir;
  const std::string path = dir.file("ten");
  WriteFileAtomically(path, "0123456789");
  const struct {
    std::string path;
    std::size_t limit;
    ReadFailure failure;
  } cases[] = {
      {path, 10, ReadFailure::kNone},
      {path, 9, ReadFailure::kTooLarge},
      {path, 0, ReadFailure::kTooLarge},
      {dir.file("missing"), 10, ReadFailure::kMissing},
      {dir.file("missing/below"), 10, ReadFailure::kMissing},
      {dir.str(), 10, ReadFailure::kNotRegularFile},
  };
  for (const auto& c : cases) {
    // The tests expect bytes to be set exactly when failure is kNone, as the following check
    // states.
    const FileRead read = ReadRegularFile(c.path, c.limit);
    EXPECT_EQ(read.failure, c.failure) << c.path << " limit " << c.limit;
    EXPECT_EQ(read.bytes.has_value(), c.failure == ReadFailure::kNone) << c.path;
  }
  EXPECT_EQ(ReadRegularFile(path, 10).bytes, "0123456789");
  // Emptying the file shows that a 0 limit yields an empty string rather than no value.
  WriteFileAtomically(path, "");
  EXPECT_EQ(ReadRegularFile(path, 0).bytes, "");
}

TEST(PositionedFile, ReadsWholeRangesOnlyAndRefusesAsTheReaderDoes) {
  test::TempDir dir;
  const std::string path = dir.file("index");
  WriteFileAtomically(path, "0123456789");
  PositionedFile file(path);
  ASSERT_TRUE(file.IsOpen());
  EXPECT_EQ(file.Size(), 10u);
  // Example: offset 7 with count 4 needs bytes 7 through 10, but the last byte is at 9, so the
  // read gives nothing rather than 3 bytes. Offset 10 with count 0 is the empty range at the end
  // and succeeds. 1 << 40 lies far past the size.
  const struct {
    std::uint64_t offset;
    std::size_t count;
    std::optional<std::string> bytes;
  } reads[] = {
      {0, 4, "0123"}, {6, 4, "6789"}, {10, 0, ""}, {7, 4, std::nullopt},  // runs past the end
      {10, 1, std::nullopt}, {std::uint64_t{1} << 40, 8, std::nullopt},
  };
  for (const auto& r : reads) EXPECT_EQ(file.ReadAt(r.offset, r.count), r.bytes) << r.offset << "+" << r.count;

  const struct {
    std::string path;
    ReadFailure failure;
  } refused[] = {
      {dir.file("missing"), ReadFailure::kMissing},
      {dir.file("missing/below"), ReadFailure::kMissing},
      {dir.str(), ReadFailure::kNotRegularFile},
  };
  // A refused open reports size 0 and refuses every read, mirroring ReadRegularFile's failure
  // codes.
  for (const auto& c : refused) {
    PositionedFile none(c.path);
    EXPECT_EQ(none.Failure(), c.failure) << c.path;
    EXPECT_EQ(none.Size(), 0u);
    EXPECT_EQ(none.ReadAt(0, 1), std::nullopt);
  }
}

#ifndef _WIN32

// ru_maxrss is the peak resident size (in KiB on Linux) and never falls. A rise across a call
// therefore shows how much memory that call made resident.
long MaxResidentKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// A FIFO blocks an open for reading until a writer comes; the read must be
// refused without waiting. Should it wait, a writer is opened after a while
// to release it, and the test fails instead of hanging.
TEST(ReadRegularFile, RefusesAFifoWithoutWaitingOnIt) {
  test::TempDir dir;
  const std::string fifo = dir.file("pipe.kelm");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string link = dir.file("link.kelm");
  // The link shows that the refusal still holds after a symlink is followed.
  std::filesystem::create_symlink(fifo, link);
  for (const std::string& path : {fifo, link}) {
    // launch::async runs the read on its own thread, so this thread can time it out.
    auto read = std::async(std::launch::async, [&] { return ReadRegularFile(path, 1024); });
    if (read.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
      // A non-blocking open for writing succeeds only while a reader is waiting in open. That
      // releases the stuck read so the test can fail instead of hanging.
      const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
      ADD_FAILURE() << "the read waited on the FIFO " << path;
      // The future must finish before the loop moves on, because its lambda captures path by
      // reference.
      read.wait();
      if (writer >= 0) close(writer);
      continue;
    }
    EXPECT_EQ(read.get().failure, ReadFailure::kNotRegularFile) << path;
    // The same wait-and-release guard applies to opening a PositionedFile on the FIFO.
    auto opened = std::async(std::launch::async, [&] { return PositionedFile(path).Failure(); });
    if (opened.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
      const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
      ADD_FAILURE() << "the positioned open waited on the FIFO " << path;
      opened.wait();
      if (writer >= 0) close(writer);
      continue;
    }
    EXPECT_EQ(opened.get(), ReadFailure::kNotRegularFile) << path;
  }
}

// /dev/zero claims no size and never ends; behind a link it is still no
// regular file, and nothing of it is read.
TEST(ReadRegularFile, RefusesDevicesBehindLinksWithoutReading) {
  test::TempDir dir;
  const std::string link = dir.file("zero.kelm");
  std::filesystem::create_symlink("/dev/zero", link);
  const long before = MaxResidentKiB();
  // The limit is 16 MiB. Reading /dev/zero could fill that, so resident growth staying under 4 MiB
  // (4 * 1024 KiB) shows nothing was read.
  const FileRead read = ReadRegularFile(link, 16u << 20);
  EXPECT_EQ(read.failure, ReadFailure::kNotRegularFile);
  EXPECT_LT(MaxResidentKiB() - before, 4 * 1024) << "KiB grown";
  // /dev/null reached directly is also refused.
  EXPECT_EQ(ReadRegularFile("/dev/null", 10).failure, ReadFailure::kNotRegularFile);
  EXPECT_EQ(PositionedFile(link).Failure(), ReadFailure::kNotRegularFile);
}

TEST(ReadRegularFile, FollowsLinksToRegularFilesAndRefusesLoops) {
  test::TempDir dir;
  WriteFileAtomically(dir.file("real"), "content");
  // Relative link targets resolve against the link's folder; "two" reaches "real" through "one".
  std::filesystem::create_symlink("real", dir.file("one"));
  std::filesystem::create_symlink("one", dir.file("two"));
  EXPECT_EQ(ReadRegularFile(dir.file("two"), 100).bytes, "content");
  std::filesystem::create_symlink("loop-b", dir.file("loop-a"));
  std::filesystem::create_symlink("loop-a", dir.file("loop-b"));
  // A loop of links is reported as unreadable, while a dangling link is reported as missing.
  EXPECT_EQ(ReadRegularFile(dir.file("loop-a"), 100).failure, ReadFailure::kUnreadable);
  std::filesystem::create_symlink("nowhere", dir.file("dangling"));
  EXPECT_EQ(ReadRegularFile(dir.file("dangling"), 100).failure, ReadFailure::kMissing);
}

// A sparse file claims far more than the limit and is refused without
// being read.
TEST(ReadRegularFile, RefusesALargeFileByItsSize) {
  test::TempDir dir;
  const std::string path = dir.file("huge.kelm");
  WriteFileAtomically(path, "");
  // 1 << 32 is 4 GiB of holes against a 16 MiB limit. The file must be refused by its size, with
  // resident growth staying under 4 MiB.
  std::filesystem::resize_file(path, std::uintmax_t{1} << 32);
  const long before = MaxResidentKiB();
  EXPECT_EQ(ReadRegularFile(path, 16u << 20).failure, ReadFailure::kTooLarge);
  EXPECT_LT(MaxResidentKiB() - before, 4 * 1024) << "KiB grown";
}

// Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type
// bits, so the result compares directly with the values given to chmod.
mode_t ModeOf(const std::string& path) {
  struct stat status {};
  // EXPECT rather than ASSERT records a failed stat but still returns a value.
  EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
  return status.st_mode & 07777;
}

TEST(WriteFileAtomically, WritesThroughLinksAndKeepsThem) {
  test::TempDir dir;
  std::filesystem::create_directory(dir.file("store"));
  const std::string target = dir.file("store/real.kelm");
  WriteFileAtomically(target, "old");
  // This link's target is relative to its own folder; the next link points at it by absolute path,
  // forming a chain.
  std::filesystem::create_symlink("store/real.kelm", dir.file("near.kelm"));  // relative to its folder
  std::filesystem::create_symlink(dir.file("near.kelm"), dir.file("far.kelm"));  // a chain

  WriteFileAtomically(dir.file("near.kelm"), "through one");
  // The link itself stays a link; only the file at the end of the chain is replaced.
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("near.kelm")));
  EXPECT_EQ(ReadFileBytes(target), "through one");
  WriteFileAtomically(dir.file("far.kelm"), "through two");
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("far.kelm")));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("near.kelm")));
  EXPECT_EQ(ReadFileBytes(target), "through two");
  // The entries are store, near.kelm and far.kelm, and store holds only real.kelm, so no temporary
  // was left in either folder.
  EXPECT_EQ(EntriesIn(dir.path()), 3);
  EXPECT_EQ(EntriesIn(dir.path() / "store"), 1);
}

TEST(WriteFileAtomically, DanglingLinkCreatesItsTarget) {
  test::TempDir dir;
  std::filesystem::create_symlink("later.kelm", dir.file("link.kelm"));
  // The write follows the dangling link and creates later.kelm, leaving the link in place.
  WriteFileAtomically(dir.file("link.kelm"), "new");
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.kelm")));
  EXPECT_EQ(ReadFileBytes(dir.file("later.kelm")), "new");
}

TEST(WriteFileAtomically, LoopOfLinksWritesNothing) {
  test::TempDir dir;
  std::filesystem::create_symlink("b", dir.file("a"));
  std::filesystem::create_symlink("a", dir.file("b"));
  EXPECT_THROW(WriteFileAtomically(dir.file("a"), "x"), FileError);
  // Only the two links remain; nothing was created beside them.
  EXPECT_EQ(EntriesIn(dir.path()), 2);
}

TEST(WriteFileAtomically, KeepsTheReplacedFilesMode) {
  test::TempDir dir;
  // 0200 is write-only for the owner. It is writable, so the write is allowed, but the mode must
  // survive the replacement unchanged.
  for (mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0755}, mode_t{0200}}) {
    // to_string prints the mode in decimal, so 0600 gives the name "mode384".
    const std::string path = dir.file("mode" + std::to_string(mode));
    WriteFileAtomically(path, "first");
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
    const std::string link = path + ".link";
    std::filesystem::create_symlink(path, link);
    WriteFileAtomically(path, "second");
    EXPECT_EQ(ModeOf(path), mode);
    // Writing through the link must also keep the mode of the real file.
    WriteFileAtomically(link, "third");
    EXPECT_EQ(ModeOf(path), mode);
    EXPECT_EQ(ReadFileBytes(path), "third");
  }
}

// A file made read-only is the user's "do not change": the rename beside it
// would go through, so the write is refused before any temporary is made.
TEST(WriteFileAtomically, AReadOnlyTargetIsRefusedAndLeftUnchanged) {
  test::TempDir dir;
  // 0555 has no write bit, so it counts as read-only just like 0444 and 0400.
  for (mode_t mode : {mode_t{0444}, mode_t{0400}, mode_t{0555}}) {
    const std::string path = dir.file("locked" + std::to_string(mode) + ".kelm");
    WriteFileAtomically(path, "as the user left it");
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
    const std::string link = path + ".link";
    std::filesystem::create_symlink(path, link);
    for (const std::string& target : {path, link}) {
      EXPECT_THROW(WriteFileAtomically(target, "new"), FileError) << target;
      EXPECT_EQ(ReadFileBytes(path), "as the user left it");
      EXPECT_EQ(ModeOf(path), mode);
    }
  }
  // Six entries: the three files and their three links.
  EXPECT_EQ(EntriesIn(dir.path()), 6) << "no temporary left behind";
}

TEST(WriteFileAtomically, NewFileTakesTheUsualMode) {
  test::TempDir dir;
  // umask returns the previous mask, which is restored immediately after the write.
  const mode_t mask = umask(022);
  WriteFileAtomically(dir.file("new"), "x");
  umask(mask);
  // 0644 is 0666 with the 022 bits cleared.
  EXPECT_EQ(ModeOf(dir.file("new")), mode_t{0644});
}

#endif

}  // namespace
}  // namespace kelm
