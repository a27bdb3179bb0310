// The backend of this platform against the stand-in game: a real process
// with the game's address ranges.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/find_process.h"
#include "platform/native.h"
#include "standin/standin_runner.h"

namespace kelm::platform {
namespace {

using test::StandIn;
using test::StandInOptions;

// b starts zeroed. `ok` is true only when the read succeeds with all four bytes. The bytes are
// joined little-endian, and b[3] is widened before the 24-bit shift so it cannot land in an int's
// sign bit.
std::uint32_t ReadWord(Process& process, std::uint32_t address, bool* ok = nullptr) {
  std::uint8_t b[4] = {};
  const IoResult r = process.Read(address, b, 4);
  if (ok) *ok = r.ok && r.bytes == 4;
  return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

// Opens the game through the native system and checks the id it reports. The handle is returned
// even when null, so callers can ASSERT on it.
std::unique_ptr<Process> OpenStandIn(StandIn& game) {
  std::unique_ptr<Process> process = NativeProcessSystem()->Open(game.Id());
  EXPECT_TRUE(process);
  if (process) {
    EXPECT_EQ(process->Id(), game.Id());
  }
  return process;
}

TEST(NativeProcessTest, TheSystemListNamesTheStandInAsTheGame) {
  StandIn game;
  const std::vector<ProcessEntry> all = NativeProcessSystem()->List();
  // The game must appear in the system-wide list under a name that matches kGameExeName, and
  // FindProcess must pick it out of the game's own process list.
  const auto it = std::find_if(all.begin(), all.end(), [&](const ProcessEntry& e) { return e.id == game.Id(); });
  ASSERT_NE(it, all.end());
  EXPECT_TRUE(ExeNameMatches(it->exeName, kGameExeName)) << it->exeName;

  const auto found = FindProcess(game.Processes(), kGameExeName);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->id, game.Id());
}

// The options the game is started with, and the words expected at 0x7201958, 0x720195C and
// 0x7201960.
struct MailboxCase {
  StandInOptions options;
  std::uint32_t marker;
  std::uint32_t first;
  std::uint32_t second;
};

class NativeMailboxTest : public testing::TestWithParam<MailboxCase> {};

TEST_P(NativeMailboxTest, ReadsTheWordsTheGameSet) {
  StandIn game(GetParam().options);
  std::unique_ptr<Process> process = OpenStandIn(game);
  ASSERT_TRUE(process);
  bool ok = false;
  // Only this first read has its success checked. The word at 0x7201954, just before the three,
  // must read 0.
  EXPECT_EQ(ReadWord(*process, 0x7201958, &ok), GetParam().marker);
  EXPECT_TRUE(ok);
  EXPECT_EQ(ReadWord(*process, 0x720195C), GetParam().first);
  EXPECT_EQ(ReadWord(*process, 0x7201960), GetParam().second);
  EXPECT_EQ(ReadWord(*process, 0x7201954), 0u);
  char mz[2] = {};
  // The image at 0x400000 must start with the "MZ" executable header.
  EXPECT_TRUE(process->Read(0x400000, mz, 2).ok);
  EXPECT_EQ(std::string(mz, 2), "MZ");
}

INSTANTIATE_TEST_SUITE_P(
    Options, NativeMailboxTest,
    testing::Values(MailboxCase{{}, 0x0079C134, 0, 1},
                    MailboxCase{{.versionMarker = 0x12345678, .dataLoaded = false}, 0x12345678, 0xFFFFFFFF, 0}));

// What the game changes after the attach is what a later read sees.
TEST(NativeProcessTest, DataBecomeLoadedWhenTheGameSaysSo) {
  // The same handle is read before and after each change, with no reopening in between.
  StandIn game({.dataLoaded = false, .markerWritten = false});
  std::unique_ptr<Process> process = OpenStandIn(game);
  ASSERT_TRUE(process);
  EXPECT_EQ(ReadWord(*process, 0x7201958), 0u);
  EXPECT_EQ(ReadWord(*process, 0x720195C), 0xFFFFFFFFu);
  ASSERT_TRUE(game.WriteMarker());
  EXPECT_EQ(ReadWord(*process, 0x7201958), 0x0079C134u);
  EXPECT_EQ(ReadWord(*process, 0x7201960), 0u);
  ASSERT_TRUE(game.LoadData());
  EXPECT_EQ(ReadWord(*process, 0x720195C), 0u);
  EXPECT_EQ(ReadWord(*process, 0x7201960), 1u);
}

TEST(NativeProcessTest, WritesReachTheGameAlsoOnReadOnlyImagePages) {
  StandIn game;
  std::unique_ptr<Process> process = OpenStandIn(game);
  ASSERT_TRUE(process);
  struct Site {
    std::uint32_t address;
    std::vector<std::uint8_t> bytes;
  };
  // Each site is a read-only or boundary case for the write.
  const Site sites[] = {
      {test::kStandInFreeStart, {0x55, 0x8B, 0xEC, 0x90}},  // an image page
      {0x55FFFE, {0xE9, 0x01, 0x02, 0x03, 0x04, 0xCC}},      // across two image pages
      {0x89FFFE, {0x11, 0x22, 0x33, 0x44}},                  // across the image's end
      {0x7201954, {0x78, 0x56, 0x34, 0x12}},                 // the data range
  };
  for (const Site& site : sites) {
    // Every write must report its full length, and reading it back through the same handle must
    // give the same bytes.
    const IoResult w = process->Write(site.address, site.bytes.data(), site.bytes.size());
    EXPECT_TRUE(w.ok) << std::hex << site.address;
    EXPECT_EQ(w.bytes, site.bytes.size());
    std::vector<std::uint8_t> back(site.bytes.size());
    EXPECT_TRUE(process->Read(site.address, back.data(), back.size()).ok);
    EXPECT_EQ(back, site.bytes) << std::hex << site.address;
  }
  // The game sees them too.
  EXPECT_EQ(game.WordAt(0x55FFFE), 0x030201E9u);
  EXPECT_EQ(game.WordAt(0x560000), 0xCC040302u);
  EXPECT_EQ(game.WordAt(0x7201954), 0x12345678u);
  EXPECT_TRUE(game.Responds());
}

TEST(NativeProcessTest, ABatchOfRunsReachesDataAndCodePagesAndCountsEachRunThatFails) {
  StandIn game;
  std::unique_ptr<Process> process = OpenStandIn(game);
  ASSERT_TRUE(process);
  std::vector<std::vector<std::uint8_t>> bytes;
  std::vector<WriteRun> runs;
  // Each word becomes four little-endian bytes kept in `bytes`. The run's data pointer is left
  // null until every entry exists.
  auto add = [&](std::uint32_t address, std::uint32_t word) {
    bytes.push_back({static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8),
                     static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 24)});
    runs.push_back({address, nullptr, 4});
  };
  add(test::kStandInFreeStart, 0x11111111);  // code page
  // 3000 four-byte runs, 8 bytes apart, spread over 24000 bytes of data pages starting at
  // 0x7000000.
  for (std::uint32_t i = 0; i < 3000; ++i) add(0x7000000 + 8 * i, 0x22000000 + i);  // data pages
  add(0x1000, 0x33333333);                    // unmapped
  add(0x89FFFE, 0x44444444);                  // across the image's end
  add(0x7201954, 0x55555555);
  // The pointers are set only now, after `bytes` has stopped growing.
  for (std::size_t i = 0; i < runs.size(); ++i) runs[i].data = bytes[i].data();

  const RunsResult r = process->WriteRuns(runs);
  // Of the 3005 runs, only the one at unmapped 0x1000 fails; the run across the image's end
  // succeeds.
  EXPECT_EQ(r.failed, 1);
  EXPECT_EQ(game.WordAt(test::kStandInFreeStart), 0x11111111u);
  EXPECT_EQ(game.WordAt(0x7000000), 0x22000000u);
  EXPECT_EQ(game.WordAt(0x7000000 + 8 * 2999), 0x22000000u + 2999);
  EXPECT_EQ(game.WordAt(0x89FFFE), 0x44444444u);
  EXPECT_EQ(game.WordAt(0x7201954), 0x55555555u);
#if defined(__linux__)
  // On Linux the 3005 runs take fewer than 20 calls. Elsewhere every run takes at least one call.
  EXPECT_LT(r.calls, 20);  // the data runs go in batches
#else
  EXPECT_GE(r.calls, static_cast<int>(runs.size()));
#endif
}

#if defined(__linux__)
// The mappings are known from the first batch on; a block allocated after
// it is writable memory like the rest, and its runs go in batches too.
TEST(NativeProcessTest, RunsIntoABlockAllocatedAfterAnEarlierBatchGoInBatches) {
  StandIn game;
  std::unique_ptr<Process> process = OpenStandIn(game);
  ASSERT_TRUE(process);
  const std::uint8_t first[] = {1, 2, 3, 4};
  const WriteRun one[] = {{0x7000000, first, 4}};
  // This first batch is what makes the mappings known.
  ASSERT_EQ(process->WriteRuns(one).failed, 0);

  const std::optional<std::uint32_t> block = process->Allocate(0x10000);
  ASSERT_TRUE(block.has_value());
  // 2000 runs, 8 bytes apart, span 16000 bytes, which fits in the 0x10000-byte block.
  std::vector<std::uint32_t> words(2000);
  std::vector<WriteRun> runs;
  for (std::uint32_t i = 0; i < words.size(); ++i) {
    words[i] = 0x66000000 + i;
    runs.push_back({*block + 8 * i, reinterpret_cast<const std::uint8_t*>(&words[i]), 4});
  }
  const RunsResult r = process->WriteRuns(runs);
  EXPECT_EQ(r.failed, 0);
  EXPECT_LT(r.calls, 20);
  EXPECT_EQ(game.WordAt(*block + 8 * 1999), 0x66000000u + 1999);
}
#endif

TEST(NativeProcessTest, UnmappedMemoryFails) {
  StandIn game;
  std::unique_ptr<Process> process = OpenStandIn(game);
  ASSERT_TRUE(process);
  std::uint8_t b[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  // Address 0x1000 is not mapped, so both the read and the write must fail.
  EXPECT_FALSE(process->Read(0x1000, b, 4).ok);
  EXPECT_FALSE(process->Write(0x1000, b, 4).ok);
}

TEST(NativeProcessTest, AllocatesExecutableMemoryBelowFourGiB) {
  StandIn game;
  std::unique_ptr<Process> process = OpenStandIn(game);
  ASSERT_TRUE(process);
  const std::optional<std::uint32_t> block = process->Allocate(0x100000);
  ASSERT_TRUE(block.has_value());
  EXPECT_NE(*block, 0u);
  // The block must be nonzero and end at or below 4 GiB, compared in 64 bits so the sum cannot
  // wrap.
  EXPECT_LE(static_cast<std::uint64_t>(*block) + 0x100000, 0x100000000ull);

  // mov eax, 0x12345678 / ret, at the block's last bytes: all of it is
  // committed, writable and executable, and the game runs it.
  const std::uint8_t code[] = {0xB8, 0x78, 0x56, 0x34, 0x12, 0xC3};
  // The code goes at the block's last six bytes, so the whole block's end must be usable.
  const std::uint32_t at = *block + 0x100000 - sizeof code;
  ASSERT_TRUE(process->Write(at, code, sizeof code).ok);
  // The block's first word is still zero, so a fresh block reads as zero.
  EXPECT_EQ(ReadWord(*process, *block), 0u);
  // Call runs the code inside the game and returns the value the code leaves, 0x12345678.
  EXPECT_EQ(game.Call(at), 0x12345678u);

  const std::optional<std::uint32_t> second = process->Allocate(0x1000000);
  ASSERT_TRUE(second.has_value());
  // The second block must lie wholly after or wholly before the first, and also end below 4 GiB.
  EXPECT_TRUE(*second >= *block + 0x100000 || *second + 0x1000000ull <= *block);
  EXPECT_LE(static_cast<std::uint64_t>(*second) + 0x1000000, 0x100000000ull);
  EXPECT_TRUE(game.Responds());
}

TEST(NativeProcessTest, AnEndedGameIsGoneAndItsHandleFails) {
  auto game = std::make_unique<StandIn>();
  const std::uint32_t id = game->Id();
  std::unique_ptr<Process> process = OpenStandIn(*game);
  ASSERT_TRUE(process);
  game->End();
  // The process list is taken after the game has ended.
  auto system = NativeProcessSystem();
  const std::vector<ProcessEntry> all = system->List();
  EXPECT_TRUE(std::none_of(all.begin(), all.end(), [&](const ProcessEntry& e) { return e.id == id; }));
  bool ok = true;
  ReadWord(*process, 0x7201958, &ok);
  EXPECT_FALSE(ok);
  const std::uint8_t b[4] = {};
  EXPECT_FALSE(process->Write(0x7201954, b, 4).ok);
  EXPECT_FALSE(process->Allocate(0x100000).has_value());
  // Linux refuses to open it; Windows may still give a handle to the
  // ended process, but nothing can be read through it.
  process.reset();
  if (std::unique_ptr<Process> again = system->Open(id)) {
    ReadWord(*again, 0x7201958, &ok);
    EXPECT_FALSE(ok);
  }
}

}  // namespace
}  // namespace kelm::platform
