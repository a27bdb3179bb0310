#pragma once
// The toolbar's icons, painted in code, by the speed button's name.

#include <string>

#include <QIcon>

namespace kelm::gui {

// An empty icon for a name without one.
QIcon ToolbarIcon(const std::string& buttonName);

}  // namespace kelm::gui
