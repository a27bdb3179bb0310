#pragma once
// The custom package tab's handlers: listing the packages, their load
// order, opening one with its values file, switching its items, editing
// its parameters in place and saving the values file. While the window is
// busy (Apply, a load) the tab's commands do nothing.

#include <stdexcept>
#include <string>

#include "common/list_item.h"
#include "packages/kcp/opened_package.h"
#include "packages/param_editor.h"

namespace kelm {

class TMainForm;

inline constexpr const char* kNotInSealMessage = "不能对Seal文件中自带的自定义包进行此操作！";
inline constexpr const char* kPackageMissing = "自定义包不存在！";
inline constexpr const char* kPackageUnreadable = "读取自定义配置文件失败！";
inline constexpr const char* kNoPackageOpen = "未载入自定义包！";
inline constexpr const char* kSaved = "保存成功";

// Rows of LstVwCMPackage from the customize folder: every file whose
// extension is ".kcp" in any case, by name.
void ListCustomPackages(TMainForm& form);
// The bundle's packages first, then (when it allows them) the folder's,
// unless a bundle package has the same name in any letter case.
void ListSealPackages(TMainForm& form);
// One of the two, by SealMode.
void ListPackages(TMainForm& form);

// A row's load order; 999 for a package loaded by hand.
int PackageOrder(const TListItem& row);
// Ascending load order (rows loaded by hand last).
int LstVwCMPackageCompare(const TListItem& a, const TListItem& b);

void SpBtnCMPRefreshClick(TMainForm& form);
void SpBtnCMPAutoClick(TMainForm& form);
void SpBtnCMPManualClick(TMainForm& form);
void SpBtnCMPUpGradeClick(TMainForm& form);
void SpBtnCMPDownGradeClick(TMainForm& form);

// A package that cannot be opened; the text is its message.
struct PackageOpenError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads the package of a list row from its file or bundle entry, with its
// values file; raises PackageOpenError. valuesRefused tells that the values
// file holds a bad number and was not applied.
OpenedPackage OpenListedPackage(TMainForm& form, int row, bool* valuesRefused);
// The message for a values file that was not applied.
std::string ValuesRefusedMessage(const OpenedPackage& package);

// Opens the selected row's package into the tab.
void LstVwCMPackageDblClick(TMainForm& form);
void LstVwCMItemsChange(TMainForm& form, int row);
void NCheckAllClick(TMainForm& form);
void NCheckNoneClick(TMainForm& form);
void NCheckReverseClick(TMainForm& form);
void BtnCustomizeSaveClick(TMainForm& form);

// Opens the parameter editor of a cell of LstVwCMItems (see ParamEditor),
// and rewrites a cell once the editor stored its value.
TControl* OpenCMPParamEditor(TMainForm& form, int row, int column, CellRect cell, int pageHeight);
void RebuildCMPParamCell(TMainForm& form, int row, int column);

}  // namespace kelm
