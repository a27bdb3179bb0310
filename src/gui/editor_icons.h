#pragma once
// The data editor's tab icons, painted in code, by the tab sheet's name.

#include <string>

#include <QIcon>

namespace kelm::gui {

inline constexpr int kEditorIconSide = 20;

// An empty icon for a name without one. `degrees` turns the picture
// clockwise (tabs along the left side turn their icons the other way).
QIcon EditorTabIcon(const std::string& sheetName, int degrees = 0);

}  // namespace kelm::gui
