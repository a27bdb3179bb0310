/*
 * Converts text between UTF-8 or UTF-16 and GBK through one decoding table. Decoding looks pairs
 * up by lead and trail byte, and encoding uses a reverse table built from the decoding table on
 * first use. GbkFromUtf8 decodes characters with NextUtf8 and writes into a buffer sized in
 * advance. GbkFromUtf16 and the wide helpers go through AppendGbk one code unit at a time.
 * FitGameText measures each UTF-8 character by converting it alone with GbkFromUtf8.
 */
#include "common/gbk.h"

#include <cstdint>
#include <vector>

#include "common/cp936_table.h"

namespace kelm {
namespace {

// What a character GBK cannot hold, and each malformed input sequence, turns into.
constexpr char kMissing = '?';

// Unicode (BMP) -> GBK code, 0 where GBK has none; built once from the
// decoding table, which holds no character twice.
const std::vector<std::uint16_t>& EncodeTable() {
  static const std::vector<std::uint16_t> table = [] {
    // One entry per UTF-16 code unit covers the whole BMP; 0 can mark a gap because every stored
    // code is at least 0x80.
    std::vector<std::uint16_t> t(0x10000, 0);
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
      for (int trail = 0x40; trail <= 0xFE; ++trail) {
        // Only pairs with a trail byte are looked up, as Utf8FromGbk does when decoding.
        if (!cp936::IsTrail(static_cast<unsigned char>(trail))) continue;
        std::uint16_t u = cp936::kPairToUnicode[cp936::PairIndex(
            static_cast<unsigned char>(lead), static_cast<unsigned char>(trail))];
        // A defined pair's code is lead*256+trail, at least 0x8140, so AppendGbk writes it as two
        // bytes; an undefined pair (0 in the table) leaves its slot at 0.
        if (u != 0) t[u] = static_cast<std::uint16_t>(lead << 8 | trail);
      }
    }
    // The lone byte 0x80 may decode to a character of its own; its code 0x80 lies below 0x100, so
    // it is written back as one byte.
    if (cp936::kSingle80 != 0) t[cp936::kSingle80] = 0x80;
    return t;
  }();
  return table;
}

void AppendGbk(std::string& out, char32_t cp) {
  // ASCII passes through unchanged and is never looked up in the table.
  if (cp < 0x80) {
    out += static_cast<char>(cp);
    return;
  }
  // Code points beyond the BMP have no slot and always become the missing mark.
  std::uint16_t code = cp < 0x10000 ? EncodeTable()[cp] : 0;
  if (code == 0) {
    out += kMissing;
  } else if (code < 0x100) {
    out += static_cast<char>(code);
  } else {
    out += static_cast<char>(code >> 8);
    out += static_cast<char>(code & 0xFF);
  }
}

// Standard UTF-8 layout: one byte below U+0080, two below U+0800, three below U+10000, else four;
// for example U+00E9 gives 0xC3 0xA9.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one UTF-8 sequence at text[i], advancing i. A malformed sequence
// (bad lead, short, overlong, surrogate, above U+10FFFF) yields
// U+FFFD and consumes one byte.
char32_t NextUtf8(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char b = byte(i);
  if (b < 0x80) {
    ++i;
    return b;
  }
  int extra = 0;
  char32_t cp = 0;
  char32_t min = 0;
  // The lead byte's high bits give the number of continuation bytes and its payload bits; min is
  // the smallest code point that needs this length, used below to reject overlong forms.
  if ((b & 0xE0) == 0xC0) {
    extra = 1, cp = b & 0x1F, min = 0x80;
  } else if ((b & 0xF0) == 0xE0) {
    extra = 2, cp = b & 0x0F, min = 0x800;
  } else if ((b & 0xF8) == 0xF0) {
    extra = 3, cp = b & 0x07, min = 0x10000;
  } else {
    ++i;
    return 0xFFFD;
  }
  // The whole sequence must lie inside text: with extra 2 and i at size-2, i+2 equals size, so the
  // sequence is short.
  if (i + extra >= text.size()) {
    ++i;
    return 0xFFFD;
  }
  for (int k = 1; k <= extra; ++k) {
    unsigned char c = byte(i + k);
    if ((c & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = cp << 6 | (c & 0x3F);
  }
  // For example C0 80 decodes to 0, below min 0x80, so it counts as overlong and only its first
  // byte is consumed.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return 0xFFFD;
  }
  i += extra + 1;
  return cp;
}

}  // namespace

// Written in place: a character takes no more GBK bytes than UTF-8 bytes
// (one that GBK lacks, and each malformed byte, is one "?"), unless the
// table gave U+FFFD, the stand-in for a malformed byte, two bytes.
std::string GbkFromUtf8(std::string_view utf8) {
  const std::uint16_t* table = EncodeTable().data();
  // Computed on the first call: whether U+FFFD, which NextUtf8 returns for a malformed byte, takes
  // two GBK bytes decides the buffer size.
  static const bool wideReplacement = table[0xFFFD] >= 0x100;
  // A non-ASCII character of n UTF-8 bytes (n at least 2) gives at most two bytes, so size()
  // suffices unless each malformed byte can give two, which needs twice the input size.
  std::string out(wideReplacement ? 2 * utf8.size() : utf8.size(), '\0');
  char* to = out.data();
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x80) {
      *to++ = static_cast<char>(b);
      ++i;
      continue;
    }
    // Advances i past the character, or past only one byte when it is malformed.
    const char32_t cp = NextUtf8(utf8, i);
    const std::uint16_t code = cp < 0x10000 ? table[cp] : 0;
    if (code == 0) {
      *to++ = kMissing;
    } else if (code < 0x100) {
      *to++ = static_cast<char>(code);
    } else {
      *to++ = static_cast<char>(code >> 8);
      *to++ = static_cast<char>(code & 0xFF);
    }
  }
  // Trims the buffer to the bytes actually written.
  out.resize(static_cast<std::size_t>(to - out.data()));
  return out;
}

std::string GbkFromUtf16(std::u16string_view utf16) {
  std::string out;
  // Each code unit gives at most two bytes, so this reserve covers the output.
  out.reserve(utf16.size() * 2);
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    char16_t u = utf16[i];
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
        utf16[i + 1] <= 0xDFFF) {
      ++i;  // a character beyond the BMP, which GBK never holds
      out += kMissing;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      out += kMissing;
    } else {
      AppendGbk(out, u);
    }
  }
  return out;
}

std::string Utf8FromGbk(std::string_view gbk) {
  std::string out;
  out.reserve(gbk.size() * 3 / 2);
  for (std::size_t i = 0; i < gbk.size(); ++i) {
    auto b = static_cast<unsigned char>(gbk[i]);
    if (b < 0x80) {
      out += static_cast<char>(b);
    } else if (b == 0x80) {
      AppendUtf8(out, cp936::kSingle80 != 0 ? cp936::kSingle80 : kMissing);
    } else if (cp936::IsLead(b) && i + 1 < gbk.size() &&
               cp936::IsTrail(static_cast<unsigned char>(gbk[i + 1]))) {
      std::uint16_t u =
          cp936::kPairToUnicode[cp936::PairIndex(b, static_cast<unsigned char>(gbk[i + 1]))];
      // An undefined pair (0 in the table) becomes the mark, and both of its bytes are consumed.
      AppendUtf8(out, u != 0 ? u : kMissing);
      ++i;
    } else {
      // Reached by a byte that starts no valid pair; i advances by one only, so the byte after it
      // gets a pass of its own.
      out += kMissing;
    }
  }
  return out;
}

std::string AnsiFromWide(std::u16string_view text) { return GbkFromUtf16(text); }

std::string AnsiFromWide(const char16_t* text, int length) {
  // A null pointer gives empty text; any negative length, not only -1, measures up to the NUL.
  if (text == nullptr) return {};
  if (length < 0) return GbkFromUtf16(std::u16string_view(text));
  return GbkFromUtf16(std::u16string_view(text, static_cast<std::size_t>(length)));
}

// A lead byte alone has no trail byte here and becomes the mark; 0x80 gives the single-byte
// character when the table defines one.
std::string CharToString(char c) { return Utf8FromGbk(std::string_view(&c, 1)); }

std::string UpperAscii(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

std::string LowerAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

std::string FitGameText(const std::string& text, std::size_t bytes) {
  std::size_t used = 0;
  std::size_t end = 0;
  while (end < text.size()) {
    // One UTF-8 character; a malformed byte counts as a character of its own.
    const auto lead = static_cast<unsigned char>(text[end]);
    // Length from the lead byte's high bits: 110xxxxx gives two, 1110xxxx three, 11110xxx four; a
    // continuation byte or any other byte counts as one.
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3
                       : (lead >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off at the end of the text is measured as the bytes that remain.
    if (end + length > text.size()) length = text.size() - end;
    // Example: with bytes 3, "ab" and then a character whose GBK code takes two bytes, a and b use
    // 2, the third character would need 4, so "ab" is returned.
    const std::size_t gameBytes = GbkFromUtf8(std::string_view(text).substr(end, length)).size();
    // Stops at the first character that does not fit, even when a later, shorter one would.
    if (used + gameBytes > bytes) break;
    used += gameBytes;
    end += length;
  }
  return text.substr(0, end);
}

}  // namespace kelm
