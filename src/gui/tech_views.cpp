/*
 * Replaces ImgTechLayout's generated view with a canvas. The canvas paints the grid's arrows and
 * carries one label per grid panel. A panel drag carries the source panel's index in a private
 * MIME format, and the form's drag handlers run around it. Mouse moves, leaving the canvas and
 * context menus are also reported to the form. The three technology dialogs get windows that close
 * on OK only once the model's Outcome is Ok. The granting-technology spin edits show their model
 * hint as a tooltip. RegisterTechViews wires all of this, arranging the tab only after the canvas
 * is in place.
 */
#include "gui/tech_views.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QHelpEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolTip>

#include "common/hex.h"
#include "gui/colors.h"
#include "gui/form_window.h"
#include "gui/model_link.h"
#include "gui/tech_tab_layout.h"
#include "gui/views.h"
#include "tech/tech_dialogs.h"
#include "tech/tech_layout.h"
#include "tech/tech_tables.h"

namespace kelm::gui {
namespace {

// Drops without this format are ignored. The payload is the decimal index of the source panel in
// TechGrid.Panels().
const char* const kPanelMime = "application/x-kelm-tech-panel";

// A TPopupMenu shown at `at` (global) with its entries as the model holds them.
void ShowMenu(QWidget* owner, TPopupMenu& menu, const QPoint& at) {
  // The menu lives on the stack and exec blocks until it closes. Hidden entries are skipped, and
  // an entry is enabled only when both it and the menu are enabled.
  QMenu shown(owner);
  for (int i = 0; i < static_cast<int>(menu.Items.size()); ++i) {
    const TMenuItem& item = menu.Items[i];
    if (!item.Visible) continue;
    QAction* action = shown.addAction(Q(item.Caption));
    action->setObjectName(Q(item.Name));
    action->setEnabled(item.Enabled && menu.Enabled());
    QObject::connect(action, &QAction::triggered, owner, [&menu, i] { menu.Choose(i); });
  }
  shown.exec(at);
}

// One panel of the grid: shows its technology, starts a drag, takes a drop,
// and opens the grid's menu.
class TechPanelView : public QLabel {
 public:
  TechPanelView(TMainForm& form, TechPanel& panel, int index, QWidget* canvas)
      : QLabel(canvas), form_(form), panel_(panel), index_(index) {
    setObjectName(Q(panel.Name()));
    const PanelRect r = panel.Rect();
    // Subtracting kImageLeft and kImageTop turns the model's panel rectangle into canvas
    // coordinates.
    setGeometry(r.left - kImageLeft, r.top - kImageTop, r.width, r.height);
    setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Microsoft YaHei Light"));
    font.setPixelSize(10);
    setFont(font);
    setAcceptDrops(true);
    // Mouse tracking delivers moves with no button held, so hovering a panel is reported too.
    setMouseTracking(true);
    Follow(this, panel, [this] { Sync(); });
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) pressedAt_ = event->position().toPoint();
    QLabel::mousePressEvent(event);
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    // Mapping to the canvas gives the form the same coordinates the canvas reports for its own
    // moves.
    const QPoint at = mapToParent(event->position().toPoint());
    ImgTechLayoutMouseMove(form_, at.x(), at.y());
    if ((event->buttons() & Qt::LeftButton) && pressedAt_ &&
        (event->position().toPoint() - *pressedAt_).manhattanLength() >= QApplication::startDragDistance()) {
      pressedAt_.reset();
      Drag();
    }
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    pressedAt_.reset();
    QLabel::mouseReleaseEvent(event);
  }

  void contextMenuEvent(QContextMenuEvent* event) override {
    // The form hears which panel was right-clicked before the menu is shown.
    if (form_.TechGrid.OnContextPopup) form_.TechGrid.OnContextPopup(panel_);
    ShowMenu(this, form_.PopMenuTechD, event->globalPos());
  }

  void dragEnterEvent(QDragEnterEvent* event) override {
    // Drags without the panel format are not accepted, so they cannot be dropped here.
    if (!event->mimeData()->hasFormat(kPanelMime)) return;
    PnlTechDragOver(form_, panel_);
    event->acceptProposedAction();
  }

  void dropEvent(QDropEvent* event) override {
    bool ok = false;
    const int source = event->mimeData()->data(kPanelMime).toInt(&ok);
    const auto& panels = form_.TechGrid.Panels();
    // A payload that is not a number, or outside the panel list, is ignored without accepting the
    // drop.
    if (!ok || source < 0 || source >= static_cast<int>(panels.size())) return;
    PnlTechDragDrop(form_, panel_, *panels[source]);
    event->acceptProposedAction();
  }

 private:
  // exec blocks until the drag ends. PnlTechEndDrag therefore runs after any drop, whether or not
  // the drag was accepted. The drag image is a grab of this label.
  void Drag() {
    PnlTechStartDrag(form_, panel_);
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setData(kPanelMime, QByteArray::number(index_));
    drag->setMimeData(data);
    drag->setPixmap(grab());
    drag->exec(Qt::MoveAction);
    PnlTechEndDrag(form_, panel_);
  }

  void Sync() {
    setText(Q(panel_.Caption()));
    if (panel_.Color() < 0) {
      // An empty cell shows in the window system's button face.
      QPalette palette;
      palette.setColor(QPalette::Window, palette.color(QPalette::Button));
      setPalette(palette);
      setAutoFillBackground(true);
    } else {
      ApplyColors(this, panel_.Color(), panel_.FontColor());
    }
    // Maps the model's outer bevel to a frame: none, sunken panel or raised panel.
    switch (panel_.BevelOuter()) {
      case Bevel::None: setFrameStyle(QFrame::NoFrame); break;
      case Bevel::Lowered: setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
      case Bevel::Raised: setFrameStyle(QFrame::Panel | QFrame::Raised); break;
    }
  }

  TMainForm& form_;
  TechPanel& panel_;
  int index_;
  std::optional<QPoint> pressedAt_;
};

// The dialogs close on OK once the model accepted them.
class TechDialogWindow : public FormWindow {
 public:
  // Reads the dialog's Outcome on each OK click. Only ModalResult::Ok ends the window, with that
  // result; any other outcome leaves it open.
  TechDialogWindow(TechDialog& dialog, TButton& ok, ViewBuilder& builder, QWidget* parent)
      : FormWindow(dialog, builder, parent) {
    if (auto* view = qobject_cast<QPushButton*>(builder.ViewOf(ok)))
      connect(view, &QPushButton::clicked, this, [this, &dialog] {
        if (dialog.Outcome() == ModalResult::Ok) done(static_cast<int>(ModalResult::Ok));
      });
  }
};

FormWindow* CommonWindow(TTechCForm& d, ViewBuilder& builder, QWidget* parent) {
  auto* window = new TechDialogWindow(d, d.BtnOK, builder, parent);
  // The fund and point spin edits step by 1000.
  for (TSpinEdit* spin : {&d.EdFund, &d.EdPoint})
    if (auto* view = qobject_cast<QSpinBox*>(builder.ViewOf(*spin))) view->setSingleStep(1000);
  return window;
}

FormWindow* ExclusiveWindow(TTechEForm& d, ViewBuilder& builder, QWidget* parent) {
  auto* window = new TechDialogWindow(d, d.BtnOK, builder, parent);
  for (TComboBox* box : d.EffectBoxes())
    if (auto* view = qobject_cast<QComboBox*>(builder.ViewOf(*box)))
      view->setMaxVisibleItems(TTechEForm::kEffectDropDownCount);
  return window;
}

FormWindow* SeriesWindow(TTechSForm& d, ViewBuilder& builder, QWidget* parent) {
  auto* window = new TechDialogWindow(d, d.BtnOK, builder, parent);
  if (auto* view = qobject_cast<QComboBox*>(builder.ViewOf(d.CbBxColor)))
    for (int i = 0; i < view->count() && i < kTechSeriesCount; ++i) {
      QPixmap swatch(16, 12);
      swatch.fill(ToQColor(HexTextToUint(TechSeriesColours()[i].item)).value_or(Qt::white));
      view->setItemIcon(i, QIcon(swatch));
    }
  return window;
}

// Shows a granting-technology spin edit's hint as the mouse reaches it.
class SpinHint : public QObject {
 public:
  // Parented to the watched view, so it is deleted with the view.
  SpinHint(TMainForm& form, TSpinEdit& spin, QObject* owner) : QObject(owner), form_(form), spin_(spin) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only tooltip events are handled. The form's mouse-move handler runs first, so the hint read
    // next is the one it leaves. Returning true consumes the event.
    if (event->type() != QEvent::ToolTip) return false;
    EdSpinTechMouseMove(form_, spin_);
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), Q(spin_.Hint()),
                       qobject_cast<QWidget*>(watched));
    return true;
  }

 private:
  TMainForm& form_;
  TSpinEdit& spin_;
};

}  // namespace

// The canvas has a fixed kImageWidth × kImageHeight size. Each panel view is given its position in
// Panels() as its index, and that index is what a drop looks up.
TechLayoutCanvas::TechLayoutCanvas(TMainForm& form, QWidget* parent) : QWidget(parent), form_(form) {
  setObjectName(Q(form.ImgTechLayout.Name()));
  setFixedSize(kImageWidth, kImageHeight);
  setMouseTracking(true);
  const auto& panels = form.TechGrid.Panels();
  for (int i = 0; i < static_cast<int>(panels.size()); ++i)
    panels_.push_back(new TechPanelView(form, *panels[i], i, this));
  new ModelLink(this, form.ImgTechLayout, [this] { update(); });
}

// Pairs panels_[i] with Panels()[i], so it relies on the grid's panels keeping their order and
// count since construction.
QWidget* TechLayoutCanvas::PanelView(const TechPanel& panel) const {
  const auto& panels = form_.TechGrid.Panels();
  for (std::size_t i = 0; i < panels.size(); ++i)
    if (panels[i].get() == &panel) return panels_[i];
  return nullptr;
}

// Paints a white background and 1 px grey arrows from TechGrid.Arrows. The panels are child
// widgets drawn over it.
void TechLayoutCanvas::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.setPen(QPen(QColor(128, 128, 128), 1));
  for (const CanvasLine& line : form_.TechGrid.Arrows) p.drawLine(line.x1, line.y1, line.x2, line.y2);
}

void TechLayoutCanvas::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  ImgTechLayoutMouseMove(form_, at.x(), at.y());
}

// Leaving the canvas reports (-1, -1), a point outside its area.
void TechLayoutCanvas::leaveEvent(QEvent*) { ImgTechLayoutMouseMove(form_, -1, -1); }

void RegisterTechViews(QtUi& ui, ViewBuilder& builder, TMainForm& form) {
  // Nothing is replaced, and the tab is not arranged, unless the generated view exists and has a
  // parent.
  if (QWidget* image = builder.ViewOf(form.ImgTechLayout); image && image->parentWidget()) {
    QWidget* host = image->parentWidget();
    auto* canvas = new TechLayoutCanvas(form, host);
    if (host->layout()) host->layout()->replaceWidget(image, canvas);
    image->hide();
    image->deleteLater();
    // The page control is as tall as its tallest page, which is now this one.
    auto* page = qobject_cast<QScrollArea*>(builder.ViewOf(form.TSTechLayout));
    auto* tabs = qobject_cast<QTabWidget*>(builder.ViewOf(form.PCTech));
    if (page && page->widget() && tabs) {
      // Every tab page's minimum height becomes at least the layout page content's height plus 4.
      // Larger minimums are kept.
      const int height = page->widget()->sizeHint().height() + 4;
      for (int i = 0; i < tabs->count(); ++i)
        tabs->widget(i)->setMinimumHeight(std::max(tabs->widget(i)->minimumHeight(), height));
    }
    ArrangeTechnicalTab(builder, form);
  }
  // Factories are keyed by form class name. A form of another type makes the factory return null.
  ui.AddWindowFactory("TechCForm", [&builder](TForm& f, QWidget* parent) -> FormWindow* {
    auto* d = dynamic_cast<TTechCForm*>(&f);
    return d ? CommonWindow(*d, builder, parent) : nullptr;
  });
  ui.AddWindowFactory("TechEForm", [&builder](TForm& f, QWidget* parent) -> FormWindow* {
    auto* d = dynamic_cast<TTechEForm*>(&f);
    return d ? ExclusiveWindow(*d, builder, parent) : nullptr;
  });
  ui.AddWindowFactory("TechSForm", [&builder](TForm& f, QWidget* parent) -> FormWindow* {
    auto* d = dynamic_cast<TTechSForm*>(&f);
    return d ? SeriesWindow(*d, builder, parent) : nullptr;
  });
  ForEachControl(form.TSTechnical, [&](TControl& control) {
    // Only spin edits whose name begins with "EdSpinTech" get the hint filter; rfind at position 0
    // tests the prefix.
    if (control.Kind() != ControlKind::SpinEdit || control.Name().rfind("EdSpinTech", 0) != 0) return;
    if (QWidget* view = builder.ViewOf(control))
      view->installEventFilter(new SpinHint(form, static_cast<TSpinEdit&>(control), view));
  });
}

}  // namespace kelm::gui
