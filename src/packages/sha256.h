#pragma once
// SHA-256, to recognise a package file the user has already allowed.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kelm {

std::array<std::uint8_t, 32> Sha256(std::string_view bytes);
// The digest as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

}  // namespace kelm
