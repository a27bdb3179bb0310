/*
 * Validates the three technology tables in a fixed order and reports only the first problem found.
 * Series rows come first, then common, then exclusive; each row's number, uniqueness, column count
 * and numeric fields are checked against that table's rule list. With TechCheck::Whole it goes on
 * to cross-table rules: prerequisites and unlocking technologies must name existing common rows,
 * and each layout cell must be on the grid and used once. Messages combine the section text with
 * the row's caption.
 */
#include "tech/tech_table_rules.h"

#include <map>
#include <set>
#include <span>

#include "tech/controls.h"

namespace kelm {
namespace {

// One numeric column with its inclusive range lo..hi; name is the label used in the message.
struct FieldRule {
  int col;
  std::int32_t lo;
  std::int32_t hi;
  const char* name;
};

constexpr FieldRule kSeriesFields[] = {
    {series_col::kAbilityIndex, 0, 4, "相关属性"},
    {series_col::kColorIndex, 0, kTechSeriesCount - 1, "系列颜色"},
};

constexpr FieldRule kCommonFields[] = {
    {common_col::kLevel, 1, kTechLevels, "等级"},
    {common_col::kFund, 0, kTechFundMax, "费用"},
    {common_col::kPoints, 0, kTechPointsMax, "技巧点"},
    {common_col::kPeriod, kTechPeriodMin, kTechPeriodMax, "研究期间"},
    {common_col::kPrerequisite, -1, kCommonTechLimit - 1, "前置科技"},
    {common_col::kSeries, 0, kTechSeriesCount - 1, "科技类型"},
};

constexpr FieldRule kExclusiveFields[] = {
    {exclusive_col::kUnlock1, -1, kCommonTechLimit - 1, "解锁科技1"},
    {exclusive_col::kUnlock2, -1, kCommonTechLimit - 1, "解锁科技2"},
    {exclusive_col::kEffect1, -1, kEffectNumberMax, "科技效果1"},
    {exclusive_col::kEffect1 + 1, -1, kEffectNumberMax, "科技效果2"},
    {exclusive_col::kEffect1 + 2, -1, kEffectNumberMax, "科技效果3"},
    {exclusive_col::kEffect1 + 3, -1, kEffectNumberMax, "科技效果4"},
    {exclusive_col::kSeries, 0, kTechSeriesCount - 1, "科技类型"},
};

// A lo of -1 means the field may be none, so -1 is named apart: Range(-1, 63) gives "-1（无）或0至63",
// Range(1, 5) gives "1至5".
std::string Range(std::int32_t lo, std::int32_t hi) {
  if (lo == -1) return "-1（无）或0至" + std::to_string(hi);
  return std::to_string(lo) + "至" + std::to_string(hi);
}

// Lets CheckRows treat all three tables alike; rows is a reference, so a Table must not outlive
// the vector it names.
struct Table {
  const char* section;
  const std::vector<TListItem>& rows;
  std::int32_t limit;
  int columns;
  std::span<const FieldRule> fields;
};

// Numbers, column counts and fields of one table; the numbers found.
std::optional<TechTableProblem> CheckRows(const Table& t, TechCheck check,
                                          std::set<std::int32_t>& numbers) {
  // The number is checked before anything else, and its message quotes the caption as written.
  for (const TListItem& row : t.rows) {
    const auto number = TechRowNumber(row);
    if (!number || *number < 0 || *number >= t.limit)
      return TechTableProblem{t.section, "编号“" + row.Caption + "”应为0至" +
                                             std::to_string(t.limit - 1) + "的整数"};
    const std::string at = "编号" + row.Caption + "：";
    // numbers is filled as rows pass, so the second row with a number is the one reported.
    if (!numbers.insert(*number).second) return TechTableProblem{t.section, at + "编号重复"};
    // Column counts are checked only for Whole; under Fields a short row still fails below,
    // because TechCellNumber gives nothing for a missing column.
    if (check == TechCheck::Whole && static_cast<int>(row.SubItems.size()) != t.columns)
      return ColumnCountProblem(t.section, row.Caption, t.columns, row.SubItems.size());
    // Rules are checked in list order, and the first field that is no number or out of range is
    // reported.
    for (const FieldRule& field : t.fields) {
      const auto value = TechCellNumber(row, field.col);
      if (!value || *value < field.lo || *value > field.hi)
        return TechTableProblem{t.section, at + field.name + "应为" + Range(field.lo, field.hi) +
                                               "的整数"};
    }
  }
  return std::nullopt;
}

}  // namespace

TechTableProblem ColumnCountProblem(const char* section, const std::string& caption, int columns,
                                    std::size_t fields) {
  return {section, "编号" + caption + "：应有" + std::to_string(columns) + "项，实有" + std::to_string(fields) + "项"};
}

TechTables CurrentTechTables(const TechnicalTab& tab) {
  return {tab.LstVwTechS.Items(), tab.LstVwTechC.Items(), tab.LstVwTechE.Items()};
}

std::optional<TechTableProblem> CheckTechTables(const TechTables& tables, TechCheck check) {
  // The numbers collected per table feed the reference checks below.
  std::set<std::int32_t> series, common, exclusive;
  if (auto p = CheckRows({kSeriesFormatError, tables.series, kTechSeriesCount, series_col::kCount,
                          kSeriesFields},
                         check, series))
    return p;
  // Nine distinct numbers, each below kTechSeriesCount (9), means exactly series 0..8 are present.
  if (series.size() != kTechSeriesCount)
    return TechTableProblem{kSeriesFormatError, "科技类型应为编号0至8的9项，实有" +
                                                    std::to_string(series.size()) + "项"};
  if (auto p = CheckRows({kCommonFormatError, tables.common, kCommonTechLimit, common_col::kCount,
                          kCommonFields},
                         check, common))
    return p;
  if (auto p = CheckRows({kExclusiveFormatError, tables.exclusive, kExclusiveTechLimit,
                          exclusive_col::kCount, kExclusiveFields},
                         check, exclusive))
    return p;
  // Everything after this runs only for Whole.
  if (check == TechCheck::Fields) return std::nullopt;

  std::map<std::string, std::string> cells;  // code -> number holding it
  for (const TListItem& row : tables.common) {
    const std::string at = "编号" + row.Caption + "：";
    // The field pass proved every common row's prerequisite is a number, so the optional holds a
    // value.
    const std::int32_t pre = *TechCellNumber(row, common_col::kPrerequisite);
    // Compared as text with the caption, which TechRowNumber has already proved is plain decimal.
    if (pre >= 0 && std::to_string(pre) == row.Caption)
      return TechTableProblem{kCommonFormatError, at + "前置科技不能是它自己"};
    if (pre >= 0 && !common.count(pre))
      return TechTableProblem{kCommonFormatError, at + "前置科技" + std::to_string(pre) + "不存在"};
    const std::string code = TechCell(row, common_col::kCell);
    if (code.empty()) continue;
    const auto cell = CellOfCode(code);
    if (!cell) return TechTableProblem{kCommonFormatError, at + "布局位置“" + code + "”不在科技树中"};
    // Keyed by CellCode of the parsed cell rather than the text as written; held names the row
    // that took the cell first.
    const auto [held, fresh] = cells.emplace(CellCode(*cell), row.Caption);
    if (!fresh)
      return TechTableProblem{kCommonFormatError, at + "布局位置" + code + "已由编号" + held->second + "占用"};
  }
  for (const TListItem& row : tables.exclusive)
    for (int col : {exclusive_col::kUnlock1, exclusive_col::kUnlock2}) {
      // The unlock columns passed the field rules, so each holds a number; -1 means none and skips
      // the existence check.
      const std::int32_t tech = *TechCellNumber(row, col);
      if (tech >= 0 && !common.count(tech))
        return TechTableProblem{kExclusiveFormatError, "编号" + row.Caption + "：解锁科技" +
                                                           std::to_string(tech) + "不存在"};
    }
  return std::nullopt;
}

}  // namespace kelm
