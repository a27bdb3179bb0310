/*
 * A line edit that screens every way text can enter it. Typed keys, composed input, the
 * clipboard's paste (by shortcut, its own context menu or the middle button) and drops each go
 * through the key filter held in the KeyGate and through the typed-length limit. Typed and
 * composed text is tested with the gate's acceptKey per character, while pasted text is rewritten
 * whole by its filterPaste. Any edit with a filter or a limit is "guarded", and only guarded edits
 * take these paths; the others behave as plain QLineEdits. FilteredItemDelegate gives table cells
 * the same editor.
 */
#include "gui/filtered_line_edit.h"

#include <functional>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>

#include "form/controls.h"

namespace kelm::gui {
namespace {

// True when the text has any character at or above 0x20 other than 0x7F, so keys whose text is
// only control characters (backspace 0x08, Enter 0x0D) count as editing keys.
bool HasPrintable(const QString& text) {
  for (char32_t c : text.toUcs4())
    if (c >= 0x20 && c != 0x7F) return true;
  return false;
}

}  // namespace

FilteredLineEdit::FilteredLineEdit(KeyFilter filter, KeyGate gate, QWidget* parent)
    : QLineEdit(parent), filter_(filter), gate_(std::move(gate)) {
  // A filter alone already makes the edit guarded, so drops are settled here before any limit is
  // set.
  UpdateDrops();
}

void FilteredLineEdit::SetTypedLimit(int characters) {
  // A negative count is taken as 0, meaning no limit.
  limit_ = characters > 0 ? characters : 0;
  UpdateDrops();
}

// A drop inserts text that neither the filter nor the limit has seen.
void FilteredLineEdit::UpdateDrops() {
  // Called whenever filter or limit change what Guarded() returns; a guarded edit neither accepts
  // drops nor starts drags.
  setAcceptDrops(!Guarded());
  setDragEnabled(!Guarded());
}

bool FilteredLineEdit::Accepts(const QString& typed) const {
  // With no filter, or a gate without acceptKey, everything passes. Otherwise one refused
  // character refuses the whole text.
  if (filter_ == KeyFilter::None || !gate_.acceptKey) return true;
  for (char32_t c : typed.toUcs4())
    if (!gate_.acceptKey(filter_, c)) return false;
  return true;
}

QString FilteredLineEdit::FitToLimit(const QString& text) const {
  if (limit_ <= 0) return text;
  // Selected text is replaced by the insertion, so it does not count against the limit: with limit
  // 8, 6 characters shown and 2 of them selected, room is 4 and "abcdef" becomes "abcd".
  const qsizetype room = limit_ - (this->text().size() - selectedText().size());
  return room > 0 ? text.left(room) : QString();
}

void FilteredLineEdit::keyPressEvent(QKeyEvent* event) {
  // A read-only edit goes straight to QLineEdit, which refuses edits itself.
  if (!Guarded() || isReadOnly()) return QLineEdit::keyPressEvent(event);
  if (event->matches(QKeySequence::Paste)) {
    PasteFiltered();
    event->accept();
    return;
  }
  // Editing keys (arrows, backspace, Enter, shortcuts) carry no printable
  // text and pass; every filter lets backspace through.
  const QString text = event->text();
  // A printable key that would overflow the limit is swallowed whole rather than cut, unlike paste
  // and composition.
  if (HasPrintable(text) && (!Accepts(text) || FitToLimit(text) != text)) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void FilteredLineEdit::inputMethodEvent(QInputMethodEvent* event) {
  const QString commit = event->commitString();
  if (Guarded() && !commit.isEmpty()) {
    // A refused composition commits nothing, but the preedit part still reaches QLineEdit below.
    if (!Accepts(commit))
      event->setCommitString(QString());
    else
      event->setCommitString(FitToLimit(commit));
  }
  QLineEdit::inputMethodEvent(event);
}

// The standard menu's paste cannot be told apart reliably, so a guarded
// edit has a menu of its own whose paste is filtered.
void FilteredLineEdit::contextMenuEvent(QContextMenuEvent* event) {
  if (!Guarded()) return QLineEdit::contextMenuEvent(event);
  const bool editable = !isReadOnly();
  const bool selected = hasSelectedText();
  QMenu menu(this);
  struct Item {
    const char* name;
    QString text;
    bool enabled;
    std::function<void()> run;
  } items[] = {
      {"edit-undo", QStringLiteral("撤销"), editable && isUndoAvailable(), [this] { undo(); }},
      {"edit-redo", QStringLiteral("重做"), editable && isRedoAvailable(), [this] { redo(); }},
      {nullptr, {}, false, {}},
      {"edit-cut", QStringLiteral("剪切"), editable && selected, [this] { cut(); }},
      {"edit-copy", QStringLiteral("复制"), selected, [this] { copy(); }},
      {"edit-paste", QStringLiteral("粘贴"),
       editable && !QGuiApplication::clipboard()->text().isEmpty(), [this] { PasteFiltered(); }},
      {"edit-delete", QStringLiteral("删除"), editable && selected, [this] { del(); }},
      {nullptr, {}, false, {}},
      {"select-all", QStringLiteral("全选"), !text().isEmpty(), [this] { selectAll(); }},
  };
  for (const Item& item : items) {
    if (!item.name) {
      menu.addSeparator();
      continue;
    }
    QAction* action = menu.addAction(item.text);
    action->setObjectName(QLatin1String(item.name));
    action->setEnabled(item.enabled);
    connect(action, &QAction::triggered, this, item.run);
  }
  // exec blocks until the menu closes; the actions die with the menu on return.
  menu.exec(event->globalPos());
}

void FilteredLineEdit::mouseReleaseEvent(QMouseEvent* event) {
  // The middle button pastes the selection on X11.
  if (Guarded() && event->button() == Qt::MiddleButton) {
    // The event is accepted even when nothing is inserted, so QLineEdit's own unfiltered selection
    // paste never runs on a guarded edit.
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
    // An empty optional from filterPaste refuses the whole paste; otherwise its result replaces
    // the clipboard text, passed as UTF-8.
    auto filtered = gate_.filterPaste(filter_, text.toStdString());
    if (!filtered) return;
    kept = QString::fromStdString(*filtered);
  }
  // The limit is applied after the filter, so it counts the characters the filter kept.
  kept = FitToLimit(kept);
  if (!kept.isEmpty()) insert(kept);
}

FilteredItemDelegate::FilteredItemDelegate(KeyFilter filter, KeyGate gate, QObject* parent)
    : QStyledItemDelegate(parent), filter_(filter), gate_(std::move(gate)) {}

QWidget* FilteredItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                            const QModelIndex&) const {
  auto* editor = new FilteredLineEdit(filter_, gate_, parent);
  // Cell editors always get the default limit, whatever the cell's column.
  editor->SetTypedLimit(kDefaultEditLength);
  editor->setFrame(false);
  return editor;
}

}  // namespace kelm::gui
