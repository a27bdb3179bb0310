#pragma once
// The handlers of the technology tables: the list menus and double clicks
// that create, modify and delete common and exclusive technologies, the
// series dialog with its rename cascade, the grid's menu, the hint of the
// granting-technology spin edits, and the wiring of the whole tab.
//
// Deleting a common technology sets the references to it (prerequisites,
// unlocking technologies) to "-1", so that the next technology given its
// number does not silently take its place in them.

#include <string>

#include "tech/controls.h"

namespace kelm {

class TMainForm;

inline constexpr const char* kCommonTechFull = "公共科技数量已满，无法再次新增！";
inline constexpr const char* kExclusiveTechFull = "专属科技数量已满，无法再次新增！";
inline constexpr const char* kBuiltInTechDelete = "不能删除36号以前的原始科技！";
inline constexpr const char* kAskDeleteCommon = "确定要删除选中公共科技么？";
inline constexpr const char* kAskDeleteExclusive = "确定要删除选中专属科技么？";

void NTechCCreateClick(TMainForm& form);
void NTechCModifyClick(TMainForm& form);
void NTechCDeleteClick(TMainForm& form);
void NTechECreateClick(TMainForm& form);
void NTechEModifyClick(TMainForm& form);
void NTechEDeleteClick(TMainForm& form);
void LstVwTechSDblClick(TMainForm& form);

// The grid's menu, on the panel it opened over.
void PnlTechContextPopup(TMainForm& form, TechPanel& panel);
void NTechDCreateClick(TMainForm& form);
void NTechDModifyClick(TMainForm& form);
void NTechDDeleteClick(TMainForm& form);

// The confirmation of deleting common technology `number`: the question,
// and what becomes of the rows that refer to it.
std::string DeleteCommonQuestion(const TechnicalTab& tab, std::int32_t number);

// The spin edit's hint becomes the name of the technology it holds.
void EdSpinTechMouseMove(TMainForm& form, TSpinEdit& edit);

// CkBxShowExclusiveTech follows CkBxExpandTech.
void CkBxExpandTechClick(TechnicalTab& tab);

// Binds the tab's handlers (menus, double clicks, buttons, grid panels).
void WireTechnicalTab(TMainForm& form);

}  // namespace kelm
