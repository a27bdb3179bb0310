/*
 * Builds the general dialog's previews from files and numbers. ReadPortrait looks up a portrait's
 * 8-byte index entry, checks its size and bounds, and turns the pixels into a Windows bitmap by
 * putting PortraitBitmapHeader in front of them. PartPicturePath, PartFits and ReadPartPicture
 * name, filter and load the per-part PNG pictures of the 3D figure. No state is shared: each
 * function depends only on its arguments and the files it reads.
 */
#include "editor/dialogs/general_previews.h"

#include <cstdio>

#include "common/file_io.h"
#include "common/paths.h"

namespace kelm {
namespace {

// The model type each part number 0-127 is made for.
constexpr std::array<std::uint8_t, 128> kPartModelTypes = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 1, 1, 1,  //
    1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 1,  //
    1, 1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  //
    0, 0, 0, 0, 0, 0, 2, 0, 0, 1, 1, 0, 0, 0, 0, 0,  //
    0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0, 0, 0, 1, 1, 0,  //
    0, 1, 1, 0, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 1,  //
    1, 0, 0, 1, 1, 0, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0,  //
    0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 1, 1, 0, 0, 1, 1,  //
};

// Indexed by the value of PartKind, so the order here must stay Head, Face, Body, Hand, Shoe,
// Cape.
constexpr const char* kPartFileEnds[] = {"_Head.png", "_Face.png", "_Body.png",
                                         "_Hand.png", "_Shoe.png", "_Cape.png"};

// Appends the low `bytes` bytes of value, least significant first; 0x12345678 with 4 bytes appends
// 78 56 34 12.
void PutLe(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Reads four little-endian bytes starting at `at`; the caller must supply at least at + 4 bytes.
std::uint32_t Le32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  // Walks from byte at+3 down to at, shifting left each time, so byte at+3 ends up most
  // significant.
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

}  // namespace

std::string PortraitFilePath(const std::string& gameExecutable) {
  return NativePath(SplitAtLastSeparator(gameExecutable).first + kPortraitFile);
}

// 5 gives 1005 and 1005 gives 5, so applying it twice returns the number; -3 gives 997.
int ChangedPortrait(int number) { return number < 1000 ? number + 1000 : number - 1000; }

std::string PortraitBitmapHeader() {
  std::string header = "BM";
  // File size field: 54 header bytes + 172,800 pixel bytes = 172,854.
  PutLe(header, kBitmapHeaderBytes + kPortraitPixelBytes, 4);
  PutLe(header, 0, 4);  // two reserved fields
  PutLe(header, kBitmapHeaderBytes, 4);
  // 40 is the size of the BITMAPINFOHEADER that follows the 14-byte file header; 14 + 40 = 54.
  PutLe(header, 40, 4);
  PutLe(header, kPortraitSide, 4);
  // A negative height marks rows stored from the top; the cast keeps the two's complement pattern
  // of -240.
  PutLe(header, static_cast<std::uint32_t>(-kPortraitSide), 4);  // rows from the top
  // One plane and 24 bits per pixel, then 0 for no compression; a row is 240 × 3 = 720 bytes, a
  // multiple of 4, so the rows need no padding.
  PutLe(header, 1, 2);
  PutLe(header, 24, 2);
  PutLe(header, 0, 4);
  PutLe(header, kPortraitPixelBytes, 4);
  for (int i = 0; i < 4; ++i) PutLe(header, 0, 4);  // resolutions, colours
  return header;
}

PortraitRead ReadPortrait(const PositionedFile& file, int number) {
  PortraitRead read;
  // A negative number reports kAbsent with an empty bitmap.
  if (number < 0) return read;
  const std::optional<std::string> entry =
      file.ReadAt(kPortraitIndexAt + static_cast<std::uint64_t>(number) * kPortraitEntryBytes, kPortraitEntryBytes);
  if (!entry) return read;  // beyond the index: no portrait
  const std::uint64_t offset = Le32(*entry, 0);
  const std::uint64_t size = Le32(*entry, 4);
  // A zero size marks an unused entry and stays kAbsent.
  if (size == 0) return read;
  // Any failure from here on reports kBadEntry.
  read.state = PortraitState::kBadEntry;
  // Offset and size come from 32-bit fields but are added in 64 bits, so the sum cannot wrap.
  if (size != kPortraitDataBytes || offset + size > file.Size()) return read;
  // Skips the 24-byte head and reads only the pixels.
  const std::optional<std::string> pixels = file.ReadAt(offset + kPortraitHeadBytes, kPortraitPixelBytes);
  if (!pixels) return read;
  read.bitmap = PortraitBitmapHeader() + *pixels;
  read.state = PortraitState::kShown;
  return read;
}

std::string PartPicturePath(const std::string& appDir, int number, PartKind kind) {
  char digits[16];
  // At least two upper-case hex digits: 10 gives "0A" and 300 gives "12C"; a negative number
  // prints as its unsigned pattern, which fits in 16 bytes.
  std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned>(number));
  return JoinAppPath(appDir, std::string("\\3D\\") + digits + kPartFileEnds[static_cast<int>(kind)]);
}

bool PartFits(int number, int modelItem) {
  if (number < 0) return true;
  // C++ % keeps the sign, so no selection (-1) gives -1, which matches no table entry; then only
  // negative parts fit.
  const int type = modelItem % 3;
  // Part numbers of 128 and above never fit.
  return number < static_cast<int>(kPartModelTypes.size()) && kPartModelTypes[static_cast<std::size_t>(number)] == type;
}

bool LooksLikePng(const std::string& bytes) {
  static constexpr char kSignature[] = "\x89PNG\r\n\x1A\n";
  // Requires more than 8 bytes, then compares the first 8 with the PNG signature.
  return bytes.size() > 8 && bytes.compare(0, 8, kSignature, 8) == 0;
}

std::string ReadPartPicture(const std::string& path) {
  std::optional<std::string> bytes = ReadRegularFile(path, kPartPictureLimit).bytes;
  return bytes && LooksLikePng(*bytes) ? std::move(*bytes) : std::string();
}

}  // namespace kelm
