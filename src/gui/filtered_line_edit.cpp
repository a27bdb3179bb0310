#include "gui/filtered_line_edit.h"

#include <memory>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>

namespace kelm::gui {
namespace {

bool HasPrintable(const QString& text) {
  for (char32_t c : text.toUcs4())
    if (c >= 0x20 && c != 0x7F) return true;
  return false;
}

}  // namespace

FilteredLineEdit::FilteredLineEdit(KeyFilter filter, KeyGate gate, QWidget* parent)
    : QLineEdit(parent), filter_(filter), gate_(std::move(gate)) {
  UpdateDrops();
}

void FilteredLineEdit::SetTypedLimit(int characters) {
  limit_ = characters > 0 ? characters : 0;
  UpdateDrops();
}

// A drop inserts text that neither the filter nor the limit has seen.
void FilteredLineEdit::UpdateDrops() {
  setAcceptDrops(!Guarded());
  setDragEnabled(!Guarded());
}

bool FilteredLineEdit::Accepts(const QString& typed) const {
  if (filter_ == KeyFilter::None || !gate_.acceptKey) return true;
  for (char32_t c : typed.toUcs4())
    if (!gate_.acceptKey(filter_, c)) return false;
  return true;
}

QString FilteredLineEdit::FitToLimit(const QString& text) const {
  if (limit_ <= 0) return text;
  const qsizetype room = limit_ - (this->text().size() - selectedText().size());
  return room > 0 ? text.left(room) : QString();
}

void FilteredLineEdit::keyPressEvent(QKeyEvent* event) {
  if (!Guarded() || isReadOnly()) return QLineEdit::keyPressEvent(event);
  if (event->matches(QKeySequence::Paste)) {
    PasteFiltered();
    event->accept();
    return;
  }
  // Editing keys (arrows, backspace, Enter, shortcuts) carry no printable
  // text and pass; every filter lets backspace through.
  const QString text = event->text();
  if (HasPrintable(text) && (!Accepts(text) || FitToLimit(text) != text)) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void FilteredLineEdit::inputMethodEvent(QInputMethodEvent* event) {
  const QString commit = event->commitString();
  if (Guarded() && !commit.isEmpty()) {
    if (!Accepts(commit))
      event->setCommitString(QString());
    else
      event->setCommitString(FitToLimit(commit));
  }
  QLineEdit::inputMethodEvent(event);
}

void FilteredLineEdit::contextMenuEvent(QContextMenuEvent* event) {
  if (!Guarded()) return QLineEdit::contextMenuEvent(event);
  std::unique_ptr<QMenu> menu(createStandardContextMenu());
  for (QAction* action : menu->actions()) {
    if (action->objectName() != QLatin1String("edit-paste")) continue;
    QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
    connect(action, &QAction::triggered, this, &FilteredLineEdit::PasteFiltered);
  }
  menu->exec(event->globalPos());
}

void FilteredLineEdit::mouseReleaseEvent(QMouseEvent* event) {
  // The middle button pastes the selection on X11.
  if (Guarded() && event->button() == Qt::MiddleButton) {
    if (!isReadOnly() && QGuiApplication::clipboard()->supportsSelection())
      InsertPasted(QGuiApplication::clipboard()->text(QClipboard::Selection));
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void FilteredLineEdit::PasteFiltered() {
  if (isReadOnly()) return;
  InsertPasted(QGuiApplication::clipboard()->text());
}

void FilteredLineEdit::InsertPasted(const QString& text) {
  if (text.isEmpty()) return;
  QString kept = text;
  if (filter_ != KeyFilter::None && gate_.filterPaste) {
    auto filtered = gate_.filterPaste(filter_, text.toStdString());
    if (!filtered) return;
    kept = QString::fromStdString(*filtered);
  }
  kept = FitToLimit(kept);
  if (!kept.isEmpty()) insert(kept);
}

FilteredItemDelegate::FilteredItemDelegate(KeyFilter filter, KeyGate gate, QObject* parent)
    : QStyledItemDelegate(parent), filter_(filter), gate_(std::move(gate)) {}

QWidget* FilteredItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                            const QModelIndex&) const {
  auto* editor = new FilteredLineEdit(filter_, gate_, parent);
  editor->setFrame(false);
  return editor;
}

}  // namespace kelm::gui
