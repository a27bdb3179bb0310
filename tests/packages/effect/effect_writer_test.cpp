// Apply's skill-effect step into the in-memory game: the bytes and log
// lines of each effect, the bar, one writer run, effects left out whole,
// list choices off their lists, and no effects at all.
#include "packages/effect/effect_writer.h"

#include <filesystem>
#include <memory>

#include "app/apply.h"
#include "app/apply_steps.h"
#include "app/attach.h"
#include "common/errors.h"
#include "common/file_io.h"
#include "common/gbk.h"
#include "common/temp_dir.h"
#include "packages/effect/effect_fixture.h"
#include "patch/writer_context.h"
#include "platform/memory/memory_process.h"
#include "support/fake_ui.h"

namespace kelm {
namespace {

namespace fs = std::filesystem;
using platform::ByteRuns;
using platform::Bytes;
using test::Code;
using test::CodedEffect;
using test::Param;

using Log = std::vector<std::string>;

// Three effects of every parameter type; the first writes its code at two
// addresses, the second of them on a page of its own.
std::vector<std::string> ThreeEffects() {
  // In the third effect, the trailing argument 1 sets its group. Effect 20 has parameters but no
  // code.
  return {
      CodedEffect(1, "甲", {Code("9A10000;9A11000;", "EB 05", "75 05")},
             {Param("Number", "n", "9A10004", 2, "<Value calc=\"k\" k=\"2\">300</Value>")}),
      CodedEffect(20, "乙", {},
             {Param("Float", "f", "9A10010", 4, "<Value>1.5</Value>"),
              Param("String", "s", "9A10014", 6, "<Value>ab</Value>")}),
      CodedEffect(300, "丙", {Code("9A10030", "90", "")},
             {Param("MultiCheck", "m", "9A10020", 2,
                    "<CheckList><Item name=\"0\">1</Item><Item name=\"1\">0</Item><Item name=\"2\">0</Item>"
                    "<Item name=\"3\">1</Item><Item name=\"4\">0</Item><Item name=\"5\">0</Item>"
                    "<Item name=\"6\">0</Item><Item name=\"7\">0</Item><Item name=\"8\">0</Item>"
                    "<Item name=\"9\">1</Item></CheckList>"),
              Param("Color", "c", "9A10024", 4, "<Value>#0000FF</Value>"),
              Param("ValueList", "v", "9A10028", 2,
                    "<Value>1</Value><ValueList><Item name=\"a\">0A</Item><Item name=\"b\">14 00</Item></ValueList>")},
             1),
  };
}

// These are the expected runs per effect, keyed by start address. Effect 1's code appears at both
// of its addresses.
const ByteRuns kFirstEffect = {{0x9A10000, {0xEB, 0x05}}, {0x9A10004, {0x58, 0x02}}, {0x9A11000, {0xEB, 0x05}}};
const ByteRuns kSecondEffect = {{0x9A10010, {0x00, 0x00, 0xC0, 0x3F, 0x61, 0x62, 0x00, 0x00, 0x00, 0x00}}};
const ByteRuns kThirdEffect = {
    {0x9A10020, {0x09, 0x02}}, {0x9A10024, {0x00, 0x00, 0xFF, 0x00, 0x14, 0x00}}, {0x9A10030, {0x90}}};

// When two parts share an address key, the run from the earlier part is kept, because insert does
// not overwrite.
ByteRuns Joined(std::initializer_list<ByteRuns> parts) {
  ByteRuns out;
  for (const ByteRuns& p : parts) out.insert(p.begin(), p.end());
  return out;
}

struct EffectWriter : ::testing::Test {
  TMainForm form;
  FakeUi ui;
  // Each test case below replaces this with a fresh in-memory game and reopens it, so written runs
  // never carry over from one case to the next.
  std::shared_ptr<platform::MemoryProcess> game = std::make_shared<platform::MemoryProcess>(4242);
  std::vector<int> progress;  // the bar at each pass of the window's events
  Log log;

  EffectWriter() {
    form.ui = &ui;
    form.GameProcess = game->Open();
    form.ProgBar.SetPosition(kEffectsProgressFrom);
    // Samples the bar each time the writer lets window events run, which gives one value per
    // effect.
    ui.onProcessMessages = [this] { progress.push_back(form.ProgBar.Position()); };
  }

  // Writes through WriteEffects, so the tests skip the loaded-package path, and adds to the
  // fixture's log.
  void Write(const std::vector<SkillEffectItem>& effects) { WriteEffects(form, test::Pointers(effects), log); }
};

TEST_F(EffectWriter, ThreeEffectsWriteTheirBytesInOneRunLogEachAndMoveTheBar) {
  Write(test::Effects(ThreeEffects()));
  EXPECT_EQ(game->WrittenRuns(), Joined({kFirstEffect, kSecondEffect, kThirdEffect}));
  EXPECT_EQ(log, (Log{"开始写入特技效果...", "写入特技效果[1-甲]", "写入特技效果[20-乙]", "写入特技效果[300-丙]",
                      "写入特技效果成功！"}));
  // Starting from kEffectsProgressFrom, each effect adds 10 / 3 = 3: 83, 86, 89.
  EXPECT_EQ(progress, (std::vector<int>{83, 86, 89}));
  // One writer run: everything staged, then one commit.
  ASSERT_EQ(form.WriterOutcomes.size(), 1u);
  EXPECT_EQ(form.WriterOutcomes[0].writer, "WriteSkillEffects");
  EXPECT_EQ(form.WriterOutcomes[0].state, WriterOutcome::State::Committed);
  // Every write in the game is tagged with the step name, which shows that all of them went
  // through the one writer run.
  for (const platform::WriteRecord& w : game->Writes()) EXPECT_EQ(w.step, "WriteSkillEffects");
}

// Writes that meet end to end, share their bytes or overlap: the game gets
// what writing them one by one in order would leave.
TEST_F(EffectWriter, WritesThatMeetOrOverlapLeaveWhatWritingThemInOrderWould) {
  // The number 258 fills 9A10082 and 9A10083, the two bytes just after a two-byte write at
  // 9A10080.
  const std::string n258 = Param("Number", "n", "9A10082", 2, "<Value>258</Value>");
  const struct {
    const char* what;
    std::vector<std::string> effects;
    ByteRuns written;
  } cases[] = {
      {"a code at two touching addresses", {CodedEffect(1, "a", {Code("9A10080;9A10082", "EB 05", "")})},
       {{0x9A10080, {0xEB, 0x05, 0xEB, 0x05}}}},
      {"a code and a parameter right after it", {CodedEffect(1, "a", {Code("9A10080", "90 90", "")}, {n258})},
       {{0x9A10080, {0x90, 0x90, 0x02, 0x01}}}},
      {"a code at two touching addresses, a parameter after them",
       {CodedEffect(1, "a", {Code("9A1007E;9A10080", "EB 05", "")}, {n258})},
       {{0x9A1007E, {0xEB, 0x05, 0xEB, 0x05, 0x02, 0x01}}}},
      {"a parameter over the code's last byte", {CodedEffect(1, "a", {Code("9A10080", "90 90 90", "")}, {n258})},
       {{0x9A10080, {0x90, 0x90, 0x02, 0x01}}}},
      {"two effects end to end",
       {CodedEffect(1, "a", {Code("9A10080", "90 90", "")}), CodedEffect(2, "b", {}, {n258})},
       {{0x9A10080, {0x90, 0x90, 0x02, 0x01}}}},
  };
  // A fresh game for each case keeps WrittenRuns to that case's writes alone.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    game = std::make_shared<platform::MemoryProcess>(4242);
    form.GameProcess = game->Open();
    Write(test::Effects(c.effects));
    // Touching or overlapping writes come back as a single merged run. In the overlap case, the
    // parameter, written after the code, replaces the code's third byte.
    EXPECT_EQ(game->WrittenRuns(), c.written);
    EXPECT_EQ(log.back(), kEffectsWrittenLine);
  }
}

TEST_F(EffectWriter, TheBarMovesByTenDividedByTheCount) {
  const struct {
    int effects;
    std::vector<int> seen;
  } cases[] = {
      {1, {90}},   {3, {83, 86, 89}}, {5, {82, 84, 86, 88, 90}}, {10, {81, 82, 83, 84, 85, 86, 87, 88, 89, 90}},
      {11, {80}},  // 10 / 11 is 0: it stays at 80, shown once
      {300, {80}},
  };
  // With 10 / count added after each effect, 5 effects give 2 each and 10 give 1 each. For 11 or
  // more, the step is 0, the position stays at 80, and it is recorded only once.
  for (const auto& c : cases) {
    std::vector<std::string> documents;
    // Each effect's code address is a plain decimal string of digits, which the writer accepts.
    for (int i = 0; i < c.effects; ++i) documents.push_back(CodedEffect(i, "e", {Code(std::to_string(9000 + i), "01", "")}));
    progress.clear();
    Write(test::Effects(documents));
    EXPECT_EQ(progress, c.seen) << c.effects;
  }
}

// The second effect may not be written: none of its bytes go in, not even
// those before the fault; the first and third do, and the step says so.
TEST_F(EffectWriter, AnEffectThatMayNotBeWrittenIsLeftOutWhole) {
  // The good code comes before every fault, so the check that none of its bytes go in also covers
  // bytes that precede the fault.
  const std::string good = Code("9A10040", "90 90", "");
  const struct {
    const char* what;
    std::string effect;
    std::string reason;
  } cases[] = {
      {"a prefixed code address", CodedEffect(2, "坏", {good, Code("0x9A10044", "90", "")}), kWrongHexFormat},
      {"a blank inside a parameter address",
       CodedEffect(2, "坏", {good}, {Param("Number", "n", "9A1 0048", 2, "<Value>1</Value>")}), kWrongHexFormat},
      {"nine digits", CodedEffect(2, "坏", {good}, {Param("Number", "n", "109A10048", 2, "<Value>1</Value>")}),
       kWrongHexFormat},
      {"a parameter too long", CodedEffect(2, "坏", {good}, {Param("Number", "n", "9A10048", 70000, "<Value>1</Value>")}),
       "参数[n]的长度70000超过65536字节，未写入任何修改！"},
      {"a bad address of a code without bytes", CodedEffect(2, "坏", {good, Code("0x9A10044", "", "")}), kWrongHexFormat},
      {"a bad address after a good one", CodedEffect(2, "坏", {Code("9A10040;0x9A10044", "90 90", "")}), kWrongHexFormat},
      {"a bad address of a parameter without bytes",
       CodedEffect(2, "坏", {good}, {Param("Number", "n", "0x9A10048", 0, "<Value>1</Value>")}), kWrongHexFormat},
      {"a parameter too long whose address is bad too",
       CodedEffect(2, "坏", {good}, {Param("Number", "n", "0x9A10048", 70000, "<Value>1</Value>")}), kWrongHexFormat},
      {"a parameter too long before a bad address",
       CodedEffect(2, "坏", {good},
              {Param("Number", "n", "9A10048", 70000, "<Value>1</Value>"),
               Param("Number", "m", "0x9A1004C", 2, "<Value>1</Value>")}),
       "参数[n]的长度70000超过65536字节，未写入任何修改！"},
      {"a list choice off its list before a bad address",
       CodedEffect(2, "坏", {good},
              {Param("ValueList", "v", "9A10048", 2, "<Value>5</Value><ValueList><Item name=\"a\">0A</Item></ValueList>"),
               Param("Number", "m", "0x9A1004C", 2, "<Value>1</Value>")}),
       kWrongHexFormat},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    game = std::make_shared<platform::MemoryProcess>(4242);
    form.GameProcess = game->Open();
    form.WriterOutcomes.clear();
    log.clear();
    std::vector<std::string> documents = ThreeEffects();
    // Insert the bad effect at 1 and then remove the original second effect, which has been pushed
    // to index 2.
    documents.insert(documents.begin() + 1, c.effect);
    documents.erase(documents.begin() + 2);  // the second is the bad one
    const std::vector<SkillEffectItem> effects = test::Effects(documents);
    try {
      Write(effects);
      ADD_FAILURE() << "not reported";
    } catch (const EffectsLeftOut& e) {
      // The exception text names each left-out effect as [number-name].
      EXPECT_EQ(std::string(e.what()), "以下特技效果的地址或长度有误，未写入游戏：[2-坏]");
    }
    // Effects 1 and 300 are still written in full around the one left out.
    EXPECT_EQ(game->WrittenRuns(), Joined({kFirstEffect, kThirdEffect}));
    EXPECT_EQ(log, (Log{"开始写入特技效果...", "写入特技效果[1-甲]", "特技效果[2-坏]未写入：" + c.reason,
                        "写入特技效果[300-丙]", "以下特技效果的地址或长度有误，未写入游戏：[2-坏]"}));
    ASSERT_EQ(form.WriterOutcomes.size(), 1u);
    // Leaving an effect out does not fail the run: the run still commits.
    EXPECT_EQ(form.WriterOutcomes[0].state, WriterOutcome::State::Committed);
  }
}

TEST_F(EffectWriter, TheMessageNamesTenEffectsLeftOutAndCountsThemAll) {
  std::vector<std::string> documents;
  // Every address carries the "0x" prefix, so all twelve effects are left out.
  for (int i = 0; i < 12; ++i) documents.push_back(CodedEffect(i, "x", {Code("0x" + std::to_string(i), "90", "")}));
  EXPECT_THROW(
      {
        try {
          Write(test::Effects(documents));
        } catch (const EffectsLeftOut& e) {
          // Only the first ten are named, followed by the total of 12.
          EXPECT_EQ(std::string(e.what()),
                    "以下特技效果的地址或长度有误，未写入游戏：[0-x]、[1-x]、[2-x]、[3-x]、[4-x]、[5-x]、[6-x]、"
                    "[7-x]、[8-x]、[9-x]等12个特技效果");
          // Rethrown so that EXPECT_THROW also checks the exception's type after the message has
          // been checked.
          throw;
        }
      },
      EffectsLeftOut);
  // With every effect left out, nothing at all reaches the game.
  EXPECT_TRUE(game->Writes().empty());
}

// The special-effect list as the effect table fills it for effect 300 of
// group 1; a choice off the list writes nothing for that parameter alone.
TEST_F(EffectWriter, AListChoiceWritesItsEntryAndOffTheListNothing) {
  const struct {
    int choice;
    Bytes written;  // empty: nothing at the list's address
    const char* note;
  } cases[] = {
      {1, {0x2C, 0x01}, nullptr},
      {0, {0xFF, 0xFE}, nullptr},
      {-1, {}, "  参数[特效]的选项-1不在列表中，未写入"},
      {2, {}, "  参数[特效]的选项2不在列表中，未写入"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.choice);
    game = std::make_shared<platform::MemoryProcess>(4242);
    form.GameProcess = game->Open();
    log.clear();
    const std::vector<SkillEffectItem> effects = test::Effects(
        {CodedEffect(7, "丁", {},
                {Param("ValueList", "特效", "9A10050", 2,
                       "<Value>" + std::to_string(c.choice) +
                           "</Value><ValueList prelist=\"#SFSpecifics#\"><Item name=\"-2: 无\">FF FE</Item>"
                           "<Item name=\"300: 丙\">2C 01</Item></ValueList>"),
                 Param("Number", "n", "9A10060", 1, "<Value>5</Value>")})});
    Write(effects);
    ByteRuns expected{{0x9A10060, {0x05}}};
    // The Number parameter at 9A10060 is written in every case. The list's run is added only when
    // the choice is on the list.
    if (!c.written.empty()) expected[0x9A10050] = c.written;
    EXPECT_EQ(game->WrittenRuns(), expected);
    Log lines{"开始写入特技效果...", "写入特技效果[7-丁]"};
    // An off-list choice adds an indented note after the effect's line, and the success line still
    // follows.
    if (c.note) lines.emplace_back(c.note);
    lines.emplace_back(kEffectsWrittenLine);
    EXPECT_EQ(log, lines);
  }
}

TEST_F(EffectWriter, TextFollowsTheEditionButton) {
  const std::vector<SkillEffectItem> effects =
      test::Effects({CodedEffect(3, "文", {}, {Param("String", "s", "9A10070", 8, "<Value>汉字</Value>")})});
  const std::string gbk = patch::WriterContext::GameText("汉字", 8, false);
  const std::string converted = patch::WriterContext::GameText("汉字", 8, true);
  // The two renderings must differ, or the test could not tell which edition was used.
  ASSERT_NE(gbk, converted);
  for (const bool simplified : {false, true}) {
    (simplified ? form.SpBtnSChn : form.SpBtnTChn).SetDown(true);  // the two edition buttons
    // Pressing one edition button releases the other, which is what this assertion checks.
    ASSERT_EQ(form.SpBtnSChn.Down(), simplified);
    Write(effects);
    const std::string& text = simplified ? converted : gbk;
    // Peek reads back all 8 bytes of the parameter, so the padding is compared too.
    EXPECT_EQ(game->Peek(0x9A10070, 8), Bytes(text.begin(), text.end())) << simplified;
  }
}

TEST_F(EffectWriter, NoEffectsWriteAndLogNothing) {
  const SkillEffectItem* none[] = {nullptr, nullptr};
  WriteEffects(form, {}, log);
  // A span holding only null pointers counts as no effects at all.
  WriteEffects(form, none, log);
  WriteSkillEffects(form, log);  // a window with no effects loaded
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(game->Writes().empty());
  EXPECT_TRUE(form.WriterOutcomes.empty());
  EXPECT_TRUE(progress.empty());
  // The bar is left where the fixture put it.
  EXPECT_EQ(form.ProgBar.Position(), kEffectsProgressFrom);
}

// A run that does not go in is Apply's to count: no success line.
TEST_F(EffectWriter, ARefusedRunWithholdsTheSuccessLine) {
  // Makes the first effect's second address, the one on a page of its own, unwritable.
  game->SetWritable(0x9A11000, 2, false);
  Write(test::Effects(ThreeEffects()));
  // The last line is effect 300's own line, with no success line after it.
  EXPECT_EQ(log.back(), "写入特技效果[300-丙]");
  ASSERT_EQ(form.WriterOutcomes.size(), 1u);
  EXPECT_EQ(form.WriterOutcomes[0].failedWrites, 1);
  // The refused write does not stop the rest: the first effect's other address still holds its
  // bytes.
  EXPECT_EQ(game->Peek(0x9A10000, 2), (Bytes{0xEB, 0x05}));
}

// Through Apply: the others are in the game, the left-out effects are shown,
// and Apply reports the step as not wholly written.
std::vector<const SkillEffectItem*> g_effects;
// A plain function for the step table, so the effects are passed through the global g_effects.
void WritesTheTestEffects(TMainForm& form, ApplyLog& log) { WriteEffects(form, g_effects, log); }

TEST(EffectStep, ApplyShowsTheEffectsLeftOutAndReportsTheStepIncomplete) {
  platform::MemoryProcessSystem system;
  platform::MemoryProcess& game = system.Add("DORV8QX.EXE");
  game.PresetU32(kVersionMarkerAddress, kSupportedVersionMarker);
  game.PresetU32(kDataLoadedFirst, 0);
  game.PresetU32(kDataLoadedSecond, 1);
  // Presets the version marker, the two data-loaded words and the hold patch, so that RunApply
  // goes on to its steps.
  game.Preset(kHoldPatchAddress, Bytes(std::begin(kHoldPatchReleased), std::end(kHoldPatchReleased)));
  test::TempDir dir;
  fs::create_directories(dir.path() / "log");
  TMainForm form;
  FakeUi ui;
  form.ui = &ui;
  form.Processes = &system;
  form.AppDir = dir.str();
  // With the log button down, Apply writes a log file into the log folder, which the test reads at
  // the end.
  form.SpBtnLog.SetDown(true);

  std::vector<std::string> documents = ThreeEffects();
  // The second effect is replaced with one that has a prefixed code address, so it is left out.
  documents[1] = CodedEffect(2, "坏", {Code("0x9A10040", "90", "")});
  const std::vector<SkillEffectItem> effects = test::Effects(documents);
  g_effects = test::Pointers(effects);
  const ApplyStep steps[] = {{"WriteSkillEffects", "特技效果", nullptr, &WritesTheTestEffects, nullptr, 90}};
  RunApply(form, steps);
  // Cleared here because it points into effects, a local that is about to go away.
  g_effects.clear();

  const std::string leftOut = "以下特技效果的地址或长度有误，未写入游戏：[2-坏]";
  // The one step of this Apply: nothing else to say was written.
  EXPECT_EQ(ui.messages, (std::vector<std::string>{leftOut, "应用修改未完成：特技效果未完整写入游戏。"}));
  // Effects 1 and 300 are in the game, and the left-out effect's address is still 0x00.
  EXPECT_EQ(game.Peek(0x9A10000, 2), (Bytes{0xEB, 0x05}));
  EXPECT_EQ(game.Peek(0x9A10030, 1), (Bytes{0x90}));
  EXPECT_EQ(game.Peek(0x9A10040, 1), (Bytes{0x00}));

  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(dir.path() / "log")) files.push_back(entry.path());
  ASSERT_EQ(files.size(), 1u);
  // The log file is GBK and is converted to UTF-8 before the lines are searched.
  const std::string text = Utf8FromGbk(*ReadFileBytes(files[0].string()));
  for (const std::string& line :
       {std::string("特技效果[2-坏]未写入：") + kWrongHexFormat, leftOut,
        std::string("应用修改未完成：特技效果未完整写入游戏。")})
    EXPECT_NE(text.find(line + "\r\n"), std::string::npos) << line;
  // The step is reported incomplete, so the success line must not appear anywhere in the log.
  EXPECT_EQ(text.find(kEffectsWrittenLine), std::string::npos);
}

}  // namespace
}  // namespace kelm
