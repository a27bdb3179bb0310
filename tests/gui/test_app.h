#pragma once
// One QApplication for the whole test program, on the offscreen platform
// unless the caller chose another.

#include <QApplication>

namespace kelm::gui {

QApplication& TestApp();

// Types each character of `text` as a key with that text (QTest's own
// helpers take ASCII only).
void TypeText(QWidget* widget, const QString& text);

}  // namespace kelm::gui
