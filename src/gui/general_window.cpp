/*
 * Builds the general dialog's window by hand: the header panel over the page control, then the
 * buttons. It makes the five experience edits step by 100 and shows the portrait and 3D-figure
 * pictures in their panels.
 */
#include "gui/general_window.h"

#include <QBoxLayout>

namespace kelm::gui {

GeneralWindow::GeneralWindow(TEditorGeneralForm& form, ViewBuilder& builder, QWidget* parent)
    : RecordDialogWindow(form, builder, parent, false) {
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(builder.Build(form.PnlHeader, this));
  outer->addWidget(builder.Build(form.PageCtrl, this), 1);
  outer->addLayout(ButtonRow());
  Finish();
  FinishDialog();
  for (TSpinEdit* exp : {&form.EdTSExp, &form.EdWLExp, &form.EdZLExp, &form.EdZZExp, &form.EdMLExp})
    SetStep(*exp, 100);
  ShowPictures(form.PnlPhoto1, {&form.ImgPhoto1});
  ShowPictures(form.PnlPhoto2, {&form.ImgPhoto2});
  ShowPictures(form.Pnl3DModel,
               {&form.Img3DCape, &form.Img3DShoe, &form.Img3DHand, &form.Img3DBody, &form.Img3DFace, &form.Img3DHead});
}

}  // namespace kelm::gui
