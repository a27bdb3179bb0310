/*
 * Lays a line edit, a drop-down and a check list over a QTreeWidget so that a ParamEditor model
 * can edit a double-clicked cell in place. A double click asks the open callback which model
 * control to open. The overlay fills the matching widget from that control, places it over the
 * cell and focuses it. Enter or losing focus calls Finish, which writes the widget's value back
 * into the control and asks the model to close. One widget at most is tracked in shown_, and a
 * widget is hidden whenever its model control turns invisible. AttachParamEditor makes one overlay
 * per list, owned by that list.
 */
#include "gui/kcp_param_editor.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTimer>
#include <QTreeWidget>

#include "gui/model_link.h"
#include "gui/views.h"

namespace kelm::gui {
namespace {

// The three editor widgets of one model editor, over one list.
class EditorOverlay : public QObject {
 public:
  // The overlay's QObject parent is the list, so it is deleted with the list. The three widgets
  // are children of host, so their geometry is given in host coordinates.
  EditorOverlay(QTreeWidget* list, QWidget* host, ParamEditor& editor, std::function<Ui*()> ui, ParamEditorOpen open)
      : QObject(list), list_(list), host_(host), editor_(editor), ui_(ui), open_(std::move(open)) {
    single_ = new QLineEdit(host);
    combo_ = new QComboBox(host);
    multi_ = new QListWidget(host);
    for (QWidget* w : std::initializer_list<QWidget*>{single_, combo_, multi_}) {
      w->hide();
      // The overlay filters each widget's events so eventFilter can catch the shown widget's
      // FocusOut.
      w->installEventFilter(this);
      QPalette palette = w->palette();
      // The editing area is painted in the tooltip background colour rather than the list's base
      // colour.
      palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
      w->setPalette(palette);
    }
    QObject::connect(single_, &QLineEdit::returnPressed, this, [this] { Finish(); });
    // A half-width comma (typed or pasted) is dropped; the model tells why.
    QObject::connect(single_, &QLineEdit::textEdited, this, [this](const QString& text) {
      if (!text.contains(QLatin1Char(','))) return;
      // The cursor moves back by the commas removed before it. For example, with "a,b,c" and the
      // cursor at 4 (before c), two commas lie to its left, so the new text "abc" gets cursor 2,
      // still before c.
      const int cursor = single_->cursorPosition() - static_cast<int>(text.left(single_->cursorPosition()).count(QLatin1Char(',')));
      single_->setText(QString(text).remove(QLatin1Char(',')));
      single_->setCursorPosition(cursor);
      // ui_ is called at each use, so the model gets whatever Ui the owner has at that moment.
      editor_.SingleKeyPress(U',', ui_());
    });
    QObject::connect(list, &QTreeWidget::itemDoubleClicked, this,
                     [this](QTreeWidgetItem* item, int column) { Open(item, column); });
    // The model drops its editor when the list changes under it.
    for (TControl* control : std::initializer_list<TControl*>{&editor.Single, &editor.List, &editor.Multi})
      new ModelLink(this, *control, [this, control] {
        // ModelLink runs this once at construction too. Any control other than Single and List
        // maps to the check list.
        if (!control->Visible()) WidgetOf(control)->hide();
      });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusOut && watched == shown_) {
      // Finish is put off by a zero-length timer so that it runs after the focus change has
      // finished, outside this event handler.
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      // The drop-down's own list, and a message box the model shows, are no leaving.
      if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
        QTimer::singleShot(0, this, [this] { Finish(); });
    }
    // The event is never swallowed; the widget still handles its own focus loss.
    return QObject::eventFilter(watched, event);
  }

 private:
  // Open never passes Color here, and Multi falls through to the check list.
  QWidget* WidgetOf(TControl* control) const {
    if (control == &editor_.Single) return single_;
    if (control == &editor_.List) return combo_;
    return multi_;
  }

  void Open(QTreeWidgetItem* item, int column) {
    // Opening a new cell first hands the open editor's value to the model. If the model refuses
    // it, shown_ stays set and the new cell is not opened.
    if (shown_) Finish();
    if (shown_) return;  // the open one is still refused
    const int row = list_->indexOfTopLevelItem(item);
    QRect cell = list_->visualItemRect(item);
    // visualItemRect spans the whole row, so it is narrowed to the column's header section. For
    // example, a section at x 120 and 80 wide gives a cell from 120 to 200 in viewport
    // coordinates.
    cell.setLeft(list_->header()->sectionViewportPosition(column));
    cell.setWidth(list_->header()->sectionSize(column));
    // The cell's corner is mapped into host coordinates, which both open_ and setGeometry use.
    const QPoint at = list_->viewport()->mapTo(host_, cell.topLeft());
    // The row is the item's index among top-level items; indexOfTopLevelItem gives -1 for an item
    // that is not top level.
    TControl* opened = open_(row, column, {at.x(), at.y(), cell.width(), cell.height()}, host_->height());
    // nullptr means the model opened no editor. The Color editor has no widget in this overlay, so
    // nothing is shown for it.
    if (!opened || opened == &editor_.Color) return;
    QWidget* widget = WidgetOf(opened);
    if (opened == &editor_.Single) {
      single_->setText(Q(editor_.Single.Text()));
      // A MaxLength of 0 or less means no model limit, and 32767 is QLineEdit's own default
      // maximum.
      single_->setMaxLength(editor_.Single.MaxLength > 0 ? editor_.Single.MaxLength : 32767);
      single_->selectAll();
    } else if (opened == &editor_.List) {
      combo_->clear();
      for (const std::string& name : editor_.List.Items()) combo_->addItem(Q(name));
      combo_->setCurrentIndex(editor_.List.ItemIndex());
    } else {
      multi_->clear();
      for (const TListItem& option : editor_.Multi.Items()) {
        auto* entry = new QListWidgetItem(Q(option.Caption), multi_);
        // Entries can be checked but not selected.
        entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        entry->setCheckState(option.Checked ? Qt::Checked : Qt::Unchecked);
      }
    }
    // A one-line editor covers its cell, within its row; the check list
    // goes where the model puts it, over the rows under or above.
    const CellRect place =
        opened == &editor_.Multi ? editor_.Place() : CellRect{at.x(), at.y(), cell.width(), cell.height()};
    widget->setGeometry(place.left, place.top, place.width, place.height);
    widget->setToolTip(Q(opened->Hint()));
    widget->show();
    widget->raise();
    widget->setFocus();
    // shown_ is a QPointer, so it becomes null if the widget is destroyed.
    shown_ = widget;
  }

  // Hands what was entered to the model; a refused value keeps the editor.
  void Finish() {
    // Enter followed by the focus-out it causes can both call this; the second call returns here.
    if (!shown_) return;
    if (shown_ == single_) {
      editor_.Single.SetText(single_->text().toStdString());
    } else if (shown_ == combo_) {
      editor_.List.SetItemIndex(combo_->currentIndex());
    } else {
      // The loop is bounded by both counts, so extra entries on either side are skipped.
      for (int i = 0; i < multi_->count() && i < editor_.Multi.Count(); ++i)
        editor_.Multi.SetChecked(i, multi_->item(i)->checkState() == Qt::Checked);
    }
    // A guarded copy is kept because Close may show a message box or change the model while it
    // runs.
    QPointer<QWidget> widget = shown_;
    // If Close refuses, the editor stays open with focus returned to it, and shown_ is kept.
    if (!editor_.Close(ui_())) {
      if (widget) widget->setFocus();
      return;
    }
    // shown_ is cleared before hiding. The FocusOut that hiding causes then no longer matches
    // shown_ and does not call Finish again.
    shown_ = nullptr;
    if (widget) widget->hide();
  }

  QTreeWidget* list_;
  QWidget* host_;
  ParamEditor& editor_;
  std::function<Ui*()> ui_;
  ParamEditorOpen open_;
  QLineEdit* single_;
  QComboBox* combo_;
  QListWidget* multi_;
  QPointer<QWidget> shown_;
};

}  // namespace

void AttachParamEditor(QTreeWidget* list, QWidget* host, ParamEditor& editor, std::function<Ui*()> ui,
                       ParamEditorOpen open) {
  // A null list or host attaches nothing.
  if (!list || !host) return;
  // The overlay is parented to the list, which owns and deletes it.
  new EditorOverlay(list, host, editor, std::move(ui), std::move(open));
}

}  // namespace kelm::gui
