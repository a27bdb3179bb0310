// The writer context: encodings, hooks, texts, range checks, failure
// counting, coalescing, and the sites whose game bytes are kept, decided
// from the game's record of the runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <map>
#include <memory>

#include "common/edition.h"
#include "common/gbk.h"
#include "form/main_form.h"
#include "patch/blocks.h"
#include "patch/installed.h"
#include "patch/originals.h"
#include "patch/value_option.h"
#include "patch/writer_context.h"
#include "patch_test/test_blocks.h"
#include "platform/memory/memory_process.h"
#include "sparse_process.h"
#include "support/fake_ui.h"
#include "support/patch_stores.h"

namespace kelm::patch {
namespace {

using ContextBytes = std::vector<std::uint8_t>;

struct WriterFixture : ::testing::Test {
  TMainForm form;
  FakeUi ui;
  SparseProcess* game = nullptr;

  WriterFixture() {
    auto p = std::make_unique<SparseProcess>();
    game = p.get();
    form.GameProcess = std::move(p);
    form.ui = &ui;
    test::ClearPatchStores();
  }
  ~WriterFixture() override { test::ClearPatchStores(); }
};

TEST_F(WriterFixture, EncodesValuesHooksAndSlots) {
  struct Case {
    const char* what;
    std::function<void(WriterContext&)> write;
    std::uint32_t address;
    ContextBytes expected;
  };
  const Case cases[] = {
      {"8-bit takes the low byte", [](auto& w) { w.U8(0x1000, 0x1234); }, 0x1000, {0x34}},
      {"16-bit", [](auto& w) { w.U16(0x1000, 60000); }, 0x1000, {0x60, 0xEA}},
      {"32-bit", [](auto& w) { w.U32(0x1000, 0x8e822c); }, 0x1000, {0x2C, 0x82, 0x8E, 0x00}},
      {"negative as 8-bit", [](auto& w) { w.Int(0x1000, 1, static_cast<std::uint32_t>(-10)); }, 0x1000, {0xF6}},
      {"float 0.01", [](auto& w) { w.F32(0x1000, 0.01f); }, 0x1000, {0x0A, 0xD7, 0x23, 0x3C}},
      {"float 1.0", [](auto& w) { w.F32(0x1000, 1.0f); }, 0x1000, {0x00, 0x00, 0x80, 0x3F}},
      {"jump forward", [](auto& w) { w.Jump(0x48e651, 0x8ea6d8); }, 0x48e651, {0xE9, 0x82, 0xC0, 0x45, 0x00}},
      {"jump with NOP fill", [](auto& w) { w.Jump(0x4915ea, 0x90a020, 6); }, 0x4915ea,
       {0xE9, 0x31, 0x8A, 0x47, 0x00, 0x90}},
      {"call", [](auto& w) { w.Call(0x49dd10, 0x90a2c0); }, 0x49dd10, {0xE8, 0xAB, 0xC5, 0x46, 0x00}},
      {"filled slot", [](auto& w) { w.Slot(0x49e64b, 0x9108c0); }, 0x49e64b, {0xE9, 0x70, 0x22, 0x47, 0x00}},
      {"empty slot", [](auto& w) { w.Slot(0x49e64b, std::nullopt); }, 0x49e64b, {0xE9, 0, 0, 0, 0}},
      {"block value at its declared width", [](auto& w) { w.BlockValue(test_blocks::meta_example, "rate", 0x01020304); },
       0x900001, {0x04, 0x03, 0x02, 0x01}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    game->memory.clear();
    RunWriter(form, "W", c.write);
    EXPECT_EQ(game->Peek(c.address, c.expected.size()), c.expected);
    EXPECT_EQ(game->Peek(c.address + static_cast<std::uint32_t>(c.expected.size()), 1), ContextBytes{0});
  }
}

TEST_F(WriterFixture, WritesBlocksWholeAndRefusesUnknownNames) {
  RunWriter(form, "W", [](WriterContext& w) { w.Block(test_blocks::at_least_example); });
  const auto& b = test_blocks::at_least_example;
  EXPECT_EQ(game->Peek(b.address, b.length()), ContextBytes(b.bytes.begin(), b.bytes.end()));
  EXPECT_THROW(RunWriter(form, "W", [](WriterContext& w) { w.Block("no_such_block"); }),
               std::out_of_range);
}

TEST_F(WriterFixture, ABadValueShowsItsMessageAndEndsTheWriterWithNothingWritten) {
  bool reachedAfter = false;
  TEdit edit{nullptr, "Ed", "251"};
  RunWriter(form, "WriteGeneralRules", [&](WriterContext& w) {
    w.U8(0x2000, 1);
    w.U8(0x48a172, w.Value(edit, 1, 250, "请正确填写能力上限【1～250】!"));
    reachedAfter = true;
    w.U8(0x3000, 1);
  });
  EXPECT_FALSE(reachedAfter);
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"请正确填写能力上限【1～250】!"}));
  EXPECT_TRUE(game->writes.empty());
  ASSERT_EQ(form.WriterOutcomes.size(), 1u);
  EXPECT_EQ(form.WriterOutcomes[0].state, WriterOutcome::State::Stopped);

  const struct {
    const char* text;
    bool good;
  } texts[] = {{"1", true}, {"250", true}, {"0", false}, {"", false}, {"-", false}, {"1a", false},
               {"99999999999", false}};
  for (const auto& t : texts) {
    ui.messages.clear();
    int got = -1;
    RunWriter(form, "W", [&](WriterContext& w) { got = w.Value(t.text, 1, 250, "m"); });
    EXPECT_EQ(ui.messages.empty(), t.good) << t.text;
    if (t.good) {
      EXPECT_EQ(got, std::stoi(t.text));
    }
  }
}

TEST_F(WriterFixture, OtherErrorsLeaveTheWriterWithNothingWritten) {
  EXPECT_THROW(RunWriter(form, "W",
                         [](WriterContext& w) {
                           w.U32(0x1000, 7);
                           throw std::runtime_error("file");
                         }),
               std::runtime_error);
  EXPECT_TRUE(game->writes.empty());
  ASSERT_EQ(form.WriterOutcomes.size(), 1u);
  EXPECT_EQ(form.WriterOutcomes[0].state, WriterOutcome::State::Failed);
}

// A game handle whose batched write puts its first run in and then throws.
class ThrowingAfterFirstRun : public SparseProcess {
 public:
  platform::RunsResult WriteRuns(std::span<const platform::WriteRun> runs) override {
    if (!runs.empty()) Write(runs[0].address, runs[0].data, runs[0].size);
    throw std::runtime_error("写入中断");
  }
};

// An error in the middle of a commit leaves the writer as one that
// committed, since some of its runs may be in the game: one failed write,
// and why, go to its outcome, and RunWriter returns.
TEST(WriterCommit, AnErrorInTheCommitIsAFailedWriteOfACommittedWriter) {
  TMainForm form;
  FakeUi ui;
  form.ui = &ui;
  auto p = std::make_unique<ThrowingAfterFirstRun>();
  ThrowingAfterFirstRun* game = p.get();
  form.GameProcess = std::move(p);
  test::ClearPatchStores();
  int failed = -1;
  EXPECT_NO_THROW(failed = RunWriter(form, "W", [](WriterContext& w) {
                    w.U32(0x1000, 7);
                    w.U32(0x2000, 8);
                  }));
  EXPECT_EQ(failed, 1);
  ASSERT_EQ(form.WriterOutcomes.size(), 1u);
  const WriterOutcome& o = form.WriterOutcomes[0];
  EXPECT_EQ(o.state, WriterOutcome::State::Committed);
  EXPECT_EQ(o.failedWrites, 1);
  EXPECT_EQ(o.message, "写入中断");
  ASSERT_FALSE(game->writes.empty());
  EXPECT_EQ(game->writes[0].address, 0x1000u) << "the run that went in";
  test::ClearPatchStores();
}

// The log keeps a writer's notes only with the writes they go with: one
// that stops or fails keeps why it ended and no note made since its last
// commit.
TEST_F(WriterFixture, AWriterThatDoesNotCommitKeepsWhyItEndedAndNoNotes) {
  const struct {
    const char* what;
    std::function<void(WriterContext&)> body;
    WriterOutcome::State state;
    std::vector<std::string> notes;
    std::string message;
  } cases[] = {
      {"committed", [](WriterContext& w) { w.Note("跳过写入A"); }, WriterOutcome::State::Committed, {"跳过写入A"}, ""},
      {"stopped at a bad value",
       [](WriterContext& w) {
         w.Note("跳过写入A");
         w.Value("9", 0, 1, "请正确填写甲【0～1】!");
       },
       WriterOutcome::State::Stopped, {}, "请正确填写甲【0～1】!"},
      {"failed",
       [](WriterContext& w) {
         w.Note("跳过写入A");
         throw std::runtime_error("无法读取文件");
       },
       WriterOutcome::State::Failed, {}, "无法读取文件"},
      {"stopped after a commit of its own",
       [](WriterContext& w) {
         w.Note("跳过写入A");
         w.U8(0x1000, 1);
         w.Commit();
         w.Note("跳过写入B");
         w.Stop("请正确填写乙");
       },
       WriterOutcome::State::Stopped, {"跳过写入A"}, "请正确填写乙"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    form.WriterOutcomes.clear();
    try {
      RunWriter(form, "W", c.body);
    } catch (const std::runtime_error&) {
    }
    ASSERT_EQ(form.WriterOutcomes.size(), 1u);
    EXPECT_EQ(form.WriterOutcomes[0].state, c.state);
    EXPECT_EQ(form.WriterOutcomes[0].notes, c.notes);
    EXPECT_EQ(form.WriterOutcomes[0].message, c.message);
  }
}

TEST_F(WriterFixture, ACommittedWriterWritesItsMergedRunsInOneBatch) {
  RunWriter(form, "W", [](WriterContext& w) {
    w.U32(0x3000, 1);
    w.U32(0x1000, 2);
    w.U32(0x1004, 3);  // touches the run before: one run
  });
  ASSERT_EQ(game->batches.size(), 1u);
  EXPECT_EQ(game->batches[0], 2u);
  ASSERT_EQ(form.WriterOutcomes.size(), 1u);
  EXPECT_EQ(form.WriterOutcomes[0].state, WriterOutcome::State::Committed);
  EXPECT_EQ(game->Peek(0x1000, 8), (ContextBytes{2, 0, 0, 0, 3, 0, 0, 0}));
}

TEST_F(WriterFixture, ReadsSeeTheWritersOwnStagedBytesOverTheGame) {
  game->memory[0x1000] = 0x11;
  game->memory[0x1001] = 0x22;
  std::uint8_t seen[3] = {};
  std::uint8_t gameOnly[3] = {};
  RunWriter(form, "W", [&](WriterContext& w) {
    w.U8(0x1001, 0xAA);
    ASSERT_TRUE(w.Read(0x1000, seen, 3));
    ASSERT_TRUE(w.ReadGame(0x1000, gameOnly, 3));
  });
  EXPECT_EQ(ContextBytes(seen, seen + 3), (ContextBytes{0x11, 0xAA, 0x00}));
  EXPECT_EQ(ContextBytes(gameOnly, gameOnly + 3), (ContextBytes{0x11, 0x22, 0x00}));
}

TEST_F(WriterFixture, TagsChangeOnlyWhenTheWriterCommits) {
  TEdit handOver{nullptr, "EdTech", "0"};
  TEdit bad{nullptr, "Ed", "x"};
  handOver.Tag = 5;
  RunWriter(form, "W", [&](WriterContext& w) {
    w.SetTag(handOver, 100);
    EXPECT_EQ(w.TagOf(handOver), 100);
    EXPECT_EQ(handOver.Tag, 5);
    w.Value(bad, 0, 1, "m");
  });
  EXPECT_EQ(handOver.Tag, 5);
  RunWriter(form, "W", [&](WriterContext& w) { w.SetTag(handOver, 100); });
  EXPECT_EQ(handOver.Tag, 100);
}


TEST_F(WriterFixture, CountsWritesThatFailWithoutStopping) {
  game->refuseFrom = 0x5000;
  game->refuseTo = 0x5004;
  int failed = RunWriter(form, "W", [](WriterContext& w) {
    w.U32(0x4000, 1);
    w.U32(0x5002, 1);  // refused
    w.U32(0x6000, 1);
  });
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(game->Peek(0x6000, 1), ContextBytes{1});

  game->shortWrites = true;
  EXPECT_EQ(RunWriter(form, "W", [](WriterContext& w) { w.U32(0x7000, 1); w.U32(0x8000, 1); }), 2);

  form.GameProcess.reset();
  EXPECT_EQ(RunWriter(form, "W", [](WriterContext& w) { w.U8(0x1000, 1); }), 1);
}

TEST_F(WriterFixture, NamesEveryWriteAfterItsWriter) {
  RunWriter(form, "WriteCommonFunctions", [](WriterContext& w) { w.U8(0x1000, 1); });
  RunWriter(form, "WriteGeneralRules", [](WriterContext& w) { w.U8(0x2000, 1); });
  ASSERT_EQ(game->writes.size(), 2u);
  EXPECT_EQ(game->writes[0].step, "WriteCommonFunctions");
  EXPECT_EQ(game->writes[1].step, "WriteGeneralRules");
}

TEST_F(WriterFixture, CoalescingKeepsTheGameBytesIdenticalWithFewerWrites) {
  auto sequence = [](WriterContext& w) {
    w.Bytes(0x1000, {1, 2, 3, 4});
    w.U32(0x1004, 0x08070605);   // touching: merged
    w.U8(0x1002, 0xAA);          // inside: merged, later byte wins
    w.Bytes(0x0FFE, {9, 9, 9});  // overlapping the start: merged
    w.U16(0x2000, 0xBEEF);       // apart: a new run
    std::uint32_t v = *w.ReadU32(0x1000);  // a read sees everything before it
    w.U32(0x2002, v);            // touching the run before
  };
  SparseProcess separate;
  {
    TMainForm other;
    auto p = std::make_unique<SparseProcess>();
    SparseProcess* raw = p.get();
    other.GameProcess = std::move(p);
    WriterContext w(other, "W");
    w.SetCoalescing(false);
    sequence(w);
    w.Commit();
    EXPECT_EQ(w.ProcessWrites(), 6);
    separate.memory = raw->memory;
  }
  WriterContext w(form, "W");
  sequence(w);
  w.Commit();
  EXPECT_EQ(w.ProcessWrites(), 2);  // 0x0FFE..0x1008 and 0x2000..0x2006
  EXPECT_EQ(game->memory, separate.memory);
  EXPECT_EQ(game->Peek(0x0FFE, 10), (ContextBytes{9, 9, 9, 2, 0xAA, 4, 5, 6, 7, 8}));
}

// A table write leaves the bytes that one write per record leaves, with and
// without merging, among other writes before and after it, and the reads
// and host checks inside the writer see its records.
TEST_F(WriterFixture, ATableWriteLeavesTheBytesOfOneWritePerRecord) {
  struct Case {
    const char* what;
    std::uint32_t stride;
    std::size_t recordSize;
    std::size_t runs;  // merged
  };
  const Case cases[] = {
      {"records apart", 10, 3, 5},
      {"records touching: one run", 4, 4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ContextBytes records(5 * c.recordSize);
    for (std::size_t i = 0; i < records.size(); ++i) records[i] = static_cast<std::uint8_t>(0x10 + i);
    auto around = [](WriterContext& w) { w.U8(0x0FFF, 0xEE); };  // touches the first record
    auto after = [](WriterContext& w) {
      w.U8(0x1001, 0x99);  // into the first record: the later write wins
      w.U16(0x3000, 0xBEEF);
    };
    SparseProcess perRecord;
    {
      TMainForm other;
      auto p = std::make_unique<SparseProcess>();
      SparseProcess* raw = p.get();
      other.GameProcess = std::move(p);
      WriterContext w(other, "W");
      around(w);
      for (std::size_t k = 0; k < 5; ++k)
        w.Bytes(0x1000 + c.stride * static_cast<std::uint32_t>(k),
                std::span<const std::uint8_t>(records).subspan(k * c.recordSize, c.recordSize));
      after(w);
      w.Commit();
      perRecord.memory = raw->memory;
    }
    for (const bool merging : {true, false}) {
      SCOPED_TRACE(merging ? "merged" : "one write each");
      Installed().Clear();  // what the writes before marked written
      game->memory.clear();
      game->writes.clear();
      WriterContext w(form, "W");
      w.SetCoalescing(merging);
      around(w);
      w.Table(0x1000, c.stride, c.recordSize, records);
      std::uint8_t seen[4] = {};
      ASSERT_TRUE(w.Read(0x1000 + 2 * c.stride + static_cast<std::uint32_t>(c.recordSize) - 2, seen, 4));
      const std::size_t third = 2 * c.recordSize + c.recordSize - 2;
      EXPECT_EQ(seen[0], records[third]);
      EXPECT_EQ(seen[1], records[third + 1]);
      EXPECT_EQ(seen[2], c.stride == c.recordSize ? records[third + 2] : 0);
      EXPECT_TRUE(w.HostInstalled(0x1000 + 4 * c.stride, static_cast<std::uint32_t>(c.recordSize)));
      EXPECT_EQ(w.HostInstalled(0x1000 + static_cast<std::uint32_t>(c.recordSize), 1), c.stride == c.recordSize);
      after(w);
      w.Commit();
      EXPECT_EQ(game->memory, perRecord.memory);
      if (merging) {
        EXPECT_EQ(game->writes.size(), c.runs + 1);  // and 0x3000
      }
    }
  }
  WriterContext w(form, "W");
  EXPECT_THROW(w.Table(0x1000, 2, 3, ContextBytes(6)), std::invalid_argument);  // records overlap
  EXPECT_THROW(w.Table(0x1000, 4, 3, ContextBytes(7)), std::invalid_argument);  // a part record
  EXPECT_THROW(w.Table(0xFFFFFFF0, 16, 4, ContextBytes(8)), std::out_of_range);
}

// Writes staged in address order and apart go out as they were staged; any
// other order merges to the same runs.
TEST_F(WriterFixture, WritesStagedInAnyOrderMergeToTheSameRuns) {
  const std::vector<std::pair<std::uint32_t, ContextBytes>> writes = {
      {0x1000, {1, 2}}, {0x1002, {3}}, {0x1010, {4, 5, 6}}, {0x2000, {7}}, {0x2001, {8, 9}}};
  std::vector<std::size_t> order = {0, 1, 2, 3, 4};
  std::map<std::uint32_t, std::uint8_t> first;
  do {
    game->memory.clear();
    game->writes.clear();
    WriterContext w(form, "W");
    for (std::size_t i : order) w.Bytes(writes[i].first, writes[i].second);
    w.Commit();
    ASSERT_EQ(game->writes.size(), 3u);
    EXPECT_EQ(game->writes[0].address, 0x1000u);
    EXPECT_EQ(game->writes[0].bytes, (ContextBytes{1, 2, 3}));
    EXPECT_EQ(game->writes[2].bytes, (ContextBytes{7, 8, 9}));
    if (first.empty()) first = game->memory;
    EXPECT_EQ(game->memory, first);
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(WriterFixture, TextsAreCutAtCharacterBoundariesAndZeroPadded) {
  const struct {
    const char* utf8;
    std::size_t length;
    ContextBytes gbk;  // before the edition conversion
  } cases[] = {
      {"S1", 4, {'S', '1', 0, 0}},
      {"S极", 2, {'S', 0}},                  // the double-byte character does not fit
      {"S极", 3, {'S', 0xBC, 0xAB}},
      {"神", 2, {0xC9, 0xF1}},
      {"", 4, {0, 0, 0, 0}},
      {"ABCDEF", 4, {'A', 'B', 'C', 'D'}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    std::string plain = WriterContext::GameText(c.utf8, c.length, false);
    EXPECT_EQ(ContextBytes(plain.begin(), plain.end()), c.gbk);
    std::string converted = WriterContext::GameText(c.utf8, c.length, true);
    std::string gbk(c.gbk.begin(), c.gbk.end());
    std::string expected = GbkToBig5(gbk.substr(0, gbk.find('\0')), true);
    expected.resize(c.length, '\0');
    EXPECT_EQ(converted, expected);
  }
  form.SpBtnSChn.SetDown(true);
  RunWriter(form, "W", [](WriterContext& w) { w.Text(0x8e8350, "国", 3); });
  EXPECT_EQ(game->Peek(0x8e8350, 3), (ContextBytes{0xB0, 0xEA, 0x00}));
  form.SpBtnTChn.SetDown(true);
  RunWriter(form, "W", [](WriterContext& w) { w.Text(0x8e8350, "国", 3); });
  EXPECT_EQ(game->Peek(0x8e8350, 3), (ContextBytes{0xB9, 0xFA, 0x00}));
}

// The spans known written in a game: a later commit of the same spans adds
// nothing; one reaching past a known span, or between two, joins them.
constexpr InstalledStore::Key kGame{5, 1};

TEST(InstalledSpans, LaterWritesJoinWhatIsKnownAndTheSameWritesChangeNothing) {
  InstalledStore store;
  using Spans = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
  store.Written(kGame, Spans{{0x1000, 0x10}, {0x2000, 0x10}});
  store.Written(kGame, Spans{{0x1000, 0x10}, {0x2004, 4}});  // known: nothing new
  EXPECT_TRUE(store.Covered(kGame, 0x1000, 0x10));
  EXPECT_FALSE(store.Covered(kGame, 0x1000, 0x11));
  EXPECT_FALSE(store.Covered({6, 1}, 0x1000, 1));  // another game
  EXPECT_FALSE(store.Covered({5, 2}, 0x1000, 1));  // a later game of the same id
  store.Written(kGame, Spans{{0x1008, 0x10}});     // past the first span's end
  EXPECT_TRUE(store.Covered(kGame, 0x1000, 0x18));
  store.Written(kGame, Spans{{0x1018, 0x2000 - 0x18}});  // touching both: one span
  EXPECT_TRUE(store.Covered(kGame, 0x1000, 0x1010));
  EXPECT_FALSE(store.Covered(kGame, 0x0FFF, 2));
}

// Against many known spans, a commit is new where any one of its spans is:
// in a gap, reaching past a known end, bridging two known spans, or before
// and after all of them; and what it adds is covered afterwards.
TEST(InstalledSpans, ASpanNotHeldWholeByOneKnownSpanIsAddedAmongMany) {
  using Spans = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
  struct Case {
    const char* what;
    Spans commit;
    std::pair<std::uint32_t, std::uint32_t> newlyCovered;
  };
  // Known: 0x100 bytes at every 0x1000 from 0x10000 to 0x10000 + 99 * 0x1000.
  const Case cases[] = {
      {"in a gap after known ones", {{0x10000, 0x10}, {0x40080, 0x10}, {0x40800, 0x10}}, {0x40800, 0x10}},
      {"past a known end", {{0x20000, 0x10}, {0x500F0, 0x20}}, {0x500F0, 0x20}},
      {"bridging two known spans", {{0x60000, 0x1100}}, {0x60000, 0x1100}},
      {"before all", {{0x100, 4}, {0x10000, 4}}, {0x100, 4}},
      {"after all", {{0x20000, 4}, {0x90000, 4}}, {0x90000, 4}},
      {"the last of many known ones", {{0x10000, 4}, {0x11000, 4}, {0x12000, 4}, {0x12100, 1}}, {0x12000, 0x101}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InstalledStore store;
    Spans known;
    for (std::uint32_t i = 0; i < 100; ++i) known.emplace_back(0x10000 + i * 0x1000, 0x100);
    store.Written(kGame, known);
    EXPECT_FALSE(store.Covered(kGame, c.newlyCovered.first, c.newlyCovered.second));
    store.Written(kGame, c.commit);
    EXPECT_TRUE(store.Covered(kGame, c.newlyCovered.first, c.newlyCovered.second));
    for (const auto& [address, length] : known) EXPECT_TRUE(store.Covered(kGame, address, length));
  }
}

TEST_F(WriterFixture, ValueOptionRowsWriteTheValueOrTheirOffForm) {
  TCheckBox check{nullptr, "CkBx", ""};
  TEdit edit{nullptr, "Ed", "30"};
  const ValueOption row{check, edit, 0, 100, "请正确填写经验上限【0～100】!", 2, {0x48a83a, 0x4a7155}, 3000,
                        [](std::int32_t v) { return static_cast<std::uint32_t>(v * 100); }};
  RunWriter(form, "W", [&](WriterContext& w) { WriteValueOption(w, row); });
  EXPECT_EQ(game->Peek(0x48a83a, 2), (ContextBytes{0xB8, 0x0B}));
  EXPECT_EQ(game->Peek(0x4a7155, 2), (ContextBytes{0xB8, 0x0B}));

  check.SetChecked(true);
  RunWriter(form, "W", [&](WriterContext& w) { WriteValueOption(w, row); });
  EXPECT_EQ(game->Peek(0x4a7155, 2), (ContextBytes{0xB8, 0x0B}));  // 30 x 100 = 3000 too
  edit.SetText("100");
  RunWriter(form, "W", [&](WriterContext& w) { WriteValueOption(w, row); });
  EXPECT_EQ(game->Peek(0x48a83a, 2), (ContextBytes{0x10, 0x27}));

  edit.SetText("101");
  game->writes.clear();
  RunWriter(form, "W", [&](WriterContext& w) { WriteValueOption(w, row); });
  EXPECT_TRUE(game->writes.empty());
  EXPECT_EQ(ui.messages.back(), "请正确填写经验上限【0～100】!");

  auto sites = SitesOf({row});
  ASSERT_EQ(sites.size(), 2u);
  EXPECT_EQ(sites[1].address, 0x4a7155u);
  EXPECT_EQ(sites[1].length, 2u);
}

}  // namespace
}  // namespace kelm::patch

namespace kelm::patch {
namespace {

struct HostFixture : WriterFixture {
  HostFixture() { Installed().Clear(); }
  const Block& host = blocks::merit_rate;  // installed by WriteGeneralRules
  std::uint32_t RateAddress() const { return host.address + host.value("rate").offset; }
};

TEST_F(HostFixture, AWriteIntoAnotherWritersBlockWaitsForThatBlockToBeInstalled) {
  auto guest = [&](WriterContext& w) { EXPECT_FALSE(w.HostBlockValue(host, "rate", 7)); };
  RunWriter(form, "WriteAuraRules", guest);
  EXPECT_TRUE(game->writes.empty());
  ASSERT_EQ(form.WriterOutcomes.size(), 1u);
  ASSERT_EQ(form.WriterOutcomes[0].notes.size(), 1u);
  EXPECT_NE(form.WriterOutcomes[0].notes[0].find("merit_rate"), std::string::npos);

  // A host writer that stopped installed nothing.
  TEdit bad{nullptr, "Ed", "x"};
  RunWriter(form, "WriteGeneralRules", [&](WriterContext& w) {
    w.Block(host);
    w.Value(bad, 0, 1, "m");
  });
  RunWriter(form, "WriteAuraRules", guest);
  EXPECT_TRUE(game->writes.empty());

  RunWriter(form, "WriteGeneralRules", [&](WriterContext& w) { w.Block(host); });
  RunWriter(form, "WriteAuraRules", [&](WriterContext& w) { EXPECT_TRUE(w.HostBlockValue(host, "rate", 7)); });
  EXPECT_EQ(game->Peek(RateAddress(), 4), (ContextBytes{7, 0, 0, 0}));

  // Installed per game process.
  auto other = std::make_unique<SparseProcess>();
  other->id = 78;
  form.GameProcess = std::move(other);
  RunWriter(form, "WriteAuraRules", guest);
}

TEST_F(HostFixture, ABlockStagedByTheSameWriterCountsAsInstalled) {
  RunWriter(form, "WriteGeneralRules", [&](WriterContext& w) {
    w.Block(host);
    EXPECT_TRUE(w.HostBlockValue(host, "rate", 9));
  });
  EXPECT_EQ(game->Peek(RateAddress(), 4), (ContextBytes{9, 0, 0, 0}));
}

// What is known is only what went in, and only of the game it went into.
TEST_F(HostFixture, OnlyRunsThatWentInCountAndOnlyInTheirOwnGame) {
  const std::uint32_t site = 0x4a6d62;  // no block holds it
  const std::uint32_t apart = 0x4b0000;
  game->refuseFrom = site;
  game->refuseTo = site + 5;
  RunWriter(form, "WriteGeneralRules", [&](WriterContext& w) {
    w.Jump(site, host.address);
    w.U8(apart, 1);
  });
  EXPECT_FALSE(Installed().Covered(game->Key(), site, 5)) << "the refused run";
  EXPECT_TRUE(Installed().Covered(game->Key(), apart, 1)) << "the run beside it went in";
  // A block whose bytes did not all go in is not installed.
  game->refuseFrom = host.address;
  game->refuseTo = host.address + 1;
  RunWriter(form, "WriteGeneralRules", [&](WriterContext& w) { w.Block(host); });
  EXPECT_FALSE(Installed().HasBlock(game->Key(), host.name));

  game->refuseFrom = game->refuseTo = 0;
  RunWriter(form, "WriteGeneralRules", [&](WriterContext& w) {
    w.Block(host);
    w.Jump(site, host.address);
  });
  ASSERT_TRUE(Installed().HasBlock(game->Key(), host.name));
  // A later game given the same id: none of it.
  game->start = 2;
  RunWriter(form, "WriteAuraRules", [&](WriterContext& w) {
    EXPECT_FALSE(w.HostBlockValue(host, "rate", 7));
    EXPECT_FALSE(w.HostInt(site + 1, 1, 0x44));
  });
}

TEST_F(HostFixture, InPlaceCodeOutsideBlocksCountsOnceACommittedWriterWroteIt) {
  const std::uint32_t site = 0x4a6d62;  // no block holds it
  RunWriter(form, "WriteTechParameters", [&](WriterContext& w) { EXPECT_FALSE(w.HostSlot(site, std::nullopt)); });
  RunWriter(form, "WriteGeneralRules", [&](WriterContext& w) { w.Jump(site, host.address); });
  RunWriter(form, "WriteTechParameters", [&](WriterContext& w) { EXPECT_TRUE(w.HostInt(site + 1, 1, 0x44)); });
  EXPECT_EQ(game->Peek(site + 1, 1), ContextBytes{0x44});
}

}  // namespace
}  // namespace kelm::patch

// Sites whose game bytes the program does not know, kept and put back as
// the game's record of the runs says (run_record.h).
namespace kelm::patch {
namespace {

constexpr KeptSites kGroup = KeptSites::Appointments;
// Two sites of the group: the game's own bytes there and the rule's.
struct KeptSite {
  std::uint32_t address;
  ContextBytes game, rule;
};
const KeptSite kKeptSites[] = {{0x5fafaa, {0x11, 0x22}, {0x32, 0xE0}}, {0x5fafb3, {0x33, 0x44}, {0xB9, 0xE0}}};
const std::vector<std::string> kAppointRule{"封官规则"};

// What the game's record says when this run first meets the game.
enum class RecordState { Absent, AnotherRun, AnotherGroup, ThisRunOnly, Mixed, Unknown, Damaged };

struct KeptSitesFixture : ::testing::Test {
  TMainForm form;
  FakeUi ui;
  std::shared_ptr<platform::MemoryProcess> game;
  const std::uint32_t ownToken = RunToken();
  std::uint32_t nextId = 300;

  KeptSitesFixture() {
    form.ui = &ui;
    test::ClearPatchStores();
    NewGame();
  }
  ~KeptSitesFixture() override {
    RunToken() = ownToken;
    test::ClearPatchStores();
  }

  // A game this run has not met, with its own bytes at the sites.
  void NewGame() {
    game = std::make_shared<platform::MemoryProcess>(++nextId);
    form.GameProcess = game->Open();
    for (const KeptSite& s : kKeptSites) game->Preset(s.address, s.game);
  }

  void PutRecordState(RecordState state) {
    RunRecord record;
    switch (state) {
      case RecordState::Absent:
        return;
      case RecordState::AnotherRun:
        record.RuleBytesIn(kGroup, test::kAnotherRunToken, true);
        break;
      case RecordState::AnotherGroup:
        record.RuleBytesIn(KeptSites::SpecialPhoto, test::kAnotherRunToken, true);
        break;
      case RecordState::ThisRunOnly:
        record.RuleBytesIn(kGroup, RunToken(), true);
        break;
      case RecordState::Mixed:
        record.RuleBytesIn(kGroup, RunToken(), true);
        record.RuleBytesIn(kGroup, test::kAnotherRunToken, true);
        break;
      case RecordState::Unknown:
        record = RunRecord::Unknown();
        break;
      case RecordState::Damaged: {
        record.RuleBytesIn(kGroup, test::kAnotherRunToken, true);
        ContextBytes bytes = record.Bytes();
        bytes[16] ^= 0x01;  // after the signature: the checksum no longer holds
        game->Preset(kRunRecordAddress, test::RecordSpaceWith(bytes));
        RunRecords().Forget(game->Key());
        return;
      }
    }
    test::PutRecord(*game, record);
  }

  WriterOutcome Run(const std::function<void(WriterContext&)>& body) {
    form.WriterOutcomes.clear();
    RunWriter(form, "W", body);
    return form.WriterOutcomes.back();
  }
  void PatchAll(WriterContext& w) const {
    for (const KeptSite& s : kKeptSites) w.PatchKeepingOriginal(kGroup, s.address, s.rule);
  }
  void RestoreAll(WriterContext& w) const {
    for (const KeptSite& s : kKeptSites) w.RestoreOriginal(kGroup, s.address, 2, form.CkBxAIAppoint);
  }
  bool WrittenAtSites() const {
    for (const platform::WriteRecord& w : game->Writes())
      for (const KeptSite& s : kKeptSites)
        if (w.address < s.address + 2 && s.address < w.address + w.bytes.size()) return true;
    return false;
  }
  // What the game's record says of the group's sites to a run that kept nothing.
  SiteBytes ToAnotherRun() const { return test::RecordIn(*game).NotKept(kGroup, test::kAnotherRunToken); }
};

// Sites this run kept nothing of, by what the game's record says of their
// group: the game's own are kept before the first patch (a second patch
// keeps them, not its own bytes) and put back when off; any other bytes
// are left where they are and the option is named once however many sites.
TEST_F(KeptSitesFixture, WhatTheGamesRecordSaysDecidesWhatIsKeptAndPutBack) {
  struct Case {
    const char* what;
    RecordState record;
    bool gameOwn;  // the sites count as the game's own
    std::vector<std::string> stays, mayStay;
  };
  const Case cases[] = {
      {"no record", RecordState::Absent, true, {}, {}},
      {"another run's rule bytes", RecordState::AnotherRun, false, kAppointRule, {}},
      {"another run's bytes of another group", RecordState::AnotherGroup, true, {}, {}},
      {"this run's own mark: a site it never patched is the game's", RecordState::ThisRunOnly, true, {}, {}},
      {"this run's mark mixed with another run's", RecordState::Mixed, false, kAppointRule, {}},
      {"a record that cannot say", RecordState::Unknown, false, {}, kAppointRule},
      {"a damaged record", RecordState::Damaged, false, {}, kAppointRule},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const bool patchFirst : {false, true}) {
      SCOPED_TRACE(patchFirst ? "on, then off" : "off alone");
      test::ClearPatchStores();
      NewGame();
      PutRecordState(c.record);
      Run([&](WriterContext& w) {
        EXPECT_EQ(w.NotKept(kGroup) == SiteBytes::GameOwn, c.gameOwn);
        const auto bytes = w.GameBytes(kGroup, kKeptSites[0].address, 2);
        EXPECT_EQ(bytes, c.gameOwn ? std::optional(kKeptSites[0].game) : std::nullopt);
      });
      if (patchFirst) {
        Run([&](WriterContext& w) { PatchAll(w); });
        Run([&](WriterContext& w) {
          PatchAll(w);
          if (c.gameOwn) {
            EXPECT_EQ(w.GameBytes(kGroup, kKeptSites[1].address, 2), kKeptSites[1].game) << "the kept bytes";
          }
        });
        for (const KeptSite& s : kKeptSites) EXPECT_EQ(game->Peek(s.address, 2), s.rule);
      }
      game->ClearWrites();
      const WriterOutcome off = Run([&](WriterContext& w) { RestoreAll(w); });
      const bool ruleBytesStay = patchFirst && !c.gameOwn;
      for (const KeptSite& s : kKeptSites) EXPECT_EQ(game->Peek(s.address, 2), ruleBytesStay ? s.rule : s.game);
      if (!patchFirst || !c.gameOwn) {
        EXPECT_FALSE(WrittenAtSites()) << "nothing to put back";
      }
      EXPECT_EQ(off.stayInEffect, c.stays);
      EXPECT_EQ(off.mayStayInEffect, c.mayStay);
      EXPECT_EQ(off.failedWrites, 0);
    }
  }
}

// The record says the rule's bytes may be there before they are: its write
// is the commit's first, under its own step, and counts as a process write.
TEST_F(KeptSitesFixture, TheRecordIsMarkedBeforeTheRuleBytesAreWritten) {
  const WriterOutcome on = Run([&](WriterContext& w) {
    PatchAll(w);
    w.U8(0x1000, 7);
  });
  const std::vector<platform::WriteRecord>& writes = game->Writes();
  ASSERT_EQ(writes.size(), 4u);  // the record, then the three runs
  EXPECT_EQ(writes[0].step, kRunRecordStep);
  EXPECT_GE(writes[0].address, kRunRecordAddress);
  EXPECT_LT(writes[0].address, kRunRecordAddress + kRunRecordSpace);
  for (std::size_t i = 1; i < writes.size(); ++i) {
    EXPECT_FALSE(writes[i].address >= kRunRecordAddress && writes[i].address < kRunRecordAddress + kRunRecordSpace);
    EXPECT_EQ(writes[i].step, "W") << "the writer's step again after the record";
  }
  EXPECT_EQ(on.processWrites, 4);
  EXPECT_EQ(on.failedWrites, 0);
  EXPECT_EQ(ToAnotherRun(), SiteBytes::RuleBytes);
  EXPECT_EQ(test::RecordIn(*game).NotKept(kGroup, RunToken()), SiteBytes::GameOwn);
  EXPECT_EQ(test::RecordIn(*game), RunRecords().Of(*game));

  game->ClearWrites();
  const WriterOutcome again = Run([&](WriterContext& w) { PatchAll(w); });
  for (const platform::WriteRecord& w : game->Writes()) EXPECT_NE(w.step, kRunRecordStep) << "marked already";
  EXPECT_EQ(again.processWrites, 2);
}

// A later run of the program (a token of its own, nothing kept) reads the
// record this one left: the rule's bytes are not the game's to it, and its
// own patch, keeping nothing, leaves the group mixed for every run.
TEST_F(KeptSitesFixture, ALaterRunOfTheProgramFindsTheRuleBytesThisRunLeft) {
  Run([&](WriterContext& w) { PatchAll(w); });
  test::ClearPatchStores();
  RunToken() = ~ownToken != 0 ? ~ownToken : 1;
  game->ClearWrites();
  const WriterOutcome off = Run([&](WriterContext& w) { RestoreAll(w); });
  EXPECT_FALSE(WrittenAtSites());
  EXPECT_EQ(off.stayInEffect, kAppointRule);
  for (const KeptSite& s : kKeptSites) EXPECT_EQ(game->Peek(s.address, 2), s.rule);

  Run([&](WriterContext& w) { PatchAll(w); });
  EXPECT_EQ(test::RecordIn(*game).NotKept(kGroup, ownToken), SiteBytes::RuleBytes);
  EXPECT_EQ(test::RecordIn(*game).NotKept(kGroup, RunToken()), SiteBytes::RuleBytes);
}

// After this run patched both sites: a commit clears the group in the
// record only when it put the game's own back at every site it came to,
// patched none of the group and every run of it went in.
TEST_F(KeptSitesFixture, TheGroupIsClearedOnlyWhenTheGamesOwnBytesAreBackEverywhere) {
  struct Case {
    const char* what;
    std::function<void(KeptSitesFixture&)> before;
    std::function<void(const KeptSitesFixture&, WriterContext&)> commit;
    bool cleared;
    int failed;
  };
  const auto none = [](KeptSitesFixture&) {};
  const auto restoreAll = [](const KeptSitesFixture& f, WriterContext& w) { f.RestoreAll(w); };
  const Case cases[] = {
      {"every site put back", none, restoreAll, true, 0},
      {"a site with another run's bytes left behind",
       [](KeptSitesFixture& f) {
         RunRecord record = test::RecordIn(*f.game);
         record.RuleBytesIn(kGroup, test::kAnotherRunToken, false);
         test::PutRecord(*f.game, record);
       },
       [](const KeptSitesFixture& f, WriterContext& w) {
         f.RestoreAll(w);
         w.RestoreOriginal(kGroup, 0x5fb03a, 2, f.form.CkBxAIAppoint);  // never kept
       },
       false, 0},
      {"the same commit patches the group too", none,
       [](const KeptSitesFixture&, WriterContext& w) {
         w.RestoreOriginal(kGroup, kKeptSites[0].address, 2, w.form.CkBxAIAppoint);
         w.PatchKeepingOriginal(kGroup, kKeptSites[1].address, kKeptSites[1].rule);
       },
       false, 0},
      {"a restore run failed", [](KeptSitesFixture& f) { f.game->FailWrite(1); }, restoreAll, false, 1},
      {"the code holding every site written as it is without the rule", none,
       [](const KeptSitesFixture&, WriterContext& w) {
         for (const KeptSite& s : kKeptSites) w.Bytes(s.address, s.game);
         w.OwnBytesBack(kGroup);
       },
       true, 0},
      {"that code written, the rule's bytes patched again over it", none,
       [](const KeptSitesFixture& f, WriterContext& w) {
         for (const KeptSite& s : kKeptSites) w.Bytes(s.address, s.game);
         w.OwnBytesBack(kGroup);
         f.PatchAll(w);
       },
       false, 0},
      {"another group's sites put back", none,
       [](const KeptSitesFixture& f, WriterContext& w) {
         w.RestoreOriginal(KeptSites::SpecialPhoto, 0x777ae8, 1, f.form.CkBxSpecialPhotoExpand);
       },
       false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::ClearPatchStores();
    NewGame();
    Run([&](WriterContext& w) { PatchAll(w); });
    c.before(*this);
    game->ClearWrites();
    const WriterOutcome off = Run([&](WriterContext& w) { c.commit(*this, w); });
    EXPECT_EQ(off.failedWrites, c.failed);
    EXPECT_EQ(ToAnotherRun(), c.cleared ? SiteBytes::GameOwn : SiteBytes::RuleBytes);
    EXPECT_EQ(test::RecordIn(*game), RunRecords().Of(*game));
    const bool recordWritten = !game->Writes().empty() && game->Writes().back().step == kRunRecordStep;
    EXPECT_EQ(recordWritten, c.cleared) << "cleared after the runs went in";
  }
}

// A writer that stops, or a stage that is discarded, leaves the record as
// it was: no mark for patches it did not write, no clearing for restores.
TEST_F(KeptSitesFixture, WritesThatDoNotGoInLeaveTheRecordAsItWas) {
  Run([&](WriterContext& w) {
    PatchAll(w);
    w.Value("x", 0, 1, "请正确填写甲【0～1】!");
  });
  EXPECT_TRUE(game->Writes().empty());
  EXPECT_EQ(RunRecords().Of(*game), RunRecord{});

  Run([&](WriterContext& w) { PatchAll(w); });
  const RunRecord marked = test::RecordIn(*game);
  ASSERT_EQ(ToAnotherRun(), SiteBytes::RuleBytes);
  game->ClearWrites();
  Run([&](WriterContext& w) {
    RestoreAll(w);
    w.Stop("请正确填写乙");
  });
  EXPECT_THROW(RunWriter(form, "W",
                         [&](WriterContext& w) {
                           RestoreAll(w);
                           throw std::runtime_error("无法读取文件");
                         }),
               std::runtime_error);
  {
    WriterContext w(form, "W");
    RestoreAll(w);
    w.Discard();
    w.U8(0x1000, 1);
    EXPECT_EQ(w.Commit(), 0);
  }
  EXPECT_EQ(test::RecordIn(*game), marked);
  EXPECT_EQ(RunRecords().Of(*game), marked);
  for (const platform::WriteRecord& w : game->Writes()) EXPECT_NE(w.step, kRunRecordStep);
  for (const KeptSite& s : kKeptSites) EXPECT_EQ(game->Peek(s.address, 2), s.rule);
}

// A record write that does not go in is counted by the record's store, for
// Apply to tell with the step's writes, not as a failed write of the rule's
// runs, which still go in; a single failed call is made whole by its second.
TEST_F(KeptSitesFixture, ARecordWriteThatFailsIsCountedApartFromTheCommitsRuns) {
  struct Case {
    const char* what;
    bool clearing;     // the failing write clears the group (after a patch)
    bool unwritable;   // the record's place refuses writes; else the next write call fails
    int failedRecordWrites;
  };
  const Case cases[] = {
      {"marking, the record's place unwritable", false, true, 1},
      {"marking, the first write call failing", false, false, 0},
      {"clearing, the record's place unwritable", true, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::ClearPatchStores();
    NewGame();
    if (c.clearing) Run([&](WriterContext& w) { PatchAll(w); });
    if (c.unwritable) game->SetWritable(kRunRecordAddress, kRunRecordSpace, false);
    else game->FailWrite(1);
    const RunRecordStore::Counts before = RunRecords().WriteCounts();
    form.WriterOutcomes.clear();
    const int failed = RunWriter(form, "W", [&](WriterContext& w) {
      if (c.clearing) RestoreAll(w);
      else PatchAll(w);
    });
    EXPECT_EQ(failed, 0);
    ASSERT_EQ(form.WriterOutcomes.size(), 1u);
    EXPECT_EQ(form.WriterOutcomes[0].failedWrites, 0);
    EXPECT_EQ(form.WriterOutcomes[0].processWrites, 3) << "the record and the two sites";
    const RunRecordStore::Counts& after = RunRecords().WriteCounts();
    EXPECT_EQ(after.failedWrites - before.failedWrites, c.failedRecordWrites);
    EXPECT_EQ(after.failedCalls - before.failedCalls, c.unwritable ? 2 : 1) << "each try";
    EXPECT_EQ(RunRecords().Unsaved(*game), c.failedRecordWrites > 0);
    if (c.failedRecordWrites == 0) {
      EXPECT_EQ(test::RecordIn(*game), RunRecords().Of(*game));
    }
    for (const KeptSite& s : kKeptSites) EXPECT_EQ(game->Peek(s.address, 2), c.clearing ? s.game : s.rule);
  }
}

// What a writer names goes with its staged writes: a stopped writer names
// nothing, a discarded stage drops what it named, a commit keeps it, and
// two options are named in the order the writer came to them.
TEST_F(KeptSitesFixture, TheOptionsNamedGoWithTheStagedWrites) {
  test::RuleBytesLeftByAnotherRun(*game, {KeptSites::SpecialPhoto, KeptSites::Appointments});
  const auto restore = [&](WriterContext& w, std::uint32_t site, const TCheckBox& option) {
    w.RestoreOriginal(site == 0x777ae8 ? KeptSites::SpecialPhoto : KeptSites::Appointments, site, 1, option);
  };
  const std::string photo = form.CkBxSpecialPhotoExpand.Caption();

  const WriterOutcome stopped = Run([&](WriterContext& w) {
    restore(w, 0x777ae8, form.CkBxSpecialPhotoExpand);
    w.Value("101", 0, 100, "请正确填写经验上限【0～100】!");
  });
  EXPECT_EQ(stopped.state, WriterOutcome::State::Stopped);
  EXPECT_TRUE(stopped.stayInEffect.empty());

  {
    WriterContext w(form, "W");
    restore(w, 0x777ae8, form.CkBxSpecialPhotoExpand);
    w.Commit();
    restore(w, 0x5fafaa, form.CkBxAIAppoint);
    w.Discard();
    EXPECT_EQ(w.StayInEffect(), std::vector<std::string>{photo});
    restore(w, 0x5fafaa, form.CkBxAIAppoint);
    restore(w, 0x777ae8, form.CkBxSpecialPhotoExpand);
    w.Commit();
    EXPECT_EQ(w.StayInEffect(), (std::vector<std::string>{photo, "封官规则"}));
  }

  const WriterOutcome committed = Run([&](WriterContext& w) {
    restore(w, 0x5fafaa, form.CkBxAIAppoint);
    restore(w, 0x777ae8, form.CkBxSpecialPhotoExpand);
  });
  EXPECT_EQ(committed.state, WriterOutcome::State::Committed);
  EXPECT_EQ(committed.stayInEffect, (std::vector<std::string>{"封官规则", photo}));

  // Those that may stay, in a game whose record cannot say, the same way.
  NewGame();
  PutRecordState(RecordState::Unknown);
  WriterContext w(form, "W");
  restore(w, 0x5fafaa, form.CkBxAIAppoint);
  w.Discard();
  EXPECT_TRUE(w.MayStayInEffect().empty());
  restore(w, 0x777ae8, form.CkBxSpecialPhotoExpand);
  w.Commit();
  EXPECT_EQ(w.MayStayInEffect(), std::vector<std::string>{photo});
  EXPECT_TRUE(w.StayInEffect().empty());
}

}  // namespace
}  // namespace kelm::patch
