/*
 * Lays a model container's children into a host widget using three helpers. RowWriter flows inline
 * controls into horizontal rows and places blocks on their own lines. Columns collects consecutive
 * narrow group boxes on a tab and balances them into kTabColumns columns, and it is flushed before
 * any other child so that declaration order holds. FloatFilter keeps hidden detail panels floating
 * over the overlay host, and FloatOver gives them Escape and a shadow. Children that already have
 * views are skipped throughout.
 */
#include "gui/group_layout.h"

#include <algorithm>
#include <vector>

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QVBoxLayout>

#include "gui/view_builder.h"

namespace kelm::gui {
namespace {

bool TakesOwnRow(const TControl& c) {
  switch (c.Kind()) {
    case ControlKind::GroupBox:
    case ControlKind::ValueListEditor:
    case ControlKind::CheckListBox:
    case ControlKind::StringGrid:
    case ControlKind::ListView:
    case ControlKind::Memo:
    case ControlKind::StatusBar:
    case ControlKind::PageControl:
    case ControlKind::TabSheet:
    case ControlKind::Form:
      return true;
    case ControlKind::Panel:
      // An empty panel flows inline like any small control; one with children takes a row.
      return !c.Children().empty();
    default:
      return false;
  }
}

// Anything of the tab's own beyond timers.
bool HasControls(const TControl& container) {
  // A tab holding only timers counts as empty and gets the not-provided note.
  return std::any_of(container.Children().begin(), container.Children().end(),
                     [](const TControl* c) { return c->Kind() != ControlKind::Timer; });
}

// Rows of inline controls and blocks, in order.
class RowWriter {
 public:
  explicit RowWriter(QVBoxLayout* outer) : outer_(outer) {}

  void AddInline(QWidget* widget, bool newRow) {
    // A check box or NewLine child starts a fresh row even when one is open.
    if (!row_ || newRow) StartRow();
    // A wrapping text takes what the row has left.
    auto* label = qobject_cast<QLabel*>(widget);
    const bool stretches = label && label->wordWrap();
    row_->addWidget(widget, stretches ? 1 : 0);
    rowStretches_ = rowStretches_ || stretches;
  }

  void AddBlock(QWidget* widget) {
    EndRow();
    outer_->addWidget(widget);
  }

  void AddLayout(QLayout* layout) {
    EndRow();
    outer_->addLayout(layout);
  }

  void EndRow() {
    // A row with a wrapping label already fills its width, so it gets no trailing stretch.
    if (row_ && !rowStretches_) row_->addStretch(1);
    row_ = nullptr;
    rowStretches_ = false;
  }

 private:
  void StartRow() {
    EndRow();
    row_ = new QHBoxLayout;
    row_->setSpacing(6);
    outer_->addLayout(row_);
  }

  QVBoxLayout* outer_;
  QHBoxLayout* row_ = nullptr;
  bool rowStretches_ = false;
};

// Group boxes of a tab in columns; each goes to the shorter column.
class Columns {
 public:
  void Add(QWidget* group) { groups_.push_back(group); }
  bool Empty() const { return groups_.empty(); }

  void FlushInto(RowWriter& rows) {
    if (groups_.empty()) return;
    auto* line = new QHBoxLayout;
    line->setSpacing(8);
    std::vector<QVBoxLayout*> columns;
    // Heights come from size hints taken before layout. With groups of heights 100, 60 and 50, the
    // first two go to columns 0 and 1, and the third to column 1 (60 < 100), making it 110; ties
    // go to the lower column.
    std::vector<int> heights(kTabColumns, 0);
    for (int i = 0; i < kTabColumns; ++i) {
      columns.push_back(new QVBoxLayout);
      columns.back()->setSpacing(8);
      line->addLayout(columns.back(), 1);
    }
    for (QWidget* group : groups_) {
      int shortest = 0;
      for (int i = 1; i < kTabColumns; ++i)
        if (heights[i] < heights[shortest]) shortest = i;
      columns[shortest]->addWidget(group);
      heights[shortest] += group->sizeHint().height();
    }
    for (QVBoxLayout* column : columns) column->addStretch(1);
    rows.AddLayout(line);
    groups_.clear();
  }

 private:
  std::vector<QWidget*> groups_;
};

class FloatFilter : public QObject {
 public:
  // Parented to the panel, so the filter dies with it.
  FloatFilter(QWidget* panel, QWidget* host) : QObject(panel), panel_(panel), host_(host) {
    panel->installEventFilter(this);
    host->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if ((watched == panel_ && event->type() == QEvent::Show) ||
        (watched == host_ && event->type() == QEvent::Resize && panel_->isVisible()))
      Place();
    // Returning false lets the watched widgets handle every event as usual.
    return false;
  }

 private:
  void Place() {
    constexpr int kMargin = 10;
    const QSize hint = panel_->sizeHint();
    const int width = std::min(hint.width(), host_->width() - 2 * kMargin);
    const int height = std::min(hint.height(), host_->height() - 2 * kMargin);
    // For a host of 800x600 and a hint of 300x900, the panel is 300x580 at x = 480, y = 10.
    // raise() keeps it above the host's other children.
    panel_->setGeometry(host_->width() - width - 2 * kMargin, kMargin, width, height);
    panel_->raise();
  }

  QWidget* panel_;
  QWidget* host_;
};

}  // namespace

void FloatOver(QWidget* panel, QWidget* host, TControl& model) {
  new FloatFilter(panel, host);
  // Escape closes the panel as its "×" does, wherever the focus is in the
  // window; the shortcut lives only while the panel shows.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), panel, nullptr, nullptr, Qt::WindowShortcut);
  const auto close = [&model] { model.SetVisible(false); };
  QObject::connect(escape, &QShortcut::activated, panel, close);
  // Also closes when another Escape shortcut in the window makes the key ambiguous.
  QObject::connect(escape, &QShortcut::activatedAmbiguously, panel, close);
  auto* shadow = new QGraphicsDropShadowEffect(panel);
  shadow->setBlurRadius(14);
  shadow->setOffset(2, 3);
  shadow->setColor(QColor(0, 0, 0, 90));
  // The effect is parented to the panel and applied to it.
  panel->setGraphicsEffect(shadow);
}

void LayOutChildren(TControl& container, QWidget* host, ViewBuilder& builder) {
  auto* outer = new QVBoxLayout(host);
  outer->setSpacing(container.Kind() == ControlKind::TabSheet ? 8 : 4);
  RowWriter rows(outer);
  Columns columns;
  const bool onTab = container.Kind() == ControlKind::TabSheet;

  for (TControl* child : container.Children()) {
    // Children a caller already built, such as a window's picture or buttons, are left where they
    // are.
    if (builder.ViewOf(*child)) continue;
    if (child->Kind() == ControlKind::Timer) {
      // Timers are built for their behaviour only and never added to the layout.
      builder.Build(*child, host);
      continue;
    }
    if (child->Kind() == ControlKind::Panel && !child->Visible() && builder.OverlayHost()) {
      // Hidden panels are built on the overlay host, not the container, so they take no room in
      // it.
      if (QWidget* panel = builder.Build(*child, builder.OverlayHost()))
        FloatOver(panel, builder.OverlayHost(), *child);
      continue;
    }
    QWidget* widget = builder.Build(*child, host);
    if (!widget) continue;
    if (onTab && child->Kind() == ControlKind::GroupBox &&
        widget->sizeHint().width() <= kDesignPageWidth / kTabColumns) {
      // The open inline row is closed first, so controls after the columns do not join a row
      // started before them.
      rows.EndRow();
      columns.Add(widget);
      continue;
    }
    columns.FlushInto(rows);
    if (TakesOwnRow(*child))
      rows.AddBlock(widget);
    else
      rows.AddInline(widget, child->NewLine || child->Kind() == ControlKind::CheckBox);
  }
  columns.FlushInto(rows);
  rows.EndRow();
  // The note takes all remaining height and is centred; the return skips the tab's trailing
  // stretch.
  if (onTab && !HasControls(container)) {
    // Like the tools that are not there yet: said, not left blank.
    auto* note = new QLabel(QString::fromUtf8(kTabNotProvided).arg(QString::fromStdString(container.Caption())), host);
    note->setObjectName(QStringLiteral("TabNotProvided"));
    note->setAlignment(Qt::AlignCenter);
    outer->addWidget(note, 1);
    return;
  }
  // On a tab the trailing stretch holds the rows at the top.
  if (onTab) outer->addStretch(1);
}

}  // namespace kelm::gui
