/*
 * Adds to the generic form window what each record dialog needs. The public constructor lets the
 * form window arrange the controls and then calls FinishDialog. Windows that place their controls
 * themselves use the protected constructor and ArrangeInColumns, which calls Finish and then
 * FinishDialog. FinishDialog makes a floating list view for each picker list and watches the
 * picker name edits for double clicks. It also links input colours to the model and filters
 * presses on the window and its non-input widgets into the dialog's FormClick. The window centres
 * itself when shown while the dialog's Left and Top are both 0.
 */
#include "gui/dialog_window.h"

#include <algorithm>
#include <memory>

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QBoxLayout>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>

#include "gui/model_link.h"
#include "gui/views.h"

namespace kelm::gui {
namespace {

// Where a list opens: a little to the left of its name edit, under it.
constexpr int kListLeftOfName = 48;

// Turns a window colour, which keeps red in the low byte, into a style-sheet rgb(); for example,
// 0x0080FF gives rgb(255, 128, 0).
QString Rgb(std::int64_t colour) {
  return QStringLiteral("rgb(%1, %2, %3)")
      .arg(colour & 0xFF)
      .arg((colour >> 8) & 0xFF)
      .arg((colour >> 16) & 0xFF);
}

// A picker's filter list: the model's rows (refreshed once the model has
// settled, as the filter adds them one by one), shown under the name edit
// it is open for.
class PickerListView : public QListWidget {
 public:
  PickerListView(PickerList& picker, ViewBuilder& builder, QWidget* window)
      : QListWidget(window), picker_(picker), builder_(builder) {
    setObjectName(QString::fromStdString(picker.List.Name()));
    setFixedSize(picker.List.Width(), picker.List.Height());
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::Box);
    hide();
    // Rows are refreshed on a zero-interval single shot. A burst of model changes then costs one
    // rebuild once control returns to the event loop.
    rows_.setSingleShot(true);
    rows_.setInterval(0);
    connect(&rows_, &QTimer::timeout, this, [this] { SyncRows(); });
    // Clicks are caught on the viewport, the widget that receives the list's mouse events.
    viewport()->installEventFilter(this);
    new ModelLink(this, picker.List, [this] {
      rows_.start();
      Place();
    });
  }

  // The rows as the model holds them now.
  void SyncRows() {
    rows_.stop();
    const TListView& model = picker_.List;
    QStringList rows;
    for (const TListItem& row : model.Items()) rows << Q(row.Caption);
    QStringList shown;
    for (int i = 0; i < count(); ++i) shown << item(i)->text();
    // When the texts already match, the list is left alone; clearing and refilling it would lose
    // its scroll position and selection.
    if (rows != shown) {
      clear();
      addItems(rows);
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == viewport() && event->type() == QEvent::MouseButtonRelease) {
      // The rows are brought up to date first, so the row found under the cursor indexes the
      // model's current rows.
      SyncRows();
      const QListWidgetItem* at = itemAt(static_cast<QMouseEvent*>(event)->position().toPoint());
      // A click that finds no item passes -1 as the selection.
      picker_.List.Selected = at ? row(at) : -1;
      picker_.Click();
      // Consumed, so QListWidget makes no selection of its own; the choice goes only through the
      // picker's Click.
      return true;
    }
    return QListWidget::eventFilter(watched, event);
  }

 private:
  void Place() {
    // The list is shown only while the model list is visible and a picker is current; otherwise it
    // is hidden.
    const bool open = picker_.List.Visible() && picker_.Current();
    if (!open) {
      hide();
      return;
    }
    QWidget* name = builder_.ViewOf(picker_.Current()->Name);
    QWidget* window = parentWidget();
    if (name && window) {
      // Starts 48 pixels left of the name edit's bottom-left corner in window coordinates, then is
      // clamped so the whole list stays inside the window; a name edit at x 30 gives x -18, which
      // is clamped to 0.
      QPoint at = name->mapTo(window, QPoint(-kListLeftOfName, name->height()));
      at.setX(std::clamp(at.x(), 0, std::max(0, window->width() - width())));
      at.setY(std::clamp(at.y(), 0, std::max(0, window->height() - height())));
      move(at);
    }
    show();
    raise();
  }

  PickerList& picker_;
  ViewBuilder& builder_;
  QTimer rows_;
};

// The kinds whose view gets the model's colour and font colour as a style sheet.
bool ShowsColours(ControlKind kind) {
  switch (kind) {
    case ControlKind::Edit:
    case ControlKind::SpinEdit:
    case ControlKind::ComboBox:
    case ControlKind::CheckBox:
    case ControlKind::Memo:
      return true;
    default:
      return false;
  }
}

// Widgets that are no input: a click on them is a click on the window. The
// inside of a list or a memo (a plain widget too) is not.
bool IsFreeSurface(const QWidget* widget) {
  // Any widget inside a list view or a plain text edit, such as its viewport, counts as input.
  for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
    if (qobject_cast<const QAbstractItemView*>(up) || qobject_cast<const QPlainTextEdit*>(up)) return false;
  const char* name = widget->metaObject()->className();
  // Exact class names are compared, so subclasses of QWidget or QFrame (edits, buttons, lists) are
  // excluded, while labels and group boxes count through the casts.
  return qobject_cast<const QLabel*>(widget) || qobject_cast<const QGroupBox*>(widget) ||
         qstrcmp(name, "QWidget") == 0 || qstrcmp(name, "QFrame") == 0;
}

}  // namespace

QPixmap PictureFromBytes(const std::string& bytes) {
  QImage image;
  // Empty bytes, or data that Qt cannot read, give a null pixmap.
  if (bytes.empty() || !image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size())))
    return {};
  return QPixmap::fromImage(image);
}

RecordDialogWindow::RecordDialogWindow(TRecordDialog& dialog, ViewBuilder& builder, QWidget* parent)
    : RecordDialogWindow(dialog, builder, parent, true) {
  // With arrange true, the form window has already laid out and built the controls, so the dialog
  // can be finished at once.
  FinishDialog();
}

RecordDialogWindow::RecordDialogWindow(TRecordDialog& dialog, ViewBuilder& builder, QWidget* parent, bool arrange)
    : FormWindow(dialog, builder, parent, arrange), dialog_(dialog) {}

void RecordDialogWindow::FinishDialog() {
  AddPickerLists();
  ShowColours();
  WatchFreeSurface();
}

void RecordDialogWindow::AddPickerLists() {
  // Each list view is parented to the window. Name edits get the window as their event filter so
  // their double clicks reach eventFilter.
  for (const auto& list : dialog_.PickerLists()) new PickerListView(*list, Builder(), this);
  for (const auto& picker : dialog_.Pickers())
    if (QWidget* name = Builder().ViewOf(picker->Name)) name->installEventFilter(this);
}

void RecordDialogWindow::ShowColours() {
  ForEachControl(dialog_, [this](TControl& control) {
    if (!ShowsColours(control.Kind())) return;
    QWidget* view = Builder().ViewOf(control);
    if (!view) return;
    // Holds the last sheet applied, shared by copies of the callback, so setStyleSheet (which
    // restyles the widget) runs only when the colours change.
    auto shown = std::make_shared<QString>();
    new ModelLink(view, control, [view, &control, shown] {
      QString rules;
      // A colour of -1 is unset and adds no rule.
      if (control.Color() != -1) rules += "background-color: " + Rgb(control.Color()) + ";";
      if (control.FontColor() != -1) rules += "color: " + Rgb(control.FontColor()) + ";";
      // The rules are scoped to the widget's own class name, so child widgets of other classes
      // keep their own colours.
      const QString sheet = rules.isEmpty() ? QString() : QString("%1 { %2 }").arg(view->metaObject()->className(), rules);
      if (sheet == *shown) return;
      *shown = sheet;
      view->setStyleSheet(sheet);
    });
  });
}

void RecordDialogWindow::WatchFreeSurface() {
  installEventFilter(this);
  // Only widgets that exist now are watched, which is why FinishDialog must run after the controls
  // are built.
  for (QWidget* child : findChildren<QWidget*>())
    if (IsFreeSurface(child)) child->installEventFilter(this);
}

bool RecordDialogWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick) {
    for (const auto& picker : dialog_.Pickers())
      if (Builder().ViewOf(picker->Name) == watched) picker->NameDblClick();
  } else if (event->type() == QEvent::MouseButtonPress) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // A press on the window itself or on a free surface counts; a press on an input does not.
    if (widget && (widget == this || IsFreeSurface(widget))) dialog_.FormClick();
  }
  // The event is always passed on, so it still reaches its widget and FormWindow's own filtering.
  return FormWindow::eventFilter(watched, event);
}

void RecordDialogWindow::SetStep(TSpinEdit& spin, int step) {
  // Does nothing when the spin edit has no spin-box view.
  if (auto* view = qobject_cast<QSpinBox*>(Builder().ViewOf(spin))) view->setSingleStep(step);
}

void RecordDialogWindow::ShowPictures(TPanel& panel, std::vector<const PanelPicture*> layers) {
  auto* label = qobject_cast<QLabel*>(Builder().ViewOf(panel));
  if (!label) return;
  new ModelLink(label, panel, [label, &panel, layers] {
    // With no visible layer, the panel shows its caption as text.
    if (std::none_of(layers.begin(), layers.end(), [](const PanelPicture* p) { return p->visible; })) {
      label->setText(Q(panel.Caption()));
      return;
    }
    // At least 1×1, so a panel of zero size still gives a usable canvas.
    QPixmap canvas(std::max(1, panel.Width()), std::max(1, panel.Height()));
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const PanelPicture* layer : layers) {
      if (!layer->visible) continue;
      const QPixmap picture = PictureFromBytes(layer->bytes);
      // Each layer is stretched to the panel's size; a layer that fails to load is skipped, and
      // the layers above it still draw.
      if (!picture.isNull()) painter.drawPixmap(canvas.rect(), picture);
    }
    painter.end();
    label->setPixmap(canvas);
  });
}

void RecordDialogWindow::ArrangeInColumns(const std::vector<QWidget*>& left, const std::vector<QWidget*>& right) {
  auto* outer = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  columns->setSpacing(8);
  for (const std::vector<QWidget*>* widgets : {&left, &right}) {
    auto* column = new QVBoxLayout;
    for (QWidget* widget : *widgets) column->addWidget(widget);
    // The stretch keeps each column's widgets at the top; the stretch factor of 1 below gives both
    // columns equal width.
    column->addStretch(1);
    columns->addLayout(column, 1);
  }
  outer->addLayout(columns, 1);
  outer->addLayout(ButtonRow());
  // Finish comes before FinishDialog, so that the free-surface watch sees every widget.
  Finish();
  FinishDialog();
}

void RecordDialogWindow::showEvent(QShowEvent* event) {
  // A dialog with Left and Top both 0 has no position of its own and is centred on its screen's
  // available area; other dialogs keep their position.
  if (dialog_.Left == 0 && dialog_.Top == 0) {
    if (const QScreen* screen = this->screen()) {
      QRect frame = frameGeometry();
      frame.moveCenter(screen->availableGeometry().center());
      move(frame.topLeft());
    }
  }
  FormWindow::showEvent(event);
}

}  // namespace kelm::gui
