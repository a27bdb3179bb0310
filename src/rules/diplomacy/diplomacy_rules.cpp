#include "rules/diplomacy/diplomacy_rules.h"

#include "form/main_form.h"
#include "patch/writer_context.h"

namespace kelm {

// To be filled in with the tab's writes.
void WriteDiplomacyRules(TMainForm& form) {
  patch::RunWriter(form, "WriteDiplomacyRules", [](patch::WriterContext&) {});
}

const patch::SiteTable& DiplomacyRulesSites() {
  static const patch::SiteTable table{"WriteDiplomacyRules", {}, {}};
  return table;
}

}  // namespace kelm
