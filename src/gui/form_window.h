#pragma once
// A secondary window generated from a model form: a picture that comes first
// stands at the left, the other controls flow in rows beside it, the buttons
// line up at the bottom right (a borderless strip stacks them at its right
// and keeps its design size); its caption is the title, borderless and translucent as the form says, closed by
// the buttons that carry a modal result (Enter presses the default button,
// Escape the cancel button). It shows where the model placed it.

#include <vector>

#include <QDialog>

#include "form/controls.h"
#include "gui/view_builder.h"

namespace kelm::gui {

// The most a window's content may take: a 1366 x 768 screen less the side
// borders, a title bar and a taskbar. A window opens no larger.
inline constexpr QSize kWindowRoom(1360, 696);

class FormWindow : public QDialog {
  Q_OBJECT
 public:
  // Builds the form's controls unless `arrange` is false (a subclass then
  // builds and places them itself, and calls Finish()).
  FormWindow(TForm& form, ViewBuilder& builder, QWidget* parent, bool arrange = true);

  TForm& Form() const { return form_; }
  ModalResult RunModal();
  void reject() override;

 protected:
  // Wires the buttons with modal results and the form's properties.
  void Finish();
  // The buttons of the form, right-aligned, for a subclass's own layout.
  QLayout* ButtonRow();
  // The same stacked, for strip windows that have no room below.
  QLayout* ButtonColumn();
  // A group box whose controls stand in the given rows (the generated
  // arrangement gives every check box a row of its own).
  QWidget* GroupOfRows(TGroupBox& group, const std::vector<std::vector<TControl*>>& rows);
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  ViewBuilder& Builder() const { return builder_; }

 private:
  TForm& form_;
  ViewBuilder& builder_;
  void ArrangeStandard();

  TButton* cancel_ = nullptr;
};

}  // namespace kelm::gui
