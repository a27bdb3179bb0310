/*
 * Gives the parameter model its behaviour: the Type text as a ParamType, the Calc arithmetic
 * applied to Number and Float values before they are written, float parsing and formatting that
 * ignore the locale, and the display texts of values. Every intermediate Calc result goes through
 * a saturating conversion, so no step leaves its type's range or passes NaN on.
 */
#include "packages/package_model.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace kelm {
namespace {

// Truncates toward zero and clamps to the int32 range, and NaN gives 0: 3e9 gives 2147483647, and
// -7.9 gives -7.
std::int32_t SaturatedInt(long double v) {
  if (std::isnan(v)) return 0;
  v = std::trunc(v);
  if (v >= static_cast<long double>(std::numeric_limits<std::int32_t>::max()))
    return std::numeric_limits<std::int32_t>::max();
  if (v <= static_cast<long double>(std::numeric_limits<std::int32_t>::min()))
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}

// Clamps to plus or minus the largest float rather than converting an out-of-range double, and NaN
// gives 0.
float SaturatedFloat(double v) {
  if (std::isnan(v)) return 0.0f;
  constexpr double kMax = std::numeric_limits<float>::max();
  if (v > kMax) return std::numeric_limits<float>::max();
  if (v < -kMax) return -std::numeric_limits<float>::max();
  return static_cast<float>(v);
}

// Only the first three letters count: a shorter Calc gives fewer steps, and an empty one gives
// none.
std::string_view CalcLetters(const std::string& calc) { return std::string_view(calc).substr(0, 3); }

}  // namespace

ParamType CustomModifyParam::Kind() const {
  static constexpr std::pair<std::string_view, ParamType> kTypes[] = {
      {"Number", ParamType::Number},   {"Float", ParamType::Float},
      {"ValueList", ParamType::ValueList}, {"MultiCheck", ParamType::MultiCheck},
      {"String", ParamType::String},   {"Color", ParamType::Color},
  };
  for (const auto& [text, type] : kTypes)
    if (Type == text) return type;
  return ParamType::Other;
}

std::int32_t CustomModifyParam::CalcInt(std::int32_t value) const {
  std::int32_t v = value;
  for (char letter : CalcLetters(Calc)) {
    // Each step starts from the current value, so the letters act in order: with Calc "ck", CalcC
    // 2, CalcK 3 and value 5, 'c' gives 7 and 'k' then gives 21.
    long double step = v;
    switch (letter) {
      case 'c': step = static_cast<long double>(v) + CalcC; break;
      case 'k': step = static_cast<long double>(CalcK) * v; break;
      case 'i': step = v == 0 ? 0.0L : static_cast<long double>(CalcI) / v; break;
      default: break;
    }
    // Truncation happens after every step, not once at the end: 'i' with CalcI 1 and value 3 gives
    // 0, and a following 'c' of 0.5 leaves it at 0.
    v = SaturatedInt(step);
  }
  return v;
}

float CustomModifyParam::CalcFloat(float value) const {
  float v = value;
  for (char letter : CalcLetters(Calc)) {
    double step = v;
    switch (letter) {
      case 'c': step = static_cast<double>(v) + CalcC; break;
      case 'k': step = static_cast<double>(CalcK) * v; break;
      case 'i': step = v == 0.0f ? 0.0 : static_cast<double>(CalcI) / v; break;
      default: break;
    }
    // Each step is computed in double and rounded to float afterwards, as CalcInt truncates after
    // each step.
    v = SaturatedFloat(step);
  }
  return v;
}

std::optional<float> ParseParamFloat(std::string_view text) {
  // Read straight into a float: through a double first, a text of more
  // digits than a double holds may be rounded twice.
  const char* const end = text.data() + text.size();
  float value = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // An empty text has stop equal to end, so it has to be refused on its own.
  if (text.empty() || stop != end) return std::nullopt;
  if (error == std::errc::result_out_of_range) {
    // Nearer to zero than to the smallest float: zero of its sign. Too
    // large for a float is no value.
    double wide = 0;
    if (std::from_chars(text.data(), end, wide).ec != std::errc() ||
        std::fabs(wide) >= std::numeric_limits<float>::min())
      return std::nullopt;
    return std::signbit(wide) ? -0.0f : 0.0f;
  }
  // Refuses text that is no number, and also the infinity and NaN spellings that from_chars
  // accepts.
  if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string FormatParamFloat(float value, int decimals) {
  char buffer[128];
  // Formats the value, widened to double, with exactly `decimals` fraction digits, then strips
  // trailing zeros: 2.5000 becomes 2.5, and 3.0000 becomes 3.
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                    std::chars_format::fixed, decimals);
  if (error != std::errc()) return "0";
  std::string text(buffer, end);
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  // A small negative value such as -0.00001 prints as "-0.0000", which the stripping leaves as
  // "-0".
  if (text == "-0") text = "0";
  return text;
}

std::string FormatExactFloat(float value) {
  char buffer[128];
  // Fixed format with no precision gives the shortest text that reads back as the same float.
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (error != std::errc()) return "0";
  std::string text(buffer, end);
  if (text == "-0") text = "0";
  return text;
}

std::string ParamValueText(const CustomModifyParam& param) {
  switch (param.Kind()) {
    case ParamType::Number:
      return std::to_string(param.IntValue) + param.Unit;
    case ParamType::Float:
      return FormatParamFloat(param.FloatValue, 4) + param.Unit;
    case ParamType::ValueList:
      if (param.IntValue >= 0 && static_cast<std::size_t>(param.IntValue) < param.ItemNames.size())
        return param.ItemNames[static_cast<std::size_t>(param.IntValue)];
      return std::to_string(param.IntValue);
    case ParamType::MultiCheck: {
      std::string text;
      // Stops at the shorter of the two lists, and an option counts as set only when its value
      // text is exactly "1".
      for (std::size_t i = 0; i < param.ItemNames.size() && i < param.ItemValues.size(); ++i) {
        if (param.ItemValues[i] != "1") continue;
        if (!text.empty()) text += '|';
        text += param.ItemNames[i];
      }
      return text;
    }
    case ParamType::String:
    case ParamType::Color:
      return param.TextValue;
    case ParamType::Other:
      break;
  }
  return {};
}

std::string ParamCellText(const CustomModifyParam& param) { return param.Name + " = " + ParamValueText(param); }

}  // namespace kelm
