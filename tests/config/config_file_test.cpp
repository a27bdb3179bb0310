// Turning bytes into a document: encodings, limits, refusals; and the file
// and stream loaders over the registered groups.

#include <filesystem>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <gtest/gtest.h>

#include "common/file_io.h"
#include "common/temp_dir.h"
#include "common/gbk.h"
#include "sample_io.h"
#include "second_parser.h"

namespace kelm::config::sample {
namespace {

using namespace std::string_literals;

// One body for every encoding case: an enabled Texted element whose text mixes non-ASCII and
// ASCII, so a wrong decoding shows in the text the form gets.
const std::string kBody = R"(<Config><Texted enable="true">中文 text</Texted></Config>)";

// Re-encodes UTF-8 as UTF-16 behind a byte-order mark in the order asked for: FE FF for
// big-endian, FF FE for little-endian.
std::string Utf16(const std::string& utf8, bool bigEndian) {
  std::string out = bigEndian ? "\xFE\xFF"s : "\xFF\xFE"s;
  // The body is BMP only: decode UTF-8 into code units.
  for (std::size_t i = 0; i < utf8.size();) {
    unsigned c = static_cast<unsigned char>(utf8[i]);
    unsigned code;
    // The lead byte picks the length: below 0x80 one byte, below 0xE0 two, otherwise three. No
    // four-byte form is handled. Example: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
    if (c < 0x80) { code = c; i += 1; }
    else if (c < 0xE0) { code = ((c & 0x1F) << 6) | (utf8[i + 1] & 0x3F); i += 2; }
    else { code = ((c & 0x0F) << 12) | ((utf8[i + 1] & 0x3F) << 6) | (utf8[i + 2] & 0x3F); i += 3; }
    // Splits the unit into its high and low byte. Big-endian writes the high byte first, so 0x00E9
    // becomes 00 E9 big-endian and E9 00 little-endian.
    const char hi = static_cast<char>(code >> 8), lo = static_cast<char>(code & 0xFF);
    out += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
  }
  return out;
}

// Pairs a description with the bytes, so a failing parameter can be told apart.
struct EncodingCase {
  const char* what;
  std::string bytes;
};

// Makes gtest print the description in failure output instead of the raw bytes.
void PrintTo(const EncodingCase& c, std::ostream* os) { *os << c.what; }

class Encodings : public ::testing::TestWithParam<EncodingCase> {};

// Every encoding must give the same text and checkbox state, with no message through the fake UI.
TEST_P(Encodings, ReadTheSameText) {
  SampleForm form;
  FakeUi ui;
  form.ui = &ui;
  LoadText(form, GetParam().bytes);
  EXPECT_EQ(form.EdTexted.Text(), "中文 text");
  EXPECT_TRUE(form.CkBxTexted.Checked());
  EXPECT_TRUE(ui.messages.empty());
}

// The same body as UTF-8 (bare, declared, with a mark), as UTF-16 in both byte orders, and as GBK
// under the name GBK or gb2312, in double or single quotes, with blanks around the equals sign.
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

// ownRule marks cases that only this reader refuses; for them the comparison with the second
// parser is skipped.
struct DocumentCase {
  const char* what;
  std::string bytes;
  // Refused by a rule of this reader's own, which other parsers need not
  // share (a DTD it does not process, an encoding it does not know).
  bool ownRule = false;
};

void PrintTo(const DocumentCase& c, std::ostream* os) { *os << c.what; }

// Refused whole: nothing of the document reaches the window.
class Refused : public ::testing::TestWithParam<DocumentCase> {};

// A refusal is checked twice: the bare parse throws, and a full load throws and leaves the form
// saving exactly what an untouched form saves.
TEST_P(Refused, WithNothingApplied) {
  pugi::xml_document doc;
  EXPECT_THROW(ParseConfigBytes(GetParam().bytes, doc), ConfigFileError);

  SampleForm form, untouched;
  FakeUi ui;
  form.ui = &ui;
  EXPECT_THROW(LoadText(form, GetParam().bytes), ConfigFileError);
  // Comparing what both forms save catches any value applied before the refusal.
  EXPECT_EQ(SaveText(form), SaveText(untouched));
  EXPECT_TRUE(ui.messages.empty());
  if (!GetParam().ownRule) {
    EXPECT_FALSE(test::ParseWithSecondParser(GetParam().bytes).wellFormed) << "other parsers refuse it too";
  }
}

// An enabled Plain element. The Accepted cases check that it reached the form's checkbox.
const std::string kPlainOn = R"(<Plain enable="true"/>)";

// Inputs with no usable document: nothing, plain text, a broken element, only a comment, an
// unknown encoding, or a declared encoding the bytes do not match.
INSTANTIATE_TEST_SUITE_P(
    NoDocument, Refused,
    ::testing::Values(
        DocumentCase{"empty", ""},
        DocumentCase{"no markup at all", "no markup at all"},
        DocumentCase{"unclosed element", "<Config><Open></Config>"},
        DocumentCase{"only a comment", "<!-- only a comment -->"},
        DocumentCase{"unsupported encoding", R"(<?xml version="1.0" encoding="Shift_JIS"?><Config/>)", true},
        DocumentCase{"declared wide, written narrow", R"(<?xml version="1.0" encoding="UTF-16"?><Config/>)"}));

// Documents that each break XML 1.0 well-formedness in one place: structure, attributes, character
// references, raw code points, byte encodings and declarations.
INSTANTIATE_TEST_SUITE_P(
    NotWellFormed, Refused,
    ::testing::Values(
        DocumentCase{"two roots", "<Config>" + kPlainOn + "</Config><Config/>"},
        DocumentCase{"binary after the root", "<Config>" + kPlainOn + "</Config>\x01\x02\xFF"s},
        DocumentCase{"text after the root", "<Config>" + kPlainOn + "</Config>x"},
        DocumentCase{"duplicate attribute", R"(<Config><Plain enable="true" enable="false"/></Config>)"},
        DocumentCase{"duplicate attribute among a few alike",
                     R"(<Config><Plain prop1="" prop0="" pr0p1="" prop2="" prop1=""/></Config>)"},
        DocumentCase{"duplicate attribute among many",
                     [] {
                       // A hundred distinct attributes, then a repeat of a57, so the duplicate
                       // sits far from its first use among many names.
                       std::string many = "<Config><Plain";
                       for (int i = 0; i < 100; ++i) many += " a" + std::to_string(i) + "=\"\"";
                       return many + " a57=\"\"/></Config>";
                     }()},
        DocumentCase{"reference to U+0001", "<Config><Texted>a&#1;</Texted></Config>"},
        DocumentCase{"reference to NUL", "<Config><Texted>&#x0;</Texted></Config>"},
        DocumentCase{"reference to a surrogate", "<Config><Texted>&#xD800;</Texted></Config>"},
        DocumentCase{"reference to U+FFFE", R"(<Config><Texted a="&#65534;"/></Config>)"},
        DocumentCase{"reference past U+10FFFF", "<Config><Texted>&#x110000;</Texted></Config>"},
        DocumentCase{"raw U+0001", "<Config><Texted>a\x01</Texted></Config>"},
        DocumentCase{"raw U+FFFF", "<Config><Texted>\xEF\xBF\xBF</Texted></Config>"},
        DocumentCase{"invalid UTF-8", "<Config><Texted>\xC3\x28</Texted></Config>"},
        DocumentCase{"overlong UTF-8", "<Config><Texted>\xC0\xBC</Texted></Config>"},
        DocumentCase{"encoded surrogate", "<Config><Texted>\xED\xA0\x80</Texted></Config>"},
        DocumentCase{"lone ampersand", "<Config><Texted>a & b</Texted></Config>"},
        DocumentCase{"undeclared entity", "<Config><Texted>&nbsp;</Texted></Config>"},
        DocumentCase{"'<' in an attribute", R"(<Config><Texted a="<"/></Config>)"},
        DocumentCase{"unquoted attribute", "<Config><Texted a=1/></Config>"},
        DocumentCase{"attributes without a blank", R"(<Config><Texted a="1"b="2"/></Config>)"},
        DocumentCase{"mismatched end tag", "<Config><Texted></texted></Config>"},
        DocumentCase{"CDATA end in text", "<Config><Texted>]]></Texted></Config>"},
        DocumentCase{"'--' in a comment", "<Config><!-- a -- b --></Config>"},
        DocumentCase{"declaration not at the start", " <?xml version=\"1.0\"?><Config/>"},
        DocumentCase{"declaration without version", "<?xml encoding=\"UTF-8\"?><Config/>"},
        DocumentCase{"XML 2.0", "<?xml version=\"2.0\"?><Config/>"},
        DocumentCase{"name starting with a digit", "<Config><1a/></Config>"},
        DocumentCase{"name with a character that is no name character", "<Config><a\xC3\x97" "b/></Config>"},
        DocumentCase{"DTD with an internal subset",
                     R"(<!DOCTYPE Config [<!ENTITY big "expanded">]><Config><Texted enable="true">&big;</Texted></Config>)", true},
        DocumentCase{"attribute default from a DTD",
                     R"(<!DOCTYPE Config [<!ATTLIST Plain enable CDATA "true">]><Config><Plain/></Config>)", true},
        DocumentCase{"GBK declared with bytes that are no GBK",
                     "<?xml version=\"1.0\" encoding=\"GBK\"?><Config><Texted>\x81\x20</Texted></Config>"s},
        DocumentCase{"UTF-16 with a lone surrogate",
                     Utf16("<Config><Texted>", false) + "\x00\xD8"s + Utf16("</Texted></Config>", false).substr(2)},
        // The two below: other parsers go by the mark, and may drop a cut unit.
        DocumentCase{"UTF-16 cut inside a unit", Utf16("<Config/>", false) + "\x20"s, true},
        DocumentCase{"UTF-8 mark with GBK declared",
                     "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"GBK\"?><Config/>", true}));

// Well-formed documents the writer never makes are still read.
class Accepted : public ::testing::TestWithParam<DocumentCase> {};

// Each document must set Plain's checkbox, raise no message, and also be well-formed to the second
// parser.
TEST_P(Accepted, AndApplied) {
  SampleForm form;
  FakeUi ui;
  form.ui = &ui;
  LoadText(form, GetParam().bytes);
  EXPECT_TRUE(form.CkBxPlain.Checked());
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(test::ParseWithSecondParser(GetParam().bytes).wellFormed);
}

// Legal but unusual forms: nodes around the root, DTDs without an internal subset, markup
// characters inside literals, other scripts in names, references and CDATA, and long attribute
// lists. Elements such as Other pass without a message.
INSTANTIATE_TEST_SUITE_P(
    WellFormed, Accepted,
    ::testing::Values(
        DocumentCase{"comments and processing instructions around the root",
                     "<?xml version=\"1.0\" standalone=\"yes\"?><!-- c --><?pi data?>\r\n<Config>" + kPlainOn +
                         "<!---->" "</Config >\n<!-- after --><?xml-stylesheet href=\"a\"?>\n"},
        DocumentCase{"a document type without internal subset",
                     R"(<!DOCTYPE Config SYSTEM "config.dtd"><Config>)" + kPlainOn + "</Config>"},
        DocumentCase{"markup characters inside literals, comments and processing instructions",
                     R"(<!DOCTYPE Config SYSTEM "a>b]"><?pi a > b <c?><Config><!-- <a> -> --><?pi ?>?><Other a=">"/>)" +
                         kPlainOn + "</Config>"},
        DocumentCase{"a public document type",
                     R"(<!DOCTYPE Config PUBLIC "-//A//B" 'c.dtd' ><Config>)" + kPlainOn + "</Config>"},
        DocumentCase{"version 1.1, read as 1.0", "<?xml version='1.1'?><Config>" + kPlainOn + "</Config>"},
        DocumentCase{"names of other scripts and a colon",
                     "<Config><名字 x:y=\"1\" z\xC2\xB7.-=''>t</名字>" + kPlainOn + "</Config>"},
        DocumentCase{"references and CDATA everywhere",
                     "<Config a=\"&lt;&#x10FFFF;&#9;&quot;&apos;\"><Other><![CDATA[<&]]>&gt;]]&gt;]</Other>" +
                         kPlainOn + "</Config>"},
        DocumentCase{"a few attributes alike in length and last character",
                     R"(<Config><Other prop1="" pr0p1="" Prop1="" prop0="" p_op1=""/>)" + kPlainOn + "</Config>"},
        DocumentCase{"many attributes, all different",
                     [] {
                       // A thousand attributes, all different, must not be taken for a duplicate.
                       std::string many = "<Config><Other";
                       for (int i = 0; i < 1000; ++i) many += " a" + std::to_string(i) + "=\"\"";
                       return many + "/>" + kPlainOn + "</Config>";
                     }()}));

// Builds a well-formed document of exactly kMaxConfigBytes + 1 bytes: the opening tag, spaces,
// then the closing tag.
TEST(ParseConfigBytes, RefusesMoreThan16MiBBeforeParsing) {
  std::string bytes = "<Config>";
  // Resizing pads with spaces to leave just room for the closing tag, so the total is the limit
  // plus one.
  bytes.resize(kMaxConfigBytes + 1 - std::string("</Config>").size(), ' ');
  bytes += "</Config>";
  ASSERT_EQ(bytes.size(), kMaxConfigBytes + 1);
  pugi::xml_document doc;
  EXPECT_THROW(ParseConfigBytes(bytes, doc), ConfigFileError);
  // Removing one space at index 8, right after "<Config>", brings the size to exactly the limit,
  // which parses.
  bytes.erase(8, 1);
  EXPECT_NO_THROW(ParseConfigBytes(bytes, doc));
}

// Deep nesting is checked without recursion.
TEST(ParseConfigBytes, DeepNestingIsChecked) {
  // Both documents nest 200000 a elements. The first closes Config while they are still open and
  // must be refused; the second closes them all and must parse.
  std::string deep = "<Config>" + kPlainOn;
  for (int i = 0; i < 200000; ++i) deep += "<a>";
  std::string closed = deep;
  for (int i = 0; i < 200000; ++i) closed += "</a>";
  pugi::xml_document doc;
  EXPECT_THROW(ParseConfigBytes(deep + "</Config>", doc), ConfigFileError);
  EXPECT_NO_THROW(ParseConfigBytes(closed + "</Config>", doc));
}

// Fixture for the file and stream loaders over the full main form and its registered groups. SetUp
// attaches the fake UI so any message is recorded.
class Files : public ::testing::Test {
 protected:
  void SetUp() override { form_.ui = &ui_; }

  // A folder of this test's own: another run of the tests may run beside it.
  kelm::test::TempDir temp_;
  // Refers into temp_; this holds because temp_ is declared, and so built, first.
  const std::filesystem::path& dir_ = temp_.path();
  TMainForm form_;
  FakeUi ui_;
};

// Saving records the path as the current file and loading leaves it alone, so it is set to "kept"
// before the load to tell the two apart.
TEST_F(Files, SaveAndLoadTheRegisteredGroups) {
  const std::string path = (dir_ / "all.kelm").string();
  SaveConfigFile(form_, path);
  EXPECT_EQ(form_.CurrentConfigFile, path);
  form_.CurrentConfigFile = "kept";
  LoadConfigFile(form_, path);
  EXPECT_EQ(form_.CurrentConfigFile, "kept") << "the callers name the file, not the reader";
  EXPECT_TRUE(ui_.messages.empty());
  // The load must not leave the form marked Busy.
  EXPECT_FALSE(form_.Busy);
}

// A missing file, a file whose elements are not closed and a cut stream each raise ConfigFileError
// without a message box.
TEST_F(Files, LoadRaisesForAMissingOrBrokenFile) {
  EXPECT_THROW(LoadConfigFile(form_, (dir_ / "missing.kelm").string()), ConfigFileError);
  const std::string broken = (dir_ / "broken.kelm").string();
  WriteFileAtomically(broken, "<Config><Unclosed>");
  EXPECT_THROW(LoadConfigFile(form_, broken), ConfigFileError);
  EXPECT_THROW(LoadConfigStream(form_, "<Config"), ConfigFileError);
  EXPECT_TRUE(ui_.messages.empty());
}

#ifndef _WIN32
// Refused before anything is read: the FIFO is not waited on, the device
// not read from, whatever the links in front of them.
TEST_F(Files, LoadRefusesWhatIsNoRegularFile) {
  // Four paths that are no regular file: a FIFO, a link to a device, a link to the FIFO and a
  // folder.
  const std::filesystem::path fifo = dir_ / "pipe.kelm";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", dir_ / "zero.kelm");
  std::filesystem::create_symlink(fifo, dir_ / "to-pipe.kelm");
  std::filesystem::create_directory(dir_ / "folder.kelm");
  // The form's text before and after the attempts must match, so no refused load changed a value.
  const std::string before = ConfigDocumentText(form_, ConfigGroups());
  for (const char* name : {"pipe.kelm", "zero.kelm", "to-pipe.kelm", "folder.kelm"})
    EXPECT_THROW(LoadConfigFile(form_, (dir_ / name).string()), ConfigFileError) << name;
  EXPECT_TRUE(ui_.messages.empty());
  EXPECT_EQ(ConfigDocumentText(form_, ConfigGroups()), before);
}

TEST_F(Files, LoadRefusesAFileLargerThan16MiBWithoutReadingIt) {
  const std::string path = (dir_ / "huge.kelm").string();
  WriteFileAtomically(path, "<Config/>");
  // Extends the file to 4 GiB (1 << 32 bytes); only a refusal based on the size avoids reading all
  // of it.
  std::filesystem::resize_file(path, std::uintmax_t{1} << 32);
  EXPECT_THROW(LoadConfigFile(form_, path), ConfigFileError);
}

// Saving through a link writes into the target, keeps the target's mode and the link, and records
// the link's path as the current file.
TEST_F(Files, LoadAndSaveThroughALink) {
  std::filesystem::create_directory(dir_ / "shared");
  const std::filesystem::path real = dir_ / "shared" / "real.kelm";
  WriteFileAtomically(real.string(), "<Config/>");
  // A distinct mode, checked unchanged after the save.
  ASSERT_EQ(chmod(real.c_str(), 0640), 0);
  const std::string link = (dir_ / "link.kelm").string();
  std::filesystem::create_symlink(real, link);
  SaveConfigFile(form_, link);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(std::filesystem::status(real).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                std::filesystem::perms::group_read);
  EXPECT_EQ(form_.CurrentConfigFile, link);
  const auto saved = ReadFileBytes(real.string());
  ASSERT_TRUE(saved);
  // The target now holds the written Config element with children, not the empty one written at
  // the start.
  EXPECT_NE(saved->find("<Config>"), std::string::npos);
  EXPECT_NO_THROW(LoadConfigFile(form_, link));
}
#endif

TEST_F(Files, LoadTakesBackslashesAsSeparators) {
  WriteFileAtomically((dir_ / "default.kelm").string(), "<Config/>");
  // Joins the folder and the name with a backslash on every system; the load must still find the
  // file.
  EXPECT_NO_THROW(LoadConfigFile(form_, dir_.string() + "\\default.kelm"));
}

}  // namespace
}  // namespace kelm::config::sample
