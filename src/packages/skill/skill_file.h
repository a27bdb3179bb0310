#pragma once
// The skill table file (.kskl): 8-bit (GBK) text, one line per row in list
// order, no header: the caption, then a comma and the field for every
// field of the row, then a final comma; lines end in CR LF.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/list_item.h"

namespace kelm {

inline constexpr std::size_t kSkillTableFileLimit = 4u << 20;

std::string SkillTableFileText(const std::vector<TListItem>& rows);

struct SkillTableRead {
  std::vector<TListItem> rows;  // of the good lines, in file order, seventeen fields each
  int badLines = 0;
};

// A line is good when it has a comma, its caption is a skill number (0 to
// 999 as decimal text) that no earlier good line has, and it has at most
// seventeen fields; shorter lines are padded with empty fields. Blank lines
// are no lines. Line ends may be CR LF or LF.
SkillTableRead ReadSkillTableText(std::string_view gbk);

}  // namespace kelm
