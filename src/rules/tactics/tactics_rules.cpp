#include "rules/tactics/tactics_rules.h"

#include "form/main_form.h"
#include "patch/writer_context.h"

namespace kelm {

// To be filled in with the tab's writes.
void WriteTacticsRules(TMainForm& form) {
  patch::RunWriter(form, "WriteTacticsRules", [](patch::WriterContext&) {});
}

const patch::SiteTable& TacticsRulesSites() {
  static const patch::SiteTable table{"WriteTacticsRules", {}, {}};
  return table;
}

}  // namespace kelm
