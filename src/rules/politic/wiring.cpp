#include "rules/politic/wiring.h"

#include "form/main_form.h"

namespace kelm {

void WirePoliticTab(TMainForm& /*form*/) {}

}  // namespace kelm
