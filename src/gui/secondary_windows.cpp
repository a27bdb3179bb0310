#include "gui/secondary_windows.h"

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
  waiting_.FormShow();
}

LevelWindow::LevelWindow(TLevelForm& form, ViewBuilder& builder, QWidget* parent)
    : FormWindow(form, builder, parent, false) {
  constexpr int kRowsPerColumn = kLevelCount / 2;
  auto* outer = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(8);
  grid->setColumnMinimumWidth(2, 40);  // between the two columns
  for (int level = 0; level < kLevelCount; ++level) {
    const int row = level % kRowsPerColumn;
    const int column = level / kRowsPerColumn * 3;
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
    : FormWindow(form, builder, parent), notice_(form), target_(target) {}

void NoticeWindow::showEvent(QShowEvent* event) {
  FormWindow::showEvent(event);
  QWidget* arrow = Builder().ViewOf(notice_.ImgArrow);
  if (!target_ || !arrow) return;
  if (layout()) layout()->activate();
  const QPoint tip = arrow->mapTo(this, QPoint(arrow->width() / 2, 0));
  const QRect button(target_->mapToGlobal(QPoint(0, 0)), target_->size());
  move(button.center().x() - tip.x(), button.bottom() + 2);
}

}  // namespace kelm::gui
