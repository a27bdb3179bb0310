#pragma once
// The combined-skill dialog: number, name, category and level, the
// description, the twelve effect lists in a grid, the six troop kinds in a
// row and the buttons on a white strip at the bottom. It opens centred on
// the screen.

#include "gui/form_window.h"
#include "packages/skill/skill_form.h"

namespace kelm::gui {

class SkillWindow : public FormWindow {
  Q_OBJECT
 public:
  SkillWindow(TSkillForm& form, ViewBuilder& builder, QWidget* parent);

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace kelm::gui
