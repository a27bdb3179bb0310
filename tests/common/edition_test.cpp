#include "common/edition.h"

#include <gtest/gtest.h>

#include <string>

#include "common/edition_tables.h"
#include "common/gbk.h"

namespace kelm {
namespace {

std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

std::string Code(std::uint16_t code) { return Bytes({code >> 8, code & 0xFF}); }

TEST(EditionTables, Sizes) {
  EXPECT_EQ(GbkToBig5Table.size(), 23940u);
  EXPECT_EQ(Big5ToGbkTable.size(), 14130u);
}

TEST(GbkToBig5, SampleRows) {
  const struct {
    int lead, trail;
    std::uint16_t big5;
  } rows[] = {
      {0xB0, 0xA1, 0xB0DA}, {0xD6, 0xD0, 0xA4A4}, {0xB9, 0xFA, 0xB0EA},
      {0xBA, 0xBA, 0xBA7E}, {0xC8, 0xCB, 0xA448}, {0x81, 0x40, 0xA140},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << std::hex << r.lead << " " << r.trail);
    EXPECT_EQ(GbkToBig5(Bytes({r.lead, r.trail}), true), Code(r.big5));
  }
}

TEST(Big5ToGbk, SampleRows) {
  const struct {
    int lead, trail;
    std::uint16_t gbk;
  } rows[] = {
      {0xB0, 0xDA, 0xB0A1}, {0xA4, 0xA4, 0xD6D0}, {0xB0, 0xEA, 0xB9FA}, {0xA1, 0x40, 0xA1A1},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << std::hex << r.lead << " " << r.trail);
    EXPECT_EQ(Big5ToGbk(Bytes({r.lead, r.trail}), true), Code(r.gbk));
  }
}

// Characters on both sides of the trail-byte gaps (0x7F in GBK, 0x7F..0xA0
// in Big5) and at row ends, so each column rule is exercised.
TEST(GbkToBig5, ColumnsAroundTheTrailGap) {
  const struct {
    const char* utf8;
    std::uint16_t big5;
  } rows[] = {
      {"儈", 0xBBFB},  // GBK 83 7E
      {"儉", 0xBBFC},  // GBK 83 80
      {"凗", 0xDCC5},  // GBK 83 FE
      {"凘", 0xE140},  // GBK 84 40
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.utf8);
    EXPECT_EQ(GbkToBig5(GbkFromUtf8(r.utf8), true), Code(r.big5));
  }
}

TEST(Big5ToGbk, ColumnsAroundTheTrailGap) {
  const struct {
    int lead, trail;
    const char* utf8;
  } rows[] = {
      {0xA4, 0x7E, "才"}, {0xA4, 0xA1, "丑"}, {0xA4, 0xFE, "丙"}, {0xA5, 0x40, "世"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.utf8);
    EXPECT_EQ(Big5ToGbk(Bytes({r.lead, r.trail}), true), GbkFromUtf8(r.utf8));
  }
}

TEST(GbkToBig5, FlagOffCopiesEveryByte) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  all += '\0';
  all += "\xB9\xFA";
  EXPECT_EQ(GbkToBig5(all, false), all);
}

TEST(GbkToBig5, MixedText) {
  EXPECT_EQ(GbkToBig5(GbkFromUtf8("a国b"), true), Bytes({'a', 0xB0, 0xEA, 'b'}));
}

TEST(Big5ToGbk, ConvertsBackAndKeepsAscii) {
  EXPECT_EQ(Big5ToGbk(Bytes({'x', 0xB0, 0xEA, '1'}), true), "x" + GbkFromUtf8("国") + "1");
  EXPECT_EQ(Big5ToGbk(Bytes({0xB0, 0xEA}), false), Bytes({0xB0, 0xEA}));
}

TEST(Big5ToGbk, ReadsUpToTheFirstNul) {
  EXPECT_EQ(Big5ToGbk(Bytes({0xB0, 0xEA, 0, 0xB0, 0xEA}), true), GbkFromUtf8("国"));
  EXPECT_EQ(Big5ToGbk(Bytes({'a', 0, 'b'}), false), "a");
}

// Every pair that cannot be converted keeps one output byte per input byte,
// and nothing is read past the text (these run under the sanitizer too).
TEST(GbkToBig5, UnconvertibleBytesKeepTheLength) {
  const char s = kEditionStandIn;
  const struct {
    std::string in, out;
  } cases[] = {
      {Bytes({0xB9}), {s}},                           // lead as the last byte
      {Bytes({'a', 0xB9}), {'a', s}},
      {Bytes({0x80, 'A'}), {s, 'A'}},                 // 0x80 is no lead
      {Bytes({0xFF, 'A'}), {s, 'A'}},
      {Bytes({0xB9, 0x7F}), {s, 0x7F}},               // trail 0x7F is none
      {Bytes({0xB9, 0xFF}), {s, s}},
      {Bytes({0xB9, 0x30}), {s, '0'}},                // trail below 0x40
      {Bytes({0xB9, 0xFA, 0xB9}), Code(0xB0EA) + s},
  };
  for (const auto& c : cases) {
    std::string got = GbkToBig5(c.in, true);
    EXPECT_EQ(got, c.out);
    EXPECT_EQ(got.size(), c.in.size());
  }
}

TEST(Big5ToGbk, UnconvertibleBytesKeepTheLength) {
  const char s = kEditionStandIn;
  const std::uint16_t lastRow = Big5ToGbkTable[(0xFA - 0xA1) * kBig5ToGbkColumns];
  const struct {
    std::string in, out;
  } cases[] = {
      {Bytes({0xB0}), {s}},                           // lead as the last byte
      {Bytes({'a', 0xB0}), {'a', s}},
      {Bytes({0xA0, 0x40}), {s, '@'}},                // lead below 0xA1
      {Bytes({0x80, 'z'}), {s, 'z'}},
      {Bytes({0xFB, 0x40}), {s, '@'}},                // lead above 0xFA
      {Bytes({0xB0, 0x80}), {s, s}},                  // trail in the gap
      {Bytes({0xB0, 0x30}), {s, '0'}},
      {Bytes({0xB0, 0xFF}), {s, s}},
      {Bytes({0xFA, 0x44}), {s, 'D'}},                // last row: only a few trails
      {Bytes({0xFA, 0xA1}), {s, s}},
      {Bytes({0xFA, 0x40}), Code(lastRow)},
  };
  for (const auto& c : cases) {
    std::string got = Big5ToGbk(c.in, true);
    EXPECT_EQ(got, c.out);
    EXPECT_EQ(got.size(), c.in.size());
  }
}

// Every lead byte before every trail byte, and a third byte after them:
// a convertible pair becomes its table code and the third byte is read as
// the next character; a byte that starts no pair is kept below 0x80 and
// becomes the stand-in above, and the byte after it starts the next one.
TEST(Big5ToGbk, EveryTwoBytesFollowTheTable) {
  const auto column = [](int trail) {
    if (trail >= 0x40 && trail <= 0x7E) return trail - 0x40;
    if (trail >= 0xA1 && trail <= 0xFE) return trail - 0xA1 + 63;
    return -1;
  };
  const auto pair = [&](int lead, int trail) {
    if (lead < 0xA1 || lead > 0xFA || column(trail) < 0) return false;
    return lead != 0xFA || (trail >= 0x40 && trail <= 0x43) || (trail >= 0x45 && trail <= 0x48);
  };
  const auto code = [&](int lead, int trail) {
    return Code(Big5ToGbkTable[static_cast<std::size_t>((lead - 0xA1) * kBig5ToGbkColumns + column(trail))]);
  };
  const auto single = [](int byte) { return byte < 0x80 ? Bytes({byte}) : std::string(1, kEditionStandIn); };
  for (int lead = 1; lead <= 0xFF; ++lead) {
    for (int trail = 1; trail <= 0xFF; ++trail) {
      for (int third : {0x41, 0xA4, 0xFA}) {
        std::string want;
        if (pair(lead, trail)) {
          want = code(lead, trail) + single(third);
        } else {
          want = single(lead) + (pair(trail, third) ? code(trail, third) : single(trail) + single(third));
        }
        ASSERT_EQ(Big5ToGbk(Bytes({lead, trail, third}), true), want) << lead << " " << trail << " " << third;
        std::string inPlace = Bytes({lead, trail, third});
        Big5ToGbkInPlace(inPlace, true);
        ASSERT_EQ(inPlace, want) << lead << " " << trail << " " << third;
      }
    }
  }
}

// Texts around the length up to which the conversion runs in a buffer of
// its own: each piece of a letter and a pair converts as it does alone, a
// lead cut off by the end or a zero becomes the stand-in, and nothing after
// the zero counts; the converted text replaces what the output held.
TEST(Big5ToGbk, ShortAndLongTextsConvertAlike) {
  const std::string piece = Bytes({'x', 0xB0, 0xEA});
  const std::string converted = "x" + GbkFromUtf8("国");
  for (std::size_t length : {1u, 2u, 3u, 62u, 63u, 64u, 65u, 66u, 67u, 90u, 200u}) {
    std::string text;
    while (text.size() < length) text += piece;
    text.resize(length);
    std::string want;
    for (std::size_t i = 0; i + 3 <= length; i += 3) want += converted;
    if (length % 3 == 1) want += "x";
    if (length % 3 == 2) want += std::string("x") + kEditionStandIn;
    EXPECT_EQ(Big5ToGbk(text, true), want) << length;
    std::string out = "held before";
    Big5ToGbkInto(text + '\0' + piece, true, out);
    EXPECT_EQ(out, want) << length;
    Big5ToGbkInto(text, false, out);
    EXPECT_EQ(out, text) << length;
  }
}

TEST(GbkToBig5, EveryPairKeepsTheLength) {
  for (int lead = 0x80; lead <= 0xFF; ++lead) {
    for (int trail = 0; trail <= 0xFF; ++trail) {
      std::string in = Bytes({lead, trail});
      ASSERT_EQ(GbkToBig5(in, true).size(), 2u) << lead << " " << trail;
      ASSERT_EQ(GbkToBig5(in.substr(0, 1), true).size(), 1u);
      if (trail != 0) {
        ASSERT_EQ(Big5ToGbk(in, true).size(), 2u) << lead << " " << trail;
      }
    }
  }
}

// GB2312's characters (the common range, lead 0xB0..0xF7): almost all have
// a traditional code, and converting there and back gives the character
// again in almost all cases (some traditional forms serve two simplified
// ones, such as 乾 and 干).
TEST(EditionTables, CommonRangeRoundTrip) {
  int mapped = 0;
  int total = 0;
  int back = 0;
  for (int lead = 0xB0; lead <= 0xF7; ++lead) {
    for (int trail = 0xA1; trail <= 0xFE; ++trail) {
      std::string gbk = Bytes({lead, trail});
      if (Utf8FromGbk(gbk) == "?") continue;  // undefined in GBK
      ++total;
      std::string big5 = GbkToBig5(gbk, true);
      if (big5 == Code(0xA140)) continue;
      ++mapped;
      if (Big5ToGbk(big5, true) == gbk) ++back;
    }
  }
  EXPECT_GT(total, 6700);
  EXPECT_GT(mapped, total * 95 / 100);
  EXPECT_GT(back, mapped * 99 / 100);
}

}  // namespace
}  // namespace kelm
