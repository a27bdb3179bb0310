#include "common/edition.h"

#include <cstdint>

#include "common/edition_tables.h"

namespace kelm {
namespace {

// Both conversions give one output byte per input byte, so they write into
// a text of the input's length.
void PutCode(std::string& out, std::size_t at, std::uint16_t code) {
  out[at] = static_cast<char>(code >> 8);
  out[at + 1] = static_cast<char>(code & 0xFF);
}

// Column of a GBK trail byte, -1 when it is none.
int GbkColumn(unsigned char trail) {
  if (trail >= 0x40 && trail <= 0x7E) return trail - 0x40;
  if (trail >= 0x80 && trail <= 0xFE) return trail - 0x80 + 63;
  return -1;
}

int Big5Column(unsigned char trail) {
  if (trail >= 0x40 && trail <= 0x7E) return trail - 0x40;
  if (trail >= 0xA1 && trail <= 0xFE) return trail - 0xA1 + 63;
  return -1;
}

// The last row holds only these few characters.
bool Big5LastRowTrail(unsigned char trail) {
  return (trail >= 0x40 && trail <= 0x43) || (trail >= 0x45 && trail <= 0x48);
}

}  // namespace

// Each character is read before its bytes are written over, so the text
// can be its own output.
void GbkToBig5InPlace(std::string& text, bool convert) {
  if (!convert) return;
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) continue;
    int column = i + 1 < text.size() ? GbkColumn(static_cast<unsigned char>(text[i + 1])) : -1;
    if (lead >= 0x81 && lead <= 0xFE && column >= 0) {
      PutCode(text, i, GbkToBig5Table[(lead - 0x81) * kGbkToBig5Columns + column]);
      ++i;
    } else {
      text[i] = kEditionStandIn;
    }
  }
}

std::string GbkToBig5(std::string_view gbk, bool convert) {
  std::string out(gbk);
  GbkToBig5InPlace(out, convert);
  return out;
}

void Big5ToGbkInPlace(std::string& text, bool convert) {
  if (!convert) return;
  // A pointer and length of its own: a write through the text's would make
  // the compiler read them again from the string after every byte.
  char* const bytes = text.data();
  const std::size_t size = text.size();
  for (std::size_t i = 0; i < size; ++i) {
    auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) continue;
    auto trail = i + 1 < size ? static_cast<unsigned char>(bytes[i + 1]) : 0;
    int column = i + 1 < size ? Big5Column(trail) : -1;
    bool convertible = lead >= 0xA1 && column >= 0 &&
                       (lead <= 0xF9 || (lead == 0xFA && Big5LastRowTrail(trail)));
    if (convertible) {
      const std::uint16_t code = Big5ToGbkTable[(lead - 0xA1) * kBig5ToGbkColumns + column];
      bytes[i] = static_cast<char>(code >> 8);
      bytes[i + 1] = static_cast<char>(code & 0xFF);
      ++i;
    } else {
      bytes[i] = kEditionStandIn;
    }
  }
}

std::string Big5ToGbk(std::string_view big5, bool convert) {
  std::string out(big5.substr(0, big5.find('\0')));
  Big5ToGbkInPlace(out, convert);
  return out;
}

}  // namespace kelm
