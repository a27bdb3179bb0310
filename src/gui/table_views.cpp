// Value-list editors, check-list boxes, string grids and report list views.
// A model change updates the rows in place when their number is unchanged,
// so a user's edit in progress keeps its cell.

#include <algorithm>

#include <QCheckBox>
#include <QHeaderView>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTreeWidget>

#include "gui/filtered_line_edit.h"
#include "gui/model_link.h"
#include "gui/view_builder.h"
#include "gui/views.h"

namespace kelm::gui {
namespace {

// FitHeight stops growing a view at this many rows; a table with more rows keeps this height and
// scrolls.
constexpr int kMaxShownRows = 12;
// The width of every string-grid column. MakeStringGrid also multiplies it by the column count to
// get the grid's fixed width.
constexpr int kGridColumnWidth = 52;

// Returns the cell's item, first making and installing an empty one if the cell has none. The sync
// loops can then write to any cell right after setRowCount or setColumnCount grew the table. The
// table owns the new item.
QTableWidgetItem* ItemAt(QTableWidget* table, int row, int col) {
  QTableWidgetItem* item = table->item(row, col);
  if (!item) {
    item = new QTableWidgetItem;
    table->setItem(row, col, item);
  }
  return item;
}

// Writes only when the text differs. A resync after each edit therefore leaves alone the cells
// whose text already matches the model.
void SetItemText(QTableWidgetItem* item, const std::string& text) {
  const QString shown = Q(text);
  if (item->text() != shown) item->setText(shown);
}

// With only ItemIsEnabled set, a fixed cell can be neither selected nor edited. The button-face
// background tells it apart from the editable cells.
void ShadeFixed(QTableWidgetItem* item) {
  item->setFlags(Qt::ItemIsEnabled);
  item->setBackground(QPalette().button());
}

// Tall enough for the rows up to a limit; longer tables scroll.
void FitHeight(QAbstractItemView* view, int rows, int rowHeight, int header) {
  // Example: with a 20 px header, 22 px rows, 3 rows and a 1 px frame, the height is 20 + 66 + 2 +
  // 6 = 94. Zero rows still reserve one row, and 30 rows reserve only 12.
  const int shown = std::clamp(rows, 1, kMaxShownRows);
  view->setFixedHeight(header + shown * rowHeight + 2 * view->frameWidth() + 6);
}

// Rows as tall as a line of text, not the style's roomy default.
void CompactRows(QTableWidget* table) {
  // Adds 8 px of padding to the font's line height.
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
}

// KeyFilter::None keeps the default delegate. Any other filter installs a delegate that checks
// typed keys against the builder's Keys(). The view is its parent, so the delegate is deleted with
// the view.
void InstallFilter(QAbstractItemView* view, KeyFilter filter, const ViewBuilder& builder) {
  if (filter != KeyFilter::None)
    view->setItemDelegate(new FilteredItemDelegate(filter, builder.Keys(), view));
}

}  // namespace

// Shows a two-column key/value table. Model row 0 holds the column titles and becomes the header.
// Model row r+1 is shown in table row r. Only the value column (column 1) can be edited.
QWidget* MakeValueListEditor(TControl& control, ViewBuilder& builder, QWidget* parent) {
  auto& model = static_cast<TValueListEditor&>(control);
  auto* table = new QTableWidget(parent);
  table->setColumnCount(2);
  table->verticalHeader()->hide();
  CompactRows(table);
  table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  table->horizontalHeader()->setStretchLastSection(true);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setEditTriggers(QAbstractItemView::AllEditTriggers);
  InstallFilter(table, model.Filter, builder);
  // Each sync runs under a QSignalBlocker. Filling the items then does not fire itemChanged, which
  // would write them straight back to the model.
  auto sync = [table, &model] {
    QSignalBlocker block(table);
    table->setHorizontalHeaderLabels({Q(model.Cell(0, 0)), Q(model.Cell(1, 0))});
    // Example: RowCount() of 4 gives 3 table rows, and table row 0 shows model row 1.
    const int rows = model.RowCount() - 1;  // row 0 is the title row
    // Resizing only when the count changed keeps the existing items, and with them an edit in
    // progress.
    if (table->rowCount() != rows) table->setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
      QTableWidgetItem* key = ItemAt(table, r, 0);
      // The key cell's flags are reset on every sync. It stays readable but cannot be selected or
      // edited.
      key->setFlags(Qt::ItemIsEnabled);
      SetItemText(key, model.Cell(0, r + 1));
      SetItemText(ItemAt(table, r, 1), model.Cell(1, r + 1));
    }
    FitHeight(table, rows, table->verticalHeader()->defaultSectionSize(),
              table->horizontalHeader()->sizeHint().height());
  };
  Follow(table, control, sync);
  // Edits to the key column are ignored. A value edit is stored at model row item->row() + 1. The
  // sync that follows makes the cell show whatever the model kept.
  QObject::connect(table, &QTableWidget::itemChanged, table,
                   [&model, sync](QTableWidgetItem* item) {
                     if (item->column() != 1) return;
                     model.SetCell(1, item->row() + 1, item->text().toStdString());
                     sync();
                   });
  return table;
}

// Shows a headerless grid whose cells the model addresses as Cell(column, row). The first
// FixedRows rows and FixedCols columns are shaded and cannot be edited.
QWidget* MakeStringGrid(TControl& control, ViewBuilder& builder, QWidget* parent) {
  auto& model = static_cast<TStringGrid&>(control);
  auto* table = new QTableWidget(parent);
  table->horizontalHeader()->hide();
  table->verticalHeader()->hide();
  table->horizontalHeader()->setDefaultSectionSize(kGridColumnWidth);
  CompactRows(table);
  table->setEditTriggers(QAbstractItemView::AllEditTriggers);
  InstallFilter(table, model.Filter, builder);
  auto sync = [table, &model] {
    QSignalBlocker block(table);
    if (table->rowCount() != model.RowCount()) table->setRowCount(model.RowCount());
    if (table->columnCount() != model.ColCount()) table->setColumnCount(model.ColCount());
    for (int r = 0; r < model.RowCount(); ++r) {
      for (int c = 0; c < model.ColCount(); ++c) {
        QTableWidgetItem* item = ItemAt(table, r, c);
        // Shading only sets flags and a background. The text of fixed cells is still refreshed
        // from the model on the next line.
        if (r < model.FixedRows || c < model.FixedCols) ShadeFixed(item);
        SetItemText(item, model.Cell(c, r));
      }
    }
    // The grid has no header, so FitHeight gets 0 for it.
    FitHeight(table, model.RowCount(), table->verticalHeader()->defaultSectionSize(), 0);
    // Width is capped at 12 columns. Example: 5 columns with a 1 px frame give 5 * 52 + 2 + 2 =
    // 264 px. Wider grids scroll sideways.
    table->setFixedWidth(std::min(model.ColCount(), 12) * kGridColumnWidth +
                         2 * table->frameWidth() + 2);
  };
  Follow(table, control, sync);
  QObject::connect(table, &QTableWidget::itemChanged, table,
                   [&model, sync](QTableWidgetItem* item) {
                     // Changes in fixed cells never reach the model.
                     if (item->row() < model.FixedRows || item->column() < model.FixedCols) return;
                     model.SetCell(item->column(), item->row(), item->text().toStdString());
                     sync();
                   });
  return table;
}

// Items are rebuilt only when the count changes. Each item is checkable and selectable, and
// enabled only where ItemEnabled(i) says so.
QWidget* MakeCheckListBox(TControl& control, ViewBuilder&, QWidget* parent) {
  auto& model = static_cast<TCheckListBox&>(control);
  auto* list = new QListWidget(parent);
  auto sync = [list, &model] {
    QSignalBlocker block(list);
    if (list->count() != model.Count()) {
      list->clear();
      for (int i = 0; i < model.Count(); ++i) list->addItem(new QListWidgetItem);
    }
    for (int i = 0; i < model.Count(); ++i) {
      QListWidgetItem* item = list->item(i);
      if (item->text() != Q(model.Item(i))) item->setText(Q(model.Item(i)));
      Qt::ItemFlags flags = Qt::ItemIsUserCheckable | Qt::ItemIsSelectable;
      if (model.ItemEnabled(i)) flags |= Qt::ItemIsEnabled;
      item->setFlags(flags);
      item->setCheckState(model.Checked(i) ? Qt::Checked : Qt::Unchecked);
    }
    // sizeHintForRow(0) is negative for an empty list, so 20 px is used as the row height then.
    FitHeight(list, model.Count(), list->sizeHintForRow(0) > 0 ? list->sizeHintForRow(0) : 20, 0);
  };
  Follow(list, control, sync);
  // The row index comes from the item's position in the list. The following sync resets the check
  // mark to what the model stored.
  QObject::connect(list, &QListWidget::itemChanged, list, [list, &model, sync](QListWidgetItem* item) {
    model.SetChecked(list->row(item), item->checkState() == Qt::Checked);
    sync();
  });
  return list;
}

// Builds a flat QTreeWidget. Its columns come from model.Columns, the first column shows each
// item's Caption, and the following columns show its SubItems.
QWidget* MakeListView(TControl& control, ViewBuilder&, QWidget* parent) {
  auto& model = static_cast<TListView&>(control);
  auto* tree = new QTreeWidget(parent);
  tree->setRootIsDecorated(false);
  tree->setUniformRowHeights(true);
  tree->setAllColumnsShowFocus(true);
  // A control height of zero or less falls back to a 160 px minimum.
  tree->setMinimumHeight(control.Height() > 0 ? control.Height() : 160);
  tree->header()->setSectionsClickable(true);
  tree->setSelectionMode(model.MultiSelect ? QAbstractItemView::ExtendedSelection
                                           : QAbstractItemView::SingleSelection);
  if (!model.Hint().empty()) tree->setToolTip(Q(model.Hint()));
  auto sync = [tree, &model] {
    QSignalBlocker block(tree);
    // A model with no columns still gets one, so the captions have somewhere to show.
    const int columns = std::max<int>(1, static_cast<int>(model.Columns.size()));
    if (tree->columnCount() != columns) tree->setColumnCount(columns);
    QStringList headers;
    for (const auto& column : model.Columns) headers << Q(column.caption);
    tree->setHeaderLabels(headers);
    if (tree->topLevelItemCount() != model.Count()) {
      tree->clear();
      for (int i = 0; i < model.Count(); ++i) tree->addTopLevelItem(new QTreeWidgetItem);
    }
    for (int i = 0; i < model.Count(); ++i) {
      const TListItem& row = model.Item(i);
      QTreeWidgetItem* item = tree->topLevelItem(i);
      if (item->text(0) != Q(row.Caption)) item->setText(0, Q(row.Caption));
      // SubItems[s] goes to column s + 1. Missing sub-items show blank, and sub-items beyond the
      // last column are not shown.
      for (int s = 0; s + 1 < columns; ++s) {
        const QString text = s < static_cast<int>(row.SubItems.size()) ? Q(row.SubItems[s]) : QString();
        if (item->text(s + 1) != text) item->setText(s + 1, text);
      }
      if (model.CheckBoxes) item->setCheckState(0, row.Checked ? Qt::Checked : Qt::Unchecked);
      // Only multi-select mirrors each item's selection. Single select follows model.Selected
      // through the current item below.
      if (model.MultiSelect && item->isSelected() != model.IsSelected(i))
        item->setSelected(model.IsSelected(i));
    }
    for (int c = 0; c < static_cast<int>(model.Columns.size()); ++c) {
      const TListColumn& column = model.Columns[c];
      // Example: width 40 with minWidth 60 becomes 60. A minWidth or maxWidth of zero or less sets
      // no bound.
      int width = column.width;
      if (column.minWidth > 0) width = std::max(width, column.minWidth);
      if (column.maxWidth > 0) width = std::min(width, column.maxWidth);
      // The captions are the rows' numbers: the first column never cuts them.
      if (c == 0 && model.Count() > 0)
        width = std::max(width, static_cast<const QAbstractItemView*>(tree)->sizeHintForColumn(0));
      if (tree->columnWidth(c) != width) tree->setColumnWidth(c, width);
    }
    // A Selected index out of range, such as -1, leaves no current item.
    QTreeWidgetItem* current =
        model.Selected >= 0 && model.Selected < model.Count() ? tree->topLevelItem(model.Selected)
                                                              : nullptr;
    if (tree->currentItem() != current) {
      // NoUpdate moves the focus row without changing the selection, which here mirrors the
      // model's per-item selection.
      if (model.MultiSelect)
        tree->setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
      else
        tree->setCurrentItem(current);
    }
  };
  Follow(tree, control, sync);
  QObject::connect(tree, &QTreeWidget::itemChanged, tree,
                   [tree, &model, sync](QTreeWidgetItem* item, int column) {
                     // Only a check-mark change in column 0 of a list with CheckBoxes is passed to
                     // the model.
                     if (column != 0 || !model.CheckBoxes) return;
                     model.SetChecked(tree->indexOfTopLevelItem(item),
                                      item->checkState(0) == Qt::Checked);
                     sync();
                   });
  if (model.MultiSelect) {
    // Copies every row's selection into the model, calling SetSelected only where it differs. The
    // loop stops at whichever count is smaller.
    QObject::connect(tree, &QTreeWidget::itemSelectionChanged, tree, [tree, &model] {
      for (int i = 0; i < tree->topLevelItemCount() && i < model.Count(); ++i) {
        const bool selected = tree->topLevelItem(i)->isSelected();
        if (model.IsSelected(i) != selected) model.SetSelected(i, selected);
      }
    });
  } else {
    QObject::connect(tree, &QTreeWidget::currentItemChanged, tree,
                     [tree, &model](QTreeWidgetItem* item) {
                       // A null current item gives -1.
                       model.Selected = item ? tree->indexOfTopLevelItem(item) : -1;
                     });
  }
  // Any click on an item raises Click, whatever the column.
  QObject::connect(tree, &QTreeWidget::itemClicked, tree, [&model](QTreeWidgetItem*, int) {
    model.Click();
  });
  QObject::connect(tree->header(), &QHeaderView::sectionClicked, tree,
                   [&model](int column) { model.ColumnClick(column); });
  // The handler may rebuild the rows (a dialog that edits them): the item is
  // not used after it.
  QObject::connect(tree, &QTreeWidget::itemDoubleClicked, tree,
                   [tree, &model](QTreeWidgetItem* item, int) {
                     // In a multi-select list the row is selected first if it was not already. In
                     // a single-select list Selected is set. Either way DblClick sees the clicked
                     // row.
                     const int row = tree->indexOfTopLevelItem(item);
                     if (model.MultiSelect) {
                       if (!model.IsSelected(row)) model.Select(row);
                     } else {
                       model.Selected = row;
                     }
                     model.DblClick();
                   });
  return tree;
}

}  // namespace kelm::gui
