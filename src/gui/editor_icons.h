#pragma once
// The data editor's tab icons, painted in code, by the tab sheet's name.

#include <string>

#include <QIcon>

namespace kelm::gui {

inline constexpr int kEditorIconSide = 20;

// An empty icon for a name without one.
QIcon EditorTabIcon(const std::string& sheetName);

}  // namespace kelm::gui
