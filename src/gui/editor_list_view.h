#pragma once
// A record list of the data editor: a view over a TListView model that
// draws only the rows in sight, so lists of a thousand rows of fifty cells
// fill and sort at once. Model changes are shown once the pending events
// run (a load lets them run every 50 ms); the selection goes to the model
// as the user makes it.

#include <QAbstractTableModel>
#include <QTreeView>

#include "form/controls.h"

namespace kelm::gui {

class RecordListModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  RecordListModel(TListView& list, QObject* parent);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // Takes the list's rows and columns as they are now; true when the
  // columns changed.
  bool Refresh();

 private:
  TListView& list_;
  int rows_ = 0;
  std::vector<TListColumn> columns_;
};

class EditorListView : public QTreeView {
  Q_OBJECT
 public:
  EditorListView(TListView& list, QWidget* parent);

  // Shows the model's rows and selection now (tests; otherwise it follows
  // by itself once events run).
  void Refresh();

 private:
  void ScheduleRefresh();
  void SelectionToModel();

  TListView& list_;
  RecordListModel* model_;
  bool pending_ = false;
  bool applying_ = false;
};

}  // namespace kelm::gui
