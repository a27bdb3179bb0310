/*
 * Draws and drives a hex-dump grid over a RawView's StrGridExtend model, painting every cell
 * itself on a scroll area's viewport. Row 0 and column 0 are fixed headers holding offsets across
 * and row addresses down. The scroll bar values count how many data rows and columns are hidden
 * under those headers, and ColLeft, RowTop and CellAt convert between that scheme and viewport
 * pixels. The model's current cell drives the cursor: keys and mouse set it on grid_, and Follow
 * calls Refresh on each model change, which updates the ranges, scrolls a newly current cell into
 * view and repaints. Typed characters and mouse drags go to raw_'s StrGridExtend handlers, and a
 * 50 ms timer keeps scrolling while a drag is outside the data cells.
 */
#include "gui/raw_grid_view.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>

#include "gui/colors.h"
#include "gui/model_link.h"
#include "gui/views.h"

namespace kelm::gui {
namespace {

// The window system's highlight and grey text, as the main window's
// system colours map them; the current cell's box is a light shade of the
// highlight, as the active caption is.
QColor Highlight() { return *ToQColor(0x8000000D); }
QColor GrayText() { return *ToQColor(0x80000011); }
QColor ActiveCaption() {
  const QColor h = Highlight();
  // Blends 45% highlight with 55% white: a channel of 0 becomes 140, and 255 stays 255.
  const auto mix = [](int c) { return (c * 9 + 255 * 11) / 20; };
  return QColor(mix(h.red()), mix(h.green()), mix(h.blue()));
}
const QColor kGridLine(0xD8, 0xD8, 0xD8);

// Eight uppercase hex digits, zero-padded: 0x1A2B becomes "00001A2B".
QString Hex8(std::uint32_t value) { return QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0')).toUpper(); }

}  // namespace

RawGridView::RawGridView(RawView& raw, QWidget* parent)
    : QAbstractScrollArea(parent), raw_(raw), grid_(raw.StrGridExtend), shownCurrent_(grid_.Current()) {
  setObjectName(Q(grid_.Name()));
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setAutoFillBackground(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  autoScroll_.setInterval(50);
  connect(&autoScroll_, &QTimer::timeout, this, [this] { AutoScroll(); });
  Follow(this, grid_, [this] { Refresh(); });
  if (grid_.PopupMenu) AttachPopupMenu(this, *grid_.PopupMenu);
}

QSize RawGridView::sizeHint() const {
  // Wide enough for the address column and one row of kRawRowBytes byte columns without horizontal
  // scrolling; the height is 21 row heights.
  const int width = grid_.ColWidth(0) + kRawRowBytes * grid_.ColWidth(1);
  return {width + verticalScrollBar()->sizeHint().width() + 2 * frameWidth(), 21 * grid_.DefaultRowHeight};
}

// --- Geometry ------------------------------------------------------------------

int RawGridView::ColLeft(int col) const {
  if (col == 0) return 0;
  // Data column c sits after column 0, shifted left by the scrolled count: with column 0 80 px
  // wide, columns 24 px and scroll 2, column 4 starts at 80+(4−1−2)·24 = 104.
  return grid_.ColWidth(0) + (col - 1 - horizontalScrollBar()->value()) * grid_.ColWidth(1);
}

int RawGridView::RowTop(int row) const {
  if (row == 0) return 0;
  // The first unscrolled data row lands right under the header: with height 20 and scroll 5, row 6
  // starts at 20.
  return (row - verticalScrollBar()->value()) * grid_.DefaultRowHeight;
}

int RawGridView::FullRowsInView() const {
  // Counts only whole data rows below the header, with a minimum of 1: 430 px at 20 px per row
  // gives 20.
  return std::max(1, (viewport()->height() - grid_.DefaultRowHeight) / grid_.DefaultRowHeight);
}

int RawGridView::FullColsInView() const {
  return std::max(1, (viewport()->width() - grid_.ColWidth(0)) / grid_.ColWidth(1));
}

QRect RawGridView::CellRect(RawCell cell) const {
  const bool scrolledOut = (cell.col > 0 && cell.col <= horizontalScrollBar()->value()) ||
                           (cell.row > 0 && cell.row <= verticalScrollBar()->value());
  const QRect rect(ColLeft(cell.col), RowTop(cell.row), grid_.ColWidth(cell.col), grid_.DefaultRowHeight);
  // Cells hidden under the headers give an empty rect, since their computed position would overlap
  // the fixed cells; the others are clipped to the viewport.
  return scrolledOut ? QRect() : rect.intersected(viewport()->rect());
}

RawCell RawGridView::CellAt(QPoint point) const {
  const int col0 = grid_.ColWidth(0), width = grid_.ColWidth(1), height = grid_.DefaultRowHeight;
  RawCell cell;
  if (point.x() < 0 || point.y() < 0) return {-1, -1};
  // Inverse of ColLeft and RowTop: x 130 with column 0 80 px, width 24 and scroll 2 gives
  // 2+50/24+1 = 5, and y 45 with height 20 and scroll 5 gives row 7.
  cell.col = point.x() < col0 ? 0 : horizontalScrollBar()->value() + (point.x() - col0) / width + 1;
  cell.row = point.y() < height ? 0 : verticalScrollBar()->value() + point.y() / height;
  // Each axis past the grid's counts becomes −1 on its own, so a point below the last row can
  // still report a valid column.
  if (cell.col >= grid_.ColCount()) cell.col = -1;
  if (cell.row >= grid_.RowCount()) cell.row = -1;
  return cell;
}

RawCell RawGridView::NearestCell(QPoint point) const {
  const QRect area = viewport()->rect();
  // Clamps the point into the data area first, so a point over the headers or outside the viewport
  // maps to the edge data cell; −1 past the grid's end then becomes the last row or column.
  const QPoint inside(std::clamp(point.x(), grid_.ColWidth(0), std::max(grid_.ColWidth(0), area.right())),
                      std::clamp(point.y(), grid_.DefaultRowHeight, std::max(grid_.DefaultRowHeight, area.bottom())));
  RawCell cell = CellAt(inside);
  if (cell.col < 0) cell.col = grid_.ColCount() - 1;
  if (cell.row < 0) cell.row = grid_.RowCount() - 1;
  return grid_.Limit(cell);
}

// --- Following the model -------------------------------------------------------------

void RawGridView::UpdateScrollRanges() {
  QScrollBar* rows = verticalScrollBar();
  // The range stops where the last row is the last full row in view: 101 rows (header plus 100)
  // with 20 full rows gives a maximum of 80, showing rows 81–100.
  rows->setRange(0, std::max(0, grid_.RowCount() - 1 - FullRowsInView()));
  rows->setPageStep(FullRowsInView());
  QScrollBar* cols = horizontalScrollBar();
  cols->setRange(0, std::max(0, grid_.ColCount() - 1 - FullColsInView()));
  cols->setPageStep(FullColsInView());
}

void RawGridView::Refresh() {
  UpdateScrollRanges();
  // Scrolls only when the current cell has changed since it was last shown, so other model updates
  // do not undo a scroll the user made with the scroll bar.
  if (grid_.Current() != shownCurrent_) {
    shownCurrent_ = grid_.Current();
    ScrollTo(shownCurrent_);
  }
  viewport()->update();
}

void RawGridView::ScrollTo(RawCell cell) {
  QScrollBar* rows = verticalScrollBar();
  // A row at or above the top scrolls to become the first shown; a row past the last full row
  // scrolls to become the last full row. With 20 full rows, value 5 and row 30, the value becomes
  // 10. QScrollBar clamps to its range.
  if (cell.row <= rows->value()) rows->setValue(cell.row - 1);
  if (cell.row > rows->value() + FullRowsInView()) rows->setValue(cell.row - FullRowsInView());
  QScrollBar* cols = horizontalScrollBar();
  if (cell.col <= cols->value()) cols->setValue(cell.col - 1);
  if (cell.col > cols->value() + FullColsInView()) cols->setValue(cell.col - FullColsInView());
}

void RawGridView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollRanges();
}

// Every position derives from the scroll values, so the whole viewport is repainted instead of
// shifting pixels.
void RawGridView::scrollContentsBy(int, int) { viewport()->update(); }

// --- Painting ------------------------------------------------------------------------

void RawGridView::paintEvent(QPaintEvent* event) {
  QPainter p(viewport());
  const QRect area = event->rect();
  p.fillRect(area, palette().color(QPalette::Base));
  painted_ = 0;
  const int height = grid_.DefaultRowHeight;
  const int firstRow = verticalScrollBar()->value() + 1;
  // Includes one partly visible row (and below, column) past the full ones, capped at the grid's
  // last index.
  const int lastRow = std::min(grid_.RowCount() - 1, firstRow + viewport()->height() / height);
  const int firstCol = horizontalScrollBar()->value() + 1;
  const int lastCol = std::min(grid_.ColCount() - 1, firstCol + viewport()->width() / grid_.ColWidth(1));
  const QFontMetrics metrics = fontMetrics();
  const QColor highlight = Highlight(), grayText = GrayText(), activeCaption = ActiveCaption();
  // Insets scale with the default column width: at 48 px, u is 3.
  const int u = grid_.DefaultColWidth / 16;  // the cell's drawing unit
  const std::size_t size = raw_.Size();
  // With the grid disabled or no data, cells are painted only white or in their flash colour, with
  // no text or cursor.
  const bool shown = grid_.Enabled() && size > 0;

  const auto fixedCell = [&](const QRect& rect, const QString& text) {
    p.fillRect(rect, palette().color(QPalette::Button));
    p.setPen(palette().color(QPalette::Mid));
    p.drawLine(rect.topRight(), rect.bottomRight());
    p.drawLine(rect.bottomLeft(), rect.bottomRight());
    p.setPen(Qt::black);
    p.drawText(rect.adjusted(2 * u, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
  };

  for (int row = firstRow; row <= lastRow; ++row) {
    for (int col = firstCol; col <= lastCol; ++col) {
      const QRect cell(ColLeft(col), RowTop(row), grid_.ColWidth(col), height);
      if (!cell.intersects(area)) continue;
      ++painted_;
      const RawCell at{col, row};
      const std::uint32_t address = CellAddress(at);
      // A flash colour overrides the current-cell box, the selection colour and the caret for that
      // cell.
      const std::optional<std::uint32_t> flash = shown ? raw_.FlashColour(address) : std::nullopt;
      p.fillRect(cell, flash ? *ToQColor(*flash) : QColor(Qt::white));
      // Cells whose address lies at or past the data size stay blank.
      if (shown && address < size) {
        const bool current = at == grid_.Current() && !flash;
        if (current) {
          p.fillRect(QRect(QPoint(cell.left() + 2 * u, cell.top() + 3 * u / 2),
                           QPoint(cell.right() - 2 * u, cell.bottom() - 3 * u / 2)),
                     activeCaption);
        }
        const QString text = Q(raw_.CellText(at));
        const bool selected = !flash && IsCellInSelection(col, row, raw_.Selection);
        p.setPen(selected ? highlight : grayText);
        const QPoint origin(cell.left() + 5 * u, cell.top() + 2 * u);
        p.drawText(QRect(origin, cell.bottomRight()), Qt::AlignLeft | Qt::AlignTop, text);
        if (current) {
          // The caret is a white vertical line placed after the first CellDigitIndex characters of
          // the cell text.
          const int x = origin.x() + metrics.horizontalAdvance(text.left(raw_.CellDigitIndex)) - 1;
          p.setPen(Qt::white);
          p.drawLine(x, cell.top() + 2 * u, x, cell.bottom() - 2 * u);
        }
      }
      p.setPen(kGridLine);
      p.drawLine(cell.topRight(), cell.bottomRight());
      p.drawLine(cell.bottomLeft(), cell.bottomRight());
    }
  }
  // The fixed cells over the scrolled ones.
  for (int col = firstCol; col <= lastCol; ++col)
    fixedCell(QRect(ColLeft(col), 0, grid_.ColWidth(col), height),
              QStringLiteral("+%1").arg(col - 1, 2, 16, QLatin1Char('0')).toUpper());
  // Each row header shows the address of the row's first data cell.
  for (int row = firstRow; row <= lastRow; ++row)
    fixedCell(QRect(0, RowTop(row), grid_.ColWidth(0), height), Hex8(CellAddress({1, row})));
  // The corner cell, drawn last, covers where the header row and column meet.
  fixedCell(QRect(0, 0, grid_.ColWidth(0), height), QString());
}

// --- Keys and mouse ----------------------------------------------------------------------

bool RawGridView::event(QEvent* event) {
  // Tab moves between cells, not out of the grid.
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Handled here because QWidget::event would otherwise take Tab for focus changes before
    // keyPressEvent sees it.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
      keyPressEvent(key);
      return true;
    }
  }
  return QAbstractScrollArea::event(event);
}

void RawGridView::MoveCurrent(int dcol, int drow) {
  const RawCell from = grid_.Current();
  grid_.SetCurrent({from.col + dcol, from.row + drow});
}

void RawGridView::keyPressEvent(QKeyEvent* event) {
  const RawCell at = grid_.Current();
  const bool control = event->modifiers() & Qt::ControlModifier;
  const int last = grid_.ColCount() - 1;
  switch (event->key()) {
    case Qt::Key_Left: MoveCurrent(-1, 0); break;
    case Qt::Key_Right: MoveCurrent(1, 0); break;
    case Qt::Key_Up: MoveCurrent(0, -1); break;
    case Qt::Key_Down: MoveCurrent(0, 1); break;
    case Qt::Key_PageUp: MoveCurrent(0, -FullRowsInView()); break;
    case Qt::Key_PageDown: MoveCurrent(0, FullRowsInView()); break;
    // Home goes to the row's first data column, and Ctrl+Home to the first data cell; End and
    // Ctrl+End mirror this with the last column and the grid's last cell.
    case Qt::Key_Home: grid_.SetCurrent(control ? RawCell{1, 1} : RawCell{1, at.row}); break;
    case Qt::Key_End: grid_.SetCurrent(control ? grid_.LastCell() : RawCell{last, at.row}); break;
    case Qt::Key_Tab:
      // Tab moves right and wraps to column 1 of the next row; at the last cell it does nothing.
      if (at != grid_.LastCell()) grid_.SetCurrent(at.col == last ? RawCell{1, at.row + 1} : RawCell{at.col + 1, at.row});
      break;
    case Qt::Key_Backtab:
      // Backtab wraps to the last column of the previous row and stops at the first data cell.
      if (at != RawCell{1, 1}) grid_.SetCurrent(at.col == 1 ? RawCell{last, at.row - 1} : RawCell{at.col - 1, at.row});
      break;
    default: {
      const QString text = event->text();
      // Keys without text, and Ctrl combinations, go to the base class; any other text goes to the
      // model one code point at a time.
      if (text.isEmpty() || control) return QAbstractScrollArea::keyPressEvent(event);
      for (char32_t c : text.toUcs4()) raw_.StrGridExtendKeyPress(c);
    }
  }
  event->accept();
}

void RawGridView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(event);
  setFocus(Qt::MouseFocusReason);
  const RawCell cell = CellAt(event->position().toPoint());
  // A click on a header does not move the current cell, but it is still passed to
  // StrGridExtendMouseDown, together with whether Shift was held.
  if (cell.col > 0 && cell.row > 0) grid_.SetCurrent(cell);
  raw_.StrGridExtendMouseDown(cell, event->modifiers() & Qt::ShiftModifier);
  dragging_ = true;
  dragPoint_ = event->position().toPoint();
}

void RawGridView::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_) return QAbstractScrollArea::mouseMoveEvent(event);
  DragTo(event->position().toPoint());
  const QRect cells = viewport()->rect().adjusted(grid_.ColWidth(0), grid_.DefaultRowHeight, 0, 0);
  // The timer runs only while the pointer is outside the data area, which means beyond an edge or
  // over a header.
  if (cells.contains(dragPoint_))
    autoScroll_.stop();
  else if (!autoScroll_.isActive())
    autoScroll_.start();
}

void RawGridView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !dragging_) return QAbstractScrollArea::mouseReleaseEvent(event);
  dragging_ = false;
  autoScroll_.stop();
  // NearestCell gives a valid cell even when the button is released outside the grid.
  raw_.StrGridExtendMouseUp(NearestCell(event->position().toPoint()));
}

// The grid's own drag moves its current cell along; the range follows.
void RawGridView::DragTo(QPoint point) {
  dragPoint_ = point;
  const RawCell cell = NearestCell(point);
  grid_.SetCurrent(cell);
  raw_.StrGridExtendMouseMove(cell);
}

void RawGridView::AutoScroll() {
  if (!dragging_) return autoScroll_.stop();
  QScrollBar* rows = verticalScrollBar();
  QScrollBar* cols = horizontalScrollBar();
  // Each 50 ms tick scrolls one row or column toward the side the pointer is beyond, then redoes
  // the drag so the newly shown cell joins the range.
  if (dragPoint_.y() < grid_.DefaultRowHeight) rows->setValue(rows->value() - 1);
  if (dragPoint_.y() > viewport()->height()) rows->setValue(rows->value() + 1);
  if (dragPoint_.x() < grid_.ColWidth(0)) cols->setValue(cols->value() - 1);
  if (dragPoint_.x() > viewport()->width()) cols->setValue(cols->value() + 1);
  DragTo(dragPoint_);
}

}  // namespace kelm::gui
