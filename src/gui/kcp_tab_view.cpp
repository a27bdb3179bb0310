/*
 * Attaches the main form's CMP parameter editor to the package tab's item list. The editors lie
 * inside the scroll page's content widget, and each double-clicked cell is opened through
 * OpenCMPParamEditor, with the form's current Ui read on each call.
 */
#include "gui/kcp_tab_view.h"

#include <QScrollArea>
#include <QTreeWidget>

#include "gui/kcp_param_editor.h"
#include "packages/kcp/kcp_tab.h"

namespace kelm::gui {

void AttachKcpTabView(ViewBuilder& builder, TMainForm& form) {
  auto* list = qobject_cast<QTreeWidget*>(builder.ViewOf(form.LstVwCMItems));
  auto* page = qobject_cast<QScrollArea*>(builder.ViewOf(form.TSKCP));
  // Without the list view, the scroll page or its content widget, nothing is attached.
  if (!list || !page || !page->widget()) return;
  AttachParamEditor(list, page->widget(), form.CMPParamEditor, [&form] { return form.ui; },
                    [&form](int row, int column, CellRect cell, int height) {
                      return OpenCMPParamEditor(form, row, column, cell, height);
                    });
}

}  // namespace kelm::gui
