#include "gui/raw_line_edit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QSignalBlocker>

#include "gui/model_link.h"
#include "gui/views.h"

namespace kelm::gui {

RawLineEdit::RawLineEdit(TEdit& model, KeyHandler keep, QWidget* parent)
    : QLineEdit(parent), model_(model), keep_(std::move(keep)) {
  setObjectName(Q(model.Name()));
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // A drop would bring text the handler has not seen.
  setAcceptDrops(false);
  Follow(this, model, [this] {
    QSignalBlocker block(this);
    const QString text = Q(model_.Text());
    if (this->text() != text) setText(text);
    setReadOnly(model_.ReadOnly);
  });
  // The model may keep another text than the one typed (a number in
  // range), which then shows through the link above.
  connect(this, &QLineEdit::textEdited, this, [this](const QString& text) { model_.SetText(text.toStdString()); });
}

QString RawLineEdit::Kept(const QString& typed) {
  const int room = model_.MaxLength > 0 ? model_.MaxLength - static_cast<int>(text().size() - selectedText().size())
                                        : static_cast<int>(typed.size());
  QString kept;
  for (char32_t c : typed.toUcs4()) {
    if (kept.size() >= room) break;
    // Each character as though typed after the ones before it; a paste
    // goes in whole or not at all.
    if (c < 0x20 || !keep_((text() + kept).toStdString(), c)) return QString();
    kept += QString::fromUcs4(&c, 1);
  }
  return kept;
}

void RawLineEdit::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste)) {
    PasteKept();
    event->accept();
    return;
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    keep_(text().toStdString(), '\r');
    event->accept();
    return;
  }
  const QString text = event->text();
  const bool printable = !text.isEmpty() && text.front().unicode() >= 0x20 && text.front().unicode() != 0x7F;
  if (printable && !isReadOnly() && Kept(text) != text) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void RawLineEdit::inputMethodEvent(QInputMethodEvent* event) {
  if (!event->commitString().isEmpty()) event->setCommitString(Kept(event->commitString()));
  QLineEdit::inputMethodEvent(event);
}

// The standard menu with its paste going through the handler.
void RawLineEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  for (QAction* action : menu->actions()) {
    if (action->objectName() != QLatin1String("edit-paste")) continue;
    action->disconnect();
    connect(action, &QAction::triggered, this, &RawLineEdit::PasteKept);
  }
  menu->exec(event->globalPos());
  delete menu;
}

void RawLineEdit::mouseReleaseEvent(QMouseEvent* event) {
  // The middle button pastes the selection on X11.
  if (event->button() == Qt::MiddleButton) {
    if (!isReadOnly() && QGuiApplication::clipboard()->supportsSelection()) {
      const QString kept = Kept(QGuiApplication::clipboard()->text(QClipboard::Selection));
      if (!kept.isEmpty()) insert(kept);
    }
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void RawLineEdit::PasteKept() {
  if (isReadOnly()) return;
  const QString kept = Kept(QGuiApplication::clipboard()->text());
  if (!kept.isEmpty()) insert(kept);
}

}  // namespace kelm::gui
