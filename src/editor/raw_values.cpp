/*
 * Filters keys and clamps text for the number edits, and converts 32-bit singles to and from text.
 * SingleText formats through to_chars in scientific form and then rebuilds the text as plain or E
 * notation. ParseSingle checks the syntax itself and hands only the unsigned mantissa and exponent
 * to from_chars. It uses LeadingPower to tell an overflow from an underflow when from_chars
 * reports out of range.
 */
#include "editor/raw_values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace kelm {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The scale of a decimal number's first significant digit, as a power of
// ten (saturating), for telling an overflow from an underflow.
std::int64_t LeadingPower(std::string_view mantissa, std::string_view exponent) {
  std::int64_t power = 0;
  bool negative = false;
  for (char c : exponent) {
    if (c == '-') negative = true;
    // The exponent saturates at 10^9, so a long run of exponent digits cannot overflow.
    if (IsDigit(c)) power = std::min<std::int64_t>(power * 10 + (c - '0'), 1'000'000'000);
  }
  if (negative) power = -power;
  // The point's index, or the mantissa's length when it has no point.
  const auto point = static_cast<std::int64_t>(std::min(mantissa.find('.'), mantissa.size()));
  for (std::size_t k = 0; k < mantissa.size(); ++k) {
    const auto i = static_cast<std::int64_t>(k);
    // A digit left of the point counts point - i - 1 and one right of it counts point - i. For
    // "0.05e3": point 1, first nonzero at index 3, so 3 + (1 - 3) = 1, since 50 is 5·10^1.
    if (IsDigit(mantissa[k]) && mantissa[k] != '0') return power + (i < point ? point - i - 1 : point - i);
  }
  // All zeros gives the lowest value, which the caller treats as an underflow.
  return std::numeric_limits<std::int64_t>::min();
}

}  // namespace

bool RawKeyPasses(std::int32_t keyClass, std::string_view text, char32_t key) {
  // Any other class lets every key through.
  if (keyClass != kRawKeyDigits && keyClass != kRawKeySigned && keyClass != kRawKeyFloat) return true;
  // Key 8 is backspace.
  if (key == 8 || (key >= '0' && key <= '9')) return true;
  // A "-" is allowed only in the signed and float classes, and only once.
  if (key == '-' && keyClass != kRawKeyDigits) return text.find('-') == std::string_view::npos;
  if (key == '.' && keyClass == kRawKeyFloat) return text.find('.') == std::string_view::npos;
  return false;
}

std::optional<std::int64_t> ParseDecimal(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  if (text.empty() || !std::all_of(text.begin(), text.end(), IsDigit)) return std::nullopt;
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  std::int64_t value = 0;
  for (char c : text) {
    const int digit = c - '0';
    // Saturates: once the next digit would pass the maximum, the value stays at the maximum, and
    // the sign is applied after the loop.
    value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
  }
  return negative ? -value : value;
}

std::string KeptInRange(std::string_view text, std::int64_t lowest, std::int64_t highest) {
  const std::optional<std::int64_t> value = ParseDecimal(text);
  // An empty text or a lone "-" is returned unchanged.
  if (!value) return std::string(text);
  return std::to_string(std::clamp(*value, lowest, highest));
}

std::string SingleText(float value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  const std::string sign = std::signbit(value) ? "-" : "";
  // signbit keeps "-0" for negative zero.
  if (value == 0) return sign + "0";
  // d.ddddddde±x: eight significant digits, rounded.
  char buffer[32];
  // Precision 7 after the point gives 8 significant digits. 123456789 becomes "1.2345679e+08".
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(static_cast<double>(value)),
                                     std::chars_format::scientific, 7);
  const std::string_view shown(buffer, static_cast<std::size_t>(written.ptr - buffer));
  const std::size_t e = shown.find('e');
  // The leading digit plus the digits after "d.", which drops the point.
  std::string digits = std::string(1, shown[0]) + std::string(shown.substr(2, e - 2));
  int power = 0;
  // The exponent is read past its sign character when that is '+'.
  std::from_chars(shown.data() + e + (shown[e + 1] == '+' ? 2 : 1), shown.data() + shown.size(), power);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  // Plain form covers exponents -5..7. Exponent 8 (123456789) gives "1.2345679E8", and exponent -6
  // gives "1E-6".
  if (power >= -5 && power <= 7) {
    // For exponent -3 with digits "125", -power - 1 = 2 zeros follow "0.", giving "0.00125".
    if (power < 0) return sign + "0." + std::string(static_cast<std::size_t>(-power - 1), '0') + digits;
    const auto whole = static_cast<std::size_t>(power) + 1;
    // For 1e6 the digits are "1" and whole is 7, so six zeros pad it to "1000000".
    if (digits.size() <= whole) return sign + digits + std::string(whole - digits.size(), '0');
    // For 12.5 the digits are "125" and whole is 2, giving "12.5".
    return sign + digits.substr(0, whole) + "." + digits.substr(whole);
  }
  std::string text = sign + digits.substr(0, 1);
  if (digits.size() > 1) text += "." + digits.substr(1);
  return text + "E" + std::to_string(power);
}

ParsedSingle ParseSingle(std::string_view text) {
  // sign, digits with at most one point (one digit at least), then an
  // optional exponent with its own sign
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  const std::size_t mantissaStart = i;
  bool digit = false, point = false;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) {
      digit = true;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  // No digit at all, even "." or "-", reads as no number.
  if (!digit) return {};
  const std::string_view mantissa = text.substr(mantissaStart, i - mantissaStart);
  std::string_view exponent;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '-' || text[j] == '+')) ++j;
    // An exponent needs at least one digit after its optional sign, and nothing may follow its
    // digits.
    if (j == text.size() || !std::all_of(text.begin() + static_cast<std::ptrdiff_t>(j), text.end(), IsDigit))
      return {};
    exponent = text.substr(i + 1);
    i = text.size();
  }
  // Any other character left over makes the text no number.
  if (i != text.size()) return {};

  const bool negative = text.starts_with('-');
  // plain holds no sign; the sign is applied after the parse.
  std::string plain(mantissa);
  if (!exponent.empty()) plain += "e" + std::string(exponent.starts_with('+') ? exponent.substr(1) : exponent);
  float value = 0;
  const auto read = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  // from_chars reports out of range for both overflow and underflow, and the leading power tells
  // the two apart.
  if (read.ec == std::errc::result_out_of_range) {
    if (LeadingPower(mantissa, exponent) >= 0) return {SingleRead::kOutOfRange, 0};
    value = 0;  // too small for a single
  } else if (read.ec != std::errc() || read.ptr != plain.data() + plain.size()) {
    return {};
  }
  return {SingleRead::kOk, negative ? -value : value};
}

}  // namespace kelm
