/*
 * Wires the package tabs, the Seal panel and CryptForm; `held` is moved into the package tab's
 * wiring.
 */
#include "packages/wiring.h"

#include "form/main_form.h"
#include "packages/effect/wiring.h"
#include "packages/kcp/wiring.h"
#include "packages/seal/seal_panel.h"

namespace kelm {

void WirePackages(TMainForm& form, HeldWrites held) {
  WireKcpTab(form, std::move(held));
  WireEffectTab(form);
  WireSealPanel(form);
  form.CryptForm.Wire();
}

}  // namespace kelm
