/*
 * Paints the data editor's tab icons in code, with one painter function for each tab sheet name,
 * found by exact name in a fixed table. Each painter draws in a square kEditorIconSide units wide
 * and sets its own pen and brush. EditorTabIcon gives each icon a new QPainter on a larger pixmap,
 * scales it and turns it about the centre first. It then hands that painter to the entry's
 * function and marks the pixmap's pixel ratio, so the icon shows at its logical size. Person,
 * Battlements and Outline are drawing helpers that several painters share.
 */
#include "gui/editor_icons.h"


#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kelm::gui {
namespace {

// With a side of 20 this makes a 40×40 pixmap, which setDevicePixelRatio(kScale) shows as 20×20.
constexpr int kScale = 2;  // painted at twice the size for sharp edges

using Painter = void (*)(QPainter&);

const QColor kInk(52, 64, 84);
const QColor kRed(196, 60, 50);
const QColor kBlue(45, 115, 200);
const QColor kGreen(46, 150, 90);
const QColor kAmber(225, 165, 45);
const QColor kStone(150, 140, 125);

// Round caps and joins keep short strokes and sharp corners soft at this size; the default width
// is in icon units, before kScale.
QPen Outline(const QColor& c, qreal w = 1.3) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// Draws a head above a body with a curved top. `at` is the figure's centre and `size` scales every
// offset. For example, (10, 11) with size 14 puts the head's centre at y 3.3 with radius 4.2, and
// the body spans x 3 to 17 down to y 18.
void Person(QPainter& p, QPointF at, qreal size, const QColor& colour) {
  p.setPen(Outline(colour.darker(150), 1));
  p.setBrush(colour);
  p.drawEllipse(QPointF(at.x(), at.y() - size * 0.55), size * 0.3, size * 0.3);
  QPainterPath body;
  body.moveTo(at.x() - size * 0.5, at.y() + size * 0.5);
  body.cubicTo(at.x() - size * 0.5, at.y() - size * 0.15, at.x() + size * 0.5, at.y() - size * 0.15,
               at.x() + size * 0.5, at.y() + size * 0.5);
  // Joins the two bottom corners, so the body fills with a flat base.
  body.closeSubpath();
  p.drawPath(body);
}

void PaintGeneral(QPainter& p) {
  Person(p, QPointF(10, 11), 14, kBlue);
  p.setPen(Outline(kAmber.darker(140), 1));
  p.setBrush(kAmber);
  // Drawn after the figure, so the triangle covers the top of the head.
  QPolygonF helmet{QPointF(6.5, 5), QPointF(10, 1.2), QPointF(13.5, 5)};
  p.drawPolygon(helmet);
}

void PaintForce(QPainter& p) {
  p.setPen(Outline(kInk, 1.4));
  p.drawLine(QPointF(4, 18.5), QPointF(4, 1.5));
  p.setPen(Outline(kRed.darker(140), 1));
  p.setBrush(kRed);
  QPainterPath flag;
  flag.moveTo(4.5, 2.5);
  // The wavy top edge, from the pole out to the flag's free end at x 17.5.
  flag.cubicTo(9, 0.5, 12, 5.5, 17.5, 3);
  flag.lineTo(17.5, 11);
  // The bottom edge repeats the wave on its way back to the pole.
  flag.cubicTo(12, 13.5, 9, 8.5, 4.5, 10.5);
  flag.closeSubpath();
  p.drawPath(flag);
}

void PaintCorps(QPainter& p) {
  Person(p, QPointF(5.5, 13), 8, kGreen.lighter(120));
  Person(p, QPointF(14.5, 13), 8, kGreen.lighter(120));
  // The larger middle figure comes last, so it overlaps the two side figures.
  Person(p, QPointF(10, 11), 10, kGreen);
}

// The wall with three merlons on top. The width is cut into five equal teeth and only the even
// ones (0, 2, 4) are raised by 2.5. A wall 16 wide at x 2 gets teeth 3.2 wide at x 2, 8.4 and
// 14.8. simplified() merges the rectangles into one outline, so no seams are stroked between the
// teeth and the wall.
void Battlements(QPainter& p, QRectF wall, const QColor& colour) {
  p.setPen(Outline(colour.darker(150), 1));
  p.setBrush(colour);
  QPainterPath top;
  top.addRect(wall);
  const qreal tooth = wall.width() / 5;
  for (int i = 0; i < 5; i += 2) top.addRect(QRectF(wall.left() + i * tooth, wall.top() - 2.5, tooth, 2.5));
  p.drawPath(top.simplified());
}

void PaintCity(QPainter& p) {
  Battlements(p, QRectF(2, 9, 16, 9), kStone);
  // Drawn second, so the tower covers the main wall's middle merlon (x 8.4 to 11.6).
  Battlements(p, QRectF(7, 4, 6, 5), kStone.lighter(115));
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawRoundedRect(QRectF(8.5, 13, 3, 5), 1.5, 1.5);
}

void PaintPass(QPainter& p) {
  p.setPen(Outline(kStone.darker(150), 1));
  p.setBrush(kStone);
  QPainterPath gate;
  gate.addRect(QRectF(1.5, 6, 17, 12));
  QPainterPath arch;
  arch.moveTo(6.5, 18);
  arch.lineTo(6.5, 12);
  // The arc runs from 180° over the top to 0°, so the doorway's round head peaks at y 9.
  arch.arcTo(QRectF(6.5, 9, 7, 6), 180, -180);
  arch.lineTo(13.5, 18);
  arch.closeSubpath();
  // The subtraction cuts the doorway out of the gate, so it stays transparent.
  p.drawPath(gate.subtracted(arch));
  p.setBrush(kRed);
  // The lintel band keeps the stone outline pen that was set above.
  p.drawRect(QRectF(3, 2.5, 14, 3.5));
}

void PaintPort(QPainter& p) {
  p.setPen(Outline(kBlue.darker(130), 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(10, 3.8), 1.8, 1.8);
  p.drawLine(QPointF(10, 5.6), QPointF(10, 17.5));
  p.drawLine(QPointF(6, 8), QPointF(14, 8));
  // drawArc takes sixteenths of a degree: this draws from 200° through 340°, the lower curve of
  // the anchor.
  p.drawArc(QRectF(3, 8.5, 14, 9), 200 * 16, 140 * 16);
}

void PaintArmy(QPainter& p) {
  // The sides −1 and 1 mirror one sword about x 10. For side −1 the blade runs from (17, 2.5) to
  // (4, 16.5), and the amber grip runs from (6, 13) to (2.5, 16.5).
  for (int side : {-1, 1}) {
    p.setPen(Outline(kInk.lighter(140), 1.8));
    p.drawLine(QPointF(10 - side * 7, 2.5), QPointF(10 + side * 6, 16.5));
    p.setPen(Outline(kAmber.darker(130), 2.4));
    p.drawLine(QPointF(10 + side * 4, 13), QPointF(10 + side * 7.5, 16.5));
  }
}

void PaintBuilding(QPainter& p) {
  p.setPen(Outline(kInk, 1));
  p.setBrush(kAmber.lighter(130));
  p.drawRect(QRectF(4, 9, 12, 9));
  p.setBrush(kRed);
  // The roof overlaps the wall's top edge (y 9 to 9.5) and is drawn over it.
  QPolygonF roof{QPointF(1.5, 9.5), QPointF(10, 2.5), QPointF(18.5, 9.5)};
  p.drawPolygon(roof);
  p.setBrush(kInk.lighter(150));
  p.drawRect(QRectF(8.5, 12.5, 3, 5.5));
}

void PaintTreasure(QPainter& p) {
  // The gem's colours are set here rather than taken from the shared constants.
  p.setPen(Outline(QColor(30, 110, 150), 1));
  p.setBrush(QColor(80, 190, 220));
  QPolygonF gem{QPointF(3, 7), QPointF(6.5, 3), QPointF(13.5, 3), QPointF(17, 7), QPointF(10, 17.5)};
  p.drawPolygon(gem);
  // The facet lines reuse the gem's outline pen.
  p.drawLine(QPointF(3, 7), QPointF(17, 7));
  p.drawLine(QPointF(7.5, 7), QPointF(10, 17.5));
  p.drawLine(QPointF(12.5, 7), QPointF(10, 17.5));
}

void PaintStateTitle(QPainter& p) {
  p.setPen(Outline(kRed.darker(150), 1));
  p.setBrush(kRed);
  p.drawRoundedRect(QRectF(3, 3, 14, 14), 2.5, 2.5);
  // The pixel size is in icon units, so the text scales and turns with the rest of the picture.
  QFont font = p.font();
  font.setPixelSize(11);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRectF(3, 3, 14, 14), Qt::AlignCenter, QStringLiteral("国"));
}

void PaintExtend(QPainter& p) {
  p.setPen(Outline(kInk, 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(1.5, 3.5, 17, 13));
  QFont font = p.font();
  font.setPixelSize(7);
  font.setBold(true);
  p.setFont(font);
  p.setPen(kBlue.darker(120));
  // Two bold lines of text, one in the upper half (y 3.5 to 10) and one in the lower half (y 10 to
  // 16.5) of the white card.
  p.drawText(QRectF(1.5, 3.5, 17, 6.5), Qt::AlignCenter, QStringLiteral("0F 3C"));
  p.drawText(QRectF(1.5, 10, 17, 6.5), Qt::AlignCenter, QStringLiteral("A7 12"));
}

struct Entry {
  const char* name;
  Painter paint;
};

// Painters are named for their pictures, not their sheets: TSCountry uses PaintForce, TSGroup uses
// PaintCorps and TSOther uses PaintStateTitle.
constexpr Entry kPainters[] = {
    {"TSGeneral", PaintGeneral}, {"TSCountry", PaintForce},      {"TSGroup", PaintCorps},
    {"TSCity", PaintCity},       {"TSPass", PaintPass},          {"TSPort", PaintPort},
    {"TSArmy", PaintArmy},       {"TSBuilding", PaintBuilding},  {"TSTreasure", PaintTreasure},
    {"TSOther", PaintStateTitle}, {"TSExtend", PaintExtend},
};

}  // namespace

// A linear search through the table; the first entry whose name equals sheetName paints the icon.
QIcon EditorTabIcon(const std::string& sheetName, int degrees) {
  for (const Entry& entry : kPainters) {
    if (sheetName != entry.name) continue;
    QPixmap pixmap(kEditorIconSide * kScale, kEditorIconSide * kScale);
    // Without the fill, the pixels the painter leaves untouched would not be transparent.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling comes first, so the moves and the turn below are in icon units. Moving to the
    // centre, turning, then moving back turns the picture about (10, 10). At 90 degrees, the point
    // (10, 2) lands at (18, 10).
    p.scale(kScale, kScale);
    p.translate(kEditorIconSide / 2.0, kEditorIconSide / 2.0);
    p.rotate(degrees);
    p.translate(-kEditorIconSide / 2.0, -kEditorIconSide / 2.0);
    entry.paint(p);
    // Painting must end before the pixmap is copied into the icon.
    p.end();
    // The ratio is set only after painting: set earlier, QPainter would apply it on top of
    // p.scale.
    pixmap.setDevicePixelRatio(kScale);
    return QIcon(pixmap);
  }
  // A name missing from the table gives a null QIcon.
  return {};
}

}  // namespace kelm::gui
