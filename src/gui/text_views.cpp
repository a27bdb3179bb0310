// Memos, status bars and popup menus.

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QSignalBlocker>

#include "gui/model_link.h"
#include "gui/view_builder.h"
#include "gui/views.h"

namespace kelm::gui {

// The memo's text round-trips between CR LF in the model and plain line breaks in the widget.
// Read-only, wrap and colours are reapplied on every sync.
QWidget* MakeMemo(TControl& control, ViewBuilder&, QWidget* parent) {
  auto& model = static_cast<TMemo&>(control);
  auto* edit = new QPlainTextEdit(parent);
  edit->setMinimumHeight(60);
  auto sync = [edit, &model] {
    QSignalBlocker block(edit);
    // The model keeps CR LF line ends; the widget shows plain line breaks.
    QString text = Q(model.Text());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Setting the text only when it differs keeps the cursor and undo history during a resync
    // after each keystroke.
    if (edit->toPlainText() != text) edit->setPlainText(text);
    edit->setReadOnly(model.ReadOnly);
    edit->setLineWrapMode(model.WordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    ApplyColors(edit, model.Color(), model.FontColor());
  };
  Follow(edit, control, sync);
  // MaxLength of zero or less sets no limit. Example: MaxLength 5 with "abcdef" typed truncates to
  // "abcde", rewrites the widget under a blocker and moves the cursor to the end. The limit counts
  // plain line breaks, before they become CR LF.
  QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit, &model, sync] {
    QString text = edit->toPlainText();
    if (model.MaxLength > 0 && text.size() > model.MaxLength) {
      text.truncate(model.MaxLength);
      QSignalBlocker block(edit);
      edit->setPlainText(text);
      edit->moveCursor(QTextCursor::End);
    }
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    model.SetText(text.toStdString());
    sync();
  });
  return edit;
}

// Labels are only ever added, as the panel count grows. A panel with a positive width in
// PanelWidths gets that fixed width; the others share the remaining space with stretch 1.
QWidget* MakeStatusBar(TControl& control, ViewBuilder&, QWidget* parent) {
  auto& model = static_cast<TStatusBar&>(control);
  auto* bar = new QWidget(parent);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(4, 2, 4, 2);
  auto sync = [bar, row, &model] {
    while (row->count() < model.PanelCount()) {
      auto* label = new QLabel(bar);
      label->setFrameShape(QFrame::StyledPanel);
      const std::size_t i = static_cast<std::size_t>(row->count());
      const int width = i < model.PanelWidths.size() ? model.PanelWidths[i] : 0;
      if (width > 0) label->setFixedWidth(width);
      row->addWidget(label, width > 0 ? 0 : 1);
    }
    for (int i = 0; i < model.PanelCount(); ++i) {
      // Every item in the row is a label made by this sync, so the cast holds.
      auto* label = static_cast<QLabel*>(row->itemAt(i)->widget());
      if (label->text() != Q(model.PanelText(i))) label->setText(Q(model.PanelText(i)));
    }
  };
  Follow(bar, control, sync);
  return bar;
}

// Gives no widget; a popup menu appears only through AttachPopupMenu.
QWidget* MakePopupMenu(TControl&, ViewBuilder&, QWidget*) { return nullptr; }

void AttachPopupMenu(QWidget* widget, TPopupMenu& menu) {
  widget->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(widget, &QWidget::customContextMenuRequested, widget,
                   [widget, &menu](const QPoint& at) {
                     // Popup() runs first so the model can update its items. The menu is then
                     // built from their state at that moment; a caption of "-" becomes a
                     // separator.
                     menu.Popup();
                     QMenu shown(widget);
                     for (int i = 0; i < static_cast<int>(menu.Items.size()); ++i) {
                       const TMenuItem& item = menu.Items[i];
                       if (!item.Visible) continue;
                       if (item.Caption == "-") {
                         shown.addSeparator();
                         continue;
                       }
                       QAction* action = shown.addAction(Q(item.Caption));
                       action->setObjectName(Q(item.Name));
                       action->setEnabled(item.Enabled && menu.Enabled());
                       if (!item.ShortCut.empty())
                         action->setShortcut(QKeySequence(Q(item.ShortCut)));
                       QObject::connect(action, &QAction::triggered, widget,
                                        [&menu, i] { menu.Choose(i); });
                     }
                     shown.exec(widget->mapToGlobal(at));
                   });
  // Shortcuts are made once, from the items present at attach time. They work while focus is in
  // the widget or its children. Each one runs Popup and then Choose, but only while the menu is
  // enabled.
  for (int i = 0; i < static_cast<int>(menu.Items.size()); ++i) {
    if (menu.Items[i].ShortCut.empty()) continue;
    auto* shortcut = new QShortcut(QKeySequence(Q(menu.Items[i].ShortCut)), widget);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(shortcut, &QShortcut::activated, widget, [&menu, i] {
      menu.Popup();
      if (menu.Enabled()) menu.Choose(i);
    });
  }
}

}  // namespace kelm::gui
