/*
 * Builds the skill dialog by hand. A top grid holds the number, name, type, level and description
 * controls. Below it come a group of labelled effect lists, three pairs to a row, a group with a
 * row of troop check boxes, and a white button strip across the full width. The window is fixed at
 * its layout's size hint, grown in each dimension to the form's client size where that is larger.
 * Before each show it is moved to the centre of its screen's available area.
 */
#include "gui/skill_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

#include "gui/model_link.h"
#include "gui/views.h"

namespace kelm::gui {
namespace {

// How many entries an open effect list shows before it scrolls.
constexpr int kVisibleEffects = 16;
constexpr int kEffectColumns = 3;

// A group box whose title follows the model's caption, with surrounding spaces trimmed.
QGroupBox* GroupOf(TGroupBox& model, QWidget* parent) {
  auto* box = new QGroupBox(parent);
  Follow(box, model, [box, &model] { box->setTitle(Q(model.Caption()).trimmed()); });
  return box;
}

}  // namespace

SkillWindow::SkillWindow(TSkillForm& form, ViewBuilder& builder, QWidget* parent)
    : FormWindow(form, builder, parent, false) {
  auto* outer = new QVBoxLayout(this);
  // No outer margin, so the white strip reaches the window's edges; the body gets margins of its
  // own instead.
  outer->setContentsMargins(0, 0, 0, 0);
  auto* body = new QVBoxLayout;
  body->setContentsMargins(10, 10, 10, 6);
  outer->addLayout(body, 1);

  auto* top = new QGridLayout;
  top->setHorizontalSpacing(8);
  top->addWidget(builder.Build(form.LblSkillNumber, this), 0, 0);
  top->addWidget(builder.Build(form.EdNumber, this), 0, 1);
  top->addWidget(builder.Build(form.LblSkillName, this), 0, 2);
  top->addWidget(builder.Build(form.EdName, this), 0, 3);
  top->addWidget(builder.Build(form.LblSkillType, this), 1, 0);
  top->addWidget(builder.Build(form.CbBxType, this), 1, 1);
  top->addWidget(builder.Build(form.LblSkillLevel, this), 1, 2);
  top->addWidget(builder.Build(form.CbBxLevel, this), 1, 3);
  top->addWidget(builder.Build(form.LblSkillDescription, this), 2, 0, Qt::AlignTop);
  QWidget* description = builder.Build(form.MmDescription, this);
  // Only a plain text view gets these settings; any other kind of view is placed as built.
  if (auto* memo = qobject_cast<QPlainTextEdit*>(description)) {
    // A fixed height of 52 pixels, and the memo scrolls only vertically.
    memo->setFixedHeight(52);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  // The description spans columns 1 to 3. Column 3 takes the spare width, so the name edit and the
  // description widen with the window.
  top->addWidget(description, 2, 1, 1, 3);
  top->setColumnStretch(3, 1);
  body->addLayout(top);

  QGroupBox* effects = GroupOf(form.GbxSkillEffects, this);
  auto* grid = new QGridLayout(effects);
  TLabel* labels[kSkillEffectSlots] = {&form.LblSkill1, &form.LblSkill2,  &form.LblSkill3,
                                       &form.LblSkill4, &form.LblSkill5,  &form.LblSkill6,
                                       &form.LblSkill7, &form.LblSkill8,  &form.LblSkill9,
                                       &form.LblSkill10, &form.LblSkill11, &form.LblSkill12};
  for (int i = 0; i < kSkillEffectSlots; ++i) {
    // Each slot takes a label column and a list column. Slot i = 4 lands on row 1, columns 2 and
    // 3, and slot i = 11 lands on row 3, columns 4 and 5.
    const int row = i / kEffectColumns, column = 2 * (i % kEffectColumns);
    grid->addWidget(builder.Build(*labels[i], effects), row, column);
    auto* list = qobject_cast<QComboBox*>(builder.Build(*form.EffectLists[i], effects));
    list->setMaxVisibleItems(kVisibleEffects);
    // A list sizes to at least ten characters rather than to its longest entry, and the stretch on
    // its column shares the spare width among the three list columns.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(10);
    grid->addWidget(list, row, column + 1);
    grid->setColumnStretch(column + 1, 1);
  }
  body->addWidget(effects);

  QGroupBox* troops = GroupOf(form.GbxSkillMatch, this);
  auto* row = new QHBoxLayout(troops);
  // The stretch after the boxes keeps them packed to the left of the group.
  for (TCheckBox* box : form.TroopBoxes) row->addWidget(builder.Build(*box, troops));
  row->addStretch(1);
  body->addWidget(troops);

  auto* strip = new QWidget(this);
  strip->setObjectName("PnlSkillButtons");
  strip->setAutoFillBackground(true);
  // The strip fills its background with white from its own palette; the rest of the window keeps
  // the default.
  QPalette white = strip->palette();
  white.setColor(QPalette::Window, Qt::white);
  strip->setPalette(white);
  auto* buttons = new QHBoxLayout(strip);
  buttons->setContentsMargins(10, 8, 10, 8);
  buttons->addLayout(ButtonRow());
  outer->addWidget(strip);
  Finish();
  // Sized after Finish, so the hint includes the button row; the size is then fixed, so the user
  // cannot resize the window.
  setFixedSize(sizeHint().expandedTo(QSize(form.ClientWidth, form.ClientHeight)));
}

void SkillWindow::showEvent(QShowEvent* event) {
  // Centred before the base show runs; with no screen the window keeps its position.
  if (const QScreen* screen = this->screen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
  FormWindow::showEvent(event);
}

}  // namespace kelm::gui
