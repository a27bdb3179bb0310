#pragma once
// The three technology tables as one value, and what makes them sound: the
// nine series 0..8, at most 64 common and 128 exclusive technologies with
// unique numbers, numeric fields in their ranges, references to rows that
// exist, and cells of the grid used once. The table file's import takes a
// file only when it passes whole; the Apply steps check the fields they
// write before they write any of them.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "common/list_item.h"

namespace kelm {

struct TechnicalTab;

struct TechTables {
  std::vector<TListItem> series;
  std::vector<TListItem> common;
  std::vector<TListItem> exclusive;
  bool operator==(const TechTables&) const = default;
};

TechTables CurrentTechTables(const TechnicalTab& tab);

inline constexpr const char* kSeriesFormatError = "科技类型配置格式错误！";
inline constexpr const char* kCommonFormatError = "公共科技配置格式错误！";
inline constexpr const char* kExclusiveFormatError = "专属科技配置格式错误！";

// What is wrong, as the section's message and a line saying where.
struct TechTableProblem {
  const char* section;
  std::string detail;
  std::string Text() const { return std::string(section) + "\n" + detail; }
};

enum class TechCheck {
  // Every rule: what a table file must satisfy to replace the tables.
  Whole,
  // What writing the tables into the game needs: the nine series, numbers
  // and fields in range; references and cells are written as they stand.
  Fields,
};

// The first problem of the tables, or nothing when they are sound.
std::optional<TechTableProblem> CheckTechTables(const TechTables& tables, TechCheck check);

// A row of the section with `fields` sub items where its table has `columns`.
TechTableProblem ColumnCountProblem(const char* section, const std::string& caption, int columns,
                                    std::size_t fields);

}  // namespace kelm
