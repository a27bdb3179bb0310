/*
 * Checks how package parts become byte writes: ParamBytes for each parameter type, AddCodeWrites
 * and AddItemWrites for items switched on or off, PackageWritesOf for a whole package, and
 * AddEffectWrites for skill effects. Param builds a parameter at one fixed address and Of encodes
 * it with no note sink, so most cases only compare bytes. Later tests check that a fault anywhere
 * refuses the whole package before any write is added. They also check that a refused effect
 * leaves an existing PackageWrites exactly as it was and throws the same message CheckWritable
 * gives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/gbk.h"
#include "packages/package_encoding.h"

namespace kelm {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A parameter named "P" of the given type and length at the single address "401000", which the
// item tests expect back as 0x401000.
CustomModifyParam Param(const char* type, std::int32_t length) {
  CustomModifyParam p;
  p.Name = "P";
  p.Type = type;
  p.Length = length;
  p.Addresses = {"401000"};
  return p;
}

// A null note pointer means an out-of-range ValueList index gives empty bytes and its note is
// dropped.
Bytes Of(const CustomModifyParam& p, bool simplified = false) { return ParamBytes(p, simplified, nullptr); }

TEST(PackageEncoding, Numbers) {
  struct Case {
    std::int32_t value, length;
    Bytes bytes;
  };
  // Numbers are written little-endian and cut to Length: 300 is 0x012C, so one byte gives 2C and
  // two give 2C 01. Zero or negative lengths give nothing.
  const Case cases[] = {
      {300, 1, {0x2C}},
      {300, 2, {0x2C, 0x01}},
      {-1, 2, {0xFF, 0xFF}},
      {300, 6, {0x2C, 0x01, 0, 0, 0, 0}},  // past the fourth byte: zeros
      {300, 0, {}},
      {300, -4, {}},
  };
  for (const Case& c : cases) {
    CustomModifyParam p = Param("Number", c.length);
    p.IntValue = c.value;
    EXPECT_EQ(Of(p), c.bytes) << c.value << " " << c.length;
  }
  // With calc "kc" the value is multiplied by CalcK and then CalcC is added: 10 * 2 + 5 = 25,
  // written in four little-endian bytes.
  CustomModifyParam calc = Param("Number", 4);
  calc.IntValue = 10;
  calc.Calc = "kc";
  calc.CalcK = 2;
  calc.CalcC = 5;
  EXPECT_EQ(Of(calc), (Bytes{25, 0, 0, 0}));
}

TEST(PackageEncoding, FloatsAndColors) {
  CustomModifyParam f = Param("Float", 4);
  f.FloatValue = 1.5f;
  // 1.5f is 0x3FC00000, written low byte first; a Length past four pads with zero bytes.
  EXPECT_EQ(Of(f), (Bytes{0x00, 0x00, 0xC0, 0x3F}));
  f.Length = 5;
  EXPECT_EQ(Of(f), (Bytes{0x00, 0x00, 0xC0, 0x3F, 0x00}));

  struct Case {
    const char* text;
    Bytes bytes;
  };
  // "#RRGGBB" gives red, green and blue bytes and then a zero; text that is not hex, or is empty,
  // gives four zeros.
  for (const Case& c : {Case{"#FF8000", {0xFF, 0x80, 0x00, 0x00}}, Case{"#0000FF", {0x00, 0x00, 0xFF, 0x00}},
                        Case{"#zzzzzz", {0, 0, 0, 0}}, Case{"", {0, 0, 0, 0}}}) {
    CustomModifyParam color = Param("Color", 4);
    color.TextValue = c.text;
    EXPECT_EQ(Of(color), c.bytes) << c.text;
  }
}

TEST(PackageEncoding, Strings) {
  CustomModifyParam s = Param("String", 8);
  s.TextValue = "abc";
  // Shorter text is zero-padded to Length and longer text is cut to it.
  EXPECT_EQ(Of(s), (Bytes{'a', 'b', 'c', 0, 0, 0, 0, 0}));
  s.TextValue = "abcdefghij";
  EXPECT_EQ(Of(s), (Bytes{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'}));
  // A double-byte character that does not fit whole is left out.
  s.Length = 3;
  // "中" takes two GBK bytes and only one place is left, so it is dropped and the place is padded
  // with zero.
  s.TextValue = "ab中";
  EXPECT_EQ(Of(s), (Bytes{'a', 'b', 0}));
  s.Length = 4;
  // With four places the character fits, and its two GBK bytes follow 'a' and 'b'.
  const std::string gbk = GbkFromUtf8("ab中");
  EXPECT_EQ(Of(s), (Bytes{'a', 'b', static_cast<std::uint8_t>(gbk[2]), static_cast<std::uint8_t>(gbk[3])}));
  // The simplified edition takes the edition's codes for double-byte characters.
  EXPECT_EQ(Of(s, true)[0], 'a');
  EXPECT_NE(Of(s, true), Of(s, false));
}

TEST(PackageEncoding, ValueLists) {
  CustomModifyParam list = Param("ValueList", 64);
  // Forty "AB " entries; the expected result has only the first 32 bytes set to 0xAB and the other
  // 32 zero, even though Length is 64.
  std::string forty;
  for (int i = 0; i < 40; ++i) forty += "AB ";
  list.ItemNames = {"a", "b"};
  list.ItemValues = {"01 02 03 04", forty};
  // IntValue is the index into ItemValues of the entry to write.
  list.IntValue = 1;
  Bytes expected(64, 0);
  std::fill(expected.begin(), expected.begin() + 32, 0xAB);
  EXPECT_EQ(Of(list), expected);
  list.IntValue = 0;
  list.Length = 2;
  // Length 2 takes only the first two bytes of "01 02 03 04".
  EXPECT_EQ(Of(list), (Bytes{1, 2}));
  // Indexes -1 and 2 both fall outside the two entries: no bytes, and the note names the index.
  for (std::int32_t off : {-1, 2}) {
    list.IntValue = off;
    std::string note;
    EXPECT_TRUE(ParamBytes(list, false, &note).empty());
    EXPECT_NE(note.find(std::to_string(off)), std::string::npos);
  }
  // An entry that gives no byte writes nothing, not Length zero bytes.
  list.Length = 4;
  list.ItemValues = {"zz", "-", "", "0"};
  for (std::int32_t at : {0, 1, 2}) {
    list.IntValue = at;
    PackageWrites writes;
    AddParamWrites(list, false, writes);
    EXPECT_TRUE(writes.writes.empty()) << list.ItemValues[at];
  }
  // Unlike the three entries above, "0" does yield a write, here four zero bytes.
  list.IntValue = 3;
  EXPECT_EQ(Of(list), (Bytes{0, 0, 0, 0}));
}

TEST(PackageEncoding, MultiCheckBitField) {
  // Item i sets bit i % 8 of byte i / 8: items 0 and 3 give byte 0 = 1 | 8 = 0x09, and item 9
  // gives byte 1 = 0x02.
  CustomModifyParam m = Param("MultiCheck", 2);
  m.ItemNames.assign(10, "o");
  m.ItemValues.assign(10, "0");
  for (int on : {0, 3, 9}) m.ItemValues[on] = "1";
  EXPECT_EQ(Of(m), (Bytes{0x09, 0x02}));
  m.Length = 1;
  // Length 1 drops the second byte, and item 9 with it.
  EXPECT_EQ(Of(m), (Bytes{0x09}));
  m.ItemValues[1] = "yes";  // only "1" is on
  EXPECT_EQ(Of(m), (Bytes{0x09}));
}

// Two codes. The first has four addresses, two of them empty, with EnableCode "EB 05" and
// DisableCode "75 05 90". The second has an empty EnableCode and DisableCode "C3". The item also
// has one two-byte Number parameter of value 7.
CustomModifyItem Item(bool enabled) {
  CustomModifyItem item;
  item.Caption = "I";
  item.Enabled = enabled;
  item.Codes.push_back({"d", {"500000", "", "500010", ""}, "EB 05", "75 05 90"});
  item.Codes.push_back({"e", {"600000"}, "", "C3"});
  CustomModifyParam p = Param("Number", 2);
  p.IntValue = 7;
  item.Params.push_back(p);
  return item;
}

TEST(PackageEncoding, ItemsWriteTheirSwitchedState) {
  PackageWrites on;
  AddItemWrites(Item(true), false, on);
  ASSERT_EQ(on.writes.size(), 3u);  // empty addresses skipped, empty EnableCode writes nothing
  // Code writes come first, in address order, and the parameter write comes last.
  EXPECT_EQ(on.writes[0].address, 0x500000u);
  EXPECT_EQ(Bytes(on.BytesOf(on.writes[0]).begin(), on.BytesOf(on.writes[0]).end()), (Bytes{0xEB, 0x05}));
  EXPECT_EQ(on.writes[1].address, 0x500010u);
  EXPECT_EQ(on.writes[2].address, 0x401000u);
  EXPECT_EQ(Bytes(on.BytesOf(on.writes[2]).begin(), on.BytesOf(on.writes[2]).end()), (Bytes{7, 0}));

  PackageWrites off;
  AddItemWrites(Item(false), false, off);
  ASSERT_EQ(off.writes.size(), 3u);  // all DisableCode bytes, no parameter
  EXPECT_EQ(Bytes(off.BytesOf(off.writes[0]).begin(), off.BytesOf(off.writes[0]).end()), (Bytes{0x75, 0x05, 0x90}));
  // writes[1] is the first code's second address; writes[2] is the second code, which writes only
  // when switched off.
  EXPECT_EQ(off.writes[2].address, 0x600000u);
  EXPECT_EQ(Bytes(off.BytesOf(off.writes[2]).begin(), off.BytesOf(off.writes[2]).end()), (Bytes{0xC3}));

  EXPECT_TRUE(CodeBytes("9").empty());  // fewer than two characters
  EXPECT_EQ(CodeBytes("1 2 3 4"), (Bytes{1, 2, 3}));  // the limit is half the text
}

TEST(PackageEncoding, ABadPartRefusesThePackageBeforeAnyWrite) {
  struct Case {
    const char* what;
    std::vector<std::string> addresses;
    std::int32_t length;
  };
  // Each fault sits in the second item, so the first item's valid writes would come first if
  // refusal were not all-or-nothing.
  const Case cases[] = {
      {"prefix", {"0x401000"}, 4},
      {"blank inside", {"40 1000"}, 4},
      {"nine digits wrap", {"100401000"}, 4},
      {"longer than 64 KiB", {"401000"}, kMaxParamLength + 1},
  };
  for (const Case& c : cases) {
    CustomModifyPackage package;
    package.Items = {Item(true), Item(true)};
    package.Items[1].Params[0].Addresses = c.addresses;
    package.Items[1].Params[0].Length = c.length;
    EXPECT_THROW(PackageWritesOf(package, false), PackageWriteError) << c.what;
  }
  // Item 0, switched on, gives 2 code writes plus 1 parameter write. Item 1, switched off, gives 3
  // DisableCode writes. That makes 6, and a Length of exactly kMaxParamLength is accepted.
  CustomModifyPackage fine;
  fine.Items = {Item(true), Item(false)};
  fine.Items[0].Params[0].Length = kMaxParamLength;
  EXPECT_EQ(PackageWritesOf(fine, false).writes.size(), 6u);
}

// The same writes, the same bytes and the same notes.
void ExpectSame(const PackageWrites& a, const PackageWrites& b, const std::string& what) {
  // ASSERT stops the test before the loop indexes past the shorter list.
  ASSERT_EQ(a.writes.size(), b.writes.size()) << what;
  for (std::size_t i = 0; i < a.writes.size(); ++i) {
    EXPECT_EQ(a.writes[i].address, b.writes[i].address) << what << " " << i;
    EXPECT_EQ(a.writes[i].offset, b.writes[i].offset) << what << " " << i;
    EXPECT_EQ(a.writes[i].size, b.writes[i].size) << what << " " << i;
  }
  // The shared byte buffers are compared whole, so offsets must match as well as sizes.
  EXPECT_EQ(a.bytes, b.bytes) << what;
  EXPECT_EQ(a.notes, b.notes) << what;
}

// A Number parameter of value 7 at one given address, so a bad address text or an oversized length
// can be set per case.
CustomModifyParam NumberAt(const char* address, std::int32_t length) {
  CustomModifyParam p = Param("Number", length);
  p.Addresses = {address};
  p.IntValue = 7;
  return p;
}

CustomModifyParam OffItsList() {
  CustomModifyParam p = Param("ValueList", 2);
  p.ItemNames = {"a"};
  p.ItemValues = {"0A"};
  p.IntValue = 5;  // a note, no bytes
  return p;
}

// An effect writes what its codes, switched on, and then its parameters
// write one by one.
TEST(PackageEncoding, AnEffectWritesItsCodesThenItsParameters) {
  // The first code writes EB 05 at 500000 and 500010, and the second writes nothing when switched
  // on. The parameters give a 2-byte write, a note, and a 6-byte write, so the totals are 4 writes
  // and 1 note.
  SkillEffectItem effect;
  effect.Codes = {{"d", {"500000", "", "500010"}, "EB 05", "75"}, {"e", {"600000"}, "", "C3"}};
  effect.Params = {NumberAt("401000", 2), OffItsList(), NumberAt("402000", 6)};
  PackageWrites whole, parts;
  AddEffectWrites(effect, false, whole);
  // Codes are added as switched on, matching how an effect writes them.
  for (const CustomModifyCode& code : effect.Codes) AddCodeWrites(code, true, parts);
  for (const CustomModifyParam& param : effect.Params) AddParamWrites(param, false, parts);
  ExpectSame(whole, parts, "effect");
  EXPECT_EQ(whole.writes.size(), 4u);
  EXPECT_EQ(whole.notes.size(), 1u);
}

// An effect that may not be written adds nothing, whatever of it came
// before the fault, and gives the error the check before any write gives.
TEST(PackageEncoding, ARefusedEffectAddsNothingAndGivesTheChecksError) {
  // Each case holds a fault that CheckWritable must find, sometimes after parts that on their own
  // would write or add a note.
  const struct {
    const char* what;
    std::vector<CustomModifyCode> codes;
    std::vector<CustomModifyParam> params;
  } cases[] = {
      {"a bad address of a code without bytes", {{"d", {"500000"}, "EB 05", ""}, {"e", {"0x600000"}, "", ""}}, {}},
      {"a bad address after a good one", {{"d", {"500000", "50000G"}, "EB 05", ""}}, {}},
      {"a bad address of a parameter without bytes", {}, {NumberAt("401000", 2), NumberAt("0x402000", 0)}},
      {"a parameter too long, its address bad too", {}, {NumberAt("0x402000", kMaxParamLength + 1)}},
      {"a parameter too long before a bad address",
       {},
       {OffItsList(), NumberAt("402000", kMaxParamLength + 1), NumberAt("0x403000", 2)}},
      {"a note before a bad address", {{"d", {"500000"}, "EB 05", ""}}, {OffItsList(), NumberAt("0x403000", 2)}},
  };
  for (const auto& c : cases) {
    std::string expected;
    try {
      // CheckWritable must throw, and its message becomes what AddEffectWrites is expected to
      // throw.
      CheckWritable(c.codes, c.params);
      ADD_FAILURE() << c.what << ": the check finds no fault";
    } catch (const PackageWriteError& e) {
      expected = e.what();
    }
    SkillEffectItem effect;
    effect.Codes = c.codes;
    effect.Params = c.params;
    PackageWrites out;
    // `out` already holds a write and a note, so anything the refused effect added, or took away,
    // would show in ExpectSame.
    AddCodeWrites({"x", {"700000"}, "C3", ""}, true, out);
    out.notes.push_back("before");
    // A copy taken before the call, for comparing afterwards.
    const PackageWrites before = out;
    try {
      AddEffectWrites(effect, false, out);
      ADD_FAILURE() << c.what << ": not refused";
    } catch (const PackageWriteError& e) {
      EXPECT_EQ(std::string(e.what()), expected) << c.what;
    }
    ExpectSame(out, before, c.what);
  }
}

}  // namespace
}  // namespace kelm
