/*
 * Converts text between the game's codes in a source and GBK in a record. EncodeText first finds
 * the longest whole-character prefix within the text width, then converts it. It copies at most
 * that many bytes and fills the rest of the field with zeros. DecodeText hands the bytes to
 * Big5ToGbkInto.
 */
#include "records/text_field.h"

#include <algorithm>
#include <cstring>

#include "common/edition.h"
#include "common/gbk.h"

namespace kelm::records {

std::size_t WholeCharacters(std::string_view gbk, std::size_t width) {
  std::size_t cut = 0;
  while (cut < gbk.size()) {
    const auto lead = static_cast<unsigned char>(gbk[cut]);
    // A lead byte in 0x81-0xFE starts a two-byte character unless it is the last byte. So "甲乙" (4
    // bytes) with width 3 cuts at 2.
    const std::size_t n = (lead >= 0x81 && lead <= 0xFE && cut + 1 < gbk.size()) ? 2 : 1;
    if (cut + n > width) break;
    cut += n;
  }
  return cut;
}

void DecodeText(std::span<const std::uint8_t> bytes, bool convert, std::string& out) {
  Big5ToGbkInto({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, convert, out);
}

void EncodeText(std::string_view gbk, std::span<std::uint8_t> field, std::size_t textWidth, bool convert) {
  const std::size_t cut = WholeCharacters(gbk, std::min(textWidth, field.size()));
  const std::string coded = GbkToBig5(gbk.substr(0, cut), convert);
  // The converted text is cut to the GBK prefix length. Because that length is never more than
  // field.size(), the copy stays inside the field.
  const std::size_t n = std::min(coded.size(), cut);
  std::memcpy(field.data(), coded.data(), n);
  std::fill(field.begin() + static_cast<std::ptrdiff_t>(n), field.end(), 0);
}

std::string NameOf(std::int32_t value, std::initializer_list<const char*> names) {
  if (value < 0 || static_cast<std::size_t>(value) >= names.size()) return {};
  return GbkFromUtf8(names.begin()[value]);
}

}  // namespace kelm::records
