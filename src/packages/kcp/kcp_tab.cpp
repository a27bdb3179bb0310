/*
 * Runs the custom-package tab. It lists package files from the customize folder, or from a Seal
 * bundle, into LstVwCMPackage, and keeps each row's load order as text in its order sub item.
 * Auto, manual, up/down and refresh change those orders and then re-sort the list, with unordered
 * rows sorting as 999. Opening a package reads its bytes, decodes them, and overlays a saved
 * values file when one gives text. The result lives in form.OpenedCMPackage, which the item list,
 * the checks, the parameter editor and save all reach by row index. Its items and the list's rows
 * must therefore stay in step.
 */
#include "packages/kcp/kcp_tab.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/file_io.h"
#include "common/gbk.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "config/element_io.h"
#include "form/main_form.h"
#include "packages/kcp/package_values.h"
#include "packages/package_file.h"
#include "packages/package_name.h"

namespace kelm {
namespace {

// Used for rows without a parseable order, so they sort after every ordered row whose order is
// below 999.
constexpr int kManualOrder = 999;

void Tell(TMainForm& form, const std::string& text) {
  if (form.ui) form.ui->ShowMessage(text);
}

std::string SubItem(const TListItem& row, int index) {
  // A missing sub item reads as empty text, which ParseInt32 rejects, so that row has no order.
  return index < static_cast<int>(row.SubItems.size()) ? row.SubItems[static_cast<std::size_t>(index)]
                                                       : std::string();
}

bool HasOrder(const TListItem& row) { return config::ParseInt32(SubItem(row, package_row::kOrder)).has_value(); }

bool FromSeal(const TListItem& row) { return SubItem(row, package_row::kSource) == kSealSource; }

void AddRow(TMainForm& form, const std::string& name, const char* source, const std::string& fileName) {
  form.LstVwCMPackage.AddItem({name, {"", source, fileName}, false});
}

void SetOrder(TMainForm& form, int row, std::optional<int> order) {
  form.LstVwCMPackage.SetSubItem(row, package_row::kOrder, order ? std::to_string(*order) : std::string());
}

// The folder's package files by name: (name without ".kcp", file name).
std::vector<std::pair<std::string, std::string>> FolderPackages(const std::string& appDir) {
  std::vector<std::pair<std::string, std::string>> found;
  std::error_code ec;
  const std::filesystem::path folder = PathFromUtf8(JoinAppPath(appDir, "\\customize"));
  // Any error, including a missing folder, ends the walk quietly with the files found so far.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string file = Utf8FromPath(it->path().filename());
    std::string extension = FileExtensionOf(file);
    // Lowercases only ASCII letters so ".KCP" matches; other bytes of the name are left as they
    // are.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    // At least one character must come before the extension: "b.KCP" gives ("b", "b.KCP").
    if (extension != ".kcp" || file.size() <= 4) continue;
    found.emplace_back(file.substr(0, file.size() - 4), file);
  }
  std::sort(found.begin(), found.end());
  return found;
}

std::optional<int> SelectedRow(TMainForm& form) {
  const int row = form.LstVwCMPackage.Selected;
  // A busy form counts as having no selection, which blocks every action that depends on one.
  if (form.Busy || row < 0 || row >= form.LstVwCMPackage.Count()) return std::nullopt;
  return row;
}

// The selected row with an order, outside the bundle; the bundle message
// for a bundle row.
std::optional<int> SelectedOwnRow(TMainForm& form) {
  const auto row = SelectedRow(form);
  if (!row) return std::nullopt;
  if (FromSeal(form.LstVwCMPackage.Item(*row))) {
    Tell(form, kNotInSealMessage);
    return std::nullopt;
  }
  return row;
}

// Swaps the selected row's order with the row whose order is one lower
// (step -1) or higher (step +1).
void MoveOrder(TMainForm& form, int step) {
  const auto row = SelectedOwnRow(form);
  if (!row || !HasOrder(form.LstVwCMPackage.Item(*row))) return;
  // For example, moving order 3 up (step -1) looks for the row with order 2 and swaps them. With
  // no such row nothing changes.
  const int order = PackageOrder(form.LstVwCMPackage.Item(*row));
  TListView& list = form.LstVwCMPackage;
  for (int other = 0; other < list.Count(); ++other) {
    if (!HasOrder(list.Item(other)) || PackageOrder(list.Item(other)) != order + step) continue;
    // A bundle row at the target order blocks the swap, and neither order is changed.
    if (FromSeal(list.Item(other))) {
      Tell(form, kNotInSealMessage);
      return;
    }
    SetOrder(form, *row, order + step);
    SetOrder(form, other, order);
    list.Sort();
    return;
  }
}

void ClearOpenedPackage(TMainForm& form) {
  form.CMPParamEditor.Abandon();
  form.OpenedCMPackage.reset();
  for (TEdit* edit : {&form.EdCMPFile, &form.EdCMPName, &form.EdCMPAuthor}) edit->SetText("");
  form.EdCMPDescription.SetText("");
  form.LstVwCMItems.ClearItems();
  // Until a package opens both buttons answer that none is.
  form.BtnCustomizeApply.SetEnabled(true);
  form.BtnCustomizeSave.SetEnabled(true);
  form.LstVwCMItems.SetEnabled(true);
}

// Every parameter column the package needs, and no more.
void ShowPackage(TMainForm& form, const OpenedPackage& opened) {
  const CustomModifyPackage& package = opened.package;
  form.EdCMPFile.SetText(opened.shownPath);
  form.EdCMPName.SetText(package.PackageName);
  form.EdCMPAuthor.SetText(package.PackageAuthor);
  form.EdCMPDescription.SetText(package.PackageDiscription);
  std::size_t params = 0;
  // Sized to the item with the most parameters: items with 2 and 3 parameters give columns 参数1 to
  // 参数3.
  for (const CustomModifyItem& item : package.Items) params = std::max(params, item.Params.size());
  std::vector<TListColumn> columns = {form.LstVwCMItems.Columns.front()};
  for (std::size_t k = 0; k < params; ++k) columns.push_back({"参数" + std::to_string(k + 1), 120, 100, 300});
  form.LstVwCMItems.SetColumns(std::move(columns));
  for (const CustomModifyItem& item : package.Items) {
    TListItem row{item.Caption, {}, item.Enabled};
    for (const CustomModifyParam& param : item.Params) row.SubItems.push_back(ParamCellText(param));
    form.LstVwCMItems.AddItem(std::move(row));
  }
  form.BtnCustomizeApply.SetEnabled(true);
  // A package that is not configurable can still be applied, but it cannot be edited or saved.
  form.BtnCustomizeSave.SetEnabled(opened.configurable);
  form.LstVwCMItems.SetEnabled(opened.configurable);
}

std::string BaseName(const std::string& path) {
  // When there is no separator, npos + 1 wraps to 0 and the whole path is kept, so "pack.seal"
  // gives "pack".
  std::string name = path.substr(path.find_last_of("\\/") + 1);
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

void SetAllChecks(TMainForm& form, int mode) {
  TListView& list = form.LstVwCMItems;
  for (int row = 0; row < list.Count(); ++row)
    list.SetChecked(row, mode == 0 ? true : mode == 1 ? false : !list.Item(row).Checked);
}

}  // namespace

int PackageOrder(const TListItem& row) {
  return config::ParseInt32(SubItem(row, package_row::kOrder)).value_or(kManualOrder);
}

int LstVwCMPackageCompare(const TListItem& a, const TListItem& b) {
  return CompareInts(PackageOrder(a), PackageOrder(b));
}

void ListCustomPackages(TMainForm& form) {
  form.LstVwCMPackage.ClearItems();
  for (const auto& [name, file] : FolderPackages(form.AppDir)) AddRow(form, name, kFolderSource, file);
}

void ListSealPackages(TMainForm& form) {
  form.LstVwCMPackage.ClearItems();
  const SealObject& seal = form.CurrentSeal;
  for (const SealPackageEntry& entry : seal.Packages) AddRow(form, entry.Name, kSealSource, "");
  if (!seal.UseCustomPackages) return;
  for (const auto& [name, file] : FolderPackages(form.AppDir)) {
    bool hidden = false;
    for (const SealPackageEntry& entry : seal.Packages) hidden = hidden || SameNameIgnoringCase(entry.Name, name);
    if (!hidden) AddRow(form, name, kFolderSource, file);
  }
}

void ListPackages(TMainForm& form) {
  if (form.SealMode)
    ListSealPackages(form);
  else
    ListCustomPackages(form);
}

void SpBtnCMPRefreshClick(TMainForm& form) {
  if (form.Busy) return;
  TListView& list = form.LstVwCMPackage;
  // Sorting first puts the ordered names into ordered by their current order.
  list.Sort();
  std::vector<std::string> ordered;
  for (const TListItem& row : list.Items())
    if (HasOrder(row)) ordered.push_back(row.Caption);
  ListPackages(form);
  // After the rebuild, each previously ordered name found again gets its position in the old sort
  // plus one. Names are matched regardless of letter case.
  for (std::size_t k = 0; k < ordered.size(); ++k)
    for (int row = 0; row < list.Count(); ++row)
      if (SameNameIgnoringCase(list.Item(row).Caption, ordered[k])) {
        SetOrder(form, row, static_cast<int>(k) + 1);
        break;
      }
  list.Sort();
}

void SpBtnCMPAutoClick(TMainForm& form) {
  const auto row = SelectedOwnRow(form);
  if (!row || HasOrder(form.LstVwCMPackage.Item(*row))) return;
  int next = 1;
  for (const TListItem& r : form.LstVwCMPackage.Items())
    if (HasOrder(r)) next = std::max(next, PackageOrder(r) + 1);
  SetOrder(form, *row, next);
  form.LstVwCMPackage.Sort();
}

void SpBtnCMPManualClick(TMainForm& form) {
  const auto row = SelectedOwnRow(form);
  if (!row || !HasOrder(form.LstVwCMPackage.Item(*row))) return;
  TListView& list = form.LstVwCMPackage;
  const int order = PackageOrder(list.Item(*row));
  SetOrder(form, *row, std::nullopt);
  // Closes the gap left behind, so removing 2 from 1, 2, 3 leaves 1, 2.
  for (int r = 0; r < list.Count(); ++r)
    if (HasOrder(list.Item(r)) && PackageOrder(list.Item(r)) > order) SetOrder(form, r, PackageOrder(list.Item(r)) - 1);
  list.Sort();
}

void SpBtnCMPUpGradeClick(TMainForm& form) { MoveOrder(form, -1); }
void SpBtnCMPDownGradeClick(TMainForm& form) { MoveOrder(form, +1); }

std::string ValuesRefusedMessage(const OpenedPackage& package) {
  return "自定义包" + package.name + "的参数文件中有错误的数值，未载入其中的设置！";
}

OpenedPackage OpenListedPackage(TMainForm& form, int row, bool* valuesRefused) {
  if (valuesRefused) *valuesRefused = false;
  const TListItem item = form.LstVwCMPackage.Item(row);
  OpenedPackage opened;
  opened.name = item.Caption;
  // Bundle rows are read from the bundle only in seal mode. All other rows read the folder file
  // named in the row, falling back to the caption plus ".kcp".
  if (form.SealMode && FromSeal(item)) {
    const SealPackageEntry* entry = form.CurrentSeal.FindPackage(item.Caption);
    if (!entry) throw PackageOpenError(kPackageMissing);
    opened.fromSeal = true;
    opened.configurable = entry->Configurable;
    opened.fileBytes = entry->GetStream();
    const std::string bundle = form.CurrentSeal.FilePath;
    // This path is only for display; the bytes come from the entry's stream.
    opened.shownPath = JoinAppPath(bundle, "\\" + item.Caption + ".kcp");
    // Apart from the folder's values files: its own extension and the bundle's name.
    if (opened.configurable && IsSafePackageName(item.Caption))
      opened.valuesPath =
          JoinAppPath(form.AppDir, "\\customize\\" + item.Caption + "@" + BaseName(bundle) + ".kcsv");
  } else {
    std::string file = SubItem(item, package_row::kFileName);
    if (file.empty()) file = item.Caption + ".kcp";
    opened.shownPath = JoinAppPath(form.AppDir, "\\customize\\" + file);
    // The values file is the package file name plus "v", so "b.kcp" gives "b.kcpv".
    opened.valuesPath = JoinAppPath(form.AppDir, "\\customize\\" + file + "v");
    try {
      opened.fileBytes = ReadPackageFile(JoinAppPath(form.AppDir, "\\customize\\" + file));
    } catch (const PackageFileError&) {
      throw PackageOpenError(kPackageUnreadable);
    }
  }
  try {
    opened.package = CustomModifyPackageFromBytes(opened.fileBytes);
  } catch (const std::exception&) {
    throw PackageOpenError(kPackageUnreadable);
  }
  if (!opened.valuesPath.empty()) {
    if (const auto text = ReadFileBytes(opened.valuesPath, kMaxValuesFileBytes)) {
      auto items = WithPackageValues(*text, opened.package.Items);
      // Refused values leave every item as decoded. The caller learns of it only through
      // valuesRefused, which may be null.
      if (items)
        opened.package.Items = std::move(*items);
      else if (valuesRefused)
        *valuesRefused = true;
    }
  }
  return opened;
}

void LstVwCMPackageDblClick(TMainForm& form) {
  const auto row = SelectedRow(form);
  if (!row) return;
  // Cleared before opening, so a failed open leaves the panel empty instead of showing the
  // previous package.
  ClearOpenedPackage(form);
  bool valuesRefused = false;
  try {
    form.OpenedCMPackage = OpenListedPackage(form, *row, &valuesRefused);
  } catch (const PackageOpenError& e) {
    Tell(form, e.what());
    return;
  }
  ShowPackage(form, *form.OpenedCMPackage);
  // Shown after ShowPackage, so the package is already visible behind the message.
  if (valuesRefused) Tell(form, ValuesRefusedMessage(*form.OpenedCMPackage));
}

void LstVwCMItemsChange(TMainForm& form, int row) {
  if (!form.OpenedCMPackage || row < 0) return;
  std::vector<CustomModifyItem>& items = form.OpenedCMPackage->package.Items;
  // The row index matches the item index because ShowPackage adds one row per item, in order.
  if (static_cast<std::size_t>(row) < items.size()) items[static_cast<std::size_t>(row)].Enabled = form.LstVwCMItems.Item(row).Checked;
}

void NCheckAllClick(TMainForm& form) { SetAllChecks(form, 0); }
void NCheckNoneClick(TMainForm& form) { SetAllChecks(form, 1); }
void NCheckReverseClick(TMainForm& form) { SetAllChecks(form, 2); }

void BtnCustomizeSaveClick(TMainForm& form) {
  if (form.Busy) return;
  if (form.EdCMPFile.Text().empty() || !form.OpenedCMPackage) {
    Tell(form, kNoPackageOpen);
    return;
  }
  const OpenedPackage& opened = *form.OpenedCMPackage;
  // For a package that is not configurable, or one without a values path, save does nothing and
  // shows no message.
  if (!opened.configurable || opened.valuesPath.empty()) return;
  try {
    // Writes every item's values as text, replacing the file as a whole, so a failure leaves the
    // message as the only change.
    WriteFileAtomically(opened.valuesPath, PackageValuesText(opened.package.Items));
  } catch (const FileError& e) {
    Tell(form, std::string("保存失败：") + e.what());
    return;
  }
  Tell(form, kSaved);
}

TControl* OpenCMPParamEditor(TMainForm& form, int row, int column, CellRect cell, int pageHeight) {
  if (form.Busy || !form.OpenedCMPackage || !form.OpenedCMPackage->configurable) return nullptr;
  // Looks the parameter up again on each call, so the editor never keeps a pointer into an items
  // vector that may have changed. It gets null once the package is closed.
  const auto param = [&form, row, column]() -> CustomModifyParam* {
    if (!form.OpenedCMPackage || row < 0 || column < 1) return nullptr;
    auto& items = form.OpenedCMPackage->package.Items;
    if (static_cast<std::size_t>(row) >= items.size()) return nullptr;
    auto& params = items[static_cast<std::size_t>(row)].Params;
    const std::size_t k = static_cast<std::size_t>(column - 1);
    return k < params.size() ? &params[k] : nullptr;
  };
  // Refuses cells outside a parameter, such as the caption in column 0 or a column past the item's
  // own parameters.
  if (!param()) return nullptr;
  return form.CMPParamEditor.Open(param, row, column, cell, pageHeight, form.ui, form.ColorDialogGH);
}

void RebuildCMPParamCell(TMainForm& form, int row, int column) {
  if (!form.OpenedCMPackage || row < 0 || row >= form.LstVwCMItems.Count()) return;
  const auto& params = form.OpenedCMPackage->package.Items[static_cast<std::size_t>(row)].Params;
  // Column minus FirstParamColumn gives the sub item index: with 1 as first column, column 2 is
  // sub item 1, the second parameter.
  const std::size_t k = static_cast<std::size_t>(column - form.CMPParamEditor.FirstParamColumn);
  if (k < params.size()) form.LstVwCMItems.SetSubItem(row, static_cast<int>(k), ParamCellText(params[k]));
}

}  // namespace kelm
