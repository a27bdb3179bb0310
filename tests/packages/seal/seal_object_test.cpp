/*
 * Tests that a bundle built with SealBody or WriteSealFile has the expected byte layout, and that
 * ReadSealFile and ParseSealBody give back every field. The helpers read and patch native-order
 * 32-bit words at fixed offsets, and Dir turns a directory offset into the positions of the count,
 * the rows and the default-entry byte for a bundle with no packages. Broken bodies are made by
 * patching one field of a good body; each must be refused by ParseSealBody, and a failed
 * ReadSealFile must leave the object it reads into unchanged. SealWriteProblem and WriteSealFile
 * must refuse the same objects, and the last tests cover DeleteConfig's default index and
 * FindPackage's matching.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "common/gbk.h"
#include "common/temp_dir.h"
#include "packages/cipher.h"
#include "packages/seal/seal_object.h"
#include "shared_rows.h"

namespace kelm {
namespace {

using namespace std::string_literals;

// Used as the random source so every filler word is 0 and the layout comes out the same on every
// run.
std::uint32_t Zero() { return 0; }

// Reads four bytes at `at` in host byte order; the caller must keep at + 4 within the body.
std::uint32_t U32At(const std::string& body, std::size_t at) {
  std::uint32_t v = 0;
  std::memcpy(&v, body.data() + at, 4);
  return v;
}

// Overwrites four bytes in place, so the body's size and every other offset stay as they were.
void SetU32At(std::string& body, std::size_t at, std::uint32_t v) { std::memcpy(body.data() + at, &v, 4); }

// One configuration and no packages or picture: the shape that Dir's offsets and the layout test
// assume.
SealObject OneConfig(std::string data, std::string name) {
  SealObject seal;
  seal.AddConfig(std::move(data), std::move(name));
  return seal;
}

// Offsets into the directory of a bundle without packages.
struct Dir {
  // The directory offset, as stored in the body's first word.
  std::size_t at;
  std::size_t configCount() const { return at + 10; }
  // Rows are 18 bytes from dir + 14: +0 name offset, +4 name length, +10 data offset, +14 data
  // size.
  std::size_t configRow(int i) const { return at + 14 + 18 * i; }
  // The default-entry byte follows the m rows, so for m = 1 it is dir + 32, and the picture offset
  // and size sit 9 and 13 bytes after it.
  std::size_t defaultConfig(int m) const { return at + 14 + 18 * m; }
};

TEST(SealFile, LayoutOfOneConfigurationWithoutPicture) {
  const std::string data(37, 'c');  // c = 37
  const std::string name = "abcde";  // k = 5
  const SealObject seal = OneConfig(data, name);
  const std::string body = SealBody(seal, Zero);
  const std::size_t c = data.size(), k = name.size();
  // 28 header bytes, c data, k + 1 name, 8 bytes before the directory and a 59-byte directory: 28
  // + 1 + 8 + 59 = 96. Here 96 + 37 + 5 = 138.
  EXPECT_EQ(body.size(), 96 + c + k);
  EXPECT_EQ(EncryptPackage(body, kPackageOuterKey, 1).size(), 120 + c + k);
  EXPECT_EQ(U32At(body, 0), 37 + c + k);  // directory offset
  EXPECT_EQ(body.substr(28, c), data);
  EXPECT_EQ(body.substr(28 + c, k + 1), name + '\0');
  const std::size_t dir = 37 + c + k;
  // For m = 1: 14 bytes up to the rows, one 18-byte row and 27 bytes from the default byte to the
  // end.
  EXPECT_EQ(body.size() - dir, 59u);
  EXPECT_EQ(U32At(body, dir + 1), 0u);  // no packages
  EXPECT_EQ(U32At(body, dir + 10), 1u);
  EXPECT_EQ(U32At(body, dir + 14), 28 + c);      // name offset
  EXPECT_EQ(U32At(body, dir + 18), k + 1);       // name length with its NUL
  EXPECT_EQ(U32At(body, dir + 24), 28u);         // data offset
  EXPECT_EQ(U32At(body, dir + 28), c);           // data size
  EXPECT_EQ(U32At(body, dir + 41), 0u);          // picture offset
  EXPECT_EQ(U32At(body, dir + 45), 0u);          // picture size
  EXPECT_EQ(body[body.size() - 1], '\1');        // reserved flag
}

TEST(SealFile, EverythingComesBack) {
  SealObject seal;
  seal.Version = "Dorv8 KELM v2.08e";
  seal.SetGuidePicture("\x89PNG\r\n\x1a\n-picture-"s);
  seal.PictureWidth = 850;
  seal.PictureHeight = 570;
  seal.AddConfig("<Config a=\"1\"/>", "第一");
  seal.AddConfig("<Config a=\"2\"/>", "");
  seal.Configs[1].Modifiable = true;
  seal.Configs[0].SaveAs = true;
  seal.AddPackage("<P/>", "乗り");  // GBK 81 5C ...: a backslash byte inside a character
  seal.AddPackage("#KELM2.0 Encrypted# xxxx", "enc");
  seal.Packages[1].Configurable = true;
  seal.DefaultConfig = 1;
  seal.AllowExternalConfig = true;
  seal.UseCustomPackages = true;
  seal.UseDefaultPicture = true;
  // The GBK bytes of this character contain 0x5C, so the name check must not treat that byte as a
  // path separator; the round trip below accepts the name.
  ASSERT_NE(GbkFromUtf8("乗").find('\x5C'), std::string::npos);

  test::TempDir dir;
  ASSERT_TRUE(seal.WriteSealFile(dir.file("a.seal"), 42, Zero));
  SealObject back;
  // Reads with the password it was written with, and with the check turned on.
  ASSERT_TRUE(back.ReadSealFile(dir.file("a.seal"), 42, true));
  EXPECT_EQ(back.Version, seal.Version);
  EXPECT_EQ(back.GuidePicture(), seal.GuidePicture());
  EXPECT_EQ(back.PictureWidth, 850);
  EXPECT_EQ(back.PictureHeight, 570);
  ASSERT_EQ(back.ConfigCount(), 2);
  EXPECT_EQ(back.ConfigAt(0)->Name, "第一");
  EXPECT_EQ(back.ConfigAt(1)->Name, "");
  EXPECT_EQ(back.ConfigAt(1)->GetStream(), "<Config a=\"2\"/>");
  EXPECT_TRUE(back.ConfigAt(0)->SaveAs && !back.ConfigAt(0)->Modifiable);
  EXPECT_TRUE(back.ConfigAt(1)->Modifiable && !back.ConfigAt(1)->SaveAs);
  ASSERT_EQ(back.PackageCount(), 2);
  EXPECT_EQ(back.PackageAt(0)->Name, "乗り");
  EXPECT_EQ(back.PackageAt(1)->GetStream(), "#KELM2.0 Encrypted# xxxx");  // stays enciphered
  EXPECT_TRUE(back.PackageAt(1)->Configurable && !back.PackageAt(0)->Configurable);
  EXPECT_EQ(back.DefaultConfig, 1);
  EXPECT_TRUE(back.AllowExternalConfig && back.UseCustomPackages && back.UseDefaultPicture);
  // An index past the last configuration gives nullptr rather than failing.
  EXPECT_EQ(back.ConfigAt(2), nullptr);

  // Reading the main window's way (no password) gives the same.
  SealObject unchecked;
  EXPECT_TRUE(unchecked.ReadSealFile(dir.file("a.seal"), 0, false));
  EXPECT_EQ(unchecked.PackageCount(), 2);
}

TEST(SealFile, FillersComeFromTheRandomSource) {
  std::uint32_t next = 0x12340;
  // Each call returns the next value, so successive fillers can be told apart.
  const SealRandom random = [&next] { return next++; };
  const std::string body = SealBody(OneConfig("x", "n"), random);
  // The first filler is the header's last word, masked to 15 bits: 0x12340 & 0x7FFF = 0x2340.
  EXPECT_EQ(U32At(body, 24), 0x12340u & 0x7FFF);
  // The next filler comes right after the name's NUL: 28 + 1 + 2 - 4 = 31 - ... traced as 24 + 4 +
  // 1 + 2 = 31, and it holds 0x12341 & 0x7FFF = 0x2341.
  EXPECT_EQ(U32At(body, 24 + 4 + 1 + 2), 0x12341u & 0x7FFF);  // after the entry: x, n, NUL
}

// Directory flags are true only for the byte 1, so 2 reads as false; entry flags take any non-zero
// byte as true; a reserved flag of 7 is accepted.
TEST(SealFile, DirectoryFlagsAreExactlyOneEntryFlagsAnyNonZero) {
  std::string body = SealBody(OneConfig("x", "n"), Zero);
  const std::size_t dir = U32At(body, 0);
  body[dir] = '\2';                        // UseCustomPackages
  body[dir + 9] = '\2';                    // AllowExternalConfig
  // Within a row, Modifiable is byte 8 and SaveAs byte 9 (dir + 14 + 8 and + 9).
  body[dir + 22] = '\2';                   // Modifiable
  body[dir + 23] = '\2';                   // SaveAs
  body[body.size() - 2] = '\2';            // UseDefaultPicture
  body[body.size() - 1] = '\7';            // reserved flag
  const auto seal = ParseSealBody(body);
  ASSERT_TRUE(seal);
  EXPECT_FALSE(seal->UseCustomPackages);
  EXPECT_FALSE(seal->AllowExternalConfig);
  EXPECT_FALSE(seal->UseDefaultPicture);
  EXPECT_TRUE(seal->Configs[0].Modifiable);
  EXPECT_TRUE(seal->Configs[0].SaveAs);
}

TEST(SealFile, AReservedBlockIsIgnored) {
  std::string body = SealBody(OneConfig("x", "n"), Zero);
  const std::size_t dir = U32At(body, 0);
  // The reserved offset is at dir + 49, just after the picture size; offset 4 and size 8 point
  // inside the body, and parsing ignores them.
  SetU32At(body, dir + 14 + 18 + 1 + 4 + 2 + 2 + 4 + 4, 4);  // reserved offset
  SetU32At(body, dir + 14 + 18 + 1 + 4 + 2 + 2 + 4 + 4 + 4, 8);  // reserved size
  const auto seal = ParseSealBody(body);
  ASSERT_TRUE(seal);
  EXPECT_EQ(seal->Configs[0].Data, "x");
}

// Each broken body is refused, and a read of it changes nothing.
TEST(SealFile, BrokenBundlesAreRefusedAndChangeNothing) {
  // The baseline that each case copies before changing one field.
  const std::string good = SealBody(OneConfig("data", "name"), Zero);
  const Dir d{U32At(good, 0)};
  struct Case {
    const char* what;
    std::string body;
  };
  std::vector<Case> cases;
  const auto with = [&](const char* what, auto change) {
    std::string body = good;
    change(body);
    cases.push_back({what, body});
  };
  // Removing the row as well as zeroing the count keeps the rest of the layout consistent, so only
  // the empty count is at fault.
  with("no configuration", [&](std::string& b) {
    SetU32At(b, d.configCount(), 0);
    b.erase(d.configRow(0), 18);
  });
  // A default index equal to the count names a row that does not exist.
  with("default = m", [&](std::string& b) { b[d.defaultConfig(1)] = '\1'; });
  with("data offset + size wraps", [&](std::string& b) {
    // 0xFFFFFFF0 + 0x20 wraps to 0x10 in 32 bits, which would look in range if the sum were not
    // taken wider.
    SetU32At(b, d.configRow(0) + 10, 0xFFFFFFF0);
    SetU32At(b, d.configRow(0) + 14, 0x20);
  });
  with("name past the end", [&](std::string& b) { SetU32At(b, d.configRow(0) + 4, 0x10000); });
  // 18 × 0x0E38E38F = 0x10000000E, which wraps to 14 in 32 bits.
  with("18 m overflows 32 bits", [&](std::string& b) { SetU32At(b, d.configCount(), 0x0E38E38F); });
  // dir + 1 is the package count; 17 × 0x0F0F0F10 = 0x100000010, which wraps to 16.
  with("17 n overflows 32 bits", [&](std::string& b) { SetU32At(b, d.at + 1, 0x0F0F0F10); });
  // Only 40 bytes remain after the offset, but the directory needs 59.
  with("directory past the end", [&](std::string& b) { SetU32At(b, 0, static_cast<std::uint32_t>(b.size() - 40)); });
  with("directory offset wraps", [&](std::string& b) { SetU32At(b, 0, 0xFFFFFFFF); });
  with("picture past the end", [&](std::string& b) {
    // Offset 4 plus size 0xFFFFFFFE wraps to 2.
    SetU32At(b, d.defaultConfig(1) + 9, 4);
    SetU32At(b, d.defaultConfig(1) + 13, 0xFFFFFFFE);
  });
  // Ten bytes cannot even hold the directory offset and the header.
  with("cut body", [&](std::string& b) { b.resize(10); });
  {
    SealObject bad;
    bad.AddConfig("x", "n");
    // SealBody writes this name as given; only the reader refuses it.
    bad.AddPackage("<P/>", "..\\x");
    std::string body = SealBody(bad, Zero);
    cases.push_back({"package name leaving the folder", body});
  }
  cases.push_back({"two rows naming one block", test::BodyWithSharedRows()});

  test::TempDir dir;
  // The state that every failed read below must leave in place.
  SealObject current = OneConfig("kept", "kept");
  current.UseCustomPackages = true;
  for (const Case& c : cases) {
    EXPECT_FALSE(ParseSealBody(c.body)) << c.what;
    // Enciphered with key 0 to match the unchecked read that follows.
    std::ofstream(dir.file("b.seal"), std::ios::binary) << EncryptPackage(c.body, kPackageOuterKey, 0);
    EXPECT_FALSE(current.ReadSealFile(dir.file("b.seal"), 0, false)) << c.what;
    ASSERT_EQ(current.ConfigCount(), 1) << c.what;
    EXPECT_EQ(current.ConfigAt(0)->Data, "kept") << c.what;
    EXPECT_TRUE(current.UseCustomPackages) << c.what;
  }
}

TEST(SealFile, WrongPasswordOrMissingFileChangeNothing) {
  test::TempDir dir;
  ASSERT_TRUE(OneConfig("new", "new").WriteSealFile(dir.file("a.seal"), 7, Zero));
  SealObject current = OneConfig("kept", "kept");
  // The file was written with password 7, so a checked read with 8 must fail.
  EXPECT_FALSE(current.ReadSealFile(dir.file("a.seal"), 8, true));
  EXPECT_FALSE(current.ReadSealFile(dir.file("none.seal"), 0, false));
  EXPECT_EQ(current.ConfigAt(0)->Data, "kept");
  EXPECT_TRUE(current.ReadSealFile(dir.file("a.seal"), 7, true));
  EXPECT_EQ(current.ConfigAt(0)->Data, "new");
  // The bundle that was read has no picture, and the read replaced the whole object.
  EXPECT_FALSE(current.HasGuidePicture());
}

TEST(SealFile, WriterRefusesWhatNoReaderCouldUse) {
  test::TempDir dir;
  const std::string path = dir.file("a.seal");
  // The file that each refused write below must leave as it is.
  ASSERT_TRUE(OneConfig("old", "old").WriteSealFile(path, 1, Zero));
  SealObject none;
  SealObject outOfRange = OneConfig("x", "x");
  outOfRange.DefaultConfig = 1;
  SealObject badName = OneConfig("x", "x");
  badName.AddPackage("p", "a/b");
  SealObject longVersion = OneConfig("x", "x");
  // Twenty characters is more than the writer accepts for Version.
  longVersion.Version = std::string(20, 'v');
  for (const SealObject* bad : {&none, &outOfRange, &badName, &longVersion}) {
    EXPECT_TRUE(SealWriteProblem(*bad));
    EXPECT_FALSE(bad->WriteSealFile(path, 1, Zero));
  }
  SealObject back;
  ASSERT_TRUE(back.ReadSealFile(path, 1, true));
  EXPECT_EQ(back.ConfigAt(0)->Data, "old");
}

TEST(SealObject, DeletingConfigurationsKeepsTheDefaultInRange) {
  SealObject seal;
  for (const char* n : {"a", "b", "c"}) seal.AddConfig(n, n);
  seal.DefaultConfig = 2;
  seal.DeleteConfig(0);  // a row before it: the default moves with its entry
  EXPECT_EQ(seal.DefaultConfig, 1);
  EXPECT_EQ(seal.ConfigAt(seal.DefaultConfig)->Name, "c");
  // When the default row itself is deleted, the default falls back to row 0.
  seal.DeleteConfig(1);  // the default itself: the first row becomes it
  EXPECT_EQ(seal.DefaultConfig, 0);
  // An index past the end deletes nothing.
  seal.DeleteConfig(5);
  EXPECT_EQ(seal.ConfigCount(), 1);
  EXPECT_FALSE(SealWriteProblem(seal));
}

// Matching is exact and case-sensitive, and the first of two equal names wins.
TEST(SealObject, FindPackageTakesTheFirstOfExactlyThatName) {
  SealObject seal;
  seal.AddPackage("1", "Same");
  seal.AddPackage("2", "Same");
  seal.AddPackage("3", "same");
  EXPECT_EQ(seal.FindPackage("Same")->Data, "1");
  EXPECT_EQ(seal.FindPackage("same")->Data, "3");
  EXPECT_EQ(seal.FindPackage("SAME"), nullptr);
}

}  // namespace
}  // namespace kelm
