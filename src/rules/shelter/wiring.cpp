#include "rules/shelter/wiring.h"

#include "form/main_form.h"

namespace kelm {

void WireShelterTab(TMainForm& /*form*/) {}

}  // namespace kelm
