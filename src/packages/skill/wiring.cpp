/*
 * Connects the skill tab's list, popup menu and three speed buttons to the skill handlers, each
 * through a lambda that captures the form by reference, so the form must outlive these bindings.
 */
#include "packages/skill/wiring.h"

#include <utility>

#include "form/main_form.h"
#include "packages/skill/skill_list.h"

namespace kelm {

void WireSkillTab(TMainForm& form) {
  form.LstVwSkill.OnCompare = TMainForm::LstVwCompare;
  form.LstVwSkill.OnDblClick = [&form] { NSkillModifyClick(form); };
  form.PopMenuSkill.OnPopup = [&form] { PopMenuSkillPopup(form); };
  const std::pair<const char*, void (*)(TMainForm&)> entries[] = {
      {"NSkillCreate", NSkillCreateClick},
      {"NSkillModify", NSkillModifyClick},
      {"NSkillDelete", NSkillDeleteClick},
  };
  // A name the menu does not find is skipped, leaving that item unbound.
  for (const auto& [name, handler] : entries)
    if (TMenuItem* item = form.PopMenuSkill.Find(name)) item->OnClick = [&form, h = handler] { h(form); };

  const std::pair<TSpeedButton*, void (*)(TMainForm&)> buttons[] = {
      {&form.SpBtnSkillDefault, SpBtnSkillDefaultClick},
      {&form.SpBtnSkillExport, SpBtnSkillExportClick},
      {&form.SpBtnSkillImport, SpBtnSkillImportClick},
  };
  for (const auto& [button, handler] : buttons) {
    // Buttons refuse clicks while the form is Busy.
    button->CanClick = [&form] { return !form.Busy; };
    button->OnClick = [&form, h = handler] { h(form); };
  }
}

}  // namespace kelm
