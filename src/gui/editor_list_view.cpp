/*
 * RecordListModel shows a TListView to Qt as a flat table. It copies the list's columns and row
 * count so it can report what changed between refreshes, and it reads cell text from the list
 * whenever asked. EditorListView owns the model. A change in the list only schedules a Refresh for
 * a later event-loop turn, and pending_ merges a burst of changes into one. Refresh pushes counts,
 * column widths and the selection into the view, with applying_ set so the resulting selection
 * signals are not sent back. Selections the user makes go the other way, through SelectionToModel.
 */
#include "gui/editor_list_view.h"

#include <QHeaderView>
#include <QItemSelection>
#include <QPalette>
#include <QTimer>

#include "gui/model_link.h"
#include "gui/views.h"

namespace kelm::gui {

// The list is held by reference, so it must outlive the model.
RecordListModel::RecordListModel(TListView& list, QObject* parent) : QAbstractTableModel(parent), list_(list) {}

// The table is flat: only the invisible root has rows.
int RecordListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int RecordListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant RecordListModel::data(const QModelIndex& index, int role) const {
  // The list may have changed since the last refresh: rows past it are blank.
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= list_.Count()) return {};
  const TListItem& row = list_.Item(index.row());
  // Column 0 is the caption and column n is SubItems[n − 1], so column 3 reads SubItems[2]; a row
  // with fewer sub items shows empty cells.
  if (index.column() == 0) return Q(row.Caption);
  const auto sub = static_cast<std::size_t>(index.column() - 1);
  return sub < row.SubItems.size() ? Q(row.SubItems[sub]) : QString();
}

// Captions come from the copied columns_, which matches the column count Qt was last given, not
// from the live list.
QVariant RecordListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
      static_cast<std::size_t>(section) >= columns_.size())
    return {};
  return Q(columns_[static_cast<std::size_t>(section)].caption);
}

bool RecordListModel::Refresh() {
  // Columns count as changed when their number, any caption or any width differs.
  const bool columnsChanged = columns_.size() != list_.Columns.size() ||
                              !std::equal(columns_.begin(), columns_.end(), list_.Columns.begin(),
                                          [](const TListColumn& a, const TListColumn& b) {
                                            return a.caption == b.caption && a.width == b.width;
                                          });
  if (columnsChanged) {
    // The reset also takes the new row count, so no insert or remove signals are needed on this
    // path.
    beginResetModel();
    columns_ = list_.Columns;
    rows_ = list_.Count();
    endResetModel();
    return true;
  }
  const int rows = list_.Count();
  // For example, if rows_ is 10 and the list now has 14, rows 10 to 13 are reported as inserted; a
  // shrink from 14 to 10 removes those same rows.
  if (rows > rows_) {
    beginInsertRows({}, rows_, rows - 1);
    rows_ = rows;
    endInsertRows();
  } else if (rows < rows_) {
    beginRemoveRows({}, rows, rows_ - 1);
    rows_ = rows;
    endRemoveRows();
  }
  // Cells are read live and changes are not tracked per cell, so every cell is reported changed.
  // The guard avoids making an index of −1 on an empty table.
  if (rows_ > 0 && !columns_.empty())
    emit dataChanged(index(0, 0), index(rows_ - 1, static_cast<int>(columns_.size()) - 1), {Qt::DisplayRole});
  return false;
}

EditorListView::EditorListView(TListView& list, QWidget* parent)
    : QTreeView(parent), list_(list), model_(new RecordListModel(list, this)) {
  setObjectName(Q(list.Name()));
  setModel(model_);
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setItemsExpandable(false);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  // Allows several rows only when the list allows multiple selection.
  setSelectionMode(list.MultiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  header()->setSectionsClickable(true);
  header()->setSectionsMovable(false);
  header()->setStretchLastSection(false);
  if (list.GridLines) {
    // A style sheet for the items leaves a selected row without its
    // background, its text in the selection's text colour on the base: the
    // selection is given its colours, the same whether the window is
    // active or not, so selected rows never look erased.
    const QPalette colours = palette();
    // Colours are read once, from the Active group, when the view is built.
    setStyleSheet(QStringLiteral("QTreeView::item { border-right: 1px solid #d8d8d8; border-bottom: 1px solid #d8d8d8; }"
                                 "QTreeView::item:selected { background-color: %1; color: %2; }")
                      .arg(colours.color(QPalette::Active, QPalette::Highlight).name(),
                           colours.color(QPalette::Active, QPalette::HighlightedText).name()));
  }

  // List notifications only schedule a refresh, so many changes in one burst cost one Refresh.
  Follow(this, list, [this] { ScheduleRefresh(); });
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { SelectionToModel(); });
  connect(this, &QTreeView::clicked, this, [this](const QModelIndex&) { list_.Click(); });
  connect(header(), &QHeaderView::sectionClicked, this, [this](int column) { list_.ColumnClick(column); });
  // The handler may rebuild the rows (a dialog that edits them).
  connect(this, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
    const int row = index.row();
    // A double-click on an unselected row selects it first, so the handler acts on that row.
    if (!list_.IsSelected(row)) list_.Select(row);
    list_.DblClick();
  });
  if (list.PopupMenu) AttachPopupMenu(this, *list.PopupMenu);
  // Fills the view before any notification arrives.
  Refresh();
}

void EditorListView::ScheduleRefresh() {
  if (pending_) return;
  pending_ = true;
  // The zero-delay call runs after the pending events; with `this` as context, it is dropped if
  // the view is destroyed first.
  QTimer::singleShot(0, this, [this] { Refresh(); });
}

void EditorListView::Refresh() {
  // Cleared first, so a change made during this refresh schedules another one.
  pending_ = false;
  applying_ = true;
  // Widths are applied only after a column reset, so widths the user sets survive refreshes that
  // change only rows.
  if (model_->Refresh()) {
    for (int c = 0; c < static_cast<int>(list_.Columns.size()); ++c)
      setColumnWidth(c, list_.Columns[static_cast<std::size_t>(c)].width);
  }
  // The model's selection, as ranges of rows.
  QItemSelection selection;
  const int columns = model_->columnCount();
  // Each run of consecutive selected rows becomes one range. Selected rows 2, 3, 4 and 7 give the
  // ranges 2–4 and 7–7. Without columns no valid index exists, so nothing is selected.
  for (int row = 0; row < list_.Count() && columns > 0;) {
    if (!list_.IsSelected(row)) {
      ++row;
      continue;
    }
    int last = row;
    while (last + 1 < list_.Count() && list_.IsSelected(last + 1)) ++last;
    selection.select(model_->index(row, 0), model_->index(last, columns - 1));
    row = last + 1;
  }
  selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  const QModelIndex current = list_.Selected >= 0 && list_.Selected < list_.Count() && columns > 0
                                  ? model_->index(list_.Selected, 0)
                                  : QModelIndex();
  // NoUpdate moves the current row without touching the selection that was just set; the current
  // row is cleared when Selected is out of range.
  selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
  applying_ = false;
}

void EditorListView::SelectionToModel() {
  // Ignores the selection signals that Refresh itself causes.
  if (applying_) return;
  // One flag per list row; selected rows past the list's end are skipped, since the view can lag
  // behind the list.
  std::vector<char> selected(static_cast<std::size_t>(list_.Count()), 0);
  for (const QModelIndex& index : selectionModel()->selectedRows())
    if (index.row() < list_.Count()) selected[static_cast<std::size_t>(index.row())] = 1;
  // Calls SetSelected only for rows whose state differs.
  for (int row = 0; row < list_.Count(); ++row)
    if (list_.IsSelected(row) != (selected[static_cast<std::size_t>(row)] != 0))
      list_.SetSelected(row, selected[static_cast<std::size_t>(row)] != 0);
}

}  // namespace kelm::gui
