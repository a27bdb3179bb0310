// Turning bytes into a document: encodings, limits, refusals; and the file
// and stream loaders over the registered groups.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "common/file_io.h"
#include "common/gbk.h"
#include "sample_io.h"

namespace kelm::config::sample {
namespace {

using namespace std::string_literals;

const std::string kBody = R"(<Config><Texted enable="true">中文 text</Texted></Config>)";

std::string Utf16(const std::string& utf8, bool bigEndian) {
  std::string out = bigEndian ? "\xFE\xFF"s : "\xFF\xFE"s;
  // The body is BMP only: decode UTF-8 into code units.
  for (std::size_t i = 0; i < utf8.size();) {
    unsigned c = static_cast<unsigned char>(utf8[i]);
    unsigned code;
    if (c < 0x80) { code = c; i += 1; }
    else if (c < 0xE0) { code = ((c & 0x1F) << 6) | (utf8[i + 1] & 0x3F); i += 2; }
    else { code = ((c & 0x0F) << 12) | ((utf8[i + 1] & 0x3F) << 6) | (utf8[i + 2] & 0x3F); i += 3; }
    const char hi = static_cast<char>(code >> 8), lo = static_cast<char>(code & 0xFF);
    out += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
  }
  return out;
}

struct EncodingCase {
  const char* what;
  std::string bytes;
};

void PrintTo(const EncodingCase& c, std::ostream* os) { *os << c.what; }

class Encodings : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(Encodings, ReadTheSameText) {
  SampleForm form;
  FakeUi ui;
  form.ui = &ui;
  LoadText(form, GetParam().bytes);
  EXPECT_EQ(form.EdTexted.Text(), "中文 text");
  EXPECT_TRUE(form.CkBxTexted.Checked());
  EXPECT_TRUE(ui.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Declared, Encodings,
    ::testing::Values(
        EncodingCase{"UTF-8 without declaration", kBody},
        EncodingCase{"UTF-8 declared", R"(<?xml version="1.0" encoding="UTF-8"?>)" + kBody},
        EncodingCase{"UTF-8 with byte-order mark", "\xEF\xBB\xBF" R"(<?xml version="1.0" encoding="UTF-8"?>)" + kBody},
        EncodingCase{"UTF-16 little-endian with mark", Utf16(R"(<?xml version="1.0" encoding="UTF-16"?>)" + kBody, false)},
        EncodingCase{"UTF-16 big-endian with mark", Utf16(R"(<?xml version="1.0" encoding="UTF-16"?>)" + kBody, true)},
        EncodingCase{"GBK declared", GbkFromUtf8(R"(<?xml version="1.0" encoding="GBK"?>)" + kBody)},
        EncodingCase{"gb2312 declared in single quotes",
                     GbkFromUtf8(R"(<?xml version='1.0' encoding = 'gb2312'?>)" + kBody)}));

TEST(ParseConfigBytes, RefusesWhatIsNoDocument) {
  const std::string cases[] = {
      "",
      "no markup at all",
      "<Config><Open></Config>",
      "<!-- only a comment -->",
      R"(<?xml version="1.0" encoding="Shift_JIS"?><Config/>)",
      R"(<?xml version="1.0" encoding="UTF-16"?><Config/>)",  // declared wide, written narrow
  };
  for (const std::string& bytes : cases) {
    pugi::xml_document doc;
    EXPECT_THROW(ParseConfigBytes(bytes, doc), ConfigFileError) << bytes;
  }
}

TEST(ParseConfigBytes, RefusesMoreThan16MiBBeforeParsing) {
  std::string bytes = "<Config>";
  bytes.resize(kMaxConfigBytes + 1 - std::string("</Config>").size(), ' ');
  bytes += "</Config>";
  ASSERT_EQ(bytes.size(), kMaxConfigBytes + 1);
  pugi::xml_document doc;
  EXPECT_THROW(ParseConfigBytes(bytes, doc), ConfigFileError);
  bytes.erase(8, 1);
  EXPECT_NO_THROW(ParseConfigBytes(bytes, doc));
}

TEST(ParseConfigBytes, ProcessesNoDtd) {
  SampleForm form;
  LoadText(form, R"(<!DOCTYPE Config [<!ENTITY big "expanded">]><Config><Texted enable="true">&big;</Texted></Config>)");
  EXPECT_EQ(form.EdTexted.Text(), "&big;");
}

class Files : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("kelm_config_files_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    form_.ui = &ui_;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path dir_;
  TMainForm form_;
  FakeUi ui_;
};

TEST_F(Files, SaveAndLoadTheRegisteredGroups) {
  const std::string path = (dir_ / "all.kelm").string();
  SaveConfigFile(form_, path);
  EXPECT_EQ(form_.CurrentConfigFile, path);
  form_.CurrentConfigFile = "kept";
  LoadConfigFile(form_, path);
  EXPECT_EQ(form_.CurrentConfigFile, "kept") << "the callers name the file, not the reader";
  EXPECT_TRUE(ui_.messages.empty());
  EXPECT_FALSE(form_.Busy);
}

TEST_F(Files, LoadRaisesForAMissingOrBrokenFile) {
  EXPECT_THROW(LoadConfigFile(form_, (dir_ / "missing.kelm").string()), ConfigFileError);
  const std::string broken = (dir_ / "broken.kelm").string();
  WriteFileAtomically(broken, "<Config><Unclosed>");
  EXPECT_THROW(LoadConfigFile(form_, broken), ConfigFileError);
  EXPECT_THROW(LoadConfigStream(form_, "<Config"), ConfigFileError);
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(Files, LoadTakesBackslashesAsSeparators) {
  WriteFileAtomically((dir_ / "default.kelm").string(), "<Config/>");
  EXPECT_NO_THROW(LoadConfigFile(form_, dir_.string() + "\\default.kelm"));
}

}  // namespace
}  // namespace kelm::config::sample
