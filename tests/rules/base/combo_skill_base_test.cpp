// WriteComboSkillBaseCode: every write in its order with the given bytes,
// the skill-name layout between the code and the two widths, a missing
// layout file, and the game instruction the reverse look-up stands in for.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "common/temp_dir.h"
#include "form/main_form.h"
#include "patch/blocks.h"
#include "patch/writer_context.h"
#include "platform/memory/memory_process.h"
#include "rules/base/base_writes.h"
#include "rules/base/combo_skill_base.h"

namespace kelm {
namespace {

using platform::MemoryProcess;
using platform::MemoryProcessSystem;
using test::ExpectedWrite;
using Bytes = std::vector<std::uint8_t>;

// Step name given to the WriterContext; the first test checks that every recorded write carries it
// as its step.
constexpr const char* kOwner = "WriteComboSkillBaseCode";
// Hook site of the reverse look-up; kReverseJump is what a hooked site holds, the same bytes as
// the third entry of kCode.
constexpr std::uint32_t kReverseHook = 0x4915ea;
const Bytes kReverseJump{0xE9, 0x31, 0x8A, 0x47, 0x00, 0x90};
// Bytes preset at the hook site in every fixture, so the writer has a game instruction to take
// into the block's displaced span.
const Bytes kGameInstruction{0x8D, 0xB9, 0x28, 0x39, 0x08, 0x00};

// The code before the layout, in the writer's order.
const ExpectedWrite kCode[] = {
    {0x90a000, 96, {}},
    {0x490c6a, 5, {0xE9, 0x91, 0x93, 0x47, 0x00}},
    {0x4915ea, 6, {0xE9, 0x31, 0x8A, 0x47, 0x00, 0x90}},
    {0x4899d0, 32, {}},
    {0x4890f0, 48, {}},
    {0x90a060, 48, {}},
    {0x48b973, 28, {}},
    {0x90a090, 56, {}},
    {0x90a0c8, 88, {}},
    {0x90a208, 88, {}},
    {0x90a120, 64, {}},
    {0x90a198, 112, {}},
    {0x90a160, 56, {}},
    {0x90a290, 24, {}},
    {0x4c8169, 10, {0xE9, 0x22, 0x21, 0x44, 0x00, 0xBE, 0x02, 0x00, 0x00, 0x00}},
    {0x90a2a8, 24, {}},
    {0x4c87fd, 5, {0xE9, 0xA6, 0x1A, 0x44, 0x00}},
    {0x90a260, 48, {}},
    {0x90a2c0, 24, {}},
    {0x4c93e3, 1, {0x05}},
    {0x49dd10, 5, {0xE8, 0xAB, 0xC5, 0x46, 0x00}},
    {0x4cea3b, 22, {}},
    {0x48a271, 38, {}},
    {0x5f6e6e, 5, {0xE8, 0xED, 0x33, 0x31, 0x00}},
    {0x90a2d8, 88, {}},
    {0x5e9ba7, 5, {0xE8, 0x2C, 0x07, 0x32, 0x00}},
    {0x5e9cb2, 1, {0x56}},
    {0x5e9cb9, 5, {0xE8, 0x42, 0x06, 0x32, 0x00}},
    {0x5ed9c6, 1, {0x56}},
    {0x5ed9cd, 5, {0xE8, 0x2E, 0xC9, 0x31, 0x00}},
    {0x5f843d, 33, {}},
    {0x5f8480, 6, {0x8D, 0x7F, 0x00, 0x4B, 0x75, 0xC1}},
};
// The layout's one record line, then the widths.
const ExpectedWrite kAfterCode[] = {
    {0x7f1ad0 + 3 * 24, 3, {0x01, 0x02, 0x03}},
    {0x8ab9fc, 1, {0x08}},
    {0x8acf54, 1, {0x08}},
};

// Each test gets a temporary application directory holding the layout file, a modelled process
// with the game instruction preset at the hook site, and a form pointing at both.
struct ComboSkillBase : ::testing::Test {
  test::TempDir dir;
  MemoryProcessSystem system;
  // Members are initialised in declaration order, so system exists before game is added to it;
  // moving game above system would bind the reference to an unconstructed object.
  MemoryProcess& game = system.Add("DORV8QX.EXE");
  TMainForm form;

  ComboSkillBase() {
    // Writes made through the form land in this modelled process, where Writes, WrittenRuns and
    // Peek observe them.
    form.GameProcess = game.Open();
    form.AppDir = dir.str();
    std::filesystem::create_directories(dir.path() / "ui-data");
    // One comment line and one record: per kAfterCode, record 3 writes its three bytes at 0x7f1ad0
    // + 3 * 24 = 0x7f1b18.
    WriteLayout("; skill-name widths\r\n3:01 02 03\r\n");
    // Without this preset the hook site would read as zero bytes rather than a game instruction.
    game.Preset(kReverseHook, kGameInstruction);
  }
  void WriteLayout(const std::string& text) {
    // Binary mode keeps the \r\n line ends exactly as the test gives them.
    std::ofstream(dir.path() / "ui-data" / "WidthOfSkillName-Enable.kui", std::ios::binary) << text;
  }
  // One write per piece, as the writer makes them.
  void RunSeparately() {
    // Coalescing is switched off so each piece stays a separate write, which lets the expected
    // list be matched entry by entry and in order.
    patch::WriterContext w(form, kOwner);
    w.SetCoalescing(false);
    WriteComboSkillBaseCodeWith(w);
    // Writes are checked only after Commit has run.
    w.Commit();
  }
  Bytes Displaced() {
    // Six bytes at the block's "displaced" label, the span that receives the instruction taken
    // from the hook site.
    return game.Peek(blocks::skill_record_lookup.at("displaced"), 6);
  }
};

// The full sequence: the kCode pieces in writer order, then the layout record, then the two widths
// last.
TEST_F(ComboSkillBase, WritesEveryPieceInItsOrderThenTheLayoutThenTheWidths) {
  RunSeparately();
  std::vector<ExpectedWrite> expected(std::begin(kCode), std::end(kCode));
  expected.insert(expected.end(), std::begin(kAfterCode), std::end(kAfterCode));
  // 0x90a000 is the 96-byte block whose displaced span is taken from the game, so it is passed to
  // ExpectWrites as filled rather than given fixed bytes.
  const std::uint32_t filled[] = {0x90a000};
  test::ExpectWrites(game.Writes(), expected, kOwner, filled);
  for (const auto& w : game.Writes()) EXPECT_EQ(w.step, kOwner);
}

// Coalesced writing must leave the same bytes behind as separate writing, in strictly fewer
// writes.
TEST_F(ComboSkillBase, CoalescedWritesLeaveTheSameBytes) {
  RunSeparately();
  const auto separate = game.WrittenRuns();
  const auto separateCount = game.Writes().size();

  // A second process preset the same way, so both runs start from equal memory.
  MemoryProcess& other = system.Add("DORV8QX.EXE");
  other.Preset(kReverseHook, kGameInstruction);
  form.GameProcess = other.Open();
  // This entry point coalesces, unlike RunSeparately.
  WriteComboSkillBaseCode(form);
  EXPECT_EQ(other.WrittenRuns(), separate);
  EXPECT_LT(other.Writes().size(), separateCount);
}

// A missing layout file throws FileError before any write, including the code pieces that come
// before the layout.
TEST_F(ComboSkillBase, AMissingLayoutEndsTheStepWithNothingOfItWritten) {
  std::filesystem::remove(dir.path() / "ui-data" / "WidthOfSkillName-Enable.kui");
  EXPECT_THROW(WriteComboSkillBaseCode(form), FileError);
  EXPECT_TRUE(game.Writes().empty());
  // The last code piece's site keeps its initial zero bytes.
  EXPECT_EQ(game.Peek(0x5f8480, 6), Bytes(6, 0));
}

// An empty file has no record lines: the writes are kCode plus exactly the two widths, with the
// widths last.
TEST_F(ComboSkillBase, AnEmptyLayoutStillEndsWithTheWidths) {
  WriteLayout("");
  RunSeparately();
  const auto& writes = game.Writes();
  ASSERT_EQ(writes.size(), std::size(kCode) + 2);
  EXPECT_EQ(writes[writes.size() - 2].address, 0x8ab9fcu);
  EXPECT_EQ(writes.back().address, 0x8acf54u);
}

// The reverse look-up's hook overwrites one game instruction, which the
// block runs for the game's own records: it is taken from the game.
TEST_F(ComboSkillBase, TheReverseLookUpTakesTheGamesInstructionFromTheGame) {
  // Expected span when the site could not be read.
  const Bytes nops(6, 0x90);
  // Bytes an earlier session left in the block's span, distinct from kGameInstruction so the test
  // can tell which was kept.
  const Bytes earlier{0x8D, 0xB9, 0x10, 0x20, 0x30, 0x00};
  // Each case gives the process state before the run and what the span and the hook site must hold
  // afterwards.
  const struct {
    const char* what;
    int runs;
    Bytes site;           // what the game holds at the hook site before
    Bytes blockSpan;      // and in the block's span (from an earlier session)
    bool siteReadable;
    Bytes span, siteAfter;
  } cases[] = {
      {"first run", 1, kGameInstruction, {}, true, kGameInstruction, kReverseJump},
      {"second run", 2, kGameInstruction, {}, true, kGameInstruction, kReverseJump},
      {"hooked in an earlier session", 1, kReverseJump, earlier, true, earlier, kReverseJump},
      {"site unreadable", 1, kGameInstruction, {}, false, nops, kGameInstruction},
  };
  // Worked cases: a second run must not copy its own jump into the span; a site already hooked
  // keeps the span an earlier session left; an unreadable site leaves the span as nops and the
  // site untouched.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh process per case, so no case sees another's writes.
    MemoryProcess& g = system.Add("DORV8QX.EXE");
    g.Preset(kReverseHook, c.site);
    if (!c.blockSpan.empty()) g.Preset(blocks::skill_record_lookup.at("displaced"), c.blockSpan);
    if (!c.siteReadable) g.SetReadable(kReverseHook, 6, false);
    form.GameProcess = g.Open();
    // WriteComboSkillBaseCode runs once or twice on the same process, as the case's runs field
    // says.
    for (int i = 0; i < c.runs; ++i) WriteComboSkillBaseCode(form);
    EXPECT_EQ(g.Peek(blocks::skill_record_lookup.at("displaced"), 6), c.span);
    EXPECT_EQ(g.Peek(kReverseHook, 6), c.siteAfter);
    // The rest of the block is as assembled.
    const Bytes block = g.Peek(0x90a000, 96);
    // Offset of the displaced span within the 96-byte block; only those six bytes may differ from
    // the assembled bytes.
    const std::uint32_t at = blocks::skill_record_lookup.at("displaced") - 0x90a000;
    for (std::uint32_t i = 0; i < 96; ++i)
      if (i < at || i >= at + 6) {
        // The index is streamed so a failure names the differing byte.
        EXPECT_EQ(block[i], blocks::skill_record_lookup.bytes[i]) << i;
      }
  }
}

}  // namespace
}  // namespace kelm
