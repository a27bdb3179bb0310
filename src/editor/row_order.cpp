#include "editor/row_order.h"

#include <charconv>

#include "common/numbers.h"

namespace kelm {
namespace {

constexpr const char* kEmptyKey = "-60000";

// The next character of UTF-8 text as its code (a malformed byte as itself).
char32_t NextChar(const std::string& s, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
  if (length == 1 || i + static_cast<std::size_t>(length) > s.size()) {
    ++i;
    return lead;
  }
  char32_t code = lead & (0x7F >> length);
  for (std::size_t k = 1; k < static_cast<std::size_t>(length); ++k)
    code = (code << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  i += static_cast<std::size_t>(length);
  return code;
}

char32_t FoldAscii(char32_t c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

// By character code, a-z folded to A-Z; the difference of the first
// characters that differ, else of the lengths.
int CompareTexts(const std::string& a, const std::string& b) {
  std::size_t i = 0, j = 0;
  int lengthA = 0, lengthB = 0;
  while (i < a.size() && j < b.size()) {
    const char32_t x = FoldAscii(NextChar(a, i));
    const char32_t y = FoldAscii(NextChar(b, j));
    ++lengthA;
    ++lengthB;
    if (x != y) return static_cast<int>(x) - static_cast<int>(y);
  }
  for (; i < a.size(); ++lengthA) NextChar(a, i);
  for (; j < b.size(); ++lengthB) NextChar(b, j);
  return lengthA - lengthB;
}

}  // namespace

// A cell that is no number (the fillers write none) sorts with the empty ones.
std::int64_t RowKey(const std::string& text) {
  const std::string& key = text.empty() ? std::string(kEmptyKey) : text;
  std::int64_t value = 0;
  const char* first = key.data() + (key.starts_with('+') ? 1 : 0);
  const auto [end, error] = std::from_chars(first, key.data() + key.size(), value);
  if (error != std::errc() || end != key.data() + key.size()) return -60000;
  return value;
}

const std::string& RowCell(const TListItem& row, int index) {
  static const std::string kNone;
  const auto i = static_cast<std::size_t>(index);
  return index >= 0 && i < row.SubItems.size() ? row.SubItems[i] : kNone;
}

int CompareRows(const TListView& list, int column, int direction, const TListItem& a, const TListItem& b) {
  int result = 0;
  if (column == 0) {
    result = CompareInts(RowKey(a.Caption), RowKey(b.Caption));
  } else if (column > 0 && static_cast<std::size_t>(column) < list.Columns.size()) {
    const std::int32_t tag = list.Columns[static_cast<std::size_t>(column)].Tag;
    if (tag == 1) {
      result = CompareTexts(RowCell(a, column - 1), RowCell(b, column - 1));
    } else {
      const int key = tag == 0 ? column - 1 : tag - 1;
      result = CompareInts(RowKey(RowCell(a, key)), RowKey(RowCell(b, key)));
    }
  }
  return result * direction;
}

}  // namespace kelm
