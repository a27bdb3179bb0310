/*
 * Parses hexadecimal text into 32-bit numbers or byte lists and formats bytes back as hexadecimal
 * text.
 */
#include "common/hex.h"

#include "common/errors.h"

namespace kelm {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::uint32_t HexTextToUint(std::string_view text) {
  // The length is checked first, so eight shifts of four bits never lose a digit.
  if (text.size() > 8) throw ConvertError(kWrongHexFormat);
  std::uint32_t value = 0;
  for (char c : text) {
    int digit = HexDigit(c);
    if (digit < 0) throw ConvertError(kWrongHexFormat);
    // Example: "1A" gives 1, then 1<<4|10 = 26.
    value = value << 4 | static_cast<std::uint32_t>(digit);
  }
  return value;
}

std::int32_t HexTextToInt(std::string_view text) {
  // "FFFFFFFF" gives the pattern 0xFFFFFFFF, read as -1.
  return static_cast<std::int32_t>(HexTextToUint(text));
}

std::size_t HexTextToBytes(std::string_view text, std::span<std::uint8_t> out) {
  std::size_t stored = 0;
  int pending[2] = {0, 0};
  int count = 0;
  const auto store = [&](int value) { out[stored++] = static_cast<std::uint8_t>(value); };
  for (char c : text) {
    // Stops reading once out is full, leaving any later digits unread.
    if (stored == out.size()) break;
    if (c == ' ' || c == '\r' || c == '\n') {
      // A lone digit before a separator becomes a byte: "A 1B" gives 0x0A and 0x1B.
      if (count == 1) {
        store(pending[0]);
        count = 0;
      }
      continue;
    }
    int digit = HexDigit(c);
    if (digit < 0) continue;
    pending[count++] = digit;
    if (count == 2) {
      store(pending[0] << 4 | pending[1]);
      count = 0;
    }
  }
  // A lone final digit is stored too, but only while out has room.
  if (count == 1 && stored < out.size()) store(pending[0]);
  return stored;
}

std::vector<std::uint8_t> HexTextToBytes(std::string_view text, std::size_t limit) {
  // Sized to the limit for the span overload, then shrunk to the count it stored.
  std::vector<std::uint8_t> bytes(limit);
  bytes.resize(HexTextToBytes(text, std::span<std::uint8_t>(bytes)));
  return bytes;
}

std::string BytesToHexText(std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  // Two digits and one blank per byte covers the text.
  text.reserve(bytes.size() * 3);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i != 0) text += ' ';
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 0xF];
  }
  return text;
}

}  // namespace kelm
