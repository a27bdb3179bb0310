/*
 * Only "#" followed by exactly six hex digits parses; any other caption, the empty one included,
 * gives nothing.
 */
#include "rules/shelter/swatch_color.h"

#include <algorithm>
#include <cctype>

#include "common/hex.h"

namespace kelm::shelter {

std::optional<std::uint32_t> SwatchColor(std::string_view caption) {
  if (caption.size() != 7 || caption.front() != '#') return std::nullopt;
  const std::string_view digits = caption.substr(1);
  // The cast keeps isxdigit defined for bytes above 0x7F.
  if (!std::all_of(digits.begin(), digits.end(),
                   [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }))
    return std::nullopt;
  return HexTextToUint(digits);
}

}  // namespace kelm::shelter
