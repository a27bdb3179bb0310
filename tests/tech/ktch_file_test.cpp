// The technology table file: the export of the built-in tables, the round
// trip, and the files the import refuses with the tables left as they were.
#include "tech/ktch_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/file_io.h"
#include "common/gbk.h"
#include "common/temp_dir.h"
#include "tech/tech_fixture.h"

namespace kelm::test {
namespace {

// Splits the GBK bytes at each CR LF and converts each line to UTF-8. A last line without CR LF is
// left out of the result and fails the expectation below, because start then stops short of the
// end.
std::vector<std::string> Lines(const std::string& gbk) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = gbk.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(Utf8FromGbk(gbk.substr(start, end - start)));
  EXPECT_EQ(start, gbk.size()) << "every line ends with CR LF";
  return lines;
}

struct TableFile : TechFixture {
  TempDir dir;

  // The app folder is the temporary folder, and the save dialog's initial folder is expected to
  // match it.
  TableFile() { form.AppDir = dir.str(); }

  // The save answer is queued before the click. The result is empty when no file exists
  // afterwards.
  std::string Export() {
    ui.saveAnswers.push_back(dir.file("tables.ktch"));
    SpBtnTechExportClick(form);
    return ReadFileBytes(dir.file("tables.ktch")).value_or("");
  }
  // The file is written first and its path queued as the open answer, so the click reads these
  // exact bytes.
  void Import(const std::string& bytes) {
    WriteFileAtomically(dir.file("in.ktch"), bytes);
    ui.openAnswers.push_back(dir.file("in.ktch"));
    SpBtnTechImportClick(form);
  }
  // The exported text with one line replaced (counted from 0), or removed.
  std::string Edited(int line, std::optional<std::string> text) {
    std::vector<std::string> lines = Lines(FormatTechTableFile(CurrentTechTables(form)).bytes.value());
    // line must index an existing line; it is used without a bounds check.
    if (text) lines[line] = *text;
    else lines.erase(lines.begin() + line);
    std::string out;
    for (const std::string& l : lines) out += GbkFromUtf8(l) + "\r\n";
    return out;
  }
};

TEST_F(TableFile, TheBuiltInTablesExportAsTheirLines) {
  const std::vector<std::string> lines = Lines(Export());
  // One section line per table, 9 series and 36 common rows. With no exclusive rows the file ends
  // on the exclusive section line.
  ASSERT_EQ(lines.size(), 1u + 9 + 1 + 36 + 1);
  EXPECT_EQ(lines[0], "[TechSeries]");
  EXPECT_EQ(lines[1], "0,枪兵,统率,粉,0,0,");
  EXPECT_EQ(lines[2], "1,戟兵,统率,紫,0,1,");
  EXPECT_EQ(lines[10], "[TechCommon]");
  EXPECT_EQ(lines[11], "0,锻炼枪兵,枪兵,1,1000,1000,3,-1,增加枪兵战法的威力,0101,0,");
  EXPECT_EQ(lines[12], "1,袭击兵粮,枪兵,2,2000,2000,4,0,以枪兵攻击时，夺取敌方部队的兵粮,0102,0,");
  EXPECT_EQ(lines.back(), "[TechExclusive]");
  EXPECT_EQ(ui.saveDialogs.at(0).filterIndex, 3);
  EXPECT_EQ(ui.saveDialogs.at(0).initialDir, dir.str());
  EXPECT_TRUE(ui.saveDialogs.at(0).confirmOverwrite);
}

TEST_F(TableFile, AnExportedFileComesBackByteForByte) {
  form.LstVwTechC.AddItem(CommonRow(50, 3, 5, 12, "0A05", "骑射强化"));
  form.LstVwTechC.AddItem(CommonRow(40, 8, 6, 35, "", "仁政"));
  form.LstVwTechE.AddItem(ExclusiveRow(7, 35, 40));
  form.LstVwTechE.AddItem(ExclusiveRow(2, 50));
  form.LstVwTechS.SetSubItem(4, series_col::kName, "训练");
  RebuildTechLayout(form);
  const TechTables before = CurrentTechTables(form);
  const std::string file = Export();

  TMainForm other;
  FakeUi otherUi;
  other.ui = &otherUi;
  other.AppDir = dir.str();
  otherUi.openAnswers.push_back(dir.file("tables.ktch"));
  // The import goes into a second form with its own fake UI, and it must give no message.
  SpBtnTechImportClick(other);
  EXPECT_TRUE(otherUi.messages.empty());
  // Series and common rows sorted by number, exclusive rows as in the file.
  TechTables sorted = before;
  // Only the common rows need sorting here: 50 and 40 were added after 35 in that order and must
  // come back as 40, 50. stable_sort keeps rows that compare equal in their order.
  std::stable_sort(sorted.common.begin(), sorted.common.end(),
                   [](const TListItem& a, const TListItem& b) { return TMainForm::LstVwCompare(a, b) < 0; });
  EXPECT_EQ(CurrentTechTables(other), sorted);
  // The cell code given to row 50 survives the round trip and places it on the grid.
  EXPECT_EQ(other.TechGrid.FindTechPanel("0A05")->Number(), 50);
  // Formatting the imported tables gives the same bytes as formatting the expected sorted ones.
  EXPECT_EQ(FormatTechTableFile(CurrentTechTables(other)).bytes,
            FormatTechTableFile(sorted).bytes);
  // The first form's arrows are drawn too, so the two grids' arrow lists are compared from the
  // same tables.
  DrawTechArrows(form);
  EXPECT_EQ(other.TechGrid.Arrows, form.TechGrid.Arrows);
}

// Each file is refused whole: a message, and the tables and grid unchanged.
TEST_F(TableFile, UnsoundFilesAreRefusedWithTheTablesUnchanged) {
  struct Case {
    const char* name;
    std::string file;
    std::string message;  // its first line
  };
  const std::vector<Case> cases = {
      {"missing final comma", Edited(1, "0,枪兵,统率,粉,0,0"), kSeriesFormatError},
      {"fewer than nine columns", Edited(11, "0,锻炼枪兵,枪兵,1,1000,1000,3,-1,"), kCommonFormatError},
      {"no section line", "0,锻炼枪兵,枪兵,1,1000,1000,3,-1,说明,0101,0,\r\n", kNotTechTableFile},
      {"another kind of file", GbkFromUtf8("0,锻炼,1,2,3,\r\n1,练兵,4,5,6,\r\n"), kNotTechTableFile},
      {"caption no integer", Edited(12, "一,袭击兵粮,枪兵,2,2000,2000,4,0,说明,0102,0,"), kCommonFormatError},
      {"caption with a leading zero", Edited(12, "01,袭击兵粮,枪兵,2,2000,2000,4,0,说明,0102,0,"), kCommonFormatError},
      {"section in lower case", Edited(10, "[techcommon]"), kSeriesFormatError},
      {"duplicate number", Edited(12, "0,袭击兵粮,枪兵,2,2000,2000,4,-1,说明,0102,0,"), kCommonFormatError},
      {"eight series", Edited(9, std::nullopt), kSeriesFormatError},
      {"series number out of range", Edited(9, "9,内政,政治,黄,3,8,"), kSeriesFormatError},
      {"colour index out of range", Edited(9, "8,内政,政治,黄,3,9,"), kSeriesFormatError},
      {"level out of range", Edited(12, "1,袭击兵粮,枪兵,7,2000,2000,4,0,说明,0102,0,"), kCommonFormatError},
      {"missing prerequisite", Edited(12, "1,袭击兵粮,枪兵,2,2000,2000,4,40,说明,0102,0,"), kCommonFormatError},
      {"own prerequisite", Edited(12, "1,袭击兵粮,枪兵,2,2000,2000,4,1,说明,0102,0,"), kCommonFormatError},
      {"cell outside the grid", Edited(12, "1,袭击兵粮,枪兵,2,2000,2000,4,0,说明,1102,0,"), kCommonFormatError},
      {"two rows on one cell", Edited(12, "1,袭击兵粮,枪兵,2,2000,2000,4,0,说明,0101,0,"), kCommonFormatError},
      {"number beyond 63", Edited(12, "64,袭击兵粮,枪兵,2,2000,2000,4,0,说明,0A02,0,"), kCommonFormatError},
      {"no exclusive section", Edited(47, std::nullopt), kExclusiveFormatError},
      {"repeated section", Edited(47, "[TechSeries]"), kSeriesFormatError},
  };
  std::string exclusive = Edited(0, "[TechSeries]");
  // The field after the 3 is 64, one past the highest technology number.
  exclusive += GbkFromUtf8("0,霸业,枪兵,说明,3,64,-1,-1,-1,-1,0,\r\n");
  std::vector<Case> all = cases;
  all.push_back({"unlocking technology beyond 63", exclusive, kExclusiveFormatError});
  std::string tooMany = Edited(0, "[TechSeries]");
  // Rows 0 to 128 give 129 exclusive rows, and the file must be refused.
  for (int n = 0; n < 129; ++n)
    tooMany += std::to_string(n) + GbkFromUtf8(",霸业,枪兵,说明,-1,-1,-1,-1,-1,-1,0,\r\n");
  all.push_back({"129 exclusive technologies", tooMany, kExclusiveFormatError});
  // A row of far more fields than its table has is refused with its count.
  const std::string longRow = "1,袭击兵粮,枪兵,2,2000,2000,4,0,说明,0102,0," + std::string(100000, ',');
  // The expected message is the common format error followed by a second line that gives the row
  // number 1 and the counts 10 and 100010.
  all.push_back({"a row of 100010 fields", Edited(12, longRow),
                 std::string(kCommonFormatError) + "\n编号1：应有10项，实有100010项"});

  // Added after the case files were built from the tables without it, so any import wrongly
  // accepted would drop this row and fail the comparison below.
  form.LstVwTechE.AddItem(ExclusiveRow(3));
  const TechTables before = CurrentTechTables(form);
  for (const Case& c : all) {
    SCOPED_TRACE(c.name);
    // Cleared on each case so that the size check counts only this import's message.
    ui.messages.clear();
    Import(c.file);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].substr(0, c.message.size()), c.message) << ui.messages[0];
    EXPECT_EQ(CurrentTechTables(form), before);
    // Panel 0101 still holds technology 0, so the grid was not re-placed.
    EXPECT_EQ(Panel("0101").Number(), 0);
  }
}

TEST_F(TableFile, LinesBeforeTheFirstSectionAndEmptyLinesAreSkipped) {
  // Edited(0, "[TechSeries]") is the export itself; a KELM line and an empty line are put before
  // its first section.
  std::string file = "KELM\r\n\r\n" + Edited(0, "[TechSeries]");
  // This row falls under the file's last section, [TechExclusive], and is read as exclusive row 5,
  // whose first effect is expected to be 12.
  file += "\r\n" + GbkFromUtf8("5,霸业,枪兵,说明,3,-1,12,-1,-1,-1,0,") + "\n";  // LF alone too
  Import(file);
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.at(0);
  ASSERT_EQ(form.LstVwTechE.Count(), 1);
  EXPECT_EQ(form.LstVwTechE.Item(0).Caption, "5");
  EXPECT_EQ(TechCell(form.LstVwTechE.Item(0), exclusive_col::kEffect1), "12");
}

TEST_F(TableFile, AnImportPlacesTheGridAndSortsTheNumberedLists) {
  std::string file = Edited(47, std::nullopt);  // drop the common rows' end
  std::vector<std::string> lines = Lines(file);
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i == 11) continue;  // technology 0 goes last, on another cell
    out += GbkFromUtf8(lines[i]) + "\r\n";
  }
  // Row 0 is appended after row 35 with the lower-case code 0a06, and the exclusive section line
  // dropped above is restored at the end.
  out += GbkFromUtf8("0,锻炼枪兵,枪兵,1,1000,1000,3,-1,增加枪兵战法的威力,0a06,0,\r\n[TechExclusive]\r\n");
  Import(out);
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.at(0);
  // Row 0 is first again after the import and sits on 0A06, so a lower-case code is accepted and
  // its old cell 0101 is left empty and hidden.
  EXPECT_EQ(form.LstVwTechC.Item(0).Caption, "0");
  EXPECT_EQ(Panel("0A06").Number(), 0);
  EXPECT_TRUE(Panel("0101").Empty());
  EXPECT_FALSE(Panel("0101").Visible());
}

TEST_F(TableFile, AFieldWithACommaIsNotExported) {
  form.LstVwTechS.SetSubItem(0, series_col::kName, "枪,兵");
  const std::string old = "old";
  WriteFileAtomically(dir.file("tables.ktch"), old);
  // The export is refused, so the file keeps the bytes written just before it.
  EXPECT_EQ(Export(), old);
  ASSERT_EQ(ui.messages.size(), 1u);
  // rfind from position 0 checks that the message starts with the separator text.
  EXPECT_EQ(ui.messages[0].rfind(kTechTextHasSeparator, 0), 0u);
}

TEST_F(TableFile, CancelledDialogsAndUnreadableFilesChangeNothing) {
  const TechTables before = CurrentTechTables(form);
  // No save or open answer is queued for these two clicks.
  SpBtnTechExportClick(form);
  SpBtnTechImportClick(form);
  ui.openAnswers.push_back(dir.file("missing.ktch"));
  SpBtnTechImportClick(form);
  ui.openAnswers.push_back(dir.str());  // a folder
  SpBtnTechImportClick(form);
  EXPECT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(CurrentTechTables(form), before);
}

}  // namespace
}  // namespace kelm::test
