/*
 * Connects the effect tab's controls on a form to their handlers. The refresh, export and import
 * buttons click only while the form is not busy. Six move buttons shift the selection by fixed row
 * counts. The parameter editor callbacks rebuild edited cells and refill list choices. Every
 * lambda captures the form by reference.
 */
#include "packages/effect/wiring.h"

#include <utility>

#include "form/main_form.h"
#include "packages/effect/effect_list.h"
#include "packages/effect/effect_tab.h"

namespace kelm {

void WireEffectTab(TMainForm& form) {
  form.LstVwSkillEffect.OnCompare = TMainForm::LstVwCompare;
  using Handler = void (*)(TMainForm&);
  const std::pair<TSpeedButton*, Handler> buttons[] = {
      {&form.SpBtnEffectRefresh, SpBtnEffectRefreshClick},
      {&form.SpBtnEffectExport, SpBtnEffectExportClick},
      {&form.SpBtnEffectImport, SpBtnEffectImportClick},
  };
  for (const auto& [button, handler] : buttons) {
    // Busy is read at each click, not when the handlers are wired.
    button->CanClick = [&form] { return !form.Busy; };
    // The handler is copied into the lambda because the buttons array is local and is gone once
    // this function returns.
    button->OnClick = [&form, h = handler] { h(form); };
  }
  const std::pair<TSpeedButton*, int> moves[] = {
      {&form.SpBtnItemUpW, -10000}, {&form.SpBtnItemUpQ, -1000},  {&form.SpBtnItemUpB, -100},
      {&form.SpBtnItemDownB, 100},  {&form.SpBtnItemDownQ, 1000}, {&form.SpBtnItemDownW, 10000},
  };
  // For example, SpBtnItemDownQ moves the selection 1000 rows down; rows is copied for the same
  // reason as the handler.
  for (const auto& [button, rows] : moves) button->OnClick = [&form, rows = rows] { MoveEffectSelection(form, rows); };

  form.SkillEffectParamEditor.OnStored = [&form](int row, int column) { RebuildEffectParamCell(form, row, column); };
  // Both tabs' list editors offer the program's current lists for their keys.
  const auto refresh = [&form](CustomModifyParam& param) { FillEffectValueList(form, param); };
  form.SkillEffectParamEditor.RefreshList = refresh;
  form.CMPParamEditor.RefreshList = refresh;
}

}  // namespace kelm
