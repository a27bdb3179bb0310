#include "rules/castle/wiring.h"

#include "form/main_form.h"

namespace kelm {

void WireCastleTab(TMainForm& /*form*/) {}

}  // namespace kelm
