// Group boxes, tab sheets, page controls and timers.

#include <algorithm>

#include <QGroupBox>
#include <QLayout>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include "gui/model_link.h"
#include "gui/view_builder.h"
#include "gui/views.h"

namespace kelm::gui {

QWidget* MakeGroupBox(TControl& control, ViewBuilder& builder, QWidget* parent) {
  auto* box = new QGroupBox(parent);
  builder.BuildChildren(control, box);
  box->layout()->setContentsMargins(8, 6, 8, 8);
  Follow(box, control, [box, &control] {
    // The form pads its titles with blanks; Qt draws its own gap.
    box->setTitle(Q(control.Caption()).trimmed());
  });
  return box;
}

// A tab's controls scroll when they do not fit; detail panels float over it.
QWidget* MakeTabSheet(TControl& control, ViewBuilder& builder, QWidget* parent) {
  auto* scroll = new QScrollArea(parent);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  auto* content = new QWidget(scroll);
  QWidget* outerHost = builder.OverlayHost();
  builder.SetOverlayHost(scroll);
  builder.BuildChildren(control, content);
  builder.SetOverlayHost(outerHost);
  content->layout()->setContentsMargins(8, 8, 8, 8);
  scroll->setWidget(content);
  // The page control shows the caption and decides visibility.
  Follow(scroll, control, nullptr, {.enabled = true, .visible = false, .hint = false});
  return scroll;
}

QWidget* MakePageControl(TControl& control, ViewBuilder& builder, QWidget* parent) {
  auto& model = static_cast<TPageControl&>(control);
  auto* tabs = new QTabWidget(parent);
  tabs->setUsesScrollButtons(true);
  tabs->setDocumentMode(false);
  // A page control inside a tab (not the window's own) is as tall as its
  // largest page, so its pages need no scrolling of their own.
  const bool nested = control.Parent() && control.Parent()->Kind() != ControlKind::Form;
  int tallest = 0;
  for (TTabSheet* sheet : model.Pages()) {
    QWidget* page = builder.Build(*sheet, tabs);
    if (auto* scroll = qobject_cast<QScrollArea*>(page); nested && scroll && scroll->widget())
      tallest = std::max(tallest, scroll->widget()->sizeHint().height());
    tabs->addTab(page, Q(sheet->Caption()));
    new ModelLink(page, *sheet, [tabs, page, sheet] {
      const int index = tabs->indexOf(page);
      tabs->setTabText(index, Q(sheet->Caption()));
      tabs->setTabEnabled(index, sheet->Enabled());
      tabs->setTabVisible(index, sheet->Visible());
    });
  }
  if (tallest > 0)
    for (int i = 0; i < tabs->count(); ++i) tabs->widget(i)->setMinimumHeight(tallest + 4);
  auto sync = [tabs, &model] {
    QSignalBlocker block(tabs);
    tabs->setCurrentIndex(model.ActivePageIndex());
  };
  Follow(tabs, control, sync);
  // The model asks OnChanging; a refusal puts the old tab back.
  QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [&model, sync](int index) {
    if (index != model.ActivePageIndex()) model.SetActivePageIndex(index);
    sync();
  });
  return tabs;
}

QWidget* MakeTimer(TControl& control, ViewBuilder&, QWidget* parent) {
  auto& model = static_cast<TTimer&>(control);
  auto* timer = new QTimer(parent);
  timer->setObjectName(Q(control.Name()));
  new ModelLink(timer, control, [timer, &model] {
    if (!model.Enabled())
      timer->stop();
    else if (!timer->isActive() || timer->interval() != model.Interval())
      timer->start(model.Interval());
  });
  QObject::connect(timer, &QTimer::timeout, timer, [&model] { model.Tick(); });
  return nullptr;
}

}  // namespace kelm::gui
