#include "rules/army/status_config.h"

namespace kelm::config {

Element ArmyStatusElement() { return {"ArmyStatus", nullptr, {}}; }

}  // namespace kelm::config
