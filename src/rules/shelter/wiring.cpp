#include "rules/shelter/wiring.h"

#include "form/main_form.h"
#include "form/option_panels.h"

namespace kelm {

void WireShelterTab(TMainForm& form) {
  // A swatch's click picks its colour through the window's colour dialog.
  for (TColorPanel* swatch : form.AuraSwatches()) WireColorSwatch(form, *swatch);
}

}  // namespace kelm
