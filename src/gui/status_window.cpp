/*
 * Builds the status dialog by hand and draws the icons for its animation list. StatusAnimationIcon
 * paints one sixteen-pixel icon for each list index on a transparent pixmap, and the constructor
 * gives each entry of the animation combo the icon of its index. Below the name, animation, attack
 * and defence rows come a group of restriction check boxes, three to a row. Then comes a group of
 * four change rows, each a label, an increase and a decrease button, an edit and a percent label.
 * The window closes on OK only once the form's outcome is Ok.
 */
#include "gui/status_window.h"

#include <cmath>
#include <numbers>
#include <utility>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/model_link.h"
#include "gui/views.h"

namespace kelm::gui {
namespace {

// Icon side in pixels. All drawing below uses coordinates in this 16 by 16 square, with its centre
// at (8, 8).
constexpr int kIconSide = 16;

// A group box whose title follows the model's caption, with surrounding spaces trimmed.
QGroupBox* GroupOf(TGroupBox& model, QWidget* parent) {
  auto* box = new QGroupBox(parent);
  Follow(box, model, [box, &model] { box->setTitle(Q(model.Caption()).trimmed()); });
  return box;
}

// Three overlapping filled ellipses make a cloud, with no outline, in the given colour.
void Cloud(QPainter& p, QColor colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawEllipse(QRectF(1, 6, 7, 7));
  p.drawEllipse(QRectF(5, 3, 8, 8));
  p.drawEllipse(QRectF(8, 6, 7, 7));
}

// A filled note head at the lower left, its stem rising at x 7.5 and a flag slanting down to the
// right from the top.
void Note(QPainter& p, QColor colour) {
  p.setPen(QPen(colour, 1.6));
  p.setBrush(colour);
  p.drawEllipse(QRectF(3, 10, 5, 4));
  p.drawLine(QPointF(7.5, 12), QPointF(7.5, 2));
  p.drawLine(QPointF(7.5, 2), QPointF(12, 5));
}

// Five filled dots of radius 1.8 scattered over the square.
void Dots(QPainter& p, QColor colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  for (QPointF at : {QPointF(4, 4), QPointF(11, 5), QPointF(7, 9), QPointF(3, 12), QPointF(12, 12)})
    p.drawEllipse(at, 1.8, 1.8);
}

// A radial gradient from pale yellow at the centre to red at the given radius, filling a disc of
// that radius; the three ball entries differ only in radius.
void Ball(QPainter& p, double radius) {
  QRadialGradient fire(QPointF(8, 8), radius);
  fire.setColorAt(0, QColor(255, 240, 120));
  fire.setColorAt(1, QColor(220, 50, 20));
  p.setPen(Qt::NoPen);
  p.setBrush(fire);
  p.drawEllipse(QPointF(8, 8), radius, radius);
}

}  // namespace

// Any index outside 0 to 15 gives a fully transparent icon.
QIcon StatusAnimationIcon(int index) {
  QPixmap pixmap(kIconSide, kIconSide);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  // Antialiasing smooths the fractional coordinates used by every shape below.
  p.setRenderHint(QPainter::Antialiasing);
  switch (index) {
    case 0:  // none
      p.setPen(QPen(QColor(160, 160, 160), 1.2));
      p.drawEllipse(QRectF(3, 3, 10, 10));
      p.drawLine(QPointF(4.5, 11.5), QPointF(11.5, 4.5));
      break;
    case 1: {  // confusion: a spiral
      p.setPen(QPen(QColor(140, 60, 200), 1.5));
      QPainterPath spiral(QPointF(8, 8));
      // Each of the 24 steps turns a further 0.55 radians and moves 0.28 pixels farther out. The
      // spiral therefore ends about 6.7 pixels from the centre after 13.2 radians, a little over
      // two turns.
      for (int step = 1; step <= 24; ++step) {
        const double a = step * 0.55, r = step * 0.28;
        spiral.lineTo(8 + r * std::cos(a), 8 + r * std::sin(a));
      }
      p.drawPath(spiral);
      break;
    }
    case 2:  // false report
      p.setPen(QColor(200, 150, 0));
      p.setFont(QFont(p.font().family(), 11, QFont::Bold));
      p.drawText(QRect(0, 0, kIconSide, kIconSide), Qt::AlignCenter, QStringLiteral("?"));
      break;
    case 3: Dots(p, QColor(80, 160, 60)); break;    // plague
    case 4: Dots(p, QColor(150, 110, 50)); break;   // locusts
    case 5: {  // shine: a star
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(250, 210, 40));
      QPolygonF star;
      for (int i = 0; i < 10; ++i) {
        // Ten points, a fifth of a half turn apart and starting straight up, alternate between
        // radius 7 for even i and 2.8 for odd i, which makes a five-pointed star.
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5, r = i % 2 ? 2.8 : 7;
        star << QPointF(8 + r * std::cos(a), 8 + r * std::sin(a));
      }
      p.drawPolygon(star);
      break;
    }
    case 6: {  // glow
      QRadialGradient glow(QPointF(8, 8), 7);
      glow.setColorAt(0, QColor(200, 255, 255));
      // The outer colour has zero alpha, so the glow fades out towards its edge.
      glow.setColorAt(1, QColor(40, 200, 220, 0));
      p.setPen(Qt::NoPen);
      p.setBrush(glow);
      p.drawEllipse(QPointF(8, 8), 7, 7);
      break;
    }
    case 7: Cloud(p, QColor(60, 60, 60)); break;     // black smoke
    case 8: {  // burning
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(240, 120, 20));
      // Two cubic curves, from the tip at (8, 1) down to (8, 15) on the right and back up on the
      // left, make a teardrop flame.
      QPainterPath flame(QPointF(8, 1));
      flame.cubicTo(QPointF(14, 7), QPointF(13, 15), QPointF(8, 15));
      flame.cubicTo(QPointF(3, 15), QPointF(2, 8), QPointF(8, 1));
      p.drawPath(flame);
      break;
    }
    case 9: Cloud(p, QColor(215, 215, 215)); break;  // white mist
    case 10: Ball(p, 3.5); break;
    case 11: Ball(p, 5.5); break;
    case 12: Ball(p, 7.5); break;
    case 13:  // cage of light
      p.setPen(QPen(QColor(60, 120, 230), 1.4));
      p.drawRect(QRectF(2.5, 2.5, 11, 11));
      // Two bars at x 6 and 10 split the square's inside into three.
      for (double x : {6.0, 10.0}) p.drawLine(QPointF(x, 2.5), QPointF(x, 13.5));
      break;
    case 14: Note(p, QColor(210, 40, 40)); break;
    case 15: Note(p, QColor(40, 160, 60)); break;
    default: break;
  }
  return QIcon(pixmap);
}

StatusWindow::StatusWindow(TStatusForm& form, ViewBuilder& builder, QWidget* parent)
    : FormWindow(form, builder, parent, false) {
  auto* outer = new QVBoxLayout(this);

  auto* top = new QGridLayout;
  top->setHorizontalSpacing(8);
  top->addWidget(builder.Build(form.LblStatusName, this), 0, 0);
  top->addWidget(builder.Build(form.EdStatusName, this), 0, 1);
  top->addWidget(builder.Build(form.LblStatusAni, this), 0, 2);
  auto* animation = qobject_cast<QComboBox*>(builder.Build(form.CbBxStatusAni, this));
  animation->setIconSize(QSize(kIconSide, kIconSide));
  // Icons go by position, so entry i shows StatusAnimationIcon(i) whatever its text; entries past
  // index 15 get blank icons.
  for (int i = 0; i < animation->count(); ++i) animation->setItemIcon(i, StatusAnimationIcon(i));
  top->addWidget(animation, 0, 3);
  top->addWidget(builder.Build(form.LblStatusAtk, this), 1, 0);
  top->addWidget(builder.Build(form.EdStatusAtk, this), 1, 1);
  top->addWidget(builder.Build(form.LblStatusDef, this), 1, 2);
  top->addWidget(builder.Build(form.EdStatusDef, this), 1, 3);
  outer->addLayout(top);

  QGroupBox* chief = GroupOf(form.GbxChiefEffect, this);
  auto* boxes = new QGridLayout(chief);
  constexpr int kColumns = 3;
  // Restriction boxes go three to a row: bit 4 lands on row 1, column 1.
  for (int bit = 0; bit < kRestrictionBits; ++bit)
    boxes->addWidget(builder.Build(form.RestrictionBox(bit), chief), bit / kColumns, bit % kColumns);
  outer->addWidget(chief);

  QGroupBox* addition = GroupOf(form.GbxAdditionEffect, this);
  auto* rows = new QGridLayout(addition);
  // The heading label spans the five columns used by the change rows.
  rows->addWidget(builder.Build(form.LblAdditionEffect, addition), 0, 0, 1, 5);
  TLabel* kinds[] = {&form.LblSChange, &form.LblMChange, &form.LblGChange, &form.LblFChange};
  TLabel* percents[] = {&form.LblSPercent, &form.LblMPercent, &form.LblGPercent, &form.LblFPercent};
  for (int kind = 0; kind < 4; ++kind) {
    const int row = kind + 1;
    rows->addWidget(builder.Build(*kinds[kind], addition), row, 0);
    // "+" and "−" are one choice of two: both drawn as buttons, up or down.
    for (auto [button, column] : {std::pair{&form.IncButton(kind), 1}, std::pair{&form.DecButton(kind), 2}}) {
      QWidget* view = builder.Build(*button, addition);
      // With auto-raise off, a tool button always shows its frame, not only under the mouse.
      if (auto* tool = qobject_cast<QToolButton*>(view)) tool->setAutoRaise(false);
      rows->addWidget(view, row, column);
    }
    rows->addWidget(builder.Build(form.ChangeEdit(kind), addition), row, 3);
    rows->addWidget(builder.Build(*percents[kind], addition), row, 4);
  }
  // Column 5 holds nothing and takes the spare width, keeping the change rows packed to the left.
  rows->setColumnStretch(5, 1);
  outer->addWidget(addition);

  outer->addStretch(1);
  outer->addLayout(ButtonRow());
  Finish();

  // The model's OK click runs first (the button's own connection); the
  // window closes only when it accepted the values.
  if (auto* ok = qobject_cast<QPushButton*>(builder.ViewOf(form.BtnOk)))
    connect(ok, &QPushButton::clicked, this, [this, &form] {
      // The dialog's result is the Ok value as an integer; any other outcome leaves the window
      // open.
      if (form.Outcome() == ModalResult::Ok) done(static_cast<int>(ModalResult::Ok));
    });
}

}  // namespace kelm::gui
