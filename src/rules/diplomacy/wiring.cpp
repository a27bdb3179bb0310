#include "rules/diplomacy/wiring.h"

#include "form/main_form.h"

namespace kelm {

void WireDiplomacyTab(TMainForm& /*form*/) {}

}  // namespace kelm
