/*
 * Lays out three secondary windows by hand instead of through FormWindow's standard layout. The
 * waiting window centres its picture and tells the form each time it is shown. The level window
 * places label and edit pairs in two groups of columns. The notice window turns itself into a
 * plain widget, and at each show sets its parent row's left margin so that its arrow lines up
 * under a target widget. The first two constructors call Finish once their layout is built.
 */
#include "gui/secondary_windows.h"

#include <algorithm>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLayout>
#include <QVBoxLayout>

namespace kelm::gui {

WaitingWindow::WaitingWindow(TWaitingForm& form, ViewBuilder& builder, QWidget* parent)
    : FormWindow(form, builder, parent, false), waiting_(form) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(builder.Build(form.ImgWaiting, this), 0, Qt::AlignCenter);
  Finish();
}

void WaitingWindow::showEvent(QShowEvent* event) {
  FormWindow::showEvent(event);
  // The form is told after the base show has run, on every show, not only the first.
  waiting_.FormShow();
}

LevelWindow::LevelWindow(TLevelForm& form, ViewBuilder& builder, QWidget* parent)
    : FormWindow(form, builder, parent, false) {
  // Levels fill the first group top to bottom, then the second. The second group starts at grid
  // column 3, which leaves column 2 as the gap. With kLevelCount 16, level 9 lands on row 1,
  // columns 3 and 4.
  constexpr int kRowsPerColumn = kLevelCount / 2;
  auto* outer = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(8);
  grid->setColumnMinimumWidth(2, 40);  // between the two columns
  for (int level = 0; level < kLevelCount; ++level) {
    const int row = level % kRowsPerColumn;
    const int column = level / kRowsPerColumn * 3;
    // A level without a label control gets only its edit.
    if (TControl* label = FindControl(form, "LblLv" + std::to_string(level)))
      grid->addWidget(builder.Build(*label, this), row, column);
    grid->addWidget(builder.Build(form.EdLv(level), this), row, column + 1);
  }
  auto* centred = new QHBoxLayout;
  centred->addStretch(1);
  centred->addLayout(grid);
  centred->addStretch(1);
  outer->addLayout(centred);
  outer->addStretch(1);
  outer->addLayout(ButtonRow());
  Finish();
}

NoticeWindow::NoticeWindow(TNotifyForm& form, ViewBuilder& builder, QWidget* parent,
                           QWidget* target)
    : FormWindow(form, builder, parent), notice_(form), target_(target) {
  // As a plain widget it sits inside its parent's layout instead of opening as a top-level dialog.
  setWindowFlags(Qt::Widget);
  setAttribute(Qt::WA_Moved);  // placed by its row, not centred over the window
  setAutoFillBackground(true);
  hide();
}

void NoticeWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);  // not where the model's Left and Top say: in its row
  QWidget* arrow = Builder().ViewOf(notice_.ImgArrow);
  QWidget* row = parentWidget();
  // Without a target, an arrow view, a parent row or a row layout, the margin stays as it was.
  if (!target_ || !arrow || !row || !row->layout()) return;
  // Activating the layout first puts the arrow at its final place before it is measured.
  if (layout()) layout()->activate();
  // The row's left margin puts the arrow's tip under the button's middle.
  const int tip = arrow->mapTo(this, QPoint(arrow->width() / 2, 0)).x();
  // The target's middle is measured from the row's left edge, and the arrow's tip from this
  // widget's left edge. For example, a tip at 20 and a middle at 150 give a margin of 130. A
  // target left of the tip clamps the margin to 0.
  const int middle = target_->mapTo(row->window(), QPoint(target_->width() / 2, 0)).x() -
                     row->mapTo(row->window(), QPoint(0, 0)).x();
  QMargins margins = row->layout()->contentsMargins();
  margins.setLeft(std::max(0, middle - tip));
  row->layout()->setContentsMargins(margins);
}

}  // namespace kelm::gui
