#pragma once
// The colour a swatch caption stands for, as the aura writer and the
// configuration reader take it: "#" and exactly six hexadecimal digits of
// the window colour value (blue first), either case.

#include <cstdint>
#include <optional>
#include <string_view>

namespace kelm::shelter {

// The window colour value; nothing for any other caption.
std::optional<std::uint32_t> SwatchColor(std::string_view caption);

}  // namespace kelm::shelter
