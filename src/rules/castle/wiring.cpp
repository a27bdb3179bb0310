#include "rules/castle/wiring.h"

#include "form/main_form.h"

namespace kelm {

// No control of the castle tab has a handler: its options are read by the
// writers and set by the configuration reader only.
void WireCastleTab(TMainForm& /*form*/) {}

}  // namespace kelm
