#include "rules/castle/castle_rules.h"

#include "form/main_form.h"
#include "patch/writer_context.h"

namespace kelm {

// To be filled in with the tab's writes.
void WriteCastleRules(TMainForm& form) {
  patch::RunWriter(form, "WriteCastleRules", [](patch::WriterContext&) {});
}

const patch::SiteTable& CastleRulesSites() {
  static const patch::SiteTable table{"WriteCastleRules", {}, {}};
  return table;
}

}  // namespace kelm
