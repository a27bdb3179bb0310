/*
 * Turns list-view rows into a choice list headed by "无", recording in the caller's map which
 * position each row's numeric caption landed at.
 */
#include "common/choices.h"

#include "common/numbers.h"

namespace kelm {

std::vector<std::string> ListViewToChoices(const std::vector<TListItem>& rows, IdPositionMap& map) {
  std::vector<std::string> choices;
  choices.reserve(rows.size() + 1);
  choices.emplace_back("无");
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const TListItem& row = rows[r];
    choices.push_back(row.Caption + ": " + (row.SubItems.empty() ? std::string() : row.SubItems[0]));
    // Position is r + 1 because position 0 is "无": rows captioned "12" and "7" link 12 to 1 and 7
    // to 2.
    map.Link(StrToInt(row.Caption), static_cast<std::int32_t>(r + 1));
  }
  return choices;
}

}  // namespace kelm
