/*
 * Tests MemoryProcess, an in-memory Process whose memory reads as zero until written, and
 * MemoryProcessSystem, which holds such processes by id. Each MemoryProcess keeps page-wide read
 * and write permissions, a log of writes tagged with the current step, and faults that tests set
 * to fire at a chosen write call. It also hands out aligned blocks below 4 GiB. Handles from Open
 * share the same memory, log and step as the process itself. A handle also keeps the process alive
 * after its system is gone. The system lists processes in the order they were added and counts
 * open handles.
 */
#include "platform/memory/memory_process.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kelm::platform {
namespace {

// The buffer starts as 0xAA, so bytes a read leaves alone stay 0xAA rather than looking like
// zeroed memory. A good read must report all `size` bytes and a refused one must report 0. The
// buffer is returned either way.
Bytes ReadMemory(Process& process, std::uint32_t address, std::size_t size, bool expectOk = true) {
  Bytes out(size, 0xAA);
  const IoResult r = process.Read(address, out.data(), size);
  EXPECT_EQ(r.ok, expectOk);
  EXPECT_EQ(r.bytes, expectOk ? size : 0u);
  return out;
}

TEST(MemoryProcessTest, ReadsZeroUntilWrittenAndKeepsBytesAcrossPages) {
  auto game = std::make_shared<MemoryProcess>();
  EXPECT_EQ(ReadMemory(*game, 0x7201950, 8), Bytes(8, 0));
  const Bytes data = {1, 2, 3, 4, 5, 6};
  // 0x400FFD plus 6 bytes covers 0x400FFD..0x401002, so three bytes land on each side of 0x401000.
  const IoResult w = game->Write(0x400FFD, data.data(), data.size());  // straddles a page edge
  EXPECT_TRUE(w.ok);
  EXPECT_EQ(w.bytes, 6u);
  // Reading from one byte before to one byte after shows the zeros on either side, so nothing
  // spilled past the six bytes.
  EXPECT_EQ(ReadMemory(*game, 0x400FFC, 8), (Bytes{0, 1, 2, 3, 4, 5, 6, 0}));
  EXPECT_EQ(game->Peek(0x400FFD, 6), data);
}

TEST(MemoryProcessTest, RefusedPagesFailTheWholeCallAndChangeNothing) {
  auto game = std::make_shared<MemoryProcess>();
  // Preset fills 0x401FFE..0x402001 without logging a write. SetWritable with a single byte at
  // 0x402000 then locks that whole page.
  game->Preset(0x401FFE, {9, 9, 9, 9});
  game->SetWritable(0x402000, 1, false);
  game->SetReadable(0x403000, 0x1000, false);
  const Bytes data = {1, 2, 3, 4};

  // This write spans 0x401FFE..0x402001 and touches the locked page, so it fails as a whole: the
  // two bytes on the open page stay 9 and the log stays empty.
  const IoResult w = game->Write(0x401FFE, data.data(), data.size());
  EXPECT_FALSE(w.ok);
  EXPECT_EQ(w.bytes, 0u);
  EXPECT_EQ(game->Peek(0x401FFE, 4), (Bytes{9, 9, 9, 9}));
  EXPECT_TRUE(game->Writes().empty());
  EXPECT_TRUE(game->Write(0x401FF0, data.data(), data.size()).ok);  // the page before is fine

  // Two bytes from 0x402FFF reach 0x403000, the first unreadable byte, so the whole read fails.
  ReadMemory(*game, 0x402FFF, 2, false);
  ReadMemory(*game, 0x403FFC, 8, false);
  // 0x404000 is the first byte past the 0x1000-byte unreadable range.
  ReadMemory(*game, 0x404000, 4, true);
  // Unwritable stays readable and the other way round.
  ReadMemory(*game, 0x402000, 4, true);
  EXPECT_TRUE(game->Write(0x403000, data.data(), data.size()).ok);

  // Writability is lifted for the whole page again, so the write refused above now succeeds.
  game->SetWritable(0x402000, 1, true);
  EXPECT_TRUE(game->Write(0x401FFE, data.data(), data.size()).ok);
}

// The faults tests inject, counted in write calls from when they are set,
// a batched write's runs each a call of its own.
TEST(MemoryProcessTest, AChosenWriteFailsOrEndsTheGame) {
  const Bytes data = {1, 2};
  // Three two-byte runs, each on a page of its own.
  const WriteRun runs[] = {{0x401000, data.data(), 2}, {0x402000, data.data(), 2}, {0x403000, data.data(), 2}};
  {
    SCOPED_TRACE("one write fails, the game runs on");
    auto game = std::make_shared<MemoryProcess>();
    EXPECT_TRUE(game->Write(0x400000, data.data(), 2).ok);
    // FailWrite is counted from this point, so the earlier Write does not count. Run one is call 1
    // and run two is call 2, which fails. Run three still goes through, and WriteCalls then totals
    // 1 + 3 = 4.
    game->FailWrite(2);
    const RunsResult r = game->WriteRuns(runs);
    EXPECT_EQ(r.failed, 1);
    EXPECT_EQ(game->Peek(0x401000, 2), data);
    EXPECT_EQ(game->Peek(0x402000, 2), (Bytes{0, 0}));
    EXPECT_EQ(game->Peek(0x403000, 2), data);
    EXPECT_EQ(game->WriteCalls(), 4);
    EXPECT_FALSE(game->Exited());
    EXPECT_TRUE(game->Write(0x402000, data.data(), 2).ok);  // once only
  }
  {
    SCOPED_TRACE("the game ends at a write");
    auto game = std::make_shared<MemoryProcess>();
    // The game exits at run two, so runs two and three fail (failed = 2). All three runs still
    // count as calls, giving WriteCalls 3, and reads fail after the exit.
    game->ExitAtWrite(2);
    EXPECT_EQ(game->WriteRuns(runs).failed, 2);
    EXPECT_EQ(game->Peek(0x401000, 2), data);
    EXPECT_EQ(game->Peek(0x402000, 2), (Bytes{0, 0}));
    EXPECT_TRUE(game->Exited());
    ReadMemory(*game, 0x401000, 2, false);
    EXPECT_EQ(game->WriteCalls(), 3);
  }
  {
    SCOPED_TRACE("a cleared fault");
    auto game = std::make_shared<MemoryProcess>();
    game->ExitAtWrite(1);
    game->FailWrite(1);
    // A count of 0 clears the pending exit and failure, so the next write goes through and the
    // game keeps running.
    game->ExitAtWrite(0);
    game->FailWrite(0);
    EXPECT_TRUE(game->Write(0x400000, data.data(), 2).ok);
    EXPECT_FALSE(game->Exited());
  }
}

TEST(MemoryProcessTest, RangesPastFourGiBFail) {
  auto game = std::make_shared<MemoryProcess>();
  const Bytes data = {1, 2};
  // 0xFFFFFFFF + 2 ends past 2^32 and fails. 0xFFFFFFFE + 2 ends exactly at 4 GiB and is allowed.
  EXPECT_FALSE(game->Write(0xFFFFFFFF, data.data(), 2).ok);
  EXPECT_TRUE(game->Write(0xFFFFFFFE, data.data(), 2).ok);
  Bytes out(2);
  EXPECT_FALSE(game->Read(0xFFFFFFFF, out.data(), 2).ok);
  EXPECT_EQ(ReadMemory(*game, 0xFFFFFFFE, 2), data);
}

TEST(MemoryProcessTest, LogsEveryWriteWithItsStep) {
  auto game = std::make_shared<MemoryProcess>();
  const std::uint8_t a[] = {0xEB, 0xFE};
  const std::uint8_t b[] = {0x90};
  // A write made before any BeginStep is logged with an empty step name.
  game->Write(0x55F013, a, 2);
  game->BeginStep("WriteBasePatches");
  game->Write(0x8E8020, b, 1);
  game->Write(0x55F013, b, 1);
  // The handle shares the process's log and step, so the handle's BeginStep is what game->Step()
  // returns afterwards.
  std::unique_ptr<Process> handle = game->Open();
  handle->BeginStep("WriteGeneralRules");
  handle->Write(0x8E8024, a, 2);
  const std::uint8_t none[1] = {};
  // A zero-length write adds no record.
  handle->Write(0x8E8030, none, 0);  // nothing moved, nothing logged

  const std::vector<WriteRecord> expected = {{0x55F013, {0xEB, 0xFE}, ""},
                                             {0x8E8020, {0x90}, "WriteBasePatches"},
                                             {0x55F013, {0x90}, "WriteBasePatches"},
                                             {0x8E8024, {0xEB, 0xFE}, "WriteGeneralRules"}};
  EXPECT_EQ(game->Writes(), expected);
  EXPECT_EQ(game->WritesOfStep("WriteBasePatches"),
            (std::vector<WriteRecord>{expected[1], expected[2]}));
  EXPECT_EQ(game->Step(), "WriteGeneralRules");

  std::ostringstream text;
  text << expected[0];
  // A record prints as its address in uppercase hex with 0x, then its bytes as uppercase hex
  // pairs, then the quoted step.
  EXPECT_EQ(text.str(), "{0x55F013: EB FE step \"\"}");
}

TEST(MemoryProcessTest, WrittenRunsHoldTheLastBytesJoinedAcrossWrites) {
  auto game = std::make_shared<MemoryProcess>();
  game->Preset(0x500000, {7, 7, 7, 7, 7, 7, 7, 7});  // presets are no writes
  const std::uint8_t first[] = {1, 2, 3};
  const std::uint8_t second[] = {4, 5};
  const std::uint8_t over[] = {9};
  // Trace: 0x400FFE..0x401000 holds 1,2,3. Then 0x401001 is adjacent, so the run grows to five
  // bytes. Next 0x400FFF is replaced by 9, giving 1,9,3,4,5. Finally 0x401010 lies past a gap and
  // starts a run of its own.
  game->Write(0x400FFE, first, 3);   // runs over a page edge
  game->Write(0x401001, second, 2);  // joins the run
  game->Write(0x400FFF, over, 1);    // overwrites inside it
  game->Write(0x401010, over, 1);    // a run of its own
  EXPECT_EQ(game->WrittenRuns(), (ByteRuns{{0x400FFE, {1, 9, 3, 4, 5}}, {0x401010, {9}}}));

  // ClearWrites empties both the log and the merged runs, but the bytes stay in memory.
  game->ClearWrites();
  EXPECT_TRUE(game->Writes().empty());
  EXPECT_TRUE(game->WrittenRuns().empty());
  EXPECT_EQ(game->Peek(0x400FFE, 5), (Bytes{1, 9, 3, 4, 5}));  // memory keeps them
}

TEST(MemoryProcessTest, AllocationsAreDistinctAlignedAndBelowFourGiB) {
  auto game = std::make_shared<MemoryProcess>();
  const auto a = game->Allocate(0x100000);
  const auto b = game->Allocate(0x10);
  const auto c = game->Allocate(0x1000000);
  ASSERT_TRUE(a && b && c);
  // The first block starts at kDefaultAllocationBase. Later blocks follow without overlap, and
  // each starts on a 0x10000 boundary.
  EXPECT_EQ(*a, kDefaultAllocationBase);
  EXPECT_GE(*b, *a + 0x100000);
  EXPECT_GE(*c, *b + 0x10);
  for (std::uint32_t at : {*a, *b, *c}) EXPECT_EQ(at % 0x10000, 0u);
  EXPECT_EQ(game->Allocations(),
            (std::vector<Allocation>{{*a, 0x100000}, {*b, 0x10}, {*c, 0x1000000}}));

  // The base rounds up to 0xFFF10000, and adding 0x100000 would end past 2^32, so the request is
  // refused.
  game->SetAllocationBase(0xFFF00001);
  EXPECT_FALSE(game->Allocate(0x100000).has_value());  // would end past 4 GiB
  game->SetAllocationBase(0x0A000001);
  // 0x0A000001 rounds up to the next 0x10000 boundary, 0x0A010000.
  EXPECT_EQ(game->Allocate(0x100), 0x0A010000u);
  EXPECT_FALSE(game->Allocate(0).has_value());
  game->RefuseAllocations();
  EXPECT_FALSE(game->Allocate(0x100000).has_value());
  // Refused requests, including the zero-size one, are not recorded, so only the three blocks
  // above and the 0x0A010000 one remain.
  EXPECT_EQ(game->Allocations().size(), 4u);
}

TEST(MemoryProcessSystemTest, ListsInOrderAndCountsHandles) {
  MemoryProcessSystem system;
  // Without an id, Add assigns one of its own. The same exe name may be added more than once, but
  // a reused id throws.
  MemoryProcess& first = system.Add("explorer.exe");
  MemoryProcess& game = system.Add("DORV8QX.EXE", 4242);
  MemoryProcess& third = system.Add("DORV8QX.EXE");
  EXPECT_NE(first.Id(), third.Id());
  const std::vector<ProcessEntry> list = system.List();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].id, first.Id());
  EXPECT_EQ(list[1].id, 4242u);
  EXPECT_EQ(list[1].exeName, "DORV8QX.EXE");
  EXPECT_EQ(list[2].id, third.Id());
  EXPECT_THROW(system.Add("other.exe", 4242), std::invalid_argument);

  {
    std::unique_ptr<Process> h1 = system.Open(4242);
    std::unique_ptr<Process> h2 = system.Open(4242);
    ASSERT_TRUE(h1 && h2);
    EXPECT_EQ(h1->Id(), 4242u);
    // Each open handle counts until it is destroyed. OpenCount keeps the running total of opens,
    // so it stays 2 after both handles close.
    EXPECT_EQ(game.OpenHandles(), 2);
    EXPECT_EQ(system.OpenHandles(), 2);
  }
  EXPECT_EQ(game.OpenHandles(), 0);
  EXPECT_EQ(game.OpenCount(), 2);
  EXPECT_EQ(system.Open(99), nullptr);
  game.RefuseOpen();
  EXPECT_EQ(system.Open(4242), nullptr);
}

TEST(MemoryProcessSystemTest, AnEndedGameLeavesTheListAndItsHandlesFail) {
  MemoryProcessSystem system;
  MemoryProcess& game = system.Add("DORV8QX.EXE");
  std::unique_ptr<Process> handle = system.Open(game.Id());
  ASSERT_TRUE(handle);
  // Exit removes the process from List and makes Open return null. A handle that is already open
  // fails every Read, Write and Allocate.
  game.Exit();
  EXPECT_TRUE(system.List().empty());
  EXPECT_EQ(system.Open(game.Id()), nullptr);
  std::uint8_t b[4] = {};
  EXPECT_FALSE(handle->Read(0x7201958, b, 4).ok);
  EXPECT_FALSE(handle->Write(0x7201958, b, 4).ok);
  EXPECT_FALSE(handle->Allocate(0x100000).has_value());
}

TEST(MemoryProcessSystemTest, AHandleKeepsItsGameAlive) {
  std::unique_ptr<Process> handle;
  {
    MemoryProcessSystem system;
    MemoryProcess& game = system.Add("DORV8QX.EXE");
    // PresetU32 stores the word little-endian, so the low byte 0x34 comes first, as the reads
    // below check.
    game.PresetU32(0x7201958, 0x0079C134);
    // The handle holds a share of the process, so it still reads after the system and its
    // reference are gone.
    handle = system.Open(game.Id());
  }
  std::uint8_t b[4] = {};
  EXPECT_TRUE(handle->Read(0x7201958, b, 4).ok);
  EXPECT_EQ(b[0], 0x34);
  EXPECT_EQ(b[3], 0x00);
}

TEST(MemoryProcessTest, OpenNeedsASharedOwner) {
  // Open needs the process to be owned by a shared_ptr; one on the stack throws logic_error.
  MemoryProcess game;
  EXPECT_THROW(game.Open(), std::logic_error);
}

}  // namespace
}  // namespace kelm::platform
