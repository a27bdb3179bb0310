#pragma once
// Binds the troop status list's handlers: the row change that keeps the
// status choice lists in step and the double click that opens the dialog.

namespace kelm {

class TMainForm;

void WireArmyStatus(TMainForm& form);

}  // namespace kelm
