#include "gui/main_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMoveEvent>
#include <QProgressBar>
#include <QResizeEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "form/key_filters.h"
#include "gui/model_link.h"
#include "gui/start_panel.h"
#include "gui/toolbar_icons.h"
#include "gui/views.h"

namespace kelm::gui {
namespace {

constexpr int kToolBarHeight = 30;
constexpr int kIconSide = 18;

// A small gap after these buttons groups the toolbar.
bool EndsToolGroup(const std::string& name) {
  return name == "SpBtnGame" || name == "SpBtnDefault" || name == "SpBtnTChn" ||
         name == "SpBtnSeal";
}

QWidget* Separator(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  line->setFixedHeight(20);
  return line;
}

}  // namespace

KeyGate MainFormKeys(TMainForm& form) {
  return {[&form](KeyFilter filter, char32_t key) { return FilterKey(form, filter, key); },
          [&form](KeyFilter filter, const std::string& text) -> std::optional<std::string> {
            if (!FilterPaste(form, filter, text)) return std::nullopt;
            return text;
          }};
}

MainWindow::MainWindow(TMainForm& form, QWidget* parent)
    : QWidget(parent), form_(form), builder_(MainFormKeys(form)) {
  setObjectName(Q(form.Name()));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(BuildToolBar());
  // Each tab but the current one is made when first shown.
  builder_.SetDeferPages(true);
  layout->addWidget(builder_.Build(form.PageCtrl, this), 1);
  builder_.SetDeferPages(false);

  QWidget* tabs = builder_.ViewOf(form.PageCtrl);
  QWidget* seal = builder_.Build(form.PnlSeal, this);
  layout->addWidget(seal);
  // The Seal panel has no room until a Seal bundle is in use. Folded, it is
  // its function bar under the tabs; unfolded, its guide picture takes the
  // tabs' place, whatever the window's height.
  new ModelLink(seal, form.PnlSeal, [layout, tabs, seal, &form] {
    const bool shown = form.PnlSeal.Visible() && form.PnlSeal.Height() > 0;
    const bool unfolded = shown && form.PnlSeal.Height() > form.PnlSealFunc.Height();
    seal->setVisible(shown);
    if (tabs) tabs->setVisible(!unfolded);
    if (unfolded) {
      seal->setMinimumHeight(0);
      seal->setMaximumHeight(QWIDGETSIZE_MAX);
    }
    layout->setStretchFactor(seal, unfolded ? 1 : 0);
  });

  // The window's timers; the other controls of the form have their places above.
  for (TControl* child : form.Children())
    if (child->Kind() == ControlKind::Timer) builder_.Build(*child, this);

  start_ = new StartPanel(form, this);
  start_->setGeometry(rect());
  FollowForm();
}

namespace {

// Shows and hides the notice's row with the notice.
class RowFollower : public QObject {
 public:
  RowFollower(QWidget* notice, QWidget* row) : QObject(notice), row_(row) { notice->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    // Sent on show() and hide() even while the row itself is hidden.
    if (event->type() == QEvent::ShowToParent) row_->show();
    if (event->type() == QEvent::HideToParent) row_->hide();
    return false;
  }

 private:
  QWidget* row_;
};

}  // namespace

void MainWindow::AddNoticeRow(QWidget* notice) {
  auto* row = new QWidget(this);
  row->setObjectName(QStringLiteral("NoticeRow"));
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 2, 0, 2);
  notice->setParent(row);
  line->addWidget(notice);
  line->addStretch(1);
  row->setVisible(notice->isVisibleTo(this));
  new RowFollower(notice, row);
  static_cast<QVBoxLayout*>(layout())->insertWidget(1, row);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!form_.Busy) {
    QWidget::closeEvent(event);
    return;
  }
  form_.Closing = true;
  event->ignore();
  QTimer::singleShot(100, this, [this] { close(); });
}

QWidget* MainWindow::BuildToolBar() {
  TPanel& model = form_.PnlToolBar;
  auto* bar = new QFrame(this);
  bar->setObjectName(Q(model.Name()));
  bar->setFrameShape(QFrame::NoFrame);
  bar->setFixedHeight(model.Height() > 0 ? model.Height() : kToolBarHeight);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(3, 2, 3, 2);
  row->setSpacing(1);

  QWidget* status = nullptr;
  for (TControl* child : model.Children()) {
    QWidget* parent = child->Kind() == ControlKind::ProgressBar && status ? status : bar;
    QWidget* view = builder_.Build(*child, parent);
    if (!view) continue;
    switch (child->Kind()) {
      case ControlKind::SpeedButton: {
        auto* button = static_cast<QToolButton*>(view);
        button->setIcon(ToolbarIcon(child->Name()));
        button->setIconSize(QSize(kIconSide, kIconSide));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setFixedSize(child->Width() > 0 ? child->Width() : 24,
                             child->Height() > 0 ? child->Height() : 24);
        row->addWidget(button);
        if (EndsToolGroup(child->Name())) {
          row->addSpacing(3);
          row->addWidget(Separator(bar));
          row->addSpacing(3);
        }
        break;
      }
      case ControlKind::Panel: {
        status = view;
        if (auto* frame = qobject_cast<QFrame*>(view)) {
          frame->setFrameShape(QFrame::StyledPanel);
          frame->setFrameShadow(QFrame::Sunken);
        }
        row->addSpacing(6);
        row->addWidget(view, 1);
        row->addSpacing(6);
        break;
      }
      case ControlKind::ProgressBar:
        if (status) {
          // Over the status panel, covering its text while Apply runs.
          auto* over = new QHBoxLayout(status);
          over->setContentsMargins(2, 2, 2, 2);
          over->addWidget(view);
        } else {
          row->addWidget(view, 1);
        }
        break;
      default:
        view->setFixedHeight(24);
        row->addWidget(view);
        break;
    }
  }
  return bar;
}

void MainWindow::FollowForm() {
  new ModelLink(this, form_, [this] {
    // Until the first showing sets it, the form has no caption of its own.
    setWindowTitle(Q(form_.Caption().empty() ? form_.ProgramTitle : form_.Caption()));
    // The model's size is the window's design size; once shown, the size is
    // the user's, and a load that lays the window out keeps it.
    if (shown_) {
      form_.ClientWidth = width();
      form_.ClientHeight = height();
      return;
    }
    const QSize client(form_.ClientWidth, form_.ClientHeight);
    if (!client.isEmpty() && client != size()) resize(client);
  });
}

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shown_) return;
  shown_ = true;
  if (OnFirstShow) OnFirstShow();
}

void MainWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  form_.Left = x();
  form_.Top = y();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  form_.ClientWidth = width();
  form_.ClientHeight = height();
  start_->setGeometry(rect());
}

}  // namespace kelm::gui
