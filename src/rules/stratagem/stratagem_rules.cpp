#include "rules/stratagem/stratagem_rules.h"

#include "form/main_form.h"
#include "patch/writer_context.h"

namespace kelm {

// To be filled in with the tab's writes.
void WriteStratagemRules(TMainForm& form) {
  patch::RunWriter(form, "WriteStratagemRules", [](patch::WriterContext&) {});
}

const patch::SiteTable& StratagemRulesSites() {
  static const patch::SiteTable table{"WriteStratagemRules", {}, {}};
  return table;
}

}  // namespace kelm
