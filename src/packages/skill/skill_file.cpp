/*
 * Converts list rows to and from the skill table file's text. Writing joins each row into one GBK
 * line. Reading splits GBK lines back into padded rows and counts each line it rejects.
 */
#include "packages/skill/skill_file.h"

#include <bitset>
#include <optional>

#include "common/gbk.h"
#include "packages/skill/skill_list.h"
#include "packages/skill/skill_row.h"

namespace kelm {

std::string SkillTableFileText(const std::vector<TListItem>& rows) {
  std::string text;
  for (const TListItem& row : rows) {
    std::string line = row.Caption;
    for (const std::string& field : row.SubItems) line += "," + field;
    // The trailing comma ends the last field: SplitSkillLine drops text after the last comma, so
    // without it that field would be lost on reading.
    text += GbkFromUtf8(line + ",") + "\r\n";
  }
  return text;
}

SkillTableRead ReadSkillTableText(std::string_view gbk) {
  SkillTableRead out;
  std::bitset<kSkillNumbers> taken;
  while (!gbk.empty()) {
    const std::size_t end = gbk.find('\n');
    std::string_view line = gbk.substr(0, end);
    gbk = end == std::string_view::npos ? std::string_view() : gbk.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;

    std::optional<SkillLine> split = SplitSkillLine(Utf8FromGbk(line));
    std::optional<int> number;
    if (split) number = SkillNumberOf(TListItem{split->caption, {}, false});
    // A repeated number counts as a bad line, so of two lines for skill 5 the first one wins.
    if (!number || taken[*number]) {
      ++out.badLines;
      continue;
    }
    taken[*number] = true;
    out.rows.push_back(SkillRowOf(std::move(*split)));
  }
  return out;
}

}  // namespace kelm
