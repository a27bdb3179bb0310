#include "gui/secondary_windows.h"

#include <QGridLayout>
#include <QHBoxLayout>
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

}  // namespace kelm::gui
