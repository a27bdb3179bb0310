#include "gui/city_window.h"

#include <QBoxLayout>
#include <QGridLayout>

namespace kelm::gui {

CityWindow::CityWindow(TEditorCityForm& form, ViewBuilder& builder, QWidget* parent)
    : RecordDialogWindow(form, builder, parent, false) {
  auto* outer = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  columns->setSpacing(8);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  for (TGroupBox* group : {&form.GbxBase, &form.GbxStore, &form.GbxRaw}) left->addWidget(builder.Build(*group, this));
  right->addWidget(builder.Build(form.GbxEquip, this));
  right->addWidget(GroupOfRows(form.GbxFeature, {{&form.LblSpecialty, &form.CkBxQA, &form.CkBxJI, &form.CkBxNU,
                                                  &form.CkBxQI, &form.CkBxWP, &form.CkBxSP, &form.BtnBigCity},
                                                 {&form.LblProperty, &form.CkBxPropSM, &form.CkBxPropSG,
                                                  &form.CkBxPropXS, &form.CkBxPropXM},
                                                 {&form.CkBxPropJZ, &form.CkBxPropYS, &form.CkBxPropJY,
                                                  &form.CkBxPropMH}}));
  right->addWidget(GroupOfRows(form.GbxState, {{&form.LblStat, &form.CkBxStatPlag, &form.CkBxStatLcst,
                                                &form.CkBxStatHvst},
                                               {&form.LblBook, &form.CkBxBookPlag, &form.CkBxBookLcst,
                                                &form.CkBxBookHvst},
                                               {&form.LblDone, &form.CkBxCheck, &form.CkBxTrade, &form.CkBxTrain},
                                               {&form.CkBxUseless}}));
  right->addWidget(builder.Build(form.GbxFacility, this));
  left->addStretch(1);
  right->addStretch(1);
  columns->addLayout(left, 1);
  columns->addLayout(right, 1);
  outer->addLayout(columns, 1);
  outer->addLayout(ButtonRow());
  Finish();
  FinishDialog();
  SetStep(form.EdPrice, 10);
}

}  // namespace kelm::gui
