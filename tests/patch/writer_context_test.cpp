// The writer context: encodings, hooks, texts, range checks, failure
// counting, coalescing and the originals store.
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
#include "sparse_process.h"
#include "support/fake_ui.h"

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
    Originals().Clear();
  }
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

TEST_F(WriterFixture, OriginalsAreKeptBeforeTheFirstPatchAndWrittenBackWhenOff) {
  game->memory[0x5fafaa] = 0x11;
  game->memory[0x5fafab] = 0x22;
  const ContextBytes on{0x32, 0xE0};
  auto patch = [&](WriterContext& w) { w.PatchKeepingOriginal(0x5fafaa, on); };
  auto restore = [&](WriterContext& w) { w.RestoreOriginal(0x5fafaa, 2, form.CkBxAIAppoint, {on}); };

  RunWriter(form, "W", patch);
  EXPECT_EQ(game->Peek(0x5fafaa, 2), on);
  RunWriter(form, "W", patch);  // the second run must not take the patched bytes as original
  RunWriter(form, "W", restore);
  EXPECT_EQ(game->Peek(0x5fafaa, 2), (ContextBytes{0x11, 0x22}));

  // Another game process that an earlier run patched: nothing to put back.
  auto second = std::make_unique<SparseProcess>();
  second->id = 78;
  second->memory[0x5fafaa] = 0x42;
  SparseProcess* raw = second.get();
  form.GameProcess = std::move(second);
  Originals().SetPatchedBefore(raw->Key());
  RunWriter(form, "W", patch);
  RunWriter(form, "W", restore);
  EXPECT_EQ(raw->Peek(0x5fafaa, 2), on);
  std::size_t writes = raw->writes.size();
  RunWriter(form, "W", restore);
  EXPECT_EQ(raw->writes.size(), writes);
}

// Off in a game patched before, with nothing kept: a site that still holds
// one of the rule's forms keeps the rule in effect, and the option is named
// once; the game's own bytes (anything else) need nothing.
TEST_F(WriterFixture, AnOptionOffIsNamedWhereItsBytesStayInAGamePatchedBefore) {
  const ContextBytes formA{0x32, 0xE0}, formB{0x42, 0xE0}, head{0xE9, 0x01};
  struct Case {
    const char* what;
    bool patchedBefore;
    bool kept;            // this run patched the site and kept the game's bytes
    ContextBytes holds;   // the site's bytes before the off form
    bool named;
  };
  const Case cases[] = {
      {"a rule form, patched before", true, false, formA, true},
      {"another of the rule's forms", true, false, formB, true},
      {"a shorter form matches the first bytes", true, false, {0xE9, 0x01, 0x77, 0x66}, true},
      {"the game's own bytes", true, false, {0x11, 0x22}, false},
      {"a form's first byte alone", true, false, {0x32, 0x00}, false},
      {"the bytes kept before the first patch go back", true, true, {0x11, 0x22}, false},
      {"not patched before: no earlier run changed the site", false, false, formA, false},
  };
  std::uint32_t id = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto fresh = std::make_unique<SparseProcess>();
    fresh->id = ++id;
    SparseProcess* g = fresh.get();
    form.GameProcess = std::move(fresh);
    form.WriterOutcomes.clear();
    for (std::size_t i = 0; i < c.holds.size(); ++i) g->memory[0x5fafaa + static_cast<std::uint32_t>(i)] = c.holds[i];
    if (c.kept) RunWriter(form, "W", [&](WriterContext& w) { w.PatchKeepingOriginal(0x5fafaa, formA); });
    if (c.patchedBefore) Originals().SetPatchedBefore(g->Key());
    const std::size_t writesBefore = g->writes.size();
    RunWriter(form, "W", [&](WriterContext& w) {
      const std::uint32_t length = static_cast<std::uint32_t>(c.holds.size());
      w.RestoreOriginal(0x5fafaa, length, form.CkBxAIAppoint, {formA, formB, head});
      w.RestoreOriginal(0x5fafaa, length, form.CkBxAIAppoint, {formA, formB, head});  // once however many sites
    });
    ASSERT_FALSE(form.WriterOutcomes.empty());
    const std::vector<std::string> expected =
        c.named ? std::vector<std::string>{"封官规则"} : std::vector<std::string>{};
    EXPECT_EQ(form.WriterOutcomes.back().stayInEffect, expected);
    if (c.kept) {
      EXPECT_EQ(g->Peek(0x5fafaa, 2), c.holds) << "the game's own bytes are back";
    } else {
      EXPECT_EQ(g->writes.size(), writesBefore) << "nothing to write back";
    }
  }
}

// What a writer names goes with its staged writes: a stopped writer names
// nothing, a discarded stage drops what it named, a commit keeps it, and
// two options are named in the order the writer came to them.
TEST_F(WriterFixture, TheOptionsNamedGoWithTheStagedWrites) {
  const ContextBytes on{0x73};
  game->memory[0x777ae8] = 0x73;
  game->memory[0x5fafaa] = 0x73;
  Originals().SetPatchedBefore(game->Key());
  const auto restore = [&](WriterContext& w, std::uint32_t site, const TCheckBox& option) {
    w.RestoreOriginal(site, 1, option, {on});
  };

  RunWriter(form, "W", [&](WriterContext& w) {
    restore(w, 0x777ae8, form.CkBxSpecialPhotoExpand);
    w.Value("101", 0, 100, "请正确填写经验上限【0～100】!");
  });
  ASSERT_EQ(form.WriterOutcomes.size(), 1u);
  EXPECT_EQ(form.WriterOutcomes[0].state, WriterOutcome::State::Stopped);
  EXPECT_TRUE(form.WriterOutcomes[0].stayInEffect.empty());

  WriterContext w(form, "W");
  restore(w, 0x777ae8, form.CkBxSpecialPhotoExpand);
  w.Commit();
  restore(w, 0x5fafaa, form.CkBxAIAppoint);
  w.Discard();
  EXPECT_EQ(w.StayInEffect(), std::vector<std::string>{form.CkBxSpecialPhotoExpand.Caption()});
  restore(w, 0x5fafaa, form.CkBxAIAppoint);
  restore(w, 0x777ae8, form.CkBxSpecialPhotoExpand);
  w.Commit();
  EXPECT_EQ(w.StayInEffect(),
            (std::vector<std::string>{form.CkBxSpecialPhotoExpand.Caption(), std::string("封官规则")}));

  form.WriterOutcomes.clear();
  RunWriter(form, "W", [&](WriterContext& c) {
    restore(c, 0x5fafaa, form.CkBxAIAppoint);
    restore(c, 0x777ae8, form.CkBxSpecialPhotoExpand);
  });
  ASSERT_EQ(form.WriterOutcomes.size(), 1u);
  EXPECT_EQ(form.WriterOutcomes[0].state, WriterOutcome::State::Committed);
  EXPECT_EQ(form.WriterOutcomes[0].stayInEffect,
            (std::vector<std::string>{std::string("封官规则"), form.CkBxSpecialPhotoExpand.Caption()}));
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
