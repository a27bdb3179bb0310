#include "gui/effect_tab_view.h"

#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTreeWidget>

#include "gui/kcp_param_editor.h"
#include "packages/effect/effect_tab.h"

namespace kelm::gui {

void AttachEffectTabView(ViewBuilder& builder, TMainForm& form) {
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
