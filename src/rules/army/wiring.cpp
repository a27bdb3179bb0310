#include "rules/army/wiring.h"

#include "form/main_form.h"
#include "form/option_panels.h"

namespace kelm {

void WireArmyTab(TMainForm& form) {
  // The split of energy decides whether the extra aura may restore command
  // power (the pair sits on the defensive-works tab).
  WirePairSwitch(form.CkBxMoraleAndCommand, form.SpBtnMorale, form.SpBtnCommand);
  form.SpBtnCommand.SetEnabled(form.CkBxMoraleAndCommand.Checked());
  for (TColorPanel* swatch : {&form.PnlComplexCavalryColor0, &form.PnlComplexCavalryColor1,
                              &form.PnlComplexCavalryColor2, &form.PnlComplexCavalryColor3})
    WireColorSwatch(form, *swatch);
}

}  // namespace kelm
