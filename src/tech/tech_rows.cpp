/*
 * Reads the technology tables' text fields as numbers and finds rows by their caption. A field
 * that is absent or not a number comes back as nothing rather than throwing, except for the series
 * colour index. Lookups compare decimal text, so a row is found only when its caption is written
 * exactly as std::to_string writes its number.
 */
#include "tech/tech_rows.h"

#include <set>

#include "common/errors.h"
#include "common/hex.h"
#include "common/numbers.h"
#include "form/main_form.h"

namespace kelm {






std::string TechCell(const TListItem& row, int col) {
  return col >= 0 && col < static_cast<int>(row.SubItems.size()) ? row.SubItems[col] : std::string();
}

std::optional<std::int32_t> TechCellNumber(const TListItem& row, int col) {
  if (col < 0 || col >= static_cast<int>(row.SubItems.size())) return std::nullopt;
  try {
    // A ValueError from StrToInt becomes nothing, so callers handle unparsable text like a missing
    // column.
    return StrToInt(row.SubItems[col]);
  } catch (const ValueError&) {
    return std::nullopt;
  }
}

std::optional<std::int32_t> TechRowNumber(const TListItem& row) {
  try {
    const std::int32_t n = StrToInt(row.Caption);
    // The round trip rejects "07", which parses to 7 but prints as "7", matching FindTechRow's
    // text comparison.
    if (std::to_string(n) == row.Caption) return n;
  } catch (const ValueError&) {
  }
  return std::nullopt;
}

int FindTechRow(const std::vector<TListItem>& rows, std::int32_t number) {
  const std::string caption = std::to_string(number);
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].Caption == caption) return static_cast<int>(i);
  return -1;
}

std::optional<std::int32_t> LowestFreeTechNumber(const std::vector<TListItem>& rows,
                                                 std::int32_t limit) {
  // Captions are compared as text; for rows numbered 0, 1 and 3 the result is 2.
  std::set<std::string> used;
  for (const TListItem& row : rows) used.insert(row.Caption);
  for (std::int32_t n = 0; n < limit; ++n)
    if (!used.count(std::to_string(n))) return n;
  return std::nullopt;
}

std::string TechSeriesName(const std::vector<TListItem>& series, std::int32_t number) {
  if (number < 0 || number >= kTechSeriesCount) return {};
  const int at = FindTechRow(series, number);
  return at < 0 ? std::string() : TechCell(series[at], series_col::kName);
}

std::uint32_t TechSeriesColor(const std::vector<TListItem>& series, std::int32_t number) {
  if (number < 0 || number >= kTechSeriesCount) return kWhite;
  const int at = FindTechRow(series, number);
  if (at < 0) return kWhite;
  // This reads the index with StrToInt directly, so its errors reach the caller instead of
  // becoming nothing.
  const std::int32_t index = StrToInt(TechCell(series[at], series_col::kColorIndex));
  if (index < 0 || index >= kTechSeriesCount) throw ConvertError("no colour of the series table");
  // The index selects an entry of TechSeriesColours, whose hex text HexTextToUint turns into the
  // returned value.
  return HexTextToUint(TechSeriesColours()[index].item);
}

std::vector<std::string> FillSeriesNames(const std::vector<TListItem>& series) {
  std::vector<std::string> names;
  for (const TListItem& row : series) names.push_back(TechCell(row, series_col::kName));
  return names;
}

std::string TechNumberHint(const std::vector<TListItem>& common, std::int32_t value) {
  // Checked before the lookup, so the value meaning no technology needed never shows a
  // technology's name.
  if (value == kNoTechNeeded) return "无须科技";
  const int at = FindTechRow(common, value);
  return at < 0 ? "无" : TechCell(common[at], common_col::kName);
}

void SortTechRows(TListView& list) { list.CustomSort(&TMainForm::LstVwCompare); }

}  // namespace kelm
