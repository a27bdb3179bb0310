#pragma once
// One factory per control kind; the builder picks them from a table.

#include <QString>
#include <QWidget>

#include "form/controls.h"

namespace kelm::gui {

class ViewBuilder;

using ViewFactory = QWidget* (*)(TControl& control, ViewBuilder& builder, QWidget* parent);

QWidget* MakeCheckBox(TControl&, ViewBuilder&, QWidget*);
QWidget* MakeRadioButton(TControl&, ViewBuilder&, QWidget*);
QWidget* MakeEdit(TControl&, ViewBuilder&, QWidget*);
QWidget* MakeSpinEdit(TControl&, ViewBuilder&, QWidget*);
QWidget* MakeComboBox(TControl&, ViewBuilder&, QWidget*);
QWidget* MakeSpeedButton(TControl&, ViewBuilder&, QWidget*);
QWidget* MakeButton(TControl&, ViewBuilder&, QWidget*);
QWidget* MakeLabel(TControl&, ViewBuilder&, QWidget*);
QWidget* MakePanel(TControl&, ViewBuilder&, QWidget*);
QWidget* MakeColorPanel(TControl&, ViewBuilder&, QWidget*);
QWidget* MakeImage(TControl&, ViewBuilder&, QWidget*);
QWidget* MakeProgressBar(TControl&, ViewBuilder&, QWidget*);
QWidget* MakeGroupBox(TControl&, ViewBuilder&, QWidget*);
QWidget* MakeValueListEditor(TControl&, ViewBuilder&, QWidget*);
QWidget* MakeCheckListBox(TControl&, ViewBuilder&, QWidget*);
QWidget* MakeStringGrid(TControl&, ViewBuilder&, QWidget*);
QWidget* MakeListView(TControl&, ViewBuilder&, QWidget*);
QWidget* MakePageControl(TControl&, ViewBuilder&, QWidget*);
QWidget* MakeTabSheet(TControl&, ViewBuilder&, QWidget*);
QWidget* MakeTimer(TControl&, ViewBuilder&, QWidget*);
QWidget* MakeMemo(TControl&, ViewBuilder&, QWidget*);
QWidget* MakeStatusBar(TControl&, ViewBuilder&, QWidget*);
QWidget* MakePopupMenu(TControl&, ViewBuilder&, QWidget*);  // no widget of its own

// Shows the menu at a right click on the widget and binds the entries'
// shortcuts while the widget has focus.
void AttachPopupMenu(QWidget* widget, TPopupMenu& menu);

inline QString Q(const std::string& text) { return QString::fromStdString(text); }

// Background and text colour of a widget from window colour values (-1 keeps
// the inherited one).
void ApplyColors(QWidget* widget, std::int64_t background, std::int64_t text);

}  // namespace kelm::gui
