#include "rules/stratagem/wiring.h"

#include "form/main_form.h"

namespace kelm {

void WireStratagemTab(TMainForm& /*form*/) {}

}  // namespace kelm
