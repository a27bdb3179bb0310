/*
 * Shows each row of the corps dialog's number combo box with a swatch of that number's colour,
 * read from the form's IndexColor. The swatches are redrawn on every model change, after the combo
 * box has refreshed its rows.
 */
#include "gui/group_window.h"

#include <QComboBox>
#include <QIcon>
#include <QPixmap>

#include "gui/model_link.h"

namespace kelm::gui {
namespace {

constexpr int kSwatchWidth = 24;
constexpr int kSwatchHeight = 12;

QColor WindowColor(std::int64_t colour) {
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

}  // namespace

GroupWindow::GroupWindow(TEditorGroupForm& form, ViewBuilder& builder, QWidget* parent)
    : RecordDialogWindow(form, builder, parent) {
  auto* numbers = qobject_cast<QComboBox*>(builder.ViewOf(form.CbBxIndex));
  // Without a combo view for CbBxIndex the window stays as the base builds it.
  if (!numbers) return;
  numbers->setIconSize(QSize(kSwatchWidth, kSwatchHeight));
  // After the combo box's own refresh, which may have replaced its rows.
  new ModelLink(numbers, form.CbBxIndex, [numbers, &form] {
    for (int row = 0; row < numbers->count(); ++row) {
      const std::int64_t colour = form.IndexColor(row);
      // -1 means the number has no colour, so any old swatch is cleared.
      if (colour == -1) {
        numbers->setItemIcon(row, QIcon());
        continue;
      }
      QPixmap swatch(kSwatchWidth, kSwatchHeight);
      // The low byte is red, then green, then blue, as in the force window.
      swatch.fill(WindowColor(colour));
      numbers->setItemIcon(row, QIcon(swatch));
    }
  });
}

}  // namespace kelm::gui
