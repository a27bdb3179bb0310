#pragma once
// One QApplication for the whole test program, on the offscreen platform
// unless the caller chose another.

#include <QApplication>

namespace kelm::gui {

QApplication& TestApp();

}  // namespace kelm::gui
