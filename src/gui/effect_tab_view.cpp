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

}  // namespace

void AttachEffectTabView(ViewBuilder& builder, TMainForm& form) {
  WidenNotice(qobject_cast<QLabel*>(builder.ViewOf(form.LbEffectMissing)));
  auto* list = qobject_cast<QTreeWidget*>(builder.ViewOf(form.LstVwSkillEffect));
  auto* page = qobject_cast<QScrollArea*>(builder.ViewOf(form.TSEffect));
  if (!list || !page || !page->widget()) return;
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
