/*
 * Reads a PNG's width and height straight from its fixed leading bytes: the eight-byte signature,
 * the first chunk's length and type, then two big-endian numbers.
 */
#include "packages/seal/png_size.h"

namespace kelm {
namespace {

std::uint32_t BigEndian(std::string_view b, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<std::uint8_t>(b[at + i]);
  return v;
}

}  // namespace

std::optional<PictureSize> PngSize(std::string_view bytes) {
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature) return std::nullopt;
  // The first chunk must be IHDR with a length of 13; its width then sits at byte 16 and its
  // height at byte 20.
  if (BigEndian(bytes, 8) != 13 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  const PictureSize size{BigEndian(bytes, 16), BigEndian(bytes, 20)};
  if (size.width == 0 || size.height == 0) return std::nullopt;
  return size;
}

}  // namespace kelm
