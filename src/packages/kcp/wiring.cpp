/*
 * Connects the tab's controls to their handlers. The five speed buttons and the three popup menu
 * entries share the form void(TMainForm&) and are bound from tables. The lists, the save button,
 * the parameter editor and the apply button get their own lambdas.
 */
#include "packages/kcp/wiring.h"

#include "form/main_form.h"
#include "packages/kcp/kcp_tab.h"

namespace kelm {

void WireKcpTab(TMainForm& form, HeldWrites held) {
  using Handler = void (*)(TMainForm&);
  const std::pair<TSpeedButton*, Handler> buttons[] = {
      {&form.SpBtnCMPRefresh, SpBtnCMPRefreshClick}, {&form.SpBtnCMPAuto, SpBtnCMPAutoClick},
      {&form.SpBtnCMPUpGrade, SpBtnCMPUpGradeClick}, {&form.SpBtnCMPDownGrade, SpBtnCMPDownGradeClick},
      {&form.SpBtnCMPManual, SpBtnCMPManualClick},
  };
  // Each lambda holds the form by reference and a copy of the function pointer, so it needs
  // nothing from the local table later.
  for (const auto& [button, handler] : buttons) button->OnClick = [&form, h = handler] { h(form); };
  form.LstVwCMPackage.OnCompare = LstVwCMPackageCompare;
  form.LstVwCMPackage.OnDblClick = [&form] { LstVwCMPackageDblClick(form); };
  form.LstVwCMItems.OnChange = [&form](int row) { LstVwCMItemsChange(form, row); };
  const std::pair<const char*, Handler> entries[] = {
      {"NCheckAll", NCheckAllClick}, {"NCheckNone", NCheckNoneClick}, {"NCheckReverse", NCheckReverseClick}};
  for (const auto& [name, handler] : entries)
    if (TMenuItem* item = form.PopMenuCMP.Find(name)) item->OnClick = [&form, h = handler] { h(form); };
  form.BtnCustomizeSave.OnClick = [&form] { BtnCustomizeSaveClick(form); };
  // The hold is moved into the apply lambda, which owns it from here on.
  form.BtnCustomizeApply.OnClick = [&form, held = std::move(held)] { BtnCustomizeApplyClick(form, held); };
  form.CMPParamEditor.OnStored = [&form](int row, int column) { RebuildCMPParamCell(form, row, column); };
}

}  // namespace kelm
