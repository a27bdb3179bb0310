#include "rules/tactics/special_effects.h"

#include "form/main_form.h"
#include "patch/writer_context.h"

namespace kelm {

// To be filled in with the tab's writes.
void WriteTroopSpecialEffects(TMainForm& form) {
  patch::RunWriter(form, "WriteTroopSpecialEffects", [](patch::WriterContext&) {});
}

const patch::SiteTable& TroopSpecialEffectsSites() {
  static const patch::SiteTable table{"WriteTroopSpecialEffects", {}, {}};
  return table;
}

}  // namespace kelm
