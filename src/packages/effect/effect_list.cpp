/*
 * Loads the skill-effect packages into the main window's effect table and the rows of
 * LstVwSkillEffect, and fills the value lists of parameters that follow the program's own lists.
 * LoadEffectPackages empties the table, the rows and the parameter columns, then runs
 * LoadEffectConfig on each package file in order. Each file stores its effects by number and edits
 * a copy of the rows that is set back once. After the last file the rows are sorted, the
 * "ValueList" parameters are refilled, and every row is rebuilt from its effect. EffectOfRow ties
 * a row back to its effect through the row's caption.
 */
#include "packages/effect/effect_list.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <span>

#include "common/file_io.h"
#include "common/hex.h"
#include "common/paths.h"
#include "config/element_io.h"
#include "form/busy.h"
#include "form/main_form.h"
#include "packages/package_file.h"

namespace kelm {
namespace {

// Parameter k of an effect sits in column k + 3 and in SubItems[k + 2].
constexpr int kFixedColumns = 3;  // number, name, description

void Tell(TMainForm& form, const std::string& text) {
  if (form.ui) form.ui->ShowMessage(text);
}

// A parameter column for parameter j while the list has no more than j + 3.
void AddParamColumns(TListView& list, std::size_t params) {
  // Columns are only added here, so the list gets as many parameter columns as the effect with the
  // most parameters has; e.g. an effect with 2 parameters, then one with 4, gives 5 columns and
  // then 7 (参数1 to 参数4).
  for (std::size_t j = 0; j < params; ++j)
    if (list.Columns.size() <= j + kFixedColumns)
      list.AddColumn({"参数" + std::to_string(j + 1), 120, 100, 300});
}

void ShowAbsentPackages(TMainForm& form, const std::vector<std::string>& absent) {
  // When no package is absent the label is emptied and hidden, so a reload that finds every file
  // clears an earlier warning.
  if (absent.empty()) {
    form.LbEffectMissing.SetCaption("");
    form.LbEffectMissing.SetVisible(false);
    return;
  }
  std::string names;
  // Each name drops its first character (the leading backslash of its kEffectPackageFiles entry)
  // before NativePath, and names are joined with "、".
  for (const std::string& file : absent) names += (names.empty() ? "" : "、") + NativePath(file.substr(1));
  form.LbEffectMissing.SetCaption("未找到特技效果配置文件：" + names +
                                  "（放入程序文件夹后点击“重新加载”即可载入）");
  form.LbEffectMissing.SetVisible(true);
}

// A checked status row is named by its caption; an unchecked one by its 1-based position, e.g. row
// 2 gives "- 3 -".
std::string StatusName(const TListItem& row, int position) {
  return row.Checked ? row.Caption : "- " + std::to_string(position + 1) + " -";
}

}  // namespace

std::string EffectFileFailedMessage(const std::string& path) { return "读取特技效果配置文件" + path + "失败！"; }

TListItem SkillEffectRowOf(const SkillEffectItem& effect) {
  TListItem row{std::to_string(effect.SkillEffectIndex), {effect.SkillEffectName, effect.SkillEffectDescription}, false};
  for (const CustomModifyParam& param : effect.Params) row.SubItems.push_back(ParamCellText(param));
  return row;
}

// Scans from the top for an exact caption, so a caption "007" never matches 7.
int FindEffectRow(const TListView& list, int number) {
  const std::string caption = std::to_string(number);
  for (int row = 0; row < list.Count(); ++row)
    if (list.Item(row).Caption == caption) return row;
  return -1;
}

const SkillEffectItem* EffectOfRow(const TMainForm& form, int row) {
  // An out-of-range row, including -1 for no selection, gives nullptr without touching the list.
  if (row < 0 || row >= form.LstVwSkillEffect.Count()) return nullptr;
  const std::string& caption = form.LstVwSkillEffect.Item(row).Caption;
  const auto number = config::ParseInt32(caption);
  // Rows are captioned with the number's own text; no other text names it.
  if (!number || std::to_string(*number) != caption) return nullptr;
  // Find also gives nullptr for an empty slot or a number outside 0 to 59999.
  return form.SkillEffects.Find(*number);
}

SkillEffectItem* EffectOfRow(TMainForm& form, int row) {
  // Reuses the const lookup; the form passed here is non-const, and so is the table the result
  // points into.
  return const_cast<SkillEffectItem*>(EffectOfRow(static_cast<const TMainForm&>(form), row));
}

EffectFileLoad LoadEffectConfig(TMainForm& form, const std::string& path) {
  const FileRead read = ReadRegularFile(NativePath(path), kMaxPackageFileBytes);
  // Only a missing file is absent and silent; every other read failure goes on to the catch below.
  if (read.failure == ReadFailure::kMissing) return EffectFileLoad::kAbsent;
  SkillEffectPackage package;
  try {
    // Throwing inside the try gives an unreadable file the same message and kFailed result as a
    // file that is no skill-effect package.
    if (!read.bytes) throw PackageFileError(path);
    package = SkillEffectPackageFromBytes(*read.bytes);
  } catch (const std::exception&) {
    Tell(form, EffectFileFailedMessage(path));
    return EffectFileLoad::kFailed;
  }
  // The rows change in one go, so a shown list is redrawn once per file.
  TListView& list = form.LstVwSkillEffect;
  // The rows are edited on a copy and set once below, however many effects the file holds.
  std::vector<TListItem> rows = list.Items();
  for (SkillEffectItem& effect : package.Items) {
    const std::int32_t number = effect.SkillEffectIndex;
    if (number < 0) {
      Tell(form, "无法加载特技效果编号小于0的特技效果, ID = " + std::to_string(number));
      continue;
    }
    // Numbers are checked before Store, which would give nullptr for them; this keeps the
    // dereference on the next lines valid.
    if (!EffectTable::HasSlot(number)) {
      Tell(form, "无法加载特技效果编号大于60000的特技效果, ID = " + std::to_string(number));
      continue;
    }
    // Checked before Store, because afterwards the slot is always filled; it decides whether an
    // existing row is searched for.
    const bool replaces = form.SkillEffects.Find(number) != nullptr;
    const SkillEffectItem& stored = *form.SkillEffects.Store(std::move(effect));
    AddParamColumns(list, stored.Params.size());
    // A number loaded again keeps one row, the later effect's.
    const std::string caption = std::to_string(number);
    // Only a replaced number searches the rows; e.g. if OriginalEffect and CustomizeEffect both
    // hold effect 12, the second load finds row "12" and overwrites it instead of adding a second
    // row.
    auto row = replaces ? std::find_if(rows.begin(), rows.end(), [&](const TListItem& r) { return r.Caption == caption; })
                        : rows.end();
    if (row != rows.end())
      *row = SkillEffectRowOf(stored);
    else
      rows.push_back(SkillEffectRowOf(stored));
  }
  list.SetItems(std::move(rows));
  return EffectFileLoad::kLoaded;
}

EffectPackagesLoad LoadEffectPackages(TMainForm& form) {
  BusyScope busy(form);
  // Abandons any open parameter editor before the table it edits is emptied.
  form.SkillEffectParamEditor.Abandon();
  form.SkillEffects.Clear();
  TListView& list = form.LstVwSkillEffect;
  list.ClearItems();
  // Drops the parameter columns beyond the fixed three, so AddParamColumns builds them again for
  // the packages loaded now.
  if (list.Columns.size() > kFixedColumns)
    list.SetColumns(std::vector<TListColumn>(list.Columns.begin(), list.Columns.begin() + kFixedColumns));
  EffectPackagesLoad result;
  for (const char* file : kEffectPackageFiles) {
    // Each kEffectPackageFiles entry begins with a backslash, so it is appended to AppDir as it
    // stands.
    switch (LoadEffectConfig(form, form.AppDir + file)) {
      case EffectFileLoad::kLoaded: break;
      case EffectFileLoad::kAbsent: result.absent.push_back(file); break;
      case EffectFileLoad::kFailed: ++result.failed; break;
    }
  }
  // Sorted first: the special effects' list follows the rows' order.
  list.CustomSort(TMainForm::LstVwCompare);
  // The value lists are filled only after every package is in and the rows are sorted, because the
  // special-effect list is built from the rows in order.
  RefreshEffectValueLists(form);
  // A choice of a list that follows the program's lists shows its name
  // from that list, not from the package's.
  std::vector<TListItem> rows = list.Items();
  for (int row = 0; row < list.Count(); ++row)
    if (const SkillEffectItem* effect = EffectOfRow(form, row)) rows[static_cast<std::size_t>(row)] = SkillEffectRowOf(*effect);
  // The list is set again only when a rebuilt row differs.
  if (rows != list.Items()) list.SetItems(std::move(rows));
  ShowAbsentPackages(form, result.absent);
  return result;
}

bool FillEffectValueList(const TMainForm& form, std::string_view key, std::vector<std::string>& names,
                         std::vector<std::string>& values) {
  const bool withNormal = key == kStatusWithNormalKey;
  // The two status keys share one path; only the key with the normal state puts "普通" = "00" first.
  if (withNormal || key == kStatusWithoutNormalKey) {
    names.clear();
    values.clear();
    if (withNormal) {
      names.emplace_back("普通");
      values.emplace_back("00");
    }
    const TListView& statuses = form.LstVwStatus;
    for (int i = 0; i < statuses.Count(); ++i) {
      // Status row i gives byte i + 1, so the first status row is 1 and 0 is left for "普通".
      const std::uint8_t status = static_cast<std::uint8_t>(i + 1);
      names.push_back(StatusName(statuses.Item(i), i));
      values.push_back(BytesToHexText(std::span<const std::uint8_t>(&status, 1)));
    }
    return true;
  }
  if (key != kSpecialEffectsKey) return false;
  names.assign({"-2: 无"});
  values.assign({"FF FE"});
  for (int row = 0; row < form.LstVwSkillEffect.Count(); ++row) {
    const SkillEffectItem* effect = EffectOfRow(form, row);
    // Only effects of group 1 enter, in row order.
    if (!effect || effect->SkillEffectGroup != 1) continue;
    const std::int32_t number = effect->SkillEffectIndex;
    // The number as two bytes, low first: e.g. 300 (0x012C) gives 2C then 01; every slot number up
    // to 59999 fits in 16 bits.
    const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(number & 0xFF),
                                   static_cast<std::uint8_t>((number >> 8) & 0xFF)};
    names.push_back(std::to_string(number) + ": " + effect->SkillEffectName);
    values.push_back(BytesToHexText(bytes));
  }
  return true;
}

void FillEffectValueList(const TMainForm& form, CustomModifyParam& param) {
  // The result is not used: a PreList naming none of the three keys leaves the parameter's lists
  // as they were loaded.
  FillEffectValueList(form, param.PreList, param.ItemNames, param.ItemValues);
}

void RefreshEffectValueLists(TMainForm& form) {
  // Walks the stored effects in number order and refills only their "ValueList" parameters.
  form.SkillEffects.ForEach([&form](SkillEffectItem& effect) {
    for (CustomModifyParam& param : effect.Params)
      if (param.Kind() == ParamType::ValueList) FillEffectValueList(form, param);
  });
}

void SpBtnEffectRefreshClick(TMainForm& form) {
  // Nothing happens while the window is busy, without a ui, or when the question is cancelled.
  if (form.Busy || !form.ui || !form.ui->AskOkCancel(kAskReloadEffects)) return;
  const EffectPackagesLoad load = LoadEffectPackages(form);
  // failed counts only files that are there but did not load; absent files are named on the tab
  // instead.
  if (load.failed == 0)
    Tell(form, kEffectsReloaded);
  else
    Tell(form, "重新加载特技效果完成，但有" + std::to_string(load.failed) + "个特技效果配置文件未能载入！");
}

}  // namespace kelm
