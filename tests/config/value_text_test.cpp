// Integer and fractional texts of the configuration files.

#include <locale>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "config/element_io.h"

namespace kelm::config {
namespace {

// The accepted form is an optional single sign followed by ASCII digits, within the int32 range.
// Blanks, a second sign, a point, a hex prefix, words and the full-width digit "１" all give
// nullopt. The minimum is written as -2147483647 - 1 so that no literal has to hold 2147483648.
TEST(ParseInt32, PlainDecimalsOnly) {
  const struct {
    const char* text;
    std::optional<std::int32_t> value;
  } cases[] = {
      {"0", 0}, {"42", 42}, {"-1", -1}, {"+7", 7}, {"007", 7},
      {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt}, {"-2147483649", std::nullopt},
      {"", std::nullopt}, {"-", std::nullopt}, {"+", std::nullopt}, {"+-1", std::nullopt},
      {"--1", std::nullopt}, {" 1", std::nullopt}, {"1 ", std::nullopt}, {"1.0", std::nullopt},
      {"0x10", std::nullopt}, {"true", std::nullopt}, {"１", std::nullopt},
  };
  // Streaming the text names the failing case in the message.
  for (const auto& c : cases) EXPECT_EQ(ParseInt32(c.text), c.value) << c.text;
}

// A comma decimal point in the global locale must not reach the files.
struct CommaDecimal : std::numpunct<char> {
  // A numpunct facet whose only change is a comma as the decimal point.
  char do_decimal_point() const override { return ','; }
};

class FloatTexts : public ::testing::Test {
 protected:
  // std::locale::global returns the locale it replaces, so old_ holds it for TearDown. Any
  // formatting or parsing that consults the global locale would then produce or expect "1,5".
  void SetUp() override { old_ = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal)); }
  void TearDown() override { std::locale::global(old_); }
  std::locale old_;
};

// Values are rounded to three decimals and trailing zeros are dropped. For example, 0.12345 gives
// "0.123" and 2.0 gives "2". A value that rounds to zero, such as -0.0001, is written as "0" and
// not as "-0".
TEST_F(FloatTexts, WrittenAsAtMostThreeDecimalsWithAPoint) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {1.5f, "1.5"}, {2.0f, "2"}, {0.12345f, "0.123"}, {-0.5f, "-0.5"}, {0.0f, "0"},
      {-0.0001f, "0"}, {0.0005f, "0.001"}, {123456.75f, "123456.75"}, {-3.25f, "-3.25"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatConfigFloat(c.value), c.text) << c.value;
}

TEST_F(FloatTexts, ReadWithAPointOnly) {
  EXPECT_EQ(ParseConfigFloat("1.5"), 1.5f);
  EXPECT_EQ(ParseConfigFloat("-2"), -2.0f);
  EXPECT_EQ(ParseConfigFloat("0.123"), 0.123f);
  // Unlike ParseInt32, which accepts "+7", a leading plus is refused here, as are exponents, inf,
  // nan and any blank or trailing character.
  for (const char* bad : {"1,5", "", "1.5x", " 1", "1e3", "inf", "nan", "+1"})
    EXPECT_EQ(ParseConfigFloat(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace kelm::config
