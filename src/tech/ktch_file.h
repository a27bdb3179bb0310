#pragma once
// The technology table file (".ktch"): GBK text, lines ended by CR LF, three
// sections "[TechSeries]", "[TechCommon]" and "[TechExclusive]", each row a
// line of its number and its columns, every field followed by a half-width
// comma. There is no escaping, so no field may hold a comma or a line break.
//
// The import replaces the three tables and the grid only when the whole
// file is a sound table (tech/tech_table_rules.h); otherwise it shows what
// is wrong and changes nothing.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "tech/tech_table_rules.h"

namespace kelm {

class TMainForm;
struct TechnicalTab;

// Larger files are no technology table.
inline constexpr std::size_t kTechTableFileLimit = 1u << 20;

inline constexpr const char* kNotTechTableFile = "所选文件不是科技配置文件！";
inline constexpr const char* kTechTextHasSeparator = "科技配置中含有半角逗号或换行，无法导出：";

// The file's bytes; nothing with the message when a field holds a comma or
// a line break, which the file cannot carry.
struct TechTableText {
  std::optional<std::string> bytes;
  std::string error;
};
TechTableText FormatTechTableFile(const TechTables& tables);

// The tables of a file, or the message saying why it is refused.
struct TechTableParse {
  std::optional<TechTables> tables;
  std::string error;
};
TechTableParse ParseTechTableFile(std::string_view bytes);

// Puts the tables in the lists (series and common sorted by number, the
// exclusive rows in their order), the technologies on their panels, and
// draws the arrows.
void ReplaceTechTables(TechnicalTab& tab, TechTables tables);

// The buttons SpBtnTechExport and SpBtnTechImport.
void SpBtnTechExportClick(TMainForm& form);
void SpBtnTechImportClick(TMainForm& form);

}  // namespace kelm
