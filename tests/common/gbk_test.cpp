/*
 * Tests conversion between UTF-8 and GBK bytes in both directions, GBK output from UTF-16 text,
 * trimming text to a GBK byte budget, and case changes that touch only ASCII letters. Input that
 * cannot be converted becomes "?" instead of raising an error.
 */
#include "common/gbk.h"

#include <gtest/gtest.h>

#include <string>

namespace kelm {
namespace {

TEST(Gbk, KnownCodes) {
  const struct {
    const char* utf8;
    std::string gbk;
  } rows[] = {
      {"abc", "abc"},
      {"国", "\xB9\xFA"},
      {"中", "\xD6\xD0"},
      {"请正确填写", "\xC7\xEB\xD5\xFD\xC8\xB7\xCC\xEE\xD0\xB4"},
      {"　", "\xA1\xA1"},        // full-width blank
      {"【0～60000】", "\xA1\xBE" "0\xA1\xAB" "60000\xA1\xBF"},
      {"丂", "\x81\x40"},        // first GBK pair
      {"€", "\x80"},
  };
  // Each row must convert correctly in both directions.
  for (const auto& r : rows) {
    SCOPED_TRACE(r.utf8);
    EXPECT_EQ(GbkFromUtf8(r.utf8), r.gbk);
    EXPECT_EQ(Utf8FromGbk(r.gbk), r.utf8);
  }
}

// Every lead byte from 0x81 to 0xFE is paired with every trail byte from 0x40 to 0xFE except 0x7F.
// A pair that decodes to "?" counts as undefined and is skipped; every other pair must encode back
// to itself, and more than 21000 pairs must be defined.
TEST(Gbk, EveryDefinedPairRoundTrips) {
  int defined = 0;
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      if (trail == 0x7F) continue;
      std::string gbk{static_cast<char>(lead), static_cast<char>(trail)};
      std::string utf8 = Utf8FromGbk(gbk);
      if (utf8 == "?") continue;
      ++defined;
      ASSERT_EQ(GbkFromUtf8(utf8), gbk) << std::hex << lead << " " << trail;
    }
  }
  EXPECT_GT(defined, 21000);
}

TEST(Gbk, CharactersGbkLacksBecomeQuestionMarks) {
  EXPECT_EQ(GbkFromUtf8("a😀b"), "a?b");  // beyond the BMP
  EXPECT_EQ(GbkFromUtf8("한"), "?");      // Hangul syllable
  // Malformed UTF-8: a stray continuation byte, a cut sequence, an overlong form.
  EXPECT_EQ(GbkFromUtf8("a\x80" "b"), "a?b");
  EXPECT_EQ(GbkFromUtf8("\xE5\x9B"), "??");
  EXPECT_EQ(GbkFromUtf8("\xC0\xAF"), "??");
}

TEST(Gbk, UndecodableBytesBecomeQuestionMarks) {
  EXPECT_EQ(Utf8FromGbk("\xB9"), "?");              // lead as the last byte
  // A lead byte followed by a byte that cannot be a trail becomes "?", and the following byte is
  // then read on its own.
  EXPECT_EQ(Utf8FromGbk("\xB9" "0"), "?0");          // no trail: read on its own
  EXPECT_EQ(Utf8FromGbk("\xFF" "a"), "?a");
  EXPECT_EQ(Utf8FromGbk("\xB9\x7F"), "?\x7F");
  EXPECT_EQ(Utf8FromGbk("\xA1\x40"), "?");          // undefined pair
  // The NUL byte passes through, because the length is taken from the string.
  EXPECT_EQ(Utf8FromGbk(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(AnsiFromWide, LengthAndTerminator) {
  const char16_t text[] = u"国a\0b";
  // A length of -1 reads up to the terminator; an explicit length of 4 also takes the NUL and the
  // "b" after it.
  EXPECT_EQ(AnsiFromWide(text, -1), "\xB9\xFA" "a");
  EXPECT_EQ(AnsiFromWide(text, 1), "\xB9\xFA");
  EXPECT_EQ(AnsiFromWide(text, 4), std::string("\xB9\xFA" "a\0b", 5));
  EXPECT_EQ(AnsiFromWide(nullptr, -1), "");
  EXPECT_EQ(AnsiFromWide(std::u16string_view(u"中")), "\xD6\xD0");
  // A surrogate pair is one character GBK lacks; a lone surrogate too.
  EXPECT_EQ(AnsiFromWide(std::u16string_view(u"x\U0001F600y")), "x?y");
  const char16_t lone[] = {0xD800, u'z', 0};
  EXPECT_EQ(AnsiFromWide(lone, -1), "?z");
}

TEST(CharToString, Ascii) {
  EXPECT_EQ(CharToString('A'), "A");
  EXPECT_EQ(CharToString('-'), "-");
  // A byte above 0x7F is read as GBK, matching the row for the same byte in the known-codes table.
  EXPECT_EQ(CharToString('\x80'), "€");
}

TEST(FitGameText, NeverEndsInHalfACharacter) {
  // The budget counts GBK bytes. "a混乱" costs 1+2+2; 4 bytes fit "a混" at 3, but the next character
  // would make 5. "abc混" needs 5, so it stops at "abc" rather than splitting the character.
  EXPECT_EQ(FitGameText("a混乱", 4), "a混");
  EXPECT_EQ(FitGameText("ab混", 4), "ab混");
  EXPECT_EQ(FitGameText("abc混", 4), "abc");
  EXPECT_EQ(FitGameText("混乱", 3), "混");
  EXPECT_EQ(FitGameText("😀ab", 4), "😀ab");  // no GBK code: one "?" byte
  EXPECT_EQ(FitGameText("", 4), "");
}

TEST(AsciiCase, OnlyAsciiLettersChange) {
  struct Case {
    const char* text;
    const char* upper;
    const char* lower;
  };
  // Bytes of non-ASCII characters pass through unchanged in both directions.
  const Case cases[] = {
      {"", "", ""},
      {"Default.kelm", "DEFAULT.KELM", "default.kelm"},
      {"@[`{z", "@[`{Z", "@[`{z"},  // the bytes either side of both letter ranges
      {"配置a.Seal", "配置A.SEAL", "配置a.seal"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UpperAscii(c.text), c.upper) << c.text;
    EXPECT_EQ(LowerAscii(c.text), c.lower) << c.text;
  }
}

}  // namespace
}  // namespace kelm
