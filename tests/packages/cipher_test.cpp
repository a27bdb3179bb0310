/*
 * Checks the package cipher functions directly: the byte step and its inverse, whole-file vectors
 * that fix the header and the constants, the header test, the eight-digit password rule and the
 * fallback of the password setting. An enciphered file is the 20-character header, a four-byte key
 * field, and then one byte per plain byte. An empty plain text therefore gives 24 bytes, and a
 * byte's cipher depends on the byte and the key, not on where it stands.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/settings_file.h"
#include "common/temp_dir.h"
#include "packages/cipher.h"

namespace kelm {
namespace {

using namespace std::string_literals;

// Worked by hand from the byte step, b = (b ^ k_i) + 0x6D for i = 0..3:
// 0x41 with key 0x12345678: 0x39+0x6D=A6, F0+6D=5D, 69+6D=D6, C4+6D=31.
TEST(PackageCipher, ByteStepVectors) {
  struct Case {
    std::uint8_t plain;
    std::uint32_t key;
    std::uint8_t cipher;
  };
  // The three vectors cover a zero key, a mixed key and the outer key constant, and each is
  // checked in both directions.
  for (const Case& c : {Case{0x00, 0x00000000, 0xB4}, Case{0x41, 0x12345678, 0x31},
                        Case{0xFF, kPackageOuterKey, 0x22}}) {
    EXPECT_EQ(EncryptByte(c.plain, c.key), c.cipher) << int(c.plain);
    EXPECT_EQ(DecryptByte(c.cipher, c.key), c.plain) << int(c.plain);
  }
  // Every byte value must come back unchanged, including those whose step wraps past 0xFF.
  for (int b = 0; b < 256; ++b)
    EXPECT_EQ(DecryptByte(EncryptByte(static_cast<std::uint8_t>(b), 0x9E3779B9), 0x9E3779B9), b);
}

// Pins the constants: a file made with other ones would read differently.
TEST(PackageCipher, WholeFileVector) {
  ASSERT_EQ(PackageInnerKey("12345678"), 0x768D2DCAu);
  // A password of 00000001 yields the multiplier itself, which shows that the inner key is the
  // password's number times kPasswordMultiplier.
  ASSERT_EQ(PackageInnerKey("00000001"), kPasswordMultiplier);
  const std::string file = EncryptPackage("<a/>", kPackageOuterKey, 0x768D2DCA);
  // Header, then four key bytes, then four cipher bytes for the four plain characters.
  EXPECT_EQ(file, "#KELM2.0 Encrypted# \x2B\x18\xF8\x2F\xA3\xBA\x10\xA5"s);
  EXPECT_EQ(DecryptPackage(file, kPackageOuterKey, true, 0x768D2DCA), "<a/>");
}

TEST(PackageCipher, EmptyFileIsHeaderAndKey) {
  const std::string file = EncryptPackage("", kPackageOuterKey, 5);
  EXPECT_EQ(file.size(), 24u);
  EXPECT_TRUE(IsEncryptedData(file));
  EXPECT_EQ(DecryptPackage(file, kPackageOuterKey, true, 5), "");
}

TEST(PackageCipher, WrongPasswordFailsTheCheckOnlyWhenAsked) {
  const std::string plain = "<Package>\x00\xFF\x80</Package>"s;
  const std::string file = EncryptPackage(plain, kPackageOuterKey, *PackageInnerKey("11112222"));
  // With the check asked for, a key one unit off makes the decryption fail instead of returning
  // wrong bytes.
  EXPECT_FALSE(DecryptPackage(file, kPackageOuterKey, true, *PackageInnerKey("11112223")));
  // Loaders do not check: the stored key deciphers it all the same.
  EXPECT_EQ(DecryptPackage(file, kPackageOuterKey, false, 0), plain);
}

TEST(PackageCipher, SamePasswordSameBytesWhereverTheyStand) {
  const std::uint32_t key = *PackageInnerKey("87654321");
  const std::string a = EncryptPackage("xAx", kPackageOuterKey, key);
  const std::string b = EncryptPackage("AAyy", kPackageOuterKey, key);
  // The key fields match, and 'A' enciphers the same at offset 24 and at offset 25.
  EXPECT_EQ(a.substr(20, 4), b.substr(20, 4));
  EXPECT_EQ(a[25], b[24]);
  EXPECT_EQ(a[25], b[25]);
}

TEST(PackageCipher, ShortSourcesHoldNoKey) {
  const std::string shortFile = "#KELM2.0 Encrypted# \x01\x02"s;
  // Two bytes after the header cannot hold the four-byte key field: a checked decrypt fails, and
  // an unchecked one gives empty text.
  EXPECT_FALSE(DecryptPackage(shortFile, kPackageOuterKey, true, 0));
  EXPECT_EQ(DecryptPackage(shortFile, kPackageOuterKey, false, 0), "");
}

TEST(PackageCipher, HeaderTest) {
  struct Case {
    std::string data;
    bool encrypted;
  };
  // Case matters and the closing # is required; a blank before the header, any one separator after
  // it, or nothing after it are all accepted.
  const Case cases[] = {
      {"#KELM2.0 Encrypted# rest", true},
      {"#KELM2.0 Encrypted#\0rest"s, true},
      {"#KELM2.0 Encrypted#\trest", true},
      {"#KELM2.0 Encrypted#\nrest", true},
      {" #KELM2.0 Encrypted#rest", true},  // the blank moved to the front
      {"#KELM2.0 Encrypted#", true},
      {"#kelm2.0 Encrypted# ", false},
      {"#KELM2.0 Encrypted", false},
      {"<?xml version=\"1.0\"?>", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsEncryptedData(c.data), c.encrypted) << c.data;
}

TEST(PackageCipher, PasswordRule) {
  // Exactly eight ASCII digits are allowed; a sign, a space or a letter makes the password
  // invalid.
  for (const char* bad : {"", "1234567", "123456789", "1234567a", " 1234567", "-1234567"})
    EXPECT_FALSE(PackageInnerKey(bad)) << bad;
  // The all-zero password is valid and gives key 0.
  EXPECT_EQ(PackageInnerKey("00000000"), 0u);
  // 99999999 x multiplier wraps modulo 2^32.
  EXPECT_EQ(PackageInnerKey("99999999"), static_cast<std::uint32_t>(99999999ull * kPasswordMultiplier));
}

TEST(PackageCipher, DefaultPasswordIsASetting) {
  test::TempDir dir;
  EXPECT_EQ(PackagePasswordSetting(dir.str()), kDefaultPackagePassword);
  SettingsFile(dir.str()).SetLine(kPasswordSettingsLine, "55556666");
  EXPECT_EQ(PackagePasswordSetting(dir.str()), "55556666");
  // A setting that is not a valid password falls back to the default rather than being used.
  SettingsFile(dir.str()).SetLine(kPasswordSettingsLine, "5555");
  EXPECT_EQ(PackagePasswordSetting(dir.str()), kDefaultPackagePassword);
}

}  // namespace
}  // namespace kelm
