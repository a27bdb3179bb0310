/*
 * Writes the three technology tables to ".ktch" text, reads them back, and wires both to the
 * export and import buttons. Both directions walk kSections, so the section order, the header
 * lines, the error texts and the target table members live in one place. Export formats the
 * current tables to GBK bytes and writes them in one atomic step. Import reads the file under a
 * size limit and parses it. Only a parse that also passes the whole-table check reaches
 * ReplaceTechTables, which refills the lists, sorts two of them and rebuilds the layout.
 */
#include "tech/ktch_file.h"

#include <algorithm>
#include <array>
#include <vector>

#include "common/file_io.h"
#include "common/gbk.h"
#include "common/settings_file.h"
#include "form/main_form.h"
#include "tech/tech_layout.h"

namespace kelm {
namespace {

constexpr int kTableFilterIndex = 3;  // ".ktch" of the shared table-file dialogs

// One section of the file: its header line, the message that opens its errors, the TechTables
// member its rows go to, and the most fields a row may have after its number.
struct Section {
  const char* line;
  const char* error;
  std::vector<TListItem> TechTables::*rows;
  int columns;
};
// This order is the order Format writes the sections and the index order of the parser's seen
// flags.
const std::array<Section, 3> kSections = {{
    {"[TechSeries]", kSeriesFormatError, &TechTables::series, series_col::kCount},
    {"[TechCommon]", kCommonFormatError, &TechTables::common, common_col::kCount},
    {"[TechExclusive]", kExclusiveFormatError, &TechTables::exclusive, exclusive_col::kCount},
}};

// A refusal whose message is the section's error text, a line break, then the detail.
TechTableParse Refused(const char* section, const std::string& detail) {
  std::string text = section;
  text += '\n';
  text += detail;
  return {std::nullopt, text};
}

// A comma, CR or LF in a field would split the field or the row when it is read back, because the
// format has no escaping.
bool HoldsSeparator(const std::string& text) {
  return text.find_first_of(",\r\n") != std::string::npos;
}

}  // namespace

TechTableText FormatTechTableFile(const TechTables& tables) {
  std::string text;
  for (const Section& section : kSections) {
    text += section.line;
    text += "\r\n";
    for (const TListItem& row : tables.*section.rows) {
      // Every field, the number included, ends with a comma: a row with number 7 and fields a and
      // b gives "7,a,b,".
      std::string line = row.Caption + ",";
      bool separator = HoldsSeparator(row.Caption);
      for (const std::string& field : row.SubItems) {
        separator = separator || HoldsSeparator(field);
        line += field + ",";
      }
      // The first such row stops the export and no partial text is returned; the message names the
      // row's section and number.
      if (separator) {
        std::string error = kTechTextHasSeparator;
        error += section.line;
        error += " " + row.Caption;
        return {std::nullopt, error};
      }
      // The separator check runs on the UTF-8 text, and only the finished row is converted to GBK.
      text += GbkFromUtf8(line) + "\r\n";
    }
  }
  return {text, {}};
}

TechTableParse ParseTechTableFile(std::string_view bytes) {
  TechTables tables;
  // One flag per kSections entry, so that a repeated header can be refused.
  std::array<bool, kSections.size()> seen{};
  const Section* current = nullptr;
  TextLines lines(bytes);
  std::size_t number = 0;
  while (const std::optional<std::string_view> next = lines.Next()) {
    const std::string_view line = *next;
    ++number;  // counted from 1
    // Prefix "第N行：" naming the line, built only when an error needs it.
    const auto at = [number] { return "第" + std::to_string(number) + "行："; };
    bool sectionLine = false;
    for (std::size_t s = 0; s < kSections.size(); ++s) {
      if (line != kSections[s].line) continue;
      if (seen[s]) return Refused(kSections[s].error, at() + kSections[s].line + "重复");
      seen[s] = true;
      current = &kSections[s];
      sectionLine = true;
    }
    // Lines before the first section, and empty lines, carry nothing.
    if (sectionLine || !current || line.empty()) continue;
    // The trailing comma is required, and it is stripped before conversion: "7,a,b," becomes
    // "7,a,b".
    if (line.back() != ',')
      return Refused(current->error, at() + "行末缺少半角逗号");
    const std::string text = Utf8FromGbk(line.substr(0, line.size() - 1));
    // A row of more fields than its table has is refused before they are split.
    const auto fields = static_cast<std::size_t>(std::count(text.begin(), text.end(), ','));
    // The commas left after stripping count the fields after the number: "7,a,b" has 2, so a
    // section of 1 column refuses it. A row with fewer fields passes here and is left to
    // CheckTechTables.
    if (fields > static_cast<std::size_t>(current->columns))
      return {std::nullopt, ColumnCountProblem(current->error, text.substr(0, text.find(',')), current->columns, fields)
                                .Text()};
    TListItem row;
    std::size_t start = 0;
    // Splits at each comma: the first piece is the number and the rest go to SubItems in order. An
    // empty piece stays as an empty field.
    for (std::size_t comma = text.find(','); ; comma = text.find(',', start)) {
      const std::string field = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
      if (start == 0) row.Caption = field;
      else row.SubItems.push_back(field);
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    (tables.*current->rows).push_back(std::move(row));
  }
  // If not one header was seen, the bytes are not this file type at all.
  if (!current) return {std::nullopt, kNotTechTableFile};
  for (std::size_t s = 0; s < kSections.size(); ++s)
    if (!seen[s]) return Refused(kSections[s].error, std::string("文件中没有") + kSections[s].line + "段");
  // The parsed tables are returned only after the file-wide check passes.
  if (const auto problem = CheckTechTables(tables, TechCheck::Whole))
    return {std::nullopt, problem->Text()};
  return {std::move(tables), {}};
}

void ReplaceTechTables(TechnicalTab& tab, TechTables tables) {
  // Each list is cleared before adding, so the new rows replace the old ones instead of joining
  // them.
  const auto fill = [](TListView& list, std::vector<TListItem> rows) {
    list.ClearItems();
    for (TListItem& row : rows) list.AddItem(std::move(row));
  };
  fill(tab.LstVwTechS, std::move(tables.series));
  fill(tab.LstVwTechC, std::move(tables.common));
  fill(tab.LstVwTechE, std::move(tables.exclusive));
  // Exclusive rows keep their file order; only series and common are sorted.
  SortTechRows(tab.LstVwTechS);
  SortTechRows(tab.LstVwTechC);
  RebuildTechLayout(tab);
}

namespace {

// The shared table-file dialog on its ".ktch" entry, in the program folder.
FileDialogSpec TableFileDialog(const TMainForm& form, const FileDialogSpec& shared) {
  FileDialogSpec spec = shared;
  spec.initialDir = form.AppDir;
  spec.filterIndex = kTableFilterIndex;
  spec.defaultExt = "*.ktch";
  return spec;
}

}  // namespace

void SpBtnTechExportClick(TMainForm& form) {
  if (!form.ui) return;
  const auto path = form.ui->SaveFile(TableFileDialog(form, form.SaveDlgSeperate));
  if (!path) return;
  const TechTableText text = FormatTechTableFile(CurrentTechTables(form));
  // A field holding a separator stops the export before any file is written.
  if (!text.bytes) return form.ui->ShowMessage(text.error);
  try {
    // A FileError is shown to the user and ends the click.
    WriteFileAtomically(*path, *text.bytes);
  } catch (const FileError& e) {
    form.ui->ShowMessage(e.what());
  }
}

void SpBtnTechImportClick(TMainForm& form) {
  if (!form.ui) return;
  const auto path = form.ui->OpenFile(TableFileDialog(form, form.OpenDlgSeperate));
  if (!path) return;
  const FileRead read = ReadRegularFile(*path, kTechTableFileLimit);
  if (!read.bytes) {
    // A file over kTechTableFileLimit gets the same message as a wrong file type; any other read
    // failure names the path.
    form.ui->ShowMessage(read.failure == ReadFailure::kTooLarge ? kNotTechTableFile
                                                                : "无法读取文件：" + *path);
    return;
  }
  TechTableParse parsed = ParseTechTableFile(*read.bytes);
  if (!parsed.tables) return form.ui->ShowMessage(parsed.error);
  // The form is passed where a TechnicalTab is taken. Only a parse that passed every check gets
  // here, so a refused file leaves the tables as they were.
  ReplaceTechTables(form, std::move(*parsed.tables));
}

}  // namespace kelm
