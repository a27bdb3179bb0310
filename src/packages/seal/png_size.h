#pragma once
// The size of a PNG picture from its header (the IHDR chunk), read
// without decoding the picture.

#include <cstdint>
#include <optional>
#include <string_view>

namespace kelm {

struct PictureSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

// Nothing unless the bytes begin with the PNG signature and an IHDR chunk
// of a picture at least 1 x 1.
std::optional<PictureSize> PngSize(std::string_view bytes);

}  // namespace kelm
