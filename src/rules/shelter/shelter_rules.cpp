#include "rules/shelter/shelter_rules.h"

#include "form/main_form.h"
#include "patch/writer_context.h"

namespace kelm {

// To be filled in with the tab's writes.
void WriteShelterRules(TMainForm& form) {
  patch::RunWriter(form, "WriteShelterRules", [](patch::WriterContext&) {});
}

const patch::SiteTable& ShelterRulesSites() {
  static const patch::SiteTable table{"WriteShelterRules", {}, {}};
  return table;
}

}  // namespace kelm
