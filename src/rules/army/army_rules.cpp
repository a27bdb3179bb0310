#include "rules/army/army_rules.h"

#include "form/main_form.h"
#include "patch/writer_context.h"

namespace kelm {

// To be filled in with the tab's writes.
void WriteArmyRules(TMainForm& form) {
  patch::RunWriter(form, "WriteArmyRules", [](patch::WriterContext&) {});
}

const patch::SiteTable& ArmyRulesSites() {
  static const patch::SiteTable table{"WriteArmyRules", {}, {}};
  return table;
}

}  // namespace kelm
