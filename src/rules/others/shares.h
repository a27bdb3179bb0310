#pragma once
// The shares of employed, free and undiscovered generals of the random
// scenarios, as their edits hold them. Header only: the main window's
// change handler uses it.

#include <optional>
#include <string>
#include <string_view>

namespace kelm {

// A share's value for the sum, and the text its edit should show instead
// when the value had to be bounded.
struct Share {
  int value = 0;
  std::optional<std::string> corrected;
};

// An empty text counts as 0. A decimal integer (an optional sign, then
// digits) is held to 0..100, and a value outside gets the bound as its
// text. Any other text counts as 0 and keeps its text: Apply refuses it
// with the distribution's message.
inline Share ParseShare(std::string_view text) {
  std::string_view digits = text;
  bool negative = false;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  if (digits.empty()) return {};
  long long value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return {};
    if (value <= 100) value = value * 10 + (c - '0');  // past 100 the bound is all that counts
  }
  if (negative && value > 0) return {0, "0"};
  if (value > 100) return {100, "100"};
  return {static_cast<int>(value), std::nullopt};
}

}  // namespace kelm
