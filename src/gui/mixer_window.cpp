/*
 * Builds the state-title dialog window: the form's page control stretched above the button row,
 * then Finish, the tech tree placed, FinishDialog, and the two exclusive drop-downs set to show up
 * to 20 entries before scrolling.
 */
#include "gui/mixer_window.h"

#include <QBoxLayout>
#include <QComboBox>

#include "gui/tech_tree_view.h"

namespace kelm::gui {

MixerWindow::MixerWindow(TEditorMixerForm& form, ViewBuilder& builder, QWidget* parent)
    : RecordDialogWindow(form, builder, parent, false) {
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(builder.Build(form.PageCtrl, this), 1);
  outer->addLayout(ButtonRow());
  Finish();
  PlaceTechTree(form.Techs, builder);
  FinishDialog();
  for (TComboBox* box : {&form.CbBxExclusive1, &form.CbBxExclusive2})
    if (auto* view = qobject_cast<QComboBox*>(builder.ViewOf(*box))) view->setMaxVisibleItems(20);
}

}  // namespace kelm::gui
