#pragma once
// A line edit whose typed, composed, pasted and dropped text passes the
// model's key filter first, so no path lets a refused character in. Its
// length limit applies to what the user types or pastes; text set by code
// is shown whole.

#include <QLineEdit>
#include <QStyledItemDelegate>

#include "gui/key_gate.h"

namespace kelm::gui {

class FilteredLineEdit : public QLineEdit {
  Q_OBJECT
 public:
  FilteredLineEdit(KeyFilter filter, KeyGate gate, QWidget* parent = nullptr);
  KeyFilter Filter() const { return filter_; }
  void SetTypedLimit(int characters);  // 0: none
  // Inserts the clipboard's text as the user's paste would.
  void PasteFiltered();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool Guarded() const { return filter_ != KeyFilter::None || limit_ > 0; }
  bool Accepts(const QString& typed) const;
  QString FitToLimit(const QString& text) const;
  void InsertPasted(const QString& text);
  void UpdateDrops();

  KeyFilter filter_;
  KeyGate gate_;
  int limit_ = 0;
};

// Cell editor of tables whose inputs use a key filter.
class FilteredItemDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  FilteredItemDelegate(KeyFilter filter, KeyGate gate, QObject* parent);
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;

 private:
  KeyFilter filter_;
  KeyGate gate_;
};

}  // namespace kelm::gui
