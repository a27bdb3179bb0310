#include "common/edition.h"

#include <array>
#include <cstdint>
#include <optional>

#include "common/edition_tables.h"

namespace kelm {
namespace {

// Both conversions give one output byte per input byte, so they write into
// a text of the input's length.
// The code's two bytes at `at`, high byte first.
void PutCode(char* at, std::uint16_t code) {
  at[0] = static_cast<char>(code >> 8);
  at[1] = static_cast<char>(code & 0xFF);
}

// Column of a GBK trail byte, -1 when it is none.
int GbkColumn(unsigned char trail) {
  if (trail >= 0x40 && trail <= 0x7E) return trail - 0x40;
  if (trail >= 0x80 && trail <= 0xFE) return trail - 0x80 + 63;
  return -1;
}

constexpr int Big5Column(unsigned char trail) {
  if (trail >= 0x40 && trail <= 0x7E) return trail - 0x40;
  if (trail >= 0xA1 && trail <= 0xFE) return trail - 0xA1 + 63;
  return -1;
}

// The last row holds only these few characters.
constexpr bool Big5LastRowTrail(unsigned char trail) {
  return (trail >= 0x40 && trail <= 0x43) || (trail >= 0x45 && trail <= 0x48);
}

// A Big5 pair's place in its table, by byte: where a lead's row starts and
// a trail's column (in the last row, which holds only a few characters, a
// column of its own), kNoPair for a byte that cannot stand there: the sum
// of the two is the pair's place, negative when the bytes are no pair.
// Looked up rather than tested, since game text gives the tests no pattern
// to learn.
constexpr std::int32_t kNoPair = -0x1000000;
struct Big5Places {
  std::array<std::int32_t, 256> row{};
  std::array<std::int32_t, 256> column{};
  std::array<std::int32_t, 256> lastRowColumn{};
};
constexpr Big5Places kBig5Places = [] {
  Big5Places p;
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    p.row[b] = b >= 0xA1 && b <= 0xFA ? (b - 0xA1) * kBig5ToGbkColumns : kNoPair;
    p.column[b] = Big5Column(byte) >= 0 ? Big5Column(byte) : kNoPair;
    p.lastRowColumn[b] = Big5LastRowTrail(byte) ? Big5Column(byte) : kNoPair;
  }
  return p;
}();

// The GBK code of the Big5 pair that `lead` starts; the trail is read (by
// calling `trail`) only when `lead` can start one. Nothing when the two
// bytes are no pair.
template <class Trail>
std::optional<std::uint16_t> Big5PairCode(unsigned char lead, Trail trail) {
  const std::int32_t row = kBig5Places.row[lead];
  if (row < 0) return std::nullopt;
  const std::int32_t* columns = lead == 0xFA ? kBig5Places.lastRowColumn.data() : kBig5Places.column.data();
  const std::int32_t place = row + columns[trail()];
  if (place < 0) return std::nullopt;
  return Big5ToGbkTable[static_cast<std::size_t>(place)];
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
      PutCode(text.data() + i, GbkToBig5Table[(lead - 0x81) * kGbkToBig5Columns + column]);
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
  // A pointer of its own: a write through the text's would make the
  // compiler read it again from the string after every byte. The byte after
  // the last is the text's closing zero, no trail, so no pair reaches it; a
  // byte that is no pair is written only where it becomes the stand-in.
  char* const bytes = text.data();
  const std::size_t size = text.size();
  for (std::size_t i = 0; i < size;) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (const auto code = Big5PairCode(lead, [&] { return static_cast<unsigned char>(bytes[i + 1]); })) {
      PutCode(bytes + i, *code);
      i += 2;
      continue;
    }
    if (lead >= 0x80) bytes[i] = kEditionStandIn;
    ++i;
  }
}

void Big5ToGbkInto(std::string_view big5, bool convert, std::string& out) {
  // A short text (every record's field) is converted as its end is sought,
  // into a buffer that becomes the result in one copy.
  constexpr std::size_t kShort = 64;
  if (!convert || big5.size() > kShort) {
    out.assign(big5.substr(0, big5.find('\0')));
    Big5ToGbkInPlace(out, convert);
    return;
  }
  const auto* in = reinterpret_cast<const unsigned char*>(big5.data());
  const std::size_t size = big5.size();
  char buffer[kShort];
  std::size_t n = 0;
  // A trail beyond the text reads as its end, a zero, which is no trail.
  for (std::size_t i = 0; i < size && in[i] != 0;) {
    const unsigned char lead = in[i];
    if (const auto code = Big5PairCode(lead, [&] { return i + 1 < size ? in[i + 1] : static_cast<unsigned char>(0); })) {
      PutCode(buffer + n, *code);
      n += 2;
      i += 2;
      continue;
    }
    buffer[n++] = lead >= 0x80 ? kEditionStandIn : static_cast<char>(lead);
    ++i;
  }
  out.assign(buffer, n);
}

std::string Big5ToGbk(std::string_view big5, bool convert) {
  std::string out;
  Big5ToGbkInto(big5, convert, out);
  return out;
}

}  // namespace kelm
