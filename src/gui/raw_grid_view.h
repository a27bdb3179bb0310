#pragma once
// The raw view's grid on screen: painted by the program, only the cells in
// view, whatever the block's size; the address column and the offset row
// stay in place while the bytes scroll. Clicks and drags move the current
// cell and the range selection, arrows, Tab, Page and Home/End keys move
// the current cell, hex digits type into it.

#include <QAbstractScrollArea>
#include <QTimer>

#include "editor/raw_view.h"

namespace kelm::gui {

class RawGridView : public QAbstractScrollArea {
  Q_OBJECT
 public:
  RawGridView(RawView& raw, QWidget* parent);

  // Where a cell stands in the viewport (empty when out of view), and the
  // cell at a viewport point as the grid reports it (0 for the fixed
  // column or row, -1 past the cells).
  QRect CellRect(RawCell cell) const;
  RawCell CellAt(QPoint point) const;
  // How many data cells the last paint drew.
  int PaintedCells() const { return painted_; }

  QSize sizeHint() const override;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int ColLeft(int col) const;  // in the viewport; the fixed column at 0
  int RowTop(int row) const;
  int FullRowsInView() const;
  int FullColsInView() const;
  void Refresh();
  void UpdateScrollRanges();
  void ScrollTo(RawCell cell);
  // The data cell nearest a viewport point, for drags that leave the cells.
  RawCell NearestCell(QPoint point) const;
  void MoveCurrent(int dcol, int drow);
  void DragTo(QPoint point);
  void AutoScroll();

  RawView& raw_;
  TExtendGrid& grid_;
  RawCell shownCurrent_;
  int painted_ = 0;
  bool dragging_ = false;
  QPoint dragPoint_;
  QTimer autoScroll_;
};

}  // namespace kelm::gui
