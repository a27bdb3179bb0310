// Speed buttons and push buttons. A click goes to the model, which decides
// the down state of grouped buttons; the widget then shows the model's.

#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

#include "gui/model_link.h"
#include "gui/view_builder.h"
#include "gui/views.h"

namespace kelm::gui {
namespace {

// Gives a speed button flagged as a link the look of a hyperlink: a pointing cursor, no border,
// blue text that is underlined on hover, and grey text while disabled.
void StyleAsLink(QToolButton* button) {
  button->setCursor(Qt::PointingHandCursor);
  button->setStyleSheet(QStringLiteral(
      "QToolButton { color: #1a5fb4; border: none; padding: 1px 2px; }"
      "QToolButton:hover { text-decoration: underline; }"
      "QToolButton:disabled { color: #8a8a8a; }"));
}

}  // namespace

QWidget* MakeSpeedButton(TControl& control, ViewBuilder&, QWidget* parent) {
  auto& model = static_cast<TSpeedButton&>(control);
  auto* button = new QToolButton(parent);
  button->setAutoRaise(true);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // Only a button in a group (nonzero GroupIndex) can stay down; sync repeats this check because
  // the model's group may change.
  button->setCheckable(model.GroupIndex != 0);
  if (model.Link) StyleAsLink(button);
  auto sync = [button, &model] {
    // Keeps the widget's own signals quiet while it copies the model's text and down state.
    QSignalBlocker block(button);
    button->setText(Q(model.Caption()));
    button->setCheckable(model.GroupIndex != 0);
    button->setChecked(model.Down());
    if (model.GroupIndex != 0) ApplyColors(button, -1, model.FontColor());
  };
  Follow(button, control, sync);
  // After Click the model decides the down state of the whole group, so sync overwrites whatever
  // check state Qt toggled by itself.
  QObject::connect(button, &QToolButton::clicked, button, [&model, sync] {
    model.Click();
    sync();
  });
  return button;
}

QWidget* MakeButton(TControl& control, ViewBuilder&, QWidget* parent) {
  auto& model = static_cast<TButton&>(control);
  auto* button = new QPushButton(parent);
  // Off, so a push button does not become the window's default button when it takes focus.
  button->setAutoDefault(false);
  // A width of zero or less leaves Qt to size the button from its text.
  if (control.Width() > 0) button->setFixedWidth(control.Width());
  Follow(button, control, [button, &model] { button->setText(Q(model.Caption())); });
  QObject::connect(button, &QPushButton::clicked, button, [&model] { model.Click(); });
  return button;
}

}  // namespace kelm::gui
