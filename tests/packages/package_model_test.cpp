/*
 * Checks reading package documents into the model through CustomModifyPackageFromBytes and
 * SkillEffectPackageFromBytes. Helpers wrap an item or parameter body in a minimal package, and
 * PackageError turns a refusal into its message text. Documents that cannot be read as XML fail
 * with PackageFileError. Parts with a missing or malformed element fail with PackageError and one
 * fixed message for the whole package. The file also checks the separate helpers: ParseParamFloat,
 * SplitAddresses, CalcInt and CalcFloat, and the value and cell texts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "packages/cipher.h"
#include "packages/package_file.h"
#include "packages/package_reader.h"

namespace kelm {
namespace {

// A package of one item around the given item body.
std::string PackageWithItem(const std::string& itemBody) {
  return "<Package><PackageName>P</PackageName><CustomModifyItems><CustomModifyItem>" + itemBody +
         "</CustomModifyItem></CustomModifyItems></Package>";
}

// An item of one parameter of the given body.
std::string PackageWithParam(const std::string& paramBody) {
  // The item is switched on and captioned "C", so any failure comes from the parameter body.
  return PackageWithItem("<Caption>C</Caption><Enabled>true</Enabled><Params><Param>" + paramBody +
                         "</Param></Params>");
}

// Name, address, length and type but no Value, so each test adds its own Value element with
// attributes.
const char* kNumberParam =
    "<Name>N</Name><Address>401000</Address><Length>4</Length><Type>Number</Type>";

// Returns "built" when nothing throws, so a case that should fail shows a readable value in the
// assertion.
std::string PackageError(const std::string& document) {
  try {
    CustomModifyPackageFromBytes(document);
  } catch (const kelm::PackageError& e) {
    return e.what();
  }
  return "built";
}

TEST(PackageModel, EnabledIsTrueInAnyCaseWithBlanksAround) {
  struct Case {
    const char* text;
    bool enabled;
  };
  // Only "true" counts as on: any letter case, with blanks, tabs or line ends trimmed. "1", "yes"
  // and "truex" are all off.
  for (const Case& c : {Case{" TRUE ", true}, Case{"True", true}, Case{"\ttrue\n", true}, Case{"1", false},
                        Case{"yes", false}, Case{"false", false}, Case{"truex", false}}) {
    const CustomModifyPackage p =
        CustomModifyPackageFromBytes(PackageWithItem(std::string("<Caption>C</Caption><Enabled>") + c.text + "</Enabled>"));
    EXPECT_EQ(p.Items.at(0).Enabled, c.enabled) << c.text;
  }
}

TEST(PackageModel, RootTextsAndItemListsInDocumentOrder) {
  // The root's name does not matter. A repeated PackageName keeps the last one, and items from
  // every CustomModifyItems list are appended in document order. Comments and unknown elements are
  // skipped, and CDATA text is taken as written.
  const CustomModifyPackage p = CustomModifyPackageFromBytes(
      "<Any><PackageName>first</PackageName><PackageAuthor>作者</PackageAuthor>"
      "<CustomModifyItems><CustomModifyItem><Caption>a</Caption><Enabled>false</Enabled></CustomModifyItem></CustomModifyItems>"
      "<!-- skipped --><Other/><PackageName>second</PackageName>"
      "<CustomModifyItems><Ignored/><CustomModifyItem><Caption><![CDATA[b<>]]></Caption><Enabled>true</Enabled>"
      "</CustomModifyItem></CustomModifyItems></Any>");
  EXPECT_EQ(p.PackageName, "second");
  EXPECT_EQ(p.PackageAuthor, "作者");
  EXPECT_EQ(p.PackageDiscription, "");
  ASSERT_EQ(p.Items.size(), 2u);
  EXPECT_EQ(p.Items[0].Caption, "a");
  EXPECT_EQ(p.Items[1].Caption, "b<>");
  EXPECT_TRUE(p.Items[0].Codes.empty() && p.Items[0].Params.empty());
}

// What fails, fails the whole package with the package's own text.
TEST(PackageModel, StrictPartsFailThePackage) {
  const std::string code = "<Codes><Code><Description>d</Description>";
  // An empty PackageName, an element inside the author text, an item with no Caption, and a
  // Caption holding an element.
  const char* cases[] = {
      "<Package><PackageName></PackageName></Package>",
      "<Package><PackageAuthor><b/></PackageAuthor></Package>",
      "<Package><CustomModifyItems><CustomModifyItem><Enabled>true</Enabled></CustomModifyItem></CustomModifyItems></Package>",
      ("<Package><CustomModifyItems><CustomModifyItem><Caption>x<b/></Caption><Enabled>true</Enabled>"
       "</CustomModifyItem></CustomModifyItems></Package>"),
  };
  for (const char* doc : cases) EXPECT_EQ(PackageError(doc), "Create CustomModifyPackage Error") << doc;
  const std::string items[] = {
      code + "<EnableCode/><DisableCode/></Code></Codes>",                         // no Address
      code + "<Address>1</Address><DisableCode/></Code></Codes>",                  // no EnableCode
      "<Codes><Code><Address>1</Address><EnableCode/><DisableCode/></Code></Codes>",  // no Description
  };
  // Enabled "1" is accepted as off, so the refusal comes from the code body alone.
  for (const std::string& body : items)
    EXPECT_EQ(PackageError(PackageWithItem("<Caption>C</Caption><Enabled>1</Enabled>" + body)),
              "Create CustomModifyPackage Error")
        << body;
  // The cases after the missing Name: a Length that is not an integer, a Number value with a
  // fraction, a Float with a decimal comma, a String with an empty Value, and a ValueList with no
  // list.
  const std::string params[] = {
      "<Address>1</Address><Length>4</Length><Type>Number</Type><Value>1</Value>",        // no Name
      "<Name>N</Name><Address>1</Address><Length>4x</Length><Type>Number</Type><Value>1</Value>",
      "<Name>N</Name><Address>1</Address><Length>4</Length><Type>Number</Type><Value>1.5</Value>",
      "<Name>N</Name><Address>1</Address><Length>4</Length><Type>Float</Type><Value>1,5</Value>",
      "<Name>N</Name><Address>1</Address><Length>4</Length><Type>String</Type><Value/>",
      "<Name>N</Name><Address>1</Address><Length>4</Length><Type>ValueList</Type><Value>0</Value>",
      "<Name>N</Name><Address>1</Address><Length>4</Length><Type>ValueList</Type><Value>0</Value>"
      "<ValueList><Item>00</Item></ValueList>",  // an item without its name
      "<Name>N</Name><Address>1</Address><Length>4</Length><Type>MultiCheck</Type>"
      "<CheckList><Item name=\"a\"/></CheckList>",  // an item without its text
  };
  for (const std::string& body : params)
    EXPECT_EQ(PackageError(PackageWithParam(body)), "Create CustomModifyPackage Error") << body;
}

TEST(PackageModel, CodePatches) {
  // An empty Address gives no addresses at all. " 401000 ; 402000;" is split on ';' and trimmed.
  // Empty EnableCode and DisableCode are accepted.
  const CustomModifyPackage p = CustomModifyPackageFromBytes(PackageWithItem(
      "<Caption>C</Caption><Enabled>true</Enabled><Codes>"
      "<Code><Description>d</Description><Address/><EnableCode/><DisableCode>90 90</DisableCode></Code>"
      "<Code><Description>e</Description><Address> 401000 ; 402000;</Address><EnableCode>EB</EnableCode>"
      "<DisableCode></DisableCode></Code></Codes>"));
  const auto& codes = p.Items.at(0).Codes;
  ASSERT_EQ(codes.size(), 2u);
  EXPECT_TRUE(codes[0].Addresses.empty());
  EXPECT_EQ(codes[0].EnableCode, "");
  EXPECT_EQ(codes[0].DisableCode, "90 90");
  // The trailing ';' leaves an empty last address, which the encoder skips when writing.
  EXPECT_EQ(codes[1].Addresses, (std::vector<std::string>{"401000", "402000", ""}));
}

TEST(PackageModel, NumberDefaultsAndAttributes) {
  const CustomModifyPackage p = CustomModifyPackageFromBytes(PackageWithParam(
      std::string(kNumberParam) + "<Value calc=\"kc\" c=\"5\" k=\"2\" i=\"x\" unit=\"%\">70000</Value>"));
  const CustomModifyParam& n = p.Items.at(0).Params.at(0);
  EXPECT_EQ(n.IntValue, 70000);  // not held to its range
  // With no Min or Max element, the range defaults to 0 to 65535.
  EXPECT_EQ(n.IntMin, 0);
  EXPECT_EQ(n.IntMax, 65535);
  EXPECT_EQ(n.Calc, "kc");
  EXPECT_EQ(n.CalcC, 5.0f);
  EXPECT_EQ(n.CalcK, 2.0f);
  EXPECT_EQ(n.CalcI, 1.0f);  // no number: its default
  EXPECT_EQ(n.Unit, "%");

  const CustomModifyParam m = CustomModifyPackageFromBytes(PackageWithParam(
      std::string(kNumberParam) + "<Value>1</Value><Min>low</Min><Max>-5</Max>")).Items[0].Params[0];
  EXPECT_EQ(m.IntMin, 0);
  EXPECT_EQ(m.IntMax, -5);
}

TEST(PackageModel, ListsAndUnknownTypes) {
  // A ValueList keeps its prelist attribute and each item's name, even an empty one, along with
  // its text. A MultiCheck stores its item texts in ItemValues. Type "number" in lower case does
  // not match Number.
  const CustomModifyPackage p = CustomModifyPackageFromBytes(PackageWithItem(
      "<Caption>C</Caption><Enabled>true</Enabled><Params>"
      "<Param><Name>L</Name><Address>1</Address><Length>1</Length><Type>ValueList</Type><Value>1</Value>"
      "<ValueList prelist=\"#StatusWiNormal#\"><Item name=\"甲\">00</Item><Item name=\"\">01</Item></ValueList></Param>"
      "<Param><Name>M</Name><Address>1</Address><Length>1</Length><Type>MultiCheck</Type>"
      "<CheckList><Item name=\"a\">1</Item><Item name=\"b\">0</Item></CheckList></Param>"
      "<Param><Name>S</Name><Address>1</Address><Length>1</Length><Type>number</Type></Param>"
      "</Params>"));
  const auto& params = p.Items.at(0).Params;
  EXPECT_EQ(params[0].PreList, "#StatusWiNormal#");
  EXPECT_EQ(params[0].ItemNames, (std::vector<std::string>{"甲", ""}));
  EXPECT_EQ(params[0].ItemValues, (std::vector<std::string>{"00", "01"}));
  EXPECT_EQ(params[1].ItemValues, (std::vector<std::string>{"1", "0"}));
  // An unmatched type is Other, and its value text is empty.
  EXPECT_EQ(params[2].Kind(), ParamType::Other);
  EXPECT_EQ(ParamValueText(params[2]), "");
}

TEST(PackageModel, SkillEffects) {
  // The index may be negative. Description and group are optional, and default to empty and 0.
  const SkillEffectPackage p = SkillEffectPackageFromBytes(
      "<E><SkillEffectItems><SkillEffectItem><SkillEffectIndex>-3</SkillEffectIndex>"
      "<SkillEffectName>n</SkillEffectName></SkillEffectItem>"
      "<SkillEffectItem><SkillEffectIndex>7</SkillEffectIndex><SkillEffectName>m</SkillEffectName>"
      "<SkillEffectDescription>d</SkillEffectDescription><SkillEffectGroup>1</SkillEffectGroup>"
      "</SkillEffectItem></SkillEffectItems></E>");
  ASSERT_EQ(p.Items.size(), 2u);
  EXPECT_EQ(p.Items[0].SkillEffectIndex, -3);
  EXPECT_EQ(p.Items[0].SkillEffectDescription, "");
  EXPECT_EQ(p.Items[0].SkillEffectGroup, 0);
  EXPECT_EQ(p.Items[1].SkillEffectGroup, 1);
  // The group is optional: an empty element is a missing one.
  struct Group {
    const char* element;
    std::optional<std::int32_t> group;  // nothing: the package fails
  };
  // An empty or comment-only group counts as missing and gives 0; a group that is not a number
  // fails the package.
  for (const Group& g : {Group{"<SkillEffectGroup/>", 0}, Group{"<SkillEffectGroup><!-- c --></SkillEffectGroup>", 0},
                         Group{"<SkillEffectGroup>-2</SkillEffectGroup>", -2},
                         Group{"<SkillEffectGroup>x</SkillEffectGroup>", std::nullopt}}) {
    const std::string document = std::string("<E><SkillEffectItems><SkillEffectItem><SkillEffectIndex>1</SkillEffectIndex>"
                                             "<SkillEffectName>n</SkillEffectName>") +
                                 g.element + "</SkillEffectItem></SkillEffectItems></E>";
    if (g.group)
      EXPECT_EQ(SkillEffectPackageFromBytes(document).Items.at(0).SkillEffectGroup, *g.group) << g.element;
    else
      EXPECT_THROW(SkillEffectPackageFromBytes(document), kelm::PackageError) << g.element;
  }
  // A missing description is fine, but an empty SkillEffectDescription element fails the package.
  try {
    SkillEffectPackageFromBytes(
        "<E><SkillEffectItems><SkillEffectItem><SkillEffectIndex>1</SkillEffectIndex>"
        "<SkillEffectName>n</SkillEffectName><SkillEffectDescription/></SkillEffectItem></SkillEffectItems></E>");
    FAIL();
  } catch (const kelm::PackageError& e) {
    EXPECT_STREQ(e.what(), "Create SkillEffectPackage Error");
  }
}

// A float text is rounded once, to the nearest float, however many digits
// it has.
TEST(PackageModel, FloatTextsGoStraightToTheNearestFloat) {
  const float above1 = std::nextafter(1.0f, 2.0f);
  struct Case {
    const char* text;
    std::optional<float> value;
  };
  // 16777217 is the midpoint between the floats 16777216 and 16777218; the extra digits put it
  // just above, so it rounds up. 1e-50 underflows to zero. 1e39 and 1e400 exceed the float range
  // and are refused rather than made infinite, as are "nan", a decimal comma and empty text.
  const Case cases[] = {
      // Just above the midpoint between 1 and the next float: a double
      // holds the midpoint itself, which rounds to 1.
      {"1.0000000596046447753906250001", above1},
      {"1.0000000596046447753906249999", 1.0f},
      {"16777217.000000000000000000001", 16777218.0f},
      {"1.5", 1.5f},
      {"-2.5e3", -2500.0f},
      {"1e-50", 0.0f},
      {"1e39", std::nullopt},
      {"1e400", std::nullopt},
      {"nan", std::nullopt},
      {"1,5", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseParamFloat(c.text), c.value) << c.text;
  // A negative underflow keeps its sign as negative zero.
  EXPECT_TRUE(std::signbit(ParseParamFloat("-1e-50").value()));

  // The Value text, the k attribute and Max all go through the same single rounding.
  const CustomModifyPackage p = CustomModifyPackageFromBytes(PackageWithParam(
      "<Name>N</Name><Address>1</Address><Length>4</Length><Type>Float</Type>"
      "<Value k=\"1.0000000596046447753906250001\">1.0000000596046447753906250001</Value>"
      "<Max>1.0000000596046447753906250001</Max>"));
  const CustomModifyParam& f = p.Items.at(0).Params.at(0);
  EXPECT_EQ(f.FloatValue, above1);
  EXPECT_EQ(f.CalcK, above1);
  EXPECT_EQ(f.FloatMax, above1);
}

TEST(PackageModel, EncipheredFilesAndBadDocuments) {
  const std::string plain = PackageWithItem("<Caption>C</Caption><Enabled>true</Enabled>");
  // A document enciphered with the outer key reads the same as its plain text.
  EXPECT_EQ(CustomModifyPackageFromBytes(EncryptPackage(plain, kPackageOuterKey, 99)).Items.size(), 1u);
  // An unclosed root and a document type that declares an entity are refused as file errors,
  // before any package check.
  EXPECT_THROW(CustomModifyPackageFromBytes("<Package>"), PackageFileError);
  EXPECT_THROW(CustomModifyPackageFromBytes("<!DOCTYPE P [<!ENTITY e \"x\">]><P>&e;</P>"), PackageFileError);
}

TEST(PackageModel, Addresses) {
  // Splits on ';' and trims blanks and line ends from each part. A trailing ';' leaves an empty
  // last part, and empty text gives one empty part.
  EXPECT_EQ(SplitAddresses("A;B;"), (std::vector<std::string>{"A", "B", ""}));
  EXPECT_EQ(SplitAddresses(" 4A \r\n"), (std::vector<std::string>{"4A"}));
  EXPECT_EQ(SplitAddresses(""), (std::vector<std::string>{""}));
}

CustomModifyParam Calc(const char* letters, float c, float k, float i) {
  CustomModifyParam p;
  p.Calc = letters;
  p.CalcC = c;
  p.CalcK = k;
  p.CalcI = i;
  return p;
}

TEST(PackageModel, CalcExpression) {
  struct Case {
    const char* letters;
    float c, k, i;
    std::int32_t in, outInt;
    float outFloat;
  };
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  // Letters act left to right on the value: k multiplies by CalcK, c adds CalcC, and i gives CalcI
  // divided by the value (100 / 8 = 12.5), with 0 for a value of zero. CalcInt truncates toward
  // zero: 3.5 gives 3 and -3.5 gives -3. Results beyond int32 saturate, and CalcFloat stops at the
  // largest float instead of infinity.
  const Case cases[] = {
      {"", 0, 1, 1, 10, 10, 10.0f},
      {"kc", 5, 2, 1, 10, 25, 25.0f},
      {"ck", 5, 2, 1, 10, 30, 30.0f},
      {"cccc", 1, 1, 1, 10, 13, 13.0f},  // only three places count
      {"xc", 1, 1, 1, 10, 11, 11.0f},    // x takes a place
      {"C", 1, 1, 1, 10, 10, 10.0f},
      {"k", 0, 0.5f, 1, 7, 3, 3.5f},
      {"k", 0, 0.5f, 1, -7, -3, -3.5f},
      {"i", 0, 1, 100, 8, 12, 12.5f},
      {"i", 0, 1, 100, 0, 0, 0.0f},      // no division by zero
      {"k", 0, 1e10f, 1, 5, kMax, 5e10f},  // saturates
      {"kk", 0, 3e38f, 1, 5, kMax, std::numeric_limits<float>::max()},
  };
  for (const Case& c : cases) {
    const CustomModifyParam p = Calc(c.letters, c.c, c.k, c.i);
    EXPECT_EQ(p.CalcInt(c.in), c.outInt) << c.letters << " " << c.in;
    EXPECT_EQ(p.CalcFloat(static_cast<float>(c.in)), c.outFloat) << c.letters << " " << c.in;
  }
  // A product below the int32 range saturates to its minimum.
  EXPECT_EQ(Calc("k", 0, -1e10f, 1).CalcInt(5), std::numeric_limits<std::int32_t>::min());
}

TEST(PackageModel, ValueTexts) {
  CustomModifyParam f;
  f.Type = "Float";
  f.Unit = "%";
  f.FloatValue = 1.23456f;
  // Up to four decimals, rounded, with trailing zeros dropped and the unit appended; -0.00001
  // becomes "0" with no sign.
  EXPECT_EQ(ParamValueText(f), "1.2346%");
  f.FloatValue = 2.0f;
  EXPECT_EQ(ParamValueText(f), "2%");
  f.FloatValue = -0.00001f;
  EXPECT_EQ(ParamValueText(f), "0%");

  CustomModifyParam n;
  n.Type = "Number";
  n.IntValue = -12;
  n.Unit = "人";
  n.Name = "兵";
  // A cell reads as the name, " = ", the value and the unit.
  EXPECT_EQ(ParamCellText(n), "兵 = -12人");

  CustomModifyParam list;
  list.Type = "ValueList";
  list.ItemNames = {"a", "b", "c"};
  // An index inside ItemNames shows that name, and any other index shows the number itself.
  for (auto [value, text] : {std::pair{1, "b"}, std::pair{5, "5"}, std::pair{-1, "-1"}}) {
    list.IntValue = value;
    EXPECT_EQ(ParamValueText(list), text);
  }

  CustomModifyParam multi;
  multi.Type = "MultiCheck";
  multi.ItemNames = {"A", "B", "C"};
  multi.ItemValues = {"1", "0", "1"};
  // The names of items whose value is exactly "1", joined by '|'; with none on, the text is empty.
  EXPECT_EQ(ParamValueText(multi), "A|C");
  multi.ItemValues = {"1", "yes", "1"};
  EXPECT_EQ(ParamValueText(multi), "A|C");
  multi.ItemValues = {"0", "0", "0"};
  EXPECT_EQ(ParamValueText(multi), "");
}

}  // namespace
}  // namespace kelm
