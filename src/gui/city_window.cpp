/*
 * Builds the city dialog's window by hand. The base, store and raw groups go in the left column.
 * The right column holds the equipment group, then the feature and state groups passed with their
 * controls to GroupOfRows in nested lists, then the facility group. ArrangeInColumns adds the
 * button row and finishes the dialog. After that, the price spin edit's arrow step is set.
 */
#include "gui/city_window.h"

namespace kelm::gui {

CityWindow::CityWindow(TEditorCityForm& form, ViewBuilder& builder, QWidget* parent)
    : RecordDialogWindow(form, builder, parent, false) {
  std::vector<QWidget*> left;
  for (TGroupBox* group : {&form.GbxBase, &form.GbxStore, &form.GbxRaw}) left.push_back(builder.Build(*group, this));
  std::vector<QWidget*> right{builder.Build(form.GbxEquip, this)};
  // The controls go in the order of the inner lists; for example, the feature group's first list
  // is the specialty label, six check boxes and the big-city button.
  right.push_back(GroupOfRows(form.GbxFeature, {{&form.LblSpecialty, &form.CkBxQA, &form.CkBxJI, &form.CkBxNU,
                                                 &form.CkBxQI, &form.CkBxWP, &form.CkBxSP, &form.BtnBigCity},
                                                {&form.LblProperty, &form.CkBxPropSM, &form.CkBxPropSG,
                                                 &form.CkBxPropXS, &form.CkBxPropXM},
                                                {&form.CkBxPropJZ, &form.CkBxPropYS, &form.CkBxPropJY,
                                                 &form.CkBxPropMH}}));
  right.push_back(GroupOfRows(form.GbxState, {{&form.LblStat, &form.CkBxStatPlag, &form.CkBxStatLcst,
                                               &form.CkBxStatHvst},
                                              {&form.LblBook, &form.CkBxBookPlag, &form.CkBxBookLcst,
                                               &form.CkBxBookHvst},
                                              {&form.LblDone, &form.CkBxCheck, &form.CkBxTrade, &form.CkBxTrain},
                                              {&form.CkBxUseless}}));
  right.push_back(builder.Build(form.GbxFacility, this));
  ArrangeInColumns(left, right);
  // Comes last because SetStep finds the spin box through the builder and does nothing until the
  // view exists.
  SetStep(form.EdPrice, 10);
}

}  // namespace kelm::gui
