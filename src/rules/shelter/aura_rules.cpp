#include "rules/shelter/aura_rules.h"

#include "form/main_form.h"
#include "patch/writer_context.h"

namespace kelm {

// To be filled in with the tab's writes.
void WriteAuraRules(TMainForm& form) {
  patch::RunWriter(form, "WriteAuraRules", [](patch::WriterContext&) {});
}

const patch::SiteTable& AuraRulesSites() {
  static const patch::SiteTable table{"WriteAuraRules", {}, {}};
  return table;
}

}  // namespace kelm
