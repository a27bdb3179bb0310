#include "gui/effect_tab_view.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTreeWidget>

#include "gui/kcp_param_editor.h"
#include "packages/effect/effect_tab.h"

namespace kelm::gui {

namespace {

constexpr int kMinimumListHeight = 160;  // a few rows, as any list of a tab

// The box layout under `layout` that holds `widget`; null for none.
QBoxLayout* RowOf(QLayout* layout, QWidget* widget) {
  if (!layout) return nullptr;
  if (auto* box = qobject_cast<QBoxLayout*>(layout); box && box->indexOf(widget) >= 0) return box;
  for (int i = 0; i < layout->count(); ++i)
    if (QBoxLayout* found = RowOf(layout->itemAt(i)->layout(), widget)) return found;
  return nullptr;
}

// The notice of the missing packages has no text when the tab is made, so
// it was laid out as a short label: it takes its row's whole width, so that
// its paths are not broken in a narrow column.
void WidenNotice(QLabel* notice) {
  QBoxLayout* row = notice && notice->parentWidget() ? RowOf(notice->parentWidget()->layout(), notice) : nullptr;
  if (!row) return;
  const int at = row->indexOf(notice);
  if (at + 1 < row->count() && row->itemAt(at + 1)->spacerItem()) delete row->takeAt(at + 1);
  row->setStretchFactor(notice, 1);
  notice->setWordWrap(true);
}

// The list's own height is the rest of the tab at design size, more than
// the page has once the notice shows: it takes what the rows above it leave
// instead, so that the page never scrolls and its button row stays in view.
void FillPageWithList(QWidget* content, QTreeWidget* list) {
  auto* rows = qobject_cast<QBoxLayout*>(content->layout());
  if (!rows || rows->indexOf(list) < 0) return;
  const int last = rows->count() - 1;
  if (rows->itemAt(last)->spacerItem()) delete rows->takeAt(last);
  rows->setStretchFactor(list, 1);
  list->setMinimumHeight(kMinimumListHeight);
}

}  // namespace

void AttachEffectTabView(ViewBuilder& builder, TMainForm& form) {
  WidenNotice(qobject_cast<QLabel*>(builder.ViewOf(form.LbEffectMissing)));
  auto* list = qobject_cast<QTreeWidget*>(builder.ViewOf(form.LstVwSkillEffect));
  auto* page = qobject_cast<QScrollArea*>(builder.ViewOf(form.TSEffect));
  if (!list || !page || !page->widget()) return;
  FillPageWithList(page->widget(), list);
  AttachParamEditor(list, page->widget(), form.SkillEffectParamEditor, [&form] { return form.ui; },
                    [&form](int row, int column, CellRect cell, int height) {
                      return OpenEffectParamEditor(form, row, column, cell, height);
                    });
  // After the list's own view has taken the new current row into the model.
  QObject::connect(list, &QTreeWidget::currentItemChanged, list, [&form] { LstVwSkillEffectSelectItem(form); });
  if (auto* number = qobject_cast<QLineEdit*>(builder.ViewOf(form.EdItemNumber))) {
    number->setAlignment(Qt::AlignCenter);
    QObject::connect(number, &QLineEdit::returnPressed, number, [&form] { EdItemNumberEnter(form); });
  }
  form.ScrollEffectRowToTop = [view = QPointer<QTreeWidget>(list)](int row) {
    if (!view || row < 0 || row >= view->topLevelItemCount()) return;
    view->scrollToItem(view->topLevelItem(row), QAbstractItemView::PositionAtTop);
  };
}

}  // namespace kelm::gui
