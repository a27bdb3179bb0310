#include "gui/army_window.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>

#include "gui/model_link.h"
#include "gui/views.h"

namespace kelm::gui {

ArmyWindow::ArmyWindow(TEditorArmyForm& form, ViewBuilder& builder, QWidget* parent)
    : RecordDialogWindow(form, builder, parent, false) {
  auto* outer = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  columns->setSpacing(8);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  left->addWidget(builder.Build(form.GbxBase, this));
  left->addWidget(builder.Build(form.GbxState, this));

  auto* equipment = new QGroupBox(this);
  Follow(equipment, form.Panel3, [equipment, &form] { equipment->setTitle(Q(form.Panel3.Caption())); });
  auto* grid = new QGridLayout(equipment);
  grid->setContentsMargins(8, 6, 8, 8);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(4);
  const std::array<TLabel*, 4> headings{&form.LblEquip, &form.LblAmount, &form.LblEquip2, &form.LblAmount2};
  for (int column = 0; column < 4; ++column) grid->addWidget(builder.Build(*headings[column], equipment), 0, column);
  const auto kinds = form.EquipmentKinds();
  const auto amounts = form.EquipmentAmounts();
  for (int slot = 0; slot < 12; ++slot) {
    const int row = 1 + slot / 2;
    const int column = 2 * (slot % 2);
    grid->addWidget(builder.Build(*kinds[static_cast<std::size_t>(slot)], equipment), row, column);
    grid->addWidget(builder.Build(*amounts[static_cast<std::size_t>(slot)], equipment), row, column + 1);
  }
  right->addWidget(equipment);
  right->addWidget(builder.Build(form.GbxAbility, this));
  left->addStretch(1);
  right->addStretch(1);
  columns->addLayout(left, 1);
  columns->addLayout(right, 1);
  outer->addLayout(columns, 1);
  outer->addLayout(ButtonRow());
  Finish();
  FinishDialog();
}

}  // namespace kelm::gui
