#include "rules/army/status_rules.h"

#include "form/main_form.h"
#include "patch/writer_context.h"

namespace kelm {

// To be filled in with the tab's writes.
void WriteArmyStatusTable(TMainForm& form) {
  patch::RunWriter(form, "WriteArmyStatusTable", [](patch::WriterContext&) {});
}

const patch::SiteTable& ArmyStatusTableSites() {
  static const patch::SiteTable table{"WriteArmyStatusTable", {}, {}};
  return table;
}

}  // namespace kelm
