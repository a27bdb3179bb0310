/*
 * Builds the force dialog's window by hand: the header panel over the page control, then the
 * button row. It wires the buttons and the record dialog, places the technology tree and makes the
 * technique points step by 1000. It then draws a colour swatch on each row of the colour combo
 * box.
 */
#include "gui/force_window.h"

#include <QBoxLayout>
#include <QColor>
#include <QComboBox>
#include <QPixmap>

#include "gui/tech_tree_view.h"

namespace kelm::gui {
namespace {

// The low byte is red, the next green, the third blue: 0x0000FF gives pure red.
QColor WindowColour(std::uint32_t colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

}  // namespace

ForceWindow::ForceWindow(TEditorCountryForm& form, ViewBuilder& builder, QWidget* parent)
    : RecordDialogWindow(form, builder, parent, false) {
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(builder.Build(form.PnlBase, this));
  outer->addWidget(builder.Build(form.PageCtrl, this), 1);
  outer->addLayout(ButtonRow());
  Finish();
  PlaceTechTree(form.Techs, builder);
  FinishDialog();
  SetStep(form.EdTechPoint, 1000);
  if (auto* colours = qobject_cast<QComboBox*>(builder.ViewOf(form.CbBxColor))) {
    // Only rows that exist and have a force colour get a swatch; extra rows keep no icon.
    for (int i = 0; i < kForceColours && i < colours->count(); ++i) {
      QPixmap swatch(24, 12);
      swatch.fill(WindowColour(ForceColours()[static_cast<std::size_t>(i)]));
      colours->setItemIcon(i, swatch);
    }
    colours->setMaxVisibleItems(12);
  }
}

}  // namespace kelm::gui
