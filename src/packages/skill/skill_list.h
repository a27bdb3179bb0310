#pragma once
// The operations of the skill tab on LstVwSkill: its popup menu (create,
// modify, delete), the double click that modifies, and the buttons that
// restore a row's defaults and export or import the whole table. Each one
// works on the first selected row and does nothing while the window is busy
// (Apply, a load or a save lets the window's events run).

#include <optional>
#include <string>
#include <vector>

#include "common/list_item.h"
#include "form/controls.h"

namespace kelm {

class TMainForm;

inline constexpr const char* kSkillTableFull = "组合特技数量已满，无法再次新增！";
inline constexpr const char* kAskDeleteSkill = "删除后无法恢复，确定要删除选中特技么？";
inline constexpr const char* kOriginalSkillKept = "不能删除100号以前的原始特技！";
inline constexpr const char* kAskRestoreSkill = "选中特技当前的配置将丢失，确定要初始化选中特技么？";

// The number of a row: its caption when that is the decimal text of a
// number 0..999 (no sign, no leading zero), else nothing.
std::optional<int> SkillNumberOf(const TListItem& row);
// The first row whose caption is the number's decimal text; -1 for none.
int FindSkillRow(const TListView& list, int number);
// The lowest number 0..999 that no row has.
std::optional<int> LowestFreeSkillNumber(const TListView& list);
// The row restoring defaults gives skill `number`: its default line for the
// game's own skills and 255, else a new skill's row.
TListItem DefaultSkillRow(int number);

void NSkillCreateClick(TMainForm& form);
void NSkillModifyClick(TMainForm& form);
void NSkillDeleteClick(TMainForm& form);
// Modify and delete are offered exactly when a row is selected.
void PopMenuSkillPopup(TMainForm& form);
void SpBtnSkillDefaultClick(TMainForm& form);
void SpBtnSkillExportClick(TMainForm& form);
void SpBtnSkillImportClick(TMainForm& form);

}  // namespace kelm
