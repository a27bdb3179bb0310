#include "rules/army/status_wiring.h"

#include "form/main_form.h"

namespace kelm {

void WireArmyStatus(TMainForm& /*form*/) {}

}  // namespace kelm
