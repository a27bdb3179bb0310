// WriteCommonFunctions: its fixed writes in order against the base patch's
// tables, the extended record block on a first run, a second run and a
// refused allocation, and one Apply into the stand-in game.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/apply.h"
#include "app/apply_steps.h"
#include "app/attach.h"
#include "form/main_form.h"
#include "patch/blocks.h"
#include "patch/installed.h"
#include "patch/site.h"
#include "patch/writer_context.h"
#include "platform/memory/memory_process.h"
#include "rules/base/common_functions.h"
#include "rules/base/ext_record_block.h"
#include "rules/support/stand_in_test.h"
#include "support/fake_ui.h"

namespace kelm {
namespace {

using platform::Bytes;
using platform::MemoryProcess;

// kSlot is the game word that holds the extended record block's address. The block holds kRecords
// records of kRecordSize bytes: 8810 × 1904 = 16,774,240 bytes, which leaves 2,976 bytes of unused
// tail in the 0x1000000-byte allocation.
constexpr std::uint32_t kSlot = 0x7201940;
constexpr std::uint32_t kRecords = 8810, kRecordSize = 1904;

// Packs v in little-endian order, lowest byte first: 0x12345678 becomes 78 56 34 12.
Bytes U32(std::uint32_t v) {
  return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
          static_cast<std::uint8_t>(v >> 24)};
}

// The record head as the block's users expect it, built field by field.
Bytes ExpectedHead(std::uint32_t record) {
  // The head is the first 120 bytes of each record. Fields not set below stay zero.
  Bytes head(120, 0);
  auto put = [&](std::size_t at, std::uint32_t v) {
    const Bytes b = U32(v);
    std::copy(b.begin(), b.end(), head.begin() + static_cast<std::ptrdiff_t>(at));
  };
  put(0x00, 0x769c20);
  for (std::size_t at : {0x10, 0x24, 0x38, 0x4C}) put(at, 0x3F800000);  // identity matrix
  // The field at 0x50 holds an address inside the record itself. For a record at 0x30000000 it
  // holds 0x30000070, which lies within the record's own 120-byte head.
  put(0x50, record + 0x70);
  put(0x54, 28);
  put(0x6C, 1);
  return head;
}

// Every test sees the same game: a MemoryProcess, shared so it can be inspected after the form
// opens it. FakeUi collects any messages the writer shows, so tests can require that none
// appeared.
struct CommonFunctionsFixture : ::testing::Test {
  std::shared_ptr<MemoryProcess> game = std::make_shared<MemoryProcess>();
  TMainForm form;
  FakeUi ui;
  CommonFunctionsFixture() {
    form.GameProcess = game->Open();
    form.ui = &ui;
  }
  // One run with every write made on its own, as the writer makes them.
  std::vector<platform::WriteRecord> RunSeparately() {
    game->ClearWrites();
    {
      patch::WriterContext w(form, "WriteCommonFunctions");
      // With merging off, each write is logged on its own at its own address. This lets the first
      // test match writes to FixedWrites() by position.
      w.SetCoalescing(false);
      WriteCommonFunctionsWith(w);
      w.Commit();
    }
    return game->Writes();
  }
};

// The length is always checked. The bytes are compared literally only when given; an empty list
// means the write at that address must match a registered block.
struct Expected {
  std::uint32_t address;
  std::size_t length;
  Bytes bytes;  // when given; blocks are compared with their assembled bytes
};

// The fixed writes in their order: base slots, the 28 routines and
// CityPropertyTest, values,
// each extension block before its jumps, the band routine and its value.
const std::vector<Expected>& FixedWrites() {
  // Built once and returned by reference. Its order matters, because the first test compares the
  // log entry by entry against this list.
  static const std::vector<Expected> writes = {
      {0x8e8020, 4, {0x00, 0x00, 0x80, 0x3F}},
      {0x8e8024, 4, {0x00, 0x00, 0x00, 0x3F}},
      {0x8e8384, 12, {0x00, 0x01, 0x01, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {0x8e8800, 40, {}},
      {0x8e8828, 24, {}},
      {0x8e8898, 48, {}},
      {0x8e8930, 24, {}},
      {0x8e8ae0, 16, {0x3B, 0x44, 0x24, 0x04, 0x7D, 0x04, 0x8B, 0x44, 0x24, 0x04, 0xC2, 0x04, 0x00, 0xCC, 0xCC, 0xCC}},
      {0x8e8af0, 16, {0x3B, 0x44, 0x24, 0x04, 0x7E, 0x04, 0x8B, 0x44, 0x24, 0x04, 0xC2, 0x04, 0x00, 0xCC, 0xCC, 0xCC}},
      {0x8e8900, 48, {}},
      {0x8e8840, 32, {}},
      {0x8e8860, 16, {0x8B, 0x09, 0xE8, 0xD9, 0xFF, 0xFF, 0xFF, 0xC3, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC}},
      {0x8e8870, 16, {0xE8, 0xCB, 0xFF, 0xFF, 0xFF, 0x8B, 0x40, 0x04, 0x83, 0xE0, 0x1F, 0xC3, 0xCC, 0xCC, 0xCC, 0xCC}},
      {0x8e8880, 24, {}},
      {0x8e8a90, 40, {}},
      {0x8e8ab8, 40, {}},
      {0x8e88c8, 56, {}},
      {0x8e8970, 104, {}},
      {0x8e89d8, 32, {}},
      {0x8e89f8, 40, {}},
      {0x8e8a20, 56, {}},
      {0x8e8a58, 56, {}},
      {0x8e8b28, 96, {}},
      {0x8e8948, 40, {}},
      {0x8e8b00, 40, {}},
      {0x8e8b88, 24, {}},
      {0x8e8ba0, 40, {}},
      {0x8e8bc8, 24, {}},
      {0x8e8be0, 80, {}},
      {0x8e8c30, 40, {}},
      {0x56dd00, 96, {}},
      {0x913800, 144, {}},
      {0x415149, 1, {0x37}},
      {0x415154, 4, {0x40, 0x01, 0x00, 0x00}},
      {0x43bbf5, 4, {0x00, 0x00, 0x00, 0x00}},
      {0x43bc1f, 4, {0x00, 0x00, 0x00, 0x00}},
      {0x8e9000, 72, {}},
      {0x483198, 5, {0xE9, 0x63, 0x5E, 0x46, 0x00}},
      {0x8e9048, 128, {}},
      {0x43b9eb, 5, {0xE9, 0x58, 0xD6, 0x4A, 0x00}},
      {0x8e90c8, 288, {}},
      {0x43bc30, 5, {0xE9, 0x93, 0xD4, 0x4A, 0x00}},
      {0x43bad5, 5, {0xE9, 0x7E, 0xD6, 0x4A, 0x00}},
      {0x56dc70, 48, {}},
      {0x402a82, 4, {0x98, 0x0B, 0x00, 0x00}},
  };
  return writes;
}

// Finds a block only if it sits at exactly this address and is owned by WriteCommonFunctions. It
// returns nullptr otherwise, which the registry test uses to tell literal writes from block
// writes.
const patch::Block* BlockAt(std::uint32_t address) {
  for (const patch::Block* b : patch::AllBlocks())
    if (b->address == address && b->owner == "WriteCommonFunctions") return b;
  return nullptr;
}

TEST_F(CommonFunctionsFixture, MakesTheFixedWritesInOrderWithTheirBytes) {
  // With a block address already in the slot, no allocation is made and the heads go to
  // 0x20000000.
  game->PresetU32(kSlot, 0x20000000);  // a block from an earlier run
  const auto writes = RunSeparately();
  const auto& expected = FixedWrites();
  // Asserted rather than expected, so that indexing at expected.size() + 3 below stays in range.
  ASSERT_GE(writes.size(), expected.size() + 3);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto& e = expected[i];
    const auto& w = writes[i];
    SCOPED_TRACE("write " + std::to_string(i));
    EXPECT_EQ(w.address, e.address);
    EXPECT_EQ(w.bytes.size(), e.length);
    EXPECT_EQ(w.step, "WriteCommonFunctions");
    if (!e.bytes.empty()) {
      EXPECT_EQ(w.bytes, e.bytes);
    } else {
      // A block write must come from a registered block; a null block fails the test here instead
      // of being dereferenced.
      const patch::Block* b = BlockAt(e.address);
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(w.bytes, Bytes(b->bytes.begin(), b->bytes.end()));
    }
  }
  // Then the extended record block: its three sites, then the heads.
  EXPECT_EQ(writes[expected.size()].address, 0x411aefu);
  EXPECT_EQ(writes[expected.size() + 3].address, 0x20000000u);
  // One write per record head, so the count is the fixed writes plus the three sites plus 8810.
  EXPECT_EQ(writes.size(), expected.size() + 3 + kRecords);
}

TEST_F(CommonFunctionsFixture, MergingContiguousWritesLeavesTheSameBytesInTheGame) {
  game->PresetU32(kSlot, 0x20000000);
  RunSeparately();
  // The byte runs record what ends up in the game, whatever way the writes were split.
  const platform::ByteRuns separate = game->WrittenRuns();
  const std::size_t separateWrites = game->Writes().size();

  auto merged = std::make_shared<MemoryProcess>();
  merged->PresetU32(kSlot, 0x20000000);
  form.GameProcess = merged->Open();
  // WriteCommonFunctions makes its writes with merging, the normal path; only the final bytes must
  // agree with the separate run.
  WriteCommonFunctions(form);
  EXPECT_EQ(merged->WrittenRuns(), separate);
  // Fewer writes shows that contiguous writes were actually merged.
  EXPECT_LT(merged->Writes().size(), separateWrites);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(CommonFunctionsFixture, ResetsTheCallbackSlotsOnEveryRun) {
  game->PresetU32(kSlot, 0x20000000);
  for (std::uint32_t slot : {0x8e909cu, 0x8e90c0u, 0x8e912cu, 0x8e9150u, 0x8e91bcu, 0x8e91e0u})
    game->PresetU32(slot, 0x12345678);
  WriteCommonFunctions(form);
  for (std::uint32_t table : {0x8e909cu, 0x8e912cu, 0x8e91bcu}) EXPECT_EQ(game->Peek(table, 40), Bytes(40, 0));
}

TEST_F(CommonFunctionsFixture, DeclaresEveryGivenWriteForTheRegistryChecks) {
  const patch::SiteTable& table = CommonFunctionsSites();
  EXPECT_EQ(table.owner, "WriteCommonFunctions");
  // A declaration counts only when both its address and its bytes match exactly.
  auto declared = [&](std::uint32_t address, const Bytes& bytes) {
    for (const patch::Patch& p : table.patches)
      if (p.address == address && p.bytes == bytes) return true;
    return false;
  };
  for (const Expected& e : FixedWrites()) {
    // Writes backed by a block are skipped here; only literal writes must appear in the table as
    // they are written.
    if (!BlockAt(e.address)) {
      EXPECT_TRUE(declared(e.address, e.bytes)) << std::hex << e.address;
    }
  }
  const ExtRecordSites& sites = ExtRecordSitePatchSets();
  // All three patch sets must be declared, so that either outcome of the block allocation passes
  // the registry checks.
  for (auto set : {sites.withBlock, sites.withoutBlock, sites.sizesWithoutBlock})
    for (const patch::Patch& p : set) EXPECT_TRUE(declared(p.address, p.bytes)) << std::hex << p.address;
  // The four jumps name where they go, so the literal check can decode them.
  int jumps = 0;
  for (const patch::Patch& p : table.patches) jumps += static_cast<int>(p.branches.size());
  EXPECT_EQ(jumps, 4);
}

// The registry's overlap check sees only what the table declares: every game
// address the first run writes, outside the block it allocates, is in it.
TEST_F(CommonFunctionsFixture, EveryGameWriteOfAFirstRunIsDeclared) {
  // Puts the allocation above every fixed address, so that the skip below removes only the record
  // block.
  game->SetAllocationBase(0x30000000);
  WriteCommonFunctions(form);
  const patch::SiteTable& table = CommonFunctionsSites();
  // An address counts if it falls in a declared patch, in a declared site range, or in a block
  // owned by the same step.
  auto declared = [&](std::uint32_t at) {
    for (const patch::Patch& p : table.patches)
      if (at >= p.address && at < p.address + p.bytes.size()) return true;
    for (const patch::Site& site : table.sites)
      if (at >= site.address && at < site.address + site.length) return true;
    const patch::Block* block = patch::BlockHolding(at, 1);
    return block && block->owner == table.owner;
  };
  for (const auto& [address, bytes] : game->WrittenRuns()) {
    if (address >= 0x30000000) continue;  // the allocated block
    for (std::uint32_t i = 0; i < bytes.size(); ++i)
      EXPECT_TRUE(declared(address + i)) << std::hex << address + i;
  }
}

// The extended record block.

void ExpectBlockForm(MemoryProcess& game) {
  // The three sites in their block form, each compared byte for byte.
  EXPECT_EQ(game.Peek(0x411aef, 6), (Bytes{0x8B, 0x0D, 0x40, 0x19, 0x20, 0x07}));
  EXPECT_EQ(game.Peek(0x411b17, 7), (Bytes{0x8B, 0x0D, 0x40, 0x19, 0x20, 0x07, 0x51}));
  EXPECT_EQ(game.Peek(0x411d65, 7), (Bytes{0x03, 0x15, 0x40, 0x19, 0x20, 0x07, 0x90}));
}

void ExpectHeads(MemoryProcess& game, std::uint32_t block) {
  for (std::uint32_t k = 0; k < kRecords; ++k) {
    // Records are packed with no gap: record k starts at block + k × 1904.
    const std::uint32_t record = block + k * kRecordSize;
    ASSERT_EQ(game.Peek(record, 120), ExpectedHead(record)) << "record " << k;
  }
}

TEST_F(CommonFunctionsFixture, FirstRunAllocatesTheBlockAndWritesEveryHead) {
  game->SetAllocationBase(0x30000000);
  WriteCommonFunctions(form);
  // Exactly one allocation of 0x1000000 bytes, enough for the 16,774,240 bytes of records.
  ASSERT_EQ(game->Allocations(), (std::vector<platform::Allocation>{{0x30000000, 0x1000000}}));
  EXPECT_EQ(game->PeekU32(kSlot), 0x30000000u);
  ExpectBlockForm(*game);
  ExpectHeads(*game, 0x30000000);
  // Only the heads: the rest of each record and the unused tail stay untouched.
  const platform::ByteRuns runs = game->WrittenRuns();
  // The head at the block start is its own run of 120 bytes. Since 1904 > 120, the heads are not
  // contiguous and never merge.
  EXPECT_EQ(runs.count(0x30000000), 1u);
  EXPECT_EQ(runs.at(0x30000000).size(), 120u);
  // The last record, number 8809, starts at 0x30000000 + 16,772,336 = 0x30FFECF0. No run follows
  // it, so the tail was never written.
  EXPECT_EQ(runs.at(0x30000000 + 8809 * kRecordSize).size(), 120u);
  EXPECT_EQ(runs.upper_bound(0x30000000 + 8809 * kRecordSize), runs.end());
  // The sizes the game uses without the block are not touched.
  for (std::uint32_t at : {0x411ae6u, 0x411b0cu, 0xa5fa24u, 0x56fd4cu}) EXPECT_EQ(runs.count(at), 0u);
}

TEST_F(CommonFunctionsFixture, SecondRunRewritesTheHeadsOfTheSameBlockAndKeepsTheRest) {
  game->SetAllocationBase(0x30000000);
  WriteCommonFunctions(form);
  // The game uses its records meanwhile: heads and bodies change.
  const std::uint32_t block = 0x30000000;
  // The bodies and the heads are filled with different bytes, so a rewrite of either would show.
  // Records 0, 1, 4404 and 8809 cover the start, the middle and the end of the block.
  const Bytes body(kRecordSize - 120, 0xA5);
  for (std::uint32_t k : {0u, 1u, 4404u, 8809u}) {
    game->Preset(block + k * kRecordSize, Bytes(120, 0x5A));
    game->Preset(block + k * kRecordSize + 120, body);
  }
  game->Preset(block + kRecords * kRecordSize, Bytes(16, 0x77));  // the unused tail
  game->ClearWrites();

  WriteCommonFunctions(form);
  // Still a single allocation: the second run takes the block from the slot instead of allocating
  // again.
  EXPECT_EQ(game->Allocations().size(), 1u);
  EXPECT_EQ(game->PeekU32(kSlot), block);
  ExpectBlockForm(*game);
  ExpectHeads(*game, block);
  for (std::uint32_t k : {0u, 1u, 4404u, 8809u}) EXPECT_EQ(game->Peek(block + k * kRecordSize + 120, kRecordSize - 120), body);
  EXPECT_EQ(game->Peek(block + kRecords * kRecordSize, 16), Bytes(16, 0x77));
}

// The fallback form: each of the four sizes set to 0x80, and the three sites back in their
// unpatched bytes.
void ExpectWithoutBlock(MemoryProcess& game) {
  for (std::uint32_t at : {0x411ae6u, 0x411b0cu, 0xa5fa24u, 0x56fd4cu}) EXPECT_EQ(game.PeekU32(at), 0x80u) << std::hex << at;
  EXPECT_EQ(game.Peek(0x411aef, 6), (Bytes{0x81, 0xC1, 0x50, 0x20, 0x05, 0x00}));
  EXPECT_EQ(game.Peek(0x411b17, 7), (Bytes{0x8D, 0x86, 0x50, 0x20, 0x05, 0x00, 0x50}));
  EXPECT_EQ(game.Peek(0x411d65, 7), (Bytes{0x8D, 0x94, 0x0A, 0x50, 0x20, 0x05, 0x00}));
}

TEST_F(CommonFunctionsFixture, WithoutTheBlockWritesTheSizesAndTheUnpatchedSites) {
  struct Case {
    const char* what;
    std::function<void(MemoryProcess&)> setup;
  };
  const Case cases[] = {
      {"allocation refused", [](MemoryProcess& g) { g.RefuseAllocations(); }},
      // The patched sites read the slot, so a block whose address cannot be
      // kept there is not used.
      {"slot not writable", [](MemoryProcess& g) { g.SetWritable(kSlot, 4, false); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto g = std::make_shared<MemoryProcess>();
    c.setup(*g);
    // The block form is preset at 0x411aef, so the test shows the run actively writes the fallback
    // form rather than merely leaving the site alone.
    g->Preset(0x411aef, Bytes{0x8B, 0x0D, 0x40, 0x19, 0x20, 0x07});  // the block form of an earlier game
    form.GameProcess = g->Open();
    WriteCommonFunctions(form);
    // The slot stays zero, because the block is not allocated in one case and cannot be recorded
    // there in the other.
    EXPECT_EQ(g->PeekU32(kSlot), 0u);
    ExpectWithoutBlock(*g);
    // No record heads.
    ASSERT_FALSE(g->Writes().empty());
    // Every write lies below the default allocation base, so nothing touches a block.
    for (const auto& w : g->Writes()) EXPECT_LT(w.address, platform::kDefaultAllocationBase);
    // Under 60 writes, far fewer than the 8810 heads a block run writes.
    EXPECT_LT(g->Writes().size(), 60u);
  }
}

TEST(ExtRecordHead, IsTheClassTableAnIdentityMatrixAndTheLinkToItsOwnTail) {
  // These records include one near the top of the 32-bit range, to check the self-link near that
  // end as well.
  for (std::uint32_t record : {0x30000000u, 0x30000770u, 0x7FFF0000u}) {
    const auto head = ExtRecordHead(record);
    EXPECT_EQ(Bytes(head.begin(), head.end()), ExpectedHead(record));
  }
}

using CommonFunctionsInStandIn = test::StandInTest<>;

// Apply through the native backend into the stand-in game.
TEST_F(CommonFunctionsInStandIn, ApplyWritesTheRoutinesAndTheRecordBlockIntoTheGame) {
  // Only the first Apply step runs, and it must be WriteCommonFunctions.
  const auto steps = ApplySteps().first(1);
  ASSERT_STREQ(steps[0].name, "WriteCommonFunctions");

  RunApply(form, steps);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(game.WordAt(0x8e8800), test::BlockWord(blocks::troop_kind_routine, 0));
  // The block written at 0x8e8c30 is checked at offset 0x20, inside the block rather than only at
  // its start.
  EXPECT_EQ(game.WordAt(0x8e8c30 + 0x20), test::BlockWord(blocks::direct_city_limit_routine, 0x20));
  EXPECT_EQ(game.WordAt(0x56dd1f), 0x7407FE83u);  // the water test, in the read-only image
  // 0x8e91e4 = 0x8e90c8 + 0x11c, the last word of the 288-byte write at 0x8e90c8.
  EXPECT_EQ(game.WordAt(0x8e91e4), test::BlockWord(blocks::save_load_ext_routines, 0x11c));
  // WordAt reads little-endian, so this is the first four bytes E9 63 5E 46 of the five-byte write
  // at 0x483198.
  EXPECT_EQ(game.WordAt(0x483198), 0x465E63E9u);
  EXPECT_EQ(game.WordAt(0x8e8020), 0x3F800000u);

  // The record block's address is read back from kSlot.
  const std::uint32_t block = game.WordAt(0x7201940);
  ASSERT_NE(block, 0u);
  // These are the first four bytes of the block form at 0x411aef.
  EXPECT_EQ(game.WordAt(0x411aef), 0x19400D8Bu);
  for (std::uint32_t k : {0u, 8809u}) {
    const std::uint32_t record = block + k * kRecordSize;
    EXPECT_EQ(game.WordAt(record), 0x769c20u);
    EXPECT_EQ(game.WordAt(record + 0x4C), 0x3F800000u);
    EXPECT_EQ(game.WordAt(record + 0x50), record + 0x70);
  }

  // A second Apply keeps the block.
  RunApply(form, steps);
  // The slot still holds the first block, so the second Apply made no new allocation.
  EXPECT_EQ(game.WordAt(0x7201940), block);
  EXPECT_TRUE(ui.messages.empty());
  // After Apply finishes, the form's timer is enabled.
  EXPECT_TRUE(form.TimerScan.Enabled());
}

}  // namespace
}  // namespace kelm
