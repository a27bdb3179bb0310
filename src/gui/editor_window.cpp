/*
 * EditorWindow lays out a TEditorForm from top to bottom: the title strip, the tab pages and the
 * status bar, then calls Finish. BuildPages makes one page for each tab sheet, holding the record
 * lists parented to that sheet, special content for the building and extend sheets, or otherwise
 * the sheet's own children. Model callbacks keep each tab's enabled state and the current page in
 * step with the page control. QSignalBlocker stops the view's changes made from the model from
 * echoing back. showEvent centres the window on its first showing when the form has no position.
 */
#include "gui/editor_window.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/editor_icons.h"
#include "gui/editor_list_view.h"
#include "gui/editor_raw_page.h"
#include "gui/model_link.h"
#include "gui/views.h"

namespace kelm::gui {
namespace {

constexpr int kTabSide = 32;

// Bold, underlined text buttons, flat until hovered.
void StyleTitleButton(QWidget* widget, const char* colour) {
  // Widgets that the builder did not make as QToolButton are left unstyled.
  auto* button = qobject_cast<QToolButton*>(widget);
  if (!button) return;
  QFont font = button->font();
  font.setBold(true);
  font.setUnderline(true);
  button->setFont(font);
  button->setStyleSheet(QStringLiteral("QToolButton { color: %1; padding: 2px 6px; }"
                                       "QToolButton:disabled { color: #9a9a9a; }")
                            .arg(QLatin1String(colour)));
}

}  // namespace

EditorWindow::EditorWindow(TEditorForm& form, ViewBuilder& builder, QWidget* parent)
    : FormWindow(form, builder, parent, false), editor_(form) {
  setObjectName(QStringLiteral("EditorWindow"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
  setModal(false);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  outer->addWidget(BuildTitle());
  outer->addWidget(BuildPages(), 1);
  outer->addWidget(builder.Build(form.StsBar, this));
  Finish();
}

QWidget* EditorWindow::BuildTitle() {
  TEditorForm& f = editor_;
  auto* strip = new QFrame(this);
  strip->setObjectName(QStringLiteral("PnlTitle"));
  strip->setFrameShape(QFrame::StyledPanel);
  // The strip's height follows the model's title panel, plus 6 pixels for the frame and margins.
  strip->setFixedHeight(f.PnlTitle.Height() + 6);
  auto* row = new QHBoxLayout(strip);
  row->setContentsMargins(6, 2, 6, 2);
  row->setSpacing(2);
  // The five load buttons share one dark text colour; the save button after the separator is
  // green.
  for (TSpeedButton* load : {&f.SpBtnReadMemory, &f.SpBtnReadSave, &f.SpBtnReadScen, &f.SpBtnReadMake,
                             &f.SpBtnReadGlobal}) {
    QWidget* button = Builder().Build(*load, strip);
    StyleTitleButton(button, "#202a3a");
    row->addWidget(button);
  }
  auto* separator = new QFrame(strip);
  separator->setObjectName(QStringLiteral("BvlTitle"));
  separator->setFrameShape(QFrame::VLine);
  separator->setFrameShadow(QFrame::Sunken);
  row->addWidget(separator);
  QWidget* save = Builder().Build(f.SpBtnSave, strip);
  StyleTitleButton(save, "#108010");
  row->addWidget(save);
  row->addStretch(1);

  auto* scenario = new QWidget(strip);
  scenario->setObjectName(QStringLiteral("PnlScenarioInfo"));
  auto* panel = new QHBoxLayout(scenario);
  panel->setContentsMargins(0, 0, 0, 0);
  panel->setSpacing(4);
  const std::pair<TLabel*, TEdit*> fields[] = {
      {&f.LblSceNo, &f.EdSceNo}, {&f.LblSceName, &f.EdSceName}, {&f.LblSceDate, &f.EdSceDate}};
  // Fixed widths for the number, name and date edits, in that order.
  const int widths[] = {40, 130, 110};
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    panel->addWidget(Builder().Build(*fields[i].first, scenario));
    QWidget* edit = Builder().Build(*fields[i].second, scenario);
    edit->setFixedWidth(widths[i]);
    panel->addWidget(edit);
  }
  panel->addWidget(Builder().Build(f.BtnModifySce, scenario));
  row->addWidget(scenario);
  return strip;
}

QTabWidget* EditorWindow::BuildPages() {
  TEditorForm& f = editor_;
  auto* tabs = new QTabWidget(this);
  tabs->setObjectName(QStringLiteral("PageCtrl"));
  tabs->setTabPosition(QTabWidget::West);
  tabs->setIconSize(QSize(kEditorIconSide, kEditorIconSide));
  tabs->tabBar()->setStyleSheet(
      QStringLiteral("QTabBar::tab { width: %1px; height: %1px; padding: 0; }").arg(kTabSide));
  const std::vector<TTabSheet*>& sheets = f.PageCtrl.Pages();
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    TTabSheet& sheet = *sheets[i];
    auto* page = new QWidget(tabs);
    page->setObjectName(Q(sheet.Name()));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    bool listed = false;
    // A sheet can hold several record lists, stacked in order. lists_[k] stays null for a list
    // that no sheet holds.
    for (int k = 0; k < kRecordLists; ++k) {
      TListView& list = f.ListOf(static_cast<RecordList>(k));
      if (list.Parent() != &sheet) continue;
      lists_[k] = new EditorListView(list, page);
      layout->addWidget(lists_[k]);
      listed = true;
    }
    // The building sheet shows only its label, centred.
    if (&sheet == &f.TSBuilding) {
      QWidget* label = Builder().Build(f.LblBuilding, page);
      layout->addWidget(label, 1, Qt::AlignCenter);
    } else if (&sheet == &f.TSExtend) {
      layout->addWidget(BuildRawPage(f.Raw, Builder(), page), 1);
    } else if (!listed) {
      auto* body = new QWidget(page);
      Builder().BuildChildren(sheet, body);
      layout->addWidget(body, 1);
    }
    // The tab bar at the left turns its tabs a quarter to the left: the
    // icons are painted turned the other way, so they stand upright.
    tabs->addTab(page, EditorTabIcon(sheet.Name(), 90), QString());
    // Qt moves the current tab off a tab it disables: the raw tab, disabled
    // while a load or save runs, stays current, its page greyed.
    new ModelLink(page, sheet, [tabs, page, &sheet] {
      const int current = tabs->currentIndex();
      QSignalBlocker block(tabs);
      tabs->setTabEnabled(tabs->indexOf(page), sheet.Enabled());
      tabs->setCurrentIndex(current);
    });
  }
  TPageControl& model = f.PageCtrl;
  // The page control's active page goes to the tabs, with signals blocked so this does not call
  // back into the model.
  Follow(tabs, model, [tabs, &model] {
    QSignalBlocker block(tabs);
    tabs->setCurrentIndex(model.ActivePageIndex());
  });
  connect(tabs, &QTabWidget::currentChanged, tabs, [tabs, &model](int index) {
    // The user's choice goes to the model. The tabs then show whatever page the model ends on, so
    // if the model stays on 2 after a click on 5, the tab goes back to 2.
    if (index != model.ActivePageIndex()) model.SetActivePageIndex(index);
    QSignalBlocker block(tabs);
    tabs->setCurrentIndex(model.ActivePageIndex());
  });
  return tabs;
}

void EditorWindow::showEvent(QShowEvent* event) {
  // The first time on the middle of the screen; later where it was left.
  if (!placed_ && editor_.Left == 0 && editor_.Top == 0) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->availableGeometry();
      // Uses the larger of the window's size and the form's client size, in each dimension. In a
      // 1920×1040 area at (0, 0), a 900×600 size gives Left 510 and Top 220.
      const QSize size = this->size().expandedTo(QSize(editor_.ClientWidth, editor_.ClientHeight));
      editor_.Left = area.x() + (area.width() - size.width()) / 2;
      editor_.Top = area.y() + (area.height() - size.height()) / 2;
    }
  }
  // Set even when there is no screen, so centring is only tried on the first showing.
  placed_ = true;
  FormWindow::showEvent(event);
}

}  // namespace kelm::gui
