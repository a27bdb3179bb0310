// The writer frame: escaping that brings any text back, picks, and the
// save's file and window bookkeeping, also when it fails.

#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "common/file_io.h"
#include "common/temp_dir.h"
#include "config/config_file.h"
#include "config/writer.h"
#include "sample_io.h"
#include "sample_state.h"
#include "second_parser.h"
#include "config/xml_text.h"

namespace kelm::config::sample {
namespace {

struct TextCase {
  const char* what;
  std::string text;
  std::string expected;  // what comes back
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.what; }

class TextsComeBack : public ::testing::TestWithParam<TextCase> {};

// Through an attribute and through an element text, since XML treats the
// two differently.
TEST_P(TextsComeBack, InAttributesAndElementText) {
  const TextCase& c = GetParam();
  SampleForm written;
  written.EdMixedName.SetText(c.text);
  written.EdMixedText.SetText(c.text);
  const std::string file = SaveText(written);

  SampleForm read;
  FakeUi ui;
  read.ui = &ui;
  LoadText(read, file);
  EXPECT_EQ(read.EdMixedName.Text(), c.expected);
  EXPECT_EQ(read.EdMixedText.Text(), c.expected);
  EXPECT_TRUE(ui.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Escaping, TextsComeBack,
    ::testing::Values(TextCase{"markup characters", "<a href=\"x\">&amp;'</a>", "<a href=\"x\">&amp;'</a>"},
                      TextCase{"CDATA end", "]]>", "]]>"},
                      TextCase{"tab, CR LF, LF and CR", "a\tb\r\nc\nd\re", "a\tb\r\nc\nd\re"},
                      TextCase{"line breaks alone", "\r\n", "\r\n"},
                      TextCase{"blanks alone", "   ", "   "},
                      TextCase{"blanks around", " x ", " x "},
                      TextCase{"other control characters are left out", "a\x01\x08\x0B\x0C\x1F" "b", "ab"},
                      TextCase{"DEL and C1 controls stay", "\x7F\xC2\x80\xC2\x9F", "\x7F\xC2\x80\xC2\x9F"},
                      TextCase{"CJK and symbols", "武将＋气【0～60000】!", "武将＋气【0～60000】!"},
                      TextCase{"four-byte character", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
                      TextCase{"NUL cannot be held and is left out", std::string("a\0b", 3), "ab"},
                      TextCase{"U+FFFE and U+FFFF are left out", "a\xEF\xBF\xBE" "b\xEF\xBF\xBF", "ab"},
                      TextCase{"U+FFFD and U+E000 stay", "\xEF\xBF\xBD\xEE\x80\x80", "\xEF\xBF\xBD\xEE\x80\x80"},
                      TextCase{"a surrogate is left out", "a\xED\xA0\x80" "b\xED\xBF\xBF", "ab"},
                      TextCase{"a byte that is no UTF-8 becomes U+FFFD", "a\xFF" "b", "a\xEF\xBF\xBD" "b"},
                      TextCase{"a cut sequence becomes U+FFFD", "a\xE6\x96", "a\xEF\xBF\xBD\xEF\xBF\xBD"}));

// What the writer makes must be XML 1.0 for any conforming parser, not only
// for the program's own: characters XML cannot carry are left out.
TEST(Writer, SavedFileIsXml10ForASecondParser) {
  SampleForm form;
  SetDistinctValues(form);
  form.EdMixedName.SetText("a\x01" "b\xEF\xBF\xBE" "c\xEF\xBF\xBF\td\xED\xA0\x80");
  form.EdMixedText.SetText("x\x01y\x1F" "z\r\n");
  const std::string text = SaveText(form);
  const test::SecondParse parsed = test::ParseWithSecondParser(text, false, "Mixed", "name");
  ASSERT_TRUE(parsed.namespaceWellFormed) << text;
  EXPECT_EQ(parsed.attribute, "abc\td");
  EXPECT_EQ(parsed.text, "xyz\r\n");
}

TEST(Writer, NamesFollowTheXmlRulesWithoutColons) {
  const struct {
    const char* name;
    bool writable;
  } cases[] = {
      {"Config", true},         {"_a-b.c9", true},     {"名字", true},
      {"a\xC2\xB7" "b", true},  // U+00B7 inside a name
      {"", false},             {"9a", false},         {"-a", false},
      {".a", false},           {"a b", false},        {"a:b", false},
      {"\xC2\xB7" "a", false},  // ... but not first
      {"a\xC3\x97" "b", false},  // U+00D7 is no name character
      {"a\xEF\xBF\xBE", false}, {"a\xFF", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsXmlName(c.name), c.writable) << c.name;
}

TEST(Writer, LiteralPickIsLeftOutWhenNoButtonIsChecked) {
  SampleForm form;
  form.RdBtnLiteralCom.SetChecked(false);
  EXPECT_NE(SaveText(form).find("<Literal enable=\"false\" after=\"7\"/>"), std::string::npos);
}

TEST(Writer, NumberPickTestsTheFirstButtonOnly) {
  SampleForm form;
  form.RdBtnNumberFixed.SetChecked(false);  // neither checked: the second's number
  EXPECT_NE(SaveText(form).find("<Number use=\"1\""), std::string::npos);
}

TEST(Writer, UncheckedSwitchStillWritesEveryValue) {
  SampleForm form;
  form.CkBxMixed.SetChecked(false);
  form.EdMixedName.SetText("");
  EXPECT_NE(SaveText(form).find("<Mixed enable=\"false\" name=\"\" spin=\"64\" pick=\"0\" second=\"false\" "
                                "Color=\"#0000FF\" area=\"00000\">文本</Mixed>"),
            std::string::npos);
}

// ---- Saving to a file ------------------------------------------------------

class SaveFile : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = (dir_ / "saved.kelm").string();
    form_.ui = &ui_;
    form_.CurrentConfigFile = "old.kelm";
    form_.SetCaption("caption before");
  }

  void ExpectUnchanged() {
    EXPECT_EQ(form_.CurrentConfigFile, "old.kelm");
    EXPECT_EQ(form_.Caption(), "caption before");
    EXPECT_FALSE(form_.Busy);
  }

  // A folder of this test's own: another run of the tests may run beside it.
  kelm::test::TempDir temp_;
  const std::filesystem::path& dir_ = temp_.path();
  std::string path_;
  SampleForm form_;
  FakeUi ui_;
};

TEST_F(SaveFile, WritesTheDocumentThenNamesTheFile) {
  SaveConfig(form_, path_, SampleCatalogue());
  EXPECT_EQ(ReadFileBytes(path_), SaveText(form_));
  EXPECT_EQ(form_.CurrentConfigFile, path_);
  EXPECT_EQ(form_.Caption(), form_.ProgramTitle + " - [" + path_ + "]");
  EXPECT_FALSE(form_.Busy);
}

TEST_F(SaveFile, PathWithBackslashesIsTakenAsNative) {
  const std::string program = dir_.string() + "\\sub.kelm";
  SaveConfig(form_, program, SampleCatalogue());
  EXPECT_TRUE(std::filesystem::exists(dir_ / "sub.kelm"));
  EXPECT_EQ(form_.CurrentConfigFile, program);
}

TEST_F(SaveFile, BusyWhileTablesPump) {
  std::vector<bool> busy;
  ui_.onProcessMessages = [&] { busy.push_back(form_.Busy); };
  SaveConfig(form_, path_, SampleCatalogue());
  EXPECT_EQ(busy, std::vector<bool>(3, true));  // one per row of the sample table
}

// A failure after some elements were built leaves the old file as it was.
TEST_F(SaveFile, FailureHalfWayLeavesTheOldFileByteIdentical) {
  SaveConfig(form_, path_, SampleCatalogue());
  const auto before = ReadFileBytes(path_);
  form_.CurrentConfigFile = "old.kelm";
  form_.SetCaption("caption before");

  static const ElementGroup failing{
      "Failing", {{"Before", Own(&SampleForm::CkBxPlain)},
                  {"Throws", nullptr,
                   {Hook([](TMainForm&, ElementWriter&) { throw std::runtime_error("row"); },
                         [](TMainForm&, const ElementReader&) {})}},
                  {"After", Own(&SampleForm::CkBxTexted)}}};
  static const ElementGroup* const groups[] = {&SampleElements(), &failing};
  SetDistinctValues(form_);
  EXPECT_THROW(SaveConfig(form_, path_, groups), std::runtime_error);
  EXPECT_EQ(ReadFileBytes(path_), before);
  ExpectUnchanged();
}

TEST_F(SaveFile, NameThatIsNoXmlNameIsRefusedBeforeWriting) {
  SaveConfig(form_, path_, SampleCatalogue());
  const auto before = ReadFileBytes(path_);
  form_.CurrentConfigFile = "old.kelm";
  form_.SetCaption("caption before");
  form_.LstVwRows.SetCaption(0, "1 2");  // becomes the child name "Row1 2"
  EXPECT_THROW(SaveConfig(form_, path_, SampleCatalogue()), std::invalid_argument);
  EXPECT_EQ(ReadFileBytes(path_), before);
  ExpectUnchanged();
}

// A file the reader would refuse is not written: it could not be loaded back.
TEST_F(SaveFile, ADocumentLargerThanTheReaderTakesIsRefusedBeforeWriting) {
  SaveConfig(form_, path_, SampleCatalogue());
  const auto before = ReadFileBytes(path_);
  form_.CurrentConfigFile = "old.kelm";
  form_.SetCaption("caption before");
  form_.EdTexted.SetText(std::string(kMaxConfigBytes, '7'));  // set by code: taken whole
  EXPECT_THROW(SaveConfig(form_, path_, SampleCatalogue()), ConfigTooLargeError);
  EXPECT_EQ(ReadFileBytes(path_), before);
  ExpectUnchanged();
  // Just under the limit the file is written and loads back.
  form_.EdTexted.SetText(std::string(kMaxConfigBytes - 64 * 1024, '7'));
  SaveConfig(form_, path_, SampleCatalogue());
  const auto bytes = ReadFileBytes(path_, kMaxConfigBytes);
  ASSERT_TRUE(bytes);
  SampleForm read;
  LoadText(read, *bytes);
  EXPECT_EQ(read.EdTexted.Text().size(), kMaxConfigBytes - 64 * 1024);
}

// A hook that builds an element the reader refuses (an attribute given
// twice) gets the file refused, though every name is one.
TEST_F(SaveFile, ADocumentTheReaderRefusesIsNotWritten) {
  SaveConfig(form_, path_, SampleCatalogue());
  const auto before = ReadFileBytes(path_);
  form_.CurrentConfigFile = "old.kelm";
  form_.SetCaption("caption before");
  static const ElementGroup twice{
      "Twice", {{"Twice", nullptr,
                 {Hook(
                     [](TMainForm&, ElementWriter& out) {
                       out.Element().attributes.emplace_back("a", "1");
                       out.Element().attributes.emplace_back("a", "2");
                     },
                     [](TMainForm&, const ElementReader&) {})}}}};
  static const ElementGroup* const groups[] = {&SampleElements(), &twice};
  SetDistinctValues(form_);
  EXPECT_THROW(SaveConfig(form_, path_, groups), ConfigFileError);
  EXPECT_EQ(ReadFileBytes(path_), before);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), std::filesystem::directory_iterator()), 1)
      << "no temporary file left beside it";
  ExpectUnchanged();
  // Into a folder that cannot be written the refusal is the same.
  EXPECT_THROW(SaveConfig(form_, (dir_ / "no such folder" / "a.kelm").string(), groups), ConfigFileError);
  ExpectUnchanged();
}

TEST_F(SaveFile, UnwritablePathRaisesAndChangesNothing) {
  const std::string missing = (dir_ / "no such folder" / "a.kelm").string();
  EXPECT_THROW(SaveConfig(form_, missing, SampleCatalogue()), FileError);
  EXPECT_FALSE(std::filesystem::exists(missing));
  ExpectUnchanged();
}

TEST_F(SaveFile, LoadFileReadsWhatSaveWrote) {
  SetDistinctValues(form_);
  SaveConfig(form_, path_, SampleCatalogue());
  const auto bytes = ReadFileBytes(path_);
  ASSERT_TRUE(bytes);
  SampleForm read;
  LoadText(read, *bytes);
  EXPECT_EQ(Snapshot(read), Snapshot(form_));
}

}  // namespace
}  // namespace kelm::config::sample
