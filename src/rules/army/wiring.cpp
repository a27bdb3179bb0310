#include "rules/army/wiring.h"

#include "form/main_form.h"

namespace kelm {

void WireArmyTab(TMainForm& /*form*/) {}

}  // namespace kelm
