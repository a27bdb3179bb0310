/*
 * Turns a model TForm into a QDialog. The constructor lays the controls out in the standard way
 * unless a subclass builds them itself, and Finish then ties the button views and the form's
 * properties to the window. Buttons with a modal result close the dialog with it, and reject
 * routes Escape and the close box through the model's cancel button. The window's position is
 * written back to the form's Left and Top on every move and restored on the next show.
 */
#include "gui/form_window.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>

#include "gui/model_link.h"
#include "gui/views.h"

namespace kelm::gui {

FormWindow::FormWindow(TForm& form, ViewBuilder& builder, QWidget* parent, bool arrange)
    : QDialog(parent), form_(form), builder_(builder) {
  Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  // A borderless form drops the title and close hints entirely.
  if (form.Borderless) flags = Qt::Dialog | Qt::FramelessWindowHint;
  setWindowFlags(flags);
  if (arrange) {
    ArrangeStandard();
    Finish();
  }
}

namespace {

// Only buttons without a view yet are added, so buttons a subclass placed elsewhere are not built
// twice. A leading stretch pushes a row's buttons right, and a column gets a trailing stretch as
// well, which centres them vertically.
QBoxLayout* AddButtons(QBoxLayout* box, TForm& form, ViewBuilder& builder, QWidget* parent) {
  box->addStretch(1);
  for (TControl* child : form.Children())
    if (child->Kind() == ControlKind::Button && !builder.ViewOf(*child))
      box->addWidget(builder.Build(*child, parent));
  if (box->direction() == QBoxLayout::TopToBottom) box->addStretch(1);
  return box;
}

}  // namespace

QLayout* FormWindow::ButtonRow() { return AddButtons(new QHBoxLayout, form_, builder_, this); }

QLayout* FormWindow::ButtonColumn() {
  QBoxLayout* column = AddButtons(new QVBoxLayout, form_, builder_, this);
  column->setSpacing(4);
  return column;
}

QWidget* FormWindow::GroupOfRows(TGroupBox& group, const std::vector<std::vector<TControl*>>& rows) {
  auto* box = new QGroupBox(this);
  // The title follows the model's caption, trimmed of surrounding spaces.
  Follow(box, group, [box, &group] { box->setTitle(Q(group.Caption()).trimmed()); });
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(8, 6, 8, 8);
  column->setSpacing(4);
  for (const auto& controls : rows) {
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    for (TControl* control : controls)
      if (QWidget* widget = Builder().Build(*control, box)) row->addWidget(widget);
    row->addStretch(1);
    column->addLayout(row);
  }
  return box;
}

void FormWindow::ArrangeStandard() {
  auto* outer = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->setSpacing(12);
  outer->addLayout(top, 1);
  const auto& children = form_.Children();
  // The leading picture and the buttons are built before BuildChildren, so the body receives only
  // the remaining controls. BuildChildren must leave a layout on the body, whose margins are then
  // cleared.
  if (!children.empty() && children.front()->Kind() == ControlKind::Image)
    top->addWidget(builder_.Build(*children.front(), this), 0, Qt::AlignTop);
  QLayout* buttons = form_.Borderless ? ButtonColumn() : ButtonRow();
  auto* body = new QWidget(this);
  builder_.BuildChildren(form_, body);  // what is left: texts, inputs, timers
  body->layout()->setContentsMargins(0, 0, 0, 0);
  top->addWidget(body, 1);
  if (form_.Borderless) {
    top->addLayout(buttons);
    outer->setContentsMargins(6, 2, 8, 2);
  } else {
    outer->addLayout(buttons);
  }
}

void FormWindow::Finish() {
  ForEachControl(form_, [this](TControl& control) {
    if (control.Kind() != ControlKind::Button) return;
    auto& button = static_cast<TButton&>(control);
    auto* view = qobject_cast<QPushButton*>(builder_.ViewOf(button));
    if (!view) return;
    // Being both auto-default and default makes Enter press this button.
    if (button.Default) {
      view->setAutoDefault(true);
      view->setDefault(true);
    }
    // With several cancel buttons, the last one visited is the one Escape presses.
    if (button.Cancel) cancel_ = &button;
    if (button.Result == ModalResult::None) return;
    // The view runs the model's click first; then the window closes.
    connect(view, &QPushButton::clicked, this,
            [this, &button] { done(static_cast<int>(button.Result)); });
  });
  new ModelLink(this, form_, [this] {
    setWindowTitle(Q(form_.Caption()));
    // AlphaBlend runs 0 to 255: 255 gives an opaque window, 128 about half.
    setWindowOpacity(form_.AlphaBlend / 255.0);
    const QSize design(form_.ClientWidth, form_.ClientHeight);
    if (design.isEmpty()) return;
    if (form_.Borderless)
      setFixedSize(design);
    else
      resize(design.expandedTo(sizeHint()).boundedTo(kWindowRoom));
  });
}

ModalResult FormWindow::RunModal() {
  const int result = exec();
  // Every result other than Ok, including those of other result buttons, is reported as Cancel.
  if (result == static_cast<int>(ModalResult::Ok)) return ModalResult::Ok;
  return ModalResult::Cancel;
}

// Escape and the title bar's close button press the cancel button, if any.
void FormWindow::reject() {
  if (cancel_) {
    // Clicking the model directly runs its handler without the view's clicked signal, so done() is
    // called once here and not also from Finish's connection.
    cancel_->Click();
    if (cancel_->Result != ModalResult::None) return done(static_cast<int>(cancel_->Result));
  }
  done(static_cast<int>(ModalResult::Cancel));
}

void FormWindow::showEvent(QShowEvent* event) {
  // (0, 0) means no stored place, so a window moved exactly there is placed by Qt the next time.
  if (form_.Left != 0 || form_.Top != 0) move(form_.Left, form_.Top);
  QDialog::showEvent(event);
}

// A borderless window draws its own edge.
void FormWindow::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  if (!form_.Borderless) return;
  QPainter p(this);
  p.setPen(palette().color(QPalette::Mid));
  // The rectangle is drawn one pixel inside the right and bottom edges so all four sides show.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void FormWindow::moveEvent(QMoveEvent* event) {
  QDialog::moveEvent(event);
  form_.Left = x();
  form_.Top = y();
}

}  // namespace kelm::gui
