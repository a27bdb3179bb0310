#include "rules/politic/politic_rules.h"

#include "form/main_form.h"
#include "patch/writer_context.h"

namespace kelm {

// To be filled in with the tab's writes.
void WritePoliticRules(TMainForm& form) {
  patch::RunWriter(form, "WritePoliticRules", [](patch::WriterContext&) {});
}

const patch::SiteTable& PoliticRulesSites() {
  static const patch::SiteTable table{"WritePoliticRules", {}, {}};
  return table;
}

}  // namespace kelm
