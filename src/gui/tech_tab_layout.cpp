/*
 * Rearranges the technology tab after the builder has laid it out. It makes the three lists as
 * wide as their columns and as tall as their pages, and each page of the tab control as wide as
 * its content. Then it moves the group's own rows into a left column beside the tab control, and
 * lifts the group out of the tab's two-column row into a row of its own. The order matters: the
 * page widths are set before the tab control joins the group's row, and the group is moved last.
 */
#include "gui/tech_tab_layout.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeWidget>

namespace kelm::gui {
namespace {

// Whether `layout` holds `widget`, however deep.
bool LayoutHolds(QLayout* layout, QWidget* widget) {
  // Descends into nested layouts, because the group can sit in a column layout inside a row
  // layout.
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    if (item->widget() == widget || (item->layout() && LayoutHolds(item->layout(), widget))) return true;
  }
  return false;
}

// Spacers and stretches do not count; only a widget at any depth makes this true.
bool LayoutHoldsAnyWidget(QLayout* layout) {
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    if (item->widget() || (item->layout() && LayoutHoldsAnyWidget(item->layout()))) return true;
  }
  return false;
}

// removeWidget searches only a layout's direct items, so every nested layout is searched as well.
void RemoveFromLayout(QLayout* layout, QWidget* widget) {
  layout->removeWidget(widget);
  for (int i = 0; i < layout->count(); ++i)
    if (QLayout* inner = layout->itemAt(i)->layout()) RemoveFromLayout(inner, widget);
}

// Takes a group box out of the tab's two columns into a row of its own; the
// columns go when nothing else stands in them.
void SpanTheTab(QWidget* group) {
  // Works only when the group's parent lays out its children in a box layout. Otherwise it leaves
  // everything as it is.
  auto* outer = qobject_cast<QBoxLayout*>(group->parentWidget()->layout());
  if (!outer) return;
  for (int i = 0; i < outer->count(); ++i) {
    QLayout* columns = outer->itemAt(i)->layout();
    if (!columns || !LayoutHolds(columns, group)) continue;
    RemoveFromLayout(columns, group);
    // Inserting at i pushes the columns layout to i + 1. If it is left holding no widget, it is
    // taken out and deleted there.
    outer->insertWidget(i, group);
    if (!LayoutHoldsAnyWidget(columns)) delete outer->takeAt(i + 1);
    return;
  }
}

// The group's rows in a column at its left, `tables` beside them.
void PutRulesBeside(QWidget* group, QWidget* tables) {
  auto* inner = qobject_cast<QBoxLayout*>(group->layout());
  // The tab control must be a direct item of the group's layout; otherwise nothing is rearranged.
  if (!inner || inner->indexOf(tables) < 0) return;
  auto* rules = new QVBoxLayout;
  rules->setSpacing(inner->spacing());
  // Empties the group's layout item by item. For widget items only the wrapper is deleted and the
  // widget itself is moved. Nested rows and spacers are moved as they are. The tab control is held
  // back to be placed at the right.
  while (inner->count() > 0) {
    QLayoutItem* item = inner->takeAt(0);
    if (QWidget* widget = item->widget()) {
      delete item;
      if (widget != tables) rules->addWidget(widget);
    } else if (QLayout* row = item->layout()) {
      rules->addLayout(row);
    } else {
      rules->addItem(item);
    }
  }
  // The bottom stretch keeps the rules at the top when the tables are taller.
  rules->addStretch(1);
  auto* line = new QHBoxLayout;
  line->setSpacing(8);
  line->addLayout(rules);
  // Stretch factor 1 gives the tab control all the width the rules leave.
  line->addWidget(tables, 1);
  inner->addLayout(line);
}

// A list as wide as its columns and its scroll bar, as tall as its page.
void FitListToPage(QTreeWidget* list) {
  QHeaderView* header = list->header();
  header->setStretchLastSection(false);
  // With the last section not stretched, the header's length is the sum of the columns' own
  // widths. Adding both frame edges and the vertical scroll bar's width gives the list's minimum
  // width.
  list->setMinimumWidth(header->length() + 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width());
  QLayout* page = list->parentWidget() ? list->parentWidget()->layout() : nullptr;
  if (!page || page->count() == 0) return;
  QLayoutItem* last = page->itemAt(page->count() - 1);
  // Removes a trailing spacer from the page, so the list fills the page's height.
  if (last->spacerItem()) delete page->takeAt(page->count() - 1);
}

}  // namespace

void ArrangeTechnicalTab(ViewBuilder& builder, TMainForm& form) {
  QWidget* group = builder.ViewOf(form.GroupBox4);
  auto* tables = qobject_cast<QTabWidget*>(builder.ViewOf(form.PCTech));
  if (!group || !tables || !group->parentWidget()) return;
  for (TListView* list : {&form.LstVwTechC, &form.LstVwTechE, &form.LstVwTechS})
    if (auto* view = qobject_cast<QTreeWidget*>(builder.ViewOf(*list))) FitListToPage(view);
  for (int i = 0; i < tables->count(); ++i) {
    auto* page = qobject_cast<QScrollArea*>(tables->widget(i));
    // Each scrolling page is at least as wide as its content's minimum size hint plus both frame
    // edges.
    if (page && page->widget())
      page->setMinimumWidth(page->widget()->minimumSizeHint().width() + 2 * page->frameWidth());
  }
  PutRulesBeside(group, tables);
  SpanTheTab(group);
}

}  // namespace kelm::gui
