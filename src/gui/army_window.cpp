/*
 * Builds the army dialog's window by hand. The base and state groups form the left column. On the
 * right are an equipment group box laid out as a grid, then the ability group. The grid's first
 * row holds the four headings, and the twelve slots fill six rows below it, two slots to a row.
 * ArrangeInColumns then adds the button row and finishes the dialog.
 */
#include "gui/army_window.h"

#include <QGridLayout>
#include <QGroupBox>

#include "gui/model_link.h"
#include "gui/views.h"

namespace kelm::gui {

ArmyWindow::ArmyWindow(TEditorArmyForm& form, ViewBuilder& builder, QWidget* parent)
    : RecordDialogWindow(form, builder, parent, false) {
  std::vector<QWidget*> left{builder.Build(form.GbxBase, this), builder.Build(form.GbxState, this)};

  auto* equipment = new QGroupBox(this);
  Follow(equipment, form.Panel3, [equipment, &form] { equipment->setTitle(Q(form.Panel3.Caption())); });
  auto* grid = new QGridLayout(equipment);
  grid->setContentsMargins(8, 6, 8, 8);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(4);
  const std::array<TLabel*, 4> headings{&form.LblEquip, &form.LblAmount, &form.LblEquip2, &form.LblAmount2};
  for (int column = 0; column < 4; ++column)
    grid->addWidget(builder.Build(*headings[static_cast<std::size_t>(column)], equipment), 0, column);
  const auto kinds = form.EquipmentKinds();
  const auto amounts = form.EquipmentAmounts();
  for (int slot = 0; slot < 12; ++slot) {
    // Slot 5 lands in row 1 + 5/2 = 3 at column 2 (kind) and column 3 (amount); even slots take
    // columns 0 and 1.
    const int row = 1 + slot / 2;
    const int column = 2 * (slot % 2);
    grid->addWidget(builder.Build(*kinds[static_cast<std::size_t>(slot)], equipment), row, column);
    grid->addWidget(builder.Build(*amounts[static_cast<std::size_t>(slot)], equipment), row, column + 1);
  }
  ArrangeInColumns(left, {equipment, builder.Build(form.GbxAbility, this)});
}

}  // namespace kelm::gui
