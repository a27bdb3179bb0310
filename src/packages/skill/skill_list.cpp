/*
 * Carries out the skill tab's operations on the main form's LstVwSkill. The menu handlers open a
 * TSkillForm built from the effect list, write its fields back and re-sort. The restore, export
 * and import buttons use DefaultSkillRow and the table file functions. Every handler returns at
 * once while form.Busy is set, and without form.ui none of them changes the list.
 */
#include "packages/skill/skill_list.h"

#include <algorithm>
#include <bitset>
#include <exception>

#include "common/file_io.h"
#include "form/main_form.h"
#include "packages/skill/skill_file.h"
#include "packages/skill/skill_form.h"
#include "packages/skill/skill_row.h"

namespace kelm {
namespace {

constexpr const char* kBadSkillLine = "特技配置格式错误！";
constexpr const char* kCannotReadSkillFile = "无法读取特技配置文件！";
constexpr const char* kCannotWriteSkillFile = "无法写入特技配置文件！";
// Format messages shown one by one; the rest are counted in one.
constexpr int kShownBadLines = 10;

void Tell(TMainForm& form, const std::string& text) {
  if (form.ui) form.ui->ShowMessage(text);
}

// With no ui the answer counts as Cancel, so delete and restore never act unasked.
bool Ask(TMainForm& form, const char* question) { return form.ui && form.ui->AskOkCancel(question); }

// The row the operations work on: the first selected one.
int SelectedRow(const TMainForm& form) {
  const int row = form.LstVwSkill.Selected;
  // Selected may be -1 or past the end; anything outside the rows means no row.
  return row >= 0 && row < form.LstVwSkill.Count() ? row : -1;
}

void SortSkills(TMainForm& form) { form.LstVwSkill.CustomSort(TMainForm::LstVwCompare); }

// Shows the dialog; it packs its effects whenever it closes.
bool RunSkillDialog(TMainForm& form, TSkillForm& dialog) {
  const ModalResult result = form.ui->ShowModal(dialog);
  // FormClose runs after OK and Cancel alike, before Fields reads the effects, so the effects
  // written back are always packed to the front.
  dialog.FormClose();
  return result == ModalResult::Ok;
}

FileDialogSpec TableDialog(const FileDialogSpec& shared, const std::string& appDir) {
  FileDialogSpec spec = shared;
  spec.initialDir = appDir;
  spec.filterIndex = 1;
  return spec;
}

}  // namespace

std::optional<int> SkillNumberOf(const TListItem& row) {
  const std::string& text = row.Caption;
  // Rejects "", "1000" and "07", so each number has exactly one caption text, which agrees with
  // FindSkillRow's to_string match.
  if (text.empty() || text.size() > 3 || (text.size() > 1 && text[0] == '0')) return std::nullopt;
  int number = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + (c - '0');
  }
  return number;
}

int FindSkillRow(const TListView& list, int number) {
  const std::string caption = std::to_string(number);
  for (int row = 0; row < list.Count(); ++row)
    if (list.Item(row).Caption == caption) return row;
  return -1;
}

std::optional<int> LowestFreeSkillNumber(const TListView& list) {
  std::bitset<kSkillNumbers> taken;
  for (const TListItem& row : list.Items())
    if (const auto number = SkillNumberOf(row)) taken[*number] = true;
  for (int number = 0; number < kSkillNumbers; ++number)
    if (!taken[number]) return number;
  return std::nullopt;
}

TListItem DefaultSkillRow(int number) {
  const std::vector<std::string>& lines = InitSkillLines();
  // Numbers 0..99 take their own line of InitSkillLines, and 255 takes the last line.
  if (number >= 0 && number < kFirstAddedSkill) return SkillRowOf(*SplitSkillLine(lines[number]));
  if (number == kOldNoSkill) return SkillRowOf(*SplitSkillLine(lines.back()));
  // Any other number, for example 300, gets the name and description "新增", level 1, no effects and
  // no troop kinds.
  std::vector<std::string> fields(skill_cell::kCount);
  fields[skill_cell::kName] = "新增";
  fields[skill_cell::kDescription] = "新增";
  fields[skill_cell::kLevel] = "1";
  fields[skill_cell::kTroops] = kNoTroopKind;
  return TListItem{std::to_string(number), std::move(fields), false};
}

void NSkillCreateClick(TMainForm& form) {
  if (form.Busy || !form.ui) return;
  const std::optional<int> number = LowestFreeSkillNumber(form.LstVwSkill);
  if (!number) return Tell(form, kSkillTableFull);
  TSkillForm dialog(form.ui, form.LstVwSkillEffect.Items());
  dialog.ShowNew(*number);
  if (!RunSkillDialog(form, dialog)) return;
  form.LstVwSkill.AddItem(TListItem{std::to_string(*number), dialog.Fields(), false});
  SortSkills(form);
}

void NSkillModifyClick(TMainForm& form) {
  const int row = SelectedRow(form);
  if (form.Busy || !form.ui || row < 0) return;
  // This is a copy, replaced in the list only on OK. Its old fields go to Fields, so an unmatched
  // category or level is kept.
  TListItem item = form.LstVwSkill.Item(row);
  TSkillForm dialog(form.ui, form.LstVwSkillEffect.Items());
  dialog.ShowRow(item);
  if (!RunSkillDialog(form, dialog)) return;
  item.SubItems = dialog.Fields(item.SubItems);
  form.LstVwSkill.SetItem(row, std::move(item));
}

void NSkillDeleteClick(TMainForm& form) {
  const int row = SelectedRow(form);
  if (form.Busy || row < 0 || !Ask(form, kAskDeleteSkill)) return;
  const std::optional<int> number = SkillNumberOf(form.LstVwSkill.Item(row));
  // Skills 0..99 are the game's own and stay; 255, added numbers and a row whose caption is no
  // number can be deleted.
  if (number && *number < kFirstAddedSkill) return Tell(form, kOriginalSkillKept);
  form.LstVwSkill.DeleteItem(row);
}

void PopMenuSkillPopup(TMainForm& form) {
  const bool selected = SelectedRow(form) >= 0;
  for (TMenuItem& item : form.PopMenuSkill.Items)
    item.Enabled = !form.Busy && (item.Name == "NSkillCreate" || selected);
}

void SpBtnSkillDefaultClick(TMainForm& form) {
  const int row = SelectedRow(form);
  if (form.Busy || row < 0 || !Ask(form, kAskRestoreSkill)) return;
  // A row whose caption is no number is left as it is.
  if (const std::optional<int> number = SkillNumberOf(form.LstVwSkill.Item(row)))
    form.LstVwSkill.SetItem(row, DefaultSkillRow(*number));
}

void SpBtnSkillExportClick(TMainForm& form) {
  if (form.Busy || !form.ui) return;
  const auto path = form.ui->SaveFile(TableDialog(form.SaveDlgSeperate, form.AppDir));
  if (!path) return;
  try {
    // Any std::exception from the write becomes the one write-failure message.
    WriteFileAtomically(*path, SkillTableFileText(form.LstVwSkill.Items()));
  } catch (const std::exception&) {
    Tell(form, kCannotWriteSkillFile);
  }
}

// The table is replaced only by what a file holds that is good: a file of
// another kind, or one without a good line, leaves the table as it was.
void SpBtnSkillImportClick(TMainForm& form) {
  if (form.Busy || !form.ui) return;
  const auto path = form.ui->OpenFile(TableDialog(form.OpenDlgSeperate, form.AppDir));
  if (!path) return;
  const FileRead file = ReadRegularFile(*path, kSkillTableFileLimit);
  // When no bytes came back, the user gets the read-failure message and the table is left
  // unchanged.
  if (!file.bytes) return Tell(form, kCannotReadSkillFile);
  SkillTableRead read = ReadSkillTableText(*file.bytes);
  // An empty or blank-only file has neither good nor bad lines; counting it as one bad line gets
  // the user a format message.
  if (read.rows.empty() && read.badLines == 0) read.badLines = 1;  // an empty file
  // For example, 25 bad lines give ten single messages and then one saying 15 more.
  for (int i = 0; i < std::min(read.badLines, kShownBadLines); ++i) Tell(form, kBadSkillLine);
  if (read.badLines > kShownBadLines)
    Tell(form, "另有" + std::to_string(read.badLines - kShownBadLines) + "行特技配置格式错误！");
  // Bad lines alone never clear the table. If any line is good, the good rows replace the whole
  // table.
  if (read.rows.empty()) return;
  TListView& list = form.LstVwSkill;
  list.ClearItems();
  for (TListItem& row : read.rows) list.AddItem(std::move(row));
  SortSkills(form);
}

}  // namespace kelm
