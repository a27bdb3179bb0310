// Group boxes, tab sheets, page controls and timers.

#include <algorithm>
#include <functional>

#include <QGroupBox>
#include <QLayout>
#include <QPointer>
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
// A tab the page control defers gets its content when first shown; its
// timers run from the start all the same.
QWidget* MakeTabSheet(TControl& control, ViewBuilder& builder, QWidget* parent) {
  auto* scroll = new QScrollArea(parent);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The page control shows the caption and decides visibility.
  Follow(scroll, control, nullptr, {.enabled = true, .visible = false, .hint = false});
  QPointer<QScrollArea> guard(scroll);
  auto make = [guard, &control, &builder] {
    if (!guard) return;
    auto* content = new QWidget(guard);
    QWidget* outerHost = builder.OverlayHost();
    builder.SetOverlayHost(guard);
    builder.BuildChildren(control, content);
    builder.SetOverlayHost(outerHost);
    content->layout()->setContentsMargins(8, 8, 8, 8);
    guard->setWidget(content);
  };
  if (!builder.DeferringPage()) {
    make();
    return scroll;
  }
  std::function<void(TControl&)> timers = [&](TControl& c) {
    for (TControl* child : c.Children()) {
      if (child->Kind() == ControlKind::Timer) builder.Build(*child, scroll);
      timers(*child);
    }
  };
  timers(control);
  builder.Defer(control, std::move(make));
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
  // The window's own page control makes its tabs as they are first shown;
  // a page control inside a tab makes them all with it (its height needs them).
  const bool deferring = builder.DeferPages();
  const bool defer = deferring && !nested;
  builder.SetDeferPages(false);
  int tallest = 0;
  const int active = model.ActivePageIndex();
  for (TTabSheet* sheet : model.Pages()) {
    builder.SetDeferringPage(defer && sheet != model.Pages()[static_cast<std::size_t>(std::max(0, active))]);
    QWidget* page = builder.Build(*sheet, tabs);
    builder.SetDeferringPage(false);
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
  builder.SetDeferPages(deferring);
  if (tallest > 0)
    for (int i = 0; i < tabs->count(); ++i) tabs->widget(i)->setMinimumHeight(tallest + 4);
  auto sync = [tabs, &model, &builder, alive = builder.Alive()] {
    QSignalBlocker block(tabs);
    const int index = model.ActivePageIndex();
    // Made before it shows, whoever chose it.
    if (!alive.expired() && index >= 0 && index < static_cast<int>(model.Pages().size()))
      builder.BuildPage(*model.Pages()[static_cast<std::size_t>(index)]);
    tabs->setCurrentIndex(index);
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
