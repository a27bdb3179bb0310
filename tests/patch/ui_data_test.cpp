// UI-data patch files: line format, bounds, file errors, and the shipped files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "common/file_io.h"
#include "common/paths.h"
#include "form/main_form.h"
#include "patch/ui_data.h"
#include "patch/writer_context.h"
#include "sparse_process.h"

namespace kelm::patch {
namespace {

using UiBytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

// Record n starts n record sizes past kUiRecordTable, so Record(0) is the table start itself.
constexpr std::uint32_t Record(std::uint32_t n) { return kUiRecordTable + n * kUiRecordSize; }

// The form owns the SparseProcess and `game` only borrows it to inspect memory and the write log;
// each test process gets its own temp folder, named by its id, which the destructor removes.
struct UiDataFixture : ::testing::Test {
  TMainForm form;
  SparseProcess* game = nullptr;
  fs::path dir = fs::temp_directory_path() / ("kelm-ui-data-" + std::to_string(::getpid()));

  UiDataFixture() {
    auto p = std::make_unique<SparseProcess>();
    game = p.get();
    form.GameProcess = std::move(p);
    fs::create_directories(dir);
  }
  ~UiDataFixture() override { fs::remove_all(dir); }

  // Each call rewrites the same t.kui, so a case reads only its own content.
  std::string File(const std::string& content) {
    auto path = (dir / "t.kui").string();
    // Binary mode keeps "\r\n" and lone "\r" exactly as given, which the line-end cases depend on.
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
};

TEST_F(UiDataFixture, WritesEachGoodLineAndDropsTheRest) {
  struct Case {
    const char* what;
    std::string content;
    std::vector<std::pair<std::uint32_t, UiBytes>> written;  // every process write, by address
  };
  // Bytes 0 to 23: the 30-pair line below is expected to be cut to its first 24 bytes.
  const UiBytes thirty = [] {
    UiBytes b;
    for (int i = 0; i < 24; ++i) b.push_back(static_cast<std::uint8_t>(i));
    return b;
  }();
  std::string thirtyPairs;
  // Builds "00 01 … 1D" from the high and low hex digits of i; for i = 29 that is "1" and "D".
  for (int i = 0; i < 30; ++i) thirtyPairs += (i ? " " : "") + std::string(1, "0123456789ABCDEF"[i / 16]) + "0123456789ABCDEF"[i % 16];
  const Case cases[] = {
      {"three bytes of record 5", "5:01 02 03\r\n", {{Record(5), {1, 2, 3}}}},
      {"at most 24 bytes a line", "7:" + thirtyPairs, {{Record(7), thirty}}},
      {"comments, blank lines and bad lines", "heading\r\n\r\nab:01\r\n:02\r\n3:\r\n4:01\r\n",
       {{Record(4), {1}}}},
      {"LF and CR line ends", "1:0A\n2:0B\r3:0C", {{Record(1), {0x0A}}, {Record(2), {0x0B}}, {Record(3), {0x0C}}}},
      {"outside the table", "-1:01\n4160:02\n99999999999:03\n4159:04\n0:05",
       {{Record(4159), {4}}, {Record(0), {5}}}},
      {"a byte-order mark", "\xEF\xBB\xBF" "6:01", {{Record(6), {1}}}},
      {"blanks around the index", " 8 :01", {{Record(8), {1}}}},
      {"empty file", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Only the log is cleared, not memory, so each case is judged by the writes it makes.
    game->writes.clear();
    ApplyUiDataPatchFile(form, File(c.content));
    std::vector<std::pair<std::uint32_t, UiBytes>> got;
    for (const auto& w : game->writes) got.emplace_back(w.address, w.bytes);
    auto expected = c.written;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(got, expected);
  }
}

// The second line's indent is dropped and it rewrites bytes 0 and 1 only, so bytes 2 and 3 come
// from the first line and bytes 4 to 23 keep 0xEE.
TEST_F(UiDataFixture, KeepsTheRestOfARecordAndLetsLaterLinesWin) {
  UiBytes old(24, 0xEE);
  for (std::uint32_t i = 0; i < 24; ++i) game->memory[Record(9) + i] = 0xEE;
  ApplyUiDataPatchFile(form, File("9:01 02 03 04\n9:   AA BB\n"));
  UiBytes expected = old;
  expected[0] = 0xAA;
  expected[1] = 0xBB;
  expected[2] = 3;
  expected[3] = 4;
  EXPECT_EQ(game->Peek(Record(9), 24), expected);
}

// The error names the file as the system writes it, also when the writer
// gave it as program text (the program folder and "\\ui-data\\...").
TEST_F(UiDataFixture, AnUnreadableFileRaisesAnErrorNamingItAndWritesNothing) {
  // Backslash form as a writer builds it; the error is expected to quote NativePath of it.
  const std::string programText = dir.string() + "\\ui-data\\WidthOfGeneralName-Enable.kui";
  const struct {
    std::string path, named;
  } cases[] = {
      {(dir / "WidthOfGeneralName-Enable.kui").string(), (dir / "WidthOfGeneralName-Enable.kui").string()},
      {programText, NativePath(programText)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    try {
      ApplyUiDataPatchFile(form, c.path);
      ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
      EXPECT_EQ(std::string(e.what()), "Cannot open file \"" + c.named + "\".");
    }
  }
  // Neither failed open may leave a write behind.
  EXPECT_TRUE(game->writes.empty());
}

// Inside RunWriter the file's bytes are staged with the writer's own writes and committed under
// its step.
TEST_F(UiDataFixture, GoesInWithTheWritersOwnWritesOrNotAtAll) {
  auto path = File("0:01");
  RunWriter(form, "WriteGeneralRules", [&](WriterContext& w) {
    w.U8(0x1000, 1);
    ApplyUiDataPatchFile(w, path);
    w.U8(0x2000, 1);
  });
  // The 0x1000, 0x2000 and record writes; the record write is logged third.
  ASSERT_EQ(game->writes.size(), 3u);
  EXPECT_EQ(game->writes[2].address, Record(0));
  EXPECT_EQ(game->writes[2].step, "WriteGeneralRules");

  game->writes.clear();
  RunWriter(form, "WriteGeneralRules", [&](WriterContext& w) {
    ApplyUiDataPatchFile(w, path);
    // Stopping after the file was applied discards its staged write along with the rest.
    w.Stop("m");
  });
  EXPECT_TRUE(game->writes.empty());
}

TEST_F(UiDataFixture, TheShippedFilesApplyAndChangeNothing) {
  const char* names[] = {
      "WidthOfSkillName-Enable", "WidthOfGeneralName-Enable", "WidthOfGeneralName-Disable",
      "ArmyCmdAndLgst-Enable", "ArmyLogistic-Enable", "ArmyLogistic-Disable",
      "ArmyCommandBigMap-Enable", "ArmyCommandBigMap-Disable", "WidthOfCityHealth-Enable",
      "PopulationSystem-Enable", "PopulationSystem-Disable", "NewTechResearch-Enable",
      "NewTechResearch-Disable", "NewTechInformation-Enable", "NewTechInformation-Disable"};
  // Points at the source tree's appdir; names are then joined with backslashes, as program text.
  form.AppDir = KELM_SOURCE_DIR "/appdir";
  for (const char* name : names) {
    SCOPED_TRACE(name);
    EXPECT_NO_THROW(ApplyUiDataPatchFile(form, form.AppDir + "\\ui-data\\" + name + ".kui"));
  }
  // The fixture's game memory is empty and reads as zero, so no shipped file leads to a write.
  EXPECT_TRUE(game->writes.empty());
}

}  // namespace
}  // namespace kelm::patch
