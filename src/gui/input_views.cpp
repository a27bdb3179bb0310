// Check boxes, radio buttons, edits, spin edits and combo boxes. A user's
// change goes to the model setter; the widget is then set from the model
// again, since the model's handler may have changed or refused the value.

#include <algorithm>
#include <climits>

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "gui/filtered_line_edit.h"
#include "gui/model_link.h"
#include "gui/view_builder.h"
#include "gui/views.h"

namespace kelm::gui {
namespace {

// Numeric inputs are short; free text gets room.
constexpr int kNumericEditWidth = 56;
// Used when the control has no width and no filter.
constexpr int kTextEditWidth = 120;
// Edits with a MaxLength from 1 to this many are sized to their length rather than given a fixed
// default.
constexpr int kShortEditLength = 8;

void FixWidth(QWidget* widget, const TControl& control, int fallback) {
  // A model width wins. With no model width and a fallback of 0, the widget keeps its natural
  // width.
  const int width = control.Width() > 0 ? control.Width() : fallback;
  if (width > 0) widget->setFixedWidth(width);
}

}  // namespace

QWidget* MakeCheckBox(TControl& control, ViewBuilder&, QWidget* parent) {
  auto& model = static_cast<TCheckBox&>(control);
  auto* box = new QCheckBox(parent);
  auto sync = [box, &model] {
    // The blocker stops setChecked from firing signals back into the model while syncing.
    QSignalBlocker block(box);
    box->setText(Q(model.Caption()));
    box->setChecked(model.Checked());
    ApplyColors(box, -1, model.FontColor());
  };
  Follow(box, control, sync);
  // clicked comes only from the user, so a sync never calls SetChecked.
  QObject::connect(box, &QCheckBox::clicked, box, [&model, sync](bool on) {
    model.SetChecked(on);
    sync();
  });
  return box;
}

QWidget* MakeRadioButton(TControl& control, ViewBuilder&, QWidget* parent) {
  auto& model = static_cast<TRadioButton&>(control);
  auto* radio = new QRadioButton(parent);
  radio->setAutoExclusive(false);  // the model unchecks the others of its group
  auto sync = [radio, &model] {
    QSignalBlocker block(radio);
    radio->setText(Q(model.Caption()));
    radio->setChecked(model.Checked());
    ApplyColors(radio, -1, model.FontColor());
  };
  Follow(radio, control, sync);
  QObject::connect(radio, &QRadioButton::clicked, radio, [&model, sync] {
    // A click always asks to check; the model unchecks the others, and sync may show a refusal.
    model.SetChecked(true);
    sync();
  });
  return radio;
}

QWidget* MakeEdit(TControl& control, ViewBuilder& builder, QWidget* parent) {
  auto& model = static_cast<TEdit&>(control);
  auto* edit = new FilteredLineEdit(model.Filter, builder.Keys(), parent);
  int width = model.Filter == KeyFilter::None ? kTextEditWidth : kNumericEditWidth;
  if (model.MaxLength > 0 && model.MaxLength <= kShortEditLength)  // room for wide characters
    width = edit->fontMetrics().horizontalAdvance(QChar(0x56FD)) * model.MaxLength + 18;
  FixWidth(edit, control, width);
  auto sync = [edit, &model] {
    QSignalBlocker block(edit);
    const QString text = Q(model.Text());
    if (edit->text() != text) edit->setText(text);  // keeps the cursor while typing
    edit->setReadOnly(model.ReadOnly);
    edit->setEchoMode(model.Password ? QLineEdit::Password : QLineEdit::Normal);
    // The limit is reapplied on each sync, so a changed MaxLength takes effect at once, and a
    // MaxLength of 0 falls back to the default.
    edit->SetTypedLimit(model.MaxLength > 0 ? model.MaxLength : kDefaultEditLength);
    ApplyColors(edit, model.Color(), model.FontColor());
  };
  Follow(edit, control, sync);
  // textChanged also fires for filtered pastes and composition, so every entry path reaches
  // SetText. The setText in sync is blocked and does not fire again.
  QObject::connect(edit, &QLineEdit::textChanged, edit, [&model, sync](const QString& text) {
    model.SetText(text.toStdString());
    sync();
  });
  return edit;
}

QWidget* MakeSpinEdit(TControl& control, ViewBuilder&, QWidget* parent) {
  auto& model = static_cast<TSpinEdit&>(control);
  auto* spin = new QSpinBox(parent);
  FixWidth(spin, control, 0);
  auto sync = [spin, &model] {
    QSignalBlocker block(spin);
    // Equal bounds mean no bounds.
    if (model.MinValue() == model.MaxValue())
      spin->setRange(INT_MIN, INT_MAX);
    else
      spin->setRange(std::min(model.MinValue(), model.MaxValue()),
                     std::max(model.MinValue(), model.MaxValue()));
    // setValue clamps to the range just set, so a model value outside its bounds shows at the
    // nearer bound.
    spin->setValue(model.Value());
  };
  Follow(spin, control, sync);
  // valueChanged fires on each typed digit as well as on steps, so the model sees every
  // intermediate value.
  QObject::connect(spin, &QSpinBox::valueChanged, spin, [&model, sync](int value) {
    model.SetValue(value);
    sync();
  });
  return spin;
}

QWidget* MakeComboBox(TControl& control, ViewBuilder&, QWidget* parent) {
  auto& model = static_cast<TComboBox&>(control);
  auto* combo = new QComboBox(parent);
  combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  FixWidth(combo, control, 0);
  auto sync = [combo, &model] {
    QSignalBlocker block(combo);
    QStringList items;
    for (const auto& item : model.Items()) items << Q(item);
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
    // Items are rebuilt only when their texts differ, so a sync without list changes leaves the
    // list as it is.
    if (shown != items) {
      combo->clear();
      combo->addItems(items);
    }
    // An ItemIndex of -1 shows no selection.
    combo->setCurrentIndex(model.ItemIndex());
  };
  Follow(combo, control, sync);
  // activated is the user's choice only, as the model's Choose is.
  QObject::connect(combo, &QComboBox::activated, combo, [&model, sync](int index) {
    model.Choose(index);
    sync();
  });
  return combo;
}

}  // namespace kelm::gui
