#include "rules/tactics/wiring.h"

#include "form/main_form.h"

namespace kelm {

void WireTacticsTab(TMainForm& /*form*/) {}

}  // namespace kelm
