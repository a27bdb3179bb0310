#pragma once
// The three technology tables as list-view rows: the technology series, the
// common technologies and the force-exclusive technologies. A row's caption
// is its number, its sub items are the columns of tech/tech_columns.h, every
// field is text ("-1" for none). The configuration files, the table file and
// the Apply steps rely on these column orders. Looking rows up, the series'
// names and colours, and the numeric sort.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/list_item.h"
#include "form/controls.h"
#include "tech/default_tables.h"
#include "tech/tech_columns.h"

namespace kelm {

inline constexpr std::uint32_t kWhite = 0xFFFFFF;

// Column `col` of a row; "" for a column the row does not have.
std::string TechCell(const TListItem& row, int col);
// The column as a decimal integer; nothing when it is none.
std::optional<std::int32_t> TechCellNumber(const TListItem& row, int col);
// The caption as a number when it is the decimal text of one ("7", not "07").
std::optional<std::int32_t> TechRowNumber(const TListItem& row);

// The position of the row numbered `number` (its caption is the number's
// decimal text), or -1.
int FindTechRow(const std::vector<TListItem>& rows, std::int32_t number);
inline int FindTechRow(const TListView& list, std::int32_t number) {
  return FindTechRow(list.Items(), number);
}
// The lowest number from 0 to limit - 1 that no row has; nothing when all are used.
std::optional<std::int32_t> LowestFreeTechNumber(const std::vector<TListItem>& rows,
                                                 std::int32_t limit);

// The series' name; "" for a number outside 0..8 or without a row.
std::string TechSeriesName(const std::vector<TListItem>& series, std::int32_t number);
// The series' window colour; white for a number outside 0..8 or without a
// row. Raises ConvertError when the row's colour index is no number of the
// colour table.
std::uint32_t TechSeriesColor(const std::vector<TListItem>& series, std::int32_t number);
// The series' names in list order: a series' position is its number.
std::vector<std::string> FillSeriesNames(const std::vector<TListItem>& series);

// The hint of a granting-technology spin edit holding `value`: "无须科技"
// for 64, the name of the common technology of that number, else "无".
std::string TechNumberHint(const std::vector<TListItem>& common, std::int32_t value);

// Sorts the rows by number with the numbered lists' sort of the main window
// (a caption that is no number raises ConvertError; the tables never hold one).
void SortTechRows(TListView& list);

}  // namespace kelm
