#include "rules/army/status_wiring.h"

#include "form/main_form.h"
#include "rules/army/status_list.h"

namespace kelm {

void WireArmyStatus(TMainForm& form) {
  form.LstVwStatus.OnDblClick = [&form] { LstVwStatusDblClick(form); };
  // The choice lists registered so far show the rows as they stand.
  RefreshStatusChoices(form.LstVwStatus, form.StatusChoiceCombos, form.StatusChoiceChecks);
}

}  // namespace kelm
